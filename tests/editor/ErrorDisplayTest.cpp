/*
 * Checks how the editor reports failures and keeps working after them: an exception leaving an
 * event handler, palette pictures that are missing, cut short or not regular files, a missing
 * toolbar picture, and entries in the level list that are special files. The tests build on
 * MainFormTest, whose errors list collects the messages shown. Each test counts those messages, so
 * that every broken file is named exactly once. It then checks that the window still lists levels,
 * draws placeholders or fallback pictures, and paints. One test checks that keyboard shortcuts
 * reach their handlers, including a button's delayed animated click.
 */
#include "EInOutError.h"
#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"
#include "TEditorApplication.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <sys/stat.h>

namespace {

// An object whose event handler fails the way a handler with a file error does.
class FailingReceiver : public QObject {
public:
    // Throws only for QEvent::User; every other event goes to QObject's own handling.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw EInOutError(QStringLiteral("Cannot open"), QStringLiteral("x.txt"),
                              QStringLiteral("broken"));
        return QObject::event(event);
    }
};

using ErrorDisplayTest = MainFormTest;

TEST_F(ErrorDisplayTest, ErrorsLeavingEventHandlersReachTheDisplay)
{
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    // The message puts the action first, then the file name in quotes, then the reason after a
    // colon.
    EXPECT_EQ(QStringList{"Cannot open \"x.txt\": broken"}, errors);
}

struct BrokenBitmapCase {
    const char* title;
    const char* file;
    // For a cut file the test keeps the file but drops its last 40 bytes.
    bool cut; // cut inside its pixels rather than missing
    const char* reason;
    const char* level; // a level showing that picture at (1, 0)
    QPoint corner;     // the picture's top-left corner in its cell, at the first scale
    friend void PrintTo(const BrokenBitmapCase& c, std::ostream* out) { *out << c.title; }
};

class BrokenBitmapTest : public MainFormTest,
                         public ::testing::WithParamInterface<BrokenBitmapCase> {};

// The picture is named once and drawn as a crossed box, so what stands in
// the file stays visible and paintable.
TEST_P(BrokenBitmapTest, IsNamedAndShownAsAPlaceholder)
{
    WriteLevel("level1.txt", CanonicalLevel({GetParam().level}));
    const std::string path = work.File(GetParam().file);
    if (GetParam().cut) {
        const std::string whole = TempDir::Read(path);
        // Dropping the last 40 bytes leaves a header that promises more pixels than the file
        // holds.
        work.Write(GetParam().file, whole.substr(0, whole.size() - 40));
    } else {
        std::filesystem::remove(path);
    }
    Open();

    // The picture is drawn on several cells and scales, yet it is reported only once.
    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains(GetParam().file)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(GetParam().reason)) << errors[0].toStdString();
    EXPECT_EQ(QStringList{"level1.txt"}, Captions());
    // All 10 brick and 6 power-up buttons are still there, the broken one included.
    EXPECT_EQ(10 + 6, form->tbBricks->actions().size() + form->tbPowerUps->actions().size());
    SelectLevel("level1.txt");
    const QImage shot = form->dgrdField->grab().toImage();
    const QPoint corner = form->dgrdField->CellRect(1, 0).topLeft() + GetParam().corner;
    EXPECT_EQ(QColor(Qt::red), shot.pixelColor(corner)); // the box's frame
    // The box's frame is red at the corner, and 10 pixels to the right and 2 down its inside is
    // white.
    EXPECT_EQ(QColor(Qt::white), shot.pixelColor(corner + QPoint(10, 2)));

    Click(ButtonWithHint(form->tbBricks, "Brick Fixed"));
    Click(ButtonWithHint(form->tbPowerUps, "PowerUp - Wall"));
    ClickCell(2, 0);
    // Pictures other than the broken one still paint, and the cell gets brick 10 and power-up 6.
    EXPECT_EQ(10, Cell(2, 0).Brick);
    EXPECT_EQ(6, Cell(2, 0).PowerUp);
    // Painting and redrawing raised no further message.
    EXPECT_EQ(1, errors.size());
}

// Each level text holds two characters per cell, so the picture under test sits in cell 1. corner
// is where the picture begins inside that cell at the first scale: (0,0) for the brick and (7,7)
// for the power-up.
INSTANTIATE_TEST_SUITE_P(
    Bitmaps, BrokenBitmapTest,
    ::testing::Values(BrokenBitmapCase{"missing",
                                       "editor/images/brick003.bmp",
                                       false,
                                       "No such file or directory",
                                       "..3.",
                                       {0, 0}},
                      BrokenBitmapCase{
                          "cut", "editor/images/pu_vio.bmp", true, "cut short", "..1E", {7, 7}}));

