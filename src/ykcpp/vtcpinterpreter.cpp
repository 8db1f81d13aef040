// The virtual device's side of the wire: login, GET and SET lines with their
// NOTIFY lines, the preset slot commands and the preset export and import
// streams. Every answer goes to the socket's filling buffer; the client gets
// it on the next tick.
#include "vtcp.h"

#include "exportedfile.h"
#include "offlineeditfile.h"
#include "offlinepresetrecord.h"
#include "presetfilenode.h"
#include "vtcp2.h"
#include "w74.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRegularExpression>

#include <climits>
#include <utility>

Q_LOGGING_CATEGORY(lcVDevice, "kelmara.vdevice", QtInfoMsg)

namespace {

const QByteArray promptChunk("\r\n");
const QByteArray exportMarker("EXPORT/PRESET/");
const QByteArray importMarker("IMPORT/PRESET/");
// The client's import lines name the preset within their first 32 bytes.
constexpr int importMarkerLast = 31;
constexpr int exportPieceBytes = 512;
constexpr int importMaxBytes = 65536;
// A recall adds some 680 lines to the chunk being handled; this bounds the
// work one chunk can ask for.
constexpr int maxRecallsPerChunk = 4;
// The width of a preset name in the record.
constexpr int presetNameBytes = 96;
// Numbered names tried when another slot holds the wanted one.
constexpr int maxNameSuffix = 100;

const char* const firmwareSteps[] = {"SET UPDATE/SYSTEM:STA", "SET UPDATE/SYSTEM:BIN", "SET UPDATE/SYSTEM:END"};

const QLatin1String importEndError("SET OK SET CID:IMPORTEND:ERR1\r\n");

// The chunk as text, up to its first zero byte.
QString textOf(const QByteArray& chunk)
{
    const int zero = chunk.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? chunk : chunk.left(zero));
}

bool startsWithCi(QStringView text, QLatin1String head)
{
    return text.startsWith(head, Qt::CaseInsensitive);
}

// Echoed, such an item would open a quote that runs over the rest of the line.
bool hasOpenQuote(QStringView item)
{
    bool open = false;
    for (qsizetype at = item.indexOf(QLatin1Char('"')); at >= 0; at = item.indexOf(QLatin1Char('"'), at + 1))
        open = !open;
    return open;
}

// 1..10 from protocol text; 0 for anything else.
int presetNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 && n <= VTcp2::SlotCount ? n : 0;
}

QByteArray hex(qint64 value)
{
    return QByteArray::number(value, 16);
}

// Appends " NOTIFY key:value" and a line end; in place, as a recall makes
// hundreds of these.
void addNotify(QString& notify, QStringView key, QStringView value)
{
    notify += QLatin1String(" NOTIFY ");
    notify += key;
    notify += QLatin1Char(':');
    notify += value;
    notify += QLatin1String("\r\n");
}

// "…/PRESET/3:STA …": the preset number (0 unless 1..10) and the step word.
struct TransferStep
{
    int no = 0;
    QByteArray word;
};

TransferStep transferStep(const QByteArray& chunk, const QByteArray& marker)
{
    TransferStep step;
    int i = chunk.indexOf(marker) + marker.size();
    const int digits = i;
    while (i < chunk.size() && i - digits < 3 && chunk.at(i) >= '0' && chunk.at(i) <= '9')
        ++i;
    step.no = presetNumber(QString::fromLatin1(chunk.mid(digits, i - digits)));
    if (i < chunk.size() && chunk.at(i) == ':') {
        const int from = ++i;
        while (i < chunk.size() && chunk.at(i) != ' ' && chunk.at(i) != '\r' && chunk.at(i) != '\n')
            ++i;
        step.word = chunk.mid(from, i - from);
    }
    return step;
}

// The hexadecimal number after name, up to the next blank; -1 when absent or
// not a number.
int hexField(const QByteArray& header, const char* name)
{
    const int at = header.indexOf(name);
    if (at < 0)
        return -1;
    const int from = at + int(qstrlen(name));
    int to = header.indexOf(' ', from);
    if (to < 0)
        to = header.size();
    bool ok = false;
    const int value = header.mid(from, to - from).toInt(&ok, 16);
    return ok && value >= 0 ? value : -1;
}

