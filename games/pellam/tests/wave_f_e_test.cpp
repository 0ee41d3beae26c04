// The walkers of waves F and E through their runners: standing on terrain,
// falling where the ground ends, the decisions towards the target craft, the
// fire check and F's single shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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
using pellam_test::terrain_row;

// World X is this camera value plus the screen X, so screen X 0x80 is 0x4080. Offsets of 60 pixels
// either way stay far from the 16-bit wrap.
constexpr uint16_t kCamera = 0x4000;
constexpr uint8_t kGround = 0x27;  // row 7 of the band 0x20..0x2F

// Lets one test body drive both waves. `records` is the wave's first record and `runner` advances
// that wave by a frame. Tests pick the expected value by comparing addresses (g == &kF), so pass
// pointers to the two constants and never copies.
struct Group {
    const char* name;
    uint8_t* records;
    pellam::Routine runner;
};
const Group kF = {"F", mem.wave_f, tr_run_wave_f};
const Group kE = {"E", mem.wave_e, tr_run_wave_e};

// A walker of slot 0 started and entered at screen X 0x80, walking on the
// ground band with the scroll held.
uint8_t* walking(const Group& g) {
    // The reset comes first and forgets everything set before, so callers place crafts, terrain
    // changes and record fields after walking() returns.
    machine_after_reset();
    set_be16(mem.camera_x, kCamera);
    mem.scroll_mode = 1;
    // The ground has to be laid before the first frame, because a walker without terrain under it
    // goes into its hop (action 0x0400) instead of walking.
    terrain_row(kGround);
    // Heading 3 walks towards smaller X, so 0x81 leaves a pixel of walking to reach the 0x80 from
    // which put_craft measures.
    uint8_t* r = place_member(g.records, kCamera + 0x81, kGround, 0, 3);
    // Frames whose low byte is 0x10 + n are not slot 0's deciding frames.
    set_be16(mem.frame_count, 0x000F);
    run_frame(g.runner);  // start (and for F the end of the wait)
    // The extra frame runs only for a member still at 0x0100, so that either wave comes out of the
    // next frame in 0x0200.
    if (action_of(r) == 0x0100) run_frame(g.runner);
    run_frame(g.runner);  // enter
    // EXPECT and not ASSERT, since gtest's fatal checks need a function returning void. A failure
    // here is reported, but the calling test still goes on with r.
    EXPECT_EQ(action_of(r), 0x0200) << g.name;
    EXPECT_EQ(r[obj::kState], 1) << g.name;
    return r;
}

// Offsets count from the walker's nominal place, screen X 0x80 on the ground row. A positive dy is
// higher, as Y grows upwards: dy 10 gives 39 + 10 = 49. State 0 stands for no craft.
void put_craft(int16_t dx, int8_t dy, uint8_t state = 1) {
    mem.craft_p1[obj::kState] = state;
    set_be16(mem.craft_p1 + obj::kX, static_cast<uint16_t>(kCamera + 0x80 + dx));
    mem.craft_p1[obj::kY] = static_cast<uint8_t>(kGround + dy);
}

TEST(PellamWalkers, StandOnTheirGroundRow) {
    for (const Group* g : {&kF, &kE}) {
        uint8_t* r = walking(*g);
        for (int f = 0; f < 20; ++f) {
            const uint16_t x = be16(r + obj::kX);
            run_frame(g->runner);
            EXPECT_EQ(r[obj::kY], kGround) << g->name << " frame " << f;
            EXPECT_EQ(be16(r + obj::kX), x - 1) << g->name << " walks one pixel a frame";
        }
        EXPECT_EQ(g == &kF ? mem.live_f : mem.live_e, 1);
    }
}

