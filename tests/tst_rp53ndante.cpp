/*
 * Checks how the Rp53nDante model turns reply tokens into property values and change signals, and
 * how its setters turn calls into queued command text. Most tests are data-driven: a _data slot
 * fills a table and the slot of the same name runs once per row, handing it to a shared checker.
 * Replies enter through feed(), while commands are read back from the recorder in Bound or, in the
 * last test, from a wire session. Properties are expected to follow replies only: a setter queues
 * text or refuses its input and leaves the model's state alone.
 */
#include "commandrecorder.h"
#include "debugcapture.h"
#include "fakedevice.h"
#include "metasweep.h"
#include "mixerprotocol.h"
#include "models/commandtext.h"
#include "models/rp53ndante.h"
#include "modeltest.h"
#include "notices.h"
#include "propertysnapshot.h"
#include "signallog.h"
#include "timing.h"
#include "timingoverride.h"
#include "wiresession.h"

#include <QMetaMethod>
#include <QTest>

#include <climits>
#include <functional>

using Call = std::function<void(Rp53nDante&)>;
// The setters table keeps a callable in each row, and QTest can only store and fetch column types
// known to Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Call)

namespace {

// A DANTE token as the reply parser gives it, without its block word.
void feed(Rp53nDante& model, const QString& token)
{
    // Cuts up to and including the first slash, so "DANTE/INFO/ROM:7" arrives as "INFO/ROM:7". A
    // token without a slash passes whole, because indexOf gives -1 and mid(0) keeps everything.
    model.receivedDataRP53NDante(token.mid(token.indexOf('/') + 1));
}

using Bound = BoundModel<Rp53nDante>;

// Expected form of a refusal notice, the notice name and its text joined by "=". It has to match
// what the recorded notices look like, character for character.
const QString ipError = QString(YKNOTICE_CB_UIMESSAGE) + "=IP ADDRESS ERROR";

} // namespace

class TestRp53nDante : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void defaults();
    void initialRead();
    void parsers_data();
    void parsers();

    void dottedQuad_data();
    void dottedQuad();
    void setters_data();
    void setters();

    void metaObjectContract();
    void sweepEmitsNothing();
    void wireInitialize();

private:
    // A member and not a local of initTestCase, so the override object lives as long as the test
    // object and covers every test slot.
    TimingOverride m_timing;
};

void TestRp53nDante::initTestCase()
{
    // QTest runs initTestCase before the other slots, so the short pacing is in place before any
    // model queues or sends something.
    m_timing.set(timing::sendPacingMs, 1);
}

void TestRp53nDante::defaults()
{
    const Rp53nDante model;
    for (const QString& entry : propertySnapshot(model)) {
        // Snapshot entries read "name=value". The three selectors start at -1, meaning no reply
        // yet, so that a first reply of 0 still counts as a change; the text properties start
        // empty and their entries end right at "=".
        const bool selector = entry.startsWith("networkSwitch") || entry.startsWith("dhcp");
        QVERIFY2(entry.endsWith(selector ? "=-1" : "="), qPrintable(entry));
    }
}

void TestRp53nDante::initialRead()
{
    Bound b;
    b.model.initialize();
    const QStringList texts = b.rec.take();
    QCOMPARE(texts.size(), 1);
    const QString text = texts.first().mid(3); // as handed over: after "GET"
    // The length includes the blank in front of each of the 22 items, so the items themselves take
    // 487 characters. A renamed, added or dropped key changes this figure even where the positions
    // checked below still hold.
    QCOMPARE(text.size(), 509);
    QVERIFY(text.startsWith(' '));
    const QStringList items = text.mid(1).split(' ');
    QCOMPARE(items.size(), 22);
    QCOMPARE(items.first(), QStringLiteral("DANTE/INFO/MANUFACTURE"));
    // Positions 8 and 9 pin the border between the two groups: nine INFO items first, then the
    // NETWORK items.
    QCOMPARE(items.at(8), QStringLiteral("DANTE/INFO/ROM"));
    QCOMPARE(items.at(9), QStringLiteral("DANTE/NETWORK/SWITCH"));
    QCOMPARE(items.last(), QStringLiteral("DANTE/NETWORK/MAC/SEC"));
    // Asking for values must not signal anything; only replies may do that.
    QCOMPARE(b.log.names, QStringList());
}

