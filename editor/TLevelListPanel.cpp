/*
 * Keeps the level list in step with the level set's folder and with the level in the grid. The
 * list is filled from the folder's .txt files, ordered by level number. Selecting an item first
 * asks ConfirmSave through lvLevelsChanging, then loads the file through lvLevelsSelectItem. When
 * the panel moves the highlight itself, it sets followingLevel, which both handlers honour, so
 * refilling the list or following the document neither asks nor loads. The Level menu handlers
 * check that the folder may be changed, ask to save, let TLevelFolder renumber the files, then
 * refill the list and show the level at the position TLevelFolder returns.
 */
#include "TLevelListPanel.h"

#include "EInOutError.h"
#include "LevelNumber.h"
#include "TEditorApplication.h"
#include "TLevelDocument.h"
#include "TLevelFolder.h"
#include "TListView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString TLevelListPanel::SharedText =
    QStringLiteral("The levels of the installed game are shared by every user and never changed; "
                   "copy them into a set of your own (Level Set menu)");

TLevelListPanel::TLevelListPanel(const QString& folder, TLevelDocument& document, QObject* parent)
    : QObject(parent)
    , folder(folder)
    , document(document)
{
    lvLevels = new TListView;
    lvLevels->setObjectName(QStringLiteral("lvLevels"));
    lvLevels->setMinimumWidth(100);
    // The list is one column from top to bottom that never wraps, so the row order is exactly the
    // number order that AddLevelItem keeps.
    lvLevels->setFlow(QListView::TopToBottom);
    lvLevels->setWrapping(false);

    // A refused or failed question keeps the selection where it is.
    connect(lvLevels, &TListView::Changing, this, [this](QListWidgetItem* item, bool& allowChange) {
        // Protect reports false when lvLevelsChanging raised; allowChange is then forced off
        // instead of keeping whatever value it held before the failure.
        if (!TEditorApplication::Protect([&] { lvLevelsChanging(item, allowChange); }))
            allowChange = false;
    });
    connect(lvLevels, &TListView::SelectItem, this,
            TEditorApplication::Protected(this, &TLevelListPanel::lvLevelsSelectItem));
    // When the document's file name is restored, FollowFileName runs again so the highlight
    // matches the file of the level in the grid.
    connect(&document, &TLevelDocument::FileNameRestored, this, &TLevelListPanel::FollowFileName);

    // Every action's handler runs through TEditorApplication::Protected, as the list's SelectItem
    // handler does; Delete Level has no shortcut.
    menDeleteLevel = CreateAction(QStringLiteral("menDeleteLevel"), QStringLiteral("Delete Level"),
                                  {}, &TLevelListPanel::menDeleteLevelClick);
    menMoveLevelUp = CreateAction(QStringLiteral("menMoveLevelUp"), QStringLiteral("Move Level Up"),
                                  Qt::CTRL | Qt::Key_Up, &TLevelListPanel::menMoveLevelUpClick);
    menMoveLevelDown =
        CreateAction(QStringLiteral("menMoveLevelDown"), QStringLiteral("Move Level Down"),
                     Qt::CTRL | Qt::Key_Down, &TLevelListPanel::menMoveLevelDownClick);
    menDuplicateLevel =
        CreateAction(QStringLiteral("menDuplicateLevel"), QStringLiteral("Duplicate Level"),
                     Qt::CTRL | Qt::Key_D, &TLevelListPanel::menDuplicateLevelClick);
}

QAction* TLevelListPanel::CreateAction(const QString& name, const QString& text,
                                       const QKeySequence& shortcut,
                                       void (TLevelListPanel::*handler)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, TEditorApplication::Protected(this, handler));
    return action;
}

void TLevelListPanel::FormCreate()
{
    // A renumbering that a crash stopped is finished (or dropped) first;
    // none ever starts in a shared folder.
    if (!shared)
        TEditorApplication::Protect([this] { TLevelFolder(folder).Recover(); });
    FillLevelList();
}

void TLevelListPanel::UseFolder(const QString& newFolder, bool newShared)
{
    // shared must be set before FormCreate, which skips recovery for a shared folder, and before
    // any menu handler consults WhyReadOnly.
    folder = newFolder;
    shared = newShared;
    FormCreate();
    // The refilled list has nothing highlighted; FollowFileName highlights the level in the grid
    // only when its file lies in the new folder.
    FollowFileName();
}

