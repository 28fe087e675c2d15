// A palette's check-style toolbar button; its Tag is the palette entry it
// stands for, which the click handler reads.
#pragma once

#include <QToolButton>

class TPaletteItem;

class TPaletteButton : public QToolButton {
public:
    TPaletteButton(TPaletteItem* tag, QWidget* parent)
        : QToolButton(parent)
        , Tag(tag)
    {
    }

    TPaletteItem* const Tag; // owned by the palette list
};
