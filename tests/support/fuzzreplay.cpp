// Replays a libFuzzer seed corpus without libFuzzer: every file named on the
// command line, or found in a named folder, goes once through the target.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak, so a target without an initializer still links; its address is then null, which main tests
// before the call.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        } else {
            // A path that is no folder is kept even if it does not exist, so a mistyped name fails
            // at open() instead of being skipped.
            files.append(arg);
        }
    }
    // Directory iteration has no fixed order. Sorting replays the same paths in the same order,
    // which matters if a failure depends on state left by earlier inputs.
    files.sort();
    // An empty corpus is a failure, so a run that tested nothing cannot pass.
    if (files.isEmpty()) {
        std::fprintf(stderr, "fuzzreplay: no corpus files\n");
        return 1;
    }
    for (const QString& path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzzreplay: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    }
    std::printf("fuzzreplay: %d inputs replayed\n", int(files.size()));
    return 0;
}
