// The SHAKE option through the program: the program's own entry on the
// test disc with the player at the pad of the arcade game (arcade_pad_player.h:
// START at the title, the shell's new game, the select, then he walks at the
// opponent, strikes and guards). The option screen that holds SHAKE is the
// earlier edition's, behind its own title menu, which the shell's play-mode
// menu of this program does not open: the option block's byte is put as
// that screen leaves it while the title stands. With SHAKE off no pad motor
// runs in his whole fight; left on, the blows run it.
#include <gtest/gtest.h>

#include "console/graphics/ge_testhooks.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/tests/program/arcade_pad_player.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

using galvo_test::kFullVitality;
using galvo_test::Seen;
using shell_harness::SeenScreens;

constexpr int kFrames = 9000;

// START when the choose draws the order that opens with stage 0 (character
// 0, whose computer scripts fight back).
bool order_zero_next() {
    const uint16_t at_choose = galvo_test::random_next(galvo_test::random_next(galvo::random_state));
    return (at_choose & 7) == 0;
}

bool motor_running() {
    for (const auto& group : galvo::vibration_records)
        for (const galvo::VibrationRecord& r : group)
            if (r.active) return true;
    return false;
}

// The arcade player, and what the pads' motors did in his fight.
class ShakePlayer : public galvo_test::ArcadePadPlayer {
public:
    ShakePlayer(Seen& seen, uint8_t shake) : ArcadePadPlayer(seen, order_zero_next), seen_(seen), shake_(shake) {}

    void look(uint32_t now) {
        if (seen_.start == 0) {
            galvo::engine_records.current_options.bytes[galvo::kOptionVibration] = shake_;
        } else if (seen_.his_fight != 0 && galvo_test::fighting()) {
            ++fight_frames;
            if (motor_running()) ++shaking_frames;
            own_low = std::min(own_low, galvo::fighters[0].vitality);
        }
        ArcadePadPlayer::look(now);
        shake_now = galvo::engine_records.current_options.bytes[galvo::kOptionVibration];
    }

    int fight_frames = 0, shaking_frames = 0;
    int16_t own_low = kFullVitality;
    uint8_t shake_now = 255;

private:
    Seen& seen_;
    uint8_t shake_;
};

struct Case {
    const char* tag;
    uint8_t shake;
};

class GalvoShakeOption : public ::testing::TestWithParam<Case> {};

TEST_P(GalvoShakeOption, ThePadMotorRunsAtTheFightsBlowsOnlyWhileTheOptionIsOn) {
    const console::test::NoPixels no_pixels;
    Seen seen;
    SeenScreens screens;
    ShakePlayer player(seen, GetParam().shake);
    const console::RunResult r = galvo_test::played_run(GetParam().tag, kFrames, player, screens);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.his_fight, 0u) << "his fight";
    EXPECT_GT(player.fight_frames, 600);
    EXPECT_EQ(player.shake_now, GetParam().shake) << "the option kept through the game";
    EXPECT_TRUE(seen.opponent_low < kFullVitality || player.own_low < kFullVitality) << "blows landed";
    if (GetParam().shake == 1) {
        EXPECT_GT(player.shaking_frames, 0) << "the blows run the pad motor";
    } else {
        EXPECT_EQ(player.shaking_frames, 0) << "no pad motor ran";
    }
}

INSTANTIATE_TEST_SUITE_P(Shake, GalvoShakeOption,
                         ::testing::Values(Case{"galvo_shake_off", 0}, Case{"galvo_shake_on", 1}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.shake ? "On" : "Off"); });

}  // namespace
