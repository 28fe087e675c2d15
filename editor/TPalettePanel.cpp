/*
 * Fills and runs the two palettes. FormCreate turns each code table row into a list entry, using a
 * placeholder when the picture fails, and then gives each entry a toolbar button.
 * PaletteButtonClick, the "none" buttons and ChooseBrick/ChoosePowerUp all end in ShowChoice,
 * which sets the checked state from one value. ShowPictures later swaps the icons and scales the
 * buttons. SelectedBrick and SelectedPowerUp hold the choice, with 0 meaning none.
 */
#include "TPalettePanel.h"

#include "LevelFormat.h"
#include "Placeholder.h"
#include "TEditorApplication.h"
#include "TLevelPictures.h"
#include "TMainFormShared.h"
#include "TToolBar.h"

#include <QToolButton>

#include <functional>

namespace {

// The palette's entry: its picture, or when that cannot be read a
// placeholder in its size, reported once.
template <class TList>
void AddEntry(TList& list, std::uint8_t value, const char* file, const char* text, QSize size)
{
    // Protect returns false when the file load does not go through; the entry is then added again
    // with the same value and text but a placeholder picture.
    const bool read = TEditorApplication::Protect(
        [&] { list.AddItem(value, QString::fromLatin1(file), QString::fromLatin1(text)); });
    // The placeholder takes the size of the palette's image list, so it fits beside the loaded
    // pictures.
    if (!read)
        list.AddItem(value, Placeholder(size.width(), size.height()), QString::fromLatin1(text));
}

} // namespace

TPalettePanel::TPalettePanel()
{
    // The buttons come in FormCreate, from the palette lists.
    tbBricks = new TToolBar(QStringLiteral("tbBricks"), 23, 22);
    tbPowerUps = new TToolBar(QStringLiteral("tbPowerUps"), 26, 22);
    btnNoBrick = CreateButton(QStringLiteral("btnNoBrick"),
                              QStringLiteral("No brick: paint power-ups onto bricks"));
    btnNoPowerUp = CreateButton(QStringLiteral("btnNoPowerUp"),
                                QStringLiteral("No power-up: paint bricks only"));
    // Both "none" buttons start checked, which matches SelectedBrick and SelectedPowerUp starting
    // at 0.
    for (QToolButton* button : {btnNoBrick, btnNoPowerUp}) {
        button->setText(QStringLiteral("None"));
        button->setCheckable(true);
        button->setChecked(true);
        button->setAutoRaise(true);
    }
    QObject::connect(btnNoBrick, &QToolButton::clicked, [this] { btnNoBrickClick(); });
    QObject::connect(btnNoPowerUp, &QToolButton::clicked, [this] { btnNoPowerUpClick(); });
}

void TPalettePanel::FormCreate()
{
    BrickList = std::make_unique<TBrickList>();
    PowerUpList = std::make_unique<TPowerUpList>();

    // Each row of BrickCodes becomes one entry in table order, and its button appears in that same
    // order.
    for (const BrickCode& brick : BrickCodes)
        AddEntry(*BrickList, static_cast<std::uint8_t>(brick.kind), brick.editorBitmap,
                 brick.paletteText, ilBricks.Size());
    // bind_front fixes the panel, the toolbar and which Selected field to set; the button's own
    // lambda then supplies itself as the sender.
    BrickList->FillToolBar(
        ilBricks, tbBricks,
        std::bind_front(&TPalettePanel::PaletteButtonClick, this, tbBricks, &SelectedBrick));

    for (const PowerUpCode& powerUp : PowerUpCodes)
        AddEntry(*PowerUpList, static_cast<std::uint8_t>(powerUp.value), powerUp.editorBitmap,
                 powerUp.paletteText, ilPowerUps.Size());
    PowerUpList->FillToolBar(
        ilPowerUps, tbPowerUps,
        std::bind_front(&TPalettePanel::PaletteButtonClick, this, tbPowerUps, &SelectedPowerUp));
}

void TPalettePanel::FormDestroy()
{
    PowerUpList.reset();
    BrickList.reset();
}

void TPalettePanel::ShowChoice(QToolBar* toolBar, QToolButton* none, std::uint8_t value)
{
    // The dynamic_cast skips the toolbar's own buttons, and every palette button is checked
    // exactly when its entry has this value.
    for (QToolButton* child : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (const auto* button = dynamic_cast<const TPaletteButton*>(child))
            child->setChecked(button->Tag->Value == value);
    // A value of 0 checks the "none" button, so a value that no entry has leaves every palette
    // button up.
    none->setChecked(value == 0);
}

void TPalettePanel::PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender)
{
    auto* button = dynamic_cast<TPaletteButton*>(sender);
    // Senders that are not palette buttons are ignored, and so are buttons without an entry.
    if (!button || !button->Tag)
        return;
    *selected = button->Tag->Value;
    // The click has already toggled the button, so ShowChoice runs again to keep the chosen one
    // down and raise the rest. Any toolbar other than tbBricks gets btnNoPowerUp.
    ShowChoice(toolBar, toolBar == tbBricks ? btnNoBrick : btnNoPowerUp, *selected);
}

void TPalettePanel::btnNoBrickClick()
{
    ChooseBrick(0);
}

void TPalettePanel::btnNoPowerUpClick()
{
    ChoosePowerUp(0);
}

void TPalettePanel::ChooseBrick(std::uint8_t value)
{
    SelectedBrick = value;
    ShowChoice(tbBricks, btnNoBrick, value);
}

void TPalettePanel::ChoosePowerUp(std::uint8_t value)
{
    SelectedPowerUp = value;
    ShowChoice(tbPowerUps, btnNoPowerUp, value);
}

void TPalettePanel::ShowPictures(const TLevelPictures& pictures, int scale)
{
    for (TToolBar* toolBar : {tbBricks, tbPowerUps}) {
        const bool brick = toolBar == tbBricks;
        // A brick at scale 2 gets a picture of 15×9 × 2 = 30×18.
        const QSize size = (brick ? ilBricks : ilPowerUps).Size() * scale;
        for (QToolButton* child : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // The toolbar has buttons of its own, such as its overflow arrow.
            const auto* button = dynamic_cast<const TPaletteButton*>(child);
            if (!button)
                continue;
            const QImage picture = brick ? pictures.BrickPicture(button->Tag->Value)
                                         : pictures.PowerUpPicture(button->Tag->Value);
            // Each button gets a one-picture list of the scaled size, and that list makes its icon
            // from this set's picture.
            TImageList single(size.width(), size.height(), Qt::black);
            child->setIcon(single.Icon(single.Add(picture)));
        }
        // The toolbar's icon size and button sizes grow to match the enlarged pictures.
        toolBar->Scale(scale);
    }
}
