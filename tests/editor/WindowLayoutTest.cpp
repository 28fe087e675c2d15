#include "EditorFixtures.h"
#include "LevelFormat.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"
#include "TListView.h"
#include "TToolBar.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <set>
#include <utility>

namespace {

class WindowLayoutTest : public MainFormTest {
protected:
    void Grow(QSize size) const
    {
        form->resize(size);
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
};

// A picture whose every pixel has a colour of its own, so a test can tell
// which of its pixels a pixel on the screen shows.
QImage Pattern(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(10 * x, 20 * y, 90));
    return picture;
}

struct GrowCase {
    QSize window;
    int scale; // the bricks' pictures in the grid are this many times their size
};

// The grid grows by whole factors of the bricks' pictures, and the palettes
// with it; each cell shows the brick picture's pixels as blocks of that
// factor, and the power-up's at half of it, in the cell's bottom right
// corner; smaller again, the window has the grid and palettes of old.
TEST_F(WindowLayoutTest, GridAndPalettesGrowWithTheWindow)
{
    const QImage brick = Pattern(15, 9);
    const QImage powerUp = Pattern(23, 11);
    brick.save(Q(work.File(FindBrickByKind(2)->editorBitmap)), "BMP");
    powerUp.save(Q(work.File(FindPowerUpByValue(2)->editorBitmap)), "BMP");
    WriteLevel("level1.txt", CanonicalLevel({"", "..2.", "...E"}));
    Open();
    SelectLevel("level1.txt");
    EXPECT_FALSE(form->lvLevels->isWrapping());

    for (const GrowCase& step : {GrowCase{{1000, 420}, 2}, GrowCase{{1280, 780}, 3},
                                 GrowCase{{1600, 900}, 4}, GrowCase{{1000, 420}, 2}}) {
        SCOPED_TRACE(step.scale);
        Grow(step.window);
        const int scale = form->dgrdField->Scale();
        ASSERT_EQ(step.scale, scale);
        EXPECT_EQ(QSize(15, 9) * scale, form->dgrdField->CellRect(0, 0).size());
        EXPECT_GE(form->dgrdField->width(), form->dgrdField->CellRect(19, 9).right());
        // Beside the smallest grid the palettes show their pictures' own size.
        EXPECT_EQ(QSize(15, 9) * (scale - 1), BrickButton(0)->iconSize());
        EXPECT_EQ(QSize(23, 11) * (scale - 1), PowerUpButton(0)->iconSize());

        const QImage shot = form->dgrdField->grab().toImage();
        const QRect brickCell = form->dgrdField->CellRect(1, 1);
        int wrong = 0;
        for (int y = 0; y < brickCell.height(); ++y)
            for (int x = 0; x < brickCell.width(); ++x)
                wrong += shot.pixelColor(brickCell.topLeft() + QPoint(x, y)) !=
                         brick.pixelColor(x / scale, y / scale);
        EXPECT_EQ(0, wrong) << "brick pixels not shown as blocks of " << scale;

        // 23 x 11 at twice the size, 35 x 17 at three times, 46 x 22 at four.
        const QRect cell = form->dgrdField->CellRect(1, 2);
        const QSize size = (QSizeF(23, 11) * scale / 2).toSize();
        const QRect shown(cell.bottomRight() - QPoint(size.width(), size.height()) + QPoint(1, 1),
                          size);
        EXPECT_EQ(powerUp.pixelColor(0, 0), shot.pixelColor(shown.topLeft()));
        EXPECT_EQ(powerUp.pixelColor(22, 10), shot.pixelColor(shown.bottomRight()));
        EXPECT_EQ(powerUp.pixelColor(22, 0), shot.pixelColor(shown.topRight()));
        EXPECT_EQ(powerUp.pixelColor(0, 10), shot.pixelColor(shown.bottomLeft()));
        const QColor empty = form->dgrdField->palette().color(QPalette::Base);
        EXPECT_EQ(empty, shot.pixelColor(shown.topLeft() - QPoint(1, 1)));
        EXPECT_EQ(empty, shot.pixelColor(shown.bottomLeft() - QPoint(1, 0)));
        if (scale % 2 == 0) {
            int wrongPowerUp = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    wrongPowerUp += shot.pixelColor(shown.topLeft() + QPoint(x, y)) !=
                                    powerUp.pixelColor(x * 2 / scale, y * 2 / scale);
            EXPECT_EQ(0, wrongPowerUp) << "power-up pixels not shown as blocks";
        }
    }
}

// The mouse finds the cell it is on at every size: a click anywhere in a
// cell, its corners included, paints that cell and no other.
TEST_F(WindowLayoutTest, ClicksPaintTheirCellInAGrownGrid)
{
    Open();
    Grow({1280, 780});
    ASSERT_EQ(3, form->dgrdField->Scale());
    Click(BrickButton(0));

    std::set<std::pair<int, int>> painted;
    for (const auto& [column, row] : {std::pair(0, 0), std::pair(19, 9), std::pair(7, 4)}) {
        ClickCell(column, row);
        painted.insert({column, row});
    }
    const QRect corners = form->dgrdField->CellRect(11, 6);
    for (const QPoint point :
         {corners.topLeft(), corners.bottomRight(), corners.bottomRight() + QPoint(1, 1)})
        QTest::mouseClick(form->dgrdField, Qt::LeftButton, {}, point);
    // The grid line right of and below a cell belongs to it.
    painted.insert({11, 6});

    std::set<std::pair<int, int>> bricks;
    for (int column = 0; column < 20; ++column)
        for (int row = 0; row < 10; ++row)
            if (Cell(column, row).Brick != 0)
                bricks.insert({column, row});
    EXPECT_EQ(painted, bricks);
}

TEST_F(WindowLayoutTest, SizeAndSplitterAreKeptBetweenRuns)
{
    Open();
    // A size that fits the screen with room for the frame.
    const QSize size = form->screen()->availableGeometry().size() - QSize(40, 60);
    Grow(size);
    ASSERT_EQ(size, form->size());
    const int left = form->splMain->sizes()[0] + 15;
    form->splMain->setSizes({left, size.width() - left - 60, 60});
    const QList<int> sizes = form->splMain->sizes();
    form->close();
    form.reset();

    Open();
    EXPECT_EQ(size, form->size());
    EXPECT_EQ(sizes, form->splMain->sizes());
}

TEST_F(WindowLayoutTest, F1OpensTheHelp)
{
    Open();
    Activate();
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_NE(nullptr, form->dlgHelp);
    EXPECT_TRUE(form->dlgHelp->isVisible());
    const QString text = form->dlgHelp->findChild<QTextBrowser*>()->toPlainText();
    for (const char* word :
         {"Mirror", "right button", "middle", "Delete", "Paste", "No ball can reach"})
        EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word;
}

} // namespace
