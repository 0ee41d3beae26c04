// The background-layer boss's grabbers and shots through the object pass:
// a grabber's sixteen-segment sweep (the last segment only turns it, the
// second grabber turns the other way), the grab 18 pixels above it, one
// grabber holding the player at a time, the hold given up when the player
// leaves the box and at the grabber's death; a spread shot flying until it
// leaves the screen (its script's mark or not), a muzzle flash of 30 frames.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

struct GrabLook {
    int frame = 0;
    uint32_t a = 0, b = 0;          // the grabbers (or the shot in a)
    std::vector<uint8_t> directions;  // of a, every frame it lives
    std::vector<uint8_t> holders;     // $1EBF every frame
    std::vector<uint16_t> player_y;
    int move_player_on = 0;           // the player put in b's box only that frame
    int kill_a_on = 0;
    int visible_until = 1 << 30;      // the shot kept in view (+9 bit 6) so long
    int gone_on = 0;
    int sound_47_on = 0, sound_29_on = 0;
    uint8_t facing = 0;  // a's +0x12 on its second frame
};
GrabLook& gl() {
    static GrabLook l;
    return l;
}

void look() {
    GrabLook& l = gl();
    ++l.frame;
    if (l.frame == 2) l.facing = obj::at(l.a, obj::kFacing);
    if (obj::at(l.a, obj::kState) != 0) {
        l.directions.push_back(obj::at(l.a, obj::kDirection));
        if (l.frame < l.visible_until) obj::at(l.a, obj::kRunFlags) |= 0x40;
        else obj::at(l.a, obj::kRunFlags) &= 0xBF;
    } else if (l.gone_on == 0) {
        l.gone_on = l.frame;
    }
    l.holders.push_back(cells::b(kGrabberHolding));
    l.player_y.push_back(cells::w(kPlayerY));
    if (l.frame == l.move_player_on) {
        cells::set_w(kPlayerX, static_cast<uint16_t>(obj::at_w(l.b, obj::kX) + 0x15));
        cells::set_w(kPlayerY, static_cast<uint16_t>(obj::at_w(l.b, obj::kY) - 0x10));
    }
    if (l.frame == l.kill_a_on) obj::at(l.a, obj::kState) = 0x8C;
}

class GrabbersRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        gl() = GrabLook{};
        each_frame() = look;
        sound_command_observer = [](int32_t c) {
            if (c == 0x47 && gl().sound_47_on == 0) gl().sound_47_on = gl().frame + 1;
            if (c == 0x29 && gl().sound_29_on == 0) gl().sound_29_on = gl().frame + 1;
        };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        EnemyRunTest::TearDown();
    }
    // Waiting scripts of 4 frames, closing ones of 3; path segments of
    // `frames` frames turning by 3, the sixteenth's count 0xFF (never used).
    static void arm_grabbers(uint8_t frames) {
        stage_start();
        boss::clear_work_block();
        step_script(0x21, 0xB6, 0x2400, {4, 0x70});
        step_script(0x21, 0xBE, 0x2410, {3, 0x70});
        for (uint32_t k = 0; k < 16; ++k) {
            rom_byte(0, kGrabberPath + 2 * k, k == 15 ? 0xFF : frames);
            rom_byte(0, kGrabberPath + 2 * k + 1, 3);
        }
        cells::set_w(kPlayerX, 0x0400);
        cells::set_w(kPlayerY, 0x0400);
    }
};

TEST_F(GrabbersRunTest, TheSweepHasSixteenTurnsTheSecondGrabberTurningTheOtherWay) {
    for (const uint8_t parameter : {0, 2}) {
        static uint8_t g_parameter;
        g_parameter = parameter;
        gl() = GrabLook{};
        test_program().arm = [] {
            arm_grabbers(2);
            gl().a = place(kGrabberType, g_parameter, 0x0100, 0x0100);
        };
        run_fresh(60);
        const std::vector<uint8_t>& d = gl().directions;
        // Its wait, then one frame of the first segment, 15 of 2 frames, the
        // sixteenth's turn ending the sweep at once, then 3 closing frames.
        ASSERT_NE(gl().gone_on, 0) << int(parameter);
        ASSERT_NE(gl().sound_47_on, 0);
        const int sweep = 15 * 2;
        EXPECT_EQ(gl().gone_on - gl().sound_47_on, 3) << int(parameter);
        const int8_t turn = parameter == 0 ? 3 : -3;
        std::vector<uint8_t> seen;
        for (uint8_t v : d)
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        // The direction at the wait (whatever it was), 4, then the 16 turns.
        ASSERT_GE(seen.size(), 17u) << int(parameter);
        const size_t first = seen.size() - 16;
        for (size_t k = 0; k < 16; ++k)
            EXPECT_EQ(seen[first + k], static_cast<uint8_t>((4 + turn * static_cast<int>(k + 1)) & 15))
                << int(parameter) << " turn " << k;
        // Frames from the first turn to the closing sound (which comes in the
        // frame of the sixteenth turn): fifteen segments.
        int first_turn = 0;
        for (size_t i = 0; i < d.size(); ++i)
            if (d[i] == static_cast<uint8_t>((4 + turn) & 15)) {
                first_turn = static_cast<int>(i) + 1;
                break;
            }
        EXPECT_EQ(gl().sound_47_on - first_turn, sweep) << int(parameter);
    }
}