// A FIFO in place of a picture would block the editor in its open for good;
// it is refused at once like any picture that cannot be read.
TEST_F(ErrorDisplayTest, PicturesThatAreNoFilesAreRefusedWithoutWaiting)
{
    std::filesystem::remove(work.File("editor/images/brick003.bmp"));
    // Opening a FIFO for reading waits for a writer, so the test would hang if the editor tried to
    // read it.
    ASSERT_EQ(0, mkfifo(work.File("editor/images/brick003.bmp").c_str(), 0644));
    QImage picture(15, 9, QImage::Format_RGB32);
    picture.fill(Qt::red);
    std::filesystem::create_directories(work.File("data/images/neon"));
    picture.save(QString::fromStdString(work.File("data/images/brick001.png")));
    // The default set has a readable red brick001.png, while the neon skin's copy of it is a FIFO.
    ASSERT_EQ(0, mkfifo(work.File("data/images/neon/brick001.png").c_str(), 0644));
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    Open();

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("editor/images/brick003.bmp")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("Not a regular file")) << errors[0].toStdString();
    // The FIFO brick still gets its button; only its picture is refused.
    EXPECT_EQ(10, form->tbBricks->actions().size());

    // The skin's picture falls back to the default set's, and the status
    // bar says so.
    SelectLevel("level1.txt");
    Choose(form->cbSkin, "Game: neon");
    const QImage shot = form->dgrdField->grab().toImage();
    // A red pixel inside cell (0,0) shows that the default set's picture was drawn in place of the
    // skin's.
    EXPECT_EQ(QColor(Qt::red),
              shot.pixelColor(form->dgrdField->CellRect(0, 0).topLeft() + QPoint(2, 2)));
    // The skin's fallback adds no error message; it is reported only in the status bar.
    EXPECT_EQ(1, errors.size());
    const QString status = form->statusBar()->currentMessage();
    EXPECT_TRUE(status.contains("data/images/neon/brick001.png")) << status.toStdString();
}

TEST_F(ErrorDisplayTest, MissingToolbarPictureIsReportedAndTheWindowWorks)
{
    WriteLevel("level1.txt", CanonicalLevel({}));
    std::filesystem::remove(work.File("editor/images/save.png"));
    Open();

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("editor/images/save.png")) << errors[0].toStdString();
    EXPECT_EQ(QStringList{"level1.txt"}, Captions());
    // BrickButton(9) is the tenth brick button, so the palette was built in full.
    ASSERT_NE(nullptr, BrickButton(9));
}

TEST_F(ErrorDisplayTest, ShortcutsReachTheHandlers)
{
    Open();
    Activate();
    Click(BrickButton(0));
    ClickCell(0, 0);

    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S saved the new level, and its file name is now set.
    EXPECT_EQ("data/levels/level1.txt", form->Level.FileName);

    // A button's shortcut clicks it the animated way, a moment later.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    // Waits up to 5000 ms, since the shortcut clicks the button only after the animation.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->Level.FileName.isEmpty(); }, 5000));
    EXPECT_EQ("Level: New one", form->labLevel->text());
}

TEST_F(ErrorDisplayTest, SpecialFilesInTheListGiveAFileError)
{
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    ASSERT_EQ(0, mkfifo(work.File("data/levels/level2.txt").c_str(), 0644));
    // A symlink to /dev/zero never ends when read, so like the FIFO it must be refused before it
    // is opened.
    std::filesystem::create_symlink("/dev/zero", work.File("data/levels/level3.txt"));
    Open();
    SelectLevel("level1.txt");

    for (const char* caption : {"level2.txt", "level3.txt"}) {
        SCOPED_TRACE(caption);
        errors.clear();
        SelectLevel(caption);
        ASSERT_EQ(1, errors.size());
        EXPECT_TRUE(errors[0].contains(caption)) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains("Not a regular file")) << errors[0].toStdString();
        // After each refusal the earlier level stays loaded, with its label and its brick at
        // (0,0).
        EXPECT_EQ("Level: data/levels/level1.txt", form->labLevel->text());
        EXPECT_EQ(1, Cell(0, 0).Brick);
    }
}

} // namespace
