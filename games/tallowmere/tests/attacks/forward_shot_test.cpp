// The forward shot (type 0) of classes 2 to 4: its wait by class, the launch
// speed and offsets on the ground and in the air, its end when the player
// leaves play during the wait, and the sparks of a shot that keeps touching.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/attacks/attacks_fixture.h"

namespace tallowmere_test {
namespace {

using ForwardShot = AttacksTest;

// The run of the attack list in which the shot leaves (routine 2).
int launch_run(uint32_t a) {
    // The frame counter is stepped by hand because only the attack list runs here. The 20 runs
    // cover the longest wait expected below, 11, and a shot that never leaves gives -1, so the
    // comparison fails instead of looping for ever.
    for (int run = 1; run <= 20; ++run) {
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
        player_attacks_run();
        if (obj_b(a, obj::routine) == 2) return run;
    }
    return -1;
}

TEST_F(ForwardShot, WaitsByTheShotsClassAndAClassBelowTwoReadsTheLastRow) {
    struct Case {
        int player_class;
        int run;  // the wait 5, 6, 10 counted down from the spawn's frame
    };
    // A wait of n gives run n + 1, since the wait is counted from the spawn's own frame: class 2
    // waits 5 and leaves in run 6, class 4 waits 10 and leaves in run 11. Classes 0 and 1 must
    // give the same 11 as class 4.
    const Case kCases[] = {{2, 6}, {3, 7}, {4, 11}, {0, 11}, {1, 11}};
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(0, k.player_class, 100);
        const uint32_t a = spawn(spawn_attack_type0, p);
        ASSERT_NE(a, 0u);
        EXPECT_EQ(launch_run(a), k.run) << "class " << k.player_class;
    }
}

TEST_F(ForwardShot, LaunchSpeedAndOffsetsOnTheGroundAndInTheAir) {
    struct Case {
        int player_class;
        uint8_t kind, facing;
        int16_t height;
        uint16_t random;
        int speed, dx, dy;
    };
    // Speeds: classes 0 and 2 of the shot 640/896/1280, class 1 768/1024/1280;
    // in the air always entry 15.
    const Case kCases[] = {
        {2, 0, 0, 0, 13, 1280, 40, 40},    {2, 3, 0, 0, 12, 1280, 48, 40},   {3, 0, 0, 0, 2, 768, 40, 44},
        {3, 7, 0, 0, 3, 1024, 47, 44},     {4, 7, 0x20, 0, 14, -1280, -39, 28},
        {2, 0, 0, 20, 2, 1280, 40, 56},    {4, 5, 0x20, 20, 0, -1280, -33, 36},
    };
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(0, k.player_class, 200);
        set_pb(p, pl::kWeapon, k.kind);
        set_pb(p, pl::kFacing, k.facing);
        set_pw(p, pl::kYPixel, static_cast<uint16_t>(k.height));
        const uint32_t a = spawn(spawn_attack_type0, p);
        // The random word is written again before each frame, so the launch reads k.random in
        // whichever frame the wait ends, even if something else has drawn from it meanwhile.
        for (int i = 0; i < 20 && obj_b(a, obj::routine) != 2; ++i) {
            a5_ww(kRandom16, k.random);
            attack_frame();
        }
        ASSERT_EQ(obj_b(a, obj::routine), 2);
        EXPECT_EQ(obj_ws(a, obj::vx), k.speed) << "class " << k.player_class << " kind " << int{k.kind};
        // The launch frame flies once already.
        EXPECT_EQ(obj_ws(a, obj::x_pixel), 200 + k.dx + k.speed / 256) << "class " << k.player_class;
        EXPECT_EQ(obj_ws(a, obj::y_pixel), k.height + k.dy);
        EXPECT_EQ(obj_ws(a, obj::z_pixel), 99);
        EXPECT_EQ(obj_b(a, obj::hit_flags), 4);
        EXPECT_EQ(obj_ws(a, obj::attack), 30);
        EXPECT_EQ(obj_b(a, obj::palette), k.kind % 2 == 0 ? 8 : 9);
        EXPECT_EQ(obj_b(a, obj::hit_mirror), k.facing);
    }
}

TEST_F(ForwardShot, APlayerLeavingPlayOrBusyDuringTheWaitEndsItWithoutFlying) {
    struct Case {
        uint8_t routine;
        uint16_t busy;
        uint8_t active;
    };
    // Each case breaks one condition of the wait and leaves the others as they were: mode 4 or 0
    // instead of 2, a busy word that isn't 0, or a player no longer active.
    for (const Case k : {Case{4, 0, 1}, Case{0, 0, 1}, Case{2, 1, 1}, Case{2, 0, 0}}) {
        attacks_clear();
        const uint32_t p = player_at(0, 2, 100);
        // Starting from 2 tells a count taken down by one from a count set to 0: it must go 2, 3,
        // 2.
        set_pb(p, pl::kAttacksAlive, 2);
        const uint32_t a = spawn(spawn_attack_type0, p);
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 3);
        // Two frames lie well inside the class 2 wait, which launches in run 6, so the change
        // meets a shot that hasn't flown yet.
        attack_frames(2);
        set_pb(p, pl::kMode, k.routine);
        set_pw(p, pl::kTrapTimer, k.busy);
        set_pb(p, pl::kActive, k.active);
        attack_frame();
        EXPECT_EQ(obj_b(a, obj::active), 0) << "routine " << int{k.routine} << " busy " << k.busy;
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 2);
        EXPECT_EQ(pool_count(0), 10);
    }
}

TEST_F(ForwardShot, AShotThatKeepsTouchingStopsAndSparksEveryNinthFrame) {
    for (uint8_t struck : {0, 4}) {
        attacks_clear();
        obj_pool_init_e();
        const uint32_t p = player_at(0, 2, 100);
        const uint32_t a = spawn(spawn_attack_type0, p);
        // Class 2 launches in run 6, so the loop below starts with the first frame after the
        // launch.
        attack_frames(6);
        ASSERT_EQ(obj_b(a, obj::routine), 2);
        // This call drops the sounds of the launch, so the last check sees those of the touching
        // frames alone.
        sounds();
        for (int f = 1; f <= 19; ++f) {
            // Byte 76 is set before every frame to keep the shot touching. Byte 70 selects the
            // kind of contact: with 4 the sparks carry the value 2 and sound 35 plays with each,
            // with 0 they carry 0 and are silent.
            obj_set_b(a, 76, 1);
            obj_set_b(a, 70, struck);
            attack_frame();
            EXPECT_EQ(obj_ws(a, obj::vx), 0);
            // Sparks come in frames 1, 10 and 19, so the count is 1 up to frame 9, 2 up to frame
            // 18 and 3 in frame 19.
            EXPECT_EQ(effects_of_type(32).size(), static_cast<size_t>(f >= 19 ? 3 : f >= 10 ? 2 : 1)) << "frame " << f;
        }
        EXPECT_EQ(effects_of_type(32), std::vector<int>(3, struck != 0 ? 2 : 0));
        EXPECT_EQ(sounds(), struck != 0 ? std::vector<int>(3, 35) : std::vector<int>{});
    }
}

}  // namespace
}  // namespace tallowmere_test
