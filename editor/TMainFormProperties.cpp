// The main window's level properties and views of the level: the music
// track chooser, the checker panel that lists the level's problems as the
// designer paints, and the picture sets (the editor's own or a game skin)
// the grid and palettes show.
#include "EInOutError.h"
#include "LevelFormat.h"
#include "LoadBitmap.h"
#include "TDrawGrid.h"
#include "TLevelChecker.h"
#include "TMainForm.h"
#include "TMainFormShared.h"
#include "TToolBar.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

void TMainForm::ShowTrack()
{
    const QString track = QString::fromStdString(Level.Name);
    cbMusic->clear();
    for (const QString& name : Tracks)
        cbMusic->addItem(name, name);
    int index = -1;
    for (int i = 0; i < Tracks.size(); ++i)
        if (Tracks[i].compare(track, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0) {
        // The game would play no track of its own for this level.
        cbMusic->addItem(track.isEmpty() ? QStringLiteral("(no track)")
                                         : track + QStringLiteral(" (missing)"),
                         track);
        index = cbMusic->count() - 1;
    }
    cbMusic->setCurrentIndex(index);
}

void TMainForm::cbMusicChange(int index)
{
    const std::string track = cbMusic->itemData(index).toString().toStdString();
    if (track == Level.Name)
        return;
    const TLevelContent before = TLevelContent::Of(Level);
    Level.Name = track;
    Level.Modified = true;
    PushStep(QStringLiteral("Choose Track"), before);
}

void TMainForm::UpdateProblems()
{
    lvProblems->clear();
    for (const TLevelProblem& problem : TLevelChecker::Check(Level, Tracks)) {
        auto* item = new QListWidgetItem(problem.Text, lvProblems);
        item->setData(Qt::UserRole, QPoint(problem.Column, problem.Row));
    }
}

void TMainForm::lvProblemsClick(QListWidgetItem* item)
{
    const QPoint cell = item ? item->data(Qt::UserRole).toPoint() : QPoint(-1, -1);
    if (cell.x() >= 0 && cell.y() >= 0)
        dgrdField->FocusCell(cell.x(), cell.y());
}

void TMainForm::cbSkinChange(int index)
{
    LoadSkin(cbSkin->itemData(index).toString());
}

void TMainForm::LoadSkin(const QString& folder)
{
    // A picture missing from a skin comes from the default set, and failing
    // that from the editor's own.
    auto load = [&](const QString& file) {
        for (const QString& place : {folder, ImagesFolder}) {
            if (folder.isEmpty())
                break;
            try {
                return LoadBitmap(place + file);
            } catch (const EInOutError&) {
            }
        }
        return QImage();
    };
    for (int kind = 1; kind <= FixedBrickKind; ++kind)
        brickPictures[kind] = load(QString::fromLatin1(FindBrickByKind(kind)->gameImage));
    // The power-up sheet holds one column of 23 x 11 frames per kind.
    const QImage sheet = load(QStringLiteral("powerup.png"));
    for (int value = 1; value <= 6; ++value)
        powerUpPictures[value] =
            sheet.isNull() ? QImage() : sheet.copy(23 * (value - 1), 0, 23, 11);

    for (TToolBar* toolBar : {tbBricks, tbPowerUps}) {
        for (QToolButton* child : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // The toolbar has buttons of its own, such as its overflow arrow.
            const auto* button = dynamic_cast<const TPaletteButton*>(child);
            if (!button)
                continue;
            const bool brick = toolBar == tbBricks;
            const QImage picture =
                brick ? BrickPicture(button->Tag->Value) : PowerUpPicture(button->Tag->Value);
            TImageList single(brick ? 15 : 23, brick ? 9 : 11, Qt::black);
            child->setIcon(single.Icon(single.Add(picture)));
        }
    }
    dgrdField->update();
}

QImage TMainForm::BrickPicture(int kind) const
{
    if (kind >= 1 && kind <= FixedBrickKind && !brickPictures[kind].isNull())
        return brickPictures[kind];
    const TBrickItem* item = BrickList ? BrickList->FindByValue(kind) : nullptr;
    return item ? item->Bitmap : QImage();
}

QImage TMainForm::PowerUpPicture(int value) const
{
    if (value >= 1 && value <= 6 && !powerUpPictures[value].isNull())
        return powerUpPictures[value];
    const TPowerUpItem* item = PowerUpList ? PowerUpList->FindByValue(value) : nullptr;
    return item ? item->Bitmap : QImage();
}
