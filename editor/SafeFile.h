// Opening and replacing files the way the editor's level reader and writer
// need: a reader that never blocks on a FIFO or a device clicked in the level
// list, and a writer that leaves the old file or the new one complete,
// whenever the editor or the machine stops during the save.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens path for reading when it is (or links to) a regular file; a FIFO, a
// device or a folder is refused without waiting on it. Raises EInOutError
// with the system's text (or "Not a regular file") on failure.
void OpenRegularFile(QFile& file, const QString& path);

// Makes the renames and removals in a folder durable (a power cut cannot
// undo them). Does nothing where the system offers no such sync.
void SyncFolder(const QString& folder);

// Replaces path with data: the data goes to "<path>.new" beside it (cleared
// and reused, so a save cut short leaves at most that one file), which is
// synced and renamed over the target, and the folder is synced after the
// rename. When that file cannot be made (a read-only folder) but the target
// exists and may be written, the target is rewritten in place and synced.
// A link is followed, so it stays a link. Raises EInOutError on failure.
void SafeWriteFile(const QString& path, const QByteArray& data);
