#include "LoadBitmap.h"

#include "EInOutError.h"

#include <QFile>
#include <QImageReader>

QImage LoadBitmap(const QString& path)
{
    // Opening the file ourselves gives the system's text for a missing or
    // unreadable file, which the picture reader would replace by its own.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open"), path, file.errorString());
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull())
        throw EInOutError(QStringLiteral("Cannot read"), path, reader.errorString());
    return image;
}
