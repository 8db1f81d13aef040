// The resource tree: every image and manifest the screens name is there and
// loads at its size, every image path the screens write resolves, the image
// generator reproduces the committed images (with and without Qt's SIMD
// paths), and every screen compiles.

#include "imagemismatch.h"
#include "uiresources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One expected image. The table below feeds a test row per entry to imageLoadsAtItsSize, and its
// length also fixes the file count in generatorReproducesCommittedImages, so an image added to the
// generated folders needs an entry too.
struct ImageRow
{
    // Without the leading ":/", which the test adds; the bare path doubles as the name of the test
    // row.
    const char* path;
    // Fractions are allowed because an SVG view box can have them, such as 665.07. A raster image
    // is measured in whole pixels, so its row must hold whole numbers.
    double width;
    double height;
};

// Paths from the root of the resource tree, with their sizes in points.
const ImageRow images[] = {
    {"Resource/mixer/KH-MIX_number-1.svg", 20, 20},
    {"Resource/mixer/KH-MIX_number-2.svg", 20, 20},
    {"Resource/mixer/KH-MIX_number-3.svg", 20, 20},
    {"Resource/mixer/KH-MIX_number-4.svg", 20, 20},
    {"Resource/nob_30x47.png", 30, 47},
    {"Resource/check_0.svg", 25, 25},
    {"Resource/check_1.svg", 25, 25},
    {"Resource/up.svg", 18, 18},
    {"Resource/close.svg", 20, 20},
    {"Resource/name.svg", 350, 92},
    {"Resource/Q1.svg", 20, 10},
    {"Resource/Q2.svg", 20, 10},
    {"Resource/inputSetting/TRIM.svg", 546, 60},
    {"Resource/inputSetting/TRIM_point.svg", 17, 30},
    {"Resource/inputSetting/LOW.svg", 100, 25},
    {"Resource/inputSetting/HIGH.svg", 100, 25},
    {"Resource/inputSetting/comp.svg", 669, 585},
    {"Resource/inputSetting/eq.svg", 669, 585},
    {"Resource/inputSetting/comp_meter_back.svg", 593, 60},
    {"Resource/inputSetting/input_EQ_band.svg", 150, 235},
    {"Resource/inputSetting/line.svg", 138, 30},
    {"Resource/inputSetting/mic.svg", 138, 30},
    {"Resource/outputSetting/output_EQ_band.svg", 44, 235},
    {"Resource/outputSetting/TESTTONE_volume.svg", 300, 60},
    {"Resource/mixerSetting/MIX_gain_gap.svg", 341, 60},
    {"Resource/mixerSetting/ANC-tab.svg", 781, 380},
    {"Resource/mixerSetting/ducking_tab.svg", 614, 285},
    {"Resource/KH_mute-ON.svg", 28, 20},
    {"Resource/KH_mute-OFF.svg", 28, 20},
    {"Resource/icon/bp256.ico", 256, 256},
    {"Resource/VELTRA.svg", 200, 40},
    {"Resource/phase.svg", 20, 20},
    {"Resource/slide_icon.svg", 24, 24},
    {"Resource/yk.png", 320, 200},

    {"ykqml/ykres/input_ch-1.svg", 209, 20},
    {"ykqml/ykres/input_ch-2.svg", 209, 20},
    {"ykqml/ykres/input_ch-3.svg", 209, 20},
    {"ykqml/ykres/input_ch-4.svg", 209, 20},
    {"ykqml/ykres/aes-ebu_in-1.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_in-2.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_in-3.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_in-4.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_out-1.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_out-2.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_out-3.svg", 201, 20},
    {"ykqml/ykres/aes-ebu_out-4.svg", 201, 20},
    {"ykqml/ykres/yk_output_ch_1.svg", 209, 20},
    {"ykqml/ykres/yk_output_ch_2.svg", 209, 20},
    {"ykqml/ykres/yk_output_ch_3.svg", 209, 20},
    {"ykqml/ykres/yk_output_ch_4.svg", 209, 20},
    {"ykqml/ykres/mix_no_1.svg", 48, 18},
    {"ykqml/ykres/mix_no_2.svg", 48, 18},
    {"ykqml/ykres/mix_no_3.svg", 48, 18},
    {"ykqml/ykres/mix_no_4.svg", 48, 18},
    {"ykqml/ykres/mixer_ch_a-1.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_a-2.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_a-3.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_a-4.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_d-1.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_d-2.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_d-3.svg", 80, 14},
    {"ykqml/ykres/mixer_ch_d-4.svg", 80, 14},
    {"ykqml/ykres/yk_input_ch_base.svg", 217, 665.07},
    {"ykqml/ykres/yk_output_ch_base.svg", 217, 665.07},
    {"ykqml/ykres/yk_routing_ch_base.svg", 57, 633.33},
    {"ykqml/ykres/mixer_ch_base_analog.svg", 94, 666},
    {"ykqml/ykres/mixer_ch_base_dante.svg", 94, 666},
    {"ykqml/ykres/yk_routing_in.png", 46, 154},
    {"ykqml/ykres/yk_routing_arrow.svg", 30, 20},
    {"ykqml/ykres/device_on.svg", 85, 67},
    {"ykqml/ykres/device_off.svg", 85, 67},
    {"ykqml/ykres/device_select.svg", 85, 67},
    {"ykqml/ykres/device_on_long.svg", 385, 67},
    {"ykqml/ykres/device_off_long.svg", 385, 67},
    {"ykqml/ykres/device_select_long.svg", 385, 67},
    {"ykqml/ykres/device_tab_open.svg", 24, 24},
    {"ykqml/ykres/device_tab_close.svg", 24, 24},
    {"ykqml/ykres/manual_mark.svg", 15, 15},
    {"ykqml/ykres/arrow_24x28.svg", 24, 28.09},
    {"ykqml/ykres/yk_phase.svg", 8, 10},
    {"ykqml/ykres/kh_mute-on.svg", 28, 20},
    {"ykqml/ykres/kh_mute-off.svg", 28, 20},
    {"ykqml/ykres/check.svg", 16, 16},
    {"ykqml/ykres/s_up.svg", 12, 12},
    {"ykqml/ykres/s_down.svg", 12, 12},
    {"ykqml/ykres/s_left.svg", 12, 12},
    {"ykqml/ykres/s_right.svg", 12, 12},
    {"ykqml/ykres/SpeechBalloonQVR.svg", 267, 175},
    {"ykqml/ykres/yk_key_open.svg", 24, 24},
    {"ykqml/ykres/yk_key_close.svg", 24, 24},
    {"ykqml/ykres/yk_key_open_allow.svg", 24, 24},
    {"ykqml/ykres/yk_key_close_allow.svg", 24, 24},
    {"ykqml/ykres/autologintab.svg", 120, 32},

    {"rp53nres/caution.png", 33, 29},
    {"rp53nres/baloon_2.png", 228, 150},
    {"rp53nres/baloon_3.png", 228, 202},
    {"rp53nres/eye.svg", 22, 15},
    {"rp53nres/eye-slash.svg", 22, 17},
    {"rp53nres/lockIcon.png", 16, 19},
    {"rp53nres/unlockIcon.png", 22, 19},
    {"rp53nres/unlock_unavailableIcon.png", 22, 19},
    {"rp53nres/foldericon.png", 30, 24},
    {"rp53nres/reload.svg", 24, 24},
    {"rp53nres/s_down.png", 10, 10},
    {"rp53nres/versionInfo.svg", 394, 159},
    {"rp53nres/checkIcon.svg", 25, 25},
    {"rp53nres/gpioInTab.png", 120, 40},
    {"rp53nres/gpioOutTab.png", 120, 40},
    {"rp53nres/gpioTabIn.svg", 42, 42},
    {"rp53nres/gpioTabOut.svg", 42, 42},
    {"rp53nres/local.png", 40, 40},
    {"rp53nres/extension.png", 40, 40},
};

