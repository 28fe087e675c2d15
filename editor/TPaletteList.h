// An owning list of palette entries (TBrickList, TPowerUpList) that can put
// one check-style button per entry on a toolbar.
#pragma once

#include "TImageList.h"
#include "TPaletteButton.h"
#include "TToolBar.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// A click handler; the sender is the button that was clicked.
using TNotifyEvent = std::function<void(QObject* sender)>;

template <class TItem>
class TPaletteList {
public:
    TPaletteList() = default;
    TPaletteList(const TPaletteList&) = delete;
    TPaletteList& operator=(const TPaletteList&) = delete;

    // Creates the entry, which loads its bitmap (and may raise EInOutError).
    void AddItem(std::uint8_t value, const QString& bitmapFile, const QString& text)
    {
        items.push_back(std::make_unique<TItem>(value, bitmapFile, text));
    }

    // Creates the entry with a picture at hand.
    void AddItem(std::uint8_t value, const QImage& bitmap, const QString& text)
    {
        items.push_back(std::make_unique<TItem>(value, bitmap, text));
    }

    int Count() const { return static_cast<int>(items.size()); }

    // Raises std::out_of_range for an index outside the list.
    TItem& Items(int index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("palette index out of range");
        return *items[static_cast<size_t>(index)];
    }

    // The first entry with this value, or null.
    TItem* FindByValue(int value) const
    {
        for (const auto& item : items)
            if (item->Value == value)
                return item.get();
        return nullptr;
    }

    // One button per entry in list order, picture added to the image list,
    // hint = the entry's Name, Tag = the entry. The buttons are not grouped,
    // so all of them may be up.
    void FillToolBar(TImageList& images, TToolBar* toolBar, const TNotifyEvent& onClick) const
    {
        if (toolBar)
            toolBar->SetImages(&images);
        for (const auto& item : items) {
            int index = images.Add(item->Bitmap);
            if (index < 0 || !toolBar)
                continue;
            auto* button = new TPaletteButton(item.get(), toolBar);
            button->setCheckable(true);
            button->setToolTip(item->Name);
            toolBar->AddButton(button, index);
            QObject::connect(button, &QToolButton::clicked, button,
                             [onClick, button] { onClick(button); });
        }
    }

private:
    std::vector<std::unique_ptr<TItem>> items;
};