bool isLocked(const OfflineEditedFileList* files, int slot)
{
    const PresetFileNode* node = files->slotNode(slot);
    return node && node->lock();
}

} // namespace

// What one SET line collects for its answer.
struct VTcp::SetLine
{
    QString cidEcho;
    QString notify;
    bool saveFailed = false;
};

void VTcp::vlog(QStringView msg) const
{
    qCDebug(lcVDevice).noquote() << m_host << QString(m_model, QLatin1Char(' ')) << msg;
}

void VTcp::store(const QString& text)
{
    qvEngine_StoreReturnData(text.toUtf8());
}

void VTcp::reloadSlots()
{
    if (m_slotsFresh)
        return;
    if (m_rowsFresh)
        m_engine->rebuildSlots();
    else
        m_engine->reloadPresetList();
    m_slotsFresh = true;
    m_rowsFresh = true;
}

void VTcp::qvEngine_main(const QByteArray& chunk)
{
    if (!m_engine)
        return;
    m_recalls = 0;
    // Anyone may have changed the folder between two chunks.
    m_slotsFresh = false;
    m_rowsFresh = false;
    dispatch(chunk);
    // Whatever the engine queued answering this socket is replayed by this
    // socket alone.
    if (m_engine)
        m_injected += m_engine->takeInjectedText();
}

// The first test that applies handles the whole chunk.
void VTcp::dispatch(const QByteArray& chunk)
{
    if (handlePrompt(chunk))
        return;
    if (!m_loggedIn) {
        handlePassword(textOf(chunk));
        return;
    }
    if (isFirmwareStep(chunk)) {
        store(QStringLiteral("OK SET\r\n"));
        return;
    }
    // Import data is raw bytes that may hold anything, the export marker too.
    if (isTransferChunk(chunk, "SET", importMarker, importMarkerLast)) {
        handleImport(chunk);
        return;
    }
    if (isTransferChunk(chunk, "GET", exportMarker, INT_MAX)) {
        handleExport(chunk);
        return;
    }
    handleCommandLines(textOf(chunk));
}

// --- login ----------------------------------------------------------------

bool VTcp::handlePrompt(const QByteArray& chunk)
{
    if (m_promptSent || !chunk.startsWith(promptChunk))
        return false;
    if (!m_loggedIn) {
        m_promptSent = true;
        store(QStringLiteral("Enter Password\r\n"));
    }
    return true;
}

void VTcp::handlePassword(const QString& text)
{
    const Settings* entry = m_engine->find(QStringLiteral("NETWORK/PASS"), Qt::CaseSensitive);
    QString password = entry ? entry->value : QString();
    password.remove(QLatin1Char('"'));
    if (text.trimmed() == password) {
        m_loggedIn = true;
        store(QStringLiteral("Login Successful\r\n"));
        return;
    }
    vlog(QStringLiteral("login failed"));
    store(QStringLiteral("Login Failed.\r\n"));
    m_disconnectPending = true;
}

bool VTcp::isFirmwareStep(const QByteArray& chunk)
{
    for (const char* step : firmwareSteps) {
        if (chunk.startsWith(step))
            return true;
    }
    return false;
}

// A transfer step begins with its verb and names the marker before any
// double quote: the same words inside a name are data.
bool VTcp::isTransferChunk(const QByteArray& chunk, const char* verb, const QByteArray& marker, int maxPosition)
{
    if (!chunk.startsWith(verb))
        return false;
    const int at = chunk.indexOf(marker);
    if (at < 1 || at > maxPosition)
        return false;
    const int quote = chunk.indexOf('"');
    return quote < 0 || at < quote;
}

// --- export stream --------------------------------------------------------