// A walker whose ground ends starts its hop in the same frame: it sinks 8
// frames, rises 16, then moves by row 2 until it finds terrain and lands on
// row 7 of the lower band.
TEST(PellamWalkers, GroundEndsAndTheWalkerDropsToTheNextBand) {
    for (const Group* g : {&kF, &kE}) {
        uint8_t* r = walking(*g);
        // Clearing the whole ring first takes the old band away; only then is the lower row laid,
        // which leaves a single place to land.
        std::fill(std::begin(mem.terrain_ring), std::end(mem.terrain_ring), 0);
        terrain_row(0x07);
        run_frame(g->runner);
        EXPECT_EQ(action_of(r), 0x0400) << g->name;
        int frames = 0, top = r[obj::kY];
        // Only the high byte of the action is tested, so the loop runs through all steps of the
        // hop. The limit of 200 ends it if the walker never lands.
        while (r[obj::kAction] == 4 && frames < 200) {
            run_frame(g->runner);
            ++frames;
            top = std::max<int>(top, r[obj::kY]);
        }
        // 39 - 1 + 8 = 46: counted from one below the old row, a sink of 8 and a rise of 16 gain
        // 8.
        EXPECT_EQ(top, kGround - 1 + 8) << g->name;
        EXPECT_EQ(r[obj::kY], 0x07) << g->name;
        EXPECT_EQ(action_of(r), 0x0200) << g->name;
        EXPECT_EQ(r[obj::kHeading], 3) << g->name << ": no target, towards smaller X";
        EXPECT_EQ(r[obj::kTimer], g == &kF ? 10 : 0) << g->name;
        // Sink 8, rise 16, fall by row 2 to 7 (F 2.5 a frame, E 2.0), pause.
        EXPECT_EQ(frames, g == &kF ? 8 + 16 + 9 + 8 : 8 + 16 + 12 + 6) << g->name;
        // kFlag3 has a different use in each wave: E starts it at 10 as a counter, F counts its
        // shots there. A hop must not touch E's count.
        if (g == &kE) {
            EXPECT_EQ(r[obj::kFlag3], 10) << "E's counter stays";
        }
    }
}

// The leap is forced with terrain on the walker's own row only, so it finds nothing to land on
// above.
TEST(PellamWalkers, LeapWithoutGroundAboveBecomesAHop) {
    uint8_t* r = walking(kF);
    set_be16(r + obj::kAction, 0x0500);
    const uint8_t start = r[obj::kY];
    int frames = 0;
    while (r[obj::kAction] == 5 && frames < 100) {
        run_frame(tr_run_wave_f);
        ++frames;
    }
    EXPECT_EQ(action_of(r), 0x0400);
    // The hop begins once the climb has passed 32 pixels. The 3 pixels of tolerance allow for the
    // last step overshooting; from 39 that means a Y of 72 to 74.
    EXPECT_GT(static_cast<uint8_t>(r[obj::kY] - start), 32);
    EXPECT_LE(static_cast<uint8_t>(r[obj::kY] - start), 32 + 3);
}