// The folders the generator writes, relative to the source tree's src/.
const char* const imageFolders[] = {"Resource", "ykqml/ykres", "rp53nres"};

// Gives an empty array for a file that can't be opened as well as for an empty one. A caller that
// compares two results has to rule out emptiness first, or two missing files would count as equal.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Qt's own libraries register files in the same resource tree under this prefix. They are left out
// so that the tests judge the program's screens only.
bool isOwnResource(const QString& path)
{
    return !path.startsWith(QLatin1String(":/qt-project.org/"));
}

// Every .qml and .js file of the resource tree.
QStringList screenFiles()
{
    QStringList files;
    // Walks the resource tree as it stands at the time of the call, so initTestCase has to run
    // first.
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The suffix test is case-sensitive: a file ending in ".QML" would not be listed.
        if (isOwnResource(path) && (path.endsWith(QLatin1String(".qml")) || path.endsWith(QLatin1String(".js"))))
            files << path;
    }
    // The iterator promises no order; sorting keeps the test rows and failure lists the same from
    // run to run.
    files.sort();
    return files;
}

// Files below `root`, as sorted paths relative to `base`.
QStringList filesBelow(const QString& base, const QString& root, const QStringList& skipSuffixes)
{
    QStringList files;
    // Hidden files are not listed, since QDir::Hidden is not among the filters.
    QDirIterator it(base + QLatin1Char('/') + root, QDir::Files, QDirIterator::Subdirectories);
    const QDir baseDir(base);
    while (it.hasNext()) {
        const QString path = it.next();
        // suffix() is the text after the last dot, without the dot, so the list holds "qml" and
        // not ".qml".
        if (!skipSuffixes.contains(QFileInfo(path).suffix()))
            files << baseDir.relativeFilePath(path);
    }
    files.sort();
    return files;
}

