// Every text and icon of the menus, the credits, the high scores, the name
// entry, the victory screen and the play field lies inside the 320 x 240
// screen, and texts that stand one above or beside the other stay apart
// (menu rows and the title lines, rows and columns of the high-score table,
// the places of the name entry), with the shipped fonts: the game runs on
// the shipped data, and its own texts, places and fonts are measured where
// their visible pixels land.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "HeldKeys.h"
#include "LevelData.h"
#include "LevelFormat.h"
#include "NameEntry.h"
#include "ScoreTable.h"
#include "ShippedFiles.h"
#include "ShippedPlay.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using App = TarvolinApp;

// Room around the screen on the drawing canvas, so that whatever runs off
// the screen is still drawn and seen.
constexpr int Margin = 160;

// What was placed where: a text's visible pixels or an icon's frame.
struct Placed {
    std::string what;
    SDL_Rect box;
};

std::string Describe(const SDL_Rect& box)
{
    return "(" + std::to_string(box.x) + ", " + std::to_string(box.y) + ") to (" +
           std::to_string(box.x + box.w - 1) + ", " + std::to_string(box.y + box.h - 1) + ")";
}

class ScreenLayoutTest : public TarvolinAppTest {
protected:
    void WriteData() override { std::filesystem::create_directory_symlink(DataPath(""), "data"); }

    void TearDown() override
    {
        canvas.reset();
        TarvolinAppTest::TearDown();
    }

