#include "EditorFixtures.h"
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

// In a large window the grid and the palettes grow by whole factors, and
// the bricks are drawn with their pictures at that size.
TEST_F(WindowLayoutTest, GridAndPalettesGrowWithTheWindow)
{
    WriteLevel("level1.txt", CanonicalLevel({"", "..2E"}));
    Open();
    SelectLevel("level1.txt");
    EXPECT_EQ(1, form->dgrdField->Scale());
    EXPECT_EQ(QSize(30, 18), form->dgrdField->CellRect(0, 0).size());
    EXPECT_FALSE(form->lvLevels->isWrapping());

    Grow({1600, 900});
    const int scale = form->dgrdField->Scale();
    ASSERT_GE(scale, 2);
    EXPECT_EQ(QSize(30, 18) * scale, form->dgrdField->CellRect(0, 0).size());
    EXPECT_GE(form->dgrdField->width(), form->dgrdField->CellRect(19, 0).right());
    EXPECT_EQ(QSize(15, 9) * scale, BrickButton(0)->iconSize());
    EXPECT_EQ(QSize(23, 11) * scale, PowerUpButton(0)->iconSize());

    const QImage shot = form->dgrdField->grab().toImage();
    const QRect brick = form->dgrdField->CellRect(1, 1);
    EXPECT_EQ(BrickColor(2), shot.pixelColor(brick.left() + 3, brick.bottom()));
    EXPECT_EQ(PowerUpColor(2), shot.pixelColor(brick.topLeft() + QPoint(7, 7) * scale));
    EXPECT_EQ(PowerUpColor(2), shot.pixelColor(brick.bottomRight()));

    Grow({1000, 420});
    EXPECT_EQ(1, form->dgrdField->Scale());
    EXPECT_EQ(QSize(15, 9), BrickButton(0)->iconSize());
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
