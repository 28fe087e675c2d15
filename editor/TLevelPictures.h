// The pictures the grid and the palettes show for each brick kind and
// power-up: the editor's own (the palettes' bitmaps) or those of one of the
// game's picture sets ("data/images/" and its skin folders), chosen in
// cbSkin. A picture missing or damaged in a skin comes from the default
// set, and failing that from the editor's own; the window is told which.
#pragma once

#include "LevelFormat.h"

#include <QImage>
#include <QObject>
#include <QString>

class QComboBox;
class TPalettePanel;

class TLevelPictures : public QObject {
    Q_OBJECT

public:
    explicit TLevelPictures(const TPalettePanel& palettes, QObject* parent = nullptr);

    // Offers the editor's pictures, the default set and each skin.
    void FormCreate();
    void cbSkinChange(int index);

    // Null when there is no picture for it.
    QImage BrickPicture(int kind) const;
    QImage PowerUpPicture(int value) const;

    QComboBox* cbSkin = nullptr;

signals:
    // Another set was chosen: what shows its pictures draws them again.
    void Changed();
    // A picture of the chosen set could not be read and another shows
    // in its place: text says which.
    void Fallback(const QString& text);

private:
    void LoadSkin(const QString& folder);

    const TPalettePanel& palettes;
    QImage brickPictures[FixedBrickKind + 1]; // of the chosen skin; null: the editor's own
    QImage powerUpPictures[7];
};
