/*
 * Writes the play field's fixture media under a root folder. WriteAll creates the data/images,
 * data/fonts and data/sounds folders, fills the images through WriteSkin, then adds the shot
 * image, two copies of one font and two short sounds. Every image comes from the BMP writers, so
 * each file holds BMP data whatever its extension. Every colour comes from the tables here, so a
 * screenshot can be matched against BrickColor and PowerUpColor.
 */
#include "PlayFieldMedia.h"

#include "MediaFiles.h"

#include <filesystem>

namespace PlayFieldMedia {

namespace {

const char* const FontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

Uint32 BrickColor(int kind)
{
    static const Uint32 colors[10] = {0xF00000, 0xE04000, 0xC08000, 0x00F000, 0x00C040,
                                      0x008080, 0x0000F0, 0x4040C0, 0x8000C0, 0x808080};
    // Kinds outside 1 to 10 give 0, black, instead of reading past the table.
    return kind >= 1 && kind <= 10 ? colors[kind - 1] : 0;
}

Uint32 PowerUpColor(int kind)
{
    static const Uint32 colors[7] = {0x0080FF, 0xA000FF, 0xFFE000, 0xA0A0A0,
                                     0x00FF80, 0x804000, 0xFF8080};
    return kind >= 1 && kind <= 7 ? colors[kind - 1] : 0;
}

void WriteSkin(const std::string& folder, int paddleWidth)
{
    std::filesystem::create_directories(folder);
    WriteSolidBmp(folder + "/paddle.png", paddleWidth, PaddleHeight, PaddleColor);
    WriteSolidBmp(folder + "/ball.png", BallSize, BallSize, BallColor);
    static const char* const bricks[10] = {
        "brick001.png", "brick002.png", "brick003.png", "brick004.png", "brick005.png",
        "brick006.png", "brick007.png", "brick008.png", "brick009.png", "brick501.png"};
    for (int kind = 1; kind <= 10; ++kind)
        WriteSolidBmp(folder + "/" + bricks[kind - 1], BrickWidth, BrickHeight, BrickColor(kind));
    // The sheet is seven 23-pixel columns by seven 11-pixel rows (161 x 77). For x = 50, y = 3 the
    // column is 50 / 23 = 2, so the kind is 3; 50 % 23 = 4 and 3 % 11 = 3 are inside the frame, so
    // the pixel gets PowerUpColor(3).
    WriteBmp(folder + "/powerup.png", 24, 161, 77, [](int x, int y) -> Uint32 {
        const bool border = x % 23 == 0 || x % 23 == 22 || y % 11 == 0 || y % 11 == 10;
        return border ? 0 : PowerUpColor(x / 23 + 1);
    });
}

void WriteAll(const std::string& root, int paddleWidth)
{
    WriteSkin(root + "/data/images", paddleWidth);
    WriteSolidBmp(root + "/data/images/fire.png", 8, 12, FireColor);
    std::filesystem::create_directories(root + "/data/fonts");
    // With overwrite_existing, WriteAll can run twice into the same root; if the source font is
    // absent, copy_file throws.
    for (const char* font : {"/data/fonts/nocontrol.ttf", "/data/fonts/arial.ttf"})
        std::filesystem::copy_file(FontSource, root + font,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(root + "/data/sounds");
    WriteWav(root + "/data/sounds/hit.wav", 20);
    WriteWav(root + "/data/sounds/gameover.wav", 20);
}

} // namespace PlayFieldMedia
