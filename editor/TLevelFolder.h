// The numbered level files of a folder ("level1.txt", "level2.txt", ...) as
// the game plays them: in number order, up to the first missing number.
// Deleting, moving and duplicating a level renumber the files so that the
// numbers stay consecutive from 1. A renumbering is safe against a crash
// half way: the new files are written in full into a staging folder first,
// a marker then commits them, and only after that are they moved into place
// and the numbers beyond the new end removed. Recover() finishes a committed
// renumbering or drops one that was not committed; until then the old files
// stay untouched, and no level is ever lost.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TLevelFolder {
public:
    // folder ends with a separator, like "data/levels/".
    explicit TLevelFolder(const QString& folder);

    // Finishes or drops a renumbering that a crash stopped.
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
    // The staging folder's name inside the level folder.
    static const QString StagingName;

private:
    QList<QByteArray> ReadAll() const;
    QString folder;
};
