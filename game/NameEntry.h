// The name typed after a game that enters the high-score table: eight places
// of a letter or a blank, and the place being changed.
//
// The console's controls change the letter in the place (Up, Down) and move
// between places (Left, Right); a keyboard types letters, which fill the
// place and move on. The name starts as the one typed last; a letter typed
// before any other change replaces it whole, so a new player need not blank
// the old name out.
#pragma once

#include <string>

class NameEntry {
public:
    static constexpr int Length = 8;
    static constexpr char Blank = ' ';

    // Starts with that name (cut to Length) and the first place chosen.
    void Start(const std::string& name);

    // The next letter in the place: A to Z, then the blank, then A again.
    void Up();
    // The letter before, the other way round.
    void Down();
    // The place before or after; stays at the first and the last.
    void Left();
    void Right();
    // A typed letter (either case) fills the place and moves to the next;
    // anything else is ignored.
    void Type(char letter);
    // Blanks the place before and moves there (the keyboard's Backspace).
    void Erase();

    char Letter(int place) const { return letters[place]; }
    int Place() const { return place; }
    // The name as the table keeps it: capitals, no blanks at either end.
    std::string Name() const;

private:
    void Set(char letter);

    char letters[Length] = {};
    int place = 0;
    // Set by the first change; until then a typed letter starts a new name.
    bool touched = false;
};
