// The numbered level files of a folder ("level1.txt", "level2.txt", ...) as
// the game plays them: in number order, up to the first missing number.
// Deleting, moving and duplicating a level renumber the files so that the
// numbers stay consecutive from 1. A renumbering is safe against a crash
// half way: the new files are written in full into a staging folder first,
// a commit marker listing them with their checksums then commits them, and
// only after that are they moved into place and the numbers beyond the new
// end removed. Recover() finishes a committed renumbering or drops one that
// was not committed; until then the old files stay untouched, and no level
// is ever lost.
//
// Recovery touches only the regular files it staged itself inside a real
// staging folder, and never follows a link. A staging folder it cannot
// trust (a damaged marker, staged files that disagree with it, files the
// editor did not write) is set aside whole with every level left as it is,
// and the designer is told what was found.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TLevelFolder {
public:
    // folder ends with a separator, like "data/levels/".
    explicit TLevelFolder(const QString& folder);

    // Finishes or drops a renumbering that a crash stopped. Raises
    // EInOutError when a file cannot be read, moved or removed, and with
    // what was found when the staging folder cannot be trusted (then set
    // aside as ".renumber-kept") or is no folder at all (then left alone).
    void Recover() const;

    // The names "level<N>.txt" of the folder in number order (N from 1,
    // without leading zeros); other files are no numbered levels.
    QStringList Levels() const;

    // Each returns the position of the level to show afterwards, -1 for
    // none. They raise EInOutError when a file cannot be read or written.
    int Delete(int index) const;
    int Move(int index, int offset) const;
    int Duplicate(int index) const;

    // Writes contents as level1.txt to levelN.txt and removes the numbered
    // levels beyond N, through the staging folder.
    void Renumber(const QList<QByteArray>& contents) const;

    static QString FileName(int number);
    // What Renumber writes as the commit marker for these contents.
    static QByteArray CommitMarker(const QList<QByteArray>& contents);
    // The staging folder's name inside the level folder, its marker's name
    // inside it, and the name a folder that cannot be trusted is set aside
    // under (with 2, 3 ... appended when taken).
    static const QString StagingName;
    static const QString MarkerName;
    static const QString KeptName;

private:
    QList<QByteArray> ReadAll() const;
    // What keeps the committed renumbering in the staging folder from being
    // finished; empty when the marker is the editor's and agrees with the
    // staged files (the regular files of staged names in the folder).
    // count: the number of levels the marker lists.
    QString CheckCommit(const QString& staging, const QStringList& staged, int& count) const;
    void Finish(const QString& staging, int count, const QStringList& staged) const;
    // Moves the staging folder out of the way and raises the error that
    // tells the designer why and where it went.
    [[noreturn]] void SetAside(const QString& staging, const QString& problem) const;

    QString folder;
};
