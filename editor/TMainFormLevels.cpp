// The main window's level list: loading the level clicked, keeping the
// highlight on the level in the grid, and deleting, moving and duplicating
// levels (which renumber the numbered level files).
#include "EInOutError.h"
#include "LevelNumber.h"
#include "TDrawGrid.h"
#include "TLevelFolder.h"
#include "TListView.h"
#include "TMainForm.h"
#include "TMainFormShared.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QUndoStack>

// Changing the selection first settles the unsaved changes of the level in the grid. When
// FollowLevelInList moves the highlight itself, the change is allowed without a question.
void TMainForm::lvLevelsChanging(QListWidgetItem*, bool& allowChange)
{
    allowChange = followingLevel || ConfirmSave();
}

// Only a newly selected item loads. A deselection, a null item and a highlight moved by
// FollowLevelInList are skipped, so the level in the grid is not reloaded.
void TMainForm::lvLevelsSelectItem(QListWidgetItem* item, bool selected)
{
    if (!selected || !item || followingLevel)
        return;
    LoadLevel(item->text());
    labLevel->setText(QStringLiteral("Level: ") + Level.FileName);
}

// Loads the caption's file from the levels folder into the grid. With the undo stack cleared it is
// clean, so LevelChanged marks the level unchanged before it refreshes the grid, title, track and
// problems.
void TMainForm::LoadLevel(const QString& caption)
{
    TLevelData level;
    LoadLevelFile(LevelsFolder + caption, level);
    Level = level;
    // Another level: the steps of the one before no longer apply.
    UndoStack->clear();
    LevelChanged();
}

// A caption the list does not hold, such as the empty one after a level outside the numbering is
// deleted, gives an empty new level instead. Clearing the stack afterwards leaves that new level
// with no step to undo.
void TMainForm::ShowListedLevel(const QString& caption)
{
    const QList<QListWidgetItem*> items = lvLevels->findItems(caption, Qt::MatchExactly);
    if (items.isEmpty()) {
        btnNewLevelClick();
        UndoStack->clear();
        return;
    }
    LoadLevel(caption);
    labLevel->setText(QStringLiteral("Level: ") + Level.FileName);
    FollowLevelInList(items.front());
}

// Compares items by the number LevelNumber reads from their captions. Equal numbers give 0.
int TMainForm::LevelsCompare(const QListWidgetItem* item1, const QListWidgetItem* item2) const
{
    const int number1 = LevelNumber(item1->text());
    const int number2 = LevelNumber(item2->text());
    return number1 < number2 ? -1 : number1 > number2 ? 1 : 0;
}

// Walks past every item whose number is lower or equal, so the list stays sorted and a duplicate
// number goes after those already there. For example, with 1, 3, 3, 5 a new 3 stops at row 3,
// before the 5.
QListWidgetItem* TMainForm::AddLevelItem(const QString& caption)
{
    auto* item = new QListWidgetItem(caption);
    int row = 0;
    while (row < lvLevels->count() && LevelsCompare(lvLevels->item(row), item) <= 0)
        ++row;
    lvLevels->insertItem(row, item);
    return item;
}

void TMainForm::FollowLevelInList(QListWidgetItem* item)
{
    // The level is in the grid already: no question, no loading.
    followingLevel = true;
    if (item) {
        lvLevels->setCurrentItem(item);
        lvLevels->scrollToItem(item);
    } else {
        lvLevels->clearSelection();
    }
    followingLevel = false;
}

// Gives the selected level's place in the folder's levels. It is -1 when none or several are
// selected, or when the caption is not among them.
int TMainForm::ManagedLevelIndex(const QStringList& levels)
{
    const QList<QListWidgetItem*> selected = lvLevels->selectedItems();
    if (selected.size() != 1)
        return -1;
    return levels.indexOf(selected.front()->text());
}

void TMainForm::menDeleteLevelClick()
{
    const QList<QListWidgetItem*> selected = lvLevels->selectedItems();
    if (selected.size() != 1)
        return;
    const QString caption = selected.front()->text();
    // Changes to another level in the grid are saved first; those of the
    // level going go with it.
    const bool inGrid = Level.FileName == LevelsFolder + caption;
    if (!inGrid && !ConfirmSave())
        return;
    if (AskConfirmation(QStringLiteral("Delete the level %1?").arg(caption)) != QMessageBox::Yes)
        return;

    // A level in the folder's list goes through the folder, which returns the index of the level
    // to show next. Any other file is just removed, and the grid then falls back to a new level.
    const TLevelFolder folder(LevelsFolder);
    const QStringList levels = folder.Levels();
    const int index = levels.indexOf(caption);
    int shown = -1;
    if (index >= 0) {
        shown = folder.Delete(index);
    } else {
        QFile file(LevelsFolder + caption);
        if (!file.remove())
            throw EInOutError(QStringLiteral("Cannot delete"), LevelsFolder + caption,
                              file.errorString());
    }
    FillLevelList();
    ShowListedLevel(shown >= 0 ? TLevelFolder::FileName(shown + 1) : QString());
}

void TMainForm::menMoveLevelUpClick()
{
    const TLevelFolder folder(LevelsFolder);
    const QStringList levels = folder.Levels();
    const int index = ManagedLevelIndex(levels);
    // Index 0 is already first. Changes are settled before the files are renumbered under the
    // grid.
    if (index <= 0 || !ConfirmSave())
        return;
    const int shown = folder.Move(index, -1);
    FillLevelList();
    ShowListedLevel(TLevelFolder::FileName(shown + 1));
}

void TMainForm::menMoveLevelDownClick()
{
    const TLevelFolder folder(LevelsFolder);
    const QStringList levels = folder.Levels();
    const int index = ManagedLevelIndex(levels);
    // The last level cannot move down.
    if (index < 0 || index + 1 >= levels.size() || !ConfirmSave())
        return;
    const int shown = folder.Move(index, 1);
    FillLevelList();
    ShowListedLevel(TLevelFolder::FileName(shown + 1));
}

void TMainForm::menDuplicateLevelClick()
{
    const TLevelFolder folder(LevelsFolder);
    const QStringList levels = folder.Levels();
    const int index = ManagedLevelIndex(levels);
    if (index < 0 || !ConfirmSave())
        return;
    const int shown = folder.Duplicate(index);
    FillLevelList();
    ShowListedLevel(TLevelFolder::FileName(shown + 1));
}
