#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kReadyWaitMs = 120000;

} // namespace

// Start to ready, as the operator sees it with product timings: the virtual
// stage box is the one device listed, logged in with the automatic-login
// password and selected; the tab bar offers its three tabs and the input
// page streams its meters.
class TestJourneyStartToReady : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void startToReady();
};

void TestJourneyStartToReady::startToReady()
{
    UiDriver ui;
    QVERIFY(ui.load());
    QQuickWindow* window = ui.window();
    QObject* busy = ui.find(QStringLiteral("workinkScreenLoader"));
    QObject* mu = ui.find(QStringLiteral("mu"));
    QObject* list = ui.find(QStringLiteral("udpListView"));
    QVERIFY(window && busy && mu && list);

    QVERIFY(ui.waitReady(kReadyWaitMs));

    // The browser: one row, the virtual device, selected and not busy.
    const auto rows = uiwalk::rows(window);
    QCOMPARE(rows.size(), 1);
    QQuickItem* row = rows.first();
    QCOMPARE(row->objectName(), QStringLiteral("row_127.0.0.8"));
    QVERIFY(row->property("m_f_virtual_device").toBool());
    QVERIFY(row->property("m_f_selected").toBool());
    QVERIFY(!row->property("m_f_tcpinitializing").toBool());
    QVERIFY(!row->property("m_f_tcpclosing").toBool());
    QCOMPARE(uiwalk::rowStatus(row), QStringLiteral("AUTO-LOGIN"));
    QCOMPARE(list->property("m_selectedIpaddr").toString(), QStringLiteral("127.0.0.8"));

    // The stage box's tabs keep their slots; it has no mixer, so no mode switch.
    const qreal pt = window->property("ptSize").toReal();
    const QStringList offered{QStringLiteral("PRESET"), QStringLiteral("INPUT"), QStringLiteral("SETTINGS")};
    const QList<int> slotOf{0, 1, 5};
    for (int i = 0; i < offered.size(); ++i) {
        QQuickItem* tab = ui.item(QStringLiteral("tab_") + offered[i]);
        QVERIFY2(tab, qPrintable(offered[i]));
        QVERIFY2(tab->property("m_hyouji").toBool(), qPrintable(offered[i]));
        QCOMPARE(tab->x(), 94 * slotOf[i] * pt);
    }
    for (const QString& name : {QStringLiteral("MIXER"), QStringLiteral("ROUTING"), QStringLiteral("OUTPUT"),
                                QStringLiteral("ZEPHLINK")}) {
        QQuickItem* tab = ui.item(QStringLiteral("tab_") + name);
        QVERIFY2(tab && !tab->property("m_hyouji").toBool(), qPrintable(name));
    }
    QQuickItem* modeSwitch = ui.item(QStringLiteral("muMode"));
    QVERIFY(modeSwitch && !modeSwitch->isVisible());

    QCOMPARE(mu->property("m_tabtext").toString(), QStringLiteral("INPUT"));
    QVERIFY(ui.item(QStringLiteral("tab_INPUT"))->property("m_selected").toBool());
    QVERIFY(ui.item(QStringLiteral("page_INPUT")));
    QQuickItem* watermark = ui.item(QStringLiteral("watermark"));
    QVERIFY(watermark && watermark->isVisible());
    QCOMPARE(watermark->property("text").toString(), QStringLiteral("OFFLINE EDITOR"));

    // The meter request in one line; the input meters once the reads are done.
    QVERIFY(ui.waitSent(QRegularExpression(QStringLiteral("^METER/INTERVAL:100$"))));
    for (int n = 1; n <= 16; ++n)
        QVERIFY2(ui.waitSent(QRegularExpression(QStringLiteral("^ANLGIN/%1/METER/SEND:ON$").arg(n))),
                 qPrintable(QString::number(n)));
    const QStringList sent = ui.sentItems();
    const int total = sent.indexOf(QStringLiteral("METER/TOTAL:10000"));
    QVERIFY2(total >= 0, qPrintable(sent.join(QLatin1Char('\n'))));
    QCOMPARE(sent.value(total + 1), QStringLiteral("METER/INTERVAL:100"));
    const int allget = sent.indexOf(QStringLiteral("CID:ALLGET"));
    QVERIFY2(allget >= 0, qPrintable(sent.join(QLatin1Char('\n'))));
    QVERIFY(sent.lastIndexOf(QStringLiteral("METER/TOTAL:10000")) > allget);
    for (int n = 1; n <= 16; ++n)
        QVERIFY2(sent.lastIndexOf(QStringLiteral("ANLGIN/%1/METER/SEND:ON").arg(n)) > allget,
                 qPrintable(QString::number(n)));

    QTimer::singleShot(0, this, [&ui] { ui.startup().closeMainWindow(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestJourneyStartToReady)
#include "tst_journey_starttoready.moc"
