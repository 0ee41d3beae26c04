// The straight shot (type 4) of a class-0 player: started by PUSH1 through
// the players' button step, it waits 8 frames, flies at the speed of the
// player's speed index for its lifetime, and ends; it strikes an enemy,
// vanishes or bounces back; it goes when it leaves the camera's span; the
// owner's count and the slot come back; and a shot pressed through the pad's
// bytes striking the real hit-test dummy, whose text shows its new vitality.
#include "games/tallowmere/program/enemies/hit_dummy.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/attacks/attacks_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

class StraightShot : public AttacksTest {
protected:
    // A frame of play: the players, the attacks, then list A.
    void play_frame() {
        frame();
        player_attacks_run();
        objects_run();
    }
    uint32_t press_attack(uint32_t p) {
        input(0, kInPush1, 0);
        play_frame();
        input(0, 0, 0);
        for (int i = 0; i < 30; ++i) {
            const uint32_t a = a5_address(static_cast<uint16_t>(kPlayerAttackSlots + 128 * i));
            if (obj_b(a, obj::active) != 0 && obj_w(a, obj::type) == 4 && obj_l(a, 96) == p) return a;
        }
        return 0;
    }
    // PUSH1, then play frames until the shot is gone (60 at most): the
    // owner's count of attacks alive before, after the press and at the end,
    // the frames the shot lived and its slot.
    struct Fired {
        std::vector<int> alive;
        int frames = 1;
        uint32_t shot = 0;
    };
    Fired fire(uint32_t p) {
        Fired f;
        f.alive.push_back(pb(p, pl::kAttacksAlive));
        f.shot = press_attack(p);
        f.alive.push_back(pb(p, pl::kAttacksAlive));
        while (f.shot != 0 && obj_b(f.shot, obj::active) != 0 && f.frames < 60) play_frame(), ++f.frames;
        f.alive.push_back(pb(p, pl::kAttacksAlive));
        return f;
    }
};

TEST_F(StraightShot, WaitsEightFramesThenFliesAtItsSpeedForItsLifetime) {
    struct Case {
        uint8_t s;
        int speed, lifetime;
    };
    const Case kCases[] = {{0, 1088, 42}, {3, 1376, 33}, {7, 1824, 26}};
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(0, 0, 100);
        set_pb(p, 74, k.s);
        set_pb(p, pl::kAttacksAlive, 0);
        const uint32_t a = press_attack(p);
        ASSERT_NE(a, 0u) << "s " << int{k.s};
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 1);
        for (int f = 2; f <= 7; ++f) play_frame();
        EXPECT_EQ(obj_b(a, obj::routine), 0) << "still waiting after 7 frames";
        sounds();
        play_frame();  // the 8th frame: the launch
        EXPECT_EQ(obj_b(a, obj::routine), 2);
        EXPECT_EQ(sounds(), std::vector<int>{40});
        EXPECT_EQ(obj_ws(a, obj::x_pixel), 116);  // 16 ahead of the player
        EXPECT_EQ(obj_ws(a, obj::y_pixel), 43);
        EXPECT_EQ(obj_ws(a, obj::vx), k.speed);
        play_frame();
        EXPECT_EQ(obj_ws(a, obj::x_pixel), 116 + k.speed / 256);
        for (int n = 2; n <= k.lifetime; ++n) play_frame();
        EXPECT_EQ(obj_b(a, obj::active), 1) << "s " << int{k.s};
        EXPECT_EQ(obj_ws(a, obj::x_pixel), 116 + k.lifetime * k.speed / 256) << "s " << int{k.s};
        play_frame();
        EXPECT_EQ(obj_b(a, obj::active), 0) << "s " << int{k.s};
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 0);
        EXPECT_EQ(pool_count(0), 10);
        EXPECT_EQ(m68k_read_l(pool_top(0)), a) << "the slot is handed out first again";
    }
}