// True as soon as one pixel has an alpha above 0. A null image has no rows to scan and gives
// false.
bool hasInk(const QImage& image)
{
    // An image without an alpha channel becomes fully opaque here, so it counts as ink whatever
    // its colours.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// A committed drawing with opaque, half-transparent and transparent pixels.
QImage sampleDrawing()
{
    // ARGB32 keeps colour and alpha apart, so a pixel written later holds exactly the value given.
    // A premultiplied format would round the colour of half-transparent pixels and lose the colour
    // under alpha 0, which some comparison rows depend on.
    return QImage(QStringLiteral(":/rp53nres/caution.png")).convertToFormat(QImage::Format_ARGB32);
}

// Scans row by row from the top left and returns the first pixel whose colour satisfies the
// predicate. When none does, the result is (-1, -1), which QImage::valid() rejects; callers must
// check that before using the point.
template <typename Pred>
QPoint firstPixel(const QImage& image, Pred wanted)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(image.pixel(x, y)))
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// The image is taken by value and setPixel detaches it, so the caller's drawing stays as it was.
// The point must lie inside the image.
QImage withPixel(QImage image, QPoint at, QRgb value)
{
    image.setPixel(at, value);
    return image;
}

// Moves the content dx to the right and dy down within an image of the same size. With dx = 1 the
// last column falls off and column 0 is left transparent.
QImage shifted(const QImage& image, int dx, int dy)
{
    QImage out(image.size(), image.format());
    // A new QImage holds uninitialised memory, so the pixels that nothing is moved onto must be
    // cleared here.
    out.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (out.valid(x + dx, y + dy))
                out.setPixel(x + dx, y + dy, image.pixel(x, y));
        }
    }
    return out;
}

