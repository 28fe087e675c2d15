/*
 * Edits an eight-place name: Up and Down cycle the chosen place through Letters, Left and Right
 * move the place, and Type and Erase act as keyboard keys. Every edit sets touched, which Start
 * clears; a Type while it is clear first blanks the whole name.
 */
#include "NameEntry.h"

#include <cctype>

namespace {

// The order Up walks through; Down walks it backwards.
constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr int LetterCount = sizeof Letters - 1;

int IndexOf(char letter)
{
    for (int i = 0; i < LetterCount; ++i)
        if (Letters[i] == letter)
            return i;
    // A character outside Letters, such as a lowercase one kept by Start, counts as the blank, so
    // Up turns it to 'A'.
    return LetterCount - 1;
}

} // namespace

void NameEntry::Start(const std::string& name)
{
    for (int i = 0; i < Length; ++i)
        letters[i] = i < static_cast<int>(name.size()) ? name[i] : Blank;
    place = 0;
    touched = false;
}

void NameEntry::Up()
{
    Set(Letters[(IndexOf(letters[place]) + 1) % LetterCount]);
}

void NameEntry::Down()
{
    // Adding LetterCount - 1 rather than subtracting 1 keeps the sum non-negative: 'A' at index 0
    // gives 26, the blank.
    Set(Letters[(IndexOf(letters[place]) + LetterCount - 1) % LetterCount]);
}

void NameEntry::Left()
{
    touched = true;
    if (place > 0)
        --place;
}

void NameEntry::Right()
{
    touched = true;
    if (place < Length - 1)
        ++place;
}

void NameEntry::Type(char letter)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (upper < 'A' || upper > 'Z')
        return;
    if (!touched) {
        for (char& old : letters)
            old = Blank;
        place = 0;
    }
    Set(upper);
    // At the last place Right stays put, so each further letter overwrites that place.
    Right();
}

void NameEntry::Erase()
{
    touched = true;
    // In the last place a letter typed there is blanked first.
    if (place == Length - 1 && letters[place] != Blank) {
        letters[place] = Blank;
        return;
    }
    Left();
    letters[place] = Blank;
}

void NameEntry::Set(char letter)
{
    touched = true;
    letters[place] = letter;
}

std::string NameEntry::Name() const
{
    const std::string all(letters, Length);
    const std::size_t first = all.find_first_not_of(Blank);
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = all.find_last_not_of(Blank);
    return all.substr(first, last - first + 1);
}