// The decision after each walk: turn towards the target, leap or hop to its
// height, or (F) fire when there is nothing to aim at.
TEST(PellamWalkers, Decisions) {
    struct Case {
        const Group* g;
        const char* name;
        int16_t dx;
        int8_t dy;
        // craft_state goes to player 1's craft, but p2_killed goes to player 2's kFlag3: that mark
        // alone keeps F from turning or firing at player 1.
        uint8_t craft_state, flag3, p2_killed;
        uint8_t heading;
        uint16_t action;
    };
    // In the row names "ahead" means larger X and "behind" smaller X, whichever way the walker
    // faces. Headings 1 and 3 walk those two ways, 4 goes with a leap and 2 with a hop. For E, dy
    // 8 still walks on (0x0200) while dy 9 leaps (0x0500). Aggression is not set here, so F's rows
    // depend on what the reset leaves.
    const Case cases[] = {
        {&kF, "craft ahead at the same height", 60, 0, 1, 0, 0, 1, 0x0200},
        {&kF, "craft behind: turn, and the fire check fires", -60, 0, 1, 0, 0, 3, 0x0300},
        {&kF, "craft higher: leap", 60, 10, 1, 0, 0, 4, 0x0500},
        {&kF, "craft lower: hop", 60, -10, 1, 0, 0, 2, 0x0400},
        {&kF, "height window is 4", 60, 4, 1, 0, 0, 1, 0x0200},
        {&kF, "no craft: fire", 60, 0, 0, 0, 0, 1, 0x0300},
        {&kF, "already fired", -60, 10, 1, 1, 0, 1, 0x0200},
        {&kF, "a craft being killed", -60, 10, 1, 0, 1, 1, 0x0200},
        {&kE, "craft ahead", 60, 0, 1, 10, 0, 1, 0x0200},
        {&kE, "counter 0 turns towards smaller X", 60, 0, 1, 0, 0, 3, 0x0200},
        {&kE, "height window is 8", 60, 8, 1, 10, 0, 1, 0x0200},
        {&kE, "craft higher: leap", 60, 9, 1, 10, 0, 4, 0x0500},
        {&kE, "craft lower: hop", 60, -9, 1, 10, 0, 2, 0x0400},
        {&kE, "no craft: keep walking", -60, 0, 0, 10, 0, 1, 0x0200},
        {&kE, "craft behind", -60, 0, 1, 10, 0, 3, 0x0200},
    };
    for (const Case& c : cases) {
        uint8_t* r = walking(*c.g);
        put_craft(c.dx, c.dy, c.craft_state);
        mem.craft_p2[obj::kFlag3] = c.p2_killed;
        r[obj::kFlag3] = c.flag3;
        // No row expects heading 0, so a match proves that this frame wrote the heading.
        r[obj::kHeading] = 0;
        // Enters the decision step directly, without walking up to it; the choice and the new
        // action must both come out of one frame.
        set_be16(r + obj::kAction, 0x0202);
        run_frame(c.g->runner);
        EXPECT_EQ(r[obj::kHeading], c.heading) << c.g->name << ": " << c.name;
        EXPECT_EQ(action_of(r), c.action) << c.g->name << ": " << c.name;
    }
}

TEST(PellamWaveF, FireCheck) {
    struct Case {
        // Goes into the high byte of the aggression. The rows sit on both sides of the limit: 23
        // ignores a craft at larger X, 24 fires at it.
        uint8_t aggression_high;
        int16_t dx;
        int8_t dy;
        uint8_t flag3;
        bool fires;
    };
    const Case cases[] = {
        {23, 60, 0, 0, false},  // low aggression ignores a craft ahead
        {23, -60, 0, 0, true},  // ... but not one behind
        {24, 60, 0, 0, true},   {24, 60, 5, 0, false}, {24, 60, -4, 0, true},
        {24, 60, 0, 1, false},  // fires once only
    };
    for (const Case& c : cases) {
        uint8_t* r = walking(kF);
        put_craft(c.dx, c.dy);
        // put_craft fills only the craft's record. The walker's own reference is set by hand,
        // because no decision step runs before the check.
        set_ref_field(r + obj::kTarget, mem.craft_p1);
        r[obj::kFlag3] = c.flag3;
        mem.aggression[0] = c.aggression_high;
        run_frame(tr_run_wave_f);
        EXPECT_EQ(action_of(r), c.fires ? 0x0300 : 0x0200)
            << int(c.aggression_high) << " dx " << c.dx << " dy " << int(c.dy);
    }
}

