/*
 * Takes pictures of a running interface, page after page, for a person to judge. One UiDriver is
 * made in initTestCase and shared by the slots, which QTest runs in the order they are declared,
 * so a slot starts on the screen the one before it left. presetPage opens the PRESET page; the
 * pop-up, recall and import slots look that page up without opening it, and debugPage and areaPage
 * then move to other tabs. The preset files laid down before the interface loads supply the texts
 * these slots wait for.
 */
#include "mixerjourney.h"
#include "presetfolder.h"
#include "timerhold.h"
#include "uiresources.h"
#include "ykcpp/ykpresetlist.h"

#include <QTest>

namespace {

constexpr int kReadyWaitMs = 60000;
// importScreen expects a visible scroll bar, so the list has to be longer than its view; with far
// fewer files that check could fail.
constexpr int kExportedFiles = 12;

} // namespace

// Pictures of the PRESET page with two of its pop-ups, both ends of a
// recall and the IMPORT FILE screen, the DBG page and the ZEPHLINK page after a real start-up, for a
// person to look at; each is checked for its size and for holding more
// than one colour.
class TestPresetAreaDebugShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void presetPage();
    void presetPopups_data();
    void presetPopups();
    void recallOutcome_data();
    void recallOutcome();
    void importScreen();
    void debugPage();
    void areaPage();

private:
    // Returns null when the wait, the tab click or the page's appearance fails, so callers check
    // the result before use.
    QQuickItem* openPage(const QString& tab);
    std::unique_ptr<UiDriver> m_ui;
};

void TestPresetAreaDebugShots::initTestCase()
{
    initUiResources();
    presetfolder::reset();
    // The digit before the underscore is the slot number less one: these files fill slots 1, 2 and
    // 5, and slotRow0 in the later slots is "Show A".
    QVERIFY(presetfolder::setUp({"f:0_Show A.r53p", "f:1_Rehearsal.r53p", "f:4_Matinee.r53p"}));
    QStringList files;
    for (int i = 1; i <= kExportedFiles; ++i)
        files << QStringLiteral("f:Virtual RP-53N_Show %1.r53p").arg(i);
    QVERIFY(presetfolder::setUp(files, presetfolder::exported()));
    m_ui = std::make_unique<UiDriver>();
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->resize());
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
}

void TestPresetAreaDebugShots::cleanupTestCase()
{
    m_ui.reset();
}

QQuickItem* TestPresetAreaDebugShots::openPage(const QString& tab)
{
    // A page's reads can still hold the busy screen over the tab bar.
    if (!m_ui->waitReady(kReadyWaitMs) || !m_ui->click(QStringLiteral("tab_") + tab))
        return nullptr;
    // The click returns before the page has appeared and read its values. Waiting for the item as
    // well as for isReady keeps a ready state left from before the click from ending the wait too
    // early.
    if (!QTest::qWaitFor([&] { return m_ui->item(QStringLiteral("page_") + tab) && m_ui->isReady(); },
                         kReadyWaitMs))
        return nullptr;
    return m_ui->item(QStringLiteral("page_") + tab);
}

void TestPresetAreaDebugShots::presetPage()
{
    QQuickItem* page = openPage(QStringLiteral("PRESET"));
    QVERIFY(page);
    // Matinee lies in slot 5, the last of the three files, so its text shows that the rows have
    // been filled before the picture is taken.
    QTRY_VERIFY(uiwalk::showsText(page, QStringLiteral("Matinee")));
    verifyShot(*m_ui, QStringLiteral("preset_page.png"));
}

void TestPresetAreaDebugShots::presetPopups_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("popup");
    QTest::newRow("recall") << "recallButton" << "recallPopup";
    QTest::newRow("export") << "exportButton" << "exportPopup";
}

void TestPresetAreaDebugShots::presetPopups()
{
    QFETCH(QString, button);
    QFETCH(QString, popup);
    QQuickItem* page = m_ui->item(QStringLiteral("page_PRESET"));
    QVERIFY(page);
    QQuickItem* row = uiwalk::item(page, QStringLiteral("slotRow0"));
    QVERIFY(row);
    // The recall button sits in the row itself, while the export button belongs to the page and
    // works on ticked rows; with none ticked an export sends nothing, so the row is selected
    // first.
    if (button == QLatin1String("exportButton")) {
        QVERIFY(uiwalk::click(uiwalk::item(row, QStringLiteral("selectBox"))));
        QVERIFY(uiwalk::click(uiwalk::item(page, button)));
    } else {
        QVERIFY(uiwalk::click(uiwalk::item(row, button)));
    }
    QObject* shown = uiwalk::find(page, popup);
    QVERIFY(shown);
    QTRY_VERIFY(shown->property("opened").toBool());
    verifyPopupShot(*m_ui, shown, QStringLiteral("preset_%1.png").arg(popup.toLower()));
    QMetaObject::invokeMethod(shown, "close");
    // opened already turns false when the closing starts, visible when it has ended. Waiting for
    // visible keeps the fading pop-up from covering the next data row's click.
    QTRY_VERIFY(!shown->property("visible").toBool());
}

