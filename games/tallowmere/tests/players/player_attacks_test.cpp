// The attack starters: special attacks' costs (exactly 0 leaves 1, short
// of the cost the ordinary attack, free with cheat 7 in play), the limits of
// attack objects alive by class, level and weapon, the steps of an attack
// shown from the highest sequence down with the record's ticks, the cancel
// by a held direction, the facing a press takes, and the button step's gates;
// the special attack as the spell of its kind started at once for the player,
// cast by list G's runner.
#include <gtest/gtest.h>

#include "games/tallowmere/data/animations/player_animations.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_attacks.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerAttacks = PlayersTest;

// Passed to set_cheat by the special attack tests. With it on, a special takes no vitality, but
// PUSH3's last two cases show that it counts only while the play byte is set.
constexpr int kCheat7Switch = 28;

// The spells the player code started: list G's live type-0 objects with +72 set.
std::vector<uint32_t> spells() {
    std::vector<uint32_t> out;
    // A cleared slot would also read as type 0, so the active byte has to be tested first, and the
    // word at +72 then tells the player's spells from other type-0 objects. The offset is cut to
    // 16 bits, which holds only while all ten slots lie within 0xFFFF of A5.
    for (int i = 0; i < 10; ++i) {
        const uint32_t o = a5_address(static_cast<uint16_t>(kListGSlots + kObjectBytes * i));
        if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == 0 && obj_w(o, orb::weak) != 0) out.push_back(o);
    }
    return out;
}

TEST_F(PlayerAttacks, ASpecialCostsItsClassesVitalityOrFallsBackToTheAttack) {
    struct Case {
        int c;
        uint16_t vitality;
        bool cheat;
        bool special;
        uint16_t left;
    };
    // Costs seen here: 8 for classes 0 and 3, 10 for classes 2 and 4. Class 4 with 25 is left with
    // 15; with 10 the rest would be 0 and is raised to 1, so paying never kills. Class 2 with 9 is
    // one short, keeps its 9 and makes the ordinary attack. Under the cheat even 0 vitality starts
    // the special and stays 0.
    const Case kCases[] = {
        {2, 10, false, true, 1},  {2, 9, false, false, 9},  {4, 10, false, true, 1},  {4, 25, false, true, 15},
        {0, 8, false, true, 1},   {0, 20, false, true, 12}, {1, 7, false, false, 7},  {3, 9, false, true, 1},
        {2, 3, true, true, 3},    {0, 0, true, true, 0},
    };
    for (const Case& k : kCases) {
        set_cheat(kCheat7Switch, 1, k.cheat ? 1 : 0);
        const uint32_t p = player(1, k.c);
        mode(p, 2, 0, 2, 0);
        set_pw(p, pl::kVitality, k.vitality);
        set_pb(p, pl::kAttacksAlive, 0);
        set_pw(p, pl::kAttackSteps, 0);
        set_pb(p, pl::kSpecialTimer, 0);
        // The cases share one work RAM, and a special leaves a spell in list G and a value in the
        // freeze byte. All three are reset so that the counts below belong to this case alone.
        attacks_clear();
        obj_pool_init_g();
        a5_wb(kFreezeByte, 0);
        set_pw(p, pl::kXPixel, 150);
        set_pw(p, pl::kZPixel, 60);
        // Values the step would not produce, so the 256 in D5 and the kind in D3 checked below
        // must have been written by the special's start.
        M68kRegs.D3 = M68kRegs.D5 = -1;
        // The second argument is what is down now, the third what was down the frame before; with
        // 0 there both buttons count as newly pressed.
        input(1, kInPush1 | kInPush2, 0);
        M68kRegs.A0 = p;
        player_buttons_step();  // the registers as the special's spawner takes them
        EXPECT_EQ(pw(p, pl::kVitality), k.left) << "class " << k.c << " vitality " << k.vitality;
        const std::vector<uint32_t> started = spells();
        ASSERT_EQ(started.size(), k.special ? 1u : 0u) << "class " << k.c;
        if (k.special) {
            const int kind = (k.c == 2 || k.c == 4) ? 1 : 0;
            // A special moves the player out of the normal mode 2 into mode 0, sub-mode 8, and
            // sets a 60 timer that holds back the next special while it is not zero.
            EXPECT_EQ(mode_of(p), (std::vector<int>{0, 8, 4, 0}));
            EXPECT_EQ(pb(p, pl::kSpecialTimer), 60);
            EXPECT_EQ(M68kRegs.D5, 256);
            EXPECT_EQ(M68kRegs.D3, kind);
            // The spell of that kind, for player 2, at the player's place.
            const uint32_t o = started[0];
            EXPECT_EQ(obj_b(o, orb::kind), kind);
            // The same 256 that D5 carried: the spell keeps its owner in this word, and the attack
            // it casts later is counted for that player.
            EXPECT_EQ(obj_w(o, obj::hit_result), 0x100);
            EXPECT_EQ(obj_w(o, obj::x_pixel), 150);
            EXPECT_EQ(obj_w(o, obj::z_pixel), 60);
            // The freeze byte becomes 1 for kind 0 and 2 for kind 1. Its top bit stays clear, and
            // it is the top bit that stops the players' controls.
            EXPECT_EQ(a5_b(kFreezeByte), kind + 1);
        } else {
            EXPECT_EQ(pb(p, pl::kMode), 2);
            // The ordinary attack's type depends on the class: 4 for class 0, 8 for class 1, 0 for
            // the others. Exactly one object, for player 1, shows that the fallback ran once.
            EXPECT_EQ(attacks_of_type(k.c == 0 ? 4 : k.c == 1 ? 8 : 0, 1), 1);
        }
    }
}

