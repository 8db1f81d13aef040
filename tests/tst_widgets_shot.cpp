#include "uidriver.h"
#include "uiresources.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// The shared widgets in one picture, inside the real window, for a person to
// look at; checked for its size and for holding more than a few colours.
class TestWidgetsShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void gallery();
};

void TestWidgetsShot::gallery()
{
    UiDriver ui;
    QVERIFY(ui.load());
    // No login behind the picture's back.
    QObject* start = ui.find(QStringLiteral("addVirtualDeviceTimer"));
    QVERIFY(start);
    QMetaObject::invokeMethod(start, "stop");

    QObject* loader = ui.find(QStringLiteral("gpiScreenLoader"));
    QVERIFY(loader);
    loader->setProperty("source", QUrl::fromLocalFile(QStringLiteral(GALLERY_QML)));
    loader->setProperty("active", true);
    QTRY_VERIFY(loader->property("item").value<QObject*>());
    QVERIFY(ui.item(QStringLiteral("galleryComp")));

    QQuickWindow* w = ui.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The meters have ticked and the curves been painted once the peak text
    // shows the level: both take frames, the meter several.
    QObject* meter = ui.find(QStringLiteral("galleryInputMeter"));
    QVERIFY(meter);
    QObject* peak = meter->findChild<QObject*>(QStringLiteral("peakText"));
    QVERIFY(peak);
    QTRY_COMPARE(peak->property("m_text").toString(), QStringLiteral("-12.0"));
    QSignalSpy frames(w, &QQuickWindow::frameSwapped);
    w->update();
    QVERIFY(frames.wait());
    QImage image;
    QVERIFY(ui.grab(QStringLiteral("widgets_gallery.png"), &image));
    QCOMPARE(image.size(), w->size() * w->effectiveDevicePixelRatio());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
}

QTEST_MAIN(TestWidgetsShot)
#include "tst_widgets_shot.moc"
