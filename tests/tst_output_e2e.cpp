#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSequentialIterable>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kReadyWaitMs = 120000;

QRegularExpression exactly(const QString& item)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(item) + QLatin1Char('$'));
}

} // namespace

// The OUTPUT page with product timings against the virtual devices: the
// VQ-7K's strips and output screen, then the ZN-7K's AES strips. Every output
// and EQ key of the virtual mixer reads "ERR1" until a SET adds it, so values
// are typed or picked from lists, never stepped from a start value.
class TestOutputE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void outputPage();

public slots:
    // A fader's announcement: the level it sends.
    void recordAnnounced() { m_announced << sender()->property("text_dB").toString(); }

private:
    void login(const QString& address, const char* flag);
    void showOutputPage();
    void outputBox();
    void aesBox();
    QVariant model(const char* property, int index) const { return uiwalk::listAt(m_output, property, index); }
    int countSent(const QRegularExpression& pattern, int from = 0) const;
    QQuickItem* screen() const { return uiwalk::screenOf(m_ui->find(QStringLiteral("outputSettingLoader"))); }

    UiDriver* m_ui = nullptr;
    QObject* m_output = nullptr;
    QStringList m_announced;
};

int TestOutputE2e::countSent(const QRegularExpression& pattern, int from) const
{
    const QStringList sent = m_ui->sentItems();
    int n = 0;
    for (int i = from; i < sent.size(); ++i)
        n += pattern.match(sent[i]).hasMatch() ? 1 : 0;
    return n;
}

// A virtual device listed and tapped, logged in and read.
void TestOutputE2e::login(const QString& address, const char* flag)
{
    QVERIFY(m_ui->loginVirtual(address, flag));
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
}

void TestOutputE2e::showOutputPage()
{
    if (!m_ui->item(QStringLiteral("page_OUTPUT")))
        QVERIFY(m_ui->click(QStringLiteral("tab_OUTPUT")));
    QTRY_VERIFY(m_ui->item(QStringLiteral("page_OUTPUT")));
}

// VQ-7K: a typed strip level and delay, then output 1's screen: opening sends
// no stored value back, a band frequency picked from its list goes out.
void TestOutputE2e::outputBox()
{
    login(QStringLiteral("127.0.0.3"), "g_f_vq7k");
    // An output box opens on its outputs.
    QTRY_VERIFY(m_ui->item(QStringLiteral("page_OUTPUT")));
    QTRY_VERIFY(m_ui->item(QStringLiteral("outStrip3")) && m_ui->item(QStringLiteral("outStrip3"))->isVisible());

    QQuickItem* strip2 = m_ui->item(QStringLiteral("outStrip1"));
    uiwalk::typeInto(uiwalk::item(uiwalk::item(strip2, QStringLiteral("fader")), QStringLiteral("dbText")),
             QStringLiteral("-10"));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGOUT/2/FADER:-10.0"))));

    QQuickItem* strip1 = m_ui->item(QStringLiteral("outStrip0"));
    uiwalk::typeInto(uiwalk::item(strip1, QStringLiteral("delayField")), QStringLiteral("12.5"));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGOUT/1/DELAY/TIME:12.50"))));
    QTRY_COMPARE(model("anlgoutDelayTime", 0).toString(), QStringLiteral("12.50"));

    const int before = m_ui->sentItems().size();
    QVERIFY(uiwalk::click(uiwalk::item(strip1, QStringLiteral("eqBox"))));
    QTRY_VERIFY(screen());
    QCOMPARE(screen()->property("currentOutputNumber").toInt(), 0);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("DANTEIN/1/METER:ON"))));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("MIX/1/METER:ON"))));
    QTRY_COMPARE(uiwalk::item(screen(), QStringLiteral("delayField"))->property("text").toString(),
                 QStringLiteral("12.50"));

    QQuickItem* eq = uiwalk::item(screen(), QStringLiteral("eqTab"));
    if (!eq->isVisible())
        QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QTRY_VERIFY(eq->isVisible());
    QVERIFY(uiwalk::click(uiwalk::item(uiwalk::item(eq, QStringLiteral("band3")), QStringLiteral("bandArea"))));
    QTRY_COMPARE(eq->property("eqFocus").toInt(), 3);
    // 350 Hz is the 16th of the 64 frequencies.
    uiwalk::pick(uiwalk::item(eq, QStringLiteral("freq3")), 15);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGOUT/1/EQ/3/FREQ:350"))));
    QTRY_COMPARE(model("anlgoutEq3Freq", 0).toString(), QStringLiteral("350"));
    QCOMPARE(countSent(QRegularExpression(QStringLiteral("^ANLGOUT/1/(FADER|LIMIT/THRE|DELAY/TIME):")), before), 0);

    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("btn_close"))));
    QTRY_VERIFY(!screen());
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("DANTEIN/1/METER:OFF"))));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("MIX/1/METER:OFF"))));
}