TEST_F(PlayerAttacks, PushThreeStartsASpecialOnlyOnTheGroundWhenAffordable) {
    struct Case {
        int16_t height;
        uint16_t vitality;
        uint8_t wait;
        bool cheat, play, special;
    };
    // The first case starts; the next three each spoil one condition: 4 pixels above the ground, a
    // timer still at 3, or vitality 5 against class 3's cost of 8. The cheat then makes the 5
    // enough, and the last case shows the cheat ignored when the play byte is 0.
    for (const Case k : {Case{0, 40, 0, false, true, true}, Case{4, 40, 0, false, true, false},
                         Case{0, 40, 3, false, true, false}, Case{0, 5, 0, false, true, false},
                         Case{0, 5, 0, true, true, true}, Case{0, 5, 0, true, false, false}}) {
        set_cheat(kCheat7Switch, 1, k.cheat ? 1 : 0);
        a5_wb(kPlayByte, k.play ? 1 : 0);
        const uint32_t p = player(0, 3);
        mode(p, 2, 0, 2, 0);
        set_pw(p, pl::kYPixel, static_cast<uint16_t>(k.height));
        set_pw(p, pl::kVitality, k.vitality);
        set_pb(p, pl::kSpecialTimer, k.wait);
        obj_pool_init_g();
        a5_wb(kFreezeByte, 0);  // no spell running from the case before
        input(0, kInPush3, 0);
        M68kRegs.A0 = p;
        player_buttons_step();
        EXPECT_EQ(spells().size(), k.special ? 1u : 0u)
            << "height " << k.height << " vitality " << k.vitality << " wait " << int{k.wait};
        // Type 0 is class 3's ordinary attack. Unlike PUSH1 with PUSH2, a refused PUSH3 does not
        // fall back to it.
        EXPECT_EQ(attacks_of_type(0), 0);
    }
}