// The dummy (list-A type 4, a development aid: the debug aids on) set up
// mid-screen at (192, 0, 96), its vitality edited to 50, put in play in hit
// mode 0 by bit 5 of its input byte; a class-0 player of power 30 at X 100
// presses PUSH1: the shot waits its 8 frames, flies and strikes the dummy,
// whose vitality reads 20, and once its shake is over its overlay text too;
// the owner's count goes 0, 1, 0 and the slot goes back to player 1's pool.
TEST_F(StraightShot, StrikesTheHitTestDummyWhoseTextShowsTheNewVitality) {
    const bool aids = g_debug_aids;
    g_debug_aids = true;
    const auto dummy_input = [](uint8_t bits) {
        a5_wb(kDummyInputBefore, a5_b(kDummyInput));
        a5_wb(kDummyInput, bits);
    };
    const auto vitality_text = [] {
        const uint32_t row = image_address(kA5Bias + kTextPlane1) + 4u * kDummyOverlayRow;
        return std::make_pair(m68k_read_w(row + kColumnBytes * kDummyNumberColumn),
                              m68k_read_w(row + kColumnBytes * (kDummyNumberColumn + 1)));
    };
    obj_alloc_a_low();
    const uint32_t dummy = M68kRegs.A1;
    obj_set_b(dummy, obj::active, 1);
    obj_set_w(dummy, obj::type, 4);
    dummy_input(0);
    objects_run();  // the set-up: it stands mid-screen and shows its overlay
    obj_set_w(dummy, obj::vitality, 50);
    dummy_input(1 << 5);
    objects_run();  // play, hit mode 0
    dummy_input(0);
    ASSERT_EQ(obj_b(dummy, obj::routine), 2);
    ASSERT_EQ(obj_ws(dummy, obj::x_pixel), 192);
    const uint32_t p = player_at(0, 0, 100, obj_ws(dummy, obj::z_pixel));
    const Fired f = fire(p);
    ASSERT_NE(f.shot, 0u);
    EXPECT_EQ(f.alive, (std::vector<int>{0, 1, 0}));
    EXPECT_GT(f.frames, 8) << "it waited before it flew";
    EXPECT_LT(f.frames, 8 + 42) << "it ended at the dummy, before its lifetime";
    EXPECT_EQ(obj_ws(dummy, obj::vitality), 20);
    // It shakes, back in play its text shows the new vitality.
    EXPECT_EQ(obj_b(dummy, obj::routine), 4);
    for (int f = 0; f < 40 && obj_b(dummy, obj::routine) == 4; ++f) play_frame();
    EXPECT_EQ(obj_b(dummy, obj::routine), 2);
    EXPECT_EQ(vitality_text(), std::make_pair(uint16_t{0xC080 + 2}, uint16_t{0xC080 + 0}));
    EXPECT_EQ(pool_count(0), 10);
    EXPECT_EQ(m68k_read_l(pool_top(0)), f.shot);
    EXPECT_TRUE(type_standin_log().empty());
    g_debug_aids = aids;
}

TEST_F(StraightShot, StrikesTheEnemyOnceAndVanishesWithTheOwnersCountBack) {
    const uint32_t p = player_at(0, 0, 100);
    const uint32_t enemy = enemy_at(176, 0, 100, 100);
    const Fired f = fire(p);
    ASSERT_NE(f.shot, 0u);
    const uint32_t a = f.shot;
    const int frames = f.frames;
    EXPECT_EQ(f.alive, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(obj_ws(enemy, obj::vitality), 70);  // 100 less the player's power 30
    EXPECT_EQ(hits(), std::vector<uint16_t>{kHitByAttack});  // player 0, by an attack, once
    EXPECT_LT(frames, 8 + 42) << "it ended at the enemy, before its lifetime";
    EXPECT_EQ(pool_count(0), 10);
    EXPECT_EQ(m68k_read_l(pool_top(0)), a);
}

TEST_F(StraightShot, AShotThatStruckAReactingEnemyBouncesBackWithASpark) {
    for (uint8_t facing : {0, 0x20}) {
        attacks_clear();
        obj_pool_init_e();
        const uint32_t p = player_at(0, 0, 300);
        set_pb(p, pl::kFacing, facing);
        const uint32_t a = spawn(spawn_attack_type4, p);
        attack_frames(8);
        obj_set_b(a, obj::routine, 4);  // a reaction used the power up on a class-4 target
        obj_set_b(a, obj::sub_state, 0);
        obj_set_b(a, 70, 4);
        sounds();
        attack_frame();
        EXPECT_EQ(obj_b(a, obj::sub_state), 2);
        EXPECT_EQ(sounds(), std::vector<int>{95});
        EXPECT_EQ(obj_ws(a, obj::vx), facing == 0 ? -64 : 64) << "it flies back";
        EXPECT_EQ(obj_ws(a, obj::vy), 1024);
        EXPECT_EQ(effects_of_type(32), std::vector<int>{3});
        const int frames = [&] {
            for (int f = 1; f <= 60; ++f) {
                attack_frame();
                if (obj_b(a, obj::active) == 0) return f;
            }
            return -1;
        }();
        EXPECT_GT(frames, 1) << "it arcs up and falls before it goes";
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 0);
    }
}

TEST_F(StraightShot, LeavingTheCamerasSpanEndsItWithLifetimeLeft) {
    struct Case {
        int16_t camera;
        uint8_t facing;
        int16_t player_x;
        bool gone;
    };
    // Launched at X = player + 16 (or - 16): the span is camera - 64 to camera + 447.
    const Case kCases[] = {{0, 0x20, 20, false},   {0, 0x20, -44, true},  {0, 0, 420, false},
                           {0, 0, 428, true},      {200, 0x20, 152, true}, {200, 0x20, 170, false}};
    for (const Case& k : kCases) {
        attacks_clear();
        a5_ww(kCameraX, static_cast<uint16_t>(k.camera));
        const uint32_t p = player_at(0, 0, k.player_x);
        set_pb(p, pl::kFacing, k.facing);
        set_pb(p, 74, 0);
        const uint32_t a = spawn(spawn_attack_type4, p);
        attack_frames(9);  // the launch and one frame of flight (4 pixels)
        EXPECT_EQ(obj_b(a, obj::active) == 0, k.gone) << "player at " << k.player_x << " camera " << k.camera;
    }
}

}  // namespace
}  // namespace tallowmere_test
