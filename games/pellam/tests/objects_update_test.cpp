// The object pass: the start banner while script_delay runs, the groups once
// it is over, and clear_request lasting one pass.
#include <gtest/gtest.h>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/enemies/objects_update.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::machine_after_reset;
using pellam_test::place_member;

// A slot is an index into group A's array, so the banner's letters are looked up in the records
// that group A's members use.
uint8_t* a(int slot) { return mem.wave_a + slot * kObjectRecordSize; }

// No player in the game and the scroll held by a wall in view, so that only
// the groups move.
void quiet_play() {
    machine_after_reset();
    mem.player_out[0] = mem.player_out[1] = 1;
    mem.scroll_mode = 1;
    set_be16(mem.camera_x, 0x0240);
    set_be16(mem.frame_count, 0x0001);
    mem.hold_timer = 200;
    mem.ground_objects[ground::kFlags] = 1;
    mem.ground_objects[ground::kType] = 2;
    // With the camera at 0x0240 this wall stands 0x40, or 64 pixels, into the view.
    set_be16(mem.ground_objects + ground::kX, 0x0280);
}

TEST(PellamObjectsUpdate, StartBannerInWaveA) {
    const struct {
        const char* name;
        uint8_t script_delay, in_play, loop_count;
        int letters;  // records given letters; -1: the first ones cleared
    } cases[] = {
        {"game", 2, 1, 0, 10}, {"demonstration", 3, 0, 0, 6}, {"last period", 1, 1, 0, -1},
        {"after a loop", 2, 1, 1, 0},
    };
    const uint8_t actions[10] = {0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB};
    const uint8_t offsets[10] = {0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0x60, 0x70, 0x80, 0x90};
    for (const auto& c : cases) {
        quiet_play();
        mem.script_delay = c.script_delay;
        mem.in_play = c.in_play;
        mem.loop_count = c.loop_count;
        // 7 differs from both a letter's 2 and a cleared 0, so the three outcomes can be told
        // apart. Slots 10 and 11 lie past the longest banner and must keep it in each case.
        for (int s = 0; s < 12; ++s) a(s)[obj::kState] = 7;  // left from before
        tr_objects_update();
        const int n = c.in_play ? 10 : 6;
        for (int s = 0; s < 12; ++s) {
            uint8_t* r = a(s);
            if (c.letters > 0 && s < c.letters) {
                EXPECT_EQ(r[obj::kState], 2) << c.name << " " << s;
                // The table gives the high byte and the low byte is the same for each letter: slot
                // 0 expects 0xD2D6.
                EXPECT_EQ(action_of(r), actions[s] << 8 | 0xD6) << c.name << " " << s;
                EXPECT_EQ(be16(r + obj::kX), 0x0240 + offsets[s]) << c.name << " " << s;
                EXPECT_EQ(r[obj::kY], s < 6 ? 0xB0 : 0x70) << c.name << " " << s;
            } else if (c.letters < 0 && s < n) {
                EXPECT_EQ(r[obj::kState], 0) << c.name << " " << s;
            } else {
                EXPECT_EQ(r[obj::kState], 7) << c.name << " " << s << ": untouched, not run";
            }
        }
    }
}

// One record is carried through four passes, each starting from what the last one left, so the
// steps can't be reordered.
TEST(PellamObjectsUpdate, GroupsRunOnceTheBannerIsOverAndClearLastsOnePass) {
    quiet_play();
    mem.script_delay = 2;
    uint8_t* r = place_member(mem.wave_b, 0x0338, 0x80, 10);
    tr_objects_update();
    EXPECT_EQ(r[obj::kState], 0x80) << "the groups wait for the banner";

    mem.script_delay = 0;
    tr_objects_update();
    EXPECT_EQ(action_of(r), 0x0001) << "started, waiting";
    EXPECT_EQ(mem.live_b, 1);

    // Screen X 100 is inside the 8 to 240 that the clear sweep takes; the starting 0x0338 is
    // screen X 248, outside it.
    set_be16(r + obj::kX, 0x0240 + 100);
    mem.clear_request = 1;
    tr_objects_update();
    EXPECT_EQ(action_of(r), 0xFF00);
    EXPECT_EQ(mem.clear_request, 0);
    tr_objects_update();
    // A request still set here could put the action back to 0xFF00.
    EXPECT_EQ(action_of(r), 0xFF01) << "the destroyed action is not started again";
    EXPECT_EQ(r[obj::kState] & 0x40, 0x40);
}

}  // namespace