// The special's spell is cast by list G's runner in its first run: kind 0
// (classes 0, 1, 3) throws a player attack of type 12 for the player, kind 1
// (classes 2, 4) one of type 16; with list G full the special costs its
// vitality and makes nothing.
TEST_F(PlayerAttacks, ASpecialsSpellCastsItsKindsAttackForThePlayerAtOnce) {
    for (const int c : {0, 2, 3, 4}) {
        SCOPED_TRACE(c);
        attacks_clear();
        obj_pool_init_g();
        a5_wb(kFreezeByte, 0);  // the spell before has ended
        const uint32_t p = player(0, c);
        mode(p, 2, 0, 2, 0);
        set_pb(p, pl::kSpecialTimer, 0);
        input(0, kInPush3, 0);
        M68kRegs.A0 = p;
        player_buttons_step();
        ASSERT_EQ(spells().size(), 1u);
        // The button step only places the spell in list G; the attack object appears when the
        // list's runner first reaches the spell, so without this call both counts would be 0.
        objects_run_g();
        const bool kind1 = c == 2 || c == 4;
        EXPECT_EQ(attacks_of_type(12, 0), kind1 ? 0 : 1);
        EXPECT_EQ(attacks_of_type(16, 0), kind1 ? 1 : 0);
    }
    obj_pool_init_g();
    a5_wb(kFreezeByte, 0);
    // Takes all ten slots of list G, so the spell finds no place.
    for (int i = 0; i < 10; ++i) obj_alloc_g();
    const uint32_t p = player(0, 3);
    mode(p, 2, 0, 2, 0);
    set_pb(p, pl::kSpecialTimer, 0);
    input(0, kInPush3, 0);
    M68kRegs.A0 = p;
    player_buttons_step();
    // Payment and timer do not depend on the spawn: the player's 40 loses class 3's 8 and the 60
    // wait begins although no spell was made.
    EXPECT_EQ(pw(p, pl::kVitality), 40 - 8);
    EXPECT_EQ(pb(p, pl::kSpecialTimer), 60);
    EXPECT_TRUE(spells().empty());
}

TEST_F(PlayerAttacks, AnAttackStartsWhileFewerObjectsThanTheLimitAreAlive) {
    struct Case {
        int c;
        uint8_t level, weapon, alive;
        bool starts;
        int steps, ticks;
    };
    // Class 0 may start with one object alive at levels 0 and 12, but not with two at level 23.
    // Class 1 is refused with one alive under weapons 2 and 4, while weapon 3 lets it start a
    // second. Classes 2 and 4 are refused as soon as one is alive. The last two numbers are the
    // steps and first ticks a start writes; a refusal leaves both at 0.
    const Case kCases[] = {
        {0, 0, 0, 1, true, 3, 7},  {0, 23, 0, 2, false, 0, 0}, {0, 12, 5, 1, true, 3, 7},
        {1, 0, 2, 1, false, 0, 0}, {1, 0, 3, 1, true, 4, 8},   {1, 0, 4, 1, false, 0, 0}, {1, 0, 7, 0, true, 4, 8},
        {2, 0, 0, 0, true, 4, 4},  {2, 0, 0, 1, false, 0, 0},  {3, 0, 0, 0, true, 4, 5},  {4, 0, 0, 0, true, 4, 9},
        {4, 0, 0, 1, false, 0, 0},
    };
    // Called directly, without the button step, so only the starter's own limit decides and not
    // the busy word, the freeze or the input.
    const M68kRoutine kStarters[5] = {attack_start_0, attack_start_1, attack_start_2, attack_start_3,
                                      attack_start_4};
    for (const Case& k : kCases) {
        const uint32_t p = player(0, k.c);
        set_pb(p, pl::kLevel, k.level);
        set_pb(p, pl::kWeapon, k.weapon);
        set_pb(p, pl::kAttacksAlive, k.alive);
        set_pw(p, pl::kAttackSteps, 0);
        set_pb(p, pl::kAttackTicks, 0);
        // A marker: a start clears this count, a refused one must leave the 5.
        set_pb(p, pl::kKnockbacks, 5);
        // Reading the log empties it, so the sound check below sees only this start.
        sounds();
        M68kRegs.A0 = p;
        kStarters[k.c]();
        EXPECT_EQ(pw(p, pl::kAttackSteps), k.steps) << "class " << k.c << " weapon " << int{k.weapon};
        EXPECT_EQ(pb(p, pl::kAttackTicks), k.ticks) << "class " << k.c;
        EXPECT_EQ(pb(p, pl::kKnockbacks), k.starts ? 0 : 5);
        // Classes 2 to 4 play sound 36 as they start; classes 0 and 1 start silently.
        EXPECT_EQ(sounds(), (k.starts && k.c >= 2) ? std::vector<int>{36} : std::vector<int>{});
    }
}