void TestRp53nDante::parsers_data()
{
    // Tokens fed before the one under test to bring the model into a starting state. Signals they
    // cause are not part of the emitted column.
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("debug"); // part of the expected debug line; empty: no line

    const auto row = [](const char* name, QStringList prelude, const QString& token, const QString& property,
                        const QVariant& value, QStringList emitted, const QString& debug = {}) {
        QTest::newRow(name) << prelude << token << property << value << emitted << debug;
    };
    const QString redundant = QStringLiteral("DANTE/NETWORK/SWITCH:REDUNDANT");

    // Port mode and DHCP: selector indexes.
    row("redundant", {}, redundant, "networkSwitch", 1, {"networkSwitchChanged"});
    // The prelude has already set the index to 1, so the same token again must give no signal.
    row("redundant again is silent", {redundant}, redundant, "networkSwitch", 1, {});
    row("redundant in lower case", {}, "DANTE/NETWORK/SWITCH:redundant", "networkSwitch", 1,
        {"networkSwitchChanged"});
    // SWITCHED is index 0. Starting from REDUNDANT shows a real move from 1 to 0.
    row("switched", {redundant}, "DANTE/NETWORK/SWITCH:SWITCHED", "networkSwitch", 0, {"networkSwitchChanged"});
    // An unknown mode word resets the selector to -1 instead of keeping the old index. Without the
    // prelude the value would already be -1 and no signal could be seen.
    row("other mode word", {redundant}, "DANTE/NETWORK/SWITCH:DAISY", "networkSwitch", -1, {"networkSwitchChanged"});
    // The DHCP index is the position in an on/off choice, not a boolean: ON is 0 and OFF is 1. The
    // setters use the same numbering.
    row("primary DHCP off", {}, "DANTE/NETWORK/DHCP/PRI:OFF", "dhcpPrimary", 1, {"dhcpPrimaryChanged"});
    row("primary DHCP on", {}, "DANTE/NETWORK/DHCP/PRI:ON", "dhcpPrimary", 0, {"dhcpPrimaryChanged"});
    row("secondary DHCP on", {}, "DANTE/NETWORK/DHCP/SEC:on", "dhcpSecondary", 0, {"dhcpSecondaryChanged"});
    // As with the mode word, an unknown DHCP word falls back to -1, and the prelude makes that
    // change visible.
    row("secondary DHCP other word", {"DANTE/NETWORK/DHCP/SEC:ON"}, "DANTE/NETWORK/DHCP/SEC:AUTO", "dhcpSecondary",
        -1, {"dhcpSecondaryChanged"});

    // Identity: quotes removed from three, kept elsewhere.
    row("maker unquoted", {}, "DANTE/INFO/MANUFACTURE:\"Audinate\"", "manufactureName", "Audinate",
        {"manufactureNameChanged"});
    row("model name unquoted", {}, "DANTE/INFO/MODELNAME:\"Stage Box\"", "danteModelName", "Stage Box",
        {"danteModelNameChanged"});
    row("module model unquoted", {}, "DANTE/INFO/DANTEMODEL:\"Brooklyn-3\"", "danteModel", "Brooklyn-3",
        {"danteModelChanged"});
    row("product version keeps quotes", {}, "DANTE/INFO/PROVER:\"1.2\"", "proVersion", "\"1.2\"",
        {"proVersionChanged"});
    row("software version", {}, "DANTE/INFO/SOFTVER:4.2.1", "softVersion", "4.2.1", {"softVersionChanged"});
    row("firmware version", {}, "DANTE/INFO/FIRMVER:1.0", "firmVersion", "1.0", {"firmVersionChanged"});
    row("module firmware", {}, "DANTE/INFO/DANTEFIRM:4.1", "danteFirmVersion", "4.1", {"danteFirmVersionChanged"});
    row("hardware", {}, "DANTE/INFO/HARDWARE:B", "hardVersion", "B", {"hardVersionChanged"});
    row("rom", {}, "DANTE/INFO/ROM:7", "romVersion", "7", {"romVersionChanged"});

    // Addresses, as reported.
    row("current primary address", {}, "DANTE/NETWORK/CURR/IP/PRI:169.254.1.2", "currentIpPrimary", "169.254.1.2",
        {"currentIpPrimaryChanged"});
    row("current secondary mask", {}, "DANTE/NETWORK/CURR/SUB/SEC:255.255.0.0", "currentSubSecondary",
        "255.255.0.0", {"currentSubSecondaryChanged"});
    row("static secondary address", {}, "DANTE/NETWORK/STATIC/IP/SEC:10.0.0.9", "staticIpSecondary", "10.0.0.9",
        {"staticIpSecondaryChanged"});
    row("static primary mask", {}, "DANTE/NETWORK/STATIC/SUB/PRI:255.255.255.000", "staticSubPrimary",
        "255.255.255.000", {"staticSubPrimaryChanged"});

    // MAC addresses: six pairs.
    row("mac", {}, "DANTE/NETWORK/MAC/PRI:0011223344AA", "macAdressPrimary", "00:11:22:33:44:AA",
        {"macAdressPrimaryChanged"});
    // An empty value is still cut into six pairs, all empty, and joined with five colons. It
    // differs from the initial empty string, so the signal fires.
    row("empty mac", {}, "DANTE/NETWORK/MAC/SEC:", "macAdressSecondary", ":::::", {"macAdressSecondaryChanged"});
    // Only the first twelve characters are used; the trailing BB is dropped.
    row("14-character mac", {}, "DANTE/NETWORK/MAC/SEC:0011223344AABB", "macAdressSecondary", "00:11:22:33:44:AA",
        {"macAdressSecondaryChanged"});

    // Ignored and unknown items.
    row("apply changes nothing", {}, "DANTE/NETWORK/APPLY:EXE", "networkSwitch", -1, {});
    // In the unknown-item rows the property named is just one that must keep its initial value.
    // The debug text means "not implemented" and shows that the token reached the fallback branch.
    row("unknown info key", {}, "DANTE/INFO/SERIAL:1", "romVersion", "", {}, "未実装");
    row("unknown network key", {}, "DANTE/NETWORK/GATE/PRI:1", "networkSwitch", -1, {}, "未実装");
    row("unknown current key", {}, "DANTE/NETWORK/CURR/GATE/PRI:1", "currentIpPrimary", "", {}, "未実装");
    // The group and key are known here and only the port part is not, so the fallback must also
    // work at the deepest level.
    row("unknown static port", {}, "DANTE/NETWORK/STATIC/IP/TER:1", "staticIpPrimary", "", {}, "未実装");
    row("unknown group", {}, "DANTE/CLOCK/SYNC:1", "networkSwitch", -1, {}, "未実装");
    // After feed() only "INFO" is left, with neither key nor value. The parser has to cope with
    // the missing parts.
    row("bare group word", {}, "DANTE/INFO", "romVersion", "", {}, "未実装");
}

