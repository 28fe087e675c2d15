/*
 * Lists the numbered level files of a folder and rewrites the whole set when a level is deleted,
 * moved or duplicated, so the files always run from level1.txt without gaps. Each change reads
 * every level, edits the list in memory and hands it to Renumber. Renumber writes the new set into
 * a staging folder, then writes a marker holding each level's SHA-256 as its commit point, then
 * calls Recover. Recover also runs before staging begins, so a change stopped earlier is finished
 * or dropped first. Without a marker the staged files are deleted; with a marker that checks out
 * they are moved into place. Anything unexpected sets the staging folder aside and raises
 * EInOutError.
 */
#include "TLevelFolder.h"

#include "EInOutError.h"
#include "SafeFile.h"
#include "TLevelData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

const QString TLevelFolder::StagingName = QStringLiteral(".renumber");
const QString TLevelFolder::MarkerName = QStringLiteral("commit");
const QString TLevelFolder::KeptName = QStringLiteral(".renumber-kept");

namespace {

namespace fs = std::filesystem;

// The marker lists a level per line; a larger one is no marker of ours.
constexpr qint64 MaxMarkerSize = 1024 * 1024;
// Names tried for setting the staging folder aside: KeptName, then KeptName followed by 2 up to
// 99.
constexpr int KeptNames = 99;

fs::path PathOf(const QString& path)
{
    return fs::path(path.toStdU16String());
}

QString SystemText(const std::error_code& error)
{
    return QString::fromStdString(error.message());
}

// What stands at path, without following a link; not_found when nothing.
fs::file_type TypeOf(const QString& path)
{
    std::error_code error;
    return fs::symlink_status(PathOf(path), error).type();
}

// The number of a level file name as Renumber writes it, 0 for other names.
int NumberOf(const QString& name)
{
    // Only names Renumber writes count: no leading zero, and at most nine digits so the number
    // fits in an int. level0.txt and level07.txt give 0.
    static const QRegularExpression numbered(QStringLiteral("^level([1-9][0-9]{0,8})\\.txt$"));
    const QRegularExpressionMatch match = numbered.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// A name Renumber gives a file in the staging folder: a staged level, the
// marker, or a temporary file of their saves.
bool IsStagedName(const QString& name)
{
    const QString target = TemporaryTarget(name);
    // A name TemporaryTarget maps to a target is judged by that target, so a temporary file of a
    // staged level or of the marker counts as staged.
    const QString file = target.isEmpty() ? name : target;
    return NumberOf(file) > 0 || file == TLevelFolder::MarkerName;
}

QByteArray Checksum(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray MarkerOf(const QList<QByteArray>& checksums)
{
    // For two levels the text is "renumbered 2", then level1.txt and level2.txt, each followed by
    // a space and its checksum, with every line ending in LF.
    QByteArray marker = "renumbered " + QByteArray::number(checksums.size()) + '\n';
    for (qsizetype i = 0; i < checksums.size(); ++i)
        marker += TLevelFolder::FileName(int(i) + 1).toLatin1() + ' ' + checksums[i] + '\n';
    return marker;
}

// The checksums of a marker exactly as MarkerOf writes it; false for any
// other text (a damaged or foreign marker).
bool ReadMarker(const QByteArray& marker, QList<QByteArray>& checksums)
{
    static const QRegularExpression head(QStringLiteral("^renumbered (0|[1-9][0-9]{0,8})$"));
    static const QRegularExpression checksum(QStringLiteral("^[0-9a-f]{64}$"));
    const QList<QByteArray> lines = marker.split('\n');
    const QRegularExpressionMatch match = head.match(QString::fromLatin1(lines.front()));
    // The count, then as many lines, then nothing after the last line end.
    if (!match.hasMatch() || match.captured(1).toLongLong() != lines.size() - 2)
        return false;
    checksums.clear();
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray prefix = TLevelFolder::FileName(int(i)).toLatin1() + ' ';
        const QByteArray sum = lines[i].mid(prefix.size());
        if (!lines[i].startsWith(prefix) || !checksum.match(QString::fromLatin1(sum)).hasMatch())
            return false;
        checksums << sum;
    }
    // Rebuilding the text and comparing catches what the line checks skip, such as bytes after the
    // last LF.
    return MarkerOf(checksums) == marker;
}

void Remove(const QString& path)
{
    QFile file(path);
    // A file that is already gone is no error, so recovery can delete the same name twice.
    if (file.exists() && !file.remove())
        throw EInOutError(QStringLiteral("Cannot delete"), path, file.errorString());
}

void RemoveFolder(const QString& path)
{
    // An empty folder only: whatever is still inside stays.
    std::error_code error;
    // fs::remove fails on a folder that still has entries, and that failure becomes an
    // EInOutError.
    fs::remove(PathOf(path), error);
    if (error)
        throw EInOutError(QStringLiteral("Cannot delete"), path, SystemText(error));
}

void MoveOver(const QString& from, const QString& to)
{
    // QFile::rename refuses an existing target; this replaces it in one step.
    std::error_code error;
    fs::rename(PathOf(from), PathOf(to), error);
    if (error)
        throw EInOutError(QStringLiteral("Cannot rename"), from, SystemText(error));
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

QByteArray TLevelFolder::CommitMarker(const QList<QByteArray>& contents)
{
    QList<QByteArray> checksums;
    for (const QByteArray& content : contents)
        checksums << Checksum(content);
    return MarkerOf(checksums);
}

QStringList TLevelFolder::Levels() const
{
    std::map<int, QString> byNumber;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("level*.txt")}, QDir::Files | QDir::Hidden)) {
        // Matching files not in NumberOf's form are left out. The map orders the rest by number,
        // so level10.txt follows level9.txt.
        if (const int number = NumberOf(name))
            byNumber[number] = name;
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
        contents << ReadRegularFile(folder + name, MaxLevelFileSize);
    return contents;
}

int TLevelFolder::Delete(int index) const
{
    QList<QByteArray> contents = ReadAll();
    if (index < 0 || index >= contents.size())
        return -1;
    contents.removeAt(index);
    Renumber(contents);
    // The index to select afterwards: the same place, or the new last level when the last was
    // deleted, and -1 when none is left.
    return contents.isEmpty() ? -1 : std::min(index, int(contents.size()) - 1);
}

int TLevelFolder::Move(int index, int offset) const
{
    QList<QByteArray> contents = ReadAll();
    const int target = index + offset;
    // An index or target outside the list changes nothing and keeps the selection; moving index 2
    // by -1 gives target 1.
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
    // The copy goes right after its original and becomes the selection; every later level moves up
    // one number.
    contents.insert(index + 1, contents[index]);
    Renumber(contents);
    return index + 1;
}

void TLevelFolder::Renumber(const QList<QByteArray>& contents) const
{
    // A change left by an earlier stop is finished or dropped first, so no staging folder stands
    // in the way.
    Recover();
    const QString staging = folder + StagingName;
    // A fresh folder of our own: anything already there stops the change.
    std::error_code error;
    // create_directory returns false without an error when something already exists there; either
    // way nothing outside staging has been touched yet.
    if (!fs::create_directory(PathOf(staging), error))
        throw EInOutError(QStringLiteral("Cannot create"), staging,
                          error ? SystemText(error) : QStringLiteral("It exists already"));
    // These writes stay inside the staging folder, so a stop among them leaves the old set
    // complete.
    for (qsizetype i = 0; i < contents.size(); ++i)
        SafeWriteFile(staging + QLatin1Char('/') + FileName(int(i) + 1), contents[i]);
    // The commit point: from here on the new set is complete on disk.
    SafeWriteFile(staging + QLatin1Char('/') + MarkerName, CommitMarker(contents));
    // This Recover finds the marker and does the moves. It is the same code that finishes a change
    // stopped after the commit point.
    Recover();
}

void TLevelFolder::Recover() const
{
    const QString staging = folder + StagingName;
    const fs::file_type type = TypeOf(staging);
    // No staging folder: no change was left half done.
    if (type == fs::file_type::not_found)
        return;
    // A link or file at the staging name is refused without changing anything.
    if (type != fs::file_type::directory)
        throw EInOutError(QStringLiteral("Cannot renumber the levels in"), folder,
                          QStringLiteral("%1 is a link or another file, not the editor's staging "
                                         "folder; nothing was changed. Move it away to delete, "
                                         "move or duplicate levels.")
                              .arg(staging));

    QStringList staged, foreign;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(staging), error)) {
        const QString name = QString::fromStdU16String(entry.path().filename().u16string());
        std::error_code typeError;
        // The entry's own type is taken, not its link target's, so a link inside counts as
        // foreign. A failed type query leaves the entry not regular.
        const bool regular = entry.symlink_status(typeError).type() == fs::file_type::regular;
        (regular && IsStagedName(name) ? staged : foreign) << name;
    }
    if (error)
        throw EInOutError(QStringLiteral("Cannot read"), staging, SystemText(error));
    // Files the editor did not write are never deleted: SetAside moves the whole folder away and
    // throws.
    if (!foreign.isEmpty()) {
        foreign.sort();
        SetAside(staging, QStringLiteral("%1 holds files the editor did not write (%2)")
                              .arg(staging, foreign.join(QStringLiteral(", "))));
    }

    if (!staged.contains(MarkerName)) {
        // Stopped before its commit: the old files are all in place.
        for (const QString& name : staged)
            Remove(staging + QLatin1Char('/') + name);
        RemoveFolder(staging);
        return;
    }
    int count = 0;
    const QString problem = CheckCommit(staging, staged, count);
    if (!problem.isEmpty())
        SetAside(staging, problem);
    Finish(staging, count, staged);
}

