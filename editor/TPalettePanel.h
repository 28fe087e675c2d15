// The main window's two palettes: the bricks (TBrickList, kinds 1 to 10)
// and the power-ups (TPowerUpList, values 1 to 6), each a toolbar with one
// check-style button per entry, made from the level format's code tables,
// and a "none" button before it. At most one brick and one power-up are
// chosen at a time; clicking the chosen entry keeps it chosen, the "none"
// button unchooses. The buttons show the pictures of the picture set the
// grid shows (TLevelPictures), at the grid's scale.
#pragma once

#include "TBrickList.h"
#include "TImageList.h"
#include "TPowerUpList.h"

#include <cstdint>
#include <memory>

class QObject;
class QToolBar;
class QToolButton;
class TLevelPictures;
class TToolBar;

class TPalettePanel {
public:
    TPalettePanel();
    TPalettePanel(const TPalettePanel&) = delete;
    TPalettePanel& operator=(const TPalettePanel&) = delete;

    // Creates the lists and their buttons. A picture that cannot be read is
    // reported and shown as a placeholder: its entry works as any other.
    void FormCreate();
    // Frees the lists, the power-ups first.
    void FormDestroy();
    // Serves both palettes: the toolbar's buttons and the choice they set.
    void PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender);
    void btnNoBrickClick();
    void btnNoPowerUpClick();
    // Chooses the entry of that value (0: none), as its button would.
    void ChooseBrick(std::uint8_t value);
    void ChoosePowerUp(std::uint8_t value);
    // Gives every button the picture of its entry in that set, scale times
    // the pictures' size.
    void ShowPictures(const TLevelPictures& pictures, int scale);

    TToolBar* tbBricks = nullptr;
    TToolBar* tbPowerUps = nullptr;
    QToolButton* btnNoBrick = nullptr;
    QToolButton* btnNoPowerUp = nullptr;
    TImageList ilBricks{15, 9, Qt::black};
    TImageList ilPowerUps{23, 11, Qt::black};
    std::unique_ptr<TBrickList> BrickList;
    std::unique_ptr<TPowerUpList> PowerUpList;
    std::uint8_t SelectedBrick = 0;   // 0: none chosen
    std::uint8_t SelectedPowerUp = 0; // 0: none chosen

private:
    // Puts down the button of the chosen value (the "none" button for 0).
    void ShowChoice(QToolBar* toolBar, QToolButton* none, std::uint8_t value);
};
