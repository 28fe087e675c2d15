// What the play field writes to the log. Alone in its program: the tests of
// one program run side by side in one folder and share its log file.
#include "PlayFieldFixture.h"

#include "LogTail.h"

#include <gtest/gtest.h>

namespace {

using PlayFieldLogTest = PlayFieldTest;

// "data/levels/" and the name must fit 254 characters: 242 for the name.
// One more would cut the path short, here to the name of another file.
TEST_F(PlayFieldLogTest, LevelNameTooLongForThePathIsRefused)
{
    const std::string longest(242, 'a');
    dir.Write("data/levels/" + longest, Level({"3."}));
    ASSERT_TRUE(field->LoadNamedLevel(longest.c_str()));
    EXPECT_EQ(3, field->Brick(0).kind);

    LogTail log;
    const std::string tooLong = longest + "a";
    EXPECT_FALSE(field->LoadNamedLevel(tooLong.c_str()));
    EXPECT_EQ(PlayState::Leaving, field->State());
    EXPECT_TRUE(log.Contains("  PlayField::LoadNamedLevel: Level name too long: " + tooLong));
    EXPECT_EQ(1u, log.Lines().size());
    EXPECT_EQ(3, field->Brick(0).kind);
}

} // namespace