// ZN-7K at 96 kHz: two AES strips; the device's reports after a fader drag
// are shown, not sent back.
void TestOutputE2e::aesBox()
{
    login(QStringLiteral("127.0.0.7"), "g_f_zn7k");
    showOutputPage();
    QTRY_VERIFY(m_ui->item(QStringLiteral("outStrip1")) && m_ui->item(QStringLiteral("outStrip1"))->isVisible());
    QVERIFY(!m_ui->item(QStringLiteral("outStrip2"))->isVisible());
    QCOMPARE(m_ui->window()->property("g_num_output_strip").toInt(), 2);

    QQuickItem* fader = uiwalk::item(m_ui->item(QStringLiteral("outStrip0")), QStringLiteral("fader"));
    QQuickItem* knob = uiwalk::item(fader, QStringLiteral("knob"));
    QVERIFY(knob);
    // No level is read at login: a typed one, once the device has it, gives
    // the knob a level to move from.
    uiwalk::typeInto(uiwalk::item(fader, QStringLiteral("dbText")), QStringLiteral("-20"));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("AESOUT/1/FADER:-20.0"))));
    QTRY_COMPARE(model("aesoutFader", 0).toString(), QStringLiteral("-20.0"));
    QVERIFY(fader->property("valueKnown").toBool());
    QVERIFY(connect(fader, SIGNAL(faderValueChanged()), this, SLOT(recordAnnounced())));
    QPoint at = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
    QTest::mousePress(m_ui->window(), Qt::LeftButton, Qt::NoModifier, at);
    for (int i = 0; i < 6; ++i) {
        at.ry() += 15;
        QTest::mouseMove(m_ui->window(), at);
    }
    QTest::mouseRelease(m_ui->window(), Qt::LeftButton, Qt::NoModifier, at);
    // The drag's last level is the last one announced. The box may show the
    // device's answers to earlier levels until the last one's comes.
    QVERIFY(!m_announced.isEmpty());
    const QString last = m_announced.last();
    const QRegularExpression faderItem(QStringLiteral("^AESOUT/1/FADER:"));
    const QString lastSent = last.startsWith(QLatin1String("-inf")) ? QStringLiteral("-INF") : last;
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("AESOUT/1/FADER:") + lastSent)));
    const int drags = countSent(faderItem);

    // Every report of the drag is in once the mute's own report is.
    QVERIFY(uiwalk::click(uiwalk::item(m_ui->item(QStringLiteral("outStrip0")), QStringLiteral("mute"))));
    QVERIFY(m_ui->waitSent(QRegularExpression(QStringLiteral("^AESOUT/1/MUTE:"))));
    QTRY_VERIFY(model("aesoutMute", 0).toBool());
    QTRY_COMPARE(model("aesoutFader", 0).toString(), lastSent);
    QCOMPARE(countSent(faderItem), drags);
    QCOMPARE(fader->property("text_dB").toString(), last);
}

void TestOutputE2e::outputPage()
{
    UiDriver ui;
    m_ui = &ui;
    QVERIFY(ui.load());
    QVERIFY(ui.resize());
    m_output = ui.model("outputKH3P");
    QVERIFY(m_output);
    QVERIFY(ui.waitReady(kReadyWaitMs));

    outputBox();
    if (QTest::currentTestFailed())
        return;
    aesBox();
    if (QTest::currentTestFailed())
        return;

    QTimer::singleShot(0, this, [&ui] { ui.startup().closeMainWindow(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestOutputE2e)
#include "tst_output_e2e.moc"
