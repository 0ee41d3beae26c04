// An enemy's contact with the players: who can be touched, the damage with
// the defence and the hit reaction it starts, contact-only boxes, and the
// guard: by chance as often as the guard table's groups say, by input toward
// the enemy, never for classes 0 and 1 or off the ground.
#include <gtest/gtest.h>

#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/hits/hit_fixture.h"

namespace tallowmere {
namespace {

using PlayerContact = HitTest;

// Puts an enemy and the players into work RAM, runs the hit check and reads back what it left in
// the records, the registers and the play recorder. check_enemy passes the enemy at 0xBD00 in A0
// and returns its result word: the player's place in the high byte, 0x40 for a touch and 0x80 more
// for a guard, so 0x2C0 is the third player guarding. guard_draw skips the box check and calls
// player_guard_test on the same two records. A hit or a guard changes state, attack power, random
// word and miss mark, so the loops set these up again before the next case.
uint32_t check_enemy() {
    M68kRegs.A0 = a5_address(0xBD00);
    obj_hit_check();
    return obj_w(a5_address(0xBD00), obj::hit_result);
}

// Both stand at X 100 with the body box, so the row's own fields decide the result. The two kinds
// of attack are stopped by different things: attack pass and zero power stop an ordinary one but
// not a contact box, while heavy stops the contact box but not the ordinary one.
TEST_F(PlayerContact, WhoCanBeTouched) {
    struct Case {
        const char* what;
        uint8_t active, state, sub_state;
        uint8_t frozen;  // A5+0x8F35
        uint8_t contact;
        uint8_t pass;    // +52
        uint16_t heavy;  // +92
        int16_t power;
        uint16_t box;
        uint16_t result;
    } cases[] = {
        {"in play", 1, 2, 0, 0, 0, 0, 0, 5, kBody, 0x40},
        {"not active", 0, 2, 0, 0, 0, 0, 0, 5, kBody, 0},
        {"scripted", 1, 0, 0, 0, 0, 0, 0, 5, kBody, 0},
        {"guarding", 1, 4, 0, 0, 0, 0, 0, 5, kBody, 0xC0},
        {"already hit", 1, 4, 8, 0, 0, 0, 0, 5, kBody, 0},
        {"leaving", 1, 6, 0, 0, 0, 0, 0, 5, kBody, 0},
        {"enemies skip the players", 1, 2, 0, 1, 0, 0, 0, 5, kBody, 0},
        {"attacks pass", 1, 2, 0, 0, 0, 1, 0, 5, kBody, 0},
        {"no attack power", 1, 2, 0, 0, 0, 0, 0, 0, kBody, 0},
        {"heavy, ordinary attack", 1, 2, 0, 0, 0, 0, 1, 5, kBody, 0x40},
        {"contact box, attacks pass", 1, 2, 0, 0, 0x80, 1, 0, 0, kBody, 0x40},
        {"contact box, heavy", 1, 2, 0, 0, 0x80, 0, 1, 5, kBody, 0},
        {"contact for player 1", 1, 2, 0, 0, 1, 0, 0, 5, kBody, 0x40},
        {"contact for player 2", 1, 2, 0, 0, 2, 0, 0, 5, kBody, 0},
        {"no box", 1, 2, 0, 0, 0, 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        // This clears the player records but does not reach the enemy at 0xBD00, whose result word
        // still holds the last case's value. A 0 expected after 0xC0 therefore also shows that the
        // check rewrites the word.
        std::memset(a5_ptr(0x9400), 0, 0x300);
        enemy_set(c.power, c.contact);
        // Class 0 has no guard, so a random draw cannot turn an expected 0x40 into 0xC0.
        const uint32_t p = player_set(0, 100, 50);
        obj_set_b(p, obj::active, c.active);
        obj_set_b(p, prh::kState, c.state);
        obj_set_b(p, prh::kSubState, c.sub_state);
        obj_set_b(p, prh::kAttackPass, c.pass);
        obj_set_w(p, prh::kHeavy, c.heavy);
        obj_set_w(p, obj::hitbox, c.box);
        a5_wb(kFreezeByte, c.frozen);
        EXPECT_EQ(check_enemy(), c.result) << c.what;
        // The freeze byte lies below 0x9400, out of the memset's reach; left set, it would make
        // the later rows come out as 0.
        a5_wb(kFreezeByte, 0);
    }
}

// Contact 1 to 3 names one player, so 3 gives 0x240, and 4 names nobody. With bit 7 set, as in
// 0x80 and 0xFF, the first player in record order is taken.
TEST_F(PlayerContact, ContactBoxesTouchTheirPlayerWithoutDamage) {
    struct Case {
        uint8_t contact;
        uint16_t result;
    } cases[] = {{1, 0x40}, {2, 0x140}, {3, 0x240}, {4, 0}, {0x80, 0x40}, {0xFF, 0x40}};
    for (const Case& c : cases) {
        std::memset(a5_ptr(0x9400), 0, 0x300);
        enemy_set(30, c.contact);
        // X 96, 100 and 104 are all close enough to touch the enemy at 100, so the contact byte
        // alone picks the player.
        for (int n = 0; n < 3; ++n) player_set(n, static_cast<uint16_t>(96 + 4 * n), 50);
        EXPECT_EQ(check_enemy(), c.result) << int{c.contact};
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(obj_ws(player(n), pr::kVitality), 50);
            EXPECT_EQ(obj_b(player(n), prh::kState), 2);
        }
        // A blow of 30 would have taken vitality and been used up; a contact touch leaves the
        // power, the vitality and the miss mark as they were.
        EXPECT_EQ(obj_ws(victim(), obj::attack), 30);
        EXPECT_EQ(recorder->noMiss, 1);
    }
}

// The damage is attack less defence but at least 1: 3 against 5 still takes 1, and 12 against 5
// takes 7 and leaves 3 of 10. Vitality stops at 0. Sub-state 12 replaces 8 when no vitality is
// left, when the player is heavy or when effect bit 0 is set.
TEST_F(PlayerContact, DamageAndTheHitReaction) {
    struct Case {
        const char* what;
        int16_t power, defence, vitality;
        uint16_t heavy;
        // Bit 0 of the enemy's effects is not handed over, so 7 arrives as 6. When the player ends
        // up holding an effect, new or old, the knock side is not written and keeps its 0x77.
        uint8_t enemy_effects, player_effects;
        uint16_t player_x;
        // What follows.
        int16_t vitality_after;
        uint8_t sub_state, effects_after, knock_side;
    } cases[] = {
        {"defence above the attack", 3, 5, 10, 0, 0, 0, 90, 9, 8, 0, 0},
        {"struck from the right", 12, 5, 10, 0, 0, 0, 90, 3, 8, 0, 0},
        {"struck from the left", 12, 5, 10, 0, 0, 0, 110, 3, 8, 0, 0x20},
        {"the last vitality", 1, 0, 1, 0, 0, 0, 110, 0, 12, 0, 0x20},
        {"more than left", 40, 5, 10, 0, 0, 0, 90, 0, 12, 0, 0},
        {"heavy", 12, 5, 10, 1, 0, 0, 110, 3, 12, 0, 0x20},
        {"effect bit 0 only", 12, 5, 10, 0, 1, 0, 110, 3, 12, 0, 0x20},
        {"effects handed over", 12, 5, 10, 0, 7, 0, 110, 3, 12, 6, 0x77},
        {"effects already held", 12, 5, 10, 0, 1, 8, 110, 3, 12, 8, 0x77},
    };
    for (const Case& c : cases) {
        std::memset(a5_ptr(0x9400), 0, 0x300);
        recorder->noMiss = 1;
        enemy_set(c.power);
        // enemy_set does not touch the contact effect, so it is written for each row, zeros
        // included; otherwise the last row's bits would carry over.
        obj_set_b(victim(), obj::contact_effect, c.enemy_effects);
        const uint32_t p = player_set(1, c.player_x, c.vitality, 0);
        obj_set_w(p, pr::kDefence, static_cast<uint16_t>(c.defence));
        obj_set_w(p, prh::kHeavy, c.heavy);
        obj_set_b(p, prh::kEffects, c.player_effects);
        // 0x77 is neither of the two sides, 0 and 0x20, so it shows whether the byte was written.
        // The 9s below do the same for the two states that a hit resets to 0.
        obj_set_b(p, prh::kKnockSide, 0x77);
        obj_set_b(p, prh::kState2, 9);
        obj_set_b(p, prh::kState3, 9);
        EXPECT_EQ(check_enemy(), 0x140) << c.what;
        EXPECT_EQ(M68kRegs.D2, 0x140) << c.what;
        EXPECT_EQ(obj_ws(p, pr::kVitality), c.vitality_after) << c.what;
        EXPECT_EQ(obj_b(p, prh::kState), 4) << c.what;
        EXPECT_EQ(obj_b(p, prh::kSubState), c.sub_state) << c.what;
        EXPECT_EQ(obj_b(p, prh::kState2), 0) << c.what;
        EXPECT_EQ(obj_b(p, prh::kState3), 0) << c.what;
        EXPECT_EQ(obj_b(p, prh::kEffects), c.effects_after) << c.what;
        EXPECT_EQ(obj_b(p, prh::kKnockSide), c.knock_side) << c.what;
        EXPECT_EQ(obj_ws(victim(), obj::attack), 0) << c.what;  // one blow per attack
        EXPECT_EQ(recorder->noMiss, 0) << c.what;
    }
}

TEST_F(PlayerContact, NoHitWhilePlayersCannotBeHit) {
    enemy_set(12);
    const uint32_t p = player_set(0, 100, 10);
    // Without this signal the same setup would be a hit: 12 against no defence takes the whole
    // vitality of 10.
    a5_wb(kStageEndSignal, 1);
    EXPECT_EQ(check_enemy(), 0u);
    EXPECT_EQ(obj_ws(p, pr::kVitality), 10);
    EXPECT_EQ(obj_b(p, prh::kState), 2);
    EXPECT_EQ(obj_ws(victim(), obj::attack), 12);
    EXPECT_EQ(recorder->noMiss, 1);
}

// Player 1 of the class in play at X 90 (the enemy on its right) with the
// vitality, and the guard test's draw from random word `word`.
bool guard_draw(int player_class, int level, int16_t vitality, uint16_t word) {
    const uint32_t p = a5_address(0x9400);
    // A guard moves the player to state 4 and zeroes the enemy's attack, so both are put back
    // before each draw. Position, height and guard timer are left as the caller set them.
    obj_set_b(p, prh::kState, 2);
    obj_set_b(p, pr::kClass, static_cast<uint8_t>(0xF0 | player_class));  // the decided mark kept
    obj_set_b(p, prh::kGuardLevel, static_cast<uint8_t>(level));
    obj_set_w(p, pr::kVitality, static_cast<uint16_t>(vitality));
    obj_set_w(a5_address(0xBD00), obj::attack, 12);
    a5_ww(kRandom18, word);
    M68kRegs.A0 = a5_address(0xBD00);
    M68kRegs.A2 = p;
    M68kRegs.D2 = 0;
    player_guard_test();
    // The answer comes back in the zero flag as well as in D0, so the flag is read straight after
    // the call, before other work could change it.
    const bool guarded = m68k_ne();
    EXPECT_EQ(M68kRegs.D0, guarded ? 1 : 0);
    EXPECT_EQ(M68kRegs.D2, guarded ? 0x80 : 0);
    EXPECT_EQ(obj_b(p, prh::kState), guarded ? 4 : 2);
    EXPECT_EQ(obj_ws(a5_address(0xBD00), obj::attack), guarded ? 0 : 12);
    return guarded;
}

TEST_F(PlayerContact, GuardsByChanceAsOftenAsTheTableSays) {
    // Guarding draws out of 16, by class 2-4, level 0-7, vitality band 0-3.
    constexpr int kCounts[3][8][4] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 3, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}, {2, 3, 5, 6}, {2, 4, 5, 6}, {2, 4, 5, 6}},
        {{2, 2, 3, 4}, {2, 2, 3, 4}, {2, 3, 4, 4}, {2, 3, 4, 5}, {2, 3, 5, 6}, {2, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}},
        {{1, 1, 1, 1}, {1, 1, 2, 2}, {1, 1, 2, 3}, {1, 1, 2, 3}, {1, 1, 2, 4}, {1, 1, 3, 4}, {1, 1, 3, 5}, {1, 1, 4, 5}},
    };
    enemy_set(12);
    player_set(0, 90, 20);  // the guard timer at 100: no guard by input
    // The bands' edges: 16 and 15, 8 and 7, 4 and 3.
    constexpr int16_t kBandVitality[4][2] = {{16, 400}, {15, 8}, {7, 4}, {3, 0}};
    // Bands run from high vitality to low, and both listed values of a band must give the same
    // count. Class 2 at level 7, for example, guards 2 times in 16 at vitality 16 and 6 times at
    // vitality 3.
    for (int c = 0; c < 3; ++c)
        for (int level = 0; level < 8; ++level)
            for (int band = 0; band < 4; ++band)
                for (int16_t vitality : kBandVitality[band]) {
                    // The word steps by 0x7777, so 16 draws from 0 take every low nibble once.
                    a5_ww(kRandom18, 0);
                    int guards = 0;
                    for (int draw = 0; draw < 16; ++draw)
                        guards += guard_draw(c + 2, level, vitality, a5_rw(kRandom18));
                    EXPECT_EQ(guards, kCounts[c][level][band])
                        << "class " << c + 2 << " level " << level << " vitality " << vitality;
                    // Sixteen steps of 0x7777 make 0x77770, which is 0x7770 in 16 bits, so each
                    // call took exactly one draw.
                    EXPECT_EQ(a5_rw(kRandom18), 0x7770);
                }
    // A guard level past 7 (damaged data) reads level 7's groups.
    for (int level : {8, 9, 255}) {
        a5_ww(kRandom18, 0);
        int guards = 0;
        for (int draw = 0; draw < 16; ++draw) guards += guard_draw(3, level, 2, a5_rw(kRandom18));
        // Vitality 2 falls in the lowest band, and class 3 at level 7 guards 6 times in 16 there.
        EXPECT_EQ(guards, 6) << level;
    }
}

