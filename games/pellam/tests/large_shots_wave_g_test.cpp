// The large shots of the three kinds (range, burst, sweep, drift) and wave
// group G's arcs through their runners.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::machine_after_reset;
using pellam_test::place_member;
using pellam_test::run_frame;

// Drives single records of the large shots and of wave group G through their frame runners and
// checks position, action, image and lifetime as the frames pass. The starters spawn and start_g
// reset the machine and set camera and scroll mode before filling a record in the shared mem, so
// the cases do not depend on each other. Actions are compared as one 16-bit word whose high byte
// is the action number: 0x0201 is action 2 with 1 in the byte after it. Loops that wait for an
// event carry a frame cap, so a record that never gets there fails a check instead of hanging.
constexpr uint16_t kCamera = 0x6000;

// The reset comes first because it would wipe the fields set here. Each call reuses the second
// large-shot record, so a pointer from an earlier call then refers to the new shot. The walker is
// linked as the target because the launch image depends on its heading as well as on the shot's
// own fields.
uint8_t* spawn(uint8_t kind, uint8_t heading, uint8_t screen_x, uint8_t walker_heading = 1) {
    machine_after_reset();
    set_be16(mem.camera_x, kCamera);
    mem.scroll_mode = 1;
    uint8_t* walker = mem.wave_f;
    walker[obj::kHeading] = walker_heading;
    uint8_t* r = mem.large_shots + kObjectRecordSize;
    r[obj::kState] = 1;
    set_be16(r + obj::kAction, 0x0000);
    r[obj::kFlag3] = kind;
    r[obj::kHeading] = heading;
    set_be16(r + obj::kX, kCamera + screen_x);
    r[obj::kY] = 0x50;
    set_ref_field(r + obj::kTarget, walker);
    return r;
}

// Joins the 16-bit X and its fraction byte into one count of 1/256 pixels, so drifts below a pixel
// can be compared: X 0x6028 with fraction 0x80 gives 0x602880.
uint32_t x24(const uint8_t* r) { return uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac]; }

// Kind 0 tests its range before it moves (-98..+97), kind 1 after it (-98..+98);
// kind 2 has no range.
TEST(PellamLargeShots, RangeByKind) {
    struct Case {
        uint8_t kind, heading, screen_x;
        bool after_move;
        int burst_at;  // travel at the test that bursts; 0 = none in 100 frames
    };
    const Case cases[] = {
        {0, 1, 20, false, 98}, {0, 3, 220, false, -100}, {1, 1, 20, true, 100},
        {1, 3, 220, true, -100}, {2, 1, 16, true, 0},
    };
    for (const Case& c : cases) {
        uint8_t* r = spawn(c.kind, c.heading, c.screen_x);
        const int start = be16(r + obj::kX);
        int burst = 0, last_flying = 0;
        for (int f = 0; f < 100 && burst == 0; ++f) {
            // Travel is signed and taken on both sides of the run, because the kinds test their
            // range at different moments. Kind 0 moving right passes the test at 96 and bursts at
            // 98, the value it had before the run; kind 1 still flies at 98 and bursts on reaching
            // 100.
            const int before = be16(r + obj::kX) - start;
            run_frame(tr_run_large_shots);
            const int after = be16(r + obj::kX) - start;
            if (r[obj::kAction] == 3) burst = c.after_move ? after : before;
            else last_flying = after;
        }
        EXPECT_EQ(burst, c.burst_at) << int(c.kind) << "/" << int(c.heading);
        // The last travel seen in flight pins the limit from the inside: 98 is still allowed in
        // both directions for kind 1, and the next two-pixel step ends the flight.
        if (c.after_move && c.burst_at != 0) {
            EXPECT_EQ(last_flying, c.burst_at > 0 ? 98 : -98) << "flies on at 98";
        }
        if (c.burst_at == 0) {
            EXPECT_GT(last_flying, 98) << "kind 2 flies on";
        }
    }
}

TEST(PellamLargeShots, LaunchImageByTheWalkersHeading) {
    for (uint8_t h : {1, 2, 3, 4}) {
        // The shot's own heading takes just the values 1 and 3, while the walker's runs from 1 to
        // 4. Walker headings 1 and 2 must give 0x8C, 3 and 4 must give 0xCC.
        uint8_t* r = spawn(0, h <= 2 ? 1 : 3, 100, h);
        run_frame(tr_run_large_shots);
        EXPECT_EQ(r[obj::kSpriteAttr], h <= 2 ? 0x8C : 0xCC) << int(h);
        EXPECT_EQ(action_of(r), 0x0100);
        run_frame(tr_run_large_shots);
        EXPECT_EQ(action_of(r), 0x0200) << "one frame on the launch image";
    }
}

