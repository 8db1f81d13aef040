// The virtual device's interpreter with whatever a client may write: one to
// four chunks to a fresh engine over a clean preset folder, each followed by
// a tick and a read. No crash or leak, the folders keep their modes, and no
// file appears outside the two preset folders. Each input ends with the
// folders, lists and log as it found them, so it frees whatever it allocated
// and libFuzzer searches for a leak only where memory was really kept.
//
// Input: a flags byte, then chunks separated by "|||" (a fifth and later
// part stays in the fourth chunk). Flags: '1' bit logs in first, '2' bit
// loads an exported preset as the client does before an import.
#include "fuzzmodel.h"
#include "presetfolder.h"
#include "testenv.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/vtcp.h"
#include "ykcpp/vtcp2.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTimerEvent>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int maxInput = 64 * 1024;
constexpr int maxChunks = 4;
const QByteArray separator("|||");
const QString importSource = QStringLiteral("Virtual RP-53N_Fuzz.r53p");

QCoreApplication* app = nullptr;
ExportedFileList* exported = nullptr;
OfflineEditedFileList* offline = nullptr;
// The exported preset of the '2' flag; the same bytes for every input.
QByteArray importRecord;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_vdevice: %s\n", what);
        std::abort();
    }
}

// The folders of the test HOME, which stays the same for the whole run:
// worked out once, as each look-up reads the user's folder settings.
struct Folders
{
    QString documents;
    QString offline;
    QString offlineInside; // offline + "/"
    QString exported;
    QStringList chain;
};
const Folders* folders = nullptr;

const Folders* makeFolders()
{
    auto* f = new Folders;
    f->documents = testDocumentsFolder();
    f->offline = presetfolder::offline();
    f->offlineInside = f->offline + '/';
    f->exported = presetfolder::exported();
    const QString& d = f->documents;
    f->chain = QStringList{d, d + "/VELTRA", d + "/VELTRA/KELDRON", d + "/VELTRA/KELDRON/offlinefiles", f->offline,
                           f->exported};
    return f;
}

QList<mode_t> modes()
{
    QList<mode_t> result;
    for (const QString& dir : folders->chain)
        result.append(presetfolder::modeOf(dir));
    return result;
}

// Everything below Documents lies in one of the two preset folders.
void checkNothingOutside()
{
    QDirIterator it(folders->documents, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString dir = QFileInfo(path).path();
        check(folders->chain.contains(path) || dir == folders->offline || dir == folders->exported
                  || dir.startsWith(folders->offlineInside),
              "entry outside the preset folders");
    }
}

// Empties the two folders; cheaper than a fresh tree for every input.
void clearFolders()
{
    for (const QString& dir : {folders->offline, folders->exported}) {
        if (!QFileInfo(dir).isDir()) {
            presetfolder::reset();
            return;
        }
        const QFileInfoList entries =
            QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() && !entry.isSymLink()) {
                presetfolder::reset();
                return;
            }
            QFile::remove(entry.filePath());
        }
    }
}

// Empty folders, lists without rows, no buffers, an empty log: the state
// every input starts from. The lists release their old rows with
// deleteLater, which only an event loop would carry out.
void settle()
{
    clearFolders();
    for (PresetFileList* list : {static_cast<PresetFileList*>(exported), static_cast<PresetFileList*>(offline)}) {
        list->updateFileList();
        list->loadFileToBuffer(QString()); // no buffer, no current file
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fuzzmodel::endInput();
}

void tick(VTcp& tcp)
{
    QTimerEvent event(tcp.timerId());
    QCoreApplication::sendEvent(&tcp, &event);
    tcp.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    app = new QCoreApplication(*argc, *argv);
    presetfolder::reset();
    folders = makeFolders();
    exported = new ExportedFileList;
    offline = new OfflineEditedFileList;
    g_exportedFile = exported;
    g_offlineEditedFile = offline;
    importRecord = presetfolder::record(0);
    settle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > size_t(maxInput))
        return 0;
    const int flags = data[0];
    QList<QByteArray> chunks;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, int(size) - 1);
    int from = 0;
    while (chunks.size() < maxChunks - 1) {
        const int at = body.indexOf(separator, from);
        if (at < 0)
            break;
        chunks.append(body.mid(from, at - from));
        from = at + separator.size();
    }
    chunks.append(body.mid(from));

    if (flags & 2) {
        QFile file(folders->exported + '/' + importSource);
        check(file.open(QIODevice::WriteOnly) && file.write(importRecord) == importRecord.size(), "import source");
        file.close();
        exported->importFile(importSource);
    }
    const QList<mode_t> before = modes();

    {
        VTcp2 engine;
        VTcp tcp;
        tcp.m_engine = &engine;
        tcp.connectToHost(QHostAddress(QStringLiteral("127.0.0.8")), 54726);
        check(tcp.isVirtual() && tcp.state() == QAbstractSocket::ConnectedState, "virtual connection");
        if (flags & 1) {
            tcp.write("\r\n");
            tcp.write("\r\n");
            tick(tcp);
        }
        for (const QByteArray& chunk : qAsConst(chunks)) {
            if (!chunk.isEmpty())
                tcp.write(chunk);
            tick(tcp);
        }
        // Lines the engine queued answer on the tick after.
        tick(tcp);
    }

    check(modes() == before, "folder modes changed");
    checkNothingOutside();
    settle();
    return 0;
}