TEST_F(PlayerContact, NoGuardForClassesZeroAndOneOrOffTheGround) {
    enemy_set(12);
    const uint32_t p = player_set(0, 90, 20);
    // Timer 0 and the held directions would allow a guard by input, and level 7 with vitality 2
    // gives class 4 its best chance, so a refusal comes from the row's own field.
    obj_set_w(p, prh::kGuardTimer, 0);
    a5_wb(kLatchInputs, 3);  // both horizontals held
    struct Case {
        const char* what;
        int player_class;
        // The whole long must be zero for a guard: a value in just the high word or just the low
        // word rules it out.
        uint32_t height;
        uint16_t no_guard, heavy;
    } cases[] = {
        {"class 0", 0, 0, 0, 0},           {"class 1", 1, 0, 0, 0},
        {"a class past 4", 5, 0, 0, 0},    {"in the air", 4, 0x00010000, 0, 0},
        {"below the ground", 4, 0x0000FFFF, 0, 0}, {"no guard word", 4, 0, 1, 0},
        {"heavy", 4, 0, 0, 1},
    };
    for (const Case& c : cases) {
        obj_set_l(p, prh::kHeight, c.height);
        obj_set_w(p, prh::kNoGuard, c.no_guard);
        obj_set_w(p, prh::kHeavy, c.heavy);
        for (int draw = 0; draw < 16; ++draw) EXPECT_FALSE(guard_draw(c.player_class, 7, 2, static_cast<uint16_t>(draw))) << c.what;
        // The loop's last word was 15; a draw would have stepped it to 0x7786. The refusal
        // therefore comes before the random number is used.
        EXPECT_EQ(a5_rw(kRandom18), 15) << c.what;  // no draw taken
    }
}