TEST(PellamWaveF, FiresOneLargeShot) {
    struct Case {
        const char* name;
        uint8_t budget, flag3;
        int busy;  // large-shot records in use
        bool fires;
    };
    const Case cases[] = {
        {"fires", 24, 0, 0, true},          {"into the first free record", 1, 0, 3, true},
        {"no sprite left", 0, 0, 0, false}, {"already fired", 24, 1, 0, false},
        {"no free record", 24, 0, 4, false},
    };
    for (const Case& c : cases) {
        uint8_t* r = walking(kF);
        put_craft(60, 0);
        set_ref_field(r + obj::kTarget, mem.craft_p1);
        r[obj::kFlag3] = c.flag3;
        r[obj::kHeading] = 3;
        // A nonzero first byte marks a record as taken. Filling from the front makes record c.busy
        // the first free one, and 4 leaves none.
        for (int i = 0; i < c.busy; ++i) mem.large_shots[i * kObjectRecordSize] = 1;
        mem.sprite_budget = c.budget;
        set_be16(r + obj::kAction, 0x0300);
        int frames = 0;
        uint8_t* shot = nullptr;
        while (action_of(r) != 0x0201 && frames < 100) {
            run_frame(tr_run_wave_f);
            ++frames;
            // The test on c.busy comes before the array access, so a full table is not read past
            // its fourth record. The positions are compared once, in the frame where the shot
            // appears.
            if (shot == nullptr && c.busy < 4 && mem.large_shots[c.busy * kObjectRecordSize] == 1) {
                shot = mem.large_shots + c.busy * kObjectRecordSize;
                EXPECT_EQ(be16(shot + obj::kX), be16(r + obj::kX)) << c.name;
                EXPECT_EQ(shot[obj::kY], r[obj::kY]) << c.name;
            }
        }
        EXPECT_EQ(shot != nullptr, c.fires) << c.name;
        // A walker that cannot fire still spends 17 frames before it walks again; a shot doubles
        // that to 34.
        EXPECT_EQ(frames, c.fires ? 34 : 17) << c.name;
        EXPECT_EQ(r[obj::kFlag3], c.flag3 + (c.fires ? 1 : 0)) << c.name;
        if (shot == nullptr) continue;
        // Only F's runner has run, so the shot still holds what it was given when fired.
        EXPECT_EQ(shot[obj::kFlag3], 0) << c.name;
        EXPECT_EQ(action_of(shot), 0x0000) << c.name;
        EXPECT_EQ(ref_field(shot + obj::kTarget), r) << c.name;
        EXPECT_EQ(shot[obj::kHeading], 1) << c.name << ": the target is at larger X";
        EXPECT_EQ(r[obj::kHeading], 1) << c.name;
        // After firing the walker walks 1.5 pixels a frame.
        const uint32_t x = uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac];
        run_frame(tr_run_wave_f);
        // X and its fraction byte form one number with 8 fraction bits, so 0x180 is 1 + 128/256 =
        // 1.5 pixels.
        EXPECT_EQ((uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac]) - x, 0x180u) << c.name;
    }
}

TEST(PellamWaveE, StartSetsItsCounterAndMovesAtOnce) {
    machine_after_reset();
    set_be16(mem.camera_x, kCamera);
    mem.scroll_mode = 1;
    // The wait is 3, yet X must already drop from 0xF8 to 0xF7 in the first frame: E does not
    // stand still while it waits.
    uint8_t* r = place_member(mem.wave_e, kCamera + 0xF8, 0x40, 3, 3);
    run_frame(tr_run_wave_e);
    EXPECT_EQ(r[obj::kFlag3], 10);
    EXPECT_EQ(be16(r + obj::kX), kCamera + 0xF7);
    EXPECT_EQ(action_of(r), 0x0100);
    EXPECT_EQ(mem.live_e, 1);
}

TEST(PellamWalkers, ExplosionFacesTheHeading) {
    for (const Group* g : {&kF, &kE}) {
        // Both entry steps must take the same 35 frames to free the record. Each pass needs a
        // fresh walker, as the previous one has been freed.
        for (uint16_t action : {0x0600, 0x0604}) {
            uint8_t* r = walking(*g);
            r[obj::kState] = 2;
            set_be16(r + obj::kAction, action);
            int frames = 0;
            while (r[obj::kState] != 0 && frames < 100) {
                run_frame(g->runner);
                ++frames;
            }
            EXPECT_EQ(frames, 35) << g->name;
            EXPECT_EQ(g == &kF ? mem.live_f : mem.live_e, 0) << g->name;
        }
    }
}

}  // namespace
