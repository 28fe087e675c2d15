// The editor's level sets: an installed editor works on the player's own
// sets (the first-start offer of "My levels", empty or as a copy of the
// shipped set), the Level Set menu makes and opens sets, the window title
// names the set, and a level that cannot be saved where it belongs goes
// into one of the player's sets.
#include "EditorFixtures.h"
#include "MainFormTest.h"

#include <QDir>
#include <QMenu>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class LevelSetsMenuTest : public MainFormTest {
protected:
    // The layout an install writes: the program in <prefix>/bin, the data
    // in <prefix>/share/tarvolin, where the editor then works.
    void Install()
    {
        programFolder = QString::fromStdString(work.File("prefix/bin")) + QLatin1Char('/');
        fs::create_directories(work.File("prefix/bin"));
        work.Write("prefix/share/tarvolin/data/levels/level1.txt", CanonicalLevel({"1."}));
        work.Write("prefix/share/tarvolin/data/levels/level2.txt", CanonicalLevel({"2."}));
        fs::create_directory_symlink(work.File("editor"),
                                     work.File("prefix/share/tarvolin/editor"));
        QDir::setCurrent(QString::fromStdString(work.File("prefix/share/tarvolin")));
    }

    std::string SetFile(const std::string& set, const std::string& name) const
    {
        return work.File("xdg-data/tarvolin/sets/" + set + "/" + name);
    }

    void PaintAndSave()
    {
        Click(BrickButton(4));
        ClickCell(3, 0);
        Click(form->btnSaveLevel);
    }

    // The title without the mark of a changed level.
    QString Title() const { return form->windowTitle().remove("[*]"); }

    // The Open Set menu's entries, the shown set's marked with "*".
    QStringList OpenSetEntries() const
    {
        emit form->Sets->menOpenSet->aboutToShow();
        QStringList listed;
        for (QAction* action : form->Sets->menOpenSet->actions())
            listed << action->text() + (action->isChecked() ? "*" : "");
        return listed;
    }

    void ChooseInOpenSet(const QString& name) const
    {
        emit form->Sets->menOpenSet->aboutToShow();
        for (QAction* action : form->Sets->menOpenSet->actions())
            if (action->text() == name)
                return action->trigger();
        ADD_FAILURE() << "no set " << name.toStdString() << " in the menu";
    }

    void OpenFolder(const std::string& folder)
    {
        names = {Q(folder)};
        form->Sets->menOpenFolder->trigger();
    }
};

struct OfferCase {
    const char* title;
    int choice; // -1: declined
    const char* set;
    QStringList captions;
    const char* saved; // the file a new level goes to, in the set
    friend void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.title; }
};

class FirstStartTest : public LevelSetsMenuTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(FirstStartTest, InstalledEditorOffersASetOfThePlayersOwn)
{
    Install();
    choices = {GetParam().choice};
    Open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return choices.empty(); }, 5000));
    QTest::qWait(50);

    ASSERT_EQ(1, questions.size());
    EXPECT_TRUE(questions[0].contains("\"My levels\"")) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains(QString::fromStdString(work.File("xdg-data/tarvolin/sets"))))
        << questions[0].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
    EXPECT_EQ(GetParam().captions, Captions());
    EXPECT_EQ(QStringLiteral("Tarvolin Level Editor - %1 - New one").arg(GetParam().set), Title());

    if (GetParam().choice < 0)
        return;
    PaintAndSave();
    EXPECT_EQ(CanonicalLevel({"......5."}), TempDir::Read(SetFile("My levels", GetParam().saved)));
    if (GetParam().choice == 1) {
        EXPECT_EQ(CanonicalLevel({"1."}), TempDir::Read(SetFile("My levels", "level1.txt")));
    }
    // The shipped levels stay as they were.
    EXPECT_FALSE(fs::exists(work.File("prefix/share/tarvolin/data/levels/level3.txt")));
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstStartTest,
    ::testing::Values(
        OfferCase{"empty set", 0, "My levels", {}, "level1.txt"},
        OfferCase{
            "copy of the shipped set", 1, "My levels", {"level1.txt", "level2.txt"}, "level3.txt"},
        OfferCase{"declined", -1, "Tarvolin", {"level1.txt", "level2.txt"}, ""}));

