/*
 * Runs one started application through a chain of journeys on a virtual stage box and three
 * virtual mixers, using the real pages, models and sent messages. A typical step marks a gesture,
 * clicks or types into an item found on the open page, waits for the message to the device, then
 * for the model's property, and then compares what the page shows. The application lives on from
 * one test function to the next, so their order matters: the name set in the first is looked for
 * in the later ones, and the preset imported in the second is renamed by the mixers. The last
 * function closes the window, so nothing that needs the application can run after it.
 */
#include "journeytest.h"
#include "mixerjourney.h"
#include "propertywatch.h"
#include "timerhold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace {

// Product durations the journeys measure: a pop-up closing itself and the
// audio-format lists' lock.
constexpr int kThreeSecondsMs = 3000;
// Tolerance below the nominal three seconds: with 3000 - 100, a measured span of 2900 ms still
// passes and 2899 ms fails. There is no matching upper limit on the span itself; a late end is
// bounded by the wait below.
constexpr int kEarlyMs = 100;
// The wait for them to end: a busy machine may run a timer late, never early.
constexpr int kEndWaitMs = 60000;

// Accepts null, so a lookup that found nothing can be passed straight in. The placeholder differs
// from an empty string on purpose: comparisons that expect an empty field, such as those of the
// unit ID halves, fail for a missing item instead of passing.
QString textOf(QObject* o)
{
    return o ? o->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

// The whole application with product timings through the stage box and the
// mixers, as an operator drives it: log in through the device browser,
// change a value on every page offered, take and give back control, store,
// recall, export and import a preset. Every step checks what was written to
// the device, the model once the device has answered, and what the page
// shows; no QML warning all along, and a page sends nothing but meter
// switches (and a login its own items) until the operator's first gesture.
// The output box and the export models have theirs in
// tst_journeys_exportmodels.
class TestJourneys : public JourneyTest
{
    Q_OBJECT
private slots:
    // Called once, before the first journey, so the three mixers and the stage box share a single
    // application and whatever state it has gathered.
    void initTestCase() { startApplication(); }
    // Qt Test calls this and cleanup() around each test function and, for a data-driven one,
    // around each of its rows; j4_mixers therefore gets three starts and three ends.
    void init() { startJourney(); }
    void cleanup() { endJourney(); }
    // Qt Test runs the slots in the order they are declared here. Moving one breaks those that
    // build on it: J3 and J6 expect the device name from J1, and J4 expects slot 1 to hold the
    // preset that J2 imports.
    void j1_stageBoxSettings();
    void j2_stageBoxPresets();
    void j3_controlElsewhere();
    void j4_mixers_data();
    void j4_mixers();
    void j6_backToTheStageBox();
};

// J1: the stage box's SETTINGS page, control taken and given back.
void TestJourneys::j1_stageBoxSettings()
{
    QObject* system = model("systemKH3P");
    QVERIFY(m_steps->openTab(QStringLiteral("SETTINGS")));

    // Acquire: the result shows and closes itself after three seconds. The
    // waits for the writing below can outlast it, so it is recorded as it
    // opens and closes, what it shows with it.
    QObject* result = uiwalk::find(m_steps->page(), QStringLiteral("afterRequestPopupOnSetting"));
    // QVERIFY leaves the function when it fails, so the pointer can be used below without further
    // checks. The same pattern guards the other lookups in these journeys.
    QVERIFY(result);
    m_steps->gesture();
    // The watch has to exist before the click, or an opening that follows at once would go
    // uncounted. The function passed along collects the pop-up's texts at a change, joined with a
    // bar; they are split at that bar again below to look for one exact text.
    const PropertyWatch shown(result, "opened", [result] { return uiwalk::shownTexts(result).join(QLatin1Char('|')); });
    QVERIFY(shown.watching());
    QVERIFY(uiwalk::click(in(QStringLiteral("controlButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRIORITY/ID:\"KELDRON ()\"")));
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/LOGINNAME:\"KELDRON ()\"")));
    QTRY_COMPARE(system->property("id").toString(), QStringLiteral("KELDRON ()"));
    QTRY_COMPARE(textOf(in(QStringLiteral("controlText"))), QStringLiteral("Controlled by \nthis application"));
    // Waiting for the one closing comes first, because a pop-up that has closed must have opened
    // before; the count of openings can then be compared without a retry. Exactly one of both also
    // rules out a pop-up that flickers or opens again.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(false), 1, kEndWaitMs);
    QCOMPARE(shown.count(true), 1);
    QVERIFY2(shown.seen(true).split(QLatin1Char('|')).contains(QStringLiteral("Control Acquired")),
             qPrintable(shown.seen(true)));
    QVERIFY2(shown.at(false) >= kThreeSecondsMs - kEarlyMs, qPrintable(QString::number(shown.at(false))));
    QTRY_VERIFY(!result->property("visible").toBool());

    // The device's name: written, reported, shown here and in the tab bar.
    m_steps->gesture();
    // J3, J4 and J6 use this same name: J3 and J6 expect it back from the stage box, and J4 checks
    // that a mixer does not show it. A change here has to be made there too.
    uiwalk::typeInto(in(QStringLiteral("danteNameField")), QStringLiteral("Stage Left"));
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/DANTENAME:\"Stage Left\"")));
    QTRY_COMPARE(system->property("danteName").toString(), QStringLiteral("Stage Left"));
    QCOMPARE(textOf(in(QStringLiteral("danteNameField"))), QStringLiteral("Stage Left"));
    QVERIFY(uiwalk::showsText(m_ui->find(QStringLiteral("mu")), QStringLiteral("Stage Left")));

    m_steps->gesture();
    // J6 expects this brightness of 2 again after the mixers have been logged in, so no later step
    // may change it on the stage box.
    QVERIFY(uiwalk::click(in(QStringLiteral("ledMinus"))));
    QVERIFY(m_steps->sent(QStringLiteral("LED/BRIGHT:2")));
    QTRY_COMPARE(system->property("ledBrightness").toInt(), 2);
    QCOMPARE(textOf(in(QStringLiteral("ledText"))), QStringLiteral("2"));

    // A stop voltage above the range goes out as its bound; the virtual
    // device gets its alert half a volt above.
    m_steps->gesture();
    // With 30 typed, the stop voltage goes out as 27 and the alert as 27 + 0.5 = 27.5. The field
    // must end on the bound with its unit, "27V", and not on the text that was typed.
    uiwalk::typeInto(in(QStringLiteral("stopVoltField")), QStringLiteral("30"));
    QVERIFY(m_steps->sent(QStringLiteral("BATTERY/VOLT/MIN:27")));
    QVERIFY(m_steps->sent(QStringLiteral("BATTERY/VOLT/ALERT:27.5")));
    QTRY_COMPARE(system->property("minVolt").toDouble(), 27.0);
    QTRY_COMPARE(system->property("alertVolt").toDouble(), 27.5);
    QCOMPARE(textOf(in(QStringLiteral("stopVoltField"))), QStringLiteral("27V"));

    // 48 kHz: the audio-format lists stay grey for three seconds, recorded
    // as they change.
    QQuickItem* rates = in(QStringLiteral("samplingList"));
    QQuickItem* digital = in(QStringLiteral("digitalList"));
    QVERIFY(rates && digital);
    m_steps->gesture();
    // Both watches start before the new rate is picked, so that the change to disabled is recorded
    // even if it happens inside the pick. The digital list is watched as well because a change of
    // rate locks the two together.
    const PropertyWatch ratesLock(rates, "enabled");
    const PropertyWatch digitalLock(digital, "enabled");
    QVERIFY(ratesLock.watching() && digitalLock.watching());
    uiwalk::pick(rates, 0);
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/SAMPLE:48000")));
    QTRY_COMPARE(system->property("samplingRate").toInt(), 48000);
    QCOMPARE(rates->property("displayText").toString(), QStringLiteral("48kHz"));
    // The lists start enabled, so one change to false followed by one to true is a single,
    // complete lock. Its length is the difference of the two times: disabled at 200 ms and enabled
    // at 3150 ms gives 2950 ms, which passes, while 2850 ms would not reach the 2900 ms needed.
    for (const PropertyWatch* lock : {&ratesLock, &digitalLock}) {
        QTRY_COMPARE_WITH_TIMEOUT(lock->count(true), 1, kEndWaitMs);
        QCOMPARE(lock->count(false), 1);
        const qint64 lockedMs = lock->at(true) - lock->at(false);
        QVERIFY2(lockedMs >= kThreeSecondsMs - kEarlyMs, qPrintable(QString::number(lockedMs)));
    }
    QVERIFY(m_ui->waitReady(kLoginWaitMs));

    // The password, then none.
    QObject* pw = uiwalk::find(m_steps->page(), QStringLiteral("pwPopup"));
    QVERIFY(pw);
    // The empty password comes second, so the journey ends with none set on the stage box. Both
    // passes run the same steps, which shows that clearing is written as a pair of quotes with
    // nothing between and not skipped as an empty entry.
    for (const QString& password : {QStringLiteral("ABCD"), QString()}) {
        QVERIFY(uiwalk::click(in(QStringLiteral("btn_passwordEdit"))));
        QTRY_VERIFY(pw->property("opened").toBool());
        m_steps->gesture();
        m_steps->typeText(uiwalk::item(pw, QStringLiteral("pwField")), password);
        QVERIFY(uiwalk::click(uiwalk::item(pw, QStringLiteral("btn_OK"))));
        QVERIFY(m_steps->sent(QStringLiteral("NETWORK/PASS:\"%1\"").arg(password)));
        QTRY_COMPARE(system->property("adminPassword").toString(), password);
        // The page shows one katakana middle dot per character and not the password: four dots for
        // "ABCD", and an empty text once the password is empty.
        QCOMPARE(textOf(in(QStringLiteral("passwordText"))), QString(password.size(), QChar(0x30FB)));
        QTRY_VERIFY(!pw->property("visible").toBool());
    }

    // A static control address.
    QObject* net = uiwalk::find(m_steps->page(), QStringLiteral("netPopup"));
    QVERIFY(net);
    QVERIFY(uiwalk::click(in(QStringLiteral("btn_networkEdit"))));
    QTRY_VERIFY(net->property("opened").toBool());
    QVERIFY(uiwalk::click(uiwalk::item(net, QStringLiteral("controlTab"))));
    uiwalk::pick(uiwalk::item(net, QStringLiteral("dhcpList")), 1);
    m_steps->gesture();
    // The address box is a compound item, so its inner field is looked up within it; a search for
    // "field" from the pop-up could meet another box's field.
    uiwalk::typeInto(uiwalk::item(uiwalk::item(net, QStringLiteral("ipBox")), QStringLiteral("field")),
                     QStringLiteral("192.168.100.50"));
    QVERIFY(uiwalk::click(uiwalk::item(net, QStringLiteral("btn_APPLY"))));
    QVERIFY(m_steps->sent(QStringLiteral("NETWORK/IP:192.168.100.50")));
    QVERIFY(m_steps->sent(QStringLiteral("NETWORK/DHCP/ENABLE:OFF")));
    QTRY_VERIFY(!net->property("visible").toBool());
    QTRY_COMPARE(system->property("manualIp").toString(), QStringLiteral("192.168.100.50"));
    // The model's value follows the list's index, not the message's wording: entry 1 is the static
    // choice, sent as ENABLE:OFF and stored as 1. Despite the property's name, 1 therefore means
    // that the address is fixed.
    QTRY_COMPARE(system->property("dhcp").toInt(), 1);
    QCOMPARE(textOf(in(QStringLiteral("networkSummary"))), QStringLiteral("STATIC 192.168.100.50"));

    // GPIO IN 2 mutes while closed, analog input 3 among its targets.
    QObject* gpio = uiwalk::find(m_steps->page(), QStringLiteral("gpioPopup"));
    QObject* gpiyk = model("gpiyk");
    QVERIFY(gpio);
    QVERIFY(uiwalk::click(in(QStringLiteral("btn_gpioEdit"))));
    QTRY_VERIFY(gpio->property("opened").toBool());
    // Item names and list positions in this pop-up count from 0, messages from 1. Tab 1 is thus
    // terminal 2 and is sent as GPI/SWITCH/2, and cell In2 further down is input 3, sent as IN3
    // and found at position 2 of the model's list.
    QVERIFY(uiwalk::click(uiwalk::item(gpio, QStringLiteral("terminalTab1"))));
    QTRY_COMPARE(gpio->property("currentIndex").toInt(), 1);
    m_steps->gesture();
    QQuickItem* closedMute = uiwalk::item(gpio, QStringLiteral("functionMute"));
    QVERIFY(closedMute);
    QCOMPARE(closedMute->property("m_text").toString(), QStringLiteral("Local / Closed - Mute"));
    QVERIFY(uiwalk::click(closedMute));
    QVERIFY(m_steps->sent(QStringLiteral("GPI/SWITCH/2/MODE:HOLD_ON")));
    QTRY_COMPARE(uiwalk::listAt(gpiyk, "gpiSwitchMode", 1).toString(), QStringLiteral("HOLD_ON"));
    QTRY_VERIFY(closedMute->property("m_lit").toBool());
    m_steps->gesture();
    QVERIFY(uiwalk::click(uiwalk::item(gpio, QStringLiteral("muteCellIn2"))));
    QVERIFY(m_steps->sent(QStringLiteral("GPI/SWITCH/2/MUTE/IN3:ON")));
    QTRY_VERIFY(uiwalk::listAt(gpiyk, "gpiSwitch2MuteIn", 2).toBool());
    QTRY_COMPARE(uiwalk::item(gpio, QStringLiteral("muteCellIn2"))->property("color").value<QColor>(),
                 QColor(QStringLiteral("#009617")));
    // Taken after the waits for the lit button and the cell's colour, so the picture shows the
    // state after the device's answers and not one halfway.
    verifyShot(*m_ui, m_steps->shotName(QStringLiteral("gpio")));
    QVERIFY(uiwalk::click(uiwalk::item(gpio, QStringLiteral("closeButton"))));
    QTRY_VERIFY(!gpio->property("visible").toBool());

    m_steps->gesture();
    // The button that acquired control now gives it back, by writing an empty ID. J2 and J3 start
    // from this state, in which no controller is named.
    QVERIFY(uiwalk::click(in(QStringLiteral("controlButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRIORITY/ID:\"\"")));
    QTRY_COMPARE(system->property("id").toString(), QString());
    QTRY_COMPARE(textOf(in(QStringLiteral("controlText"))), QStringLiteral("Open Control"));
}

