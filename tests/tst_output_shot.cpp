#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

namespace {

constexpr int kReadyWaitMs = 60000;

} // namespace

// Pictures of the OUTPUT page on the virtual VQ-7K and ZN-7K, and of the
// output channel screen on both tabs, for a person to look at; each is
// checked for its size and for holding more than one colour.
class TestOutputShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void outputBoxPage();
    void channelScreen();
    void aesPage();

private:
    void login(const QString& address, const char* flag);
    QQuickItem* screen() const;
    std::unique_ptr<UiDriver> m_ui;
};

void TestOutputShot::initTestCase()
{
    initUiResources();
    m_ui = std::make_unique<UiDriver>();
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->resize());
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
}

void TestOutputShot::cleanupTestCase()
{
    m_ui.reset();
}

QQuickItem* TestOutputShot::screen() const
{
    return uiwalk::screenOf(m_ui->find(QStringLiteral("outputSettingLoader")));
}

void TestOutputShot::login(const QString& address, const char* flag)
{
    QVERIFY(m_ui->loginVirtual(address, flag));
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
}

// The virtual VQ-7K opens on its four output strips.
void TestOutputShot::outputBoxPage()
{
    login(QStringLiteral("127.0.0.3"), "g_f_vq7k");
    QTRY_VERIFY(m_ui->item(QStringLiteral("page_OUTPUT")));
    QTRY_VERIFY(m_ui->item(QStringLiteral("outStrip3")) && m_ui->item(QStringLiteral("outStrip3"))->isVisible());
    verifyShot(*m_ui, QStringLiteral("output_vq7k.png"));
}

void TestOutputShot::channelScreen()
{
    QQuickItem* strip = m_ui->item(QStringLiteral("outStrip1"));
    QVERIFY(strip);
    QVERIFY(uiwalk::click(uiwalk::item(strip, QStringLiteral("eqBox"))));
    QTRY_VERIFY(screen());
    QCOMPARE(screen()->property("currentOutputNumber").toInt(), 1);
    // The screen takes the whole window: no tab bar, no device browser.
    QTRY_VERIFY(!m_ui->item(QStringLiteral("mu"))->isVisible());
    QVERIFY(!m_ui->item(QStringLiteral("hu"))->isVisible());
    QQuickItem* eq = uiwalk::item(screen(), QStringLiteral("eqTab"));
    QQuickItem* delay = uiwalk::item(screen(), QStringLiteral("delayTab"));
    QVERIFY(eq && delay);
    if (!eq->isVisible())
        QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QTRY_VERIFY(eq->isVisible());
    QVERIFY(uiwalk::click(uiwalk::item(uiwalk::item(eq, QStringLiteral("band3")), QStringLiteral("bandArea"))));
    QTRY_COMPARE(eq->property("eqFocus").toInt(), 3);
    verifyShot(*m_ui, QStringLiteral("outputsetting_eq.png"));

    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QTRY_VERIFY(delay->isVisible());
    verifyShot(*m_ui, QStringLiteral("outputsetting_delay.png"));

    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("btn_close"))));
    QTRY_VERIFY(!screen());
}

// The virtual ZN-7K: AES strips, the analog controls covered.
void TestOutputShot::aesPage()
{
    login(QStringLiteral("127.0.0.7"), "g_f_zn7k");
    if (!m_ui->item(QStringLiteral("page_OUTPUT")))
        QVERIFY(m_ui->click(QStringLiteral("tab_OUTPUT")));
    QTRY_VERIFY(m_ui->item(QStringLiteral("page_OUTPUT")));
    QTRY_VERIFY(m_ui->item(QStringLiteral("outStrip1")) && m_ui->item(QStringLiteral("outStrip1"))->isVisible());
    verifyShot(*m_ui, QStringLiteral("output_zn7k.png"));
}

QTEST_MAIN(TestOutputShot)
#include "tst_output_shot.moc"