// The attack sequence shown now (the record +36 was started at).
int shown_sequence(uint32_t p) {
    // The table's records are 8 bytes long, so the distance from its start divided by 8 is the
    // sequence number: a position 16 bytes in gives 2. The weapon must not change between the
    // follow-up and this call, as it helps to choose the table.
    const uint32_t table = player_anim_table(kAnimAttack, player_class(p), pb(p, pl::kWeapon));
    return static_cast<int>(plong(p, pl::kAnimPos) - table) / 8;
}
uint8_t ticks_of(uint32_t p, int sequence) {
    // The ticks are the byte at +4 of the sequence's 8-byte record.
    return m68k_read_b(player_anim_table(kAnimAttack, player_class(p), pb(p, pl::kWeapon)) + 8 * sequence + 4);
}

TEST_F(PlayerAttacks, AnAttacksStepsShowFromTheHighestSequenceDownForTheirTicks) {
    for (int16_t height : {0, 10}) {
        const uint32_t p = player(0, 0);
        set_pw(p, pl::kYPixel, static_cast<uint16_t>(height));
        set_pw(p, pl::kAttackSteps, 3);
        set_pb(p, pl::kAttackTicks, 7);
        // With the player off the ground class 0 uses sequences 5, 4 and 3 in place of 2, 1 and 0.
        const int up = height != 0 ? 3 : 0;  // class 0's airborne offset
        std::vector<int> shown;
        // The bound of 40 calls ends the loop even if the step count never reaches 0; the
        // comparison below then fails instead of the test hanging.
        for (int i = 0; i < 40 && pw(p, pl::kAttackSteps) != 0; ++i) {
            M68kRegs.A0 = p;
            player_attack_follow();
            shown.push_back(shown_sequence(p));
        }
        // Step 3 shows sequence 2 for the 7 ticks set above. When the count drops to 2 the new
        // ticks come from record 2, though sequence 1 is now shown, and the last step takes record
        // 1's ticks while showing sequence 0. Each later step is thus timed by the record one
        // above its own.
        std::vector<int> want(7, 2 + up);
        want.insert(want.end(), ticks_of(p, 2 + up), 1 + up);
        want.insert(want.end(), ticks_of(p, 1 + up), 0 + up);
        EXPECT_EQ(shown, want) << "height " << height;
        EXPECT_EQ(pw(p, pl::kAttackSteps), 0);
    }
}

TEST_F(PlayerAttacks, AStepCountPastTheTableShowsItsLastSequence) {
    const uint32_t p = player(0, 2);
    set_pw(p, pl::kAttackSteps, 300);
    set_pb(p, pl::kAttackTicks, 9);
    M68kRegs.A0 = p;
    player_attack_follow();
    // Step 300 would ask for sequence 299; the choice is held at 7, the last for class 2. Only the
    // choice is limited: the stored count stays 300, and with 9 ticks left this call does not
    // lower it.
    EXPECT_EQ(shown_sequence(p), 7);
    EXPECT_EQ(pw(p, pl::kAttackSteps), 300);
}

TEST_F(PlayerAttacks, AHeldDirectionCancelsTheLastStepsUnderTheClassesThreshold) {
    struct Case {
        int c;
        uint16_t steps;
        uint8_t ticks, held;
        bool cancelled;
    };
    // Pairs on each side of a limit: class 1 at step 2 cancels with 12 ticks left but not 13,
    // class 0 at step 1 with 4 but not 5. Class 2 at step 3 goes on even with 2 left, and class 3
    // goes on when no direction is held.
    for (const Case k : {Case{1, 2, 12, kInUp, true}, Case{1, 2, 13, kInUp, false}, Case{0, 1, 4, kInLeft, true},
                         Case{0, 1, 5, kInLeft, false}, Case{2, 3, 2, kInRight, false}, Case{3, 2, 7, kInDown, true},
                         Case{3, 2, 7, 0, false}}) {
        const uint32_t p = player(0, k.c);
        set_pw(p, pl::kAttackSteps, k.steps);
        set_pb(p, pl::kAttackTicks, k.ticks);
        // The same bits now and the frame before make this a held direction, not a new press;
        // holding is enough to cancel.
        input(0, k.held, k.held);
        M68kRegs.A0 = p;
        player_attack_follow();
        // An attack on its last tick could reach step 0 by itself, so a cancel is only read from
        // cases with more than one tick left.
        EXPECT_EQ(pw(p, pl::kAttackSteps) == 0 && k.ticks > 1, k.cancelled) << "class " << k.c << " ticks " << int{k.ticks};
    }
}