void VTcp::handleExport(const QByteArray& chunk)
{
    const TransferStep step = transferStep(chunk, exportMarker);
    if (step.word == "STA") {
        startExport(step.no);
        return;
    }
    const QByteArray head = "OK GET CID:EXPORTDATA EXPORT/PRESET/";
    if (m_exportOffset < 0) {
        vlog(QStringLiteral("export step without a start"));
        qvEngine_StoreReturnData(head + QByteArray::number(step.no) + ":X");
        return;
    }
    if (m_exportOffset < m_exportData.size()) {
        const QByteArray piece = m_exportData.mid(m_exportOffset, exportPieceBytes);
        qvEngine_StoreReturnData(head + QByteArray::number(m_exportNo) + ":BIN SIZE:" + hex(piece.size())
                                 + " OFFSET:" + hex(m_exportOffset) + " BIN:" + piece + "\r\n");
        m_exportOffset += piece.size();
        return;
    }
    // The end has no line end. The client writes the exported file itself.
    qvEngine_StoreReturnData(head + QByteArray::number(m_exportNo) + (m_exportFailed ? ":X" : ":END"));
    m_exportOffset = -1;
    m_exportData.clear();
    m_exportFailed = false;
}

void VTcp::startExport(int no)
{
    m_exportNo = no;
    m_exportOffset = 0;
    m_exportData.clear();
    m_exportFailed = true;
    OfflineEditedFileList* files = g_offlineEditedFile;
    if (no && files) {
        files->updateFileList();
        const QString file = files->slotFileName(no - 1);
        m_exportFailed = file.isEmpty() || !PresetFileList::readImage(files->filePath(file), m_exportData);
    }
    if (m_exportFailed) {
        vlog(QStringLiteral("export: no readable file for preset %1").arg(no));
        m_exportData.clear();
    }
    qvEngine_StoreReturnData("OK GET CID:EXPORTSTART SIZE:" + hex(m_exportData.size()) + "\r\n");
}

// --- import stream --------------------------------------------------------

void VTcp::handleImport(const QByteArray& chunk)
{
    const TransferStep step = transferStep(chunk, importMarker);
    bool ok = false;
    if (step.word == "STA")
        ok = startImport(step.no, textOf(chunk));
    else if (step.word == "END")
        ok = endImport();
    else
        ok = takeImportData(chunk);
    if (ok)
        return;
    vlog(QStringLiteral("import refused"));
    m_importOffset = -1;
    m_importData.clear();
    store(importEndError);
}

bool VTcp::startImport(int no, const QString& text)
{
    m_importOffset = -1;
    m_importData.clear();
    static const QRegularExpression separators(QStringLiteral("[:/\\s]+"));
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    int size = 0;
    const int sizeWord = words.indexOf(QStringLiteral("SIZE"));
    if (sizeWord >= 0 && sizeWord + 1 < words.size()) {
        bool ok = false;
        size = words.at(sizeWord + 1).toInt(&ok, 16);
        if (!ok)
            size = 0;
    }
    if (no < 1 || size < 1 || size > importMaxBytes)
        return false;
    m_importNo = no;
    m_importData = QByteArray(size, '\0');
    m_importOffset = 0;
    store(QStringLiteral("SET OK CID:IMPORTSTART\r\n"));
    return true;
}

bool VTcp::takeImportData(const QByteArray& chunk)
{
    if (m_importOffset < 0 || m_importOffset >= m_importData.size())
        return false;
    const int bin = chunk.indexOf("BIN:");
    if (bin < 0)
        return false;
    const QByteArray header = chunk.left(bin);
    const int count = hexField(header, "SIZE:");
    const int at = hexField(header, "OFFSET:");
    const int from = bin + 4;
    if (at != m_importOffset || count < 1 || count > chunk.size() - from || count > m_importData.size() - at)
        return false;
    m_importData.replace(at, count, chunk.constData() + from, count);
    m_importOffset += count;
    store(QStringLiteral("SET OK CID:IMPORTDATA\r\n"));
    return true;
}

