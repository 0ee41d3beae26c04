// The flapping flyers through the object pass: a wave of n from pick list
// 0x70, member numbers n - 1 down to 0 (flyer 0 made last) at their start
// x; a wave larger than the free slots makes as many as there are and $1B12
// counts those; the flyers leaving the view are freed, $1B12 comes back to
// 0 and the next wave follows; a beat's half cycle is 52 frames.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/flyers/flapping_flyers.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kScroll = 0x0100;

struct FlapLook {
    int frame = 0;
    int first_wave_on = 0;
    std::vector<uint32_t> first_wave;
    uint8_t live_at_first_wave = 0;
    int hide_on = 0;  // from this frame the flyers are out of view
    int second_wave_on = 0;
    std::vector<int> phase_changes;
    uint8_t last_phase = 0xFF;
};
FlapLook& fl() {
    static FlapLook l;
    return l;
}

void look() {
    FlapLook& l = fl();
    ++l.frame;
    const std::vector<uint32_t> flyers = slots_of_type(kFlapperType);
    const bool hidden = l.hide_on != 0 && l.frame >= l.hide_on && l.frame < l.hide_on + 2;
    for (uint32_t s : flyers) {
        if (hidden) {
            obj::at(s, obj::kRunFlags) &= 0xBF;
        } else {
            obj::at(s, obj::kRunFlags) |= 0x40;
        }
    }
    if (!flyers.empty() && l.first_wave_on == 0) {
        l.first_wave_on = l.frame;
        l.first_wave = flyers;
        l.live_at_first_wave = cells::b(kFlappersLive);
    }
    if (l.hide_on != 0 && l.frame > l.hide_on + 2 && !flyers.empty() && l.second_wave_on == 0) l.second_wave_on = l.frame;
    if (!flyers.empty()) {
        const uint8_t phase = obj::at(flyers.back(), 0x30);
        if (phase != l.last_phase && l.last_phase != 0xFF) l.phase_changes.push_back(l.frame);
        l.last_phase = phase;
    }
}

class FlapperRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        fl() = FlapLook{};
        each_frame() = look;
    }
    static void flapper_tables(uint8_t n) {
        stage_start();
        cells::set_w(0x15DD, kScroll);
        cells::set_w(0x15E1, 0);
        pick_list(kFlapperWaveList, {n});
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kFlapperWaits + r, 4);
        for (uint32_t k = 0; k < 8; ++k) rom_word(0, kFlapperStartX + 2 * k, 0x20 * k);
        step_script(0x21, 0xA0, 0x2400, {0x20});
        step_script(0x21, 0xA2, 0x2410, {0x20});
        step_script(0x21, 0xA4, 0x2420, {0x20});
        place(kPlacedType, 10, kScroll, 0);
    }
};

TEST_F(FlapperRunTest, AWaveOfNFromTheListEachAtItsMembersStartX) {
    test_program().arm = [] { flapper_tables(3); };
    run_fresh(40);
    const FlapLook& l = fl();
    ASSERT_EQ(l.first_wave.size(), 3u);
    EXPECT_EQ(l.live_at_first_wave, 3);
    // Made n - 1 first: the lowest slot holds member 2, the highest member 0.
    for (size_t i = 0; i < 3; ++i) {
        const uint8_t member = static_cast<uint8_t>(2 - i);
        EXPECT_EQ(obj::at(l.first_wave[i], obj::kParameter), member);
    }
    EXPECT_EQ(obj::at_w(l.first_wave[2], obj::kX) - kScroll, 0) << "member 0's start x";
    EXPECT_EQ(obj::at_w(l.first_wave[2], obj::kY), 0x00A0);
}

TEST_F(FlapperRunTest, AWaveLargerThanTheFreeSlotsIsCountedAsMade) {
    test_program().arm = [] {
        flapper_tables(6);
        while (free_entries() > 4) {
            uint16_t slot = 0;
            xr_alloc_object_slot(slot);
        }
    };
    run_fresh(40);
    EXPECT_EQ(fl().first_wave.size(), 4u);
    EXPECT_EQ(fl().live_at_first_wave, 4) << "the count says the flyers made, not n";
}

TEST_F(FlapperRunTest, FlyersLeavingTheViewAreFreedAndTheNextWaveFollows) {
    fl().hide_on = 200;
    test_program().arm = [] { flapper_tables(2); };
    run_fresh(260);
    const FlapLook& l = fl();
    ASSERT_EQ(l.first_wave.size(), 2u);
    EXPECT_GT(l.second_wave_on, l.hide_on) << "a new wave once $1B12 came back to 0";
    // Every half beat cycle 52 frames (3 + 23 + 23 + 3).
    ASSERT_GE(l.phase_changes.size(), 3u);
    EXPECT_EQ(l.phase_changes[1] - l.phase_changes[0], 52);
    EXPECT_EQ(l.phase_changes[2] - l.phase_changes[1], 52);
}

}  // namespace
}  // namespace morevant::test
