#include "LoadBitmap.h"

#include "EInOutError.h"
#include "SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace {

// The picture decoder fills a BMP whose pixel rows are cut short with blank
// rows and reports no error; the size its header promises tells.
bool BmpCutShort(const QByteArray& data)
{
    constexpr int FileHeader = 14;
    constexpr int InfoHeader = 40;
    if (data.size() < FileHeader + InfoHeader || !data.startsWith("BM"))
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + FileHeader);
    if (headerSize < InfoHeader)
        return false; // an old OS/2 header: left to the decoder
    const qint64 width = qFromLittleEndian<qint32>(bytes + FileHeader + 4);
    const qint64 height = qAbs(qFromLittleEndian<qint32>(bytes + FileHeader + 8));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(bytes + FileHeader + 14);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + FileHeader + 16);
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    if (compression != Uncompressed && compression != BitFields)
        return false;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return qint64(pixelOffset) + rowBytes * height > data.size();
}

} // namespace

QImage LoadBitmap(const QString& path)
{
    // Opening the file ourselves gives the system's text for a missing or
    // unreadable file, which the picture reader would replace by its own,
    // and refuses a FIFO or a device, which it would wait on or read for ever.
    QFile file;
    OpenRegularFile(file, path);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read"), path, file.errorString());
    if (BmpCutShort(data))
        throw EInOutError(QStringLiteral("Cannot read"), path,
                          QStringLiteral("The picture data is cut short"));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw EInOutError(QStringLiteral("Cannot read"), path, reader.errorString());
    return image;
}
