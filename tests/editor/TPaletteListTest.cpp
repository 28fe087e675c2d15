/*
 * Checks that brick and power-up palette lists keep each added item's value, name and loaded
 * bitmap, find items by value, and refuse bitmaps that are missing, unreadable, empty or cut
 * short. A refused bitmap raises an EInOutError that names the file, and the item is not added.
 * Each test writes its pictures into a TempDir with WriteBitmap and loads them through AddItem.
 */
#include "EInOutError.h"
#include "EditorFixtures.h"
#include "TBrickList.h"
#include "TPowerUpList.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

TEST(TPaletteListTest, ItemsKeepValueNameAndBitmap)
{
    TempDir dir;
    WriteBitmap(dir.File("a.bmp"), 15, 9, BrickColor(1));
    WriteBitmap(dir.File("b.bmp"), 23, 11, PowerUpColor(2));
    TBrickList bricks;
    bricks.AddItem(1, Q(dir.File("a.bmp")), "Brick 1, 1 Hit");
    bricks.AddItem(10, Q(dir.File("a.bmp")), "Brick Fixed");
    TPowerUpList powerUps;
    powerUps.AddItem(2, Q(dir.File("b.bmp")), "PowerUp - Extra Ball");

    ASSERT_EQ(2, bricks.Count());
    EXPECT_EQ(10, bricks.Items(1).Value);
    EXPECT_EQ("Brick Fixed", bricks.Items(1).Name);
    EXPECT_EQ(QSize(15, 9), bricks.Items(0).Bitmap.size());
    // Pixel (7, 4) lies in the middle of the 15 x 9 picture, so its colour shows the file's pixels
    // were loaded.
    EXPECT_EQ(BrickColor(1), bricks.Items(0).Bitmap.pixelColor(7, 4));
    // FindByValue points at the stored item itself, the same one Items(1) returns, and gives
    // nullptr for a value no item has.
    EXPECT_EQ(&bricks.Items(1), bricks.FindByValue(10));
    EXPECT_EQ(nullptr, bricks.FindByValue(2));
    // Two items make 2 one past the last index.
    EXPECT_THROW(bricks.Items(2), std::out_of_range);
    EXPECT_EQ(QSize(23, 11), powerUps.FindByValue(2)->Bitmap.size());
}

// title names the case in test output through PrintTo; reason is a piece of text the error message
// must contain.
struct BitmapCase {
    const char* title;
    const char* content; // null: no file
    const char* reason;
    friend void PrintTo(const BitmapCase& c, std::ostream* out) { *out << c.title; }
};

class BadBitmapTest : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BadBitmapTest, AddingTheItemRaises)
{
    TempDir dir;
    // The "missing" case writes nothing, so the path names no file.
    if (GetParam().content)
        dir.Write("brick.bmp", GetParam().content);
    const QString path = Q(dir.File("brick.bmp"));
    TBrickList bricks;
    try {
        bricks.AddItem(1, path, "Brick 1, 1 Hit");
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(path, error.FileName());
        // The reason may sit anywhere in the message.
        EXPECT_NE(nullptr, std::strstr(error.what(), GetParam().reason)) << error.what();
    }
    // A refused bitmap leaves the list as it was, here empty.
    EXPECT_EQ(0, bricks.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadBitmapTest,
    ::testing::Values(BitmapCase{"missing", nullptr, "No such file or directory"},
                      BitmapCase{"not a picture", "BM but not really a bitmap", "Cannot read"},
                      BitmapCase{"empty", "", "Cannot read"}));

TEST(TPaletteListTest, BitmapCutInsideItsPixelsRaises)
{
    TempDir dir;
    WriteBitmap(dir.File("whole.bmp"), 15, 9, BrickColor(1));
    const std::string whole = TempDir::Read(dir.File("whole.bmp"));
    // Drops the last 30 bytes of a whole bitmap, so the file ends inside its pixels.
    const QString path = Q(dir.Write("cut.bmp", whole.substr(0, whole.size() - 30)));
    TBrickList bricks;
    bricks.AddItem(1, Q(dir.File("whole.bmp")), "Brick 1, 1 Hit");
    try {
        bricks.AddItem(2, path, "Brick 2, 1 Hit");
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(path, error.FileName());
        EXPECT_NE(nullptr, std::strstr(error.what(), "cut short")) << error.what();
    }
    // The good item added first stays; only the cut one is left out.
    EXPECT_EQ(1, bricks.Count());
}

} // namespace