TEST_F(LevelSetsMenuTest, InstalledEditorOpensThePlayersSetWithoutAsking)
{
    Install();
    work.Write("xdg-data/tarvolin/sets/Another/level1.txt", CanonicalLevel({"3."}));
    work.Write("xdg-data/tarvolin/sets/My levels/level1.txt", CanonicalLevel({"4."}));
    Open();
    QTest::qWait(50);
    EXPECT_TRUE(questions.isEmpty()) << ::testing::PrintToString(questions);
    EXPECT_EQ("Tarvolin Level Editor - My levels - New one", Title());
    SelectLevel("level1.txt");
    EXPECT_EQ(4, Cell(0, 0).Brick);
}

TEST_F(LevelSetsMenuTest, MenuMakesCopiesAndOpensSets)
{
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    Open();
    EXPECT_EQ("Tarvolin Level Editor - Tarvolin - New one", Title());

    // A new empty set, after the question for the changed level.
    Click(BrickButton(0));
    ClickCell(0, 0);
    answers = {QMessageBox::Discard};
    names = {"Second"};
    form->Sets->menNewSet->trigger();
    EXPECT_EQ("Tarvolin Level Editor - Second - New one", Title());
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_TRUE(fs::is_directory(SetFile("Second", "")));

    // A copy of the shipped set.
    names = {"Copied"};
    form->Sets->menCopyShippedSet->trigger();
    EXPECT_EQ(QStringList{"level1.txt"}, Captions());
    EXPECT_EQ(CanonicalLevel({"1."}), TempDir::Read(SetFile("Copied", "level1.txt")));

    // The Open Set menu lists the shipped set and the player's, the shown
    // one checked; a name that cannot be a set's is refused with why.
    EXPECT_EQ((QStringList{"Tarvolin", "Copied*", "Second"}), OpenSetEntries());
    ChooseInOpenSet("Tarvolin");
    EXPECT_EQ("Tarvolin Level Editor - Tarvolin - New one", Title());
    names = {"a/b"};
    form->Sets->menNewSet->trigger();
    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("/")) << errors[0].toStdString();
    EXPECT_EQ("Tarvolin Level Editor - Tarvolin - New one", Title());
}

// Every way to another set asks first about the changed level: Cancel
// keeps the set and the change (and asks nothing more), Discard goes.
struct SwitchCase {
    const char* title;
    QAction* TLevelSetsMenu::*action; // null: the set "Other" in Open Set
    const char* answer;               // the name or folder asked for then
    const char* set;                  // shown afterwards
    friend void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.title; }
};

class SetSwitchTest : public LevelSetsMenuTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    void Switch()
    {
        if (GetParam().answer)
            names = {GetParam().answer};
        if (GetParam().action)
            (form->Sets.get()->*GetParam().action)->trigger();
        else
            ChooseInOpenSet("Other");
    }
};

TEST_P(SetSwitchTest, AsksAboutTheChangedLevelFirst)
{
    const QString question = "Level changed, save changes to disk?";
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    work.Write("xdg-data/tarvolin/sets/Other/level1.txt", CanonicalLevel({"3."}));
    Open();
    SelectLevel("level1.txt");
    Click(BrickButton(4));
    ClickCell(3, 0);

    answers = {QMessageBox::Cancel};
    Switch();
    EXPECT_EQ(QStringList{question}, questions);
    EXPECT_EQ("Tarvolin Level Editor - Tarvolin - level1.txt", Title());
    EXPECT_EQ(5, Cell(3, 0).Brick);
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ("level1.txt", SelectedCaption());

    answers = {QMessageBox::Discard};
    questions.clear();
    Switch();
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_EQ(question, questions[0]);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(QStringLiteral("Tarvolin Level Editor - %1 - New one").arg(GetParam().set), Title());
    EXPECT_EQ(0, Cell(3, 0).Brick);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(CanonicalLevel({"1."}), TempDir::Read(work.File("data/levels/level1.txt")));
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SetSwitchTest,
    ::testing::Values(SwitchCase{"OpenSet", nullptr, nullptr, "Other"},
                      SwitchCase{"NewSet", &TLevelSetsMenu::menNewSet, "Second", "Second"},
                      SwitchCase{"CopyShippedSet", &TLevelSetsMenu::menCopyShippedSet, "Copied",
                                 "Copied"},
                      SwitchCase{"OpenFolder", &TLevelSetsMenu::menOpenFolder,
                                 "xdg-data/tarvolin/sets/Other", "Other"}),
    [](const auto& info) { return std::string(info.param.title); });

