// The fighter helpers: landing, walking, sliding, the screen clamp, relative
// pads, the attack button, the special gate, facing and the activation.
#include "games/galvo/engine/movement/movement.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/fight/fight_fixture.h"

namespace galvo {
namespace {

using MovementTest = FightTest;

// Each test loads fighter records and a few globals, calls one movement helper and compares the
// fields it leaves behind. The player_ helpers take no argument and work on the current fighter,
// which the tests expect to be side 0; the activation test points hot_state() at the side it
// wants. The players_ helpers handle both sides in one call. Cases of a table run on the same
// records, so every loop rewrites the inputs its helper depends on.
FighterRecord& me() { return fighters[0]; }

// Two ways to land: a height strictly below 40 is raised to 40, or on_solid is set, which keeps
// the height and reports it in landed_on_solid. Exactly 40 does not count, so a fighter lands only
// after passing the line.
TEST_F(MovementTest, LandingPutsAFighterBelowTheGroundOnIt) {
    struct Case {
        int16_t y;
        uint8_t on_solid;
        int32_t result;
        int16_t y_after;
        uint8_t landed;
    } const cases[] = {
        {39, 0, 1, 40, 0},    // below the ground line: put on it
        {40, 0, 0, 40, 0},    // on it exactly: still in the air
        {100, 0, 0, 100, 0},  // high up
        {-5, 0, 1, 40, 0},
        {100, 1, 1, 100, 1},  // landing held on a solid object: landed where it is
    };
    for (const Case& c : cases) {
        me().set_y_px(c.y);
        me().on_solid = c.on_solid;
        me().landed_on_solid = 0;
        EXPECT_EQ(player_land_check(), c.result) << c.y;
        EXPECT_EQ(me().y_px(), c.y_after) << c.y;
        EXPECT_EQ(me().landed_on_solid, c.landed) << c.y;
    }
}

// The deceleration is subtracted from the speed: 100 - 30 = 70, and -100 - 30 = -130. When the
// sign would flip, as in 100 - 150 = -50, the speed becomes 0. The result is 1 while the fighter
// still moves.
TEST_F(MovementTest, ASlideStopsInsteadOfReversing) {
    struct Case {
        int16_t vx, ax, vx_after;
    } const cases[] = {
        {100, 150, 0},    // would reverse: stops
        {-100, 30, -130}, // the sign stays negative
        {100, 30, 70},
        {-100, -150, 0},  // -100 + 150 would turn positive
        {0, 0, 0},
        {30, 30, 0},      // reaches 0 exactly
    };
    for (const Case& c : cases) {
        me().vx = c.vx, me().ax = c.ax;
        me().x = 100 << 16;
        EXPECT_EQ(player_slide_decel(), c.vx_after != 0 ? 1 : 0) << c.vx << " " << c.ax;
        EXPECT_EQ(me().vx, c.vx_after);
        // The speed is 8.8 and the position 16.16, hence the factor 256: a new speed of 70 adds
        // 17920, a little over a quarter of a pixel. A slide that stops does not move in that
        // call.
        EXPECT_EQ(me().x, (100 << 16) + c.vx_after * 256) << "moved by the new speed";
    }
}

TEST_F(MovementTest, AWalkStepTakesTheSpeedByDirectionAndFacing) {
    static const int16_t speeds[2] = {3 * 256, -2 * 256};  // 8.8: forward, backward at facing 0
    // The walk step reads its two speeds from the start of the motion data, so a bare pair of
    // numbers is enough here. At facing 1, index 0 takes the second entry: -(-2) = 2 pixels.
    // Indexes 2 and 3 must not be looked up, as the pair ends before them.
    me().motion = reinterpret_cast<const MotionStep*>(speeds);
    struct Case {
        uint8_t index, facing;
        int32_t dx_px;
    } const cases[] = {
        {0, 0, 3}, {1, 0, -2}, {0, 1, 2}, {1, 1, -3},  // facing 1 takes the other entry, negated
        {2, 0, 0}, {3, 1, 0},                            // neither direction: no step
    };
    for (const Case& c : cases) {
        me().x = 100 << 16;
        me().index = c.index, me().facing = c.facing;
        player_walk_move();
        EXPECT_EQ(me().x, (100 + c.dx_px) << 16) << int(c.index) << " " << int(c.facing);
    }
}

TEST_F(MovementTest, TheEdgeClampKeepsTheFighterInsideTheScreenAndCarriesAHeldOpponent) {
    camera.set_x_px(100);
    // The left bound is the camera plus the half width, 100 + 29. The contact value is 1 at the
    // left edge and 2 at the right.
    me().half_width = 29;  // bounds 129 and 100 - 29 + 384 = 455
    struct Case {
        int16_t x;
        int8_t thrower;
        int16_t x_after;
        int8_t edge;
        int16_t opponent_after;  // starts at 300
    } const cases[] = {
        {120, 0, 129, 1, 300},
        {129, 0, 129, 1, 300},   // on the bound counts as touching
        {130, 0, 130, 0, 300},
        {300, 0, 300, 0, 300},
        {455, 0, 455, 2, 300},
        {470, 0, 455, 2, 300},
        {120, 1, 129, 1, 309},   // holding: the opponent moves with it
        {470, -1, 455, 2, 285},  // held: the same
    };
    for (const Case& c : cases) {
        me().set_x_px(c.x);
        // Put back for each case, because a held opponent is shifted by the same correction: 120
        // to 129 moves it from 300 to 309, and 470 to 455 moves it to 285. Any nonzero thrower
        // value, of either sign, links the two.
        fighters[1].set_x_px(300);
        me().thrower = c.thrower;
        player_edge_clamp();
        EXPECT_EQ(me().x_px(), c.x_after) << c.x;
        EXPECT_EQ(me().edge_contact, c.edge) << c.x;
        EXPECT_EQ(fighters[1].x_px(), c.opponent_after) << c.x;
    }
}

// Only the left and right bits trade places: 0x6080 is down, right and an attack, and becomes
// 0xC080 with down and the attack untouched. Both sides held at once stay both held.
TEST_F(MovementTest, TheMirrorSwapsLeftAndRightAndKeepsUpDownAndAttacks) {
    struct Case {
        uint16_t in, out;
    } const cases[] = {
        {0x2000, 0x8000}, {0x8000, 0x2000}, {0xa000, 0xa000},
        {0x1000, 0x1000}, {0x4000, 0x4000}, {0x00fc, 0x00fc},
        {0x0800, 0x0000}, {0x0100, 0x0000},  // START and SELECT are not kept
        {0x6080, 0xc080},
    };
    for (const Case& c : cases) EXPECT_EQ(pad_mirror(c.in), c.out) << std::hex << c.in;
}

TEST_F(MovementTest, RelativePadsMeanTowardTheOpponent) {
    // After the conversion 0x8000 means toward and 0x2000 means away for either side, so side 1,
    // standing on the right, keeps its bits. The previous buttons are converted the same way,
    // which keeps them comparable with the current ones.
    fighters[0].buttons = 0x2000, fighters[0].buttons_prev = 0x8000;
    fighters[1].buttons = 0x2000, fighters[1].buttons_prev = 0x8000;
    players_pad_relative();
    // Side 0 stands left of side 1: its right (toward) becomes left.
    EXPECT_EQ(fighters[0].pad_rel, 0x8000);
    EXPECT_EQ(fighters[0].pad_rel_prev, 0x2000);
    EXPECT_EQ(fighters[1].pad_rel, 0x2000);
    EXPECT_EQ(fighters[1].pad_rel_prev, 0x8000);

    run_state.special_stage = 1;  // a special stage goes by facing
    // These facings give the opposite of the results above for the same buttons, so the positions
    // can no longer be deciding. Facing 0 keeps the pad as it is and facing 1 mirrors it.
    fighters[0].facing = 0, fighters[1].facing = 1;
    players_pad_relative();
    EXPECT_EQ(fighters[0].pad_rel, 0x2000);
    EXPECT_EQ(fighters[1].pad_rel, 0x8000);
}

// The scan takes the punches 0x80, 0x10, 0x04 and then the kicks 0x40, 0x20, 0x08, and stops at
// the first one pressed. So 0x28, which holds two kicks, gives strength 1 and not 2.
TEST_F(MovementTest, TheAttackButtonGivesKickAndStrengthInScanOrder) {
    struct Case {
        uint16_t pressed;
        int32_t result;
        uint8_t kick, strength;
    } const cases[] = {
        {0x80, 1, 0, 0}, {0x10, 1, 0, 1}, {0x04, 1, 0, 2},
        {0x40, 1, 1, 0}, {0x20, 1, 1, 1}, {0x08, 1, 1, 2},  // the second kick alone: kick, strength 1
        {0x50, 1, 0, 1},   // medium punch and light kick: the punch comes first
        {0x28, 1, 1, 1},
        {0x2000, 0, 9, 9}, // no attack button: nothing changes
        {0x0000, 0, 9, 9},
    };
    for (const Case& c : cases) {
        // 9 is outside the values the helper writes, so finding it again shows that neither field
        // was touched.
        me().attack_button = 9, me().strength = 9;
        me().buttons_new = c.pressed;
        EXPECT_EQ(player_attack_button(), c.result) << std::hex << c.pressed;
        EXPECT_EQ(me().attack_button, c.kick) << std::hex << c.pressed;
        EXPECT_EQ(me().strength, c.strength) << std::hex << c.pressed;
    }
}

// 1 refuses the special, 0 lets it start (the callers start the move on 0).
TEST_F(MovementTest, TheSpecialGateRefusesInItsCasesAndOtherwiseLetsTheMoveStart) {
    struct Case {
        const char* what;
        uint8_t pad_driven;
        int8_t airborne;
        uint8_t frozen, throw_bits;
        int8_t winner;
        // Action 5 is the only nonzero action here that can pass: it needs an open cancel window,
        // unless the edition is 0, where the window is not asked for. Actions 7 and 10 refuse but
        // set the buffer flag; action 6 refuses without it.
        uint8_t action, edition;
        int8_t cancel;
        // The vitality is 144 in each case, so 150 leaves 6 points not yet taken into account, and
        // the gate refuses until the two values agree.
        int16_t vitality_seen;
        uint8_t hit_flag;
        int32_t result;
        uint8_t buffer_ok;
    } const cases[] = {
        {"standing, nothing pending", 1, 0, 0, 0, 0, 0, 2, 0, 144, 0, 0, 0},
        {"computer-driven", 0, 0, 0, 0, 0, 0, 2, 0, 144, 0, 1, 0},
        {"airborne", 1, 1, 0, 0, 0, 0, 2, 0, 144, 0, 1, 0},
        {"round intro", 1, 0, 1, 0, 0, 0, 2, 0, 144, 0, 1, 0},
        {"round over", 1, 0, 0, 0, 1, 0, 2, 0, 144, 0, 1, 0},
        {"a throw runs", 1, 0, 0, 1, 0, 0, 2, 0, 144, 0, 1, 0},
        {"already in a special", 1, 0, 0, 0, 0, 6, 2, 0, 144, 0, 1, 0},
        {"hit reaction marks the buffer", 1, 0, 0, 0, 0, 7, 2, 0, 144, 0, 1, 1},
        {"thrown marks the buffer", 1, 0, 0, 0, 0, 10, 2, 0, 144, 0, 1, 1},
        {"attack, cancel window over", 1, 0, 0, 0, 0, 5, 2, 0, 144, 0, 1, 0},
        {"attack, cancel window open", 1, 0, 0, 0, 0, 5, 2, 4, 144, 0, 0, 0},
        {"attack under edition 0 rules", 1, 0, 0, 0, 0, 5, 0, 0, 144, 0, 0, 0},
        {"damage pending", 1, 0, 0, 0, 0, 0, 2, 0, 150, 0, 1, 0},
        {"struck by an effect", 1, 0, 0, 0, 0, 0, 2, 0, 144, 1, 1, 0},
    };
    // Several inputs are globals rather than fighter fields, so each case writes the whole set; a
    // freeze or a winner left from an earlier row would refuse the later ones.
    for (const Case& c : cases) {
        FighterRecord& f = me();
        f.pad_driven = c.pad_driven, f.airborne = c.airborne;
        fighters_frozen = c.frozen, throw_side_bits = c.throw_bits, round_work.round_winner = c.winner;
        f.action() = c.action, f.rules_edition() = c.edition, f.cancel_window = c.cancel;
        f.vitality = 144, f.vitality_seen = c.vitality_seen, f.effect_hit_flag = c.hit_flag;
        f.special_buffer_ok = 0;
        EXPECT_EQ(player_special_gate(), c.result) << c.what;
        EXPECT_EQ(f.special_buffer_ok, c.buffer_ok) << c.what;
    }
}

// The distance must be at least 25: 100 and 125 turn both, 100 and 124 leave both alone. The
// fighter on the left gets 1 and the one on the right 0. The dead zone keeps fighters who overlap
// from flipping back and forth.
TEST_F(MovementTest, FacingTurnsBothWhenTheyStand25PixelsApart) {
    struct Case {
        int16_t x0, x1;
        uint8_t want0, want1;  // 7: unchanged
    } const cases[] = {
        {100, 125, 1, 0}, {100, 124, 7, 7}, {100, 76, 7, 7},
        {100, 75, 0, 1},  {300, 100, 0, 1}, {100, 100, 7, 7},
    };
    for (const Case& c : cases) {
        fighters[0].set_x_px(c.x0), fighters[1].set_x_px(c.x1);
        fighters[0].facing_wanted = fighters[1].facing_wanted = 7;
        players_update_facing();
        EXPECT_EQ(fighters[0].facing_wanted, c.want0) << c.x0 << " " << c.x1;
        EXPECT_EQ(fighters[1].facing_wanted, c.want1) << c.x0 << " " << c.x1;
    }
}

// Left gives 0 and right gives 1. By position, side 0 at 100 with side 1 at 300 would get 1, so
// the 0 for a held left shows that the pad decides.
TEST_F(MovementTest, OnASpecialStageAGroundedFighterFacesWhereItsPadPoints) {
    run_state.special_stage = 1;
    struct Case {
        uint16_t held;
        int8_t airborne;
        uint8_t frozen, want;
    } const cases[] = {
        {0x8000, 0, 0, 0}, {0x2000, 0, 0, 1}, {0x0000, 0, 0, 7},
        {0xa000, 0, 0, 0},  // left wins
        {0x2000, 1, 0, 7},  // in the air: no change
        {0x2000, 0, 1, 7},  // during the round intro: no change
    };
    for (const Case& c : cases) {
        fighters[0].set_x_px(100), fighters[1].set_x_px(300);  // far apart: ignored here
        fighters[0].buttons = c.held, fighters[0].airborne = c.airborne;
        fighters_frozen = c.frozen;
        fighters[0].facing_wanted = 7;
        players_update_facing();
        EXPECT_EQ(fighters[0].facing_wanted, c.want) << std::hex << c.held;
    }
}

TEST_F(MovementTest, ActivationSetsTheBodyFromTheTablesAndSpawnsTheCharactersObjects) {
    static const uint32_t body_boxes[6] = {11, 22, 33, 44, 55, 66};
    struct Case {
        uint8_t character, edition, side;
        int16_t half_width;
        int spawned_type;  // -1 none
        uint8_t item;
    } const cases[] = {
        {0, 0, 0, 29, -1, 0},  {1, 0, 0, 46, -1, 0}, {1, 2, 1, 28, 79, 0},
        {7, 1, 0, 35, -1, 0},  {9, 0, 0, 0, -1, 0},  {11, 2, 1, 28, 180, 16},
        {11, 0, 0, 24, 180, 16},
    };
    for (const Case& c : cases) {
        // Empties the pool so that objects spawned by earlier cases do not take up its slots. The
        // cast to void pointer tells the compiler that overwriting the objects bytewise is
        // intended.
        std::memset(static_cast<void*>(effect_pool), 0, sizeof effect_pool);
        FighterRecord& f = fighters[c.side];
        hot_state().current_fighter = &f;
        // Word 15 of the side's table refers to a list of six box pointers, which the activation
        // copies into box_tables.
        hot_state().fighter_table[c.side].words[15] = console::Ref32<const uint32_t>(body_boxes).raw();
        f.character = c.character, f.rules_edition() = c.edition;
        f.in_use = f.visible = 0;
        f.has_item = 0;
        EffectObject* spawned = player_activate();
        EXPECT_EQ(f.in_use, 1);
        EXPECT_EQ(f.visible, 1);
        // The width depends on the edition as well as the character: character 1 gets 46 under
        // edition 0 and 28 under edition 2, and only the latter spawns an object.
        EXPECT_EQ(f.half_width, c.half_width) << int(c.character) << " " << int(c.edition);
        EXPECT_EQ(f.body_height, 53);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f.box_tables[i], body_boxes[i]);
        EXPECT_EQ(f.vitality, kFullVitality) << "vitality kept outside exhibition fights";
        EXPECT_EQ(f.has_item, c.item);
        if (c.spawned_type < 0) {
            EXPECT_EQ(spawned, nullptr) << int(c.character);
            continue;
        }
        // An assertion that ends the test here, since the checks below read through the pointer.
        ASSERT_NE(spawned, nullptr) << int(c.character);
        EXPECT_EQ(spawned->type, c.spawned_type);
        EXPECT_EQ(spawned->owner.get(), &f);
        if (c.spawned_type == 180) {
            EXPECT_EQ(spawned->sub_type, 1);
            // The bank follows the side: 0x85 for side 0 and 0x86 for side 1.
            EXPECT_EQ(spawned->bank, c.side + 0x85);
            EXPECT_EQ(spawned->x, f.x);
        }
    }
}

TEST_F(MovementTest, AnExhibitionFightActivatesWithVitalityOne) {
    no_damage = 1;
    me().character = 0;
    player_activate();
    EXPECT_EQ(me().vitality, 1);
    // Both values start equal; a difference would count as pending damage and make the special
    // gate refuse.
    EXPECT_EQ(me().vitality_seen, 1);
}

}  // namespace
}  // namespace galvo
