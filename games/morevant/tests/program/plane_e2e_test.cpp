// MOREVANT's mode-7 stages at the pad, the program's own main on the test
// disc: "game start" from the title, then stage 3 (the turning stage) and
// stage 4 (the three-headed boss's) each started as a clear walk's end
// starts it (game mode 2 with the stage). On each the player comes down onto
// the plane's floor under the stage's start (y 0x180) and stands there; it
// keeps to it while LEFT is held (on stage 3 walking), CROSS makes it jump
// and land on it again, and no life is lost (a player that reads the game's memory and acts
// only through the pad).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "games/morevant/data/writer/plane_source.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

using namespace console::ctrl;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }

constexpr uint32_t kLives = 0x027A;
constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint8_t kPlaneStages[2] = {3, 4};

// The player's lowest and highest y over some frames.
struct Heights {
    uint16_t low = 0, high = 0xFFFF;
    void over(int n) {
        for (int f = 0; f < n; ++f) {
            frame();
            low = std::max(low, wram_word(kPlayerY));
            high = std::min(high, wram_word(kPlayerY));
        }
    }
};

struct OnPlane {
    bool played = false;
    uint16_t start_y = 0, stood_y = 0;
    Heights standing, walking, jumping;
    uint16_t walk_from = 0, walk_to = 0;
    uint16_t landed_y = 0;
    uint8_t lives_at_start = 0, lives_at_end = 0;
    std::string log;
};
using Seen = std::array<OnPlane, 2>;

void play(bool& title, Seen& seen) {
    if (!game_start_from_the_title()) return;
    title = true;
    for (size_t i = 0; i < 2; ++i) {
        OnPlane& p = seen[i];
        const uint8_t s = kPlaneStages[i];
        // The stage as the clear walk's end starts it.
        p.played = start_the_stage_as_a_clear_walk_does(s, &p.log);
        if (!p.played) continue;
        p.lives_at_start = wram(kLives);
        p.start_y = wram_word(kPlayerY);
        // Down onto the floor, then 120 frames standing.
        frames(60);
        p.stood_y = wram_word(kPlayerY);
        p.standing.over(120);
        // LEFT held for 60 frames: along the floor, away from the turning
        // stage's first switch (x 0x200).
        p.walk_from = wram_word(kPlayerX);
        console::test::pad_press(kLeft, vcount() + 1, 60);
        p.walking.over(70);
        p.walk_to = wram_word(kPlayerX);
        // CROSS: up and down again onto the floor.
        console::test::pad_press(kCross, vcount() + 1, 2);
        p.jumping.over(90);
        p.landed_y = wram_word(kPlayerY);
        p.lives_at_end = wram(kLives);
    }
    for (;;) frame();
}

TEST(MorevantPlane, OnTheModeSevenStagesThePlayerLandsStandsWalksAndJumpsOnThePlanesFloor) {
    bool title = false;
    Seen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-plane");
    p.frames = 4800;
    const console::RunResult r = run_program_in_process(p, [&title, &seen] { play(title, seen); });
    ASSERT_TRUE(title) << r.message;
    // The floor's top: block row 1's metatile row 8, where the mode-7
    // stages' start places the player.
    const uint16_t floor_top = 0x100 + 16 * writer::kPlaneFloorRow;
    ASSERT_EQ(floor_top, writer::section_start(3, 0).y);
    for (size_t i = 0; i < 2; ++i) {
        const OnPlane& o = seen[i];
        SCOPED_TRACE(testing::Message() << "stage " << int{kPlaneStages[i]});
        ASSERT_TRUE(o.played) << o.log;
        EXPECT_LE(o.start_y, floor_top);
        EXPECT_EQ(o.stood_y, floor_top) << "on the floor";
        EXPECT_EQ(o.standing.low, floor_top) << "and stays on it";
        EXPECT_EQ(o.standing.high, floor_top);
        // On stage 4 the play area's left edge stands at x 0x100, 0x80 left
        // of the start, and the three-headed boss's body to the right.
        if (kPlaneStages[i] == 3) { EXPECT_LT(o.walk_to + 80, o.walk_from) << "LEFT walks"; }
        EXPECT_EQ(o.walking.low, floor_top) << "along the floor";
        EXPECT_EQ(o.walking.high, floor_top);
        EXPECT_LT(o.jumping.high, floor_top - 40) << "CROSS jumps";
        EXPECT_EQ(o.jumping.low, floor_top) << "never below the floor";
        EXPECT_EQ(o.landed_y, floor_top) << "and lands on the floor";
        EXPECT_EQ(o.lives_at_end, o.lives_at_start) << "no life lost";
    }
}

}  // namespace
}  // namespace morevant::test
