// The bobbing flyer (list-A type 128): the entry side, speed and look by the
// random words, the bob between heights 32 and 56, the burst at one blow
// after its flash (four pieces, or an item of kind 3 after a blow of kind 4
// or 5), a touch that does nothing, the hit and off-screen tests on one frame
// in four, the freeze, the removal and its owner's count.
#include <gtest/gtest.h>

#include "games/tallowmere/program/enemies/bobbing_flyer.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using BobbingFlyer = EnemiesTest;
using namespace flyer;


// A flyer after its set-up frame, held in the air at (x, height, depth).
uint32_t flyer_at(int16_t x, int16_t height, int16_t depth) {
    const uint32_t o = EnemiesTest::spawn_a_set_up(kType, 0, 100, 40);
    obj_set_l(o, obj::vx, 0);
    obj_set_l(o, obj::vy, 0);
    EnemiesTest::place(o, x, height, depth);
    return o;
}
// A blow of the player's attack slot at the flyer, its box at the flyer's height.
void blow_at(uint32_t o, uint8_t code, uint8_t owner = 0) {
    const uint32_t a = EnemiesTest::attack_at(obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel), 5, 8, owner, code);
    obj_set_w(a, obj::y_pixel, static_cast<uint16_t>(obj_ws(o, obj::y_pixel)));
}
// The list-A runner's slot countdown for the slot: 31 for the first.
int slot_countdown(uint32_t o) { return 31 - static_cast<int>((o - a5_address(kListASlots)) / kObjectBytes); }
// Frames until the flyer's routine is no longer `routine` (at most `limit`).
int frames_in(uint32_t o, uint8_t routine, int limit) {
    int n = 0;
    while (obj_b(o, obj::active) != 0 && obj_b(o, obj::routine) == routine && n < limit) EnemiesTest::frame(), ++n;
    return n;
}

// Placed left of camera X + 192 it starts at the left edge facing +x, else at
// the right edge; the speed by the low nibble of A5+0x8F18 (then + 23720),
// the look by that of A5+0x8F16 (then - 29735).
TEST_F(BobbingFlyer, ItsSideSpeedAndLookComeFromItsPlaceAndTheRandomWords) {
    struct Case {
        int16_t camera_x, placed;
        uint16_t r18, r16;
        int16_t x, vx;
        uint8_t facing, palette;
        int16_t depth;
    } cases[] = {
        {0, 191, 0x0000, 0x0000, 0, 768, 32, 144, 28},    {0, 192, 0x0004, 0x0005, 384, -896, 0, 128, 21},
        {500, 690, 0x000A, 0x000A, 500, 1024, 32, 128, 21}, {500, 692, 0xFFFE, 0x000B, 884, -1280, 0, 112, 20},
        {0, -40, 0x000F, 0x000F, 0, 1280, 32, 112, 20},   {0, 300, 0x0003, 0x0004, 384, -768, 0, 144, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "placed " << c.placed << " r18 " << c.r18 << " r16 " << c.r16);
        obj_pools_init_all();
        a5_ww(kCameraX, static_cast<uint16_t>(c.camera_x));
        a5_ww(kCameraY, 100);
        a5_ww(kRandom18, c.r18);
        a5_ww(kRandom16, c.r16);
        const uint32_t o = spawn_a(kType, 0, c.placed, 40);
        M68kRegs.A0 = o;
        M68kRegs.D7 = 0;
        a5_wb(kFreezeByte, 1);  // the set-up only: no move in the frame
        bobbing_flyer_run();
        a5_wb(kFreezeByte, 0);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x);
        EXPECT_EQ(obj_b(o, obj::flip), c.facing);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_b(o, obj::palette), c.palette);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 100 + c.depth);
        EXPECT_EQ(obj_l(o, obj::y), 32u << 16);
        EXPECT_EQ(obj_ws(o, obj::ay), 128);
        EXPECT_EQ(obj_ws(o, obj::vitality), 1);
        EXPECT_EQ(obj_b(o, obj::hit_flags), 7);
        EXPECT_EQ(obj_b(o, obj::shadow), 4);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 3);
        EXPECT_EQ(obj_ws(o, obj::attack), kAttackTable[0]);
        EXPECT_EQ(a5_rw(kRandom18), static_cast<uint16_t>(c.r18 + 23720));
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(c.r16 - 29735));
    }
    a5_ww(kCameraX, 0);
    a5_ww(kCameraY, 0);
}

// It bobs between heights 32 and 56: its fall held at -768 and turned (a
// pull of 128) once at 32 or below, its rise held at 768 and turned once at
// 56 or above; it crosses the screen and leaves without a trace, its owner
// counting one fewer.
TEST_F(BobbingFlyer, ItBobsAcrossTheScreenAndLeavesIt) {
    obj_alloc_d_low();
    const uint32_t owner = M68kRegs.A1;
    obj_set_b(owner, obj::active, 1);
    obj_set_w(owner, 92, 3);
    a5_ww(kRandom18, 0);  // 768 a frame, three pixels
    const uint32_t o = spawn_a(kType, 0, 50, 40);
    obj_set_l(o, 88, owner);
    int n = 0, ups = 0, downs = 0;
    int16_t ay = 128;
    for (; obj_b(o, obj::active) != 0 && n < 400; ++n) {
        frame();
        if (obj_b(o, obj::active) == 0) break;
        EXPECT_LE(std::abs(obj_ws(o, obj::vy)), 768) << n;
        if (obj_ws(o, obj::ay) != ay) {
            ay = obj_ws(o, obj::ay);
            if (ay == 128) {
                ++ups;
                EXPECT_LE(obj_ws(o, obj::y_pixel), 32) << n;
            }
            if (ay == -128) {
                ++downs;
                EXPECT_GE(obj_ws(o, obj::y_pixel), 56) << n;
            }
        }
    }
    EXPECT_GE(ups, 2);
    EXPECT_GE(downs, 2);
    // 384 + 64 pixels at 3 a frame, and up to three frames to the next test.
    EXPECT_GE(n, 448 / 3);
    EXPECT_LE(n, 448 / 3 + 5);
    EXPECT_TRUE(list_f_of_type(32).empty()) << "nothing left behind";
    EXPECT_EQ(obj_w(owner, 92), 2);
    EXPECT_TRUE(ring(kAwardRing).empty());
}

