// A play field on the headless screen, with its media and level files made in
// a temporary working folder, and helpers that let a test read like a script:
//
//     StartScene();
//     PutBrick(0, 7, 100, 50);
//     taBall& ball = PlaceBall(107, 62, 90);
//     Step();
//     EXPECT_EQ(45, field->Score());
//
// What the play field's accessors do not reach, a test sets and reads
// through Probe().
#pragma once

#include "MediaFiles.h"
#include "PlayField.h"
#include "PlayFieldProbe.h"
#include "TempDir.h"
#include "TestApp.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

class PlayFieldTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Level text in the canonical form. Each row gives its cells from column
    // 0 as two characters (brick code, power-up code); missing cells are
    // empty.
    static std::string Level(std::initializer_list<const char*> rows, const std::string& name = "");
    // Writes "data/levels/level<number>.txt".
    void WriteLevel(int number, std::initializer_list<const char*> rows);

    // A running level with no bricks and no balls, the paddle at its start.
    void StartScene();
    // A present brick of that kind (points and breakability from the code
    // table), 15 x 9 pixels with its top-left corner at (x, y).
    static BrickSlot MakeBrick(int kind, int x, int y, int powerUp = 0);
    // That brick in an entry of the brick table; the entry as it then stands.
    const BrickSlot& PutBrick(int entry, const BrickSlot& brick);
    const BrickSlot& PutBrick(int entry, int kind, int x, int y, int powerUp = 0);
    // The brick of that entry gone, as a last hit leaves it.
    void RemoveBrick(int entry);
    // A new ball, centred at (x, y), flying at angle (after SetAngle).
    taBall& PlaceBall(float x, float y, float angle);
    // A falling power-up at (x, y).
    CustomPowerUp& DropPowerUp(int kind, int x, int y);
    // The ball at that position in the list.
    taBall& Ball(int index = 0);
    // The running power-up of that kind; null when none.
    CustomPowerUp* RunningPowerUp(int kind);
    // A power-up caught now: dropped onto the paddle and taken in one Step.
    void Catch(int kind);

    void Step(int times = 1);
    void Update(int times = 1);

    // The play field's fields, for what its accessors do not reach.
    PlayFieldProbe Probe() const { return PlayFieldProbe(*field); }
    // Where the paddle's left edge and top lie.
    int PaddleX() const { return field->PaddleRect().x; }
    int PaddleY() const { return field->PaddleRect().y; }

    // The test program's own working folder, which outlives the temporary
    // one: screenshots go there.
    std::filesystem::path startFolder;
    TempDir dir;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<PlayField> field;
};
