// The main window's two palettes: the bricks (TBrickList, kinds 1 to 10)
// and the power-ups (TPowerUpList, values 1 to 6), each a toolbar with one
// check-style button per entry, made from the level format's code tables.
// At most one brick and one power-up are chosen at a time; a second click
// on the chosen entry unchooses it. The buttons show the pictures of the
// picture set the grid shows (TLevelPictures).
#pragma once

#include "TBrickList.h"
#include "TImageList.h"
#include "TPowerUpList.h"

#include <cstdint>
#include <memory>

class QObject;
class QToolBar;
class TLevelPictures;
class TToolBar;

class TPalettePanel {
public:
    TPalettePanel();
    TPalettePanel(const TPalettePanel&) = delete;
    TPalettePanel& operator=(const TPalettePanel&) = delete;

    // Creates the lists and their buttons. A picture that cannot be read is
    // reported and leaves out its entry only: the rest work on.
    void FormCreate();
    // Frees the lists, the power-ups first.
    void FormDestroy();
    // Serves both palettes: the toolbar's buttons and the choice they set.
    void PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender);
    // Gives every button the picture of its entry in that set.
    void ShowPictures(const TLevelPictures& pictures);

    TToolBar* tbBricks = nullptr;
    TToolBar* tbPowerUps = nullptr;
    TImageList ilBricks{15, 9, Qt::black};
    TImageList ilPowerUps{23, 11, Qt::black};
    std::unique_ptr<TBrickList> BrickList;
    std::unique_ptr<TPowerUpList> PowerUpList;
    std::uint8_t SelectedBrick = 0;   // 0: none chosen
    std::uint8_t SelectedPowerUp = 0; // 0: none chosen

private:
    void ReleaseButtons(QToolBar* toolBar);
};
