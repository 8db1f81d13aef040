#include "mixerjourney.h"
#include "uiresources.h"

#include <QImage>
#include <QSet>

using namespace mixerjourney;

// Pictures of the MIXER page with a group lit, the bus screen and the
// ROUTING page with two connections on the virtual VR-5K, for a person to
// look at; each is checked for its size and for holding more than one colour.
class TestMixerShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_ui.reset(); }
    void mixerPage();
    void busScreen();
    void routingPage();

private:
    std::unique_ptr<UiDriver> m_ui;
};

void TestMixerShot::initTestCase()
{
    initUiResources();
    m_ui = std::make_unique<UiDriver>();
    loginMixer(*m_ui);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_ui->resize());
}

void TestMixerShot::mixerPage()
{
    QQuickItem* page = openPage(*m_ui, QStringLiteral("MIXER"));
    QVERIFY(page);
    for (const char* strip : {"sendStrip0", "sendStrip1"}) {
        QQuickItem* group = uiwalk::item(uiwalk::item(page, QLatin1String(strip)), QStringLiteral("group"));
        QVERIFY(uiwalk::click(group));
        QTRY_VERIFY(group->property("m_enable").toBool());
    }
    verifyShot(*m_ui, QStringLiteral("mixer_vr5k.png"));
}

void TestMixerShot::busScreen()
{
    QVERIFY(clickIn(m_ui->item(QStringLiteral("masterstrip")), QStringLiteral("ancBox")));
    QObject* loader = m_ui->find(QStringLiteral("mixSettingLoader"));
    QTRY_VERIFY(uiwalk::screenOf(loader));
    verifyShot(*m_ui, QStringLiteral("mixersetting_vr5k.png"));
    QVERIFY(clickIn(uiwalk::screenOf(loader), QStringLiteral("btn_close")));
    QTRY_VERIFY(!loader->property("active").toBool());
}

void TestMixerShot::routingPage()
{
    QQuickItem* page = openPage(*m_ui, QStringLiteral("ROUTING"));
    QVERIFY(page);
    // Bus 2 to analog output 1, Dante input 1 to analog output 2.
    QVERIFY(clickIn(page, QStringLiteral("cell_1_4")));
    QVERIFY(clickIn(page, QStringLiteral("cell_4_5")));
    QVERIFY(m_ui->waitSent(QRegularExpression(QStringLiteral("^ANLGOUT/2/ROUTING:DANTE1$"))));
    QObject* output = m_ui->model("outputKH3P");
    QVERIFY(output);
    QTRY_COMPARE(output->property("anlgoutRouting").value<QList<QString>>().mid(0, 2),
                 QList<QString>({QStringLiteral("MIX2"), QStringLiteral("DANTE1")}));
    QTRY_VERIFY(uiwalk::item(page, QStringLiteral("link_5"))->property("connected").toBool());
    verifyShot(*m_ui, QStringLiteral("routing_vr5k.png"));
}

QTEST_MAIN(TestMixerShot)
#include "tst_mixer_shot.moc"