void TestRp53nDante::parsers()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    // Wraps feed() as a callable, since the checker is a template that knows nothing of this
    // model's receiving method.
    const auto feedOne = [](Rp53nDante& m, const QString& t) { feed(m, t); };
    checkReplyRow<Rp53nDante>(feedOne, {prelude, token, property, -1, value, emitted, debug});
}

void TestRp53nDante::dottedQuad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");

    QTest::newRow("address") << "192.168.100.100" << true;
    QTest::newRow("leading zeros") << "255.255.255.000" << true;
    QTest::newRow("all zero") << "0.0.0.0" << true;
    QTest::newRow("one digit each") << "1.2.3.4" << true;
    QTest::newRow("trailing dot") << "192.168.1." << false;
    QTest::newRow("three groups") << "10.0.0" << false;
    QTest::newRow("five groups") << "1.2.3.4.5" << false;
    QTest::newRow("256") << "1.2.3.256" << false;
    // The value would be 255 and in range, but a group may have at most three digits.
    QTest::newRow("four digits") << "1.2.3.0255" << false;
    QTest::newRow("empty group") << "1..3.4" << false;
    QTest::newRow("leading dot") << ".1.2.3" << false;
    QTest::newRow("blank") << "1.2.3.4 " << false;
    // Number conversion such as QString::toInt accepts a leading plus, so a range check on the
    // converted value is not enough.
    QTest::newRow("sign") << "+1.2.3.4" << false;
    QTest::newRow("line break") << "1.2.3.4\r\n" << false;
    // U+0664 is a digit by Unicode, and QChar::isDigit says so too. Only the ASCII digits 0 to 9
    // may count.
    QTest::newRow("arabic-indic digit") << QString("1.2.3.") + QChar(0x0664) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("word") << "junk" << false;
}

void TestRp53nDante::dottedQuad()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(command::isDottedQuad(text), ok);
}

