// The scripts' throw check (every state that forbids a throw) and the repeat
// roll of a repeating attack.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/action_tables.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

class ThrowsTest : public AiGuard {
protected:
    // Both sides settled, the opponent standing in play with a body frame.
    void throwable() {
        static const uint8_t frame[24] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
        for (FighterRecord& f : fighters) {
            f = FighterRecord{};
            f.in_use = 1, f.vitality = f.vitality_seen = 60, f.anim = frame;
        }
        fighters[0].opponent = &fighters[1];
        fighters[1].opponent = &fighters[0];
        pending::throw_box_answer = 1;
    }
};

TEST_F(ThrowsTest, AThrowNeedsBothSidesFreeAndTheBoxOnTheBody) {
    using Set = void (*)(FighterRecord& f, FighterRecord& o);
    static const uint8_t empty[24] = {};
    const struct {
        const char* what;
        Set set;
    } refusals[] = {
        {"throw lock", [](FighterRecord& f, FighterRecord&) { f.throw_lock = 1; }},
        {"stage 14", [](FighterRecord&, FighterRecord&) { run_state.stage = 14; }},
        {"fighter blocked", [](FighterRecord& f, FighterRecord&) { f.blocked = 1; }},
        {"fighter's vitality gone", [](FighterRecord& f, FighterRecord&) { f.vitality = f.vitality_seen = -1; }},
        {"fighter's vitality just changed", [](FighterRecord& f, FighterRecord&) { f.vitality = 50; }},
        {"opponent blocked", [](FighterRecord&, FighterRecord& o) { o.blocked = 1; }},
        {"opponent's vitality just changed", [](FighterRecord&, FighterRecord& o) { o.vitality_seen = 59; }},
        {"opponent not in play", [](FighterRecord&, FighterRecord& o) { o.in_use = 0; }},
        {"opponent knocked down", [](FighterRecord&, FighterRecord& o) { o.action() = 10; }},
        {"opponent hit, not dizzy", [](FighterRecord&, FighterRecord& o) { o.action() = 7; }},
        {"opponent airborne", [](FighterRecord&, FighterRecord& o) { o.airborne = 1; }},
        {"opponent protected", [](FighterRecord&, FighterRecord& o) { o.throw_protect = 1; }},
        {"opponent's frame without a body", [](FighterRecord&, FighterRecord& o) { o.anim = empty; }},
        {"opponent invulnerable on the ground", [](FighterRecord&, FighterRecord& o) { o.ground_invuln = 1; }},
        {"opponent's throw shield", [](FighterRecord&, FighterRecord& o) { o.ai_throw_shield = 1; }},
    };
    for (const auto& r : refusals) {
        throwable();
        r.set(fighters[0], fighters[1]);
        EXPECT_EQ(ai_throw_check(3), 0) << r.what;
        run_state.stage = 0;
    }
    throwable();
    EXPECT_EQ(ai_throw_check(3), 1);
    fighters[1].action() = 7, fighters[1].dizzy = 1;
    EXPECT_EQ(ai_throw_check(3), 1) << "a dizzy opponent in its hit reaction";
    pending::throw_box_answer = 0;
    EXPECT_EQ(ai_throw_check(3), 0) << "the box misses";
    // Permissions of character 0: long-form code 0x80 none, 0x82 box 0.
    throwable();
    pending::ai_call_count = 0;
    EXPECT_EQ(ai_throw_allowed(0x80, 10), 0);
    EXPECT_EQ(pending::ai_call_count, 0);
    EXPECT_EQ(ai_throw_allowed(0x82, 10), 1);
    EXPECT_EQ(ai_calls(), (std::vector<int>{16}));
    // A code whose column lies past the row (0x8C with action 12 names column
    // 10 of 8) is refused without a throw-box check.
    pending::ai_call_count = 0;
    EXPECT_EQ(ai_throw_allowed(0x8C, 12), 0);
    EXPECT_EQ(pending::ai_call_count, 0);
}

TEST_F(ThrowsTest, TheRepeatRollByLevel) {
    FighterRecord& f = fighters[0];
    // Level 0 has 1 chance in 32, level 31 23: over the 256 draws from one
    // state every draw value comes up 8 times (AND 31).
    for (const auto& [level, bits] : {std::pair{0, 1}, std::pair{16, 5}, std::pair{31, 23}}) {
        f.cpu_level = int16_t(level);
        int hits = 0;
        random_state = 0x1234;
        for (int i = 0; i < 256; ++i) {
            f.cpu_repeat = 1, f.cpu_repeat_count = 2;
            fighters[1].last_hit_id = 9;
            if (attack_rehit_roll()) {
                ++hits;
                EXPECT_EQ(f.cpu_repeat_count, 1);
                EXPECT_EQ(fighters[1].last_hit_id, 0);
            }
        }
        EXPECT_EQ(ai_chance_bits(ai_repeat_chances[size_t(level)]), bits) << level;
        EXPECT_GT(hits, 0) << level;
        EXPECT_LT(hits, 256) << level;
    }
    // Nothing left to repeat: the repeat ends without a draw.
    f.cpu_repeat = 1, f.cpu_repeat_count = 0;
    const uint16_t state = random_state;
    EXPECT_EQ(attack_rehit_roll(), 0);
    EXPECT_EQ(f.cpu_repeat, 0);
    EXPECT_EQ(draws_since(state), 0);
}

}  // namespace
}  // namespace galvo