TEST(PellamLargeShots, BurstLengthsThenFree) {
    const struct {
        uint8_t kind;
        int frames;
    } cases[] = {{0, 10}, {1, 34}, {2, 18}};
    for (const auto& c : cases) {
        uint8_t* r = spawn(c.kind, 1, 100);
        // Enters the burst directly, so the count leaves out the flight. It includes the run that
        // frees the record: kind 0 reaches state 0 on its tenth run.
        set_be16(r + obj::kAction, 0x0300);
        int frames = 0;
        while (r[obj::kState] != 0 && frames < 100) {
            run_frame(tr_run_large_shots);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << int(c.kind);
        EXPECT_EQ(action_of(r), 0x0000);
    }
}

// The sweep applies after the shot's own action of the same frame and frees it
// on its next run, without a burst.
TEST(PellamLargeShots, ClearRequestFreesWithoutBurst) {
    for (uint8_t kind : {0, 1, 2, 3}) {
        uint8_t* r = spawn(kind, 1, 100);
        for (int f = 0; f < 10; ++f) run_frame(tr_run_large_shots);
        const uint16_t flying = action_of(r);
        const uint8_t code = r[obj::kSpriteCode];
        mem.clear_request = 1;
        run_frame(tr_run_large_shots);
        EXPECT_EQ(action_of(r), 0x0302) << int(kind);
        // The request is withdrawn before the second run, so the freeing must come from the 0x0302
        // left in the record and not from a request that is still set.
        mem.clear_request = 0;
        run_frame(tr_run_large_shots);
        if (kind < 3) {
            EXPECT_EQ(r[obj::kState], 0) << int(kind);
            // An unchanged sprite code shows that no burst image was put up on the way out.
            EXPECT_EQ(r[obj::kSpriteCode], code) << int(kind);
            EXPECT_EQ(flying >> 8, 2) << int(kind);
        } else {
            // A kind without a table runs nothing of its own.
            EXPECT_EQ(r[obj::kState], 1);
            EXPECT_EQ(flying, 0x0000);
        }
    }
}

TEST(PellamLargeShots, KindsOneAndTwoDriftWithTheScroll) {
    for (uint8_t kind : {0, 1, 2}) {
        uint32_t moved[2];
        for (uint8_t mode : {0, 1}) {
            uint8_t* r = spawn(kind, 1, 40);
            for (int f = 0; f < 9; ++f) run_frame(tr_run_large_shots);
            // Both modes must be measured from the same flying step, otherwise the difference
            // would mix in frames of launching.
            ASSERT_EQ(action_of(r), 0x0201) << int(kind);
            mem.scroll_mode = mode;
            const uint32_t x = x24(r);
            for (int f = 0; f < 10; ++f) run_frame(tr_run_large_shots);
            moved[mode] = x24(r) - x;
        }
        // Ten frames at 141/256 pixel make 1410 units, about 5.5 pixels, which kinds 1 and 2 gain
        // in mode 0 over mode 1. Kind 0 travels equally far in both.
        EXPECT_EQ(moved[0] - moved[1], kind == 0 ? 0u : 10u * 141) << int(kind);
    }
}

// Includes the member's first run, so callers receive it already started: X has gone from 0x50F8
// to 0x50E8 and the action is 0x0100.
uint8_t* start_g(uint8_t heading) {
    machine_after_reset();
    set_be16(mem.camera_x, 0x5000);
    mem.scroll_mode = 1;
    uint8_t* r = place_member(mem.wave_g + kObjectRecordSize, 0x50F8, 248, 0, heading);
    run_frame(tr_run_wave_g);
    return r;
}

TEST(PellamWaveG, StartFromBelowTheScreen) {
    const struct {
        uint8_t heading, attr, code;
    } cases[] = {{3, 0xC9, 0x6D}, {1, 0x89, 0x6D}, {0, 0x00, 0x00}, {2, 0x00, 0x6D}};
    for (const auto& c : cases) {
        uint8_t* r = start_g(c.heading);
        EXPECT_EQ(r[obj::kState], 1);
        EXPECT_EQ(be16(r + obj::kX), 0x50E8);
        EXPECT_EQ(r[obj::kY], 248);
        EXPECT_EQ(r[obj::kSpriteAttr], c.attr) << int(c.heading);
        EXPECT_EQ(r[obj::kSpriteCode], c.code) << int(c.heading);
        EXPECT_EQ(action_of(r), 0x0100);
        EXPECT_EQ(mem.live_g, 1);
        EXPECT_EQ(be16(r + 32), 0x0440) << "Y speed 4.25";
    }
}

TEST(PellamWaveG, ArcsAndBouncesSixteenPixelsOn) {
    uint8_t* r = start_g(3);
    int rise = 0, fall = 0, highest = 0;
    while (r[obj::kAction] == 1 && rise < 200) {
        run_frame(tr_run_wave_g);
        ++rise;
        // Y grows upwards and starts at 248, below the screen. Adding 8 in eight bits turns 248
        // into 0 and 100 into 108; without it the starting value would already pass as a height
        // above 100.
        highest = std::max(highest, int(static_cast<uint8_t>(r[obj::kY] + 8)));
    }
    while (r[obj::kAction] == 2 && fall < 200) {
        run_frame(tr_run_wave_g);
        ++fall;
    }
    EXPECT_EQ(rise, 60);
    EXPECT_EQ(fall, 60);
    EXPECT_GT(highest, 100) << "the arc rises well into the screen";
    EXPECT_EQ(action_of(r), 0x0300);
    const uint16_t landing = be16(r + obj::kX);
    run_frame(tr_run_wave_g);
    EXPECT_EQ(be16(r + obj::kX), landing - 16);
    // Read as a word, Y takes in the byte after it, so this also requires that byte to be zero:
    // 0xF8 is 248, the starting height again.
    EXPECT_EQ(be16(r + obj::kY), 0xF800);
    EXPECT_EQ(action_of(r), 0x0100);
    EXPECT_EQ(r[obj::kSpriteCode], 0x6D) << "the script starts over";
}

TEST(PellamWaveG, LeavesOverTheLeftEdge) {
    uint8_t* r = start_g(3);
    int frames = 0;
    // One arc with its landing takes 121 frames, so the cap leaves room for about 24 of them.
    while (r[obj::kState] != 0 && frames < 3000) {
        run_frame(tr_run_wave_g);
        ++frames;
    }
    EXPECT_EQ(r[obj::kState], 0);
    EXPECT_EQ(mem.live_g, 0);
}

}  // namespace
