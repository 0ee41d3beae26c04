// The computer fighter's routine: its round start, its frame, the standing
// decision's order, the frame's bound on scripts that never wait, and two
// computer fighters on character 0's scripts giving the same frames from the
// same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

using CpuFighterTest = AiGuard;

template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

TEST_F(CpuFighterTest, TheRoundStartSetsUpTheScriptsAndTheHalvesOfTheChoiceLists) {
    // The choice lists' second halves: after a lost first round, and from the
    // third round on.
    const struct {
        uint8_t played, won, character;
        uint8_t alt;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 1}, {2, 1, 0, 1}, {3, 0, 7, 1}};
    const uint32_t* mains = at<uint32_t>(hot_state().fighter_table[0].words[kCpuScriptsWord]);
    for (const auto& c : cases) {
        FighterRecord& f = fighters[0];
        f = FighterRecord{};
        f.opponent = &fighters[1];
        f.phase() = 0, f.character = c.character, f.rounds_won = c.won, f.cpu_aggression = 3;
        match_state.round_index = c.played;
        fighter_routine_cpu();
        EXPECT_EQ(f.phase(), 1);
        EXPECT_EQ(f.ai_alt_choices, c.alt) << int(c.played) << int(c.won);
        EXPECT_EQ(f.ai_script0.raw(), mains[3]);
        EXPECT_EQ(f.ai_threat_mode, 2);
        EXPECT_EQ(uint8_t(f.ai_zone[2]), c.character == 7 ? 128 : 40);
        EXPECT_EQ(f.ai_air_height_gap, c.character == 7 ? 80 : 64);
        EXPECT_EQ(f.ai_air_min_height, c.character == 7 ? 104 : 120);
        EXPECT_EQ(f.dir_input(), 2);
        EXPECT_EQ(f.walk_dir, 2);
        EXPECT_TRUE(f.anim) << "animation 1's first frame";
    }
    // A side whose table holds no animation sets keeps its frame: a
    // character outside the module table starts no module, and the table
    // keeps the words of the round before with its sets taken away.
    FighterRecord& f = fighters[0];
    f = FighterRecord{};
    f.opponent = &fighters[1];
    f.character = kCharacters;
    hot_state().fighter_table[0].words[11] = 0;
    fighter_routine_cpu();
    EXPECT_EQ(f.phase(), 1);
    EXPECT_FALSE(f.anim);
}

