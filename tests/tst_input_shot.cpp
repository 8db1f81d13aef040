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

// Pictures of the INPUT page on the virtual stage box and on the virtual
// VR-7K, and of the input channel screen on both tabs and in a wide window,
// for a person to look at; each is checked for its size and for holding more
// than one colour. The channel screen must stay centred on the window
// whatever its shape.
class TestInputShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void stageBoxPage();
    void mixerPage();
    void channelScreen();
    void centred_data();
    void centred();

private:
    QQuickItem* screen() const;
    std::unique_ptr<UiDriver> m_ui;
};

void TestInputShot::initTestCase()
{
    initUiResources();
    m_ui = std::make_unique<UiDriver>();
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->resize());
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
}

void TestInputShot::cleanupTestCase()
{
    m_ui.reset();
}

QQuickItem* TestInputShot::screen() const
{
    return uiwalk::screenOf(m_ui->find(QStringLiteral("inputSettingLoader")));
}

void TestInputShot::stageBoxPage()
{
    QTRY_VERIFY(m_ui->item(QStringLiteral("page_INPUT")));
    QTRY_VERIFY(m_ui->item(QStringLiteral("inputStrip16")));
    QVERIFY(m_ui->item(QStringLiteral("inputStrip16"))->isVisible());
    verifyShot(*m_ui, QStringLiteral("input_rp53n.png"));
}

// The virtual VR-7K, listed and tapped: four input strips.
void TestInputShot::mixerPage()
{
    QVERIFY(m_ui->loginVirtual(QStringLiteral("127.0.0.1"), "g_f_vr7k"));
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
    QTRY_VERIFY(m_ui->item(QStringLiteral("inputStrip4")) && m_ui->item(QStringLiteral("inputStrip4"))->isVisible());
    QVERIFY(!m_ui->item(QStringLiteral("inputStrip5")));
    verifyShot(*m_ui, QStringLiteral("input_vr7k.png"));
}

void TestInputShot::channelScreen()
{
    QQuickItem* strip = m_ui->item(QStringLiteral("inputStrip3"));
    QVERIFY(strip);
    QVERIFY(uiwalk::click(uiwalk::item(strip, QStringLiteral("settingsBox1"))));
    QTRY_VERIFY(screen());
    QCOMPARE(screen()->property("currentInputNumber").toInt(), 2);
    // The screen takes the whole window: no tab bar, no device browser.
    QTRY_VERIFY(!m_ui->item(QStringLiteral("mu"))->isVisible());
    QVERIFY(!m_ui->item(QStringLiteral("hu"))->isVisible());
    QQuickItem* comp = uiwalk::item(screen(), QStringLiteral("compTab"));
    QQuickItem* eq = uiwalk::item(screen(), QStringLiteral("eqTab"));
    QVERIFY(comp && eq);
    if (!comp->isVisible())
        QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QTRY_VERIFY(comp->isVisible());
    verifyShot(*m_ui, QStringLiteral("inputsetting_comp.png"));

    QVERIFY(uiwalk::click(uiwalk::item(screen(), QStringLiteral("tabSwitch"))));
    QTRY_VERIFY(eq->isVisible());
    QVERIFY(uiwalk::click(uiwalk::item(uiwalk::item(eq, QStringLiteral("band1")), QStringLiteral("bandArea"))));
    QTRY_COMPARE(eq->property("eqFocus").toInt(), 1);
    verifyShot(*m_ui, QStringLiteral("inputsetting_eq.png"));
}

void TestInputShot::centred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("2048 x 748") << QSize(2048, 748);
    QTest::newRow("1024 x 1496") << QSize(1024, 1496);
    QTest::newRow("1024 x 748") << QSize(1024, 748);
}

// The frame's centre is the window's, its top 11 points below the content's.
void TestInputShot::centred()
{
    QFETCH(QSize, size);
    QVERIFY(screen());
    QVERIFY(m_ui->resize(size));
    QQuickItem* frame = uiwalk::item(screen(), QStringLiteral("frame"));
    QQuickItem* content = m_ui->item(QStringLiteral("content"));
    QVERIFY(frame && content);
    const qreal pt = m_ui->window()->property("ptSize").toReal();
    const QPointF origin = frame->mapToScene(QPointF());
    const qreal centre = origin.x() + frame->width() / 2;
    QVERIFY2(qAbs(centre - size.width() / 2.0) <= 1, qPrintable(QString::number(centre)));
    const qreal top = origin.y() - content->mapToScene(QPointF()).y();
    QVERIFY2(qAbs(top - 11 * pt) <= 1, qPrintable(QString::number(top)));
    QCOMPARE(frame->width(), 1024 * pt);
    if (size != QSize(1024, 748))
        verifyShot(*m_ui, QStringLiteral("inputsetting_%1x%2.png").arg(size.width()).arg(size.height()));
}

QTEST_MAIN(TestInputShot)
#include "tst_input_shot.moc"
