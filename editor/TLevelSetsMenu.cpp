/*
 * Switches the level list between the shipped level set, the designer's named sets kept by
 * LevelSets under setsRoot, and any folder picked on disk. Every switch goes through UseSet, which
 * records the name and folder, hands the folder to the panel with its shared flag, and emits
 * SetChanged. The menu handlers ask ConfirmSave first and start a new level afterwards. Folders
 * are compared with SameFolder throughout, so paths with or without a trailing separator, or
 * reached through links, count as one set. The questions go through AskChoice, AskName and
 * AskFolder, which the constructor fills with Qt dialogs.
 */
#include "TLevelSetsMenu.h"

#include "EInOutError.h"
#include "SafeFile.h"
#include "TEditorApplication.h"
#include "TLevelData.h"
#include "TLevelDocument.h"
#include "TLevelListPanel.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

const QString TLevelSetsMenu::FirstSetName = QStringLiteral("My levels");

namespace {

const QString ShippedName = QString::fromUtf8(LevelSets::ShippedName);

// Whether the two names (relative or not, with a trailing separator or not,
// through links) lead to one folder.
bool SameFolder(const QString& folder1, const QString& folder2)
{
    // canonicalPath is empty for a folder that does not exist. Such a folder is then compared by
    // absolute path, which has no redundant "." or ".." parts.
    const QString canonical1 = QDir(folder1).canonicalPath();
    if (canonical1.isEmpty())
        return QDir(folder1).absolutePath() == QDir(folder2).absolutePath();
    // When only folder2 is missing, its canonical path is empty and the folders never match.
    return canonical1 == QDir(folder2).canonicalPath();
}

} // namespace

TLevelSetsMenu::TLevelSetsMenu(const QString& shippedFolder, bool shippedShared,
                               const QString& setsRoot, TLevelListPanel& levels,
                               TLevelDocument& document, QObject* parent)
    : QObject(parent)
    , shippedFolder(shippedFolder)
    , shippedShared(shippedShared)
    , sets(setsRoot.toStdString())
    , levels(levels)
    , document(document)
    , setName(ShippedName)
    , setFolder(shippedFolder)
    , menu(std::make_unique<QMenu>(QStringLiteral("Level Set")))
{
    menLevelSet = menu.get();
    menLevelSet->setObjectName(QStringLiteral("menLevelSet"));
    menNewSet = CreateAction(QStringLiteral("menNewSet"), QStringLiteral("New Set..."),
                             &TLevelSetsMenu::menNewSetClick);
    menCopyShippedSet = CreateAction(QStringLiteral("menCopyShippedSet"),
                                     QStringLiteral("Copy %1 into a New Set...").arg(ShippedName),
                                     &TLevelSetsMenu::menCopyShippedSetClick);
    menOpenSet = menLevelSet->addMenu(QStringLiteral("Open Set"));
    menOpenSet->setObjectName(QStringLiteral("menOpenSet"));
    menOpenFolder = CreateAction(QStringLiteral("menOpenFolder"), QStringLiteral("Open Folder..."),
                                 &TLevelSetsMenu::menOpenFolderClick);
    menLevelSet->addAction(menNewSet);
    menLevelSet->addAction(menCopyShippedSet);
    menLevelSet->addSeparator();
    menLevelSet->addAction(menOpenFolder);
    // The submenu is refilled each time it opens, so new sets and the current check mark are
    // shown.
    connect(menOpenSet, &QMenu::aboutToShow, this, &TLevelSetsMenu::FillOpenMenu);
    FillOpenMenu();

    AskChoice = [](const QString& text, const QStringList& choices) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Level Set"), text);
        QList<QAbstractButton*> buttons;
        for (const QString& choice : choices)
            buttons << box.addButton(choice, QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        if (!buttons.isEmpty())
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
        box.exec();
        // Cancel, or closing the box, is not among the choice buttons, so indexOf gives -1.
        return int(buttons.indexOf(box.clickedButton()));
    };
    AskName = [](const QString& text, const QString& suggestion) {
        // An empty name comes back on Cancel, and every caller treats it as giving up.
        return QInputDialog::getText(nullptr, QStringLiteral("Level Set"), text, QLineEdit::Normal,
                                     suggestion);
    };
    AskFolder = [] {
        return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Open a Level Set"));
    };
}

