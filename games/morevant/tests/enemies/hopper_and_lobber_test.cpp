// The ambush hopper and the lobber through the object pass: the hopper jumps
// at a player in the box in front of it only at x 0x0880 or less; the
// lobber sleeps until the stage byte reaches its threshold, then throws a
// volley of three (the first pattern from its list, the other two from the
// table after it) from the offsets of their patterns; its count (type
// 105's, which its shots share) is the lobber and its shots alive, and
// comes back to the lobber once they leave the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/enemies/ground/ambush_hopper.h"
#include "games/morevant/program/enemies/stationary/lobber.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0100;

struct Seen {
    int frame = 0;
    uint32_t slot = 0;
    uint16_t highest = 0xFFFF;
    int stage_byte_on = 0;
    std::vector<uint32_t> shots;
    std::vector<int16_t> shot_dx;
    int first_shot_on = 0;
    int keep_shots_until = 1 << 30;  // frames after which the shots leave the view
    int count_faults = 0;            // frames whose type-105 count was not the type-105 objects alive
    int most_alive = 0;
};
Seen& seen() {
    static Seen s;
    return s;
}

void look() {
    Seen& s = seen();
    ++s.frame;
    if (obj::at(s.slot, obj::kState) != 0) {
        obj::at(s.slot, obj::kRunFlags) |= 0x40;
        s.highest = std::min(s.highest, obj::at_w(s.slot, obj::kY));
    }
    if (s.stage_byte_on != 0 && s.frame == s.stage_byte_on) cells::b(kStageByte) = 3;
    for (uint32_t t : slots_of_type(kLobberType)) {
        if (t == s.slot || std::find(s.shots.begin(), s.shots.end(), t) != s.shots.end()) continue;
        s.shots.push_back(t);
        s.shot_dx.push_back(static_cast<int16_t>(obj::at_w(t, obj::kX) - obj::at_w(s.slot, 0x17)));
        if (s.first_shot_on == 0) s.first_shot_on = s.frame;
    }
    for (uint32_t t : s.shots) {
        if (obj::at(t, obj::kState) == 0) continue;
        if (s.frame <= s.keep_shots_until) obj::at(t, obj::kRunFlags) |= 0x40;
        else obj::at(t, obj::kRunFlags) &= static_cast<uint8_t>(~0x40);
    }
    const int alive = static_cast<int>(slots_of_type(kLobberType).size());
    s.most_alive = std::max(s.most_alive, alive);
    if (cells::b(kTypeLiveCounts + kLobberType) != alive) ++s.count_faults;
}

class HopperLobberRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        seen() = Seen{};
        each_frame() = look;
    }
    // A lobber's tables: threshold 3 (the stage byte at 2), the player in
    // range, shakes of 5 frames, rests of 200, the list's pattern 1 with 2
    // and 3 after it at 16, 32, 48 pixels.
    static void lobber_tables() {
        stage_start();
        cells::b(kStageByte) = 2;
        rom_byte(0, kLobberThresholds, 3);
        rom_word(0, 0xA88E + 0x10, 0x0040);
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kLobberShakes + r, 5);
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kLobberRests + r, 200);
        pick_list(0x68, {1});
        rom_bytes(0, kLobberPatterns + 1, {2, 3});
        rom_words(0, 0xEA5F + 20, {0x0010, 0x0020, 0x0030});  // patterns 1, 2, 3
        step_script(0x21, 0xAA, 0x2400, {0x20});
        step_script(0x21, 0xAC, 0x2410, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0200);
    }
};

TEST_F(HopperLobberRunTest, TheHopperJumpsAtThePlayerInItsBoxOnlyUpTo0x880) {
    for (const uint16_t x : {0x0200, 0x0881}) {
        static uint16_t g_x;
        g_x = x;
        seen() = Seen{};
        test_program().arm = [] {
            stage_start();
            ground_from_y(kGroundY);
            rom_words(0, 0xA852 + 0x14, {0x0040, 0x0040});
            rom_byte(0, kAmbushStandExtra + 12, 100);
            rom_byte(0, kAmbushCrouchExtra + 12, 4);
            for (uint8_t m : {0x0E, 0x0F}) {
                rom_byte(0, 0xB362 + m, 0xFE);
                rom_byte(0, 0xB318 + m, 0xFF);
                rom_byte(0, 0xB3F6 + m, 0x20);
            }
            for (uint8_t low : {0x1C, 0x1E, 0x20, 0x24}) step_script(0x22, low, 0x2400 + 0x10 * (low - 0x1C), {0x20});
            obj::set_at_w(obj::slot(0), obj::kX, static_cast<uint16_t>(g_x - 0x10));
            obj::set_at_w(obj::slot(0), obj::kY, kGroundY);
            seen().slot = place(kAmbushHopperType, 0, g_x, kGroundY);
        };
        run_fresh(60);
        EXPECT_EQ(seen().highest < kGroundY, x <= 0x0880) << std::hex << x;
        EXPECT_EQ(obj::at(seen().slot, obj::kDirection), 1) << "facing the player on its left";
    }
}


TEST_F(HopperLobberRunTest, TheLobberWakesAtItsThresholdAndThrowsAVolleyOfThree) {
    seen().stage_byte_on = 10;
    test_program().arm = [] {
        lobber_tables();
        seen().slot = place(kLobberType, 0, 0x0200, 0x0100);
    };
    run_fresh(80);
    const Seen& s = seen();
    ASSERT_EQ(s.shots.size(), 3u);
    EXPECT_GT(s.first_shot_on, 10) << "asleep below its threshold";
    EXPECT_EQ(s.shot_dx[0], 0x10) << "the list's pattern first";
    EXPECT_TRUE((s.shot_dx[1] == 0x20 && s.shot_dx[2] == 0x30) || (s.shot_dx[1] == 0x30 && s.shot_dx[2] == 0x20));
    for (uint32_t t : s.shots) EXPECT_EQ(obj::at(t, obj::kParameter), kLobbedShotVariant);
}

TEST_F(HopperLobberRunTest, TheLobbersCountIsItAndItsShotsAliveAndComesBackToIt) {
    seen().keep_shots_until = 80;
    test_program().arm = [] {
        lobber_tables();
        cells::b(kStageByte) = 3;
        seen().slot = place_listed(kLobberType, 0, 0x0200, 0x0100);
    };
    run_fresh(120);
    const Seen& s = seen();
    ASSERT_EQ(s.shots.size(), 3u);
    EXPECT_EQ(s.most_alive, 4) << "the lobber and its volley of three";
    EXPECT_EQ(s.count_faults, 0) << "frames whose count was not the lobber and its shots";
    EXPECT_EQ(slots_of_type(kLobberType), std::vector<uint32_t>{s.slot}) << "the shots gone out of view";
    EXPECT_EQ(cells::b(kTypeLiveCounts + kLobberType), 1) << "back at the placed lobber";
}

}  // namespace
}  // namespace morevant::test
