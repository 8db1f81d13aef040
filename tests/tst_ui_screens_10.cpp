/*
 * Starts the real window once and photographs it at three sizes, then with four overlays and one
 * pop-up. Qt Test runs window() and overlays() once for each row of their data functions, and the
 * row supplies the size or the overlay's name. The one driver made at the start serves all rows,
 * so overlays() sets the size again and closes what it opened before the next row begins.
 */
#include "uidriver.h"
#include "uiresources.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

namespace {

constexpr int kReadyWaitMs = 60000;

} // namespace

// Pictures of the window, its overlays and a control pop-up after a real
// start-up, for a person to look at; each is checked for its size and for
// holding more than one colour.
class TestUiScreens10 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void window_data();
    void window();
    void overlays_data();
    void overlays();

private:
    std::unique_ptr<UiDriver> m_ui;
};

void TestUiScreens10::initTestCase()
{
    initUiResources();
    m_ui = std::make_unique<UiDriver>();
    // A failure in initTestCase() makes Qt Test skip the test slots, so none of them meets a
    // window that did not load.
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
}

void TestUiScreens10::cleanupTestCase()
{
    m_ui.reset();
}

void TestUiScreens10::window_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design") << QSize(1024, 748);
    QTest::newRow("wide") << QSize(2048, 748);
    QTest::newRow("tall") << QSize(1024, 1496);
}

void TestUiScreens10::window()
{
    QFETCH(QSize, size);
    QVERIFY(m_ui->resize(size));
    // The content scales by the smaller ratio to 1024 x 748. For 2048 x 748 that is min(2, 1) = 1,
    // so the width stays 1024. The comparison is retried because the layout may follow the resize
    // later.
    QTRY_COMPARE(m_ui->item(QStringLiteral("content"))->width(), 1024.0 * qMin(size.width() / 1024.0, size.height() / 748.0));
    verifyShot(*m_ui, QStringLiteral("window_%1x%2.png").arg(size.width()).arg(size.height()));
}

void TestUiScreens10::overlays_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("message") << QStringLiteral("message");
    QTest::newRow("busy") << QStringLiteral("busy");
    QTest::newRow("text entry") << QStringLiteral("textentry");
    QTest::newRow("log") << QStringLiteral("log");
    QTest::newRow("request") << QStringLiteral("request");
}

void TestUiScreens10::overlays()
{
    QFETCH(QString, name);
    // window() ends at 1024 x 1496, so the size is set again here.
    QVERIFY(m_ui->resize());

    QObject* loader = nullptr;
    if (name == QLatin1String("message")) {
        loader = m_ui->find(QStringLiteral("messageScreenLoader"));
        QMetaObject::invokeMethod(loader, "showMessage",
                                  Q_ARG(QVariant, QStringLiteral("Exported\nINPUT_1.r53p\nINPUT_2.r53p")));
    } else if (name == QLatin1String("busy")) {
        loader = m_ui->find(QStringLiteral("workinkScreenLoader"));
        QMetaObject::invokeMethod(loader, "show", Q_ARG(QVariant, QStringLiteral("SCREENSHOT")));
    } else if (name == QLatin1String("textentry")) {
        loader = m_ui->find(QStringLiteral("textInputScreenLoader"));
        loader->setProperty("m_text", QStringLiteral("LOGIN WITH IP ADDRESS"));
        loader->setProperty("m_data", QStringLiteral("192.168.0.10"));
        loader->setProperty("m_maxlength", 15);
        // Set last, so that the text, data and length limit are in place before the screen is
        // activated.
        loader->setProperty("active", true);
    } else if (name == QLatin1String("log")) {
        loader = m_ui->find(QStringLiteral("bplogScreenLoader"));
        loader->setProperty("active", true);
    } else {
        QObject* popup = m_ui->find(QStringLiteral("requestPopup"));
        QVERIFY(popup);
        QMetaObject::invokeMethod(popup, "open");
        // True only once the opening transition has ended, so the picture shows no half-open
        // pop-up.
        QTRY_VERIFY(popup->property("opened").toBool());
        verifyShot(*m_ui, QStringLiteral("popup_request.png"));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
        return;
    }
    QVERIFY(loader);
    QTRY_VERIFY(loader->property("active").toBool());
    verifyShot(*m_ui, QStringLiteral("overlay_%1.png").arg(name));
    if (name == QLatin1String("busy"))
        QMetaObject::invokeMethod(loader, "hideAll");
    else
        loader->setProperty("active", false);
}

QTEST_MAIN(TestUiScreens10)
#include "tst_ui_screens_10.moc"
