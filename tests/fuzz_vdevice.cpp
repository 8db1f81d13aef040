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
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTimerEvent>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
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
// worked out once, as each look-up reads the user's folder settings. The
// walks below compare file-system bytes, so the paths are kept encoded too.
struct Folders
{
    QString offline;
    QString exported;
    QByteArray documents;
    QByteArray offlineBytes;
    QByteArray offlineInside; // offline + "/"
    QByteArray exportedBytes;
    QList<QByteArray> chain;
};
const Folders* folders = nullptr;

const Folders* makeFolders()
{
    auto* f = new Folders;
    f->offline = presetfolder::offline();
    f->exported = presetfolder::exported();
    const QString d = testDocumentsFolder();
    f->documents = QFile::encodeName(d);
    f->offlineBytes = QFile::encodeName(f->offline);
    f->offlineInside = f->offlineBytes + '/';
    f->exportedBytes = QFile::encodeName(f->exported);
    for (const QString& dir : {d, d + "/VELTRA", d + "/VELTRA/KELDRON", d + "/VELTRA/KELDRON/offlinefiles", f->offline,
                               f->exported})
        f->chain.append(QFile::encodeName(dir));
    return f;
}

QList<mode_t> modes()
{
    QList<mode_t> result;
    for (const QByteArray& dir : folders->chain) {
        struct stat st = {};
        result.append(::lstat(dir.constData(), &st) == 0 ? st.st_mode : 0);
    }
    return result;
}

bool isDirectory(const std::string& path, const dirent* entry)
{
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type == DT_DIR;
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool startsWith(const std::string& text, const QByteArray& head)
{
    return text.size() >= size_t(head.size()) && text.compare(0, size_t(head.size()), head.constData()) == 0;
}

// Every entry below dir lies in one of the two preset folders; links are
// not followed.
void checkBelow(std::string& dir)
{
    const bool inside = dir == folders->offlineBytes.constData() || dir == folders->exportedBytes.constData()
            || startsWith(dir, folders->offlineInside);
    DIR* handle = ::opendir(dir.c_str());
    if (!handle)
        return;
    const size_t length = dir.size();
    while (const dirent* entry = ::readdir(handle)) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        dir.resize(length);
        dir += '/';
        dir += entry->d_name;
        check(inside || folders->chain.contains(QByteArray::fromRawData(dir.data(), int(dir.size()))),
              "entry outside the preset folders");
        if (isDirectory(dir, entry))
            checkBelow(dir);
    }
    dir.resize(length);
    ::closedir(handle);
}

void checkNothingOutside()
{
    std::string dir(folders->documents.constData());
    checkBelow(dir);
}

// Empties the two folders; cheaper than a fresh tree for every input. True
// when both are there and empty now.
bool clearFolders()
{
    bool allEmpty = true;
    for (const QByteArray& folder : {folders->offlineBytes, folders->exportedBytes}) {
        DIR* handle = ::opendir(folder.constData());
        struct stat st = {};
        if (!handle && !(::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode))) {
            presetfolder::reset();
            return false;
        }
        bool empty = true;
        std::string path;
        while (const dirent* entry = handle ? ::readdir(handle) : nullptr) {
            if (isDotOrDotDot(entry->d_name))
                continue;
            path.assign(folder.constData());
            path += '/';
            path += entry->d_name;
            if (isDirectory(path, entry)) {
                ::closedir(handle);
                presetfolder::reset();
                return false;
            }
            empty = ::unlink(path.c_str()) == 0 && empty;
        }
        if (handle)
            ::closedir(handle);
        allEmpty = allEmpty && handle && empty;
    }
    return allEmpty;
}

// Empty folders, lists without rows, no buffers, an empty log: the state
// every input starts from. A list already without rows over a folder known
// empty stays as it is. The lists release their old rows with deleteLater,
// which only an event loop would carry out.
void settle(bool first = false)
{
    const bool empty = clearFolders();
    for (PresetFileList* list : {static_cast<PresetFileList*>(exported), static_cast<PresetFileList*>(offline)}) {
        if (first || !empty || !list->nodeList().isEmpty())
            list->updateFileList();
        if (first || !list->buffer().isNull() || !list->currentPath().isNull())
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
    settle(true);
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
