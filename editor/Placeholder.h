// The picture shown in place of one that cannot be read: a crossed box of
// the picture's size, so what it stands for stays visible.
#pragma once

#include <QImage>

QImage Placeholder(int width, int height);