TEST_F(CpuFighterTest, TheStandingDecisionTakesTheFirstRequest) {
    FighterRecord& f = fighters[0];
    using Set = void (*)(FighterRecord& f);
    // What each choice leaves: the action it starts (-1: stays 0) and the
    // reaction level.
    const struct {
        const char* what;
        Set set;
        int action;
        int8_t level;
        bool walk_kept;  // dir_input took cpu_walk_dir and kept it
    } cases[] = {
        {"round over: the round-end action", [](FighterRecord& f) { round_work.round_winner = 1, f.facing_wanted = 1; }, 8, 0, true},
        {"turn", [](FighterRecord& f) { f.facing_wanted = 1, f.cpu_guard_request = 1; }, 4, 0, false},
        {"crouch", [](FighterRecord& f) { f.cpu_crouch_request = 1, f.ai_opp_seen = 1; }, 1, 0, false},
        {"opportunity", [](FighterRecord& f) { f.ai_opp_seen = 1, f.ai_threat = 1; }, -1, 3, true},
        {"threat", [](FighterRecord& f) { f.ai_threat = 1, f.cpu_attack_request = 1; }, -1, 2, true},
        {"attack", [](FighterRecord& f) { f.cpu_attack_request = 1, f.cpu_jump_request = 1; }, 5, 0, true},
        {"jump", [](FighterRecord& f) { f.cpu_jump_request = 1, f.cpu_guard_request = 1; }, 2, 0, false},
        {"guard", [](FighterRecord& f) { f.cpu_guard_request = 1, f.landed_on_solid = 1; }, 4, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f = FighterRecord{};
        f.opponent = &fighters[1], f.in_use = 1;
        f.cpu_walk_dir = 1;
        round_work.round_winner = 0;
        c.set(f);
        cpu_stand_decide();
        EXPECT_EQ(f.action(), c.action < 0 ? 0 : c.action);
        EXPECT_EQ(f.ai_level, c.level);
        if (c.walk_kept) {
            EXPECT_EQ(f.dir_input(), 1);
        }
    }
    // The stage object stood on is gone: the flag drops and the fall starts;
    // standing on it, the walk.
    f = FighterRecord{};
    f.opponent = &fighters[1], f.in_use = 1, f.landed_on_solid = 1;
    cpu_stand_decide();
    EXPECT_EQ(f.landed_on_solid, 0);
    f = FighterRecord{};
    f.opponent = &fighters[1], f.in_use = 1, f.landed_on_solid = 1, f.on_solid = 1;
    cpu_stand_decide();
    EXPECT_EQ(f.landed_on_solid, 1);
    EXPECT_EQ(f.action(), 0);
    round_work.round_winner = 0;
}

TEST_F(CpuFighterTest, AFrameRunsTheScriptsUnlessHitAndIsBoundedOnScriptsThatNeverWait) {
    FighterRecord& f = fighters[0];
    f.opponent = &fighters[1];
    // A crouch that ends at once, then a restart: every run asks for another.
    put(0, {0x62, 0x06, 0x00, 0x80});
    f.ai_level = 0, f.ai_phase = 0;
    ai_frame();
    EXPECT_EQ(new_errors(), 1u);
    EXPECT_EQ(ai_last_data_error, AiDataError::fetch_loop);
    // Hit (action 7) or knocked down (10): the scripts stand still.
    put(0, {0x62, 0x06, 0x00, 0x80});
    for (uint8_t action : {7, 10}) {
        f.action() = action, f.cpu_crouch_request = 0;
        ai_frame();
        EXPECT_EQ(f.ai_pos0, 1) << int(action);
    }
}

TEST_F(CpuFighterTest, AFrameOfCharacter8AndOfFrozenFighters) {
    FighterRecord& f = fighters[0];
    const struct {
        const char* what;
        uint8_t character, played, entrance, step, button, frozen;
        bool entrance_ran, palette_put_back, scripts_ran;
    } cases[] = {
        {"character 8's entrance in the first round", 8, 0, 1, 0, 0, 0, true, false, false},
        {"character 8's palette put back", 8, 1, 1, 0, 0, 0, false, true, true},
        {"not in its step 3 without a button", 8, 0, 0, 3, 0, 0, false, false, true},
        {"step 3 with a button", 8, 0, 0, 3, 1, 0, false, true, true},
        {"character 0", 0, 0, 1, 0, 0, 0, false, false, true},
        {"frozen: the animation only", 0, 0, 0, 0, 0, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f = FighterRecord{};
        f.opponent = &fighters[1], f.in_use = 1, f.phase() = 1, f.character = c.character;
        f.step = c.step, f.attack_button = c.button, f.ai_threat_started = 1;
        f.palette = 7, f.palette_saved = 3;
        match_state.round_index = c.played, round_entrance = c.entrance, fighters_frozen = c.frozen;
        put(0, {0x62, 0x00, 12, 5, 0, 0x80});  // a wait of 5 frames
        fighter_routine_cpu();
        // The entrance's first step is 1 (the first byte of the work area).
        EXPECT_EQ(f.char_work[0], c.entrance_ran ? 1 : 0);
        EXPECT_EQ(f.palette, c.palette_put_back ? 3 : 7);
        EXPECT_EQ(f.ai_pos0, c.scripts_ran ? 5 : 1);
        EXPECT_EQ(f.ai_threat_started, 0);  // cleared first in every frame
    }
    fighters_frozen = 0;
}

// Both computer fighters at level 31 on character 0's computer module and
// scripts, from seed `seed`, on empty effect and projectile pools (the
// module's moves spawn into them): per frame a hash of both records and the
// draws made.
std::vector<std::pair<uint32_t, int>> play(uint16_t seed, int frames) {
    for (EffectObject& o : effect_pool) obj_clear(&o);
    for (EffectObject& o : projectile_pool) obj_clear(&o);
    effect_free = kEffectCount, projectile_free = kProjectileCount;
    for (int i = 0; i < 2; ++i) {
        FighterRecord& f = fighters[i];
        f = FighterRecord{};
        f.side = uint8_t(i);
        hot_state().current_fighter = &f;
        char0_cpu_init();
        f.side = uint8_t(i), f.opponent = &fighters[1 - i], f.in_use = 1;
        f.cpu_level = 31, f.cpu_aggression = int16_t(2 + i), f.half_width = 16;
        f.set_x_px(300 + 100 * i), f.facing = uint8_t(1 - i), f.facing_wanted = f.facing;
        f.vitality = f.vitality_seen = 144;
        for (int8_t& d : f.cpu_delays) d = 6;
    }
    random_state = seed;
    std::vector<std::pair<uint32_t, int>> out;
    for (int n = 0; n < frames; ++n) {
        const uint16_t before = random_state;
        for (FighterRecord& f : fighters) {
            hot_state().current_fighter = &f;
            fighter_routine_cpu();
        }
        // The gaps the fighter loop's post-step would measure.
        for (FighterRecord& f : fighters) f.gap = int16_t(std::max(0, std::abs(f.x_px() - f.opponent->x_px()) - 32));
        uint32_t h = 2166136261u;
        for (const FighterRecord& f : fighters) {
            const auto* b = reinterpret_cast<const uint8_t*>(&f);
            for (size_t i = 0; i < sizeof f; ++i) h = (h ^ b[i]) * 16777619u;
        }
        out.emplace_back(h, AiGuard::draws_since(before));
    }
    hot_state().current_fighter = &fighters[0];
    return out;
}

TEST_F(CpuFighterTest, TwoComputerFightersGiveTheSameFramesFromTheSameSeed) {
    struct PoolsKept {
        std::vector<EffectObject> effects{std::begin(effect_pool), std::end(effect_pool)};
        std::vector<EffectObject> shots{std::begin(projectile_pool), std::end(projectile_pool)};
        uint8_t frees[2] = {effect_free, projectile_free};
        ~PoolsKept() {
            std::copy(effects.begin(), effects.end(), effect_pool);
            std::copy(shots.begin(), shots.end(), projectile_pool);
            effect_free = frees[0], projectile_free = frees[1];
        }
    } const kept;
    const auto first = play(0x2D5, 600);
    const auto second = play(0x2D5, 600);
    EXPECT_EQ(first, second);
    int draws = 0;
    for (const auto& [hash, n] : first) draws += n;
    EXPECT_GT(draws, 0);
    EXPECT_NE(play(0x2D6, 600), first);
    EXPECT_EQ(new_errors(), 0u);
}

}  // namespace
}  // namespace galvo
