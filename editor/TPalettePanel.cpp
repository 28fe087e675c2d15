#include "TPalettePanel.h"

#include "LevelFormat.h"
#include "TEditorApplication.h"
#include "TLevelPictures.h"
#include "TToolBar.h"

#include <QToolButton>

#include <functional>

TPalettePanel::TPalettePanel()
{
    // The buttons come in FormCreate, from the palette lists.
    tbBricks = new TToolBar(QStringLiteral("tbBricks"), 23, 22);
    tbPowerUps = new TToolBar(QStringLiteral("tbPowerUps"), 26, 22);
}

void TPalettePanel::FormCreate()
{
    BrickList = std::make_unique<TBrickList>();
    PowerUpList = std::make_unique<TPowerUpList>();

    for (const BrickCode& brick : BrickCodes)
        TEditorApplication::Protect([&] {
            BrickList->AddItem(static_cast<std::uint8_t>(brick.kind),
                               QString::fromLatin1(brick.editorBitmap),
                               QString::fromLatin1(brick.paletteText));
        });
    BrickList->FillToolBar(
        ilBricks, tbBricks,
        std::bind_front(&TPalettePanel::PaletteButtonClick, this, tbBricks, &SelectedBrick));

    for (const PowerUpCode& powerUp : PowerUpCodes)
        TEditorApplication::Protect([&] {
            PowerUpList->AddItem(static_cast<std::uint8_t>(powerUp.value),
                                 QString::fromLatin1(powerUp.editorBitmap),
                                 QString::fromLatin1(powerUp.paletteText));
        });
    PowerUpList->FillToolBar(
        ilPowerUps, tbPowerUps,
        std::bind_front(&TPalettePanel::PaletteButtonClick, this, tbPowerUps, &SelectedPowerUp));
}

void TPalettePanel::FormDestroy()
{
    PowerUpList.reset();
    BrickList.reset();
}

void TPalettePanel::ReleaseButtons(QToolBar* toolBar)
{
    for (QToolButton* button : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setChecked(false);
}

void TPalettePanel::PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender)
{
    ReleaseButtons(toolBar);
    auto* button = dynamic_cast<TPaletteButton*>(sender);
    if (!button || !button->Tag)
        return;
    if (button->Tag->Value == *selected) {
        *selected = 0;
    } else {
        *selected = button->Tag->Value;
        button->setChecked(true);
    }
}

void TPalettePanel::ShowPictures(const TLevelPictures& pictures)
{
    for (TToolBar* toolBar : {tbBricks, tbPowerUps}) {
        for (QToolButton* child : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // The toolbar has buttons of its own, such as its overflow arrow.
            const auto* button = dynamic_cast<const TPaletteButton*>(child);
            if (!button)
                continue;
            const bool brick = toolBar == tbBricks;
            const QImage picture = brick ? pictures.BrickPicture(button->Tag->Value)
                                         : pictures.PowerUpPicture(button->Tag->Value);
            TImageList single(brick ? 15 : 23, brick ? 9 : 11, Qt::black);
            child->setIcon(single.Icon(single.Add(picture)));
        }
    }
}
