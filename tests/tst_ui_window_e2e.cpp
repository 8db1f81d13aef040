#include "uidriver.h"
#include "uiresources.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// A whole login to the virtual stage box with product timings.
constexpr int kReadyWaitMs = 60000;

} // namespace

// The real start-up, through the window: the virtual stage box is added and
// selected 100 ms after the window loads, and the window is ready for the
// operator once its reads are done.
class TestUiWindowE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void startReachesReady();
};

void TestUiWindowE2e::startReachesReady()
{
    UiDriver ui;
    QVERIFY(ui.load());
    QObject* busy = ui.find(QStringLiteral("workinkScreenLoader"));
    QObject* mu = ui.find(QStringLiteral("mu"));
    QVERIFY(busy && mu);

    QVERIFY(ui.waitReady(kReadyWaitMs));
    QCOMPARE(mu->property("m_tabtext").toString(), QStringLiteral("INPUT"));
    QVERIFY(ui.item(QStringLiteral("page_INPUT")));
    QQuickItem* watermark = ui.item(QStringLiteral("watermark"));
    QVERIFY(watermark && watermark->isVisible());
    QCOMPARE(watermark->property("text").toString(), QStringLiteral("OFFLINE EDITOR"));

    QVERIFY(ui.waitSent(QRegularExpression(QStringLiteral("^METER/TOTAL:10000$"))));
    for (int n = 1; n <= 16; ++n)
        QVERIFY2(ui.waitSent(QRegularExpression(QStringLiteral("^ANLGIN/%1/METER/SEND:ON$").arg(n))),
                 qPrintable(QString::number(n)));

    QTimer::singleShot(0, this, [&ui] { ui.startup().closeMainWindow(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestUiWindowE2e)
#include "tst_ui_window_e2e.moc"
