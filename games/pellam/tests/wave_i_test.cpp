// Wave I through its runner: the entry at camera_x + 190, the walk to its
// ground object, the level tests towards the two crafts, the shot into the
// large-shot list and its direction by tr_pick_target, the slots taking
// turns, the view check and a damaged ground reference.
#include <gtest/gtest.h>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/enemies/wave_i.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::machine_after_reset;
using pellam_test::place_member;
using pellam_test::run_frame;

uint8_t* gi(int slot) { return mem.wave_i + slot * kObjectRecordSize; }
uint8_t* ground(int n) { return mem.ground_objects + n * kGroundRecordSize; }

constexpr uint16_t kCamera = 0x2000;

uint8_t* placed(uint16_t ground_x, uint8_t y = 0x40) {
    machine_after_reset();
    set_be16(mem.camera_x, kCamera);
    mem.scroll_mode = 1;
    set_be16(ground(3) + ground::kX, ground_x);
    uint8_t* r = place_member(gi(0), 0, y, 0);
    set_ref_field(r + obj::kTarget, ground(3));
    return r;
}

TEST(PellamWaveI, EntersAtTheFixedPlaceThenWalksToItsGroundObject) {
    struct Case {
        uint16_t ground_x;
        uint8_t heading;
    };
    // 190 to the right of the camera: a ground object further right walks
    // right (1), one left of the gunner walks left (3).
    for (const Case c : {Case{kCamera + 0xE0, 1}, Case{kCamera + 0xA0, 3}, Case{kCamera + 0x40, 3}}) {
        uint8_t* r = placed(c.ground_x);
        run_frame(tr_wave_i_frame);
        EXPECT_EQ(be16(r + obj::kX), kCamera + 190);
        EXPECT_EQ(r[obj::kState], 2);
        EXPECT_EQ(mem.live_i, 1);
        EXPECT_EQ(r[obj::kSpriteCode], 0x20);
        EXPECT_EQ(r[obj::kSpriteAttr], 0xE6);
        int frames = 0;
        while (action_of(r) != 0x0100 && frames < 40) {
            run_frame(tr_wave_i_frame);
            ++frames;
        }
        EXPECT_EQ(frames, 16);
        EXPECT_EQ(r[obj::kState], 1);
        run_frame(tr_wave_i_frame);
        EXPECT_EQ(r[obj::kHeading], c.heading);
        // Walks at 0xE4/256 a frame until ground X + 16 - X lies in -4..4.
        frames = 0;
        while (action_of(r) == 0x0101 && frames < 400) {
            run_frame(tr_wave_i_frame);
            ++frames;
        }
        EXPECT_EQ(action_of(r), 0x0102);
        const int d = static_cast<int16_t>(c.ground_x + 16 - be16(r + obj::kX));
        EXPECT_GE(d, -4);
        EXPECT_LE(d, 4);
    }
}

// A gunner at its place (action 1 step 2) with the crafts at the given
// heights; one run on a frame where slot 0 may shoot.
struct ShotCase {
    bool p1_active;
    int p1_dy;
    bool p2_active;
    int p2_dy;
    bool fires;
};

uint8_t* at_place() {
    uint8_t* r = placed(kCamera + 0x80, 0x40);
    run_frame(tr_wave_i_frame);  // start, scripts set
    r[obj::kState] = 1;
    set_be16(r + obj::kX, kCamera + 0x90);
    set_be16(r + obj::kAction, 0x0102);
    return r;
}

void shooting_frame() {
    // Slot 0 runs with 6 slots left: (frame + 6) AND 7 = 0 on frame 2 (mod 8).
    set_be16(mem.frame_count, 0x0101);
    run_frame(tr_wave_i_frame);
}

TEST(PellamWaveI, LevelTestsTowardsEachCraft) {
    const ShotCase cases[] = {
        {true, 8, false, 0, true},   {true, -8, false, 0, true},  {true, 9, false, 0, false},
        {true, -9, false, 0, false}, {false, 0, true, 7, true},   {false, 0, true, 8, false},
        {false, 0, true, -8, true},  {true, 20, true, 0, true},   {false, 0, false, 0, false},
    };
    for (const ShotCase& c : cases) {
        uint8_t* r = at_place();
        mem.craft_p1[obj::kState] = c.p1_active ? 1 : 0;
        mem.craft_p1[obj::kY] = static_cast<uint8_t>(0x40 + c.p1_dy);
        mem.craft_p2[obj::kState] = c.p2_active ? 1 : 0;
        mem.craft_p2[obj::kY] = static_cast<uint8_t>(0x40 + c.p2_dy);
        shooting_frame();
        EXPECT_EQ(mem.large_shots[obj::kState] == 1, c.fires) << c.p1_dy << "/" << c.p2_dy;
        EXPECT_EQ(action_of(r), c.fires ? 0x0103 : 0x0102);
    }
}