TLevelSetsMenu::~TLevelSetsMenu() = default;

QAction* TLevelSetsMenu::CreateAction(const QString& name, const QString& text,
                                      void (TLevelSetsMenu::*handler)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, TEditorApplication::Protected(this, handler));
    return action;
}

void TLevelSetsMenu::FillOpenMenu()
{
    menOpenSet->clear();
    QStringList names{ShippedName};
    for (const std::string& name : sets.Names())
        names << QString::fromStdString(name);
    for (const QString& name : names) {
        QAction* action = menOpenSet->addAction(name);
        action->setCheckable(true);
        // The check mark goes on the set whose folder is the one in use, so opening a set's folder
        // through Open Folder checks that set.
        action->setChecked(SameFolder(FolderOf(name), setFolder));
        connect(action, &QAction::triggered, this,
                [this, name] { TEditorApplication::Protect([&] { OpenSet(name); }); });
    }
}

QString TLevelSetsMenu::FolderOf(const QString& name) const
{
    return name == ShippedName ? shippedFolder
                               : QString::fromStdString(sets.FolderOf(name.toStdString()));
}

QString TLevelSetsMenu::NameOf(const QString& folder) const
{
    if (SameFolder(folder, shippedFolder))
        return ShippedName;
    for (const std::string& name : sets.Names()) {
        const QString set = QString::fromStdString(name);
        if (SameFolder(folder, FolderOf(set)))
            return set;
    }
    // A folder that belongs to no set is named by its native absolute path.
    return QDir::toNativeSeparators(QDir(folder).absolutePath());
}

bool TLevelSetsMenu::Shared(const QString& folder) const
{
    // Only the shipped folder can be shared, and only when shippedShared says so.
    return shippedShared && SameFolder(folder, shippedFolder);
}

void TLevelSetsMenu::FormCreate()
{
    const QFileInfo shipped(shippedFolder);
    // A shipped folder that is not shared and can be written is used directly and never triggers
    // the offer.
    if (!shippedShared && shipped.isDir() && shipped.isWritable()) {
        UseSet(ShippedName, shippedFolder);
        return;
    }
    const std::vector<std::string> names = sets.Names();
    if (!names.empty()) {
        // FirstSetName is preferred when it exists; otherwise the first name that Names returns.
        const QString first = sets.Has(FirstSetName.toStdString())
                                  ? FirstSetName
                                  : QString::fromStdString(names.front());
        UseSet(first, FolderOf(first));
        return;
    }
    // The offer is made only when no set of the designer's exists and the shipped folder cannot be
    // used for editing.
    UseSet(ShippedName, shippedFolder);
    // Asked once the window is up, over it.
    QTimer::singleShot(0, this, &TLevelSetsMenu::OfferFirstSet);
}

void TLevelSetsMenu::OfferFirstSet()
{
    const int choice = AskChoice(
        QStringLiteral("The levels of %1 cannot be changed here. Make a level set of your own, "
                       "\"%2\", in %3?")
            .arg(ShippedName, FirstSetName, QString::fromStdString(sets.RootFolder())),
        {QStringLiteral("Empty Set"), QStringLiteral("Copy of %1").arg(ShippedName)});
    // -1 is Cancel, 0 an empty set and 1 a copy of the shipped levels.
    if (choice < 0)
        return;
    // The timer call runs outside any Protected handler, so Protect reports a failure to make the
    // set.
    TEditorApplication::Protect([&] {
        MakeSet(FirstSetName, choice == 1);
        NewLevel();
    });
}

void TLevelSetsMenu::menNewSetClick()
{
    // ConfirmSave comes before any question, so a designer who refuses leaves everything as it
    // was.
    if (!ConfirmSave())
        return;
    const QString name = AskName(QStringLiteral("Name of the new level set:"), FirstSetName);
    if (name.isEmpty())
        return;
    // MakeSet raises before NewLevel when the set cannot be made, so the grid keeps its level.
    MakeSet(name, false);
    NewLevel();
}