bool VTcp::endImport()
{
    const QByteArray image = m_importData;
    const bool complete = m_importOffset >= 0 && m_importOffset == image.size();
    const int slot = m_importNo - 1;
    m_importOffset = -1;
    m_importData.clear();
    OfflineEditedFileList* files = g_offlineEditedFile;
    if (!complete || image.size() != OfflinePresetRecord::Size || slot < 0 || !files || !g_exportedFile)
        return false;
    files->updateFileList();
    if (files->slotNode(slot))
        return false;
    // The slot gets a copy of the file the client loaded for the import;
    // only when that is what came over the wire.
    QByteArray source;
    if (!PresetFileList::readImage(g_exportedFile->currentPath(), source) || source != image)
        return false;
    m_slotsFresh = false;
    m_rowsFresh = false;
    if (files->importPresetData(slot) != 0)
        return false;
    m_engine->presetCleared[slot] = false;
    const int zero = image.indexOf('\0');
    m_engine->presetContents[slot] = QString::fromUtf8(zero < 0 ? image : image.left(zero)).split(QLatin1Char('\n'));
    store(QStringLiteral("SET OK SET CID:IMPORTEND\r\n"));
    return true;
}

// --- command lines --------------------------------------------------------

void VTcp::handleCommandLines(const QString& text)
{
    // The list grows while it is worked through: a recall appends its lines.
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One upper-cased copy and one item list serve every line in turn: a
    // line is done with before the next is split.
    QString upper;
    std::vector<QStringView> words;
    for (int i = 0; i < lines.size(); ++i) {
        // Taken out of the list (no line is read twice): the only copy.
        QString line = std::move(lines[i]);
        line.remove(QLatin1Char('\r'));
        W74::splitViews(line, upper, words);
        if (words.empty())
            continue;
        vlog(words.front());
        if (words.front().compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0)
            handleSet(words, lines);
        else if (words.front().compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0)
            handleGet(words);
    }
}

void VTcp::handleGet(const std::vector<QStringView>& words)
{
    QString reply = QStringLiteral("OK GET ");
    for (size_t i = 1; i < words.size(); ++i) {
        const QStringView item = words[i];
        vlog(item);
        if (hasOpenQuote(item))
            continue;
        if (startsWithCi(item, QLatin1String("PRESET"))) {
            reloadSlots();
            if (presetPiece(item.toString(), reply))
                continue;
        }
        if (startsWithCi(item, QLatin1String("CID"))) {
            reply += item;
            reply += QLatin1Char(' ');
            break;
        }
        const Settings* entry = m_engine->find(item);
        reply += item;
        reply += QLatin1Char(':');
        if (entry)
            reply += entry->value;
        else
            reply += QLatin1String("ERR1");
        reply += QLatin1Char(' ');
    }
    reply += QLatin1String("\r\n");
    store(reply);
}

bool VTcp::presetPiece(const QString& item, QString& reply) const
{
    const QStringList parts = item.split(QLatin1Char('/'));
    if (parts.size() == 2 && startsWithCi(parts.at(1), QLatin1String("CUR"))) {
        reply += item + QLatin1Char(':') + QString::number(m_engine->currentPreset) + QLatin1Char(' ');
        return true;
    }
    if (parts.size() != 3)
        return false;
    const QString& field = parts.at(2);
    const bool cleared = startsWithCi(field, QLatin1String("CLEARED"));
    const bool lock = !cleared && startsWithCi(field, QLatin1String("LOCK"));
    const bool name = !cleared && !lock && startsWithCi(field, QLatin1String("NAME"));
    if (!cleared && !lock && !name)
        return false;
    const int n = presetNumber(parts.at(1));
    if (n == 0) {
        reply += item + QLatin1String(":ERR1 ");
        return true;
    }
    const int d = n - 1;
    reply += item + QLatin1Char(':');
    if (cleared)
        reply += m_engine->presetCleared[d] ? QLatin1String("TRUE") : QLatin1String("FALSE");
    else if (lock)
        reply += m_engine->presetLocked[d] ? QLatin1String("ON") : QLatin1String("OFF");
    else
        reply += QLatin1Char('"') + m_engine->presetNames[d] + QLatin1Char('"');
    reply += QLatin1Char(' ');
    return true;
}

