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

} // namespace

bool KeptGame::Read(const std::string& path)
{
    level = 0;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return false;
    // The reader has logged why a file does not read; this line says what
    // the game makes of it.
    ConfigFile file;
    Sint32 read[4] = {};
    if (!file.Read(path) || !KeptSet(file) || !WholeNumber(file, LevelKey, 1, INT_MAX, read[0]) ||
        !WholeNumber(file, ScoreKey, 0, INT_MAX, read[1]) ||
        !WholeNumber(file, BallsKey, 1, INT_MAX, read[2]) ||
        !WholeNumber(file, SpeedKey, BallSpeed::Classic, BallSpeed::Faster, read[3])) {
        const std::string message = path + ": no game to continue in it; ignored";
        theLog.Write("KeptGame::Read", message.c_str());
        return false;
    }
    levelSet = file.Has(LevelSetKey) ? file.Get(LevelSetKey) : "";
    level = read[0];
    score = read[1];
    balls = read[2];
    speed = read[3];
    return true;
}

bool KeptGame::Write(const std::string& path, const std::string& keptSet, Sint32 keptLevel,
                     Sint32 keptScore, Sint32 keptBalls, Sint32 keptSpeed)
{
    levelSet = keptSet;
    level = keptLevel;
    score = keptScore;
    balls = keptBalls;
    speed = keptSpeed;
    ConfigFile file;
    if (!levelSet.empty()) {
        if (levelSet.find('"') != std::string::npos) {
            const std::string message = path + ": a set named " + levelSet + " cannot be kept";
            theLog.Write("KeptGame::Write", message.c_str());
            return false;
        }
        // Quoted: the format keeps blanks only inside quotes.
        file.Set(LevelSetKey, "\"" + levelSet + "\"");
    }
    file.SetInt(LevelKey, level);
    file.SetInt(ScoreKey, score);
    file.SetInt(BallsKey, balls);
    file.SetInt(SpeedKey, speed);
    return file.Write(path);
}

void KeptGame::Remove(const std::string& path)
{
    level = 0;
    // Only ever a file: a folder of that name is none of the game's.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        const std::string message = path + ": " + std::strerror(errno);
        theLog.Write("KeptGame::Remove", message.c_str());
    }
}
