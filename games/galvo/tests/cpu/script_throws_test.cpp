// The scripts' throw check (every state that forbids a throw) and the repeat
// roll of a repeating attack.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/action_tables.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

class ThrowsTest : public AiGuard {
protected:
    // Both sides settled, the opponent standing in play with a body frame,
    // 40 pixels in front of the fighter (facing right), which is character
    // 3 (four throw boxes). Side 0's throw boxes: box n reaches (-24, 53) with
    // half sizes (24 + n, 16), so the box of a check shows in the fighter's.
    void throwable() {
        static const uint8_t frame[24] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
        static const int8_t boxes[4][4] = {{-24, 53, 24, 16}, {-24, 53, 25, 16}, {-24, 53, 26, 16}, {-24, 53, 27, 16}};
        for (FighterRecord& f : fighters) {
            f = FighterRecord{};
            f.in_use = 1, f.vitality = f.vitality_seen = 60, f.anim = frame;
            f.body_height = 53, f.set_y_px(40);
        }
        fighters[0].opponent = &fighters[1];
        fighters[1].opponent = &fighters[0];
        fighters[0].set_x_px(100), fighters[0].facing = 1, fighters[0].character = 3;
        fighters[1].set_x_px(140);
        hot_state().fighter_table[0].words[fighter_table_word::throw_boxes] = console::Ref32<const int8_t>(boxes[0]).raw();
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
    EXPECT_EQ(fighters[0].throw_box[2], 27) << "box 3 loaded";
    // Box 3 spans 27 + the opponent's half width 10 either side of x 124
    // (100 + 24 forward): an opponent at 161 is within it, at 162 beyond.
    // Its centre at y 93 (40 + 53) lies within 16 of the opponent's top
    // (its y + 53) for an opponent at y 24 to 56.
    fighters[1].half_width = 10;
    for (const auto& [x, caught] : {std::pair{161, 1}, std::pair{162, 0}, std::pair{87, 1}, std::pair{86, 0}}) {
        fighters[1].set_x_px(int16_t(x));
        EXPECT_EQ(ai_throw_check(3), caught) << "opponent at " << x;
    }
    fighters[1].set_x_px(140);
    for (const auto& [y, caught] : {std::pair{40, 1}, std::pair{56, 1}, std::pair{57, 0}, std::pair{24, 1}, std::pair{23, 0}}) {
        fighters[1].set_y_px(int16_t(y));
        EXPECT_EQ(ai_throw_check(3), caught) << "opponent at y " << y;
    }
    // A box past the character's boxes is no box: the check fails without
    // loading it (character 0 has two, character 3 four).
    for (const auto& [character, box] : {std::pair{0, 2}, std::pair{3, 4}, std::pair{0, 11}, std::pair{3, -1}}) {
        throwable();
        fighters[0].character = uint8_t(character);
        fighters[0].throw_box[2] = 99;
        EXPECT_EQ(ai_throw_check(box), 0) << "character " << character << " box " << box;
        EXPECT_EQ(fighters[0].throw_box[2], 99) << "character " << character << " box " << box;
    }
    throwable();
    fighters[0].character = 0;
    EXPECT_EQ(ai_throw_check(1), 1) << "character 0's last box";
    // Permissions of character 3: long-form code 0x80 none, 0x82 box 0.
    throwable();
    fighters[0].throw_box[2] = 99;
    EXPECT_EQ(ai_throw_allowed(0x80, 10), 0);
    EXPECT_EQ(fighters[0].throw_box[2], 99) << "no box loaded";
    EXPECT_EQ(ai_throw_allowed(0x82, 10), 1);
    EXPECT_EQ(fighters[0].throw_box[2], 24) << "box 0 loaded";
    // A code whose column lies past the row (0x8C with action 12 names column
    // 10 of 8) is refused without a throw-box check.
    fighters[0].throw_box[2] = 99;
    EXPECT_EQ(ai_throw_allowed(0x8C, 12), 0);
    EXPECT_EQ(fighters[0].throw_box[2], 99);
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