// Each colour channel one level towards the middle.
QRgb nudged(QRgb p)
{
    // Moving towards the middle can't leave 0..255: 0 becomes 1, 255 becomes 254, 127 becomes 128
    // and 128 becomes 127.
    auto n = [](int c) { return c < 128 ? c + 1 : c - 1; };
    return qRgba(n(qRed(p)), n(qGreen(p)), n(qBlue(p)), qAlpha(p));
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots in the order declared. A slot
// ending in _data supplies the rows for the slot of the same name, so the two names must be
// changed together.
class TstUiResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageLoadsAtItsSize_data();
    void imageLoadsAtItsSize();
    void iconScriptAliasesAndManifests();
    void imagePathsInScreensResolve();
    void comparisonAllowsRoundingOnly_data();
    void comparisonAllowsRoundingOnly();
    void generatorReproducesCommittedImages_data();
    void generatorReproducesCommittedImages();
    void screenCompiles_data();
    void screenCompiles();

private:
    // Made once in initTestCase and shared by the rows of screenCompiles. The test object is its
    // parent and deletes it.
    QQmlEngine* m_engine = nullptr;
};

void TstUiResources::initTestCase()
{
    // Must come before anything reads ":/". Qt Test calls this slot ahead of the _data functions,
    // and those walk the tree as well.
    initUiResources();
    m_engine = new QQmlEngine(this);
}

void TstUiResources::imageLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSizeF>("size");
    for (const ImageRow& row : images)
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << QSizeF(row.width, row.height);
}

void TstUiResources::imageLoadsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSizeF, size);
    const QString file = QStringLiteral(":/") + path;
    QVERIFY2(QFile::exists(file), qPrintable(file));
    if (path.endsWith(QLatin1String(".svg"))) {
        // The view box must start at 0,0 as well as have the right size. QRectF compares with a
        // small tolerance, so 665.07 need not match to the last bit.
        QSvgRenderer svg(file);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), size));
    } else {
        const QImage image(file);
        QVERIFY(!image.isNull());
        QCOMPARE(QSizeF(image.size()), size);
        // A raster image of the right size could still be blank, which the checks above would not
        // notice.
        QVERIFY2(hasInk(image), "every pixel is transparent");
    }
}

void TstUiResources::iconScriptAliasesAndManifests()
{
    // trimmed() makes a line break at the end of the script irrelevant; the rest must match byte
    // for byte. The script names the icon without a folder, and the two lie side by side in
    // Resource/icon.
    QCOMPARE(readAll(QStringLiteral(":/Resource/icon/bp.rc")).trimmed(),
             QByteArray("IDI_ICON1 ICON DISCARDABLE \"bp256.ico\""));

    // These two images can be reached under a second path, :/ykres/, which must give the same
    // bytes as the one under :/ykqml/ykres/.
    for (const char* name : {"SpeechBalloonQVR.svg", "autologintab.svg"}) {
        const QByteArray alias = readAll(QStringLiteral(":/ykres/") + QLatin1String(name));
        // readAll returns the same empty array for a missing file, so without this check two
        // missing files would pass the comparison.
        QVERIFY2(!alias.isEmpty(), name);
        QCOMPARE(alias, readAll(QStringLiteral(":/ykqml/ykres/") + QLatin1String(name)));
    }

    // The manifest is searched as plain text, not parsed: the order of attributes is free, but
    // spacing and quotes must match. The quote right after "label=" keeps the two labels apart, so
    // "VELTRA QVR LINK" does not satisfy the search for "QVR LINK".
    const QString android = QString::fromUtf8(readAll(QStringLiteral(":/android/AndroidManifest.xml")));
    for (const char* part : {"package=\"com.veltra.kelmara\"", "android:versionName=\"1.0.0\"",
                             "android:versionCode=\"30\"", "android:label=\"VELTRA QVR LINK\"",
                             "android:label=\"QVR LINK\"", "android:screenOrientation=\"landscape\"",
                             "android:minSdkVersion=\"21\"", "android:targetSdkVersion=\"28\"",
                             "android.permission.INTERNET", "android.permission.CHANGE_WIFI_MULTICAST_STATE"})
        QVERIFY2(android.contains(QLatin1String(part)), part);

    const QString plist = QString::fromUtf8(readAll(QStringLiteral(":/ios/bp.plist")));
    for (const char* part : {"<string>VELTRA KELDRON</string>", "<string>com.veltra.kelmara</string>",
                             "<string>version 1.1.1</string>", "<string>18</string>", "<string>APPL</string>",
                             "<string>Launch</string>", "UIInterfaceOrientationLandscapeLeft",
                             "com.apple.developer.networking.multicast"})
        QVERIFY2(plist.contains(QLatin1String(part)), part);
}

