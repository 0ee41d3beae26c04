// The stage end at the pad, the program's own main on the test disc: in
// play of stage 0 a goal token is started as a last opponent's fall starts
// it (a slot of the general list, type 89, state 12); it glides to stage
// 0's target under its banner and lands; the player, walking right with
// RIGHT held, takes it: the progress record's reached stage rises, the
// banner of kind 1 replaces the token's, the stage-end window comes (the
// camera stopped), the stage-end signal rises after its 120 frames, the
// player walks on by itself and the picture fades out (a player that reads
// the game's memory and acts only through the pad, but for the token's
// start). Our stage 0's walk ends in its last section, past this section's
// end, so the next stage does not come here.
#include <gtest/gtest.h>

#include <string>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

using namespace console::ctrl;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }
void wram_set_word(uint32_t a, uint16_t v) {
    *wram7e(a) = static_cast<uint8_t>(v);
    *wram7e(a + 1) = static_cast<uint8_t>(v >> 8);
}

// The live slot of `type` (0 when none), and a kind's banner.
uint32_t live_of(uint8_t type, int kind = -1) {
    for (int k = 1; k < 53; ++k) {
        const uint32_t s = obj::slot(k);
        if (wram(s) != 0 && wram(s + obj::kType) == type && (kind < 0 || wram(s + obj::kParameter) == kind)) return s;
    }
    return 0;
}

struct Seen {
    bool playing = false, started = false, banner0 = false, landed = false, taken = false;
    bool banner1 = false, window = false, camera_stopped = false, signal = false, walked_on = false;
    bool faded_out = false;
    uint8_t reached = 0;
    std::string where;
};

void play(Seen& seen) {
    if (!to_the_title_menu(1)) return;
    frames(10);
    press(kCross);
    skip_the_opening_demo();
    seen.playing = until([] { return wram(0x0278) == 4 && wram(0x028D) == 0; }, 600);
    if (!seen.playing) return;
    frames(30);
    // The token's start, as xr_spawn_object makes it: a slot of the general list.
    const uint8_t top = wram(0x1443);
    if ((top & 0x80) != 0) return;
    const uint16_t slot = wram_word(0x13F1 + top);
    *wram7e(0x1443) = static_cast<uint8_t>(top - 2);
    *wram7e(slot + obj::kType) = 89;
    *wram7e(slot + obj::kParameter) = 0;
    *wram7e(slot + obj::kDirection) = 0;
    *wram7e(slot + obj::kFacing) = 0;
    wram_set_word(slot + obj::kX, static_cast<uint16_t>(wram_word(0x045B) + 0x40));
    wram_set_word(slot + obj::kY, 0x0080);
    *wram7e(slot) = 12;
    seen.started = true;
    console::test::pad_press(kRight, vcount() + 1, 900);
    seen.taken = until(
        [&seen, slot] {
            if (wram(slot + obj::kType) == 89 && wram(slot) != 0) {
                seen.banner0 = seen.banner0 || live_of(90, 0) != 0;
                seen.landed = seen.landed || wram(slot + obj::kHitCode) == 7;
            }
            return wram(0x1F9E) != 0;
        },
        900);
    seen.where = "player x " + std::to_string(wram_word(0x045B)) + " y " + std::to_string(wram_word(0x045E)) +
                 " token x " + std::to_string(wram_word(slot + obj::kX)) + " y " + std::to_string(wram_word(slot + obj::kY));
    if (!seen.taken) return;
    seen.reached = game_record_progress.reached_stage;
    frames(3);
    seen.banner1 = live_of(90, 1) != 0;
    seen.window = live_of(82) != 0;
    seen.camera_stopped = wram(0x19EC) == 0xFF;
    seen.signal = until([] { return wram(0x1F9F) != 0; }, 200);
    const uint16_t x = wram_word(0x045B);
    frames(120);
    seen.walked_on = wram_word(0x045B) > x + 100;
    seen.faded_out = until([] { return (wram(0x02F2) & 0x0F) == 0; }, 200);
    for (;;) frame();
}

TEST(MorevantStageEnd, AGoalTokenTakenAtThePadEndsStageZeroWalkingOffIntoTheFade) {
    Seen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-stage-end");
    p.frames = 2400;
    const console::RunResult r = run_program_in_process(p, [&seen] { play(seen); });
    ASSERT_TRUE(seen.playing) << r.message;
    ASSERT_TRUE(seen.started);
    EXPECT_TRUE(seen.banner0) << "the banner of kind 0 while it flies";
    EXPECT_TRUE(seen.landed);
    ASSERT_TRUE(seen.taken) << seen.where;
    EXPECT_EQ(seen.reached, 1) << "the reached stage rises";
    EXPECT_TRUE(seen.banner1) << "the banner of kind 1 after it";
    EXPECT_TRUE(seen.window) << "the stage-end window";
    EXPECT_TRUE(seen.camera_stopped);
    EXPECT_TRUE(seen.signal) << "the stage-end signal after the window's 120 frames";
    EXPECT_TRUE(seen.walked_on) << "the player walks on by itself";
    EXPECT_TRUE(seen.faded_out) << "the picture fades out";
}

}  // namespace
}  // namespace morevant::test
