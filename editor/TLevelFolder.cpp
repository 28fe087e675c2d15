#include "TLevelFolder.h"

#include "EInOutError.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

const QString TLevelFolder::StagingName = QStringLiteral(".renumber");

namespace {

const QString CommitMarker = QStringLiteral("commit");

QByteArray ReadWhole(const QString& path)
{
    QFile file;
    OpenRegularFile(file, path);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read"), path, file.errorString());
    return data;
}

void Remove(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw EInOutError(QStringLiteral("Cannot delete"), path, file.errorString());
}

void MoveOver(const QString& from, const QString& to)
{
    // QFile::rename refuses an existing target; this replaces it in one step.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        throw EInOutError(QStringLiteral("Cannot rename"), from,
                          QString::fromStdString(error.message()));
}

} // namespace

TLevelFolder::TLevelFolder(const QString& folder)
    : folder(folder)
{
}

QString TLevelFolder::FileName(int number)
{
    return QStringLiteral("level%1.txt").arg(number);
}

QStringList TLevelFolder::Levels() const
{
    static const QRegularExpression numbered(QStringLiteral("^level([1-9][0-9]{0,8})\\.txt$"));
    std::map<int, QString> byNumber;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("level*.txt")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            byNumber[match.captured(1).toInt()] = name;
    }
    QStringList names;
    for (const auto& [number, name] : byNumber)
        names << name;
    return names;
}

QList<QByteArray> TLevelFolder::ReadAll() const
{
    QList<QByteArray> contents;
    for (const QString& name : Levels())
        contents << ReadWhole(folder + name);
    return contents;
}

int TLevelFolder::Delete(int index) const
{
    QList<QByteArray> contents = ReadAll();
    if (index < 0 || index >= contents.size())
        return -1;
    contents.removeAt(index);
    Renumber(contents);
    return contents.isEmpty() ? -1 : std::min(index, int(contents.size()) - 1);
}

int TLevelFolder::Move(int index, int offset) const
{
    QList<QByteArray> contents = ReadAll();
    const int target = index + offset;
    if (index < 0 || index >= contents.size() || target < 0 || target >= contents.size())
        return index;
    contents.move(index, target);
    Renumber(contents);
    return target;
}

int TLevelFolder::Duplicate(int index) const
{
    QList<QByteArray> contents = ReadAll();
    if (index < 0 || index >= contents.size())
        return -1;
    contents.insert(index + 1, contents[index]);
    Renumber(contents);
    return index + 1;
}

void TLevelFolder::Renumber(const QList<QByteArray>& contents) const
{
    Recover();
    const QString staging = folder + StagingName + QLatin1Char('/');
    if (!QDir().mkpath(staging))
        throw EInOutError(QStringLiteral("Cannot create"), staging,
                          QStringLiteral("Cannot make the folder"));
    for (qsizetype i = 0; i < contents.size(); ++i)
        SafeWriteFile(staging + FileName(int(i) + 1), contents[i]);
    // The commit point: from here on the new set is complete on disk.
    SafeWriteFile(staging + CommitMarker, QByteArray::number(contents.size()));
    Recover();
}

void TLevelFolder::Recover() const
{
    const QString staging = folder + StagingName + QLatin1Char('/');
    if (!QDir(staging).exists())
        return;
    if (!QFile::exists(staging + CommitMarker)) {
        // Stopped before its commit: the old files are all in place.
        QDir(staging).removeRecursively();
        return;
    }
    bool committed = false;
    const int count = ReadWhole(staging + CommitMarker).toInt(&committed);
    if (!committed || count < 0) {
        QDir(staging).removeRecursively();
        return;
    }
    for (int number = 1; number <= count; ++number) {
        const QString staged = staging + FileName(number);
        if (QFile::exists(staged))
            MoveOver(staged, folder + FileName(number));
    }
    SyncFolder(folder);
    // The old numbers beyond the new end go last.
    for (const QString& name : Levels())
        if (name.mid(5, name.size() - 9).toInt() > count)
            Remove(folder + name);
    SyncFolder(folder);
    Remove(staging + CommitMarker);
    QDir(staging).removeRecursively();
}