// Searches the text of each screen for quoted names ending in .svg, .png or .ico and looks each
// one up in the resource tree. In the pattern, group 1 is a '+' before the literal, group 2 the
// quote that must also close it, group 3 the name and group 4 a '+' after it. The files are not
// parsed, so a name inside a comment is checked too.
void TstUiResources::imagePathsInScreensResolve()
{
    // A literal joined to others by '+' is a piece of a name built at run
    // time; the whole names are checked below.
    static const QRegularExpression literal(QStringLiteral(R"((\+\s*)?(["'])([^"'\n]*\.(?:svg|png|ico))\2(\s*\+)?)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList missing;
    int checked = 0;
    for (const QString& file : screenFiles()) {
        const QString folder = QFileInfo(file).path();
        const QString text = QString::fromUtf8(readAll(file));
        auto matches = literal.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            // In "icon-" + n + ".svg" the last literal matches with a '+' in group 1 and is
            // skipped, since ".svg" alone is no file.
            if (!m.captured(1).isEmpty() || !m.captured(4).isEmpty())
                continue;
            const QString name = m.captured(3);
            QString resolved;
            // Turns the name into a resource path. "qrc:/a.svg" loses its first four characters
            // and becomes ":/a.svg"; "/a.svg" becomes ":/a.svg". A relative name starts from the
            // screen's own folder, so "../Resource/up.svg" in :/ykqml gives ":/Resource/up.svg". A
            // name with another scheme stays unresolved and is reported as missing.
            if (name.startsWith(QLatin1String("qrc:/")))
                resolved = QLatin1Char(':') + name.mid(4);
            else if (name.startsWith(QLatin1Char('/')))
                resolved = QLatin1Char(':') + name;
            else if (!name.contains(QLatin1Char(':')))
                resolved = QDir::cleanPath(folder + QLatin1Char('/') + name);
            ++checked;
            if (resolved.isEmpty() || !QFile::exists(resolved))
                missing << QStringLiteral("%1: \"%2\"").arg(file, name);
        }
    }
    // Failures are gathered first, so one run lists every path that does not resolve.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));

    // The area and bus badges, named at run time by a top-level screen.
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("Resource/mixer/KH-MIX_number-") + QString::number(n) + QStringLiteral(".svg");
        QVERIFY2(QFile::exists(QStringLiteral(":/") + name), qPrintable(name));
    }
    // For the log only: the count leaves out the skipped pieces and the badges.
    qInfo("%d image paths checked", checked);
}