QString TLevelListPanel::WhyReadOnly() const
{
    // A shared folder gives its own text even when the folder could be written.
    if (shared)
        return SharedText;
    const QFileInfo info(folder);
    // isDir is false for a folder that does not exist, so a vanished folder is refused too.
    if (!info.isDir() || !info.isWritable())
        return QStringLiteral("The folder of the level set cannot be written to");
    return {};
}

void TLevelListPanel::RefuseReadOnly(const QString& action, const QString& caption) const
{
    const QString why = WhyReadOnly();
    // The error names the level's path, such as "data/levels/level3.txt", together with the
    // reason.
    if (!why.isEmpty())
        throw EInOutError(action, folder + caption, why);
}

void TLevelListPanel::FillLevelList()
{
    // Refilling moves no level into the grid and asks nothing.
    followingLevel = true;
    lvLevels->clear();
    followingLevel = false;
    // Hidden and system files are listed as well. Every .txt name is added, ordered by
    // LevelNumber, not only the consecutive levels that TLevelFolder manages.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files)
        AddLevelItem(file);
}

void TLevelListPanel::lvLevelsChanging(QListWidgetItem*, bool& allowChange)
{
    // While the panel is only following, the change is always allowed; otherwise ConfirmSave
    // decides, and it may save the level first.
    allowChange = followingLevel || ConfirmSave();
}

void TLevelListPanel::lvLevelsSelectItem(QListWidgetItem* item, bool selected)
{
    // Deselections, a null item and highlight moves made by the panel itself load nothing.
    if (!selected || !item || followingLevel)
        return;
    document.Load(folder + item->text());
}

void TLevelListPanel::ShowListedLevel(const QString& caption)
{
    const QList<QListWidgetItem*> items = lvLevels->findItems(caption, Qt::MatchExactly);
    // A caption that is not listed, such as the empty one passed when no level is left to show,
    // starts a new level with an empty undo history.
    if (items.isEmpty()) {
        NewLevel();
        document.UndoStack->clear();
        return;
    }
    // The level is loaded before it is highlighted; the followingLevel set by FollowLevelInList
    // keeps the highlight change from asking or loading a second time.
    document.Load(folder + caption);
    FollowLevelInList(items.front());
}

int TLevelListPanel::LevelsCompare(const QListWidgetItem* item1, const QListWidgetItem* item2) const
{
    const int number1 = LevelNumber(item1->text());
    const int number2 = LevelNumber(item2->text());
    // Equal numbers give 0, so AddLevelItem places a tie after the items already listed.
    return number1 < number2 ? -1 : number1 > number2 ? 1 : 0;
}

QListWidgetItem* TLevelListPanel::AddLevelItem(const QString& caption)
{
    auto* item = new QListWidgetItem(caption);
    int row = 0;
    // This is a linear scan past every item numbered at or below the new one. For example, items
    // numbered 1, 2 and 4 plus a new level3.txt give row 2, and a second item numbered 2 would go
    // after the first.
    while (row < lvLevels->count() && LevelsCompare(lvLevels->item(row), item) <= 0)
        ++row;
    lvLevels->insertItem(row, item);
    return item;
}

void TLevelListPanel::AddSavedLevel(const QString& path)
{
    FollowLevelInList(AddLevelItem(QFileInfo(path).fileName()));
}

void TLevelListPanel::FollowLevelInList(QListWidgetItem* item)
{
    // The level is in the grid already: no question, no loading.
    followingLevel = true;
    if (item) {
        lvLevels->setCurrentItem(item);
        lvLevels->scrollToItem(item);
    } else {
        // A null item clears the highlight instead of leaving it on a level that is not in the
        // grid.
        lvLevels->clearSelection();
    }
    followingLevel = false;
}

void TLevelListPanel::FollowFileName()
{
    const QString& fileName = document.Level.FileName;
    const QString caption = QFileInfo(fileName).fileName();
    const QList<QListWidgetItem*> items = lvLevels->findItems(caption, Qt::MatchExactly);
    // A level of another set is not the one of the same name here.
    const bool listed = !fileName.isEmpty() && !items.isEmpty() && fileName == folder + caption;
    FollowLevelInList(listed ? items.front() : nullptr);
}