TEST(PellamWaveI, ShotTakesItsDirectionFromPickTarget) {
    struct Case {
        uint16_t craft_x;
        uint8_t heading;
        int dx;
    };
    for (const Case c : {Case{kCamera + 0x20, 3, -12}, Case{kCamera + 0xD0, 1, 12}}) {
        uint8_t* r = at_place();
        mem.craft_p1[obj::kState] = 1;
        mem.craft_p1[obj::kY] = 0x40;
        set_be16(mem.craft_p1 + obj::kX, c.craft_x);
        shooting_frame();
        const uint8_t* shot = mem.large_shots;
        ASSERT_EQ(shot[obj::kState], 1);
        EXPECT_EQ(shot[obj::kFlag3], 1);
        EXPECT_EQ(shot[obj::kY], 0x44);
        EXPECT_EQ(shot[obj::kHeading], c.heading);
        EXPECT_EQ(r[obj::kHeading], c.heading);
        EXPECT_EQ(static_cast<int16_t>(be16(shot + obj::kX) - (kCamera + 0x90)), c.dx);
        EXPECT_EQ(ref_field(r + obj::kWavePath), shot);
        EXPECT_EQ(ref_field(shot + obj::kTarget), ground(3));
        EXPECT_EQ(r[obj::kTimer], 32);
        // 32 frames of the firing pose, then back to the shooting step.
        for (int f = 0; f < 32; ++f) run_frame(tr_wave_i_frame);
        EXPECT_EQ(action_of(r), 0x0102);
    }
}

TEST(PellamWaveI, NoShotWithoutAFreeSlotAndOnlyOnTheSlotsFrame) {
    uint8_t* r = at_place();
    mem.craft_p1[obj::kState] = 1;
    mem.craft_p1[obj::kY] = 0x40;
    for (int i = 0; i < kLargeShots; ++i) mem.large_shots[i * kObjectRecordSize] = 1;
    shooting_frame();
    EXPECT_EQ(action_of(r), 0x0102);
    for (int i = 0; i < kLargeShots; ++i) mem.large_shots[i * kObjectRecordSize] = 0;
    for (uint16_t frame = 0x0102; frame < 0x0109; ++frame) {
        set_be16(mem.frame_count, frame);
        run_frame(tr_wave_i_frame);
        EXPECT_EQ(action_of(r), 0x0102) << frame;
    }
}

TEST(PellamWaveI, ViewCheckFreesWithoutTheEndScript) {
    for (const uint16_t sx : {uint16_t{247}, uint16_t{248}, uint16_t{0xFFF9}}) {
        uint8_t* r = at_place();
        set_be16(r + obj::kX, static_cast<uint16_t>(kCamera + sx));
        set_be16(r + obj::kAction, 0x0201);  // walking away, heading 0 still
        r[obj::kHeading] = 0;
        run_frame(tr_wave_i_frame);
        const bool freed = static_cast<uint8_t>(sx) >= 248;
        EXPECT_EQ(action_of(r), freed ? 0x0302 : 0x0201) << sx;
        run_frame(tr_wave_i_frame);
        run_frame(tr_wave_i_frame);
        EXPECT_EQ(r[obj::kState] == 0, freed) << sx;
        EXPECT_EQ(mem.live_i, freed ? 0 : 1);
    }
}

TEST(PellamWaveI, AGroundReferenceOutsideTheRecordsEndsTheGunner) {
    const uint8_t* const bad_refs[] = {nullptr, mem.wave_a, ground(2) + 3};
    for (const uint8_t* bad : bad_refs) {
        uint8_t* r = placed(kCamera + 0x80);
        run_frame(tr_wave_i_frame);
        set_ref_field(r + obj::kTarget, bad);
        set_be16(r + obj::kAction, 0x0100);
        run_frame(tr_wave_i_frame);
        EXPECT_EQ(action_of(r), 0x0300);
    }
}

}  // namespace
