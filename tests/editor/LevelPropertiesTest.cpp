/*
 * Exercises the main form's music chooser, problem checker and skin chooser against a work folder
 * whose music tracks are placeholder files. Choices and Problems read the combo box and the
 * problem list as text, and Saved reads a level file back. Each test works through the widgets and
 * compares what they show with what lands on disk.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {

class LevelPropertiesTest : public MainFormTest {
protected:
    LevelPropertiesTest()
    {
        // Written unsorted; the chooser lists them alphabetically, and a new level takes the first
        // entry.
        for (const char* track : {"drive.ogg", "calm.ogg", "tension.ogg"})
            work.Write(std::string("data/music/") + track, "not really music");
    }

    QStringList Choices() const { return ItemTexts(form->cbMusic); }
    void ChooseTrack(const QString& text) const { Choose(form->cbMusic, text); }
    QStringList Problems() const { return ItemTexts(form->lvProblems); }

    std::string Saved(const std::string& name) const
    {
        return TempDir::Read(work.File("data/levels/" + name));
    }
};

TEST_F(LevelPropertiesTest, NewLevelPlaysTheFirstTrackAndTheChoiceIsTheNameLine)
{
    Open();
    EXPECT_EQ((QStringList{"calm.ogg", "drive.ogg", "tension.ogg"}), Choices());
    EXPECT_EQ("calm.ogg", form->cbMusic->currentText());
    Click(BrickButton(0));
    ClickCell(0, 0);
    Click(form->btnSaveLevel);
    // The saved file's name line carries the chosen track.
    EXPECT_EQ(CanonicalLevel({"1."}, "calm.ogg"), Saved("level1.txt"));

    ChooseTrack("tension.ogg");
    EXPECT_TRUE(form->isWindowModified());
    Click(form->btnSaveLevel);
    EXPECT_EQ(CanonicalLevel({"1."}, "tension.ogg"), Saved("level1.txt"));
    // Choosing a track is a step like any other.
    form->UndoStack->undo();
    EXPECT_EQ("calm.ogg", form->cbMusic->currentText());
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(LevelPropertiesTest, MissingTrackShowsInTheChooserAndTheChecker)
{
    WriteLevel("level1.txt", CanonicalLevel({"1."}, "gone.ogg"));
    WriteLevel("level2.txt", CanonicalLevel({"1."}));
    Open();
    SelectLevel("level1.txt");
    // A track named in the file but absent from data/music still shows, marked missing, and the
    // checker reports it until another track is chosen.
    EXPECT_EQ("gone.ogg (missing)", form->cbMusic->currentText());
    EXPECT_EQ(QStringList{"Music track \"gone.ogg\" is missing from data/music/"}, Problems());
    ChooseTrack("drive.ogg");
    EXPECT_TRUE(Problems().isEmpty());

    // Choosing a track changed level1, so leaving it asks first, and Discard drops the change.
    answers = {QMessageBox::Discard};
    SelectLevel("level2.txt");
    EXPECT_EQ("(no track)", form->cbMusic->currentText());
    EXPECT_TRUE(Problems().isEmpty());
}

TEST_F(LevelPropertiesTest, CheckerFollowsThePaintingAndShowsTheCell)
{
    Open();
    EXPECT_EQ(QStringList{"No breakable brick: the level ends at once"}, Problems());
    Click(BrickButton(9)); // fixed
    Click(PowerUpButton(0));
    // The chosen brick and power-up are painted by the same click; the problem text counts from 1,
    // so ClickCell(7, 4) reads as column 8, row 5.
    ClickCell(7, 4);
    EXPECT_EQ((QStringList{"No breakable brick: the level ends at once",
                           "Power-up on a fixed brick never drops (column 8, row 5)"}),
              Problems());

    // Wall in a brick at (3, 1): fixed bricks left, right and below it.
    Click(form->Palettes->btnNoPowerUp);
    // Paints every listed cell fixed with no power-up; the breakable brick placed next at (3,1)
    // then removes the first problem.
    Drag({{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}, {4, 1}, {4, 0}});
    Click(BrickButton(0));
    ClickCell(3, 1);
    EXPECT_EQ((QStringList{"No ball can reach this brick (column 4, row 2)",
                           "Power-up on a fixed brick never drops (column 8, row 5)"}),
              Problems());

    form->lvProblems->setCurrentRow(0);
    // Clicking the first problem moves the cursor and mark to (3,1) without painting, although a
    // brick is still chosen.
    emit form->lvProblems->itemClicked(form->lvProblems->item(0));
    EXPECT_EQ(3, form->dgrdField->Col());
    EXPECT_EQ(1, form->dgrdField->Row());
    EXPECT_EQ(QPoint(3, 1), form->dgrdField->Marked());
    EXPECT_EQ(1, Cell(3, 1).Brick); // selected, not painted over
    // The cursor keys move on from there without painting.
    QTest::keyClick(form->dgrdField, Qt::Key_Right);
    QTest::keyClick(form->dgrdField, Qt::Key_Right);
    // (4,1) keeps the wall's value 10 and (5,1) stays empty, so moving by keys paints nothing.
    EXPECT_EQ(10, Cell(4, 1).Brick);
    EXPECT_EQ(0, Cell(5, 1).Brick);
    // Changing the current row alone, with no click signal, moves the mark to the power-up's cell.
    form->lvProblems->setCurrentRow(1);
    EXPECT_EQ(QPoint(7, 4), form->dgrdField->Marked());
}

TEST_F(LevelPropertiesTest, SkinsShowTheGamesPictures)
{
    const QColor defaultBrick(10, 200, 30), skinBrick(200, 10, 30), skinPowerUp(20, 20, 220);
    QImage brick(15, 9, QImage::Format_RGB32);
    brick.fill(defaultBrick);
    std::filesystem::create_directories(work.File("data/images/neon"));
    brick.save(QString::fromStdString(work.File("data/images/brick001.png")));
    brick.fill(skinBrick);
    brick.save(QString::fromStdString(work.File("data/images/neon/brick001.png")));
    QImage sheet(161, 77, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int y = 0; y < 11; ++y)
        for (int x = 23; x < 46; ++x) // the second column: kind 2
            sheet.setPixelColor(x, y, skinPowerUp);
    sheet.save(QString::fromStdString(work.File("data/images/neon/powerup.png")));
    WriteLevel("level1.txt", CanonicalLevel({"1E2."}));
    Open();
    SelectLevel("level1.txt");

    EXPECT_EQ((QStringList{"Editor pictures", "Game: default", "Game: neon"}),
              ItemTexts(form->cbSkin));

    // Grabs the grid as drawn and reads the pixel at an offset from a row-0 cell's top-left
    // corner: (2,2) lands on the brick, and (10,10) on the power-up drawn over it.
    auto shownAt = [this](int column, QPoint offset) {
        const QImage shot = form->dgrdField->grab().toImage();
        return shot.pixelColor(form->dgrdField->CellRect(column, 0).topLeft() + offset);
    };
    EXPECT_EQ(BrickColor(1), shownAt(0, {2, 2}));
    Choose(form->cbSkin, "Game: neon");
    EXPECT_EQ(skinBrick, shownAt(0, {2, 2}));
    EXPECT_EQ(skinPowerUp, shownAt(0, {10, 10}));
    // Missing from the skin: the default set's picture, then the editor's.
    Choose(form->cbSkin, "Game: default");
    // The default set has a picture only for brick 1, so brick 2 in column 1 falls back to the
    // editor's colour.
    EXPECT_EQ(defaultBrick, shownAt(0, {2, 2}));
    EXPECT_EQ(BrickColor(2), shownAt(1, {2, 2}));
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

} // namespace
