/*
 * Drives one running application through a mixer-mode login and then a table of further logins,
 * checking after each which tabs are offered and what they show. The setup leaves the session in
 * mixer mode, and the rows then run in table order within it, so each inherits the state the one
 * before left. Only the zn7k row goes on to change the sample rate and type a fader level. It
 * follows that level from the control to the sent command, the model and the displayed text.
 */
#include "journeytest.h"
#include "mixerjourney.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The output box and the export models, logged in one after the other as the
// operator would after the mixers (see tst_journeys): each login starts from
// the model before, the first one from the VR-5K in mixer mode.
class TestJourneysExportModels : public JourneyTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs around each data row, not once per test function, while the application started in
    // initTestCase stays up throughout.
    void init() { startJourney(); }
    void cleanup() { endJourney(); }
    void j5_outputBoxAndExportModels_data();
    void j5_outputBoxAndExportModels();
};

void TestJourneysExportModels::initTestCase()
{
    startApplication();
    // A failed check inside startApplication() returns only from that helper, so the setup has to
    // stop here itself.
    if (QTest::currentTestFailed())
        return;
    m_steps->setModelTag(QStringLiteral("vr5k"));
    QVERIFY(m_steps->login(QStringLiteral("127.0.0.5"), "g_f_vr5k", QStringLiteral("VR-5K-E")));
    m_steps->gesture();
    QVERIFY(mixerjourney::dragShuttle(*m_ui, +1));
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/MIXERMODE:MIXER")));
    // The command having gone out does not mean the model has followed, so the property and the
    // tab are polled.
    QTRY_VERIFY(model("systemKH3P")->property("mixermode").toBool());
    QTRY_VERIFY(m_ui->item(QStringLiteral("tab_MIXER"))->property("m_hyouji").toBool());
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
}

void TestJourneysExportModels::j5_outputBoxAndExportModels_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("zn7k") << "127.0.0.7" << "g_f_zn7k" << "ZN-7K"
                          << QStringList{"INPUT", "OUTPUT", "SETTINGS"};
    QTest::newRow("vr7kx") << "127.0.0.2" << "g_f_vr7k" << "VR-7K/IN-X"
                           << QStringList{"PRESET", "INPUT", "SETTINGS"};
    QTest::newRow("vq7kx") << "127.0.0.4" << "g_f_vq7k" << "VQ-7K/OUT-X"
                           << QStringList{"PRESET", "OUTPUT", "SETTINGS"};
    QTest::newRow("vr5kx") << "127.0.0.6" << "g_f_vr5k" << "VR-5K-X"
                           << QStringList{"PRESET", "INPUT", "OUTPUT", "SETTINGS"};
}

// J5: the ZN-7K (direct only, AES strips by rate) and the export models
// (their tabs, no GPIO): every page offered is opened and pictured.
void TestJourneysExportModels::j5_outputBoxAndExportModels()
{
    QFETCH(QString, address);
    QFETCH(QString, flag);
    QFETCH(QString, device);
    QFETCH(QStringList, tabs);
    // The row name doubles as the model tag and selects the branch below: renaming "zn7k" would
    // send that row down the export path.
    m_steps->setModelTag(QString::fromLatin1(QTest::currentDataTag()));
    const QByteArray flagName = flag.toLatin1();
    // Marks the end of the log before login, so a MIXERMODE:DIRECT sent by an earlier step cannot
    // satisfy the check below.
    const int loginFrom = sets().size();
    QVERIFY(m_steps->login(address, flagName.constData(), device));
    const bool zn7k = m_steps->modelTag() == QLatin1String("zn7k");

    // QCOMPARE is order-sensitive, so the tabs in each data row must follow this order.
    const QStringList all{"PRESET", "INPUT", "MIXER", "ROUTING", "OUTPUT", "SETTINGS", "ZEPHLINK"};
    QStringList shown;
    for (const QString& tab : all)
        if (m_ui->item(QStringLiteral("tab_") + tab)->property("m_hyouji").toBool())
            shown.append(tab);
    QCOMPARE(shown, tabs);
    QCOMPARE(m_ui->item(QStringLiteral("muMode"))->isVisible(), !zn7k);
    if (zn7k) {
        QVERIFY(sets().indexOf(QStringLiteral("DEVICE/MIXERMODE:DIRECT"), loginFrom) >= 0);
        QCOMPARE(m_ui->window()->property("g_num_input_strip").toInt(), 2);
    }

    for (const QString& tab : tabs) {
        QVERIFY(m_steps->openTab(tab));
        if (tab == QLatin1String("SETTINGS"))
            QCOMPARE(in(QStringLiteral("btn_gpioEdit"))->isVisible(), false);
        if (zn7k && tab != QLatin1String("SETTINGS")) {
            const QString strip = tab == QLatin1String("INPUT") ? QStringLiteral("inputStrip") : QStringLiteral("outStrip");
            // Input strips are checked from 1 and output strips from 0: inputStrip2 or outStrip1
            // must show, inputStrip3 or outStrip2 must not.
            const int first = tab == QLatin1String("INPUT") ? 1 : 0;
            QTRY_VERIFY(in(strip + QString::number(first + 1))->isVisible());
            // A surplus strip may be missing or merely hidden; the null test comes first to
            // protect the isVisible() call.
            QVERIFY(!in(strip + QString::number(first + 2)) || !in(strip + QString::number(first + 2))->isVisible());
        }
    }
    if (!zn7k)
        return;

    // 48 kHz: four AES strips; AES output 1 at -10.
    QObject* system = model("systemKH3P");
    QVERIFY(m_steps->openTab(QStringLiteral("SETTINGS")));
    m_steps->gesture();
    uiwalk::pick(in(QStringLiteral("samplingList")), 0);
    QVERIFY(m_steps->sent(QStringLiteral("DEVICE/SAMPLE:48000")));
    QTRY_COMPARE(system->property("samplingRate").toInt(), 48000);
    QTRY_COMPARE(m_ui->window()->property("g_num_aesout_strip").toInt(), 4);
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
    QVERIFY(m_steps->openTab(QStringLiteral("OUTPUT")));
    // Counting from 0, outStrip3 is the fourth strip.
    QTRY_VERIFY(in(QStringLiteral("outStrip3")) && in(QStringLiteral("outStrip3"))->isVisible());
    QQuickItem* fader = uiwalk::item(in(QStringLiteral("outStrip0")), QStringLiteral("fader"));
    m_steps->gesture();
    uiwalk::typeInto(uiwalk::item(fader, QStringLiteral("dbText")), QStringLiteral("-10"));
    QVERIFY(m_steps->sent(QStringLiteral("AESOUT/1/FADER:-10.0")));
    // Strip 0 is AESOUT/1 in the command and index 0 in the model; the typed "-10" comes back as
    // "-10.0".
    QTRY_COMPARE(uiwalk::listAt(model("outputKH3P"), "aesoutFader", 0).toString(), QStringLiteral("-10.0"));
    QCOMPARE(fader->property("text_dB").toString(), QStringLiteral("-10.0"));
}

QTEST_MAIN(TestJourneysExportModels)
#include "tst_journeys_exportmodels.moc"
