// The main window's level sets: which set the level list shows and where
// new levels go. The shipped set ("Tarvolin", "data/levels/" of the data
// folder) is edited in place wherever it may be written (a run folder); an
// installed game's is read-only, and then the editor works on the player's
// own sets (LevelSets, under $XDG_DATA_HOME/tarvolin/sets/), offering at the
// first start to make one, "My levels", empty or as a copy of the shipped
// set. The Level Set menu makes a new set, copies the shipped set into a new
// one, and opens another set or any folder. A level that cannot be saved
// where it belongs (a read-only set) may go into one of the player's sets.
#pragma once

#include "LevelSets.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class TLevelDocument;
class TLevelListPanel;

class TLevelSetsMenu : public QObject {
    Q_OBJECT

public:
    // The name the first-start offer gives the player's first set.
    static const QString FirstSetName;

    // shippedFolder: the shipped set's folder, with a trailing separator;
    // shippedShared: true when it belongs to an installed game, shared by
    // every user, so never edited in place; setsRoot: the folder of the
    // player's sets (LevelSets::Root()).
    TLevelSetsMenu(const QString& shippedFolder, bool shippedShared, const QString& setsRoot,
                   TLevelListPanel& levels, TLevelDocument& document, QObject* parent = nullptr);
    ~TLevelSetsMenu() override;

    // What the menu asks of the window: whether the changed level in the
    // grid may go, and a new level in the grid.
    std::function<bool()> ConfirmSave;
    std::function<void()> NewLevel;
    // The questions, replaceable so that tests can answer them: one of some
    // choices (its index, -1 when none was taken), a name (empty when none
    // was given), a folder (empty when none was chosen).
    std::function<int(const QString& text, const QStringList& choices)> AskChoice;
    std::function<QString(const QString& text, const QString& suggestion)> AskName;
    std::function<QString()> AskFolder;

    // Chooses the set to start with and lists it: the shipped set when it
    // may be written; otherwise the player's first set ("My levels" when
    // there is one); with none, the shipped set, and once the window is up
    // the offer to make "My levels".
    void FormCreate();
    void menNewSetClick();
    void menCopyShippedSetClick();
    void menOpenFolderClick();
    // Opens the shipped set or a player's set by its name.
    void OpenSet(const QString& name);

    // After a save that failed with problem: offers to save the level in the
    // grid as a new level of one of the player's sets. True when it was
    // saved there; false when the designer declined.
    bool SaveElsewhere(const QString& problem);

    const QString& SetName() const { return setName; }
    // Whether folder is the shipped set of an installed game, which is
    // never changed: saving a level of it goes as for a level that cannot
    // be saved.
    bool Shared(const QString& folder) const;

    QMenu* menLevelSet = nullptr;
    QMenu* menOpenSet = nullptr;
    QAction* menNewSet = nullptr;
    QAction* menCopyShippedSet = nullptr;
    QAction* menOpenFolder = nullptr;

signals:
    // Another set is shown.
    void SetChanged();

private:
    QAction* CreateAction(const QString& name, const QString& text,
                          void (TLevelSetsMenu::*handler)());
    void FillOpenMenu();
    void OfferFirstSet();
    // Makes a player's set, empty or with the shipped levels, and lists it;
    // the level in the grid stays. Raises EInOutError when it cannot.
    void MakeSet(const QString& name, bool copyShipped);
    void UseSet(const QString& name, const QString& folder);
    QString FolderOf(const QString& name) const;
    // The name a folder is shown by: the set's whose folder it is, else
    // its path, so that it is never taken for a set of its last name.
    QString NameOf(const QString& folder) const;

    QString shippedFolder;
    bool shippedShared;
    LevelSets sets;
    TLevelListPanel& levels;
    TLevelDocument& document;
    QString setName;
    QString setFolder; // sets are told apart by their folders
    std::unique_ptr<QMenu> menu;
};