    // Where the visible pixels of the text land when the font draws it at
    // (x, y); w and h are 0 when nothing shows.
    SDL_Rect DrawnBox(SDLFont& font, int x, int y, const std::string& text)
    {
        if (!canvas)
            canvas.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 320 + 2 * Margin, 240 + 2 * Margin,
                                              screen->format->BitsPerPixel, screen->format->Rmask,
                                              screen->format->Gmask, screen->format->Bmask, 0));
        SDL_FillRect(canvas.get(), nullptr, 0);
        font.DrawText(canvas.get(), x + Margin, y + Margin, text.c_str());
        int left = canvas->w, top = canvas->h, right = -1, bottom = -1;
        for (int row = 0; row < canvas->h; ++row)
            for (int column = 0; column < canvas->w; ++column)
                if (ColorAt(canvas.get(), column, row) != 0) {
                    left = std::min(left, column);
                    right = std::max(right, column);
                    top = std::min(top, row);
                    bottom = std::max(bottom, row);
                }
        if (right < 0)
            return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        return SDL_Rect{static_cast<Sint16>(left - Margin), static_cast<Sint16>(top - Margin),
                        static_cast<Uint16>(right - left + 1),
                        static_cast<Uint16>(bottom - top + 1)};
    }

    SDL_Rect Text(SDLFont& font, int x, int y, const std::string& text)
    {
        const SDL_Rect box = DrawnBox(font, x, y, text);
        EXPECT_GT(box.w, 0) << '"' << text << "\" shows nothing";
        placed.push_back({'"' + text + '"', box});
        return box;
    }

    SDL_Rect Text(const App::PlacedText& text)
    {
        return Text((*app).*text.font, text.x, text.y, text.Words());
    }

    void Icon(const std::string& what, SDL_Rect box) { placed.push_back({what, box}); }

    void MainMenuAndCredits()
    {
        const std::span<const MainMenuScreen::Entry> entries = MainMenuScreen::Entries();
        std::vector<Placed> rows;
        for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
            rows.push_back(
                {entries[row].label, Text(app->titleFont, MainMenuScreen::LabelX,
                                          MainMenuScreen::RowY(row), entries[row].label)});
            Arrow(MainMenuScreen::RowY(row) + MainMenuScreen::ArrowDrop);
        }
        for (const App::PlacedText& line : MainMenuScreen::TitleLines())
            rows.push_back({line.text, Text(line)});
        ExpectApart(rows);
        // The six rows with a game kept to continue, the widest level number
        // first.
        const std::string continued =
            MainMenuScreen::ContinueLabel(static_cast<int>(ShippedLevels().size()));
        std::vector<Placed> closer = {
            {continued, Text(app->titleFont, MainMenuScreen::LabelX,
                             MainMenuScreen::ContinueRowY(0), continued)}};
        Arrow(MainMenuScreen::ContinueRowY(0) + MainMenuScreen::ArrowDrop);
        for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
            const int y = MainMenuScreen::ContinueRowY(row + 1);
            closer.push_back(
                {entries[row].label,
                 Text(app->titleFont, MainMenuScreen::LabelX, y, entries[row].label)});
            Arrow(y + MainMenuScreen::ArrowDrop);
        }
        for (const App::PlacedText& line : MainMenuScreen::TitleLines())
            closer.push_back({line.text, Text(line)});
        ExpectApart(closer);
        for (const App::PlacedText& line : CreditsScreen::Lines())
            Text(line);
    }

    // The table full of the widest games there can be.
    void HighScores()
    {
        for (const App::PlacedText& line : HighScoresScreen::Lines())
            Text(line);
        const HighScore widest = {.score = ScoreOfEveryShippedLevel(),
                                  .level = static_cast<int>(ShippedLevels().size()),
                                  .name = std::string(ScoreTable::NameLength, 'W'),
                                  .date = "2088-08-28",
                                  .speed = ""};
        const std::span<const HighScoresScreen::Column> columns = HighScoresScreen::Columns();
        std::vector<Placed> headings;
        for (const HighScoresScreen::Column& column : columns)
            if (*column.heading)
                headings.push_back(
                    {column.heading, Text(app->textFont, column.x, 32, column.heading)});
        ExpectApart(headings);
        std::vector<Placed> nameColumn;
        for (int place = 0; place < ScoreTable::Places; ++place) {
            const int y = HighScoresScreen::RowY(place);
            std::vector<Placed> row;
            for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
                const std::string cell = HighScoresScreen::Cell(column, widest, place);
                row.push_back({cell, Text(app->textFont, columns[column].x, y, cell)});
            }
            ExpectApart(row);
            nameColumn.push_back(row[1]);
            Icon("the arrow", SDL_Rect{HighScoresScreen::ArrowX,
                                       static_cast<Sint16>(y + HighScoresScreen::ArrowDrop),
                                       static_cast<Uint16>(app->arrow.Width()),
                                       static_cast<Uint16>(app->arrow.Height())});
        }
        ExpectApart(nameColumn);
        ExpectApart({headings.front(), nameColumn.front()});
        ExpectApart({nameColumn.back(), {"the hint", Text(HighScoresScreen::Lines().back())}});
    }

    void NameEntryScreen()
    {
        for (const App::PlacedText& line : NameEntryScreen::Lines())
            Text(line);
        Text(app->menuFont, NameEntryScreen::ScoreX, NameEntryScreen::ScoreY,
             NameEntryScreen::ScoreLine(ScoreOfEveryShippedLevel(),
                                        static_cast<int>(ShippedLevels().size())));
        for (int place = 0; place < NameEntry::Length; ++place) {
            std::vector<Placed> neighbours;
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                const SDL_Rect box = Text(app->titleFont, NameEntryScreen::LetterX(place),
                                          NameEntryScreen::LettersY, std::string(1, letter));
                EXPECT_LT(box.y + box.h, NameEntryScreen::MarkY) << letter << " runs into its mark";
            }
            if (place + 1 < NameEntry::Length)
                ExpectApart({{"W", DrawnBox(app->titleFont, NameEntryScreen::LetterX(place),
                                            NameEntryScreen::LettersY, "W")},
                             {"the next place's W",
                              DrawnBox(app->titleFont, NameEntryScreen::LetterX(place + 1),
                                       NameEntryScreen::LettersY, "W")}});
            Icon("a place's mark", SDL_Rect{static_cast<Sint16>(NameEntryScreen::LetterX(place)),
                                            NameEntryScreen::MarkY, NameEntryScreen::MarkWidth,
                                            NameEntryScreen::MarkHeight});
        }
    }

    void Victory()
    {
        for (const App::PlacedText& line : VictoryScreen::Lines())
            Text(line);
        Text(app->menuFont, VictoryScreen::ScoreX, VictoryScreen::ScoreY,
             VictoryScreen::ScoreLine(ScoreOfEveryShippedLevel()));
    }

    // Fails for each two of the texts that touch.
    void ExpectApart(const std::vector<Placed>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_TRUE(Apart(texts[i].box, texts[j].box))
                    << texts[i].what << " at " << Describe(texts[i].box) << " and " << texts[j].what
                    << " at " << Describe(texts[j].box);
    }

    void Options()
    {
        const std::span<const OptionsScreen::Entry> entries = OptionsScreen::Entries();
        for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
            const int y = OptionsScreen::RowY(row);
            Text(app->menuFont, OptionsScreen::LabelX, y, entries[row].label);
            Arrow(y + OptionsScreen::ArrowDrop);
            for (const std::string& value : ValuesShown(row))
                Text(app->menuFont, OptionsScreen::ValueX, y, value);
        }
    }

    // Every value the row shows while Right, then Left, take it through its
    // range, starting from the defaults.
    std::set<std::string> ValuesShown(int row)
    {
        std::set<std::string> shown;
        if (row == OptionsScreen::ExitRow())
            return shown;
        app->state = App::OptionsMenu;
        app->optionsItem = row;
        Frame();
        for (int key : {Key::Right, Key::Left}) {
            const std::string first = app->OptionsValue(row);
            std::string last = first;
            shown.insert(first);
            for (int press = 0; press < 100; ++press) {
                Press(key);
                Frame();
                const std::string value = app->OptionsValue(row);
                shown.insert(value);
                // At the end of its range, or round to where it began.
                if (value == last || value == first)
                    break;
                last = value;
            }
        }
        shown.erase("");
        return shown;
    }

    void Arrow(int y)
    {
        Icon("the arrow",
             SDL_Rect{App::ArrowX, static_cast<Sint16>(y), static_cast<Uint16>(app->arrow.Width()),
                      static_cast<Uint16>(app->arrow.Height())});
    }

    void Hud()
    {
        PlayFieldProbe field = FieldProbe();
        for (const PlayField::HudField& hud : PlayField::HudFields()) {
            if (hud.label)
                Text(field.BigFont(), hud.captionX, PlayField::HudY, hud.caption);
            for (int value : HudValues(hud))
                Text(field.BigFont(), hud.numberX, PlayField::HudY,
                     std::to_string(value) +
                         (hud.unit ? std::string(" ") + hud.unit : std::string()));
        }
        // Messages with a number show the largest it can be.
        field.SetLevelNumber(static_cast<int>(ShippedLevels().size()));
        const int mostPoints = ScoreOfEveryShippedLevel();
        field.SetScore(mostPoints);
        field.SetLevelScore(mostPoints);
        for (int state = static_cast<int>(PlayState::Created);
             state <= static_cast<int>(PlayState::Asking); ++state)
            for (const PlayField::PlacedText& text : PlayField::Message(PlayState(state)))
                Text(field.BigFont(), text.x, text.y, app->playField.MessageText(text));
        // At most one of each kind runs at a time.
        for (int index = 0; index < static_cast<int>(std::size(PowerUpCodes)); ++index) {
            const int y = PlayField::RunningY(index);
            Icon("running power-up " + std::to_string(index),
                 SDL_Rect{PlayField::RunningX, static_cast<Sint16>(y), PlayField::PowerUpWidth,
                          PlayField::PowerUpHeight});
            for (int count = 0; count <= PlayField::PowerUpSeconds; ++count)
                Text(field.SmallFont(), PlayField::RunningCountX, y + PlayField::RunningCountDrop,
                     std::to_string(count));
        }
    }

    // The numbers a HUD field can show: every level of the shipped set,
    // every count of lives, every frame rate the frame pacing allows, and
    // the score of clearing every shipped level.
    std::vector<int> HudValues(const PlayField::HudField& hud)
    {
        std::vector<int> values;
        auto upTo = [&](int first, int last) {
            for (int value = first; value <= last; ++value)
                values.push_back(value);
        };
        const std::string caption = hud.caption ? hud.caption : "";
        if (caption == "Level")
            upTo(1, static_cast<int>(ShippedLevels().size()));
        else if (caption == "Balls")
            upTo(0, PlayField::StartLives);
        else if (caption.empty())
            upTo(0, 1000 / HeldKeys::FrameMilliseconds);
        else if (caption == "Points")
            values.push_back(ScoreOfEveryShippedLevel());
        else
            ADD_FAILURE() << "a HUD number without a known range";
        return values;
    }

    static int ScoreOfEveryShippedLevel()
    {
        int score = 0;
        for (int level : ShippedLevels()) {
            LevelData data;
            // Where the grid lies on the screen does not matter to the score.
            EXPECT_EQ(1, data.Loading(ShippedLevel(level).c_str(), 0));
            for (const BrickSlot& slot : data.slots)
                if (slot.present == 1 && slot.breakable == 1)
                    score += slot.points * FindBrickByKind(slot.kind)->hits;
        }
        return score;
    }

    // True when the boxes share no pixel and no edge: a row or column of
    // screen lies between them.
    static bool Apart(const SDL_Rect& a, const SDL_Rect& b)
    {
        return a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
    }

    std::unique_ptr<SDL_Surface, SurfaceDeleter> canvas;
    std::vector<Placed> placed;
};