// J2: a preset of the stage box stored, recalled, locked, exported, deleted
// and imported again.
void TestJourneys::j2_stageBoxPresets()
{
    QObject* input = model("inputKH3P");
    QObject* presets = model("presetyk");
    QObject* message = m_ui->find(QStringLiteral("messageScreenLoader"));
    QVERIFY(presets && message);
    // The folders are asked of the models and not assumed, so the file checks below look where the
    // application itself stores and exports.
    const QDir offline(model("offlineEditedFile")->property("dirName").toString());
    const QDir exported(model("exportedFile")->property("dirName").toString());
    // Sets the gain of input 3 and waits until the model has it. Strip and message count from 1,
    // the list from 0, hence strip 3 and position 2. The checks inside leave just this lambda when
    // they fail, so a caller has to ask currentTestFailed() to stop the journey as well.
    auto gain = [&](const QString& db) {
        QVERIFY(m_steps->openTab(QStringLiteral("INPUT")));
        m_steps->gesture();
        uiwalk::typeInto(uiwalk::item(in(QStringLiteral("inputStrip3")), QStringLiteral("gainEntry")), db);
        QVERIFY(m_steps->sent(QStringLiteral("ANLGIN/3/GAIN:") + db));
        QTRY_COMPARE(uiwalk::listAt(input, "anlginGain", 2).toString(), db);
    };
    auto closeMessage = [&] {
        // The busy screen lies over the message until the work is done.
        QVERIFY(m_ui->waitReady(kLoginWaitMs));
        QVERIFY(uiwalk::click(uiwalk::item(uiwalk::screenOf(message), QStringLiteral("btn_CLOSE"))));
        QTRY_VERIFY(!message->property("active").toBool());
    };
    gain(QStringLiteral("30"));
    if (QTest::currentTestFailed())
        return;

    // Enter in the empty slot 3 proposes "PRESET 3"; the entry refuses quotes.
    QVERIFY(m_steps->openTab(QStringLiteral("PRESET")));
    // Row names count from 0, so this is slot 3. The number recurs in both forms below:
    // PRESET/SAVE:3 in the message, but presetName(2) in the model and a leading 2 in the slot
    // file's name.
    QQuickItem* row = in(QStringLiteral("slotRow2"));
    QVERIFY(row);
    QQuickItem* name = uiwalk::item(row, QStringLiteral("nameField"));
    QObject* store = uiwalk::find(m_steps->page(), QStringLiteral("storePopup"));
    QVERIFY(name && store);
    QVERIFY(uiwalk::click(name));
    // Keys go to whichever item has the focus, so Return has to wait until the name field holds
    // it; sent earlier, it would not open the store pop-up from this slot.
    QTRY_VERIFY(name->hasActiveFocus());
    m_ui->key(Qt::Key_Return);
    QTRY_VERIFY(store->property("opened").toBool());
    QQuickItem* entry = uiwalk::item(store, QStringLiteral("storeNameField"));
    QVERIFY(entry);
    QCOMPARE(textOf(entry), QStringLiteral("PRESET 3"));
    if (!entry->hasActiveFocus())
        QVERIFY(uiwalk::click(entry));
    // The quotes are typed to see them dropped: a name travels between quotes, as in NAME:"Show
    // A", so one inside it would end the text early.
    m_steps->typeText(entry, QStringLiteral("Show \"A\""));
    QCOMPARE(textOf(entry), QStringLiteral("Show A"));
    m_steps->gesture();
    QVERIFY(uiwalk::click(uiwalk::item(store, QStringLiteral("storeConfirmButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/SAVE:3")));
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/3/NAME:\"Show A\"")));
    QTRY_COMPARE(m_steps->presetName(2), QStringLiteral("Show A"));
    // The row is looked up afresh instead of through the earlier pointer, and QTRY_COMPARE repeats
    // the whole lookup on each attempt. The check thus holds even if the list replaces its row
    // when the preset's data changes.
    QTRY_COMPARE(textOf(uiwalk::item(in(QStringLiteral("slotRow2")), QStringLiteral("nameField"))),
                 QStringLiteral("Show A"));
    // The slot's file is written apart from the device's answer, so its arrival is waited for. The
    // export below is compared with this very file, byte for byte.
    QTRY_VERIFY(offline.exists(QStringLiteral("2_Show A.r53p")));
    QVERIFY(m_ui->waitReady(kLoginWaitMs));

    // Moves the gain away from the stored 30. Without this the recall could do nothing at all and
    // the later checks for 30 would still pass.
    gain(QStringLiteral("12"));
    if (QTest::currentTestFailed())
        return;

    // RECALL: "Recall Completed" and the stored gain back. The result stays
    // until CLOSE: the wait for the gain can outlast its own close.
    QVERIFY(m_steps->openTab(QStringLiteral("PRESET")));
    QObject* recall = uiwalk::find(m_steps->page(), QStringLiteral("recallPopup"));
    QObject* recalled = uiwalk::find(m_steps->page(), QStringLiteral("afterRecallPopup"));
    QVERIFY(recall && recalled);
    // Put in place before the recall is started, while the pop-up's closing timer has nothing to
    // close yet. Checking held() makes sure that the timer was really found; otherwise the CLOSE
    // click below would race against it.
    const TimerHold held(uiwalk::find(m_steps->page(), QStringLiteral("afterRecallTimer2")));
    QVERIFY(held.held());
    QVERIFY(uiwalk::click(uiwalk::item(in(QStringLiteral("slotRow2")), QStringLiteral("recallButton"))));
    QTRY_VERIFY(recall->property("opened").toBool());
    m_steps->gesture();
    QVERIFY(uiwalk::click(uiwalk::item(recall, QStringLiteral("recallConfirmButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/LOAD:3")));
    QTRY_VERIFY(recalled->property("opened").toBool());
    QVERIFY(uiwalk::showsText(recalled, QStringLiteral("Recall Completed")));
    QTRY_COMPARE(uiwalk::listAt(input, "anlginGain", 2).toString(), QStringLiteral("30"));
    QVERIFY(uiwalk::click(uiwalk::item(recalled, QStringLiteral("afterRecallCloseButton"))));
    QTRY_VERIFY(!recalled->property("visible").toBool());
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
    QVERIFY(m_steps->openTab(QStringLiteral("INPUT")));
    // The model had the stored gain already; this confirms it on the page as well, which needs the
    // switch to INPUT because the strip is not part of the PRESET page.
    QTRY_COMPARE(textOf(uiwalk::item(in(QStringLiteral("inputStrip3")), QStringLiteral("gainEntry"))),
                 QStringLiteral("30"));

    // Locked: OVERWRITE opens LOCKED and writes nothing.
    QVERIFY(m_steps->openTab(QStringLiteral("PRESET")));
    // Finds an item of slot 3 anew at each use, so that no pointer is kept across the lock, export
    // and delete steps, which may change the row.
    auto slot3 = [&](const char* name) { return uiwalk::item(in(QStringLiteral("slotRow2")), QLatin1String(name)); };
    m_steps->gesture();
    QVERIFY(uiwalk::click(slot3("lockButton")));
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/3/LOCK:ON")));
    QTRY_VERIFY(m_steps->presetFlag(2, "lock"));
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
    QObject* lockedPopup = uiwalk::find(m_steps->page(), QStringLiteral("lockedPopup"));
    QVERIFY(lockedPopup);
    // The number of messages written so far is also the index of the next one, so it marks where
    // the refused overwrite would begin to write.
    const int beforeOverwrite = sets().size();
    QVERIFY(uiwalk::click(slot3("storeButton")));
    QTRY_VERIFY(lockedPopup->property("opened").toBool());
    QVERIFY(uiwalk::click(uiwalk::item(lockedPopup, QStringLiteral("lockedCloseButton"))));
    QTRY_VERIFY(!lockedPopup->property("visible").toBool());
    QObject* unlock = uiwalk::find(m_steps->page(), QStringLiteral("unlockPopup"));
    QVERIFY(unlock);
    QVERIFY(uiwalk::click(slot3("lockButton")));
    QTRY_VERIFY(unlock->property("opened").toBool());
    m_steps->gesture();
    QVERIFY(uiwalk::click(uiwalk::item(unlock, QStringLiteral("unlockConfirmButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/3/LOCK:OFF")));
    // The range runs from just before the overwrite to the start of the unlock step. Ending it
    // there keeps the unlock's own PRESET/3/LOCK:OFF out of the count, and checking after that
    // message has arrived gives a stray write time to show up.
    QVERIFY(m_steps->nothingWritten(beforeOverwrite, m_steps->stepFrom()));
    QTRY_VERIFY(!m_steps->presetFlag(2, "lock"));
    QVERIFY(m_ui->waitReady(kLoginWaitMs));

    // EXPORT: the slot file's 4096 bytes under the preview's name.
    QObject* exportPopup = uiwalk::find(m_steps->page(), QStringLiteral("exportPopup"));
    QVERIFY(exportPopup);
    QVERIFY(uiwalk::click(slot3("selectBox")));
    QTRY_VERIFY(m_steps->presetFlag(2, "selected"));
    QVERIFY(uiwalk::click(in(QStringLiteral("exportButton"))));
    QTRY_VERIFY(exportPopup->property("opened").toBool());
    // The exported name joins the device's label and the preset's name with an underscore. The
    // position that leads the slot file's name, as in "2_Show A.r53p", is not carried over.
    const QString file = QStringLiteral("Virtual RP-53N_Show A.r53p");
    QCOMPARE(textOf(uiwalk::find(exportPopup, QStringLiteral("previewFile0"))), file);
    QVERIFY(uiwalk::click(uiwalk::item(exportPopup, QStringLiteral("exportConfirmButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(message->property("active").toBool(), kSentWaitMs);
    QCOMPARE(message->property("m_text").toString(), QStringLiteral("Exported\nShow A -> ") + file);
    QVERIFY(uiwalk::showsText(uiwalk::screenOf(message), QStringLiteral("Exported\nShow A -> ") + file));
    QFile slotFile(offline.filePath(QStringLiteral("2_Show A.r53p")));
    QFile exportedFile(exported.filePath(file));
    QVERIFY(slotFile.open(QIODevice::ReadOnly) && exportedFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = exportedFile.readAll();
    QCOMPARE(bytes.size(), 4096);
    QVERIFY(bytes == slotFile.readAll());
    closeMessage();

    // DELETE, then IMPORT of the exported file into the first empty slot.
    QObject* deletePopup = uiwalk::find(m_steps->page(), QStringLiteral("deletePopup"));
    QVERIFY(deletePopup);
    // The export may or may not leave the slot selected. Clicking the box regardless could take
    // the selection away, so it is clicked just when the flag is off, and the wait after it covers
    // both cases.
    if (!m_steps->presetFlag(2, "selected"))
        QVERIFY(uiwalk::click(slot3("selectBox")));
    QTRY_VERIFY(m_steps->presetFlag(2, "selected"));
    QVERIFY(uiwalk::click(in(QStringLiteral("deleteButton"))));
    QTRY_VERIFY(deletePopup->property("opened").toBool());
    m_steps->gesture();
    QVERIFY(uiwalk::click(uiwalk::item(deletePopup, QStringLiteral("deleteConfirmButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/3/CLEAR:EXE")));
    QTRY_VERIFY(m_steps->presetFlag(2, "cleared"));
    QTRY_COMPARE(textOf(slot3("nameField")), QString());
    QVERIFY(m_ui->waitReady(kLoginWaitMs));

    QObject* importLoader = uiwalk::find(m_steps->page(), QStringLiteral("importFilesScreenLoader"));
    QVERIFY(importLoader);
    QVERIFY(uiwalk::click(in(QStringLiteral("importButton"))));
    QTRY_VERIFY(uiwalk::screenOf(importLoader));
    QQuickItem* screen = uiwalk::screenOf(importLoader);
    verifyShot(*m_ui, m_steps->shotName(QStringLiteral("import")));
    QQuickItem* fileRow = nullptr;
    // The assignment sits inside the retried condition: the list may fill in after the screen has
    // opened, and the pointer from the successful attempt is the one used from here on.
    QTRY_VERIFY((fileRow = uiwalk::item(screen, QStringLiteral("fileRow0"))) != nullptr);
    QCOMPARE(textOf(uiwalk::find(fileRow, QStringLiteral("fileNameText"))), file);
    m_steps->gesture();
    QVERIFY(uiwalk::click(uiwalk::item(fileRow, QStringLiteral("fileImportButton"))));
    // The import goes to slot 1 although the preset came from slot 3, since slot 1 is the first
    // empty one. J4 depends on this: its last step renames the preset in that slot.
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/1/NAME:\"Show A\"")));
    QTRY_VERIFY_WITH_TIMEOUT(message->property("active").toBool(), kSentWaitMs);
    QVERIFY2(message->property("m_text").toString().startsWith(QStringLiteral("Imported : ") + file),
             qPrintable(message->property("m_text").toString()));
    closeMessage();
    QVERIFY(uiwalk::click(uiwalk::item(screen, QStringLiteral("closeButton"))));
    QTRY_VERIFY(!importLoader->property("active").toBool());
    QTRY_COMPARE(m_steps->presetName(0), QStringLiteral("Show A"));
    QTRY_COMPARE(textOf(uiwalk::item(in(QStringLiteral("slotRow0")), QStringLiteral("nameField"))),
                 QStringLiteral("Show A"));
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
}

// J3: another controller takes the stage box; this one asks for control
// back, logs out on the debug page and logs in again.
void TestJourneys::j3_controlElsewhere()
{
    QObject* system = model("systemKH3P");
    QObject* hu = m_ui->find(QStringLiteral("hu"));
    QObject* mu = m_ui->find(QStringLiteral("mu"));
    QVERIFY(uiwalk::click(m_ui->item(QStringLiteral("huExpandButton"))));
    QTRY_VERIFY(hu->property("m_expand").toBool());
    // The four corners have to be clicked in this order while the top area is expanded; BL comes
    // twice, so the sequence cannot be shortened to a set of corners. The debug flag it switches
    // on is checked before the DBG tab is opened.
    for (const char* corner : {"huDebugBL", "huDebugBR", "huDebugBL", "huDebugTL"})
        QVERIFY2(uiwalk::click(m_ui->item(QLatin1String(corner))), corner);
    QVERIFY(m_ui->window()->property("g_f_debugmode").toBool());
    QVERIFY(uiwalk::click(m_ui->item(QStringLiteral("huExpandButton"))));
    QTRY_VERIFY(!hu->property("m_expand").toBool());

    QVERIFY(m_steps->openTab(QStringLiteral("DBG")));
    QQuickItem* field = in(QStringLiteral("priorityField"));
    QVERIFY(field);
    QVERIFY(uiwalk::click(field));
    m_steps->typeText(field, QStringLiteral("CONSOLE-A"));
    m_steps->gesture();
    QVERIFY(m_steps->press(in(QStringLiteral("prioritySetButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/LOGINNAME:\"CONSOLE-A\"")));
    QVERIFY(m_steps->sent(QStringLiteral("PRIORITY/ID:\"CONSOLE-A\"")));
    // The login name has to go out before the ID that takes control. Both messages were confirmed
    // just above, so neither search returns -1, which would otherwise let the comparison pass for
    // a missing login name. Searching from the step's start skips earlier messages.
    QVERIFY(sets().indexOf(QStringLiteral("DEVICE/LOGINNAME:\"CONSOLE-A\""), m_steps->stepFrom())
            < sets().indexOf(QStringLiteral("PRIORITY/ID:\"CONSOLE-A\""), m_steps->stepFrom()));
    QTRY_COMPARE(system->property("id").toString(), QStringLiteral("CONSOLE-A"));

    // SETTINGS read-only at once, governed from the console.
    QVERIFY(m_steps->openTab(QStringLiteral("SETTINGS")));
    // Read without a retry, unlike most model checks here: the page must already be read-only when
    // it opens. The editable name field then gives way to a plain text with the same name.
    QVERIFY(!m_steps->page()->property("priority").toBool());
    QVERIFY(in(QStringLiteral("syncPanel"))->isVisible());
    QVERIFY(!in(QStringLiteral("danteNameField"))->isVisible());
    QCOMPARE(textOf(in(QStringLiteral("danteNameText"))), QStringLiteral("Stage Left"));
    QCOMPARE(textOf(in(QStringLiteral("controlText"))), QStringLiteral("Controlled by \nCONSOLE-A"));
    verifyShot(*m_ui, m_steps->shotName(QStringLiteral("settings_readonly")));

    // The virtual device never answers a request: no pop-up waits for one,
    // not even for the while one would show before closing itself.
    const PropertyWatch request(m_ui->find(QStringLiteral("afterRequestPopup")), "opened");
    const PropertyWatch result(uiwalk::find(m_steps->page(), QStringLiteral("afterRequestPopupOnSetting")), "opened");
    QVERIFY(request.watching() && result.watching());
    QCOMPARE(in(QStringLiteral("controlButton"))->property("m_text").toString(), QStringLiteral("Request Control"));
    m_steps->gesture();
    QVERIFY(uiwalk::click(in(QStringLiteral("controlButton"))));
    QVERIFY(m_steps->sent(QStringLiteral("PRIORITY/ID:\"KELDRON ()\"")));
    QTRY_COMPARE(system->property("id").toString(), QStringLiteral("KELDRON ()"));
    QTRY_VERIFY(m_steps->page()->property("priority").toBool());
    QCOMPARE(textOf(in(QStringLiteral("controlText"))), QStringLiteral("Controlled by \nthis application"));
    // Checked after control has come back, so the watches have covered the whole exchange. A
    // pop-up that opened and closed in between would still be counted here, while a look at its
    // current state would miss it.
    QCOMPARE(request.count(true), 0);
    QCOMPARE(result.count(true), 0);

    // LOGOUT: the tab bar goes; a tap on the row brings the stage box back.
    QVERIFY(m_steps->openTab(QStringLiteral("DBG")));
    m_steps->gesture();
    QVERIFY(uiwalk::click(in(QStringLiteral("logoutButton"))));
    QTRY_VERIFY(!mu->property("visible").toBool());
    QVERIFY(m_steps->login(QStringLiteral("127.0.0.8"), "g_f_rp53n", QStringLiteral("RP-53N")));
    QTRY_COMPARE(mu->property("m_tabtext").toString(), QStringLiteral("INPUT"));
    QTRY_VERIFY(m_ui->item(QStringLiteral("page_INPUT")));
    // A login starts from the models' start values, so finding the name here means that it was
    // read from the stage box again and was not simply left over from before the logout.
    QTRY_COMPARE(system->property("danteName").toString(), QStringLiteral("Stage Left"));
    QVERIFY(uiwalk::showsText(mu, QStringLiteral("Stage Left")));
}

// Describes the three mixers as rows. The values of a row are matched to the columns by position
// and must have the column's type, so a new column needs a value at the same place in each row;
// j4_mixers then fetches them by column name.
void TestJourneys::j4_mixers_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("directTabs");
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<bool>("outputs");
    // The send strip of bus 2 changed, and its key.
    QTest::addColumn<QString>("sendStrip");
    QTest::addColumn<QString>("sendKey");
    QTest::addColumn<QString>("routingCell");
    QTest::addColumn<QString>("routingItem");
    // Source 3 takes the last source the counts offer.
    QTest::addColumn<QString>("source");

    const QString preset = QStringLiteral("PRESET");
    // Within this function the name stands for a text and hides the in() helper that the journeys
    // use to find an item on the page.
    const QString in = QStringLiteral("INPUT");
    const QString out = QStringLiteral("OUTPUT");
    const QString settings = QStringLiteral("SETTINGS");
    // A routing cell is named by bus and output, both from 0. Here cell_1_0 is bus 2 on the first
    // Dante output, hence DANTEOUT/1/ROUTING:MIX2. In the rows below, output 4 is the first analog
    // one, so cell_2_4 gives ANLGOUT/1/ROUTING:MIX3.
    QTest::newRow("vr7k") << "127.0.0.1" << "g_f_vr7k" << "VR-7K/IN-E" << QStringList{preset, in, settings} << true
                          << false << "sendStrip0" << "MIX/2/ANLGIN/1/FADER" << "cell_1_0"
                          << "DANTEOUT/1/ROUTING:MIX2" << "ANLGIN4";
    // This mixer offers no INPUT page, so its send is taken from a Dante source: strip 4 of the
    // MIXER page writes MIX/2/DANTEIN/1/FADER, whereas strip 0 of the other two rows writes an
    // analog one.
    QTest::newRow("vq7k") << "127.0.0.3" << "g_f_vq7k" << "VQ-7K/OUT-E" << QStringList{preset, out, settings}
                          << false << true << "sendStrip4" << "MIX/2/DANTEIN/1/FADER"
                          << "cell_1_4" << "ANLGOUT/1/ROUTING:MIX2" << "DANTEIN4";
    QTest::newRow("vr5k") << "127.0.0.5" << "g_f_vr5k" << "VR-5K-E" << QStringList{preset, in, out, settings}
                          << true << true << "sendStrip0" << "MIX/2/ANLGIN/1/FADER"
                          << "cell_2_4" << "ANLGOUT/1/ROUTING:MIX3" << "DANTEIN2";
}

// J4: each mixer logs in direct, is switched to mixer mode, and gets one
// change on every page it offers.
void TestJourneys::j4_mixers()
{
    QFETCH(QString, address);
    QFETCH(QString, flag);
    QFETCH(QString, device);
    QFETCH(QStringList, directTabs);
    QFETCH(bool, inputs);
    QFETCH(bool, outputs);
    QFETCH(QString, sendStrip);
    QFETCH(QString, sendKey);
    QFETCH(QString, routingCell);
    QFETCH(QString, routingItem);
    QFETCH(QString, source);
    m_steps->setModelTag(QString::fromLatin1(QTest::currentDataTag()));
    // Kept in a named array because login() takes a plain character pointer, which is valid just
    // as long as the array behind it exists.
    const QByteArray flagName = flag.toLatin1();
    // Every mixer gets the same entries: each login starts from the models'
    // start values, so nothing the stage box or a mixer before held is shown
    // and an entry always differs from what is shown.
    const QString level = QStringLiteral("-10");
    const QString shownLevel = QStringLiteral("-10.0");
    const QString areaName = QStringLiteral("Stage L");
    QVERIFY(m_steps->login(address, flagName.constData(), device));
    // Neither the stage box's name nor an error answer is shown as this
    // mixer's.
    QCOMPARE(uiwalk::textsContaining(m_ui->find(QStringLiteral("mu")), QStringLiteral("Stage Left")), QStringList());
    // Looks at the page that is open at the moment of the call, so it is repeated after opening a
    // tab. Comparing the list with an empty one makes a failure print the texts that were found.
    auto errorsShown = [&] { return uiwalk::textsContaining(m_steps->page(), QStringLiteral("ERR")); };

    const QStringList all{"PRESET", "INPUT", "MIXER", "ROUTING", "OUTPUT", "SETTINGS", "ZEPHLINK"};
    // Joins the shown tabs in the order of the list above, so that one comparison catches a
    // missing tab as well as one too many. In direct mode the vr7k gives "PRESET INPUT SETTINGS".
    auto offered = [&] {
        QStringList shown;
        for (const QString& tab : all)
            if (m_ui->item(QStringLiteral("tab_") + tab)->property("m_hyouji").toBool())
                shown.append(tab);
        return shown.join(QLatin1Char(' '));
    };
    QObject* system = model("systemKH3P");
    // Every login starts direct, whatever mode the device before was in.
    QVERIFY(!system->property("mixermode").toBool());
    QTRY_COMPARE(offered(), directTabs.join(QLatin1Char(' ')));
    QCOMPARE(errorsShown(), QStringList());

    m_steps->gesture();
    QVERIFY(mixerjourney::dragShuttle(*m_ui, +1));
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/MIXERMODE:MIXER")));
    QTRY_VERIFY(system->property("mixermode").toBool());
    // Mixer mode offers the full list less the pages the model lacks. For the vr7k, which has no
    // outputs, that leaves "PRESET INPUT MIXER ROUTING SETTINGS ZEPHLINK".
    QStringList mixerTabs = all;
    if (!inputs)
        mixerTabs.removeAll(QStringLiteral("INPUT"));
    if (!outputs)
        mixerTabs.removeAll(QStringLiteral("OUTPUT"));
    QTRY_COMPARE(offered(), mixerTabs.join(QLatin1Char(' ')));
    QVERIFY(m_ui->waitReady(kLoginWaitMs));

    if (inputs) {
        QVERIFY(m_steps->openTab(QStringLiteral("INPUT")));
        QTRY_VERIFY(in(QStringLiteral("inputStrip1")) && in(QStringLiteral("inputStrip1"))->isVisible());
        QCOMPARE(errorsShown(), QStringList());
        m_steps->gesture();
        // Input strips are named from 1, so inputStrip1 is ANLGIN/1 and position 0 in the model.
        // The output strips further down count from 0: outStrip0 is ANLGOUT/1.
        QQuickItem* fader = uiwalk::item(in(QStringLiteral("inputStrip1")), QStringLiteral("fader"));
        uiwalk::typeInto(uiwalk::item(fader, QStringLiteral("dbText")), level);
        QVERIFY(m_steps->sent(QStringLiteral("ANLGIN/1/FADER:") + shownLevel));
        QTRY_COMPARE(uiwalk::listAt(model("inputKH3P"), "anlginFader", 0).toString(), shownLevel);
        QCOMPARE(fader->property("text_dB").toString(), shownLevel);
    }

    QVERIFY(m_steps->openTab(QStringLiteral("MIXER")));
    QQuickItem* master = in(QStringLiteral("masterstrip"));
    // Bus tabs count from 0, so this selects bus 2. It has to come before the entry, because the
    // strips write to the bus chosen here and the expected message begins with MIX/2.
    QVERIFY(uiwalk::click(uiwalk::item(master, QStringLiteral("mixTab1"))));
    QTRY_COMPARE(master->property("currentMix").toInt(), 1);
    QQuickItem* strip = in(sendStrip);
    QVERIFY(strip && strip->isVisible());
    m_steps->gesture();
    uiwalk::typeInto(uiwalk::item(uiwalk::item(strip, QStringLiteral("fader")), QStringLiteral("dbText")), level);
    QVERIFY(m_steps->sent(sendKey + QLatin1Char(':') + shownLevel));
    // The list's name carries the source and its position the bus: the first source's level on bus
    // 2 is at position 1. The row's key decides between the analog and the Dante list.
    const char* sendList = sendKey.contains(QLatin1String("ANLGIN")) ? "mixAnlgin1Fader" : "mixDantein1Fader";
    QTRY_COMPARE(uiwalk::listAt(model("mixKH3P"), sendList, 1).toString(), shownLevel);
    QCOMPARE(strip->property("text_dB").toString(), shownLevel);

    QVERIFY(m_steps->openTab(QStringLiteral("ROUTING")));
    QCOMPARE(errorsShown(), QStringList());
    m_steps->gesture();
    QVERIFY(uiwalk::click(in(routingCell)));
    QVERIFY(m_steps->sent(routingItem));
    const bool dante = routingItem.startsWith(QLatin1String("DANTE"));
    QTRY_COMPARE(uiwalk::listAt(model("outputKH3P"), dante ? "danteoutRouting" : "anlgoutRouting", 0).toString(),
                 routingItem.section(QLatin1Char(':'), 1));
    // The link is named after the output alone: the part behind the second underscore of cell_1_4
    // is 4, which gives link_4. It has to show as connected once the output has a bus.
    QQuickItem* link = in(QStringLiteral("link_") + routingCell.section(QLatin1Char('_'), 2));
    QVERIFY(link && link->property("connected").toBool());

    if (outputs) {
        // No mixer before leaves its mute on: the output starts unmuted.
        QVERIFY(m_steps->openTab(QStringLiteral("OUTPUT")));
        QQuickItem* mute = uiwalk::item(in(QStringLiteral("outStrip0")), QStringLiteral("mute"));
        QVERIFY(mute);
        QVERIFY(!mute->property("value").toBool());
        m_steps->gesture();
        QVERIFY(uiwalk::click(mute));
        QVERIFY(m_steps->sent(QStringLiteral("ANLGOUT/1/MUTE:ON")));
        QTRY_VERIFY(uiwalk::listAt(model("outputKH3P"), "anlgoutMute", 0).toBool());
        QTRY_VERIFY(mute->property("value").toBool());
    }

    // ZEPHLINK: area 2 named, targeted at bus 1, its source 3 chosen.
    QObject* ext = model("extKH3P");
    QVERIFY(m_steps->openTab(QStringLiteral("ZEPHLINK")));
    QCOMPARE(errorsShown(), QStringList());
    QVERIFY(uiwalk::click(in(QStringLiteral("areaButton2"))));
    QTRY_COMPARE(m_ui->find(QStringLiteral("ldrZephlink"))->property("currentArea").toInt(), 1);
    m_steps->gesture();
    uiwalk::typeInto(in(QStringLiteral("areaNameField")), areaName);
    QVERIFY(m_steps->sent(QStringLiteral("AREA/2/NAME:\"%1\"").arg(areaName)));
    QTRY_COMPARE(uiwalk::listAt(ext, "areaName", 1).toString(), areaName);
    // Searched from the button's parent, so a label that lies beside the button and not inside it
    // is found too.
    QVERIFY(uiwalk::showsText(in(QStringLiteral("areaButton2"))->parentItem(), areaName));
    m_steps->gesture();
    // Entry 1 is the first bus, MIX1. The target comes before the source because the source
    // chooser used next is waited for until it is visible.
    uiwalk::pick(in(QStringLiteral("targetChooser")), 1);
    QVERIFY(m_steps->sent(QStringLiteral("AREA/2/SRCSELECT/TARGET:MIX1")));
    QTRY_COMPARE(uiwalk::listAt(ext, "areaSrcSelectTarget", 1).toString(), QStringLiteral("MIX1"));
    QQuickItem* chooser = in(QStringLiteral("srcChooser3"));
    QTRY_VERIFY(chooser && chooser->isVisible());
    m_steps->gesture();
    // The last entry depends on how many sources the mixer has, so it is taken from the chooser's
    // own count; the row's source column says which one that must be, such as ANLGIN4 for the
    // vr7k.
    uiwalk::pick(chooser, chooser->property("count").toInt() - 1);
    QVERIFY(m_steps->sent(QStringLiteral("AREA/2/SRCSELECT/SRC3:") + source));
    // The sources of the areas lie in one flat list, eight to an area. Area 2 starts at position 8
    // and its source 3 is two further on, so the value is at position 10.
    QTRY_COMPARE(uiwalk::listAt(ext, "areaSrcSelectSrc", 8 + 2).toString(), source);
    QCOMPARE(chooser->property("currentIndex").toInt(), chooser->property("count").toInt() - 1);
    QCOMPARE(in(QStringLiteral("volChooser1"))->property("count").toInt(), 25);

    // SETTINGS: the virtual mixer reports no unit ID, so its halves show
    // empty and the ID takes both: 20 (up to 16) sends nothing yet and hands
    // the focus to the lower half, whose 3 sends the whole ID.
    QVERIFY(m_steps->openTab(QStringLiteral("SETTINGS")));
    QCOMPARE(errorsShown(), QStringList());
    QCOMPARE(textOf(in(QStringLiteral("unitIdUpper"))), QString());
    QCOMPARE(textOf(in(QStringLiteral("unitIdLower"))), QString());
    m_steps->gesture();
    const int beforeId = m_steps->stepFrom();
    // The typed 20 is cut to 16, and both halves count from 1 while the sent ID counts from 0: (16
    // - 1) * 16 + (3 - 1) = 242. An upper half that sent by itself would put an ID on the device
    // that was never asked for.
    uiwalk::typeInto(in(QStringLiteral("unitIdUpper")), QStringLiteral("20"));
    m_steps->typeText(in(QStringLiteral("unitIdLower")), QStringLiteral("3"));
    m_ui->key(Qt::Key_Return);
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/UNITID:242")));
    // Written in order: the upper half's Enter would stand before it.
    QVERIFY(m_steps->nothingWritten(beforeId, sets().indexOf(QStringLiteral("DEVICE/UNITID:242"), beforeId)));
    QTRY_COMPARE(system->property("unitId").toInt(), 242);
    QCOMPARE(textOf(in(QStringLiteral("unitIdUpper"))), QStringLiteral("16"));
    QCOMPARE(textOf(in(QStringLiteral("unitIdLower"))), QStringLiteral("3"));

    // PRESET: slot 1 (the stage box's import: one preset folder for all) renamed.
    const QString newName = QStringLiteral("Mix %1").arg(m_steps->modelTag());
    QVERIFY(m_steps->openTab(QStringLiteral("PRESET")));
    QTRY_VERIFY(!m_steps->presetFlag(0, "cleared"));
    m_steps->gesture();
    uiwalk::typeInto(uiwalk::item(in(QStringLiteral("slotRow0")), QStringLiteral("nameField")), newName);
    QVERIFY(m_steps->sent(QStringLiteral("PRESET/1/NAME:\"%1\"").arg(newName)));
    QTRY_COMPARE(m_steps->presetName(0), newName);
    QTRY_COMPARE(textOf(uiwalk::item(in(QStringLiteral("slotRow0")), QStringLiteral("nameField"))), newName);
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
}

// J6: the stage box again keeps what J1 set; the window closes cleanly.
void TestJourneys::j6_backToTheStageBox()
{
    m_steps->setModelTag(QStringLiteral("rp53n"));
    QVERIFY(m_steps->login(QStringLiteral("127.0.0.8"), "g_f_rp53n", QStringLiteral("RP-53N")));
    QVERIFY(m_steps->openTab(QStringLiteral("SETTINGS")));
    QTRY_COMPARE(textOf(in(QStringLiteral("danteNameField"))), QStringLiteral("Stage Left"));
    QCOMPARE(textOf(in(QStringLiteral("ledText"))), QStringLiteral("2"));
    QCOMPARE(textOf(in(QStringLiteral("networkSummary"))), QStringLiteral("STATIC 192.168.100.50"));
    // This journey makes no gesture, so up to here it has just logged in and opened a page. The
    // check covers what was sent until now and would catch a page that writes a value merely by
    // being shown.
    QVERIFY(m_steps->quietUntil(sets().size()));

    // The closing is queued so that it runs once the event loop below has started. Closing before
    // exec() would ask a loop that does not run yet to quit, and exec() would then wait without
    // end. The result 0 stands for a normal exit.
    QTimer::singleShot(0, this, [this] { m_ui->startup().closeMainWindow(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The test class is declared in this source file and not in a header, so its generated meta-object
// code has to be included here, after the class; without it the program would not link.
QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
