/*
 * Reads and writes the high-score table as settings-style keys, one group per place, and keeps it
 * in memory best first. Read takes each place whose fields all pass ReadPlace, logs the ones it
 * leaves out, then sorts by score. Write numbers the places again from 1 in vector order, so a
 * file with gaps or shuffled places comes back packed. Qualifies, Insert and Withdraw rely on that
 * best-first order. FileOf maps a level set's name to its table's file name.
 */
#include "ScoreTable.h"

#include "BallSpeed.h"
#include "ConfigFile.h"
#include "LevelSets.h"
#include "fwLog.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr const char* LastNameKey = "LastName";
// The shipped level set's table, and how far a set's escaped name may go in
// a file name (a folder entry holds 255 bytes).
constexpr const char* ShippedTable = "scores.cfg";
// With "scores-", the "~" and eight hex digits, and ".cfg", the longest file name is 7 + 200 + 9 +
// 4 = 220 bytes, under the folder entry's 255.
constexpr std::size_t LongestEscapedName = 200;
// Up to 9 digits always fits an int.
constexpr std::size_t MaxDigits = 9;

// A whole number written as plain digits; false for anything else.
bool ReadNumber(const std::string& text, int& number)
{
    // Nine digits reach at most 999999999, below the int limit, and the digit check rules out
    // signs and blanks, so std::stoi never throws here.
    if (text.empty() || text.size() > MaxDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    number = std::stoi(text);
    return true;
}

bool IsDate(const std::string& text)
{
    if (text.size() != 10)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        // Only the shape NNNN-NN-NN is checked, not whether the month or day exists.
        if (dash ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// Names may hold blanks, which the settings format keeps only in quotes.
std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// Why the place cannot go into the table; null when it can.
const char* ReadPlace(const ConfigFile& config, const std::string& place, HighScore& game)
{
    // The checks run in this order, so the first failing field gives the logged reason; game may
    // already hold the fields read before it.
    if (!ReadNumber(config.Get(place, "Score"), game.score))
        return "no score";
    if (!ReadNumber(config.Get(place, "Level"), game.level) || game.level < 1)
        return "no level";
    if (!ScoreTable::CleanName(config.Get(place, "Name"), game.name))
        return "bad name";
    game.speed = config.Get(place, "Speed");
    // An empty speed passes, since files without a recorded speed have none.
    if (!game.speed.empty() && BallSpeed::Named(game.speed.c_str()) < 0)
        return "unknown ball speed";
    game.date = config.Get(place, "Date");
    if (!game.date.empty() && !IsDate(game.date))
        return "bad date";
    return nullptr;
}

} // namespace

std::string ScoreTable::FileOf(const std::string& set)
{
    if (set == LevelSets::ShippedName)
        return ShippedTable;
    static const char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Each byte outside the kept set becomes three characters, and "%" itself is escaped, so two
    // different names never give the same escape: "my set" gives "scores-my%20set.cfg".
    for (unsigned char c : set) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += Hex[c >> 4];
            escaped += Hex[c & 15];
        }
    }
    // The cut keeps the first 200 characters and appends "~" plus eight capital hex digits; tail's
    // ten bytes hold those nine characters and the terminator.
    if (escaped.size() > LongestEscapedName) {
        // FNV-1a of the whole name keeps names that share their start apart.
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : set)
            hash = (hash ^ c) * 16777619u;
        char tail[10];
        std::snprintf(tail, sizeof tail, "~%08X", static_cast<unsigned>(hash));
        escaped = escaped.substr(0, LongestEscapedName) + tail;
    }
    return "scores-" + escaped + ".cfg";
}

