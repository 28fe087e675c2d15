// The table of the ten best games (score, level reached, name, date), best
// first, with the name last typed, kept in "scores.cfg" in the settings file's
// format and written with its safe replace. Each of the player's level sets
// has a table of its own beside it (FileOf).
//
// The file holds one group of keys per place, "1.Score", "1.Level",
// "1.Name", "1.Date" and, where recorded, "1.Speed" for the best game and so
// on, and "LastName" for the
// name entry's next start. A file that is missing, broken part way or edited
// by hand gives the places that read well, in score order; each place that
// does not is left out with a log line.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct HighScore {
    int score = 0;
    int level = 0; // the level the game reached
    std::string name;
    std::string date; // "YYYY-MM-DD"
    // The ball speed the game was played at (BallSpeed's name); empty where
    // none is recorded (the console, older files).
    std::string speed;
};

class ScoreTable {
public:
    static constexpr int Places = 10;
    // Which entry a game made: its score and the level it reached (games
    // that share both differ only in name and date). Score 0: none.
    struct EntryKey {
        int score = 0;
        int level = 0;
    };
    static constexpr int NameLength = 8;

    // Replaces the table with the file's. False when the file could not be
    // read whole or a place was left out (logged); the table then holds
    // what read well.
    bool Read(const std::string& path);
    // False when the file could not be written (logged by the writer).
    bool Write(const std::string& path) const;

    // True when a game with this score enters the table; a game without a
    // point never does.
    bool Qualifies(int score) const;
    // Puts the game in its place: below every game with the same score or
    // more, pushing the tenth out. The index of its place, or -1 when it
    // does not enter.
    int Insert(const HighScore& game);

    // Takes out the game of that key placed lowest among its like; false
    // when there is none.
    bool Withdraw(EntryKey key);
    // Gives the game in that place another name; places outside the table
    // are ignored.
    void Rename(int place, const std::string& name);

    const std::vector<HighScore>& Entries() const { return entries; }

    // A name fit for the table: letters A to Z and blanks, at most
    // NameLength, without blanks at either end; small letters count as
    // capitals. False for anything else.
    static bool CleanName(const std::string& text, std::string& name);
    // The local date of that moment as "YYYY-MM-DD".
    static std::string DateOf(std::time_t moment);
    // The file name of the table of the level set of that name: "scores.cfg"
    // for the shipped set, as it always was; "scores-<name>.cfg" for another,
    // where every byte of the name but letters, digits, "-" and "_" is
    // written as "%" and two hex digits, so that any set's name gives a file
    // name of its own that is safe in any folder. A name too long for a file
    // name is cut and given a checksum of the whole name.
    static std::string FileOf(const std::string& set);

    // The name the last name entry ended with; empty before the first.
    std::string lastName;

private:
    std::vector<HighScore> entries;
};
