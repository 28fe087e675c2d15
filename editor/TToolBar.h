// A toolbar whose buttons all have one size and take their pictures from an
// image list by index, as the main window's toolbars and the palettes do.
#pragma once

#include <QToolBar>

class QToolButton;
class TImageList;

class TToolBar : public QToolBar {
public:
    TToolBar(const QString& name, int buttonWidth, int buttonHeight, QWidget* parent = nullptr);

    // The list the buttons' pictures come from; it must outlive the toolbar.
    void SetImages(const TImageList* images);
    // Places a button at the right end with the picture of that index (a
    // negative one keeps the button's own picture).
    void AddButton(QToolButton* button, int imageIndex);
    void AddSeparator(int width);
    // Draws the pictures factor times their size, the buttons growing
    // with them.
    void Scale(int factor);

private:
    int buttonWidth;
    int buttonHeight;
    const TImageList* images = nullptr;
    QSize pictureSize; // the pictures' own size
};
