// The player's shots: the fire handler's order (the pose, the aerial start,
// the stance, the limit with weapon 9's extra, the cool-down, the spawn by
// weapon code), the shot's fields, the spreads and the alternating muzzle, a
// full group A, the live count falling once a shot (the weapon never blocked
// for good, the weapon code read as a byte), the aerial shot's steps.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/combat/combat_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPlayer = 0x043C;
constexpr uint8_t kLimit = 3;

class PlayerShotsTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        for (uint32_t code = 0; code < 16; ++code) {
            rom_byte(0, kShotLimits + code, kLimit);
            rom_byte(0, kShotDamage + 2 * code, static_cast<uint8_t>(0x10 + code));
            rom_byte(0, kShotDamage + 2 * code + 1, static_cast<uint8_t>(0x30 + code));
        }
        rom_byte(0, kShotLimits + 4, 6);
        rom_bytes(0, kShootAnimations, {3, 4});
        rom_bytes(0, kShootEndFrames, {0x20, 0x30});
        rom_bytes(0, kShotRisingBits, {0x00, 0x04});
        rom_bytes(0, kSpreadFirstDirection, {5, 9});
        rom_bytes(0, kAlternatingBase, {6, 14});
        rom_bytes(0, kDisplaySetRun, {0x10, 0x20});
        rom_bytes(0, kDisplaySetDraw, {0x01, 0x02});
        // Offset entries (bytes: index 2 n) 8 pixels apart in x.
        for (uint32_t i = 0; i < 16; ++i) rom_word(0, 0xEA5F + 2 * i, 8 * i);
        *reg_d = kPlayer;
        obj::at(kPlayer, obj::kState) = kRunning;
        obj::set_at_w(kPlayer, obj::kX, 0x0100);
        obj::set_at_w(kPlayer, obj::kY, 0x0080);
        video.fire_suppress_flag = 0;
    }
    void TearDown() override {
        video.fire_suppress_flag = 0;
        CombatTest::TearDown();
    }
    static void press() { cells::b(kShotPressed) = 1; }
    // The group A objects in play, by slot.
    static std::vector<uint32_t> shots() {
        std::vector<uint32_t> v;
        for (int k = 1; k <= 10; ++k)
            if (obj::at(obj::slot(k), obj::kState) != 0) v.push_back(obj::slot(k));
        return v;
    }
    // Every group A object ended as a shot's exit ends it.
    static void end_all() {
        for (uint32_t s : shots()) {
            *reg_a.w = static_cast<uint16_t>(s);
            xr_free_slot_to_group_a_list();
        }
    }
};