bool ScoreTable::Read(const std::string& path)
{
    // Cleared first, so an unreadable file leaves an empty table rather than the old one.
    entries.clear();
    lastName.clear();
    ConfigFile config;
    // Every line that reads well counts: a bad line must not cost the lines
    // after it, whose places the next save would then drop from the file.
    bool whole = config.ReadValidLines(path);

    // A bad last name is dropped and logged, but the places are still read.
    if (config.Has(LastNameKey) && !CleanName(config.Get(LastNameKey), lastName)) {
        theLog.Write("ScoreTable::Read", "Last name left out");
        whole = false;
    }
    // Only places 1 to Places are looked at; a place without a Score key is skipped without a log
    // line and does not make the read partial.
    for (int place = 1; place <= Places; ++place) {
        const std::string section = std::to_string(place);
        if (!config.Has(section + ".Score"))
            continue;
        HighScore game;
        if (const char* reason = ReadPlace(config, section, game)) {
            const std::string message = "Place " + section + " left out: " + reason;
            theLog.Write("ScoreTable::Read", message.c_str());
            whole = false;
            continue;
        }
        // Places are appended in number order, and the stable sort below keeps that order among
        // equal scores.
        entries.push_back(game);
    }
    // A file edited by hand may list the places in any order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HighScore& a, const HighScore& b) { return a.score > b.score; });
    return whole;
}

bool ScoreTable::Write(const std::string& path) const
{
    ConfigFile config;
    // An empty last name is left out of the file and so reads back empty.
    if (!lastName.empty())
        config.Set(LastNameKey, Quoted(lastName));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string place = std::to_string(i + 1);
        config.SetInt("Score", place, entries[i].score);
        config.SetInt("Level", place, entries[i].level);
        config.Set("Name", place, Quoted(entries[i].name));
        config.Set("Date", place, entries[i].date);
        if (!entries[i].speed.empty())
            config.Set("Speed", place, entries[i].speed);
    }
    return config.Write(path);
}

bool ScoreTable::Qualifies(int score) const
{
    // A full table needs a score strictly above the tenth; a tie with it stays out. back() is
    // reached only when the table holds Places entries, so it is never empty there.
    return score > 0 && (static_cast<int>(entries.size()) < Places || score > entries.back().score);
}

int ScoreTable::Insert(const HighScore& game)
{
    if (!Qualifies(game.score))
        return -1;
    // The first entry strictly below the new score: with 500, 300, 300, 100 a new 300 goes to
    // index 3, before 100.
    const auto place = std::find_if(entries.begin(), entries.end(),
                                    [&game](const HighScore& e) { return e.score < game.score; });
    const int index = static_cast<int>(place - entries.begin());
    entries.insert(place, game);
    // Qualifies guaranteed the new game beats the last one when full, so the dropped eleventh is
    // never the game just inserted.
    if (static_cast<int>(entries.size()) > Places)
        entries.resize(Places);
    return index;
}

bool ScoreTable::Withdraw(EntryKey key)
{
    if (key.score <= 0)
        return false;
    // Searching from the back finds the lowest-placed match; std::next(like).base() turns that
    // reverse iterator into a forward one to the same element.
    const auto like = std::find_if(entries.rbegin(), entries.rend(), [key](const HighScore& e) {
        return e.score == key.score && e.level == key.level;
    });
    if (like == entries.rend())
        return false;
    entries.erase(std::next(like).base());
    return true;
}

void ScoreTable::Rename(int place, const std::string& name)
{
    if (place >= 0 && place < static_cast<int>(entries.size()))
        entries[place].name = name;
}

bool ScoreTable::CleanName(const std::string& text, std::string& name)
{
    // Only spaces are trimmed; a tab stays and then fails the letter check. All-blank text gives
    // an empty name, which passes.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    const std::string trimmed =
        first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // The length is checked after trimming, so "  ABCDEFGH  " passes with eight letters.
    if (trimmed.size() > static_cast<std::size_t>(NameLength))
        return false;
    std::string cleaned;
    for (char c : trimmed) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper != ' ' && (upper < 'A' || upper > 'Z'))
            return false;
        cleaned += upper;
    }
    // name is changed only on success.
    name = cleaned;
    return true;
}

std::string ScoreTable::DateOf(std::time_t moment)
{
    std::tm local{};
    char text[16] = {};
    // strftime returns the length without the terminator; any result other than ten characters, or
    // a failed conversion, gives an empty string.
    if (!localtime_r(&moment, &local) || std::strftime(text, sizeof text, "%Y-%m-%d", &local) != 10)
        return std::string();
    return text;
}
