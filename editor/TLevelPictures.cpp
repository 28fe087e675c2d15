/*
 * Loads the pictures of the set chosen in cbSkin into fixed arrays and answers picture requests
 * from them, falling back to the palettes' bitmaps. Each combo entry carries its folder as item
 * data: empty for the editor's own pictures, ImagesFolder for the default set, and a subfolder
 * path for a skin. LoadSkin fills every slot, emits Changed, and only then emits Fallback, and
 * only when some file could not be read.
 */
#include "TLevelPictures.h"

#include "EInOutError.h"
#include "LoadBitmap.h"
#include "TEditorApplication.h"
#include "TMainFormShared.h"
#include "TPalettePanel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

TLevelPictures::TLevelPictures(const TPalettePanel& palettes, QObject* parent)
    : QObject(parent)
    , palettes(palettes)
{
    cbSkin = new QComboBox;
    cbSkin->setObjectName(QStringLiteral("cbSkin"));
    cbSkin->setToolTip(QStringLiteral("The pictures of the bricks and power-ups"));
    cbSkin->setMinimumWidth(160);
    // activated fires on the designer's choice, not when FormCreate adds items, so filling the
    // combo loads nothing and the arrays stay null.
    connect(cbSkin, &QComboBox::activated, this,
            TEditorApplication::Protected(this, &TLevelPictures::cbSkinChange));
}

void TLevelPictures::FormCreate()
{
    cbSkin->addItem(QStringLiteral("Editor pictures"), QString());
    cbSkin->addItem(QStringLiteral("Game: default"), ImagesFolder);
    // Each subfolder of ImagesFolder is one skin, listed by name, with its folder stored with a
    // trailing '/'.
    for (const QString& skin :
         QDir(ImagesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        cbSkin->addItem(QStringLiteral("Game: ") + skin, ImagesFolder + skin + QLatin1Char('/'));
}

void TLevelPictures::cbSkinChange(int index)
{
    LoadSkin(cbSkin->itemData(index).toString());
}

void TLevelPictures::LoadSkin(const QString& folder)
{
    QStringList replaced;
    auto load = [&](const QString& file) {
        // The skin folder is tried first, then the default set. The empty folder of the editor's
        // own pictures tries neither and yields a null image. When the default set itself is
        // chosen, both tries read the same file, hence removeDuplicates below.
        for (const QString& place : {folder, ImagesFolder}) {
            if (folder.isEmpty())
                break;
            try {
                return LoadBitmap(place + file);
            } catch (const EInOutError&) {
                // A skin need not have every picture, but a damaged one is
                // worth a word.
                if (QFileInfo::exists(place + file) || place == ImagesFolder)
                    replaced << place + file;
            }
        }
        return QImage();
    };
    // Slots are indexed by kind from 1; slot 0 is never filled.
    for (int kind = 1; kind <= FixedBrickKind; ++kind)
        brickPictures[kind] = load(QString::fromLatin1(FindBrickByKind(kind)->gameImage));
    // The power-up sheet holds one column of 23 x 11 frames per kind.
    const QImage sheet = load(QStringLiteral("powerup.png"));
    // Value 3, for example, is cut from x 46, 23 wide and 11 high. A missing sheet leaves all six
    // null.
    for (int value = 1; value <= 6; ++value)
        powerUpPictures[value] =
            sheet.isNull() ? QImage() : sheet.copy(23 * (value - 1), 0, 23, 11);
    emit Changed();
    replaced.removeDuplicates();
    if (!replaced.isEmpty())
        emit Fallback(QStringLiteral("Cannot read %1: showing %2 in its place")
                          .arg(replaced.join(QStringLiteral(", ")),
                               replaced.size() == 1 ? QStringLiteral("another picture")
                                                    : QStringLiteral("other pictures")));
}

QImage TLevelPictures::BrickPicture(int kind) const
{
    // Kinds out of range, and those the chosen set lacks, come from the brick palette; the result
    // is null when BrickList is null or has no such value.
    if (kind >= 1 && kind <= FixedBrickKind && !brickPictures[kind].isNull())
        return brickPictures[kind];
    const TBrickItem* item = palettes.BrickList ? palettes.BrickList->FindByValue(kind) : nullptr;
    return item ? item->Bitmap : QImage();
}

QImage TLevelPictures::PowerUpPicture(int value) const
{
    if (value >= 1 && value <= 6 && !powerUpPictures[value].isNull())
        return powerUpPictures[value];
    const TPowerUpItem* item =
        palettes.PowerUpList ? palettes.PowerUpList->FindByValue(value) : nullptr;
    return item ? item->Bitmap : QImage();
}