QString TLevelListPanel::NewLevelFileName() const
{
    // Numbering starts after the highest listed number, ignoring gaps: listed numbers 1, 2 and 5
    // give 6. qint64 keeps listed + 1 from overflowing when a name carries the largest int.
    qint64 number = 1;
    for (int i = 0; i < lvLevels->count(); ++i) {
        const int listed = LevelNumber(lvLevels->item(i)->text());
        if (listed >= number)
            number = qint64(listed) + 1;
    }
    // A file may have come into the folder since it was listed; it must not
    // be overwritten.
    QString path;
    // The loop steps past any name already taken on disk: with level6.txt present, level7.txt is
    // chosen.
    do {
        path = QStringLiteral("%1level%2.txt").arg(folder).arg(number++);
    } while (QFileInfo::exists(path));
#ifdef Q_OS_WIN
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
#endif
    return path;
}

int TLevelListPanel::ManagedLevelIndex(const QStringList& levels)
{
    const QList<QListWidgetItem*> selected = lvLevels->selectedItems();
    // Only a single selection counts. The index is taken in the list that TLevelFolder::Levels
    // reports, so an item past a gap or without a number also gives -1.
    if (selected.size() != 1)
        return -1;
    return levels.indexOf(selected.front()->text());
}

void TLevelListPanel::menDeleteLevelClick()
{
    const QList<QListWidgetItem*> selected = lvLevels->selectedItems();
    if (selected.size() != 1)
        return;
    const QString caption = selected.front()->text();
    // This is checked before any question, so a read-only folder is reported without asking to
    // save.
    RefuseReadOnly(QStringLiteral("Cannot delete"), caption);
    // Unsaved changes are never dropped without a word, not even those of
    // the level going.
    if (!ConfirmSave())
        return;
    if (AskConfirmation(QStringLiteral("Delete the level %1?").arg(caption),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    const TLevelFolder levels(folder);
    const int index = levels.Levels().indexOf(caption);
    int shown = -1;
    // A numbered level of the consecutive run is deleted by TLevelFolder, which renumbers the
    // levels after it. Any other listed file is simply removed, with no renumbering and nothing to
    // show afterwards.
    if (index >= 0) {
        shown = levels.Delete(index);
    } else {
        QFile file(folder + caption);
        if (!file.remove())
            throw EInOutError(QStringLiteral("Cannot delete"), folder + caption,
                              file.errorString());
    }
    FillLevelList();
    // Positions are 0-based and file numbers 1-based, so a returned 2 shows level3.txt. A return
    // of -1 passes an empty caption, which ShowListedLevel turns into a new level.
    ShowListedLevel(shown >= 0 ? TLevelFolder::FileName(shown + 1) : QString());
}

void TLevelListPanel::menMoveLevelUpClick()
{
    const TLevelFolder levels(folder);
    const QStringList names = levels.Levels();
    const int index = ManagedLevelIndex(names);
    // Both -1 (no single numbered level) and 0 (already first) leave the levels as they are.
    if (index <= 0)
        return;
    RefuseReadOnly(QStringLiteral("Cannot move"), names[index]);
    if (!ConfirmSave())
        return;
    const int shown = levels.Move(index, -1);
    FillLevelList();
    ShowListedLevel(TLevelFolder::FileName(shown + 1));
}

void TLevelListPanel::menMoveLevelDownClick()
{
    const TLevelFolder levels(folder);
    const QStringList names = levels.Levels();
    const int index = ManagedLevelIndex(names);
    // The last level of the run cannot move down.
    if (index < 0 || index + 1 >= names.size())
        return;
    RefuseReadOnly(QStringLiteral("Cannot move"), names[index]);
    if (!ConfirmSave())
        return;
    const int shown = levels.Move(index, 1);
    FillLevelList();
    ShowListedLevel(TLevelFolder::FileName(shown + 1));
}

void TLevelListPanel::menDuplicateLevelClick()
{
    const TLevelFolder levels(folder);
    const QStringList names = levels.Levels();
    const int index = ManagedLevelIndex(names);
    if (index < 0)
        return;
    RefuseReadOnly(QStringLiteral("Cannot duplicate"), names[index]);
    if (!ConfirmSave())
        return;
    const int shown = levels.Duplicate(index);
    FillLevelList();
    ShowListedLevel(TLevelFolder::FileName(shown + 1));
}