// One blow of an attack: the flash (palette 5 on odd counts), sound 99 and
// the award 0x12 for the striker at once; 16 frames later (32 after a blow
// of kind 4 or 5) four pieces thrown away from the striker, or an item of
// kind 3 at height + 16 after a blow of kind 4 or 5; then it is gone.
TEST_F(BobbingFlyer, OneBlowBurstsItAfterItsFlash) {
    struct Case {
        uint8_t code;
        int flash;
        bool item;
    } cases[] = {{1, 16, false}, {2, 16, false}, {4, 32, true}, {5, 32, true}, {6, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.code});
        obj_pools_init_all();
        sound_ring_reset();
        score_award_queue_reset();
        player_in_play(1, 40, 30);
        const uint32_t o = flyer_at(120, 40, 30);
        const uint8_t look = obj_b(o, obj::palette);
        blow_at(o, c.code, 1);
        frames_in(o, 2, 4);
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_b(o, obj::palette), 5);
        EXPECT_EQ(obj_b(o, saved_palette), look);
        EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x112});
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 64) {
            frame(), ++n;
            if (obj_b(o, obj::active) != 0) {
                EXPECT_EQ(obj_b(o, obj::palette), (obj_b(o, flash) & 1) != 0 ? 5 : look) << n;
            }
        }
        EXPECT_EQ(n, c.flash);
        const std::vector<uint32_t> pieces = list_f_of_type(32);
        uint32_t item = 0;
        for (int i = 0; i < 10; ++i) {
            const uint32_t g = a5_address(static_cast<uint16_t>(kListGSlots + i * kObjectBytes));
            if (obj_b(g, obj::active) != 0 && obj_w(g, obj::type) == 4 && obj_b(g, item::kind) == 3) item = g;
        }
        if (c.item) {
            EXPECT_TRUE(pieces.empty());
            ASSERT_NE(item, 0u);
            EXPECT_EQ(obj_ws(item, obj::x_pixel), 120);
            EXPECT_EQ(obj_ws(item, obj::y_pixel), 56);
            EXPECT_EQ(obj_ws(item, obj::z_pixel), 30);
        } else {
            ASSERT_EQ(pieces.size(), 4u);
            int words = 0;
            for (uint32_t p : pieces) {
                EXPECT_EQ(obj_b(p, obj::routine), 0);
                EXPECT_LE(std::abs(obj_ws(p, obj::x_pixel) - 120), 8);
                EXPECT_LE(std::abs(obj_ws(p, obj::y_pixel) - 40), 8);
                words |= 1 << obj_w(p, 72);
            }
            EXPECT_EQ(words, 0xF) << "pieces 3, 2, 1 and 0";
        }
    }
}

// A player's body touching it leaves it flying, its vitality 1.
TEST_F(BobbingFlyer, ATouchDoesNotDestroyIt) {
    const uint32_t p = player_in_play(0, 120, 40);
    const uint32_t o = flyer_at(120, 0, 40);
    for (int n = 0; n < 8; ++n) frame();
    EXPECT_LT(obj_ws(p, obj::vitality), 100) << "the player was touched";
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_ws(o, obj::vitality), 1);
    EXPECT_EQ(obj_b(o, obj::hit_flags), 7);
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 0);
}

// The hit test runs on the frames where (frame counter + the slot countdown)
// & 3 is 0 only, and so does the off-screen test.
TEST_F(BobbingFlyer, ItsHitAndOffScreenTestsRunOneFrameInFour) {
    for (uint16_t start = 0; start < 4; ++start) {
        SCOPED_TRACE(start);
        obj_pools_init_all();
        const uint32_t o = flyer_at(120, 40, 30);
        const int d7 = slot_countdown(o);
        a5_ww(kModeFrames, start);
        blow_at(o, 1);
        const int n = frames_in(o, 2, 8);
        attack_clear();
        EXPECT_EQ(n, 1 + (4 - (start + d7) % 4) % 4) << "struck on the first test frame";
        obj_pools_init_all();
        const uint32_t far = flyer_at(-65, 40, 30);
        a5_ww(kModeFrames, start);
        frame();
        const bool tested = ((start + slot_countdown(far)) & 3) == 0;
        EXPECT_EQ(obj_b(far, obj::routine), tested ? 6 : 2);
    }
}

// While the freeze byte is set it hangs where it is but can still be struck.
TEST_F(BobbingFlyer, FrozenItHangsInTheAirAndCanStillBeStruck) {
    a5_ww(kRandom18, 0);
    const uint32_t o = spawn_a_set_up(kType, 0, 50, 40);
    a5_wb(kFreezeByte, 1);
    const int16_t x = obj_ws(o, obj::x_pixel);
    const uint32_t y = obj_l(o, obj::y);
    frames(6);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), x);
    EXPECT_EQ(obj_l(o, obj::y), y);
    blow_at(o, 1);
    frames_in(o, 2, 4);
    attack_clear();
    a5_wb(kFreezeByte, 0);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
}

}  // namespace
}  // namespace tallowmere_test