TEST_F(ScreenLayoutTest, EveryTextAndIconLiesInsideTheScreenAndTheTitleLinesStandApart)
{
    Load();
    MainMenuAndCredits();
    Options();
    HighScores();
    NameEntryScreen();
    Victory();
    Hud();
    for (std::span<const App::PlacedText> lines :
         {MainMenuScreen::TitleLines(), OptionsScreen::TitleLines()}) {
        // The desktop's options reach down to where the title lines would be.
        if (lines.empty() && !ConsoleBuild)
            continue;
        ASSERT_EQ(2u, lines.size());
        const SDL_Rect title = Text(lines[0]);
        const SDL_Rect byLine = Text(lines[1]);
        EXPECT_TRUE(Apart(title, byLine))
            << '"' << lines[0].text << "\" at " << Describe(title) << " and \"" << lines[1].text
            << "\" at " << Describe(byLine);
    }

    std::string outside;
    for (const Placed& item : placed)
        if (item.box.x < 0 || item.box.y < 0 || item.box.x + item.box.w > 320 ||
            item.box.y + item.box.h > 240)
            outside += "\n  " + item.what + " at " + Describe(item.box);
    EXPECT_TRUE(outside.empty()) << "off the screen:" << outside;
}

} // namespace

// The credits name the family of every font the game ships.
TEST(CreditsTest, NameEveryShippedFont)
{
    ASSERT_EQ(0, TTF_Init()) << TTF_GetError();
    std::string credits;
    for (const TarvolinApp::PlacedText& line : CreditsScreen::Lines())
        credits += std::string(line.text) + "\n";
    for (const auto& entry : std::filesystem::directory_iterator(DataPath("fonts"))) {
        if (entry.path().extension() != ".ttf")
            continue;
        TTF_Font* font = TTF_OpenFont(entry.path().c_str(), 10);
        ASSERT_NE(nullptr, font) << entry.path();
        const std::string family = TTF_FontFaceFamilyName(font);
        TTF_CloseFont(font);
        EXPECT_NE(std::string::npos, credits.find(family)) << family << " not in\n" << credits;
    }
    EXPECT_EQ(std::string::npos, credits.find("DejaVu")) << "no DejaVu font ships";
    TTF_Quit();
}
