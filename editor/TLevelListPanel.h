// The main window's level list: the level files of the level set's folder
// ("data/levels/" for the shipped set) in number order, with the highlight
// on the level in the grid. Clicking a level loads it, once the designer has
// answered whether to save the level before; the Level menu's Delete, Move
// Up, Move Down and Duplicate renumber the numbered files (TLevelFolder) and
// show the level that moved. New levels are saved into the same folder as
// the next number after those listed.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QListWidgetItem;
class TLevelDocument;
class TListView;

class TLevelListPanel : public QObject {
    Q_OBJECT

public:
    // folder (with a trailing separator): the listed folder, where new
    // levels go too.
    TLevelListPanel(const QString& folder, TLevelDocument& document, QObject* parent = nullptr);

    // Why a shared folder's levels are not changed.
    static const QString SharedText;

    // What the panel asks of the window: whether the changed level in the
    // grid may go (saving it first when the designer says so), a question
    // with these buttons, and a new level when none is left to show.
    std::function<bool()> ConfirmSave;
    std::function<QMessageBox::StandardButton(const QString& text,
                                              QMessageBox::StandardButtons buttons)>
        AskConfirmation;
    std::function<void()> NewLevel;

    // Finishes or drops a renumbering that a crash stopped, then lists the
    // folder.
    void FormCreate();
    // Lists another folder (of another level set) as FormCreate does; the
    // level in the grid stays. A shared folder (the shipped levels of an
    // installed game) is never changed.
    void UseFolder(const QString& folder, bool shared);
    const QString& Folder() const { return folder; }
    void lvLevelsChanging(QListWidgetItem* item, bool& allowChange);
    void lvLevelsSelectItem(QListWidgetItem* item, bool selected);
    void menDeleteLevelClick();
    void menMoveLevelUpClick();
    void menMoveLevelDownClick();
    void menDuplicateLevelClick();

    // The path the next new level is saved under.
    QString NewLevelFileName() const;
    // Lists a newly saved level and highlights it.
    void AddSavedLevel(const QString& path);
    // Highlights the item named like the file of the level in the grid (none
    // for a new level).
    void FollowFileName();

    TListView* lvLevels = nullptr;
    QAction* menDeleteLevel = nullptr;
    QAction* menMoveLevelUp = nullptr;
    QAction* menMoveLevelDown = nullptr;
    QAction* menDuplicateLevel = nullptr;

private:
    QAction* CreateAction(const QString& name, const QString& text, const QKeySequence& shortcut,
                          void (TLevelListPanel::*handler)());
    void FillLevelList();
    int LevelsCompare(const QListWidgetItem* item1, const QListWidgetItem* item2) const;
    // Inserts a list item where LevelsCompare puts it.
    QListWidgetItem* AddLevelItem(const QString& caption);
    // Highlights the item of the level in the grid (none for a new level).
    void FollowLevelInList(QListWidgetItem* item);
    // Loads a listed level and highlights it, without a question.
    void ShowListedLevel(const QString& caption);
    // The numbered level selected in the list, or -1.
    int ManagedLevelIndex(const QStringList& levels);
    // Why the listed levels cannot be deleted, moved or duplicated: a
    // shared folder, or one that cannot be written. Empty when they can.
    QString WhyReadOnly() const;
    // Raises EInOutError naming the level and why, when the listed levels
    // cannot be changed.
    void RefuseReadOnly(const QString& action, const QString& caption) const;

    QString folder;
    bool shared = false;
    TLevelDocument& document;
    bool followingLevel = false; // the highlight moves to the level in the grid
};