// Each row pairs a copy of the sample drawing with whether imageMismatch should accept it. Rows on
// both sides of a limit pin the tolerance down: green may be off by 2 but not by 3, and a
// transparent pixel may reach alpha 2 but not 3.
void TstUiResources::comparisonAllowsRoundingOnly_data()
{
    QTest::addColumn<QImage>("altered");
    QTest::addColumn<bool>("accepted");

    const QImage base = sampleDrawing();
    // A failed check returns from this function at once, before any pixel of a null image is read.
    QVERIFY(!base.isNull());
    // Green has to be within 3..252 so that a change of 3 either way stays in 0..255. qRgb keeps
    // only the low eight bits, so 254 + 3 would wrap round to 1.
    const QPoint opaque = firstPixel(base, [](QRgb p) {
        return qAlpha(p) == 255 && qGreen(p) >= 3 && qGreen(p) <= 252;
    });
    // Alpha is at most 249 here, so the row that adds 3 reaches 252 at most and does not overflow
    // the top byte.
    const QPoint edge = firstPixel(base, [](QRgb p) { return qAlpha(p) > 16 && qAlpha(p) < 250; });
    const QPoint clear = firstPixel(base, [](QRgb p) { return qAlpha(p) == 0; });
    QVERIFY(base.valid(opaque) && base.valid(edge) && base.valid(clear));
    const QRgb o = base.pixel(opaque);
    // qRgb sets alpha to 255, which the chosen pixel already has, so only green changes.
    auto green = [&](int delta) { return withPixel(base, opaque, qRgb(qRed(o), qGreen(o) + delta, qBlue(o))); };

    QTest::newRow("unchanged") << base << true;
    // The same picture in another pixel format: how an image is stored must not count as a
    // difference.
    QTest::newRow("stored premultiplied") << base.convertToFormat(QImage::Format_ARGB32_Premultiplied) << true;
    QTest::newRow("opaque green +1") << green(1) << true;
    QTest::newRow("opaque green +2") << green(2) << true;
    QTest::newRow("opaque green +3") << green(3) << false;
    QTest::newRow("opaque green -3") << green(-3) << false;
    // The XOR turns each colour c into 255 - c and leaves the alpha alone.
    QTest::newRow("opaque colour changed") << withPixel(base, opaque, o ^ 0x00ffffff) << false;
    QTest::newRow("edge a level off in each colour") << withPixel(base, edge, nudged(base.pixel(edge))) << true;
    // Alpha is the top byte of a QRgb, so this adds 3 to it and leaves the colours alone.
    QTest::newRow("edge alpha +3") << withPixel(base, edge, base.pixel(edge) + 0x03000000) << false;
    QTest::newRow("transparent, other hidden colour") << withPixel(base, clear, qRgba(255, 0, 0, 0)) << true;
    QTest::newRow("transparent turned faint (alpha 2)") << withPixel(base, clear, qRgba(255, 255, 255, 2)) << true;
    QTest::newRow("transparent turned visible (alpha 3)") << withPixel(base, clear, qRgba(255, 255, 255, 3))
                                                          << false;
    // The size stays the same in both moved rows, so the pixels alone must give the move away.
    QTest::newRow("moved right a pixel") << shifted(base, 1, 0) << false;
    QTest::newRow("moved up a pixel") << shifted(base, 0, -1) << false;
    // copy() fills the part outside the image with transparent pixels, so the width is the only
    // real difference.
    QTest::newRow("a column wider") << base.copy(0, 0, base.width() + 1, base.height()) << false;
    QTest::newRow("no image") << QImage() << false;
}

void TstUiResources::comparisonAllowsRoundingOnly()
{
    QFETCH(QImage, altered);
    QFETCH(bool, accepted);
    // imageMismatch returns a description of the difference, or an empty string when it accepts
    // the image. The check below fails in both directions: on a wrong refusal it prints that
    // description, on a wrong acceptance "accepted".
    const QString mismatch = imageMismatch(sampleDrawing(), altered);
    QVERIFY2(mismatch.isEmpty() == accepted, mismatch.isEmpty() ? "accepted" : qPrintable(mismatch));
}

void TstUiResources::generatorReproducesCommittedImages_data()
{
    // Switching Qt's SIMD paths off draws as a processor with other ones
    // would round.
    QTest::addColumn<QString>("noCpuFeature");
    QTest::newRow("as built") << QString();
    QTest::newRow("without SIMD") << QStringLiteral("avx512f avx2 avx sse4.2 sse4.1 ssse3");
}

