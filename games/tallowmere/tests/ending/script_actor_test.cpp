// The epilogue's script actor (list-A type 124), each of the twenty through
// the real runners of lists A and F: its start by the actor table, the walk
// of 196 pixels (the mirrored ones from x 400-432 to the left), the caption
// row of letters with its pull and the turn, the sparkle at the pose's end,
// the climb off with the off-screen test every frame; no hits; its spawner
// with list A full.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/program/ending/script_actor.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using ScriptActor = EnemiesTest;
using namespace actor;

constexpr uint16_t kLetterType = 240, kSparkleType = 8;

uint32_t make_actor(uint8_t n) {
    m68k_set_low_b(M68kRegs.D0, n);
    spawn_a_type124();
    return M68kRegs.A1;
}
void frame_af() {
    draw_lists_reset_all();
    objects_run();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}
std::vector<uint32_t> letters() {
    std::vector<uint32_t> found = list_f_of_type(kLetterType);
    std::sort(found.begin(), found.end(), [](uint32_t a, uint32_t b) { return obj_b(a, 100) < obj_b(b, 100); });
    return found;
}

TEST_F(ScriptActor, EachActorWalks196PixelsShowsItsCaptionAndClimbsOff) {
    // The table's start places: mirrored ones from the right.
    const struct {
        bool mirrored;
        int16_t x, y;
    } starts[20] = {{false, -24, 176}, {true, 432, 152}, {false, -40, 128}, {true, 400, 104}, {false, -48, 144},
                    {false, -8, 184},  {true, 408, 160}, {false, -48, 136}, {true, 416, 112}, {false, -24, 88},
                    {false, -16, 192}, {true, 424, 168}, {false, -48, 144}, {true, 424, 120}, {false, -32, 96},
                    {true, 408, 72},   {false, -32, 176}, {true, 424, 152}, {false, -40, 128}, {true, 416, 104}};
    size_t all_letters = 0;
    for (uint8_t n = 0; n < 20; ++n) {
        SCOPED_TRACE(int{n});
        obj_pools_init_all();
        const auto& s = starts[n];
        const uint32_t o = make_actor(n);
        ASSERT_EQ(obj_w(o, obj::type), kType);
        EXPECT_EQ(obj_b(o, number), n);
        frame_af();
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), s.x);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), s.y - 12);
        EXPECT_EQ(obj_l(o, obj::z), 0u);
        EXPECT_EQ(obj_b(o, obj::palette), s.mirrored ? 17 : 0);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 3);
        EXPECT_EQ(obj_b(o, obj::hit_flags), 0) << "it takes no hits";
        // The walk: 49 steps of 4 pixels, facing its way.
        int walked = 0;
        int16_t x = s.x;
        while (obj_b(o, obj::sub_state) == kWalkIn && walked < 100) {
            frame_af();
            if (obj_ws(o, obj::x_pixel) != x) ++walked, x = obj_ws(o, obj::x_pixel);
            if (obj_b(o, obj::sub_state) == kWalkIn) {
                EXPECT_EQ(obj_b(o, obj::flip), s.mirrored ? 0 : 32);
            }
        }
        EXPECT_EQ(walked, 49);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), s.mirrored ? s.x - 196 : s.x + 196);
        EXPECT_TRUE(letters().empty());
        // The caption: a row of letters from the actor's place, pulled its way.
        frame_af();
        const std::vector<uint32_t> row = letters();
        ASSERT_FALSE(row.empty());
        all_letters += row.size();
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(obj_b(row[i], 100), i);
            EXPECT_EQ(obj_ws(row[i], obj::y_pixel), s.y - 12 + 12);
            EXPECT_EQ(obj_ws(row[i], obj::ax), s.mirrored ? -128 : 128);
        }
        EXPECT_EQ(obj_ws(row[0], obj::x_pixel), x);
        EXPECT_EQ(obj_b(o, obj::flip), s.mirrored ? 32 : 0) << "turned about";
        // The pose, then the sparkle and the climb off.
        int posed = 0;
        while (obj_b(o, obj::sub_state) == kCaption && posed < 200) frame_af(), ++posed;
        EXPECT_LT(posed, 200);
        const std::vector<uint32_t> sparkle = list_e_of_type(kSparkleType);
        ASSERT_EQ(sparkle.size(), 1u);
        EXPECT_EQ(obj_w(sparkle[0], 72), 31);
        EXPECT_EQ(obj_ws(sparkle[0], obj::z_pixel), 12);
        int16_t vy = 0, y = obj_ws(o, obj::y_pixel);
        int climbed = 0;
        while (obj_b(o, obj::active) != 0 && climbed < 300) {
            frame_af(), ++climbed;
            if (obj_b(o, obj::active) == 0) break;
            if (climbed > 1) {
                EXPECT_EQ(obj_ws(o, obj::vy), vy + 16) << climbed;
                EXPECT_GE(obj_ws(o, obj::y_pixel), y);
                EXPECT_EQ(obj_ws(o, obj::vx), s.mirrored ? 3 : -3);
            }
            vy = obj_ws(o, obj::vy), y = obj_ws(o, obj::y_pixel);
            // Removed in the frame after the one it is first beyond 64 rows off.
            if (obj_ws(o, obj::y_pixel) > 320) {
                EXPECT_EQ(obj_b(o, obj::routine), 6);
            }
        }
        EXPECT_LT(climbed, 300);
        EXPECT_EQ(y > 320 ? 1 : 0, 1) << "climbed off the top";
        EXPECT_EQ(letters().size(), row.size()) << "the caption stays";
    }
    // The twenty captions fit list F together.
    EXPECT_LE(all_letters, 50u);
}

// The given letter lists of the first six actors.
TEST_F(ScriptActor, TheFirstSixCaptionsAreTheChainLists) {
    const std::vector<int> rows[6] = {{2, 7, 8, 13}, {8, 7, 18, 14, 12, 14, 19}, {19, 14, 11, 0, 24, 0},
                                      {14, 24, 6},   {18, 7, 8, 12, 14, 15, 8},  {7, 10}};
    for (uint8_t n = 0; n < 6; ++n) {
        SCOPED_TRACE(int{n});
        obj_pools_init_all();
        const uint32_t o = make_actor(n);
        for (int f = 0; f < 60 && obj_b(o, obj::sub_state) != kCaption; ++f) frame_af();
        frame_af();
        std::vector<int> got;
        for (uint32_t l : letters()) got.push_back(obj_b(l, 54));
        EXPECT_EQ(got, rows[n]);
    }
}

// Made from list A's lower half, else its upper half; nothing with both full
// (and no slot in use written). A number past the twenty frees itself.
TEST_F(ScriptActor, ItsSpawnerTakesEitherHalfAndNothingWhenListAIsFull) {
    for (int n = 0; n < 16; ++n) obj_alloc_a_low();
    const uint32_t upper = make_actor(3);
    EXPECT_EQ(obj_b(upper, obj::pool_half), 1);
    EXPECT_EQ(obj_w(upper, obj::type), kType);
    for (;;) {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) break;
    }
    const size_t before = list_a_of_type(kType).size();
    m68k_set_low_b(M68kRegs.D0, 4);
    spawn_a_type124();
    EXPECT_NE(M68kRegs.C, 0);
    EXPECT_EQ(list_a_of_type(kType).size(), before);

    obj_pools_init_all();
    const uint32_t stray = make_actor(20);
    frame_af();
    EXPECT_EQ(obj_b(stray, obj::active), 0);
}

}  // namespace
}  // namespace tallowmere_test
