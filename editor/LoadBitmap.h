// Reads one picture file (the palette bitmaps and the toolbar pictures).
#pragma once

#include <QImage>
#include <QString>

// Raises EInOutError with the system's text when the file cannot be opened
// or is no regular file (never waiting on a FIFO), or the decoder's text
// when it holds no readable picture.
QImage LoadBitmap(const QString& path);