TEST_F(PlayerShotsTest, TheHandlerKeepsItsOrderOfPoseLimitCooldownAndSpawnByCode) {
    struct Case {
        const char* what;
        uint8_t code, in_play, extra, cooldown;
        bool crouch, airborne;
        int spawned;
        uint8_t end_frame, cooldown_after;
    };
    const Case cases[] = {
        {"code 0: a cool-down shot", 0, 0, 0, 0, false, false, 1, 0x20, 12},
        {"at the limit: the pose, no shot", 0, 3, 0, 0, false, false, 0, 0x20, 0},
        {"cool-down running", 1, 0, 0, 2, false, false, 0, 0x20, 1},
        {"cool-down running out this frame", 1, 0, 0, 1, false, false, 1, 0x20, 0},
        {"code 9 with its extra at the limit", 9, 1, 2, 0, false, false, 0, 0x20, 0},
        {"code 9 with less extra", 9, 1, 1, 0, false, false, 1, 0x20, 0},
        {"crouching", 6, 0, 0, 0, true, false, 1, 0x30, 0},
        {"crouch bit in the air", 6, 0, 0, 0, true, true, 1, 0x20, 0},
        {"code 2: alternating", 2, 0, 0, 0, false, false, 1, 0x20, 0},
        {"code 4: spread below 4", 4, 3, 0, 0, false, false, 3, 0x20, 12},
        {"code 4: 4 in play", 4, 4, 0, 0, false, false, 0, 0x20, 0},
        {"code 5: none in play", 5, 0, 0, 0, false, false, 3, 0x20, 12},
        {"code 12: straight", 12, 0, 0, 0, false, false, 1, 0x20, 12},
        {"code 15", 15, 0, 0, 0, false, false, 1, 0x20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xr_init_object_slots();
        cells::b(kWeaponCode) = c.code;
        cells::b(kShotsInPlay + c.code) = c.in_play;
        cells::b(kWeaponNineExtra) = c.extra;
        cells::b(kFireCooldown) = c.cooldown;
        cells::b(kShootingPose) = 0;
        cells::b(kJumpCount) = 0;
        cells::b(kAirShotStep) = 0;
        cells::b(kAirborne) = c.airborne ? 1 : 0;
        obj::at(kPlayer, obj::kRunFlags) = c.crouch ? 1 : 0;
        press();
        xr_player_fire();
        EXPECT_EQ(static_cast<int>(shots().size()), c.spawned);
        EXPECT_EQ(cells::b(kShotsInPlay + c.code), c.in_play + c.spawned);
        EXPECT_EQ(cells::b(kShootingPose), 1);
        EXPECT_EQ(cells::b(kPoseEndFrame), c.end_frame);
        EXPECT_EQ(cells::b(kFireCooldown), c.cooldown_after);
        EXPECT_EQ(obj::at(kPlayer, obj::kRunFlags) & 1, c.crouch && !c.airborne ? 1 : 0);
        for (uint32_t s : shots()) EXPECT_EQ(obj::at(s, obj::kType), c.code + 1);
    }
}

TEST_F(PlayerShotsTest, AShotTakesItsFieldsFromTheWeaponThePlayerAndTheDisplaySet) {
    cells::b(kWeaponCode) = 6;
    cells::b(kShotRising) = 1;
    cells::b(kGroupAHeightAddendSource) = 0x0A;
    cells::b(kGroupAWidthAddend) = 0x07;  // the byte after it: not carried into +0x2C
    cells::set_w(kDisplaySet, 1);
    obj::at(kPlayer, obj::kFacing) = 1;
    obj::at(kPlayer, obj::kParameter) = 0x42;
    xr_player_spawn_shot();
    ASSERT_FALSE((*reg_p & kFlagN) != 0);
    const uint32_t s = *reg_x.w;
    EXPECT_EQ(s, obj::slot(1)) << "slot 1 on top of the list";
    EXPECT_EQ(obj::at(s, obj::kState), 12);
    EXPECT_EQ(obj::at(s, obj::kType), 7);
    EXPECT_EQ(obj::at(s, obj::kHitPoints), 0x36) << "damage entry 2 x 6 | 1";
    EXPECT_EQ(obj::at(s, obj::kRunFlags), 0x28);
    EXPECT_EQ(obj::at(s, obj::kDrawFlags), 0x06);
    EXPECT_EQ(obj::at(s, obj::kDirection), 1);
    EXPECT_EQ(obj::at(s, obj::kFacing), 1);
    EXPECT_EQ(obj::at(s, obj::kParameter), 0x42);
    EXPECT_EQ(obj::at_w(s, kHitterHeightAddend), 0x0A);
    EXPECT_EQ(cells::b(kShotsInPlay + 6), 1);
    // A full group: nothing taken, N set.
    for (int i = 0; i < 9; ++i) xr_player_spawn_shot();
    EXPECT_EQ(cells::b(kShotsInPlay + 6), 10);
    xr_player_spawn_shot();
    EXPECT_TRUE((*reg_p & kFlagN) != 0);
    EXPECT_EQ(cells::b(kShotsInPlay + 6), 10);
    EXPECT_EQ(cells::b(kReservedSlotsTop), 0xFE);
}

TEST_F(PlayerShotsTest, TheSpreadStepsItsDirectionsAndAFullGroupGivesFewerShots) {
    cells::b(kWeaponCode) = 5;
    obj::at(kPlayer, obj::kFacing) = 1;
    xr_player_shot_spread_if_none();
    std::vector<uint8_t> parameters;
    for (uint32_t s : shots()) parameters.push_back(obj::at(s, obj::kParameter));
    EXPECT_EQ(parameters, (std::vector<uint8_t>{9, 10, 11}));
    xr_player_shot_spread_if_none();
    EXPECT_EQ(shots().size(), 3u) << "code 5 only while none is in play";
    // Two free slots left: a spread of two, the cool-down still set.
    for (int i = 0; i < 5; ++i) xr_player_spawn_shot();
    cells::b(kFireCooldown) = 0;
    cells::b(kWeaponCode) = 4;
    xr_player_shot_spread_if_below4();
    EXPECT_EQ(shots().size(), 10u);
    EXPECT_EQ(cells::b(kShotsInPlay + 4), 2);
    EXPECT_EQ(cells::b(kFireCooldown), 12);
}

TEST_F(PlayerShotsTest, TheAlternatingMuzzleStepsOverFourOffsets) {
    cells::b(kWeaponCode) = 2;
    obj::at(kPlayer, obj::kSpawnPoint) = 2;  // crouching: base index 14
    for (uint8_t turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE(int{turn});
        cells::b(kMuzzleAlternation) = turn;
        xr_player_shot_alternating();
        const uint32_t index = 14 + 2 * (turn & 3);
        EXPECT_EQ(obj::at_w(*reg_x.w, obj::kX), 0x0100 + 4 * index);
    }
}

// One decrement a shot: a hundred shots fired and ended leave the count at
// 0 and the weapon firing; a non-zero byte above the weapon code counts the
// code's own byte.
TEST_F(PlayerShotsTest, EveryShotsCountFallsOnceAndTheWeaponNeverBlocks) {
    cells::b(kWeaponCode) = 1;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        press();
        cells::b(kShootingPose) = 0;
        xr_player_fire();
        ASSERT_EQ(shots().size(), 1u);
        EXPECT_EQ(cells::b(kShotsInPlay + 1), 1);
        end_all();
        EXPECT_EQ(cells::b(kShotsInPlay + 1), 0);
    }
    const std::vector<uint8_t> counts = ram_bytes(kTypeLiveCounts, 256);
#ifdef NDEBUG
    cells::b(kWeaponCode + 1) = 1;
    xr_player_spawn_shot();
    cells::b(kWeaponCode + 1) = 0;
    std::vector<uint8_t> expected = counts;
    expected[2] = 1;  // type 2: the shots of code 1
    EXPECT_EQ(ram_bytes(kTypeLiveCounts, 256), expected);
    EXPECT_EQ(cells::b(kShotsInPlay + 0x101), 0) << "no stray byte";
#else
    EXPECT_DEATH(
        {
            cells::b(kWeaponCode + 1) = 1;
            xr_player_spawn_shot();
        },
        "high byte");
#endif
}