void TestRp53nDante::setters_data()
{
    // The call to make on the model. A callable lets setters with different parameter lists share
    // one table.
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("debug"); // part of an expected debug line, or empty

    const auto row = [](const char* name, Call call, QStringList queued, QStringList notices = {},
                        const QString& debug = {}) {
        QTest::newRow(name) << call << queued << notices << debug;
    };
    const QStringList none;
    const QString apply = QStringLiteral("DANTE/NETWORK/APPLY:EXE");

    // The network pop-up: one text with the apply command last.
    row("switched, DHCP", [](Rp53nDante& m) { m.setDanteNetworkSettings(0, 0, "1.2.3.4", "x", 0, "y", "z"); },
        {"SET DANTE/NETWORK/SWITCH:SWITCHED DANTE/NETWORK/DHCP/PRI:ON " + apply});
    // With DHCP on (0) the address and mask are neither checked nor sent, so junk left in those
    // fields does not block the command. In switched mode nothing about the secondary port is sent
    // either.
    row("switched, DHCP, junk address not carried",
        [](Rp53nDante& m) { m.setDanteNetworkSettings(0, 0, "junk", "", 0, "", ""); },
        {"SET DANTE/NETWORK/SWITCH:SWITCHED DANTE/NETWORK/DHCP/PRI:ON " + apply});
    // Arguments run mode, primary DHCP, address, mask, then secondary DHCP, address, mask. The
    // items follow that order and apply closes the text, so the settings precede the command that
    // applies them.
    row("redundant, both static",
        [](Rp53nDante& m) {
            m.setDanteNetworkSettings(1, 1, "192.168.1.10", "255.255.255.0", 1, "192.168.2.10", "255.255.255.0");
        },
        {"SET DANTE/NETWORK/SWITCH:REDUNDANT DANTE/NETWORK/DHCP/PRI:OFF DANTE/NETWORK/STATIC/IP/PRI:192.168.1.10 "
         "DANTE/NETWORK/STATIC/SUB/PRI:255.255.255.0 DANTE/NETWORK/DHCP/SEC:OFF "
         "DANTE/NETWORK/STATIC/IP/SEC:192.168.2.10 DANTE/NETWORK/STATIC/SUB/SEC:255.255.255.0 "
         + apply});
    // A 2 goes out as REDUNDANT and as DHCP OFF, but brings no static addresses, no secondary
    // items and no check of the junk. The single setters differ: they refuse a 2.
    row("other selector values",
        [](Rp53nDante& m) { m.setDanteNetworkSettings(2, 2, "junk", "junk", 2, "junk", "junk"); },
        {"SET DANTE/NETWORK/SWITCH:REDUNDANT DANTE/NETWORK/DHCP/PRI:OFF " + apply});
    // The mask goes out exactly as given, leading zeros included. The empty secondary fields do no
    // harm because secondary DHCP is on.
    row("static primary with a device's mask form",
        [](Rp53nDante& m) { m.setDanteNetworkSettings(1, 1, "192.168.100.100", "255.255.255.000", 0, "", ""); },
        {"SET DANTE/NETWORK/SWITCH:REDUNDANT DANTE/NETWORK/DHCP/PRI:OFF DANTE/NETWORK/STATIC/IP/PRI:192.168.100.100 "
         "DANTE/NETWORK/STATIC/SUB/PRI:255.255.255.000 DANTE/NETWORK/DHCP/SEC:ON "
         + apply});
    // Mode 0 leaves out the whole secondary part, so its junk is not checked even though static
    // was chosen for it.
    row("secondary static not carried when switched",
        [](Rp53nDante& m) { m.setDanteNetworkSettings(0, 1, "10.0.0.5", "255.0.0.0", 1, "junk", "junk"); },
        {"SET DANTE/NETWORK/SWITCH:SWITCHED DANTE/NETWORK/DHCP/PRI:OFF DANTE/NETWORK/STATIC/IP/PRI:10.0.0.5 "
         "DANTE/NETWORK/STATIC/SUB/PRI:255.0.0.0 "
         + apply});
    // One bad field refuses the whole pop-up. Nothing is queued, not even the valid mode and mask,
    // so the device never gets half a configuration.
    row("incomplete primary address refused",
        [](Rp53nDante& m) { m.setDanteNetworkSettings(1, 1, "192.168.1.", "255.255.255.0", 0, "", ""); }, none,
        {ipError}, "setDanteNetworkSettings");
    // In redundant mode a static secondary port needs both fields; a valid address with an empty
    // mask is refused.
    row("empty secondary mask refused",
        [](Rp53nDante& m) { m.setDanteNetworkSettings(1, 0, "", "", 1, "10.0.0.1", ""); }, none, {ipError},
        "setDanteNetworkSettings");
    // The text starts with a valid address, so the check must cover the whole string. Otherwise
    // the rest would travel along as a second SET command.
    row("primary address with a line break refused",
        [](Rp53nDante& m) {
            m.setDanteNetworkSettings(0, 1, "10.0.0.1\r\nSET DEVICE/RESET:KEEP_NONE", "255.0.0.0", 0, "", "");
        },
        none, {ipError}, "setDanteNetworkSettings");

    // Single values.
    row("apply", [](Rp53nDante& m) { m.danteNetworkApply(); }, {"SET " + apply});
    row("switch redundant", [](Rp53nDante& m) { m.setNetworkSwitch(1); }, {"SET DANTE/NETWORK/SWITCH:REDUNDANT"});
    row("switch switched", [](Rp53nDante& m) { m.setNetworkSwitch(0); }, {"SET DANTE/NETWORK/SWITCH:SWITCHED"});
    // A selector outside 0 and 1 gives a debug line but no user notice, unlike a bad address.
    row("switch 2", [](Rp53nDante& m) { m.setNetworkSwitch(2); }, none, {}, "out of range");
    row("primary DHCP off", [](Rp53nDante& m) { m.setDhcpPrimary(1); }, {"SET DANTE/NETWORK/DHCP/PRI:OFF"});
    row("secondary DHCP on", [](Rp53nDante& m) { m.setDhcpSecondary(0); }, {"SET DANTE/NETWORK/DHCP/SEC:ON"});
    // -1 is a legal property value for an unknown state, yet it cannot be sent.
    row("secondary DHCP -1", [](Rp53nDante& m) { m.setDhcpSecondary(-1); }, none, {}, "setDhcpSecondary");

    // The eight single addresses: dotted quads only, an empty one refused.
    struct Address
    {
        const char* name;
        void (Rp53nDante::*setter)(const QString&);
        // The part after DANTE/NETWORK/ in the expected command. It ties each setter to its own
        // key, so two swapped setters would show up.
        const char* key;
    };
    const Address addresses[] = {
        {"current primary address", &Rp53nDante::setCurrentIpPrimary, "CURR/IP/PRI"},
        {"current secondary address", &Rp53nDante::setCurrentIpSecondary, "CURR/IP/SEC"},
        {"current primary mask", &Rp53nDante::setCurrentSubPrimary, "CURR/SUB/PRI"},
        {"current secondary mask", &Rp53nDante::setCurrentSubSecondary, "CURR/SUB/SEC"},
        {"static primary address", &Rp53nDante::setStaticIpPrimary, "STATIC/IP/PRI"},
        {"static secondary address", &Rp53nDante::setStaticIpSecondary, "STATIC/IP/SEC"},
        {"static primary mask", &Rp53nDante::setStaticSubPrimary, "STATIC/SUB/PRI"},
        {"static secondary mask", &Rp53nDante::setStaticSubSecondary, "STATIC/SUB/SEC"},
    };
    for (const Address& a : addresses) {
        // Copied out so the lambdas capture it by value. They run after this function has
        // returned, when the addresses array no longer exists.
        const auto setter = a.setter;
        QTest::newRow(a.name) << Call([setter](Rp53nDante& m) { (m.*setter)("10.0.0.1"); })
                              << QStringList{QStringLiteral("SET DANTE/NETWORK/%1:10.0.0.1").arg(a.key)}
                              << QStringList() << QString();
        // Here an empty address is refused, whereas the pop-up method accepts empty fields for a
        // port that uses DHCP.
        QTest::newRow(qPrintable(QString(a.name) + " empty"))
            << Call([setter](Rp53nDante& m) { (m.*setter)(""); }) << none << QStringList{ipError} << QString();
        QTest::newRow(qPrintable(QString(a.name) + " incomplete"))
            << Call([setter](Rp53nDante& m) { (m.*setter)("10.0.0"); }) << none << QStringList{ipError}
            << QString();
    }
}