void VTcp::handleSet(const std::vector<QStringView>& words, QStringList& lines)
{
    SetLine line;
    for (size_t i = 1; i < words.size(); ++i) {
        vlog(words[i]);
        if (!setItem(words[i], line, lines))
            break;
    }
    reloadSlots();
    const char* const head = line.saveFailed ? "OK SET PRESET/SAVE:ERR1 " : "OK SET ";
    if (line.cidEcho.isEmpty()) {
        // Every recalled line ends here: its answer goes out without a
        // QString in between.
        QMutexLocker lock(&m_mutex);
        m_buffer[m_fillFirst ? 0 : 1].append(head).append(" \r\n");
    } else {
        store(QLatin1String(head) + line.cidEcho + QLatin1String(" \r\n"));
    }
    if (!line.notify.isEmpty())
        store(line.notify);
}

// False when the item ends the line's item list.
bool VTcp::setItem(QStringView item, SetLine& line, QStringList& lines)
{
    // An open quote would break every later answer carrying the value.
    if (hasOpenQuote(item)) {
        vlog(QStringLiteral("unbalanced quotes, dropped: ") + item.toString());
        return true;
    }
    // The value is everything after the first colon: "AB:CD" stays whole.
    // Both stay views into the item until something keeps them.
    static const QString noValue = QStringLiteral("dummy");
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    const QStringView key = colon < 0 ? item : QStringView(item.data(), colon);
    const QStringView value = colon < 0 ? QStringView(noValue) : QStringView(item.data() + colon + 1, item.size() - colon - 1);
    const bool cid = startsWithCi(item, QLatin1String("CID"));
    if (cid)
        line.cidEcho += item;
    if (key.isEmpty())
        return true;
    if (key.startsWith(QLatin1String("PRESET"), Qt::CaseInsensitive)) {
        if (key.startsWith(QLatin1String("PRESET/SAVE"), Qt::CaseInsensitive)) {
            savePreset(value.toString(), line);
            return false;
        }
        if (key.startsWith(QLatin1String("PRESET/LOAD"), Qt::CaseInsensitive)) {
            loadPreset(value.toString(), lines);
            return true;
        }
        if (!key.startsWith(QLatin1String("PRESET/IMPORTMODE"), Qt::CaseInsensitive)) {
            const SlotItem result = slotItem(key.toString(), value.toString(), line);
            if (result == SlotItem::EndList)
                return false;
            if (result == SlotItem::Next)
                return true;
        }
    }
    setPlain(key, value, cid, line);
    return true;
}

void VTcp::savePreset(const QString& value, SetLine& line)
{
    const int n = presetNumber(value);
    OfflineEditedFileList* files = g_offlineEditedFile;
    // A locked preset is neither overwritten nor lost.
    if (n == 0 || !files || isLocked(files, n - 1)) {
        vlog(QStringLiteral("PRESET/SAVE refused: ") + value);
        line.saveFailed = true;
        return;
    }
    const int d = n - 1;
    m_slotsFresh = false;
    m_engine->presetContents[d] = m_engine->tableLines();
    const bool saved = files->makePresetData(d, m_engine->presetContents[d]);
    // Saved or not, the list was refreshed after its file work.
    m_rowsFresh = true;
    if (!saved) {
        vlog(QStringLiteral("PRESET/SAVE failed: ") + value);
        line.saveFailed = true;
        return;
    }
    m_engine->presetCleared[d] = false;
}

void VTcp::loadPreset(const QString& value, QStringList& lines)
{
    const int n = presetNumber(value);
    OfflineEditedFileList* files = g_offlineEditedFile;
    if (n == 0 || !files || m_recalls >= maxRecallsPerChunk) {
        vlog(QStringLiteral("PRESET/LOAD refused: ") + value);
        return;
    }
    ++m_recalls;
    const Settings* entry = m_engine->find(QStringLiteral("PRESET/IMPORTMODE"), Qt::CaseSensitive);
    const QString mode = entry ? entry->value : QString();
    const bool keepName = mode == QLatin1String("KEEP_NAME") || mode == QLatin1String("KEEP_ALL");
    const bool keepNetwork = mode == QLatin1String("KEEP_NETWORK") || mode == QLatin1String("KEEP_ALL");
    // Handled after the lines already waiting, each as a SET of the client.
    lines += files->recallPresetData(n - 1, keepName, keepNetwork);
}

