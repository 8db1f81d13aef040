#include "constants.h"
#include "login/udpyk.h"
#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kReadyWaitMs = 60000;


// A stage box's discovery reply; nothing answers its logins here, so its row
// stays NOT LOGGED IN.
QByteArray stageBoxReply(const QString& name)
{
    QByteArray text = "HTTP/1.1 200 OK\r\n"
                      "USN: uuid:5f0c4d2e-0000-4000-8000-000000000011::upnp:rootdevice\r\n";
    text += QString(SSDP_VENDOR_HEADER).toUtf8();
    text += ": model=\"RP-53N\", version=\"1.20\", device name=\"" + QUrl::toPercentEncoding(name) + "\" \r\n";
    return text;
}

} // namespace

// Pictures of the device browser and the access screens after a real
// start-up with three devices listed, for a person to look at; each is
// checked for its size and for holding more than one colour.
class TestUiScreens11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void panel();
    void menu();
    void prompt();
    void autoLogin();

private:
    bool openMenu();
    QObject* loader(const QString& name) const { return m_ui->find(name); }
    // Closes the menu with a press beside it.
    void closeMenu();
    std::unique_ptr<UiDriver> m_ui;
    QTimer m_answers;
};

void TestUiScreens11::initTestCase()
{
    initUiResources();
    m_ui = std::make_unique<UiDriver>();
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->resize());
    QVERIFY(m_ui->waitReady(kReadyWaitMs));

    // The stage box answers every search, as a live one does, so its row
    // stays listed.
    auto answer = [this] { m_ui->reply(QStringLiteral("192.0.2.20"), stageBoxReply(QStringLiteral("Stage Left"))); };
    connect(&m_answers, &QTimer::timeout, this, answer);
    m_answers.start(500);
    answer();
    m_ui->startup().deviceList().addManualTarget(QStringLiteral("192.0.2.10"));
    QTRY_COMPARE(uiwalk::rows(m_ui->window()).size(), 3);
    for (QQuickItem* row : uiwalk::rows(m_ui->window()))
        QTRY_VERIFY(!row->property("m_f_tcpinitializing").toBool() && !row->property("m_f_tcpclosing").toBool());
}

void TestUiScreens11::cleanupTestCase()
{
    m_answers.stop();
    m_ui.reset();
}

bool TestUiScreens11::openMenu()
{
    QObject* menu = m_ui->find(QStringLiteral("huMenu"));
    return menu && m_ui->click(QStringLiteral("huMenuButton"))
        && QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 5000);
}

// Selection collapses the panel, so it starts collapsed after the start-up.
void TestUiScreens11::panel()
{
    QQuickItem* expand = m_ui->item(QStringLiteral("huExpandButton"));
    QQuickItem* hu = m_ui->item(QStringLiteral("hu"));
    QVERIFY(expand && hu);
    QTRY_VERIFY(!expand->property("m_expand").toBool());
    verifyShot(*m_ui, QStringLiteral("browser_collapsed.png"));

    QVERIFY(uiwalk::click(expand));
    QTRY_VERIFY(expand->property("m_expand").toBool());
    QTRY_COMPARE(hu->width(), m_ui->item(QStringLiteral("content"))->width());
    verifyShot(*m_ui, QStringLiteral("browser_expanded.png"));
}

void TestUiScreens11::closeMenu()
{
    QObject* menu = m_ui->find(QStringLiteral("huMenu"));
    QTest::mouseClick(m_ui->window(), Qt::LeftButton, Qt::NoModifier, QPoint(m_ui->window()->width() - 20, 20));
    QTRY_VERIFY(!menu->property("visible").toBool());
}

void TestUiScreens11::menu()
{
    QVERIFY(openMenu());
    verifyShot(*m_ui, QStringLiteral("browser_menu.png"));
    closeMenu();
}

// A tap on a row the automatic-login password did not open asks for one.
void TestUiScreens11::prompt()
{
    QQuickItem* row = m_ui->item(QStringLiteral("row_192.0.2.20"));
    QVERIFY(row);
    QVERIFY(uiwalk::click(row));
    QObject* prompt = loader(QStringLiteral("manualLoginScreenLoader"));
    QTRY_VERIFY_WITH_TIMEOUT(uiwalk::screenOf(prompt), kReadyWaitMs);
    QQuickItem* screen = uiwalk::screenOf(prompt);
    QCOMPARE(uiwalk::item(screen, QStringLiteral("loginTitle"))->property("text").toString(),
             QStringLiteral("Stage Left"));
    QQuickItem* field = uiwalk::item(screen, QStringLiteral("passwordField"));
    QVERIFY(uiwalk::click(field));
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char ch : QByteArrayLiteral("Adm1n"))
        QTest::keyClick(m_ui->window(), ch);
    verifyShot(*m_ui, QStringLiteral("prompt.png"));

    m_ui->key(Qt::Key_Escape);
    QVERIFY(uiwalk::click(uiwalk::item(screen, QStringLiteral("btn_CANCEL"))));
    QTRY_VERIFY(!prompt->property("active").toBool());
}

void TestUiScreens11::autoLogin()
{
    QVERIFY(openMenu());
    QVERIFY(m_ui->click(QStringLiteral("menu_autoLoginPassword")));
    QObject* screenLoader = loader(QStringLiteral("deviceManagerLoader"));
    QTRY_VERIFY(uiwalk::screenOf(screenLoader));
    QTRY_VERIFY(!m_ui->find(QStringLiteral("huMenu"))->property("visible").toBool());
    QQuickItem* screen = uiwalk::screenOf(screenLoader);
    QQuickItem* field = uiwalk::item(screen, QStringLiteral("autoLoginField"));
    QVERIFY(uiwalk::click(field));
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char ch : QByteArrayLiteral("secret"))
        QTest::keyClick(m_ui->window(), ch);
    verifyShot(*m_ui, QStringLiteral("autologin.png"));

    m_ui->key(Qt::Key_Escape);
    QVERIFY(uiwalk::click(uiwalk::item(screen, QStringLiteral("btn_CANCEL"))));
    QTRY_VERIFY(!screenLoader->property("active").toBool());
}

QTEST_MAIN(TestUiScreens11)
#include "tst_ui_screens_11.moc"