QString TLevelFolder::CheckCommit(const QString& staging, const QStringList& staged,
                                  int& count) const
{
    const QString marker = staging + QLatin1Char('/') + MarkerName;
    QList<QByteArray> checksums;
    try {
        // A marker that cannot be read, is too large or fails ReadMarker becomes problem text, so
        // the folder is set aside instead of thrown past.
        if (!ReadMarker(ReadRegularFile(marker, MaxMarkerSize), checksums))
            return QStringLiteral("the commit marker %1 is damaged").arg(marker);
    } catch (const EInOutError& error) {
        return QString::fromUtf8(error.what());
    }
    count = int(checksums.size());

    // A staged level numbered beyond the marker's count cannot belong to this commit.
    for (const QString& name : staged)
        if (NumberOf(name) > count)
            return QStringLiteral("%1 is staged, but the commit marker lists %2 levels")
                .arg(name)
                .arg(count);
    // Each level of the new set is still staged, or was moved into place
    // before the stop: either way its content is the one committed.
    for (int number = 1; number <= count; ++number) {
        // With count 3 and only level2.txt staged, level2.txt is checked in staging and level1.txt
        // and level3.txt in the folder, where an earlier Finish moved them.
        const QString path = staged.contains(FileName(number))
                                 ? staging + QLatin1Char('/') + FileName(number)
                                 : folder + FileName(number);
        try {
            // checksums[number - 1] is the hash of level number, in the order MarkerOf wrote them.
            if (Checksum(ReadRegularFile(path, MaxLevelFileSize)) != checksums[number - 1])
                return QStringLiteral("%1 is not the level the commit marker lists").arg(path);
        } catch (const EInOutError& error) {
            return QString::fromUtf8(error.what());
        }
    }
    return {};
}

