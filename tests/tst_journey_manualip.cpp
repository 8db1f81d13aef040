#include "datasettings.h"
#include "login/udpyk.h"
#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QChildEvent>
#include <QQuickItem>
#include <QTest>

namespace {

constexpr int kReadyWaitMs = 120000;
// A row's test login to an address without a route ends at once; the rest
// is the list's own pace.
constexpr int kTestLoginWaitMs = 30000;

// Notes whether a browser row is busy when it takes its address. Rows are
// made inside the call that lists them, and a test login that fails at once
// ends inside that call too, so the row is caught as it is named.
class RowArrival : public QObject
{
public:
    explicit RowArrival(const QString& name)
        : m_name(name)
    {
    }
    bool seen = false;
    bool busy = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (qobject_cast<QQuickItem*>(child)) {
                connect(child, &QObject::objectNameChanged, this, [this, child](const QString& name) {
                    if (name != m_name || seen)
                        return;
                    seen = true;
                    busy = child->property("m_f_tcpinitializing").toBool();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_name;
};

} // namespace

// The operator enters devices by address through the browser's menu, with
// product timings: a loopback address is refused with a message and lists
// nothing, a LAN address is listed above the virtual device and tried with
// the automatic-login password. The entered text is kept either way.
class TestJourneyManualIp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void manualIp();

private:
    // Opens LOGIN WITH IP ADDRESS from the menu; the entry's field.
    QQuickItem* openEntry();
    // Replaces the field's text and confirms it with OK.
    void enter(QQuickItem* field, const QString& text);

    UiDriver* m_ui = nullptr;
};

QQuickItem* TestJourneyManualIp::openEntry()
{
    QObject* menu = m_ui->find(QStringLiteral("huMenu"));
    QObject* entry = m_ui->find(QStringLiteral("textInputScreenLoader"));
    if (!menu || !entry)
        return nullptr;
    if (!m_ui->click(QStringLiteral("huMenuButton")))
        return nullptr;
    if (!QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 5000))
        return nullptr;
    if (!m_ui->click(QStringLiteral("menu_loginWithIp")))
        return nullptr;
    if (!QTest::qWaitFor([&] { return uiwalk::screenOf(entry) != nullptr; }, 5000))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 5000))
        return nullptr;
    return uiwalk::item(uiwalk::screenOf(entry), QStringLiteral("textInputField"));
}

void TestJourneyManualIp::enter(QQuickItem* field, const QString& text)
{
    // While it is edited, a click elsewhere would only end the editing.
    if (!field->hasActiveFocus())
        QVERIFY(uiwalk::click(field));
    QTRY_VERIFY(field->hasActiveFocus());
    QMetaObject::invokeMethod(field, "selectAll");
    for (const QChar ch : text)
        QTest::keyClick(m_ui->window(), ch.toLatin1());
    QCOMPARE(field->property("text").toString(), text);
    m_ui->key(Qt::Key_Return);
    QVERIFY(!field->hasActiveFocus());
    QQuickItem* screen = uiwalk::screenOf(m_ui->find(QStringLiteral("textInputScreenLoader")));
    QVERIFY(uiwalk::click(uiwalk::item(screen, QStringLiteral("btn_OK"))));
    QTRY_VERIFY(!m_ui->find(QStringLiteral("textInputScreenLoader"))->property("active").toBool());
}

