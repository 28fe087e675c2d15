/*
 * Lays out equal-sized icon-only buttons with no margins or spacing. SetImages sets the picture
 * size that AddButton and Scale work from, so it must be called before them. AddButton tags each
 * button with the "toolBarButton" property, and Scale resizes only buttons carrying that tag.
 */
#include "TToolBar.h"

#include "TImageList.h"

#include <QFrame>
#include <QLayout>
#include <QToolButton>

TToolBar::TToolBar(const QString& name, int buttonWidth, int buttonHeight, QWidget* parent)
    : QToolBar(parent)
    , buttonWidth(buttonWidth)
    , buttonHeight(buttonHeight)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
}

void TToolBar::SetImages(const TImageList* list)
{
    images = list;
    if (images) {
        pictureSize = images->Size();
        setIconSize(pictureSize);
    }
}

void TToolBar::Scale(int factor)
{
    // Buttons grow by the pictures' extra size. A 23×22 button with 15×9 pictures at factor 2
    // becomes 38×31.
    const QSize grown = pictureSize * (factor - 1);
    setIconSize(pictureSize * factor);
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        // Only buttons added through AddButton are resized, so the toolbar's own buttons keep
        // their size.
        if (!button->property("toolBarButton").toBool())
            continue;
        button->setIconSize(iconSize());
        button->setFixedSize(buttonWidth + grown.width(), buttonHeight + grown.height());
    }
}

void TToolBar::AddButton(QToolButton* button, int imageIndex)
{
    // With no image list, or with a negative index, the button keeps whatever icon it already has.
    if (images && imageIndex >= 0)
        button->setIcon(images->Icon(imageIndex));
    button->setIconSize(iconSize());
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setFixedSize(buttonWidth, buttonHeight);
    button->setProperty("toolBarButton", true);
    addWidget(button);
}

void TToolBar::AddSeparator(int width)
{
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedSize(width, buttonHeight);
    addWidget(separator);
}