// A folder opened by hand is known by its folder, not its last name: one
// named like the shipped set or a player's set is neither of them, and the
// set of that name still opens.
TEST_F(LevelSetsMenuTest, FoldersAreToldApartFromSetsOfTheirName)
{
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    work.Write("xdg-data/tarvolin/sets/Mine/level1.txt", CanonicalLevel({"2."}));
    work.Write("elsewhere/Tarvolin/level1.txt", CanonicalLevel({"3."}));
    work.Write("elsewhere/Mine/level1.txt", CanonicalLevel({"4."}));
    Open();
    const auto corner = [this] {
        SelectLevel("level1.txt");
        return int(Cell(0, 0).Brick);
    };

    OpenFolder("elsewhere/Tarvolin");
    EXPECT_EQ(3, corner());
    EXPECT_EQ("Tarvolin Level Editor - " + Q(work.File("elsewhere/Tarvolin")) + " - level1.txt",
              Title());
    EXPECT_EQ((QStringList{"Tarvolin", "Mine"}), OpenSetEntries());
    ChooseInOpenSet("Tarvolin");
    EXPECT_EQ(1, corner());
    EXPECT_EQ((QStringList{"Tarvolin*", "Mine"}), OpenSetEntries());

    OpenFolder("elsewhere/Mine");
    EXPECT_EQ(4, corner());
    ChooseInOpenSet("Mine");
    EXPECT_EQ(2, corner());
    EXPECT_EQ("Tarvolin Level Editor - Mine - level1.txt", Title());

    // A set's own folder, opened by hand, is that set.
    OpenFolder(work.File("data/levels"));
    EXPECT_EQ("Tarvolin Level Editor - Tarvolin - New one", Title());
    EXPECT_EQ((QStringList{"Tarvolin*", "Mine"}), OpenSetEntries());
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

TEST_F(LevelSetsMenuTest, LevelThatCannotBeSavedGoesIntoAPlayersSet)
{
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    work.Write("xdg-data/tarvolin/sets/Mine/level1.txt", CanonicalLevel({"2."}));
    Open();
    SelectLevel("level1.txt");
    Click(BrickButton(4));
    ClickCell(3, 0);
    // The set's folder can no longer be written to.
    fs::remove_all(work.File("data/levels"));
    choices = {0};
    Click(form->btnSaveLevel);

    ASSERT_EQ(1, questions.size());
    EXPECT_TRUE(questions[0].contains("data/levels/level1.txt")) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains("Save in \"Mine\"")) << questions[0].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
    EXPECT_EQ(CanonicalLevel({"1.....5."}), TempDir::Read(SetFile("Mine", "level2.txt")));
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt"}), Captions());
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_EQ("Tarvolin Level Editor - Mine - level2.txt", Title());
}

// The shipped set of an installed game is never changed, however it came
// to be open: after the first start's offer was declined, or from the menu.
struct ShippedCase {
    const char* title;
    bool fromMenu;
    QStringList saveChoices; // what the save's offer lists
    const char* savedSet;    // where the painted level goes
    const char* savedFile;
    friend void PrintTo(const ShippedCase& c, std::ostream* out) { *out << c.title; }
};

class ShippedSetTest : public LevelSetsMenuTest, public ::testing::WithParamInterface<ShippedCase> {
protected:
    const std::string Shipped = "prefix/share/tarvolin/data/levels/";