void TestJourneyManualIp::manualIp()
{
    UiDriver ui;
    m_ui = &ui;
    QVERIFY(ui.load());
    QQuickWindow* window = ui.window();
    QObject* busy = ui.find(QStringLiteral("workinkScreenLoader"));
    QObject* mu = ui.find(QStringLiteral("mu"));
    QObject* message = ui.find(QStringLiteral("messageScreenLoader"));
    QObject* entryLoader = ui.find(QStringLiteral("textInputScreenLoader"));
    QVERIFY(window && busy && mu && message && entryLoader);
    QVERIFY(ui.waitReady(kReadyWaitMs));
    QCOMPARE(uiwalk::rows(window).size(), 1);

    // The entry opens empty on a fresh start and takes 15 characters.
    QQuickItem* field = openEntry();
    QVERIFY(field);
    QCOMPARE(entryLoader->property("m_text").toString(), QStringLiteral("LOGIN WITH IP ADDRESS"));
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(uiwalk::click(field));
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar ch : QStringLiteral("1234567890123456"))
        QTest::keyClick(window, ch.toLatin1());
    QCOMPARE(field->property("text").toString(), QStringLiteral("123456789012345"));

    // Loopback: refused with a message, nothing listed, the text kept.
    enter(field, QStringLiteral("127.0.0.1"));
    QTRY_VERIFY(message->property("active").toBool());
    QCOMPARE(message->property("m_text").toString(), QStringLiteral("IP ADDRESS ERROR"));
    QCOMPARE(ui.startup().dataSettings().manualIp(), QStringLiteral("127.0.0.1"));
    QCOMPARE(DataSettings().manualIp(), QStringLiteral("127.0.0.1"));
    QVERIFY(!ui.find(QStringLiteral("row_127.0.0.1")));
    QCOMPARE(uiwalk::rows(window).size(), 1);
    QVERIFY(uiwalk::click(uiwalk::item(uiwalk::screenOf(message), QStringLiteral("btn_CLOSE"))));
    QTRY_VERIFY(!message->property("active").toBool());

    // Reopened, the entry offers the kept text.
    field = openEntry();
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QStringLiteral("127.0.0.1"));

    // A LAN address: listed above the virtual device, named by its address,
    // busy until its test login fails.
    RowArrival arrival(QStringLiteral("row_192.0.2.10"));
    qApp->installEventFilter(&arrival);
    enter(field, QStringLiteral("192.0.2.10"));
    qApp->removeEventFilter(&arrival);
    QCOMPARE(ui.startup().dataSettings().manualIp(), QStringLiteral("192.0.2.10"));
    QTRY_VERIFY(ui.find(QStringLiteral("row_192.0.2.10")));
    QCOMPARE(uiwalk::rows(window).size(), 2);
    QQuickItem* manual = ui.item(QStringLiteral("row_192.0.2.10"));
    QQuickItem* virtualRow = ui.item(QStringLiteral("row_127.0.0.8"));
    QVERIFY(manual && virtualRow);
    QTRY_VERIFY(manual->mapToScene(QPointF()).y() < virtualRow->mapToScene(QPointF()).y());
    QCOMPARE(manual->property("m_modelname").toString(), QStringLiteral("MANUAL-IP"));
    QVERIFY(manual->property("m_f_manual_ip").toBool());
    QVERIFY(!manual->property("m_f_virtual_device").toBool());
    QVERIFY(uiwalk::showsText(manual, QStringLiteral("192.0.2.10")));

    QTRY_VERIFY_WITH_TIMEOUT(!manual->property("m_f_tcpinitializing").toBool()
                                 && !manual->property("m_f_tcpclosing").toBool(),
                             kTestLoginWaitMs);
    // Busy from its arrival; its failed test login ended that.
    QVERIFY(arrival.seen);
    QVERIFY(arrival.busy);
    QCOMPARE(uiwalk::rowStatus(manual), QStringLiteral("NOT LOGGED IN"));
    QVERIFY(!manual->property("m_f_selected").toBool());
    QVERIFY(!message->property("active").toBool());
    QVERIFY(!busy->property("active").toBool());

    // The virtual device stays selected and ready.
    QVERIFY(virtualRow->property("m_f_selected").toBool());
    QVERIFY(mu->property("visible").toBool());
    m_ui = nullptr;
}

QTEST_MAIN(TestJourneyManualIp)
#include "tst_journey_manualip.moc"
