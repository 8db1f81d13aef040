#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QColor>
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

// The INPUT page with product timings against the virtual devices: the stage
// box's strips, then the VR-7K's strips and channel screen. Every mixer, EQ
// and compressor key of the virtual mixer reads "ERR1" until a SET adds it,
// so values are picked from lists, never stepped from a start value.
class TestInputE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void inputPage();

private:
    void stageBox();
    void mixer();
    QVariant model(const char* property, int index) const { return uiwalk::listAt(m_input, property, index); }
    QQuickItem* screen() const { return uiwalk::screenOf(m_ui->find(QStringLiteral("inputSettingLoader"))); }

    UiDriver* m_ui = nullptr;
    QObject* m_input = nullptr;
};

// Stage box: a typed gain, the pad's gain offset on the virtual device, and
// the held phantom button.
void TestInputE2e::stageBox()
{
    QTRY_VERIFY(m_ui->item(QStringLiteral("inputStrip16")));
    QQuickItem* strip3 = m_ui->item(QStringLiteral("inputStrip3"));
    QVERIFY(strip3);
    uiwalk::typeInto(uiwalk::item(strip3, QStringLiteral("gainEntry")), QStringLiteral("30"));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/3/GAIN:30"))));
    QTRY_COMPARE(model("anlginGain", 2).toInt(), 30);

    QQuickItem* strip2 = m_ui->item(QStringLiteral("inputStrip2"));
    QVERIFY(uiwalk::click(uiwalk::item(strip2, QStringLiteral("padButton"))));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/2/PAD:ON"))));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/2/GAIN:32"))));
    QTRY_VERIFY(model("anlginPad", 1).toBool());
    QTRY_COMPARE(model("anlginGain", 1).toInt(), 32);
    QCOMPARE(uiwalk::item(strip2, QStringLiteral("gainEntry"))->property("text").toString(), QStringLiteral("12"));

    // Held until the button switches: a second's hold at product timing.
    QQuickItem* phantom = uiwalk::item(m_ui->item(QStringLiteral("inputStrip5")), QStringLiteral("phantomButton"));
    QVERIFY(phantom && phantom->isVisible());
    const QPoint centre = phantom->mapToScene(QPointF(phantom->width() / 2, phantom->height() / 2)).toPoint();
    QTest::mousePress(m_ui->window(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/5/PHANT:ON")), 5000));
    QTest::mouseRelease(m_ui->window(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(model("anlginPhantom", 4).toBool());
    QTRY_COMPARE(phantom->property("faceColor").value<QColor>(), QColor(QStringLiteral("#FC865A")));
}

// VR-7K: strip fader, the channel screen's compressor and EQ, and a channel
// change that sends nothing.
void TestInputE2e::mixer()
{
    QVERIFY(m_ui->loginVirtual(QStringLiteral("127.0.0.1"), "g_f_vr7k"));
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
    QTRY_VERIFY(m_ui->item(QStringLiteral("inputStrip4")) && m_ui->item(QStringLiteral("inputStrip4"))->isVisible());

    // Strip 3: no level is read at login, so there is no knob to drag until
    // one is typed and the device has it. Then the knob to the bottom, then
    // a typed level.
    QQuickItem* strip3 = m_ui->item(QStringLiteral("inputStrip3"));
    QQuickItem* fader = uiwalk::item(strip3, QStringLiteral("fader"));
    QQuickItem* knob = uiwalk::item(fader, QStringLiteral("knob"));
    QVERIFY(knob);
    QVERIFY(!fader->property("valueKnown").toBool());
    uiwalk::typeInto(uiwalk::item(fader, QStringLiteral("dbText")), QStringLiteral("-20"));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/3/FADER:-20.0"))));
    QTRY_COMPARE(model("anlginFader", 2).toString(), QStringLiteral("-20.0"));
    QVERIFY(fader->property("valueKnown").toBool());
    QPoint at = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
    const int bottom = fader->mapToScene(QPointF(0, fader->height())).toPoint().y() + 20;
    QTest::mousePress(m_ui->window(), Qt::LeftButton, Qt::NoModifier, at);
    while (at.y() < bottom) {
        at.ry() += 20;
        QTest::mouseMove(m_ui->window(), at);
    }
    QTest::mouseRelease(m_ui->window(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/3/FADER:-INF"))));
    // Typed at once, as an operator does, and the drag's answer lands while
    // the level is being typed (the typing waits for it halfway): the fader
    // holds that report back, and the typed level must still go out on
    // Return and stay shown.
    QQuickItem* box = uiwalk::item(fader, QStringLiteral("dbText"));
    QVERIFY(uiwalk::click(box));
    QTRY_VERIFY(box->hasActiveFocus());
    QMetaObject::invokeMethod(box, "selectAll");
    QTest::keyClick(m_ui->window(), Qt::Key_Minus);
    QTRY_COMPARE(model("anlginFader", 2).toString(), QStringLiteral("-INF"));
    QVERIFY(box->hasActiveFocus());
    QTest::keyClick(m_ui->window(), Qt::Key_1);
    QTest::keyClick(m_ui->window(), Qt::Key_0);
    QTest::keyClick(m_ui->window(), Qt::Key_Return);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/3/FADER:-10.0"))));
    QTRY_COMPARE(model("anlginFader", 2).toString(), QStringLiteral("-10.0"));
    QTRY_COMPARE(fader->property("text_dB").toString(), QStringLiteral("-10.0"));

    // Input 3's screen: the infinite ratio.
    QVERIFY(uiwalk::click(uiwalk::item(strip3, QStringLiteral("settingsBox1"))));
    QTRY_VERIFY(screen());
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/3/COMP/METER:ON"))));
    QQuickItem* comp = uiwalk::item(screen(), QStringLiteral("compTab"));
    if (!comp->isVisible())
        QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QTRY_VERIFY(comp->isVisible());
    QQuickItem* ratio = uiwalk::item(comp, QStringLiteral("ratioBox"));
    uiwalk::pick(ratio, ratio->property("count").toInt() - 1);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/3/COMP/RATIO:1000"))));
    QTRY_COMPARE(model("anlginCompRatio", 2).toString(), QStringLiteral("1000"));

    // Next: input 4, nothing sent for it (checked once the EQ line is out).
    const int before = m_ui->sentItems().size();
    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("nextArrow"))));
    QTRY_COMPARE(screen()->property("currentInputNumber").toInt(), 3);

    // EQ band 1 gain: +1 from the list, then one step up after the report.
    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QQuickItem* eq = uiwalk::item(screen(), QStringLiteral("eqTab"));
    QTRY_VERIFY(eq->isVisible());
    QQuickItem* band = uiwalk::item(eq, QStringLiteral("band1"));
    QVERIFY(uiwalk::click(uiwalk::item(band, QStringLiteral("bandArea"))));
    QTRY_COMPARE(eq->property("eqFocus").toInt(), 1);
    QQuickItem* gain = uiwalk::item(eq, QStringLiteral("gain1"));
    uiwalk::pick(gain, 11);
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/4/EQ/1/GAIN:1"))));
    const QStringList sent = m_ui->sentItems();
    const QRegularExpression quiet(QStringLiteral("^ANLGIN/[34]/(FADER|TRIM|COMP|EQ)"));
    for (int i = before; i < sent.size(); ++i) {
        if (sent[i] != QLatin1String("ANLGIN/4/EQ/1/GAIN:1"))
            QVERIFY2(!quiet.match(sent[i]).hasMatch(), qPrintable(sent[i]));
    }
    QTRY_COMPARE(model("anlginEqLowMidGain", 3).toString(), QStringLiteral("1"));
    QVERIFY(uiwalk::click(uiwalk::item(gain, QStringLiteral("btn_right"))));
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/4/EQ/1/GAIN:2"))));

    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("btn_close"))));
    QTRY_VERIFY(!screen());
    QVERIFY(m_ui->waitSent(exactly(QStringLiteral("ANLGIN/1/COMP/METER:OFF"))));
}

void TestInputE2e::inputPage()
{
    UiDriver ui;
    m_ui = &ui;
    QVERIFY(ui.load());
    QVERIFY(ui.resize());
    m_input = ui.model("inputKH3P");
    QVERIFY(m_input);
    QVERIFY(ui.waitReady(kReadyWaitMs));

    stageBox();
    if (QTest::currentTestFailed())
        return;
    mixer();
    if (QTest::currentTestFailed())
        return;

    QTimer::singleShot(0, this, [&ui] { ui.startup().closeMainWindow(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestInputE2e)
#include "tst_input_e2e.moc"