void TestRp53nDante::setters()
{
    QFETCH(Call, call);
    QFETCH(QStringList, queued);
    QFETCH(QStringList, notices);
    QFETCH(QString, debug);

    const auto feedOne = [](Rp53nDante& m, const QString& t) { feed(m, t); };
    // The empty first field means no replies are fed beforehand, so each setter acts on a model
    // that still has its initial values.
    checkSetterRow<Rp53nDante>(feedOne, call, {{}, queued, debug}, &notices);
}

void TestRp53nDante::metaObjectContract()
{
    const Rp53nDante model;
    const QMetaObject* mo = model.metaObject();
    QCOMPARE(QByteArray(mo->className()), QByteArray("Rp53nDante"));

    const QByteArrayList properties{
        "manufactureName", "danteModelName", "proVersion", "softVersion", "firmVersion", "danteModel",
        "danteFirmVersion", "hardVersion", "romVersion", "networkSwitch", "dhcpPrimary", "dhcpSecondary",
        "currentIpPrimary", "currentIpSecondary", "currentSubPrimary", "currentSubSecondary", "staticIpPrimary",
        "staticIpSecondary", "staticSubPrimary", "staticSubSecondary", "macAdressPrimary", "macAdressSecondary",
    };
    QByteArrayList actualProperties;
    QByteArrayList expectedSignals;
    // Starting at the offset skips what QObject itself declares, such as objectName.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        actualProperties.append(p.name());
        QVERIFY2(p.isReadable() && !p.isWritable() && p.hasNotifySignal(), p.name());
        // Derives the signal list from the property names: networkSwitch demands
        // networkSwitchChanged(), without arguments. Comparing it with the real signals also
        // catches an extra signal or a different declaration order.
        expectedSignals.append(QByteArray(p.name()) + "Changed()");
    }
    // Order counts as well as content, so moving a declaration in the model fails here.
    QCOMPARE(actualProperties, properties);
    QByteArrayList actualSignals;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Signal)
            actualSignals.append(mo->method(i).methodSignature());
    }
    QCOMPARE(actualSignals, expectedSignals);
    // The property goes by its camel-case name only.
    QCOMPARE(mo->indexOfProperty("network_switch"), -1);

    QByteArrayList actual;
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    // Signatures appear in Qt's normalised form, where a const QString& parameter reads QString. A
    // new invokable method has to be added here in its place.
    const QByteArrayList expected{
        "danteNetworkApply()", "setNetworkSwitch(int)", "setDhcpPrimary(int)", "setDhcpSecondary(int)",
        "setCurrentIpPrimary(QString)", "setCurrentIpSecondary(QString)", "setCurrentSubPrimary(QString)",
        "setCurrentSubSecondary(QString)", "setStaticIpPrimary(QString)", "setStaticIpSecondary(QString)",
        "setStaticSubPrimary(QString)", "setStaticSubSecondary(QString)",
        "setDanteNetworkSettings(int,int,QString,QString,int,QString,QString)",
    };
    QCOMPARE(actual, expected);
}

