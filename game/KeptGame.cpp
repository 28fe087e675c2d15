#include "KeptGame.h"

#include "BallSpeed.h"
#include "ConfigFile.h"
#include "LevelSets.h"
#include "fwLog.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace {

const char* const LevelSetKey = "LevelSet";
const char* const LevelKey = "Level";
const char* const ScoreKey = "Score";
const char* const BallsKey = "Balls";
const char* const SpeedKey = "BallSpeed";
const char* const EntryScoreKey = "EntryScore";
const char* const EntryLevelKey = "EntryLevel";

// A number the file must hold in full: digits only (a minus sign first at
// most), within the int range.
bool WholeNumber(const ConfigFile& file, const char* key, Sint32 low, Sint32 high, Sint32& value)
{
    if (!file.Has(key))
        return false;
    const std::string text = file.Get(key);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 10 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int number = file.GetInt(key);
    if (number < low || number > high)
        return false;
    value = number;
    return true;
}

// A file kept before games of other sets could be kept names none: the
// shipped set's. A name no set may have (a path, say) is no game.
bool KeptSet(const ConfigFile& file)
{
    return !file.Has(LevelSetKey) || LevelSets::NameProblem(file.Get(LevelSetKey)).empty();
}

// The high-score entry is there in full or not at all (a game left without
// one, or kept before entries were).
bool KeptEntry(const ConfigFile& file, KeptGame::Game& game)
{
    if (!file.Has(EntryScoreKey) && !file.Has(EntryLevelKey))
        return true;
    return WholeNumber(file, EntryScoreKey, 1, INT_MAX, game.entryScore) &&
           WholeNumber(file, EntryLevelKey, 1, INT_MAX, game.entryLevel);
}

} // namespace

bool KeptGame::Read(const std::string& path)
{
    kept = Game();
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return false;
    // The reader has logged why a file does not read; this line says what
    // the game makes of it.
    ConfigFile file;
    Game game;
    if (!file.Read(path) || !KeptSet(file) ||
        !WholeNumber(file, LevelKey, 1, INT_MAX, game.level) ||
        !WholeNumber(file, ScoreKey, 0, INT_MAX, game.score) ||
        !WholeNumber(file, BallsKey, 1, INT_MAX, game.balls) ||
        !WholeNumber(file, SpeedKey, BallSpeed::Classic, BallSpeed::Faster, game.speed) ||
        !KeptEntry(file, game)) {
        const std::string message = path + ": no game to continue in it; ignored";
        theLog.Write("KeptGame::Read", message.c_str());
        return false;
    }
    game.levelSet = file.Has(LevelSetKey) ? file.Get(LevelSetKey) : "";
    kept = game;
    return true;
}

bool KeptGame::Write(const std::string& path, const Game& game)
{
    kept = game;
    ConfigFile file;
    if (!game.levelSet.empty()) {
        if (game.levelSet.find('"') != std::string::npos) {
            const std::string message = path + ": a set named " + game.levelSet + " cannot be kept";
            theLog.Write("KeptGame::Write", message.c_str());
            return false;
        }
        // Quoted: the format keeps blanks only inside quotes.
        file.Set(LevelSetKey, "\"" + game.levelSet + "\"");
    }
    file.SetInt(LevelKey, game.level);
    file.SetInt(ScoreKey, game.score);
    file.SetInt(BallsKey, game.balls);
    file.SetInt(SpeedKey, game.speed);
    if (game.entryScore > 0) {
        file.SetInt(EntryScoreKey, game.entryScore);
        file.SetInt(EntryLevelKey, game.entryLevel);
    }
    return file.Write(path);
}

void KeptGame::Remove(const std::string& path)
{
    kept = Game();
    // Only ever a file: a folder of that name is none of the game's.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        const std::string message = path + ": " + std::strerror(errno);
        theLog.Write("KeptGame::Remove", message.c_str());
    }
}
