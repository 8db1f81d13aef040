#include "presetfolder.h"

#include "testenv.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/vtcpsettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace presetfolder {

QString offline()
{
    return testDocumentsFolder() + QStringLiteral("/VELTRA/KELDRON/offlinefiles/RP-53N");
}

QString exported()
{
    return testDocumentsFolder() + QStringLiteral("/VELTRA/KELDRON/exportedfiles");
}

void reset()
{
    const QString root = testDocumentsFolder(); // checks the test HOME
    // Read-only entries would survive removal otherwise.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(path).isSymLink())
            ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0700 : 0600);
    }
    ::chmod(QFile::encodeName(root).constData(), 0700);
    QDir(root).removeRecursively();
    QDir().mkpath(offline());
    QDir().mkpath(exported());
}

bool setUp(const QStringList& list, const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    for (const QString& entry : list) {
        const QString kind = entry.left(2);
        const QString name = entry.mid(2);
        const QString path = dir + QLatin1Char('/') + name;
        if (kind == QLatin1String("d:")) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QByteArray bytes;
        if (kind == QLatin1String("f:") || kind == QLatin1String("r:")) {
            const QChar digit = name.isEmpty() ? QChar() : name.at(0);
            bytes = record(digit.isDigit() ? digit.digitValue() : 0);
        } else if (kind == QLatin1String("b:")) {
            bytes = QByteArray(1024 * 1024 + 1, 'b');
        } else if (kind != QLatin1String("m:")) {
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        if (kind == QLatin1String("r:") && !file.setPermissions(QFile::ReadOwner))
            return false;
    }
    return true;
}

QStringList entries(const QString& dir)
{
    QStringList result;
    const QFileInfoList infos = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos)
        result.append(info.fileName() + (info.permission(QFile::WriteOwner) ? QString() : QStringLiteral("*")));
    return result;
}

QStringList tableLines(const QStringList& overrides)
{
    QStringList lines;
    for (const vtcpsettings::Entry& entry : vtcpsettings::tableEntries(vtcpsettings::stageBoxModel))
        lines.append(entry.key + QLatin1Char(':') + entry.value);
    for (const QString& line : overrides) {
        const QString key = line.section(QLatin1Char(':'), 0, 0);
        for (QString& existing : lines) {
            if (existing.section(QLatin1Char(':'), 0, 0) == key)
                existing = line;
        }
    }
    return lines;
}

QByteArray record(int slot, const QStringList& overrides)
{
    return OfflinePresetRecord::make(slot, tableLines(overrides));
}

QByteArray content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString& path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace presetfolder