void TestRp53nDante::sweepEmitsNothing()
{
    Bound b;
    // Gives the model a state other than the initial one, so a setter that wrote to its property
    // could be noticed. The log is cleared next because this reply itself signals.
    feed(b.model, "DANTE/NETWORK/SWITCH:REDUNDANT");
    b.log.clear();
    const QStringList before = propertySnapshot(b.model);
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        // Each method is called twice: first with 1 and a valid address, which the setters accept,
        // then with INT_MIN and a lone line break, which they must refuse without touching the
        // state.
        QVERIFY(metasweep::invoke(&b.model, m, {1, 1, true, QStringLiteral("10.0.0.1"), 0.0, nullptr}));
        QVERIFY(metasweep::invoke(&b.model, m, {INT_MIN, UINT_MAX, false, QStringLiteral("\n"), 0.0, nullptr}));
    }
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(propertySnapshot(b.model), before);
    // Guards against an empty pass: with no queued command the checks above would hold even if no
    // setter had done anything.
    QVERIFY(b.rec.count() > 0);
}

void TestRp53nDante::wireInitialize()
{
    WireSession wire;
    QVERIFY(wire.start());

    Rp53nDante model;
    // The initial read is handed over as a single text but reaches the wire as two lines.
    const QStringList lines = wire.initialLines(model, 2);
    QCOMPARE(lines.size(), 2);

    QStringList items;
    for (const QString& line : lines) {
        const QStringList lineItems = getItems(line);
        // A line that yields no items is reported with its text, which says more than the list
        // comparison at the end.
        QVERIFY2(!lineItems.isEmpty(), qPrintable(line));
        items += lineItems;
    }
    QStringList expected;
    // The protocol class lists its keys without the block word, so it is put in front before
    // comparing.
    for (const QString& key : Dante().getInitializeStrings())
        expected.append("DANTE/" + key);
    // Comparing the joined lists in order shows that the split into lines loses, repeats or cuts
    // no item.
    QCOMPARE(items, expected);
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included below it; without
// it the class's meta-object code would be missing at link time.
QTEST_MAIN(TestRp53nDante)
#include "tst_rp53ndante.moc"