void TLevelSetsMenu::menCopyShippedSetClick()
{
    if (!ConfirmSave())
        return;
    const QString name =
        AskName(QStringLiteral("Name of the new level set with the levels of %1:").arg(ShippedName),
                QStringLiteral("My %1").arg(ShippedName));
    if (name.isEmpty())
        return;
    MakeSet(name, true);
    NewLevel();
}

void TLevelSetsMenu::menOpenFolderClick()
{
    if (!ConfirmSave())
        return;
    const QString folder = AskFolder();
    if (folder.isEmpty())
        return;
    // cleanPath drops any trailing separators, and one '/' is appended because the panel joins
    // folder and file names directly: "levels/extra//" becomes "levels/extra/".
    const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
    UseSet(NameOf(path), path);
    NewLevel();
}

void TLevelSetsMenu::OpenSet(const QString& name)
{
    const QString folder = FolderOf(name);
    // Choosing the set already in use does nothing, not even asking to save.
    if (SameFolder(folder, setFolder) || !ConfirmSave())
        return;
    UseSet(name, folder);
    NewLevel();
}

void TLevelSetsMenu::MakeSet(const QString& name, bool copyShipped)
{
    std::string problem;
    if (!sets.Create(name.toStdString(), &problem))
        throw EInOutError(QStringLiteral("Cannot make the level set"), name,
                          QString::fromStdString(problem));
    const QString folder = FolderOf(name);
    if (copyShipped) {
        // Copies level1.txt up to the count that LevelSets gives for the shipped folder. Each file
        // is read as a regular file of at most MaxLevelFileSize and written with SafeWriteFile;
        // any failure raises before UseSet runs.
        const int count = LevelSets::CountLevels(shippedFolder.toStdString());
        for (int number = 1; number <= count; ++number) {
            const QString file = QStringLiteral("level%1.txt").arg(number);
            SafeWriteFile(folder + file, ReadRegularFile(shippedFolder + file, MaxLevelFileSize));
        }
    }
    UseSet(name, folder);
}

void TLevelSetsMenu::UseSet(const QString& name, const QString& folder)
{
    setName = name;
    setFolder = folder;
    // UseFolder refills the list, after recovering a stopped renumbering unless the folder is
    // shared; SetChanged follows once the list shows the new set.
    levels.UseFolder(folder, Shared(folder));
    emit SetChanged();
}

bool TLevelSetsMenu::SaveElsewhere(const QString& problem)
{
    QStringList names;
    // Every set of the designer's is offered except the one whose folder the panel lists now.
    for (const std::string& name : sets.Names())
        if (!SameFolder(FolderOf(QString::fromStdString(name)), levels.Folder()))
            names << QString::fromStdString(name);
    QStringList choices;
    for (const QString& name : names)
        choices << QStringLiteral("Save in \"%1\"").arg(name);
    choices << QStringLiteral("Save in a New Set...");
    const int choice = AskChoice(
        problem + QStringLiteral("\n\nSave the level as a new level of one of your level sets?"),
        choices);
    if (choice < 0)
        return false;
    QString name;
    // With sets A and B offered, choice 0 or 1 picks one of them, and 2, the last button, makes a
    // new set.
    if (choice < names.size()) {
        name = names[choice];
    } else {
        name = AskName(QStringLiteral("Name of the new level set:"), FirstSetName);
        if (name.isEmpty())
            return false;
        std::string why;
        if (!sets.Create(name.toStdString(), &why))
            throw EInOutError(QStringLiteral("Cannot make the level set"), name,
                              QString::fromStdString(why));
    }
    // The switch comes before NewLevelFileName, so the number follows the new set's list; the
    // level is then saved and highlighted there.
    UseSet(name, FolderOf(name));
    const QString path = levels.NewLevelFileName();
    document.Save(path);
    levels.AddSavedLevel(path);
    return true;
}
