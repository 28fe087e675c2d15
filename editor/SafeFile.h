// Opening and replacing files the way the editor's readers and writer need:
// a reader that never blocks on a FIFO or a device (a level clicked in the
// list, a picture) nor swallows a file of any size, and a writer that leaves
// the old file or the new one complete, whenever the editor or the machine
// stops during the save.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens path for reading when it is (or links to) a regular file; a FIFO, a
// device or a folder is refused without waiting on it. Raises EInOutError
// with the system's text (or "Not a regular file") on failure.
void OpenRegularFile(QFile& file, const QString& path);

// Reads a whole regular file (opened as above) of at most maxSize bytes; a
// larger one is refused. Raises EInOutError on failure.
QByteArray ReadRegularFile(const QString& path, qint64 maxSize);

// Makes the renames and removals in a folder durable (a power cut cannot
// undo them). Does nothing where the system offers no such sync.
void SyncFolder(const QString& folder);

// Replaces path with data: the data goes to a temporary file beside it,
// which is synced and renamed over the target, and the folder is synced
// after the rename. The temporary file is "<path>.new"; a regular file of
// that name is a save cut short and is cleared and reused, while anything
// else there (a folder, a link, a FIFO) is left alone and the next free
// name of "<path>.new2", "<path>.new3" ... is taken. When no file may be
// made in the folder (a read-only folder) but the target exists and may be
// written, the target is rewritten in place and synced. A link is followed,
// so it stays a link. Raises EInOutError on failure.
void SafeWriteFile(const QString& path, const QByteArray& data);

// The file that a temporary file of SafeWriteFile was made for, both
// without folder ("level1.txt" for "level1.txt.new2"); empty for any other
// name.
QString TemporaryTarget(const QString& name);
