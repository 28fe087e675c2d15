// The name entry's letters and places: the console's controls, typed letters
// and what name comes out.
#include "NameEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the letters of every place, blanks included, so trailing blanks show that Name would drop.
std::string Letters(const NameEntry& entry)
{
    std::string letters;
    for (int place = 0; place < NameEntry::Length; ++place)
        letters += entry.Letter(place);
    return letters;
}

TEST(NameEntryTest, StartsWithTheNameInEightPlacesAtTheFirst)
{
    NameEntry entry;
    entry.Start("ANNA");
    // "ANNA" fills places 0 to 3; places 4 to 7 read as blanks.
    EXPECT_EQ("ANNA    ", Letters(entry));
    EXPECT_EQ(0, entry.Place());
    EXPECT_EQ("ANNA", entry.Name());
    entry.Start("LONGERTHANEIGHT");
    // Only the first eight characters of a longer name are kept.
    EXPECT_EQ("LONGERTH", Letters(entry));
}

TEST(NameEntryTest, UpAndDownWalkTheLettersAndTheBlankRound)
{
    NameEntry entry;
    entry.Start("AZ");
    entry.Up();
    EXPECT_EQ('B', entry.Letter(0));
    entry.Down();
    entry.Down();
    EXPECT_EQ(NameEntry::Blank, entry.Letter(0)) << "before A comes the blank";
    entry.Down();
    EXPECT_EQ('Z', entry.Letter(0));
    // Place 1 holds the 'Z' of "AZ".
    entry.Right();
    entry.Up();
    EXPECT_EQ(NameEntry::Blank, entry.Letter(1)) << "after Z comes the blank";
    entry.Up();
    EXPECT_EQ('A', entry.Letter(1));
}

TEST(NameEntryTest, LeftAndRightStayInsideTheEightPlaces)
{
    NameEntry entry;
    entry.Start("");
    entry.Left();
    EXPECT_EQ(0, entry.Place());
    for (int i = 0; i < 20; ++i)
        entry.Right();
    EXPECT_EQ(NameEntry::Length - 1, entry.Place());
}

TEST(NameEntryTest, TypingReplacesTheNameItStartedWith)
{
    NameEntry entry;
    entry.Start("PLAYER");
    // The first typed letter clears the whole start name, and lower case comes out upper case. The
    // '3' changes no letter and does not move the place, so the place stays at 3, after "BOB".
    entry.Type('b');
    entry.Type('O');
    entry.Type('b');
    entry.Type('3'); // no letter
    EXPECT_EQ("BOB", entry.Name());
    EXPECT_EQ(3, entry.Place());
}

TEST(NameEntryTest, TypingAfterAChangeEditsInPlace)
{
    NameEntry entry;
    entry.Start("PLAYER");
    // Once the cursor has moved, typing overwrites only place 1 and keeps the rest of the name.
    entry.Right();
    entry.Type('i');
    EXPECT_EQ("PIAYER", entry.Name());
}

TEST(NameEntryTest, TypingFillsTheLastPlaceAndEraseGoesBack)
{
    NameEntry entry;
    entry.Start("");
    // Ten letters go into eight places: 'g' lands in place 6, and place 7 then takes 'h', 'i' and
    // 'j' in turn.
    for (char c : std::string("abcdefghij"))
        entry.Type(c);
    EXPECT_EQ("ABCDEFGJ", entry.Name()) << "the last place takes each letter past it";
    entry.Erase();
    EXPECT_EQ("ABCDEFG", entry.Name());
    entry.Erase();
    // Three Erases in all take off J, G and F, which leaves the place at 5, the first blank.
    entry.Erase();
    EXPECT_EQ("ABCDE", entry.Name());
    EXPECT_EQ(5, entry.Place());
    // Extra Erases stop at place 0.
    for (int i = 0; i < 10; ++i)
        entry.Erase();
    EXPECT_EQ("", entry.Name());
    EXPECT_EQ(0, entry.Place());
}

TEST(NameEntryTest, NameDropsBlanksAtEitherEndOnly)
{
    NameEntry entry;
    // The blank between AB and CD stays.
    entry.Start("  AB CD ");
    EXPECT_EQ("AB CD", entry.Name());
    entry.Start("        ");
    EXPECT_EQ("", entry.Name());
}

} // namespace
