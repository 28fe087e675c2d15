// The main window's editing of the grid: the tools and palettes, painting
// and erasing cells, and the undo stack that takes every change as one step
// (a click, a whole drag stroke, an erase, a new level, a track choice) and
// keeps the changed flag and the title in step with it.
#include "TDrawGrid.h"
#include "TListView.h"
#include "TMainForm.h"
#include "TToolBar.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>

void TMainForm::btnDrawClick()
{
    btnDraw->setChecked(true);
    btnErase->setChecked(false);
}

void TMainForm::btnEraseClick()
{
    btnErase->setChecked(true);
    btnDraw->setChecked(false);
}

void TMainForm::ReleaseButtons(QToolBar* toolBar)
{
    for (QToolButton* button : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setChecked(false);
}

void TMainForm::PaletteButtonClick(QToolBar* toolBar, std::uint8_t* selected, QObject* sender)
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

void TMainForm::dgrdFieldMouseDown()
{
    strokeOpen = true;
    strokeChanged = false;
    strokeBefore = TLevelContent::Of(Level);
}

void TMainForm::dgrdFieldMouseUp()
{
    const bool changed = strokeOpen && strokeChanged;
    strokeOpen = false;
    strokeChanged = false;
    if (changed)
        PushStep(btnErase->isChecked() ? QStringLiteral("Erase") : QStringLiteral("Paint"),
                 strokeBefore);
}

void TMainForm::dgrdFieldSelectCell(int column, int row, bool& canSelect)
{
    canSelect = true;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    const TLevelContent before = strokeOpen ? strokeBefore : TLevelContent::Of(Level);
    TLevelCell& cell = Level.Cells[column][row];
    bool changed = false;
    if (btnErase->isChecked()) {
        cell = TLevelCell{};
        changed = true;
    } else if (btnDraw->isChecked()) {
        if (SelectedBrick != 0) {
            cell.Brick = SelectedBrick;
            changed = true;
        }
        if (SelectedPowerUp != 0 && cell.Brick != 0) {
            cell.PowerUp = SelectedPowerUp;
            changed = true;
        }
    }
    if (!changed)
        return;
    Level.Modified = true;
    // A drag is one step once the button comes up; a click or a key is one
    // step at once.
    if (strokeOpen) {
        strokeChanged = true;
        UpdateTitle();
        UpdateProblems();
    } else {
        PushStep(btnErase->isChecked() ? QStringLiteral("Erase") : QStringLiteral("Paint"), before);
    }
}

void TMainForm::dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect)
{
    if (!Level.Valid || !BrickList || !PowerUpList)
        return;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    const TLevelCell& cell = Level.Cells[column][row];
    if (cell.Brick > 0) {
        const QImage picture = BrickPicture(cell.Brick);
        if (!picture.isNull())
            canvas->drawImage(rect, picture);
    }
    // A 23 x 11 picture placed 7 pixels in reaches the cell's right and
    // bottom edges exactly.
    if (cell.PowerUp > 0) {
        const QImage picture = PowerUpPicture(cell.PowerUp);
        if (!picture.isNull())
            canvas->drawImage(rect.topLeft() + QPoint(7, 7), picture);
    }
}

void TMainForm::menUndoClick()
{
    if (!strokeOpen)
        UndoStack->undo();
}

void TMainForm::menRedoClick()
{
    if (!strokeOpen)
        UndoStack->redo();
}

void TMainForm::PushStep(const QString& text, const TLevelContent& before, bool withFileName)
{
    UndoStack->push(
        new TLevelCommand(text, before, TLevelContent::Of(Level, withFileName),
                          [this](const TLevelContent& content) { ApplyContent(content); }));
    LevelChanged();
}

void TMainForm::ApplyContent(const TLevelContent& content)
{
    std::copy(&content.Cells[0][0], &content.Cells[0][0] + LevelColumns * LevelRows,
              &Level.Cells[0][0]);
    Level.Name = content.Name;
    if (content.FileName) {
        Level.FileName = *content.FileName;
        labLevel->setText(Level.FileName.isEmpty() ? QStringLiteral("Level: New one")
                                                   : QStringLiteral("Level: ") + Level.FileName);
        const QList<QListWidgetItem*> items =
            lvLevels->findItems(QFileInfo(Level.FileName).fileName(), Qt::MatchExactly);
        FollowLevelInList(Level.FileName.isEmpty() || items.isEmpty() ? nullptr : items.front());
    }
}

void TMainForm::LevelChanged()
{
    // Back at the saved state (or a fresh load) the level counts as unchanged.
    if (!strokeOpen)
        Level.Modified = !UndoStack->isClean();
    dgrdField->update();
    UpdateTitle();
    ShowTrack();
    UpdateProblems();
}

void TMainForm::UpdateTitle()
{
    const QString level =
        Level.FileName.isEmpty() ? QStringLiteral("New one") : QFileInfo(Level.FileName).fileName();
    setWindowTitle(QStringLiteral("Tarvolin Level Editor - %1[*]").arg(level));
    setWindowModified(Level.Modified);
}