TEST_F(PlayerShotsTest, ThePoseEndsOnItsFrameAndSuppressedOrBlockedFireDoesNothing) {
    cells::b(kShootingPose) = 1;
    cells::b(kPoseEndFrame) = 0x20;
    obj::set_at_w(kPlayer, obj::kFrameOffset, 0x20);
    obj::at(kPlayer, obj::kTimer) = 2;
    xr_player_fire();
    EXPECT_EQ(cells::b(kShootingPose), 1) << "timer 2: not yet";
    obj::at(kPlayer, obj::kTimer) = 1;
    xr_player_fire();
    EXPECT_EQ(cells::b(kShootingPose), 0);
    EXPECT_EQ(obj::at(kPlayer, obj::kScriptIndex), 255);
    video.fire_suppress_flag = 1;
    press();
    xr_player_fire();
    EXPECT_EQ(cells::b(kShotPressed), 0);
    EXPECT_EQ(cells::b(kShootingPose), 0);
    EXPECT_TRUE(shots().empty());
    video.fire_suppress_flag = 0;
    cells::b(kFireBlockedB) = 1;
    cells::b(kFireCooldown) = 5;
    press();
    xr_player_fire();
    EXPECT_EQ(cells::b(kFireCooldown), 5) << "blocked: the handler does not run";
    EXPECT_TRUE(shots().empty());
}

TEST_F(PlayerShotsTest, TheAerialShotHoldsNineFramesWhenRisingAndEndsAtOnceOtherwise) {
    for (bool rising : {true, false}) {
        SCOPED_TRACE(rising ? "rising" : "falling");
        xr_init_object_slots();
        cells::b(kJumpCount) = 1;
        cells::b(kAirShotStep) = 0;
        cells::b(kShootingPose) = 0;
        cells::b(kShotRising) = 0;
        cells::b(kFireCooldown) = 0;
        obj::at(kPlayer, 0x1B) = rising ? 0xFF : 0x01;
        press();
        xr_player_fire();
        EXPECT_EQ(cells::b(kJumpCount), 2);
        EXPECT_EQ(cells::b(kAirShotStep), 1);
        EXPECT_EQ(cells::b(kShootingPose), 0);
        ASSERT_EQ(shots().size(), 1u);
        EXPECT_EQ(obj::at(shots()[0], obj::kHitPoints), rising ? 0x30 : 0x10) << "the rising damage entry";
        EXPECT_EQ(cells::b(kShotRising), 0);
        xr_player_fire();  // begin
        EXPECT_EQ(cells::b(kAirShotNotRising), rising ? 0 : 1);
        EXPECT_EQ(cells::b(kAirShotStep), 2);
        obj::set_at_w(kPlayer, obj::kFrameOffset, 0x20);
        obj::at(kPlayer, obj::kTimer) = 6;
        xr_player_fire();
        EXPECT_EQ(cells::b(kAirShotStep), 2) << "timer not 7: waits";
        obj::at(kPlayer, obj::kTimer) = 7;
        xr_player_fire();
        if (!rising) {
            EXPECT_EQ(cells::b(kAirShotStep), 5);
        } else {
            EXPECT_EQ(cells::b(kAirShotStep), 3);
            for (int f = 0; f < 8; ++f) xr_player_fire();
            EXPECT_EQ(cells::b(kAirShotStep), 3) << "8 of 9 frames held";
        }
        obj::at(kPlayer, obj::kScriptIndex) = 0;
        xr_player_fire();
        EXPECT_EQ(cells::b(kAirShotStep), 0);
        EXPECT_EQ(obj::at(kPlayer, obj::kScriptIndex), 255);
        // Once per airtime: a later press is an ordinary shot.
        cells::b(kFireCooldown) = 0;
        press();
        xr_player_fire();
        EXPECT_EQ(cells::b(kJumpCount), 2);
        EXPECT_EQ(cells::b(kAirShotStep), 0);
    }
}

}  // namespace
}  // namespace morevant::test