TEST_F(PlayerContact, GuardsByHoldingTowardTheEnemy) {
    // Class 4 at level 0, full vitality: one draw of 16 guards; take another.
    uint16_t word = 0;
    while (kGuardTable[2 * 512 + word] != 0) ++word;
    // Value 2 is right and 1 is left. A guard needs the direction toward the enemy and a timer
    // below 30: 29 guards, 30 does not. At equal X, left counts as toward the enemy.
    struct Case {
        uint16_t player_x;  // the enemy stands at 100
        uint16_t timer;
        uint8_t held;
        bool guards;
        uint8_t side;
    } cases[] = {
        {90, 0, 2, true, 0},     {90, 29, 2, true, 0}, {90, 30, 2, false, 0x77}, {90, 0, 1, false, 0x77},
        {110, 0, 1, true, 0x20}, {110, 0, 2, false, 0x77}, {100, 0, 1, true, 0}, {100, 0, 2, false, 0x77},
        {90, 0, 0, false, 0x77},
    };
    for (const Case& c : cases) {
        std::memset(a5_ptr(0x9400), 0, 0x300);
        recorder->noMiss = 1;
        enemy_set(12);
        const uint32_t p = player_set(2, c.player_x, 20, 4);
        obj_set_w(p, prh::kGuardTimer, c.timer);
        obj_set_b(p, prh::kKnockSide, 0x77);
        // The held directions have one byte per player, and this is the third player's.
        a5_wb(kLatchInputs + 2, c.held);
        a5_ww(kRandom18, word);
        const std::string what = "x " + std::to_string(c.player_x) + " timer " + std::to_string(c.timer) + " held " +
                                 std::to_string(c.held);
        EXPECT_EQ(check_enemy(), c.guards ? 0x2C0u : 0x240u) << what;
        // The cleared record has no defence, so an unguarded blow of 12 leaves 8 of 20.
        EXPECT_EQ(obj_ws(p, pr::kVitality), c.guards ? 20 : 8) << what;
        EXPECT_EQ(obj_b(p, prh::kSubState), c.guards ? 0 : 8) << what;
        // An unguarded hit writes the knock side as part of its own reaction, so the side column
        // applies to guards alone.
        if (c.guards) {
            EXPECT_EQ(obj_b(p, prh::kKnockSide), c.side) << what;
        }
        EXPECT_EQ(recorder->noMiss, c.guards ? 1 : 0) << what;
        // The word has stepped once in the rows guarded by input too: the chance draw is taken
        // whatever is held.
        EXPECT_EQ(a5_rw(kRandom18), static_cast<uint16_t>(word + 0x7777)) << what;
    }
    // A player number past 2 (damaged data) has no held directions.
    std::memset(a5_ptr(0x9400), 0, 0x300);
    enemy_set(12);
    const uint32_t p = player_set(0, 90, 20, 4);
    obj_set_b(p, pr::kIndex, 5);
    obj_set_w(p, prh::kGuardTimer, 0);
    // Index 5 would lead to this byte, where both directions are held; a guard here would mean
    // that it had been read.
    a5_wb(kLatchInputs + 5, 3);
    a5_ww(kRandom18, word);
    // The high byte is 0 although the index byte holds 5, so that byte is not copied into the
    // result.
    EXPECT_EQ(check_enemy(), 0x40u);
    EXPECT_EQ(obj_b(p, prh::kSubState), 8);
}

}  // namespace
}  // namespace tallowmere