// Runs the generator into an empty temporary folder, then compares the result with the source
// tree: first the file names, then the contents.
void TstUiResources::generatorReproducesCommittedImages()
{
    QFETCH(QString, noCpuFeature);
    // Removed again when the function ends, also when a check returns early. The process is
    // declared after it and so destroyed first, which means a generator still running is killed
    // before its folder goes.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Drops a value inherited from the caller's shell, which would otherwise switch off SIMD paths
    // in the "as built" row too. The variable is changed for the child process only; this process
    // compares the images with its own settings.
    env.remove(QStringLiteral("QT_NO_CPU_FEATURE"));
    if (!noCpuFeature.isEmpty())
        env.insert(QStringLiteral("QT_NO_CPU_FEATURE"), noCpuFeature);
    generator.setProcessEnvironment(env);
    // The generator's error output appears in the test's own, so its messages are not lost when a
    // check below fails.
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(KELMARA_IMAGEGEN), {out.path()});
    // Also false when the program could not be started, not only after 60 seconds.
    QVERIFY(generator.waitForFinished(60000));
    // Checked ahead of the exit code, which means nothing after a crash.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    const QString source = QStringLiteral(KELMARA_SOURCE_DIR);
    // Sources that share the folders with the images. Any other visible file there counts as
    // committed output, so the generator must produce it too.
    const QStringList notImages = {QStringLiteral("qrc"), QStringLiteral("qml"), QStringLiteral("js")};
    QStringList generated, committed;
    for (const char* folder : imageFolders) {
        // Both lists are built folder by folder in the same order with each part sorted, so they
        // can be compared as they are.
        generated += filesBelow(out.path(), QLatin1String(folder), notImages);
        committed += filesBelow(source, QLatin1String(folder), notImages);
    }
    QCOMPARE(generated, committed);
    // Ties the generator to the `images` table: a new image that is generated and committed but
    // has no row there fails here.
    QCOMPARE(generated.size(), int(std::size(images)) + 1); // and bp.rc

    // The SVG text has two decimals of values either exact or at least 4e-4
    // from where a decimal would round the other way: the same on every
    // processor, so it stays exact.
    QStringList differing;
    // The two lists are equal by now, so each name exists on both sides.
    for (const QString& rel : generated) {
        const QString fresh = out.path() + QLatin1Char('/') + rel;
        const QString kept = source + QLatin1Char('/') + rel;
        const QString suffix = QFileInfo(rel).suffix();
        if (suffix == QLatin1String("png") || suffix == QLatin1String("ico")) {
            // The committed image comes first, as the reference does in
            // comparisonAllowsRoundingOnly, and the tolerance tested there applies. Raster pixels
            // may round differently from one processor to another, so an exact match would be too
            // strict.
            const QString mismatch = imageMismatch(QImage(kept), QImage(fresh));
            if (!mismatch.isEmpty())
                differing << rel + QStringLiteral(": ") + mismatch;
        } else if (readAll(fresh) != readAll(kept)) {
            // Reached by the SVG files and bp.rc. They are read as raw bytes, so a different line
            // ending counts as a difference.
            differing << rel + QStringLiteral(": text differs");
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
}

void TstUiResources::screenCompiles_data()
{
    QTest::addColumn<QString>("path");
    // Scripts are listed by screenFiles as well but get no row, because a QQmlComponent is made
    // from a .qml file.
    for (const QString& path : screenFiles()) {
        if (path.endsWith(QLatin1String(".qml")))
            QTest::newRow(qPrintable(path)) << path;
    }
}

void TstUiResources::screenCompiles()
{
    QFETCH(QString, path);
    // The path already begins with a colon, so "qrc" in front of ":/ykqml/A.qml" gives the URL
    // "qrc:/ykqml/A.qml".
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc") + path));
    // Loading may go on in the background. This keeps the event loop running until it ends or the
    // macro's time limit passes.
    QTRY_VERIFY(!component.isLoading());
    // No object is created, so the test covers syntax, imports and types, but not errors that show
    // up only when a binding runs.
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included below
// it; without that its meta-object code would be missing at link time.
QTEST_MAIN(TstUiResources)
#include "tst_uiresources.moc"