VTcp::SlotItem VTcp::slotItem(const QString& key, const QString& value, SetLine& line)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return SlotItem::Next;
    const QString& command = parts.at(2);
    auto is = [&](const char* word) { return command.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    const bool name = is("NAME");
    const bool lock = is("LOCK");
    const bool clear = is("CLEAR");
    const bool copy = is("COPY");
    if (!name && !lock && !clear && !copy)
        return SlotItem::NotSlotCommand;
    const SlotItem after = clear ? SlotItem::Next : SlotItem::EndList;

    const int n = presetNumber(parts.at(1));
    OfflineEditedFileList* files = g_offlineEditedFile;
    if (n == 0 || !files) {
        vlog(QStringLiteral("no such preset: ") + key);
        return after;
    }
    const int d = n - 1;
    m_slotsFresh = false;
    if (!m_rowsFresh)
        files->updateFileList();
    // Every way on from here either writes nothing or ends with a call
    // that refreshes the list after its file work.
    m_rowsFresh = true;
    if (copy) {
        const int to = presetNumber(value);
        if (to == 0 || !files->copyPresetData(d, to - 1))
            vlog(QStringLiteral("PRESET COPY refused: ") + key + QLatin1Char(':') + value);
        return after;
    }
    // A slot without a file gets no file work and no NOTIFY.
    const QString file = files->slotFileName(d);
    if (file.isEmpty()) {
        vlog(QStringLiteral("preset without a file: ") + key);
        return after;
    }
    if (name) {
        renameSlot(d, file, key, value, line);
    } else if (lock) {
        if (files->setFileReadOnly(file, value == QLatin1String("ON")))
            addNotify(line.notify, key, value);
    } else if (value == QLatin1String("EXE") && !isLocked(files, d) && files->deleteFile(file)) {
        addNotify(line.notify, key, value);
    }
    return after;
}

void VTcp::renameSlot(int slot, const QString& file, const QString& key, const QString& value, SetLine& line)
{
    OfflineEditedFileList* files = g_offlineEditedFile;
    const QString name = W74::shrinkByByte(OfflinePresetRecord::cleanText(value), presetNameBytes);
    const QString prefix = OfflineEditedFileList::slotFilePrefix(slot);
    QString candidate = prefix + name + files->extension();
    PresetFileList::coconut(candidate);
    // Another slot holding the name: number this one.
    for (int k = 1; files->checkFileExist(candidate); ++k) {
        if (k > maxNameSuffix) {
            vlog(QStringLiteral("no free name for ") + key);
            return;
        }
        candidate = prefix + name + QLatin1Char('_') + QString::number(k) + files->extension();
        PresetFileList::coconut(candidate);
    }
    if (candidate != file && !files->renameFile(file, candidate)) {
        vlog(QStringLiteral("rename failed: ") + file);
        return;
    }
    // The name as the slot now holds it, which a later GET answers too.
    addNotify(line.notify, key, QLatin1Char('"') + files->presetName(candidate) + QLatin1Char('"'));
}

void VTcp::setPlain(QStringView key, QStringView value, bool cid, SetLine& line)
{
    // Both look-ups hash the key alike.
    const uint hash = VTcpKeyIndex::foldHash(key);
    m_engine->offloadItem(key, value, hash);
    Settings* entry = m_engine->findHashed(key, hash);
    if (entry) {
        if (QStringView(entry->value) != value) {
            entry->value = value.toString();
            addNotify(line.notify, key, value);
        }
        return;
    }
    // Unknown keys are taken and announced; a CID is only echoed.
    if (!cid && m_engine->append(key.toString(), value.toString()))
        addNotify(line.notify, key, value);
}