TEST_F(PlayerAttacks, APressFacesTheHeldSideAndBothSidesFaceRight) {
    struct Case {
        uint8_t held, before, after;
    };
    // 0x20 faces left and 0 faces right. With both sides held RIGHT wins, and UP alone leaves the
    // facing as it was.
    for (const Case k : {Case{kInLeft, 0, 0x20}, Case{kInRight, 0x20, 0}, Case{kInLeft | kInRight, 0x20, 0},
                         Case{kInUp, 0x20, 0x20}}) {
        const uint32_t p = player(0, 2);
        set_pb(p, pl::kFacing, k.before);
        set_pb(p, pl::kAttacksAlive, 0);
        set_pw(p, pl::kAttackSteps, 0);
        input(0, static_cast<uint8_t>(kInPush1 | k.held), k.held);
        M68kRegs.A0 = p;
        player_buttons_step();
        EXPECT_EQ(pb(p, pl::kFacing), k.after) << "held " << int{k.held};
        // Four steps are what class 2's starter writes, so the press turned the player and started
        // the attack in one call.
        EXPECT_EQ(pw(p, pl::kAttackSteps), 4);
    }
}

TEST_F(PlayerAttacks, TheButtonStepWaitsForTheBusyWordTheFreezeAndTheAttacksLastPart) {
    struct Case {
        int c;
        uint16_t busy;
        uint8_t freeze;
        uint16_t steps;
        uint8_t ticks;
        bool starts;
    };
    // A busy word of 1 or a freeze byte of 0x80 stops the press, while 0x01, the value a kind 0
    // spell leaves, does not. A running attack blocks a new one until its last part: class 2 at
    // step 2 is refused with 3 ticks left and accepted with 2, but at step 3 it is refused even
    // with 1.
    for (const Case k : {Case{2, 1, 0, 0, 0, false}, Case{2, 0, 0x80, 0, 0, false}, Case{2, 0, 0x01, 0, 0, true},
                         Case{0, 0, 0, 1, 1, false}, Case{1, 0, 0, 1, 1, false}, Case{2, 0, 0, 3, 1, false},
                         Case{2, 0, 0, 2, 3, false}, Case{2, 0, 0, 2, 2, true}, Case{4, 0, 0, 1, 0, true}}) {
        a5_wb(kFreezeByte, k.freeze);
        const uint32_t p = player(0, k.c);
        set_pw(p, pl::kTrapTimer, k.busy);
        set_pw(p, pl::kAttackSteps, k.steps);
        set_pb(p, pl::kAttackTicks, k.ticks);
        set_pb(p, pl::kAttacksAlive, 0);
        routine_log_keep(true);
        attacks_clear();
        input(0, kInPush1, 0);
        M68kRegs.A0 = p;
        player_buttons_step();
        // Adds up the types of all classes, so the check needs no class table and would also catch
        // an attack of the wrong type.
        const int spawns = attacks_of_type(4) + attacks_of_type(8) + attacks_of_type(0);
        EXPECT_EQ(spawns, k.starts ? 1 : 0) << "class " << k.c << " busy " << k.busy << " freeze " << int{k.freeze}
                                            << " steps " << k.steps << " ticks " << int{k.ticks};
    }
}

TEST_F(PlayerAttacks, TheFollowUpDropsTheAttackWhenTheBusyWordOrTheFreezeComes) {
    // Either cause alone is enough: a busy word of 5 with no freeze, or a freeze byte of 0xC0,
    // whose top bit is set, with no busy word.
    for (const auto& c : {std::pair<uint16_t, uint8_t>{5, 0}, {0, 0xC0}}) {
        a5_wb(kFreezeByte, c.second);
        const uint32_t p = player(0, 2);
        set_pw(p, pl::kTrapTimer, c.first);
        set_pw(p, pl::kAttackSteps, 3);
        set_pb(p, pl::kAttackTicks, 4);
        set_pb(p, pl::kFacing, 0x20);
        M68kRegs.A0 = p;
        player_attack_follow();
        EXPECT_EQ(pw(p, pl::kAttackSteps), 0);
        // Dropping the attack also stores the current facing in the copy.
        EXPECT_EQ(pb(p, pl::kFacingCopy), 0x20);
    }
}

}  // namespace
}  // namespace tallowmere_test
