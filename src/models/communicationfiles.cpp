// The hub's file operations: preset import and the bulk settings text.

#include "communication.h"

#include "models/commandtext.h"
#include "notices.h"
#include "w74.h"
#include "ykcpp/exportedfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Blocks whose items a bulk settings text may write, in the order tested.
const QLatin1String kBulkBlocks[] = {
    QLatin1String("DEVICE"), QLatin1String("ANLGIN"), QLatin1String("DANTEIN"), QLatin1String("MIX"),
    QLatin1String("DANTEOUT"), QLatin1String("ANLGOUT"), QLatin1String("GPI"), QLatin1String("PRESET"),
    QLatin1String("AREA"), QLatin1String("AESOUT"), QLatin1String("AESIN"),
};
const QLatin1String kDeviceName("DEVICE/NAME");
const QLatin1String kLocalAction("APPINTERNAL/");
// Shown through the queue, whose message takes the text up to a colon.
const QLatin1String kControlRefused("Items of the settings file that hold control characters were not sent.");

bool writableItem(const QString& item)
{
    if (item.startsWith(kDeviceName, Qt::CaseInsensitive))
        return false;
    for (const QLatin1String& b : kBulkBlocks) {
        if (item.startsWith(b, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A GET line that would make the queue act locally (busy screens, messages,
// preset transfers) is never taken from a file.
bool holdsLocalAction(const QString& rest)
{
    const QStringList items = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        if (item.startsWith(kLocalAction, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// --- preset import --------------------------------------------------------

namespace {

// Why an exported file cannot be imported, in words the operator can act on.
QString importRefusal(const QString& fileName)
{
    if (!g_exportedFile)
        return QStringLiteral("No exported files folder.");
    if (!PresetFileList::isSafeFileName(fileName))
        return QStringLiteral("Invalid file name.");
    const QFileInfo info(g_exportedFile->filePath(fileName));
    if (!info.exists())
        return QStringLiteral("File not found.");
    if (!info.isFile())
        return QStringLiteral("Not a file.");
    if (info.size() == 0)
        return QStringLiteral("The file is empty.");
    if (info.size() > PresetFileList::MaxImageBytes)
        return QStringLiteral("The file is larger than 1 MiB.");
    return QStringLiteral("The file cannot be read.");
}

} // namespace

void Communication::requestImportPreset(QString fileName)
{
    m_importPending = false;
    if (!g_exportedFile || !g_exportedFile->importFile(fileName) || g_exportedFile->buffer().isEmpty()) {
        // A file that cannot be read must not become an empty preset.
        const QString reason = importRefusal(fileName);
        qDebug() << "requestImportPreset" << fileName << reason;
        notify(YKNOTICE_CB_UIMESSAGE, QStringLiteral("IMPORT ERROR\n") + fileName + QLatin1Char('\n') + reason);
        return;
    }
    m_mixerProtocol.setImportFileName(fileName);
    m_importPending = true;
    m_ykPresetList.initializeForImport();
}

void Communication::requestImportPreset2()
{
    if (!m_importPending) {
        qDebug() << "requestImportPreset2" << "no import waiting";
        return;
    }
    m_importPending = false;

    const int slot = m_ykPresetList.get_cleared_preset_no();
    if (slot == 0) {
        notify(YKNOTICE_CB_UIMESSAGE, QStringLiteral("This device has max number of presets."));
        m_mixerProtocol.setGetCommand(QStringLiteral(" APPINTERNAL/HIDEBUSY:IMPORT"));
        return;
    }
    if (!g_exportedFile || g_exportedFile->buffer().isEmpty()) {
        notify(YKNOTICE_CB_UIMESSAGE, QStringLiteral("IMPORT ERROR"));
        m_mixerProtocol.setGetCommand(QStringLiteral(" APPINTERNAL/HIDEBUSY:IMPORT"));
        return;
    }
    m_mixerProtocol.setTransferBuffer(g_exportedFile->buffer());
    m_mixerProtocol.import_ready(slot);
}

// --- bulk settings text ---------------------------------------------------

void Communication::refuseBulkFile(const QString& path, const QString& reason)
{
    qDebug() << "nagashikomi" << path << reason;
    notify(YKNOTICE_CB_UIMESSAGE, reason);
}

void Communication::nagashikomi(QString arg_filename)
{
    // Screens hand a file URL; a plain path opens unchanged.
    const QUrl url(arg_filename);
    const QString path = url.isLocalFile() ? url.toLocalFile() : arg_filename;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "ぶーびー: " << file.error();
        refuseBulkFile(path, QStringLiteral("Cannot open the settings file."));
        return;
    }
    // Read one byte past the limit: a file that grows or reports no size is
    // caught as well.
    const QByteArray bytes = file.read(MaxBulkFileBytes + 1);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        qDebug() << "ぶーびー: " << file.error();
        refuseBulkFile(path, QStringLiteral("Cannot read the settings file."));
        return;
    }
    if (bytes.size() > MaxBulkFileBytes) {
        refuseBulkFile(path, QStringLiteral("The settings file is larger than 4 MiB."));
        return;
    }

    m_mixerProtocol.setGetCommand(QStringLiteral(" APPINTERNAL/SHOWBUSY:NAGASHIKOMI"));
    const int nul = bytes.indexOf('\0');
    const int refused = queueBulkText(QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul)));
    m_mixerProtocol.setGetCommand(QStringLiteral(" CID:NAGASHIKOMI"));
    if (refused > 0) {
        // Behind the batch, so that its "Done." does not cover it.
        qDebug() << "nagashikomi" << path << refused << "items with control characters not sent";
        m_mixerProtocol.setGetCommand(QStringLiteral(" APPINTERNAL/UIMESSAGE:") + kControlRefused);
    }
}

int Communication::queueBulkText(const QString& text)
{
    // CR LF, LF or a lone CR ends a line: a CR left inside a line would
    // end the command line early on the wire.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineEnd);
    int refused = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("SET "), Qt::CaseInsensitive)) {
            const QStringList items = W74::split(line);
            for (int i = 1; i < items.size(); ++i) {
                if (!writableItem(items.at(i)))
                    qDebug() << "not_send:" << items.at(i);
                else if (command::refusedText("nagashikomi", items.at(i)))
                    ++refused;
                else
                    m_mixerProtocol.setSetCommand(items.at(i));
            }
        } else if (line.startsWith(QLatin1String("GET "), Qt::CaseInsensitive)) {
            const QString rest = line.mid(4);
            if (holdsLocalAction(rest))
                qDebug() << "not_send:" << rest;
            else if (command::refusedText("nagashikomi", rest))
                ++refused;
            else
                m_mixerProtocol.setGetCommand(rest);
        }
    }
    return refused;
}