    void OpenShipped()
    {
        Install();
        if (GetParam().fromMenu)
            work.Write("xdg-data/tarvolin/sets/My levels/level1.txt", CanonicalLevel({"3."}));
        else
            choices = {-1};
        Open();
        if (GetParam().fromMenu) {
            emit form->Sets->menOpenSet->aboutToShow();
            form->Sets->menOpenSet->actions().front()->trigger();
        } else {
            ASSERT_TRUE(QTest::qWaitFor([this] { return choices.empty(); }, 5000));
        }
        ASSERT_EQ("Tarvolin Level Editor - Tarvolin - New one", Title());
        questions.clear();
    }

    void ExpectShippedUnchanged() const
    {
        EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt"}),
                  FolderEntries(work.File(Shipped)));
        EXPECT_EQ(CanonicalLevel({"1."}), TempDir::Read(work.File(Shipped + "level1.txt")));
        EXPECT_EQ(CanonicalLevel({"2."}), TempDir::Read(work.File(Shipped + "level2.txt")));
    }
};

TEST_P(ShippedSetTest, SavingOffersAPlayersSet)
{
    OpenShipped();
    SelectLevel("level1.txt");
    Click(BrickButton(4));
    ClickCell(3, 0);
    Activate();
    choices = {0};
    if (GetParam().savedSet == std::string("Mine"))
        names = {"Mine"};
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_FALSE(questions.isEmpty());
    EXPECT_TRUE(questions[0].contains("data/levels/level1.txt")) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains("shared by every user")) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].endsWith("[" + GetParam().saveChoices.join(" | ") + "]"))
        << questions[0].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
    ExpectShippedUnchanged();
    EXPECT_EQ(CanonicalLevel({"1.....5."}),
              TempDir::Read(SetFile(GetParam().savedSet, GetParam().savedFile)));
    EXPECT_EQ(QStringLiteral("Tarvolin Level Editor - %1 - %2")
                  .arg(GetParam().savedSet, GetParam().savedFile),
              Title());
}

TEST_P(ShippedSetTest, LevelsAreNeitherDeletedNorMovedNorDuplicated)
{
    OpenShipped();
    SelectLevel("level1.txt");
    form->menDeleteLevel->trigger();
    form->menMoveLevelDown->trigger();
    form->menDuplicateLevel->trigger();
    SelectLevel("level2.txt");
    form->menMoveLevelUp->trigger();

    EXPECT_TRUE(questions.isEmpty()) << ::testing::PrintToString(questions);
    ASSERT_EQ(4, errors.size()) << ::testing::PrintToString(errors);
    for (const QString& error : errors)
        EXPECT_TRUE(error.contains("shared by every user")) << error.toStdString();
    EXPECT_TRUE(errors[0].contains("level1.txt")) << errors[0].toStdString();
    ExpectShippedUnchanged();
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt"}), Captions());
    EXPECT_EQ("level2.txt", SelectedCaption());
}

// Undoing the way into another set brings a shipped level back into the
// grid with its file; saving it still does not write there.
TEST_F(LevelSetsMenuTest, ShippedLevelBroughtBackByUndoIsNotSavedInPlace)
{
    Install();
    work.Write("xdg-data/tarvolin/sets/My levels/level1.txt", CanonicalLevel({"3."}));
    Open();
    ChooseInOpenSet("Tarvolin");
    SelectLevel("level1.txt");
    Click(BrickButton(4));
    ClickCell(3, 0);
    answers = {QMessageBox::Discard};
    ChooseInOpenSet("My levels");
    form->menUndo->trigger();
    ASSERT_EQ(5, Cell(3, 0).Brick);

    choices = {0};
    names = {"Mine"};
    Click(form->btnSaveLevel);
    EXPECT_EQ(CanonicalLevel({"1."}),
              TempDir::Read(work.File("prefix/share/tarvolin/data/levels/level1.txt")));
    EXPECT_EQ(CanonicalLevel({"1.....5."}), TempDir::Read(SetFile("Mine", "level1.txt")));
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Opened, ShippedSetTest,
    ::testing::Values(
        ShippedCase{"OfferDeclined", false, {"Save in a New Set..."}, "Mine", "level1.txt"},
        ShippedCase{"FromTheMenu",
                    true,
                    {"Save in \"My levels\"", "Save in a New Set..."},
                    "My levels",
                    "level2.txt"}),
    [](const auto& info) { return std::string(info.param.title); });

} // namespace