TEST_F(GrabbersRunTest, OneGrabberHoldsThePlayerEighteenPixelsAboveItUntilHeLeavesItsBox) {
    gl().move_player_on = 20;
    test_program().arm = [] {
        arm_grabbers(0x20);
        cells::set_w(kPlayerTouchOffset, 5);
        gl().a = place(kGrabberType, 0, 0x0100, 0x0100);
        gl().b = place(kGrabberType, 2, 0x0110, 0x0102);
        // In both boxes (a's: x 0xE9-0x118, y 0xED-0xF4; b's: x 0xF9-0x128,
        // y 0xEF-0xF6).
        cells::set_w(kPlayerX, 0x0105);
        cells::set_w(kPlayerY, 0x00F0);
    };
    run_fresh(30);
    const std::vector<uint8_t>& h = gl().holders;
    ASSERT_GE(h.size(), 30u);
    // Grabbed by a (id 1, the first to test) once the sweeps begin, at
    // 0x100 - 0x12; b, whose box he is in too, never takes him.
    for (size_t i = 6; i < 20; ++i) {
        EXPECT_EQ(h[i], 1) << i;
        EXPECT_EQ(gl().player_y[i], 0x0100 - 0x12) << i;
    }
    EXPECT_EQ(cells::b(kPlayerOnPlatform), 0x80);
    // Put in b's box only: a lets go, b (id 3) holds him at 0x102 - 0x12.
    EXPECT_EQ(h[25], 3);
    EXPECT_EQ(gl().player_y[25], 0x0102 - 0x12);
    EXPECT_EQ(cells::w(kPlayerTouchY), 0x0102 - 0x12 + 5);
}

TEST_F(GrabbersRunTest, AGrabberShotDownLetsThePlayerGo) {
    gl().kill_a_on = 15;
    test_program().arm = [] {
        arm_grabbers(0x20);
        gl().a = place(kGrabberType, 0, 0x0100, 0x0100);
        cells::set_w(kPlayerX, 0x0100);
        cells::set_w(kPlayerY, 0x00F0);
    };
    run_fresh(20);
    EXPECT_EQ(gl().holders[13], 1);
    EXPECT_EQ(cells::b(kGrabberHolding), 0);
    EXPECT_EQ(obj::at(gl().a, obj::kState), 0) << "deleted";
}

TEST_F(GrabbersRunTest, ASpreadShotFliesUntilItLeavesTheScreenAFlashLastsThirtyFrames) {
    struct Case {
        uint8_t parameter;
        int visible_until;
        int gone_by;
        bool sound;
        bool marked;  // the shot's script reaches the mark 0x78
    };
    // A shot whose script never shows the mark and that leaves the view
    // ends as one that had passed it.
    for (const Case c : {Case{0, 40, 42, true, true}, Case{2, 1 << 30, 32, false, true}, Case{0, 10, 12, true, false}}) {
        static Case g_case;
        g_case = c;
        gl() = GrabLook{};
        gl().visible_until = c.visible_until;
        test_program().arm = [] {
            stage_start();
            step_script(0x21, 0xB4, 0x2400, {0x40});
            if (g_case.marked)
                step_script(0x21, 0xC0, 0x2410, {3, 0x78});
            else
                step_script(0x21, 0xC0, 0x2410, {0x40});
            rom_byte(0, kShotMirrors + 5, 1);
            rom_byte(0, kShotScripts + 10, 0xC0);
            rom_byte(0, kShotScripts + 11, 0x21);
            gl().a = place(kLayerBossShotType, g_case.parameter, 0x0100, 0x0100);
            obj::at(gl().a, obj::kDirection) = 5;
        };
        run_fresh(c.gone_by + 3);
        EXPECT_NE(gl().gone_on, 0) << int(c.parameter);
        EXPECT_GE(gl().gone_on, c.gone_by - 2) << int(c.parameter);
        EXPECT_LE(gl().gone_on, c.gone_by + 1) << int(c.parameter);
        EXPECT_EQ(gl().sound_29_on != 0, c.sound) << int(c.parameter);
        if (c.parameter == 0) {
            EXPECT_EQ(gl().facing & 1, 1) << "mirrored by its direction";
        }
    }
}

}  // namespace
}  // namespace morevant::test