void TLevelFolder::Finish(const QString& staging, int count, const QStringList& staged) const
{
    for (int number = 1; number <= count; ++number) {
        const QString path = staging + QLatin1Char('/') + FileName(number);
        // A level already moved by a stopped Finish is absent from staging and skipped, so Finish
        // can run again after a stop at any point.
        if (TypeOf(path) == fs::file_type::regular)
            MoveOver(path, folder + FileName(number));
    }
    SyncFolder(folder);
    // The old numbers beyond the new end go last.
    for (const QString& name : Levels())
        if (NumberOf(name) > count)
            Remove(folder + name);
    SyncFolder(folder);
    // The marker goes before the other staged files. After a stop here, Recover finds no marker
    // and only deletes leftovers.
    Remove(staging + QLatin1Char('/') + MarkerName);
    for (const QString& name : staged)
        Remove(staging + QLatin1Char('/') + name);
    RemoveFolder(staging);
}

void TLevelFolder::SetAside(const QString& staging, const QString& problem) const
{
    QString kept;
    // The first free candidate is used; if all KeptNames candidates exist, kept stays empty.
    for (int attempt = 1; attempt <= KeptNames && kept.isEmpty(); ++attempt) {
        const QString name =
            folder + KeptName + (attempt > 1 ? QString::number(attempt) : QString());
        if (TypeOf(name) == fs::file_type::not_found)
            kept = name;
    }
    // error starts as file_exists, so running out of names is reported like a failed rename.
    std::error_code error = std::make_error_code(std::errc::file_exists);
    if (!kept.isEmpty())
        fs::rename(PathOf(staging), PathOf(kept), error);
    const QString action = QStringLiteral("Cannot finish renumbering the levels in");
    if (error)
        throw EInOutError(action, folder,
                          QStringLiteral("%1; every level was left as it is, and so was %2 (it "
                                         "could not be set aside: %3).")
                              .arg(problem, staging, SystemText(error)));
    // Reached when the folder was set aside; SetAside never returns normally.
    throw EInOutError(action, folder,
                      QStringLiteral("%1; every level was left as it is, and the staged files "
                                     "were kept in %2/.")
                          .arg(problem, kept));
}
