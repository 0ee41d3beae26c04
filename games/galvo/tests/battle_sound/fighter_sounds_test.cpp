// The sounds of the character modules' moves: the attack swings by strength
// and sound 47, for the current fighter on its side; the stop of all sounds.
#include "games/galvo/engine/battle_sound/fighter_sounds.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/battle_sound/battle_sound_guard.h"

namespace galvo {
namespace {

// Game codes 32-47 are effect codes 0-15.
constexpr int effect_of(int game_code) { return game_code - 32; }

TEST_F(BattleSoundTest, TheLowTwoBitsOfTheStrengthPickTheSwingSound) {
    struct Case {
        int strength;
        int code;  // 0: none
    } const kCases[] = {{0, 37}, {1, 38}, {2, 39}, {3, 0}, {4, 37}, {6, 39}, {7, 0}, {-3, 38}};
    load_common_banks();
    hot_state().current_fighter = &fighters[0];
    for (const Case& c : kCases) {
        sound_queue_clear();
        attack_swing_sound(c.strength);
        const auto q = queued();
        if (c.code == 0) {
            EXPECT_TRUE(q.empty()) << "strength " << c.strength;
            continue;
        }
        ASSERT_EQ(q.size(), 1u) << "strength " << c.strength;
        EXPECT_EQ(q[0].code, effect_of(c.code)) << "strength " << c.strength;
    }
}

TEST_F(BattleSoundTest, FighterSoundsPlayOnTheCurrentFightersSide) {
    load_common_banks();
    int voice[2] = {};
    for (int side = 0; side < 2; ++side) {
        hot_state().current_fighter = &fighters[side];
        sound_queue_clear();
        fighter_sound_47();
        const auto q = queued();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].code, effect_of(47));
        voice[side] = q[0].voice;
    }
    // The same request made the plain way, side by side.
    for (int side = 0; side < 2; ++side) {
        sound_queue_clear();
        sound_play(0, 47, side);
        EXPECT_EQ(queued().at(0).voice, voice[side]) << "side " << side;
    }
}

TEST_F(BattleSoundTest, NoCurrentFighterPlaysNothing) {
    load_common_banks();
    hot_state().current_fighter = nullptr;
    attack_swing_sound(1);
    fighter_sound_47();
    EXPECT_TRUE(queued().empty());
}

TEST_F(BattleSoundTest, StopAllClearsTheQueueThroughBothEntryPoints) {
    load_common_banks();
    hot_state().current_fighter = &fighters[0];
    for (int way = 0; way < 2; ++way) {
        attack_swing_sound(0);
        attack_swing_sound(1);
        ASSERT_EQ(queued().size(), 2u);
        if (way == 0)
            sound_stop_all();
        else
            EXPECT_EQ(sound_stop_all_result(), 0);
        EXPECT_TRUE(queued().empty()) << "way " << way;
    }
    round_sound_hook();  // does nothing
    EXPECT_TRUE(queued().empty());
}

}  // namespace
}  // namespace galvo