void TestPresetAreaDebugShots::recallOutcome_data()
{
    QTest::addColumn<bool>("lost");
    QTest::addColumn<QString>("title");
    QTest::newRow("completed") << false << "Recall Completed";
    QTest::newRow("failed") << true << "Recall Failed";
}

// The virtual device answers the recall; for the failed picture the list
// loses it as it is sent, as when the connection ends before the answer.
void TestPresetAreaDebugShots::recallOutcome()
{
    QFETCH(bool, lost);
    QFETCH(QString, title);
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
    QQuickItem* page = m_ui->item(QStringLiteral("page_PRESET"));
    QVERIFY(page);
    auto* presets = qobject_cast<YkPresetList*>(m_ui->model("presetyk"));
    QVERIFY(presets);
    // The result would close itself while the reads behind the recall end.
    const TimerHold held(uiwalk::find(page, QStringLiteral("afterRecallTimer2")));
    // Checked before the recall is sent: a timer still running could close the result before its
    // picture is taken.
    QVERIFY(held.held());
    QVERIFY(uiwalk::click(uiwalk::item(uiwalk::item(page, QStringLiteral("slotRow0")), QStringLiteral("recallButton"))));
    QObject* ask = uiwalk::find(page, QStringLiteral("recallPopup"));
    QVERIFY(ask);
    QTRY_VERIFY(ask->property("opened").toBool());
    QMetaObject::Connection loser;
    if (lost) {
        // The signal comes while the recall is being sent, so recallLost runs before the virtual
        // device's answer can be handled. The recallPending test keeps a recallChanged that
        // reports the end of the recall from ending it again.
        loser = QObject::connect(presets, &YkPresetList::recallChanged, presets, [presets] {
            if (presets->recallPending())
                presets->recallLost();
        });
    }
    // A pop-up's content is shown in the window's overlay and not below the page item, so the
    // button is searched from contentItem.
    auto* askContent = ask->property("contentItem").value<QQuickItem*>();
    QVERIFY(uiwalk::click(uiwalk::item(askContent, QStringLiteral("recallConfirmButton"))));
    // The preset list outlives this slot, so a connection left in place would also lose later
    // recalls. For the completed row loser is an empty Connection, and disconnecting that does
    // nothing.
    QObject::disconnect(loser);
    QObject* after = uiwalk::find(page, QStringLiteral("afterRecallPopup"));
    QVERIFY(after);
    QTRY_VERIFY(after->property("opened").toBool());
    QCOMPARE(after->property("m_title").toString(), title);
    QTRY_VERIFY(m_ui->isReady());
    verifyPopupShot(*m_ui, after, QStringLiteral("preset_recall_%1.png").arg(QTest::currentDataTag()));
    QMetaObject::invokeMethod(after, "close");
    QTRY_VERIFY(!after->property("visible").toBool());
}

void TestPresetAreaDebugShots::importScreen()
{
    QQuickItem* page = m_ui->item(QStringLiteral("page_PRESET"));
    QVERIFY(page);
    QVERIFY(uiwalk::click(uiwalk::item(page, QStringLiteral("importButton"))));
    QQuickItem* screen = nullptr;
    // The assignment is part of the retried condition: screen holds what the last try found and is
    // not null once this line has passed.
    QTRY_VERIFY((screen = uiwalk::item(page, QStringLiteral("importFilesScreen"))));
    QTRY_VERIFY(uiwalk::showsText(screen, QStringLiteral("Virtual RP-53N_Show 1.r53p")));
    QVERIFY(uiwalk::item(screen, QStringLiteral("fileScrollBar"))->isVisible());
    verifyShot(*m_ui, QStringLiteral("preset_import.png"));
    QVERIFY(uiwalk::click(uiwalk::item(screen, QStringLiteral("closeButton"))));
    QTRY_VERIFY(!uiwalk::item(page, QStringLiteral("importFilesScreen")));
}

void TestPresetAreaDebugShots::debugPage()
{
    m_ui->window()->setProperty("g_f_debugmode", true);
    QQuickItem* page = openPage(QStringLiteral("DBG"));
    QVERIFY(page);
    QVERIFY(uiwalk::showsText(page, QStringLiteral("DEBUG CONSOLE :")));
    verifyShot(*m_ui, QStringLiteral("debug_page.png"));
}

// The areas belong to the mixers in mixer mode: the virtual VR-5K.
void TestPresetAreaDebugShots::areaPage()
{
    // Logs in to another device than the preset slots use, which is why this slot comes after
    // them.
    QVERIFY(m_ui->loginVirtual(QStringLiteral("127.0.0.5"), "g_f_vr5k", kReadyWaitMs, kReadyWaitMs));
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
    QVERIFY(mixerjourney::dragToMixer(*m_ui));
    QTRY_VERIFY_WITH_TIMEOUT(m_ui->item(QStringLiteral("tab_ZEPHLINK"))->property("m_hyouji").toBool(),
                             kReadyWaitMs);
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
    QQuickItem* page = openPage(QStringLiteral("ZEPHLINK"));
    QVERIFY(page);
    QVERIFY(uiwalk::showsText(page, QStringLiteral("AREA")));
    verifyShot(*m_ui, QStringLiteral("area_page.png"));
}

QTEST_MAIN(TestPresetAreaDebugShots)
#include "tst_presetareadebug_shots.moc"
