// The first edition's human-player modules of characters 1, 2 and 5 played
// from pad rows through the engine's pad-driven fighter routine: the rapid
// moves by press counts, the charge special of character 5 by the frame of
// its kick, the button window, and what the inits leave.
#include <gtest/gtest.h>

#include "games/galvo/engine/anim/anim_frames.h"

#include <algorithm>
#include <iterator>

#include <cstring>
#include <vector>

#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/char5_pad.h"
#include "games/qv2/program/characters/hum0_pad.h"
#include "games/qv2/program/characters/hum3_pad.h"
#include "games/qv2/program/characters/hum6_pad.h"
#include "games/qv2/program/characters/hum7_pad.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/program/characters/pad_inputs.h"
#include "games/qv2/program/characters/projectile_starts.h"
#include "games/galvo/tests/core/random_draws.h"
#include "games/qv2/tests/boot/boot_fixture.h"
#include "games/qv2/tests/characters/human_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using namespace human_fixture;

struct PressRow {
    int character;
    uint16_t button;
    int gap;      // frames from one press to the next
    int presses;  // pressed this many times
    int rapid_at;  // the press that starts the rapid move, 0 none
    uint8_t rapid_move;
};

// Presses one button `presses` times, `gap` frames apart (held one frame);
// the press at which the rapid move began, 0 when it never did.
int press_until_rapid(FighterRecord& f, const PressRow& row) {
    const auto rapid = [&] { return f.attack_variant == row.rapid_move && f.action() == 5; };
    for (int p = 1; p <= row.presses; ++p) {
        // The random draw of the modules cannot stand in for a count here.
        move_number_work(f).random = 0;
        frame(f, row.button);
        if (rapid()) return p;
        for (int k = 1; k < row.gap; ++k) {
            move_number_work(f).random = 0;
            frame(f, 0);
            if (rapid()) return -p;  // began between presses: a fault
        }
    }
    return 0;
}

TEST_F(HumanModules, RapidMovesStartOnTheirPressCount) {
    const PressRow rows[] = {
        // Character 1: the eighth press of a punch within its timeout
        // (light 15 frames, medium 10).
        {1, kLP, 2, 12, 8, 26},
        {1, kMP, 2, 12, 8, 27},
        {1, kLP, 15, 10, 8, 26},
        {1, kLP, 16, 12, 0, 26},
        {1, kMP, 10, 10, 8, 27},
        {1, kMP, 11, 12, 0, 27},
        {1, kLP, 2, 7, 0, 26},
        // Character 2: the tenth light punch, each within 15 frames.
        {2, kLP, 2, 14, 10, 31},
        {2, kLP, 15, 12, 10, 31},
        {2, kLP, 16, 14, 0, 31},
        {2, kLP, 2, 9, 0, 31},
    };
    run_on_disc([&] {
        for (const PressRow& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " button " << row.button << " gap "
                                            << row.gap);
            FighterRecord& f = fighter_start(row.character);
            EXPECT_EQ(press_until_rapid(f, row), row.rapid_at);
        }
    });
}

// Character 1's charge: away held for the hold time (60 frames at level 0),
// let go, toward pushed inside the release window; the charge counter is 3
// for 8 frames, then one less every 4, and the charge special of strength s
// needs s + 1: a heavy punch through frame 7 after the push (frame 0), a
// medium through 11, a light through 15. A punch that comes later is a
// normal attack.
TEST_F(HumanModules, CharacterOnesChargeGivesEachPunchThroughItsFrame) {
    const struct {
        uint16_t punch;
        int frame;
        uint8_t move;  // 0: no charge special
    } rows[] = {{0x04, 0, 31}, {0x04, 7, 31}, {0x04, 8, 0}, {kMP, 8, 30}, {kMP, 11, 30},
                {kMP, 12, 0},  {kLP, 12, 29}, {kLP, 15, 29}, {kLP, 16, 0}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "punch " << row.punch << " on frame " << row.frame);
            FighterRecord& f = fighter_start(1);
            charge_level = 0;
            const auto step = [&](uint16_t raw) {
                move_number_work(f).random = 0;  // the random value cannot stand in for the charge
                frame(f, raw);
            };
            for (int i = 0; i < 62; ++i) step(0x8000);  // away from the opponent on the right
            step(0);
            for (int i = 0; i <= row.frame; ++i) step(uint16_t(0x2000 | (i == row.frame ? row.punch : 0)));
            const bool charged = f.action() == 5 && f.attack_variant >= 29 && f.attack_variant <= 31;
            EXPECT_EQ(charged, row.move != 0);
            if (row.move != 0) {
                EXPECT_EQ(f.attack_variant, row.move);
            }
        }
    });
}

// The input routine (word 5) of characters 1 and 2 draws only where the
// modules take their numbers: the random value's two draws on each frame
// without a new punch (character 1) or with one (character 2), and one more,
// the release window, on the frame the charge's away is let go (after 60
// frames of it for character 1, 70 for character 2 at charge level 0). The
// engine's random sequence is shared: one draw more changes every later pick.
TEST_F(HumanModules, CharactersOneAndTwoDrawOnlyWhereTheyTakeTheirNumbers) {
    run_on_disc([&] {
        for (const int character : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "character " << character);
            FighterRecord& f = fighter_start(character);
            charge_level = 0;
            const auto input = table_routine<CharRoutine>(0, fighter_table_word::input_track);
            const auto draws = [&](uint16_t stick) {
                f.pad_rel_prev = f.pad_rel;
                f.pad_rel = stick;
                hot_state().current_fighter = &f;
                const uint16_t before = random_state;
                input();
                return random_draws_since(before);
            };
            const int idle = character == 1 ? 2 : 0, punch = character == 1 ? 0 : 2;
            EXPECT_EQ(draws(0), idle) << "no button";
            EXPECT_EQ(draws(kLP), punch) << "a new punch";
            EXPECT_EQ(draws(kLP), idle) << "a punch held";
            EXPECT_EQ(draws(kLK), idle) << "a new kick";
            for (int i = 0; i < 75; ++i) ASSERT_EQ(draws(0x2000), idle) << "away held, frame " << i;
            EXPECT_EQ(move_number_work(f).charge.state, 1) << "charged";
            EXPECT_EQ(draws(0), idle + 1) << "the let-go draws its release window";
            EXPECT_EQ(move_number_work(f).charge.state, 2);
            EXPECT_EQ(draws(0), idle) << "inside the window";
        }
    });
}

// The random value of characters 1 and 2: 511 starts the rapid move at a
// punch, 255 the charge special of the punch without a charge.
TEST_F(HumanModules, TheRandomValueStartsTheRapidMoveOrTheChargeSpecial) {
    const struct {
        int character;
        uint16_t random, punch;
        uint8_t move;
    } rows[] = {{1, 511, kLP, 26}, {1, 255, kMP, 30}, {1, 254, kMP, 1}, {2, 511, kLP, 31}, {2, 255, 0x04, 37}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " random " << row.random);
            FighterRecord& f = fighter_start(row.character);
            frame(f, 0);
            // Character 1 draws the value on frames without a punch, character 2
            // on frames with one: set it after the draw of the press frame.
            if (row.character == 1) move_number_work(f).random = row.random;
            f.buttons_prev = f.buttons;
            f.buttons = row.punch;
            f.buttons_new = uint16_t(row.punch & ~f.buttons_prev);
            f.buttons_released = 0;
            players_pad_relative();
            rare_chance_flag = 0;
            hot_state().current_fighter = &f;
            table_routine<CharRoutine>(f.side, fighter_table_word::input_track)();
            move_number_work(f).random = row.random;
            hot_state().current_fighter = &f;
            EXPECT_EQ(table_routine<CharCheck>(f.side, fighter_table_word::stand_check)(), 1);
            EXPECT_EQ(f.attack_variant, row.move);
        }
    });
}

// Rapid moves refresh by their thresholds (light 0, medium 5, heavy 10): a
// punch refreshes the counter to 15 and switches the move only while the
// counter is above its threshold.
TEST_F(HumanModules, RapidMovesRefreshOnlyAboveTheirThresholds) {
    const struct {
        int character;
        uint8_t refresh;
        uint16_t punch;
        uint8_t move;  // the move after the press; from the light rapid move
    } rows[] = {{1, 11, 0x04, 28}, {1, 10, 0x04, 26}, {1, 6, kMP, 27}, {1, 5, kMP, 26},
                {2, 11, 0x04, 33}, {2, 10, 0x04, 31}, {2, 6, kMP, 32}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " refresh " << int(row.refresh)
                                            << " punch " << row.punch);
            FighterRecord& f = fighter_start(row.character);
            frame(f, 0);
            const uint8_t light = row.character == 1 ? 26 : 31;
            hot_state().current_fighter = &f;
            f.action() = 5;
            f.attack_kind = 0;
            mn_start_move(row.character == 1 ? kChar1 : kChar2, light);
            f.step = 1;
            move_number_work(f).stored_facing = f.facing;
            move_number_work(f).refresh = row.refresh;
            frame(f, row.punch);
            ASSERT_EQ(f.action(), 5);
            EXPECT_EQ(f.attack_variant, row.move);
            EXPECT_EQ(move_number_work(f).refresh, row.move != light ? 15 : row.refresh - 1);
        }
    });
}

// Character 5's charge: down held for the hold time, let go, up pressed;
// frame 0 is the frame of the up press.
struct ChargeRow {
    uint16_t kick;
    int frame;          // frames after the up press
    int strength;       // -1: no special
};

TEST_F(HumanModules, CharacterFivesChargeTakesEachKickThroughItsFrame) {
    const ChargeRow rows[] = {
        {kHK, 0, 2},  {kHK, 8, 2},  {kHK, 9, -1},  {kMK, 9, 1},   {kMK, 10, 1},
        {kMK, 11, -1}, {kLK, 11, 0}, {kLK, 12, 0},  {kLK, 13, -1}, {kLK, 3, 0},
    };
    run_on_disc([&] {
        for (const ChargeRow& row : rows) {
            SCOPED_TRACE(testing::Message() << "kick " << row.kick << " on frame " << row.frame);
            FighterRecord& f = fighter_start(5);
            charge_level = 0;
            // The fighter kept from jumping, so that up held only counts
            // the charge's frames.
            const auto step = [&](uint16_t raw) {
                f.jump_lock = 1;
                frame(f, raw);
            };
            for (int i = 0; i < 62; ++i) step(kRawDown);  // hold time 60 at charge_level 0
            step(0);
            for (int i = 0; i <= row.frame; ++i) step(uint16_t(kRawUp | (i == row.frame ? row.kick : 0)));
            const bool started = f.action() == 6 && char5_work(f).special_phase == 0;
            EXPECT_EQ(started, row.strength >= 0);
            if (row.strength >= 0 && started) {
                EXPECT_EQ(char5_work(f).special_strength, row.strength);
            }
        }
    });
}

// Ten presses of one kick within its timeout (light 15, medium 10, heavy 5
// frames) start the rapid kick of its strength, each press landing while
// the fighter stands, where the button window is open; a kick held for five
// frames of an attack closes the window.
TEST_F(HumanModules, CharacterFivesRapidKickCountsItsPressesInsideTheWindow) {
    const struct {
        uint16_t kick;
        int gap;
        int began;
        int strength;
    } rows[] = {{kLK, 13, 10, 0}, {kLK, 15, 10, 0}, {kMK, 12, 0, 1}, {kHK, 12, 0, 2}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "kick " << row.kick << " gap " << row.gap);
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            int began = 0;
            for (int p = 1; p <= 12 && began == 0; ++p) {
                frame(f, row.kick);
                if (f.action() == 6 && char5_work(f).special_phase == 1) began = p;
                for (int k = 1; k < row.gap && began == 0; ++k) frame(f, 0);
            }
            EXPECT_EQ(began, row.began);
            if (row.began != 0) {
                EXPECT_EQ(char5_work(f).rapid_strength, row.strength);
            }
        }
        FighterRecord& g = fighter_start(5);
        frame(g, 0);
        ASSERT_NE(char5_work(g).window, 0) << "standing without a press opens the window";
        frame(g, kLK);  // starts a standing attack
        for (int i = 0; i < 5; ++i) frame(g, kLK);
        EXPECT_EQ(char5_work(g).window, 0) << "five frames of the attack close it";
        char5_work(g).kicks[0].count = 10;
        frame(g, 0);
        frame(g, kLK);
        EXPECT_NE(g.action(), 6) << "a completed rapid kick does not start with the window closed";
    });
}

// Characters 8 to 11 under human control stand and walk under the engine's
// common states, but no attack button, special input or throw starts
// anything: every button alone and with each direction, pressed and held.
TEST_F(HumanModules, SkeletonCharactersStartNothingFromThePad) {
    run_on_disc([&] {
        for (int c = 8; c <= 11; ++c) {
            SCOPED_TRACE(c);
            FighterRecord& f = fighter_start(c);
            bool moved = false, started = false;
            for (uint16_t dir : {0, 0x2000, 0x8000, 0x4000, 0x6000, 0xC000}) {
                for (uint16_t button : {0x80, 0x10, 0x04, 0x40, 0x20, 0x08, 0xFC}) {
                    for (int i = 0; i < 6; ++i) {
                        const int16_t x = f.x_px();
                        frame(f, uint16_t(dir | (i % 3 == 0 ? 0 : button)));
                        moved |= f.x_px() != x;
                        started |= f.action() == 5 || f.action() == 6 || f.thrower != 0;
                    }
                }
            }
            EXPECT_FALSE(started) << "a move, a special or a throw began";
            EXPECT_TRUE(moved) << "the common states still walk it";
        }
    });
}

// Characters 0 and 4: the projectile motion (down, down-forward, forward with
// a punch) completes only while the special-input window is open (the
// attack-button routines open it, a normal attack's start closes it), and
// not while the fighter's projectile is on screen, where it is forgotten.
TEST_F(HumanModules, CharactersZeroAndFourMotionsNeedTheWindowAndNoProjectileOut) {
    const struct {
        int character;
        int attack_frames;  // frames of a standing kick before the motion ends, 0: none
        bool projectile_out;
        bool special;
    } rows[] = {
        {0, 0, false, true}, {4, 0, false, true}, {0, 4, false, false},
        {0, 8, false, false}, {4, 8, false, false}, {0, 0, true, false}, {4, 0, true, false},
    };
    run_on_disc([&] {
        EffectObject shot{};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " after " << row.attack_frames
                                            << (row.projectile_out ? " with a projectile out" : ""));
            FighterRecord& f = fighter_start(row.character);
            frame(f, 0);
            if (row.projectile_out) f.own_projectile = &shot;
            if (row.attack_frames != 0) {
                frame(f, kLK);
                ASSERT_EQ(f.action(), 5);
                for (int i = 1; i < row.attack_frames - 2; ++i) frame(f, 0);
            }
            frame(f, kRawDown);
            frame(f, uint16_t(kRawDown | 0x2000));
            frame(f, uint16_t(0x2000 | kLP));
            EXPECT_EQ(f.action() == 6, row.special);
            if (row.special) {
                EXPECT_EQ(char0_work(f).special_kind, 0);
            }
            if (row.projectile_out) {
                EXPECT_EQ(hum0_work(f).base.command_track[0].track_step, 0) << "forgotten";
            }
            f.own_projectile = nullptr;
        }
    });
}

// The motionless special: a kick gives the travelling kick; a punch that
// picks the projectile while one is on screen stays the normal attack.
TEST_F(HumanModules, CharacterZerosRandomSpecialByButton) {
    run_on_disc([&] {
        FighterRecord& f = fighter_start(0);
        frame(f, 0);
        f.attack_button = 1;
        f.strength = 2;
        EXPECT_TRUE(hum0_random_special());
        EXPECT_EQ(f.action(), 6);
        EXPECT_EQ(char0_work(f).special_kind, 1);
        EXPECT_EQ(hum0_work(f).window, 5);

        EffectObject shot{};
        int kept = 0, specials = 0;
        for (int n = 0; n < 64; ++n) {
            FighterRecord& g = fighter_start(0);
            frame(g, 0);
            g.own_projectile = &shot;
            g.attack_button = 0;
            g.strength = 0;
            if (hum0_random_special()) {
                ++specials;
                EXPECT_EQ(char0_work(g).special_kind, 2) << "with a projectile out only the rising punch";
            } else {
                ++kept;
                EXPECT_NE(g.action(), 6);
            }
            g.own_projectile = nullptr;
        }
        // Bit (random & 31) of 0xBBBBBBBB: three in four picks are the projectile.
        EXPECT_GT(kept, specials);
        EXPECT_GT(specials, 0);
    });
}

// Special 1, the spinning kick of characters 0 and 4: one set of forward
// speeds by strength (0x28000, 0x30000, 0x38000, negated facing left), and
// after its landing a recovery from character 0's table.
TEST_F(HumanModules, CharactersZeroAndFoursSpinningKickSpeedsAndRecovery) {
    static constexpr int32_t kSpeeds[3] = {0x28000, 0x30000, 0x38000};
    static constexpr int8_t kRecoveries[] = {1, 5, 10, 15, 20, 30};
    run_on_disc([&] {
        for (int character : {0, 4}) {
            for (uint8_t strength = 0; strength < 3; ++strength) {
                for (uint8_t facing : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << "character " << character << " strength " << int(strength)
                                                    << " facing " << int(facing));
                    FighterRecord& f = fighter_start(character);
                    frame(f, 0);
                    f.facing = facing;
                    f.attack_button = 1;
                    f.strength = strength;
                    ASSERT_TRUE(hum0_random_special());
                    hot_state().current_fighter = &f;
                    hum0_special_move();
                    const int32_t vx = char0_work(f).move_vx;  // a packed field: read by value
                    EXPECT_EQ(vx, facing == 1 ? kSpeeds[strength] : -kSpeeds[strength]);
                    int frames = 0;
                    while (f.airborne != 0 && frames++ < 400) {
                        hot_state().current_fighter = &f;
                        hum0_special_move();
                    }
                    ASSERT_EQ(f.airborne, 0) << "landed";
                    EXPECT_NE(std::find(std::begin(kRecoveries), std::end(kRecoveries), f.throw_lock),
                              std::end(kRecoveries))
                        << int(f.throw_lock);
                }
            }
        }
    });
}

// Character 7's hold throw (the medium punch's throw, variant 0): the
// struggle set up with 12 and 9, 180 frames at most, and its end releases the
// opponent and goes to stand.
TEST_F(HumanModules, CharacterSevensHoldThrowHoldsAtMostItsFrames) {
    run_on_disc([&] {
        FighterRecord& f = fighter_start(7);
        frame(f, 0);
        caught_in(f, 3, 0);
        EXPECT_EQ(run_move(f, 1), 1);
        EXPECT_EQ(f.hold_byte, 9);
        EXPECT_EQ(hum7_work(f).hold_counter, 180);
        const uint8_t* seized = f.anim.get();
        hot_state().current_fighter = &f;
        player_anim_set(40, f.attack_variant);
        EXPECT_EQ(seized, f.anim.get()) << "the hold plays animation set 40";
        EXPECT_LE(run_move(f, 400), 180);
        EXPECT_NE(f.action(), 5);
        EXPECT_LE(f.thrower, 0) << "the opponent is let go";
    });
}

// Character 6's grabs that catch into a hold: the struggle set up with 35,
// 12 and 5, the hold for its row's time at most (180, 150, 180, 180), and
// the opponent let go at its end.
TEST_F(HumanModules, CharacterSixsGrabsHoldForTheirRowsTime) {
    run_on_disc([&] {
        for (uint8_t row = 0; row < 4; ++row) {
            SCOPED_TRACE(int(row));
            FighterRecord& f = fighter_start(6);
            frame(f, 0);
            Hum6Work& w = hum6_work(f);
            caught_in(f, 3, 5);
            w.holding = 1;  // a grab of this row caught the opponent
            w.hold_row = row;
            w.hold_time = kHum6HoldTimes[row];
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.hold_byte, 5);
            EXPECT_LE(run_move(f, 400), kHum6HoldTimes[row]);
            EXPECT_NE(f.action(), 5);
            EXPECT_LE(f.thrower, 0) << "the opponent is let go";
            EXPECT_EQ(w.holding, 0);
        }
    });
}

// The hold throws of characters 1 (move 7) and 2 (move 34): the struggle
// set up with 12 and 8 or 7, 130 frames at most, then character 2's release
// to its marked frame; the opponent let go and the stand at the end.
TEST_F(HumanModules, CharactersOneAndTwosHoldThrowsHoldAtMostTheirFrames) {
    const struct {
        int character;
        uint8_t move, kind;
        int most;  // frames of the hold, and character 2's release (four frames of ours)
    } rows[] = {{1, 7, 8, 130}, {1, 32, 8, 130}, {2, 34, 7, 130 + 4 * 4}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " move " << int(row.move));
            FighterRecord& f = fighter_start(row.character);
            frame(f, 0);
            caught_in(f, 0, row.move);
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.hold_byte, row.kind);
            EXPECT_EQ(move_number_work(f).hold_left, 130);
            EXPECT_LE(run_move(f, 400), row.most);
            EXPECT_NE(f.action(), 5);
            EXPECT_LE(f.thrower, 0) << "the opponent is let go";
        }
    });
}

// Character 2's hold throw (34) places the holder every frame at the hold
// point of its frame's hold index in the list of the opponent's character:
// x the opponent's plus the offset (negated facing left), y the opponent's
// minus its height; character 1's holds stay where they seized.
TEST_F(HumanModules, CharacterTwosHoldPlacesItByTheHoldPositionTable) {
    const struct {
        int character;
        uint8_t move;
        bool placed;
    } rows[] = {{2, 34, true}, {1, 7, false}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (uint8_t facing : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "character " << row.character << " facing " << int(facing));
                FighterRecord& f = fighter_start(row.character);
                FighterRecord& o = *f.opponent.get();
                frame(f, 0);
                caught_in(f, 0, row.move);
                f.facing = facing;
                o.character = 3;
                const auto* lists = table_data<uint32_t>(f.side, fighter_table_word::hold_points);
                ASSERT_NE(lists, nullptr);
                const auto* list = console::Ref32<const HoldEntry>::from_raw(lists[3]).get();
                ASSERT_NE(list, nullptr);
                for (int n = 0; n < 3; ++n) {
                    o.set_x_px(int16_t(180 + 10 * n));
                    o.set_y_px(int16_t(40 + 4 * n));
                    const int16_t x0 = f.x_px(), y0 = f.y_px();
                    run_move(f, 1);
                    ASSERT_EQ(f.action(), 5);
                    const auto* frame_now = reinterpret_cast<const FighterFrame*>(f.anim.get());
                    const HoldEntry& e = list[frame_now->hold_point];
                    if (row.placed) {
                        ASSERT_TRUE(e.dx != 0 || e.dy != 0) << "a hold point off the opponent's own place";
                        EXPECT_EQ(f.x_px(), o.x_px() + (facing == 1 ? e.dx : -e.dx));
                        EXPECT_EQ(f.y_px(), o.y_px() - e.dy);
                    } else {
                        EXPECT_EQ(f.x_px(), x0);
                        EXPECT_EQ(f.y_px(), y0);
                    }
                }
            }
        }
    });
}

// Character 1's close throw (move 25): turned round unless the stick holds
// away, thrown at its event frame, turned back and 40 pixels on at the end.
TEST_F(HumanModules, CharacterOnesThrowTurnsThrowsAndStepsOn) {
    run_on_disc([&] {
        for (const bool away : {false, true}) {
            SCOPED_TRACE(away ? "away held" : "nothing held");
            FighterRecord& f = fighter_start(1);
            frame(f, 0);
            caught_in(f, 0, 25);
            f.pad_rel = away ? 0x2000 : 0;
            const int x0 = f.x_px();
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.facing, away ? 1 : 0) << "turned round unless away is held";
            const uint8_t thrown_facing = f.facing;
            run_move(f, 100);
            EXPECT_NE(f.action(), 5);
            // Turned back (the stand then faces the opponent), 40 pixels on.
            EXPECT_EQ(f.x_px(), x0 + (thrown_facing == 1 ? -40 : 40));
        }
    });
}

// Character 3's air throws: with a direction held and high enough (48 above
// the ground falling, 32 rising) the attempt takes the air-throw box; a
// catch falls with the opponent and throws at the landing.
TEST_F(HumanModules, CharacterThreesAirThrowByHeightAndItsLanding) {
    const struct {
        uint16_t raw;
        int16_t above;  // above the ground line
        int16_t vy;
        bool tried;
    } rows[] = {
        {0x2000 | kMP, 48, -256, true}, {0x2000 | kMP, 47, -256, false}, {0x2000 | kMP, 32, 256, true},
        {0x2000 | kMP, 31, 256, false}, {kMP, 80, -256, false},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "raw " << row.raw << " above " << row.above << " vy " << row.vy);
            FighterRecord& f = fighter_start(3);
            frame(f, 0);
            f.set_y_px(40 + row.above);
            f.vy = row.vy;
            f.throw_box[2] = 0;
            f.buttons_prev = 0;
            f.buttons = row.raw;
            f.buttons_new = row.raw;
            players_pad_relative();
            hot_state().current_fighter = &f;
            EXPECT_EQ(hum3_attack_jump(), 1) << "nothing caught: the jumping attack";
            EXPECT_EQ(f.throw_box[2] == 37, row.tried);
        }
        FighterRecord& f = fighter_start(3);
        frame(f, 0);
        caught_in(f, 4, 0);  // the air throw
        f.set_y_px(100);
        f.vy = -256;
        f.ay = 64;
        f.airborne = 1;
        run_move(f, 200);
        EXPECT_NE(f.action(), 5) << "landed";
        EXPECT_EQ(f.airborne, 0);
        EXPECT_LE(f.thrower, 0) << "thrown";
    });
}

// Character 7's standing and crouching variants by its distance tables: a
// punch 2 x strength + 1 past its distance, a kick 4 x strength + 2 past it
// + 1 with any of 0xB000 held; crouching 2 x strength + 1 past the crouching
// table's entry.
TEST_F(HumanModules, CharacterSevensVariantsFollowItsDistanceTables) {
    const struct {
        uint16_t raw;
        int16_t gap;
        uint8_t variant;
    } rows[] = {
        {kLP, 51, 0},           {kLP, 52, 1},           {kMP, 48, 2},           {kMP, 49, 3},
        {0x04, 60, 4},          {0x04, 61, 5},          {kLK, 51, 0},           {kLK, 52, 2},
        {kLK | 0x2000, 52, 3},  {kMK, 56, 4},           {kMK, 57, 6},           {kHK, 66, 8},
        {kHK, 67, 10},          {kHK | 0x1000, 67, 11}, {kLP | kRawDown, 47, 0}, {kLP | kRawDown, 48, 1},
        {0x04 | kRawDown, 41, 4}, {0x04 | kRawDown, 42, 5}, {kMK | kRawDown, 60, 2}, {kMK | kRawDown, 61, 3},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "raw " << std::hex << row.raw << std::dec << " gap " << row.gap);
            FighterRecord& f = fighter_start(7);
            frame(f, uint16_t(row.raw & 0x6000), row.gap);  // up is pressed with the button, before a jump
            frame(f, row.raw, row.gap);
            EXPECT_EQ(f.action(), 5);
            EXPECT_EQ(f.attack_variant, row.variant);
        }
    });
}

// The jumping heavy attack dives except at the top of the jump (|vel_y| at
// most 256), where it is the plain attack.
TEST_F(HumanModules, CharacterSevensDiveIsRefusedAtTheTopOfTheJump) {
    const struct {
        uint16_t button;
        int16_t vy;
        bool dive;
        uint8_t variant;
    } rows[] = {{kHK, 256, false, 4}, {kHK, -256, false, 4}, {kHK, 0, false, 4},  {kHK, 257, true, 5},
                {kHK, -600, true, 5}, {0x04, 900, true, 5},  {kMK, 900, false, 2}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "button " << row.button << " vy " << row.vy);
            FighterRecord& f = fighter_start(7);
            f.buttons_prev = 0;
            f.buttons = f.buttons_new = row.button;
            f.vy = row.vy;
            const int8_t r = hum7_attack_jump();
            EXPECT_EQ(r, row.dive ? 0 : 1);
            EXPECT_EQ(f.action() == 5, row.dive);
            EXPECT_EQ(f.attack_variant, row.variant);
        }
    });
}

// The motionless special: a punch without a projectile out starts one of
// the two specials, special 1 by bit (random & 31) of 0x5555 (8 in 32); a
// kick or a projectile on screen keeps the normal attack.
TEST_F(HumanModules, CharacterSevensRandomSpecial) {
    run_on_disc([&] {
        EffectObject shot{};
        int ones = 0;
        const int draws = 256;
        for (int n = 0; n < draws; ++n) {
            FighterRecord& f = fighter_start(7);
            f.attack_button = 0;
            ASSERT_TRUE(hum7_random_special());
            EXPECT_EQ(f.action(), 6);
            EXPECT_EQ(hum7_work(f).window, 1);
            ones += hum7_work(f).pending;
        }
        EXPECT_GT(ones, draws * 8 / 32 / 2);
        EXPECT_LT(ones, draws * 8 / 32 * 2);
        FighterRecord& k = fighter_start(7);
        k.attack_button = 1;
        EXPECT_FALSE(hum7_random_special());
        FighterRecord& p = fighter_start(7);
        p.attack_button = 0;
        p.own_projectile = &shot;
        EXPECT_FALSE(hum7_random_special());
        EXPECT_NE(p.action(), 6);
        p.own_projectile = nullptr;
    });
}

// The one-frame window: the motion (down, down-toward, toward with a punch)
// completes while the attack-button routines run every frame, not inside a
// normal attack; it launches projectile type 1.
TEST_F(HumanModules, CharacterSevensMotionNeedsTheOneFrameWindow) {
    run_on_disc([&] {
        for (bool in_attack : {false, true}) {
            SCOPED_TRACE(in_attack ? "inside an attack" : "standing");
            FighterRecord& f = fighter_start(7);
            frame(f, 0);
            if (in_attack) {
                frame(f, kLK);
                ASSERT_EQ(f.action(), 5);
            }
            frame(f, kRawDown);
            frame(f, uint16_t(kRawDown | 0x2000));
            frame(f, 0x2000);
            frame(f, uint16_t(0x2000 | kLP));
            EXPECT_EQ(f.action() == 6, !in_attack);
            if (in_attack) continue;
            EXPECT_EQ(hum7_work(f).pending, 0);
            for (int i = 0; i < 12 && f.own_projectile.get() == nullptr; ++i) frame(f, 0);
            ASSERT_NE(f.own_projectile.get(), nullptr);
            EXPECT_EQ(f.own_projectile.get()->type, 1);
            f.own_projectile.get()->in_use = 0;
            f.own_projectile = nullptr;
        }
    });
}

// Character 6: two punches pressed on one frame start the stance, which
// lasts 60 frames; one punch is the plain attack.
TEST_F(HumanModules, CharacterSixsStanceOnTwoPunches) {
    const struct {
        uint16_t buttons;
        bool stance;
    } rows[] = {{0x90, true}, {0x14, true}, {0x84, true}, {0x94, true}, {kLP, false}, {kMP, false}, {kMK, false}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.buttons);
            FighterRecord& f = fighter_start(6);
            frame(f, 0, 80);
            frame(f, row.buttons, 80);
            ASSERT_EQ(f.action(), 5);
            EXPECT_EQ(hum6_work(f).stance != 0, row.stance);
            if (!row.stance) continue;
            EXPECT_EQ(f.attack_variant, 8);
            int frames = 0;
            while (f.action() == 5 && frames < 200) {
                frame(f, 0, 80);
                ++frames;
            }
            // The stance's first frame sets it up, then 60 frames of it.
            EXPECT_EQ(frames, 1 + kHum6StanceFrames);
            EXPECT_EQ(hum6_work(f).stance, 0);
        }
    });
}

// The leaping special after a caught command grab: it rises, falls to its
// landing, then the contact stops both fighters for 12 frames, throws the
// held opponent and bounces back at 640 and 768 under gravity 72 to its end.
TEST_F(HumanModules, CharacterSixsLeapingSpecialContactThrowsAndBouncesBack) {
    run_on_disc([&] {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "facing " << int(facing));
            FighterRecord& f = fighter_start(6);
            FighterRecord& o = *f.opponent.get();
            frame(f, 0);
            f.facing = facing;
            o.vitality = o.vitality_seen = 144;
            f.action() = 6;
            f.strength = 1;
            f.thrower = 1;
            o.thrower = -1;
            Hum6Work& w = hum6_work(f);
            w.special_phase = 0;
            const auto special = table_routine<CharRoutine>(f.side, fighter_table_word::special_move);
            int frames = 0;
            for (; w.special_phase < 4 && frames < 300; ++frames) {
                hot_state().current_fighter = &f;
                special();
            }
            ASSERT_EQ(w.special_phase, 4) << "the contact came after the landing";
            EXPECT_EQ(f.hit_stop, 12);
            EXPECT_EQ(o.hit_stop, 12);
            EXPECT_LT(o.vitality, 144) << "the throw landed";
            EXPECT_EQ(f.vx, facing == 1 ? -640 : 640) << "back off the thrown fighter";
            EXPECT_EQ(f.vy, 768);
            EXPECT_EQ(f.ay, 72);
            for (frames = 0; f.action() == 6 && frames < 300; ++frames) {
                hot_state().current_fighter = &f;
                special();
            }
            EXPECT_NE(f.action(), 6) << "the bounce lands and the special ends";
            EXPECT_EQ(f.y_px(), 40);
        }
    });
}

// The command grab needs the button window: after five frames of a held
// button (an attack running) it never starts.
TEST_F(HumanModules, CharacterSixsCommandGrabNeedsTheButtonWindow) {
    run_on_disc([&] {
        FighterRecord& f = fighter_start(6);
        frame(f, 0, 80);
        EXPECT_EQ(hum6_work(f).window, 5) << "standing without a press opens it";
        frame(f, kMK, 80);
        for (int i = 0; i < 5; ++i) frame(f, kMK, 80);
        EXPECT_EQ(hum6_work(f).window, 0);
        hot_state().current_fighter = &f;
        EXPECT_EQ(hum6_command_grab(0), 0);
        EXPECT_NE(f.action(), 6);
        EXPECT_EQ(f.throw_box[0], -47) << "the grab's box is set before the gate";
        EXPECT_EQ(f.throw_box[2], 64);
    });
}

// Character 3's light attacks chain: a new press of the attack's own light
// button on a frame with an event code restarts it (the standing light
// punch far from 20 pixels on, the others in their variant) and lets the
// opponent be hit again; another button does not.
TEST_F(HumanModules, CharacterThreesLightAttacksChainOnTheirOwnButton) {
    const struct {
        uint8_t kind, button;
        uint16_t press;
        int16_t gap;
        bool chains;
        uint8_t variant;
    } rows[] = {
        {0, 0, kLP, 30, true, 1}, {0, 0, kLP, 10, true, 0}, {0, 0, kLK, 30, false, 0},
        {0, 1, kLK, 30, true, 0}, {1, 0, kLP, 30, true, 0}, {1, 1, kLK, 30, true, 0},
        {1, 1, kLP, 30, false, 0},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << int(row.kind) << " button " << int(row.button) << " press "
                                            << row.press << " gap " << row.gap);
            FighterRecord& f = fighter_start(3);
            frame(f, 0);
            caught_in(f, row.kind, 0);
            f.thrower = 0;
            f.opponent->thrower = 0;
            f.attack_button = row.button;
            f.strength = 0;
            f.gap = row.gap;
            const auto main = table_routine<CharRoutine>(f.side, fighter_table_word::normal_attack);
            hot_state().current_fighter = &f;
            main();  // the start
            int n = 0;
            while (f.action() == 5 && (f.frame_flags() & 0xFF) == 0 && f.frame_flags() >= 0 && n++ < 100) {
                hot_state().current_fighter = &f;
                main();
            }
            ASSERT_EQ(f.action(), 5);
            ASSERT_NE(f.frame_flags() & 0xFF, 0) << "an event frame";
            // The press, down held through a crouching attack.
            expect_repeat_on_press(f, row.kind == 1 ? kRawDown : 0, row.press, row.chains, row.variant);
        }
    });
}

// Character 3's special A: hold away for the hold time of charge_level
// (60, 30, 12, 1), let go, then toward alone with a punch; one frame short
// of the hold time charges nothing.
TEST_F(HumanModules, CharacterThreesChargeTakesItsHoldTimeByLevel) {
    const struct {
        int8_t level;
        int held;
        bool special;
    } rows[] = {{0, 60, true}, {0, 59, false}, {1, 30, true}, {1, 29, false},
                {2, 12, true}, {2, 11, false}, {3, 1, true},  {3, 0, false}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "level " << int(row.level) << " held " << row.held);
            charge_level = row.level;
            FighterRecord& f = fighter_start(3);
            frame(f, 0, 80);  // the machine enters its hold
            for (int i = 0; i < row.held; ++i) frame(f, 0x8000, 80);  // raw left: away from the opponent
            frame(f, 0, 80);
            frame(f, uint16_t(0x2000 | kLP), 80);  // raw right: toward alone, with a punch
            EXPECT_EQ(f.action() == 6, row.special);
            if (row.special) {
                EXPECT_EQ(hum3_work(f).pending, 0);
            }
        }
        charge_level = 0;
    });
}

// The gates: no special from the sixth frame of a move on, none on frames
// marked 66, special B none on frames marked 36; A none with the projectile
// out; the late special only in frames 1 to 4 of a crouching move.
TEST_F(HumanModules, CharacterThreesSpecialGates) {
    const struct {
        char which;  // 'A', 'B', 'L' (late)
        uint8_t move_frames;
        uint8_t mark;
        bool projectile;
        uint8_t attack_kind;
        bool starts;
    } rows[] = {
        {'A', 5, 0, false, 0, true},   {'A', 6, 0, false, 0, false}, {'A', 0, 66, false, 0, false},
        {'A', 0, 36, false, 0, true},  {'A', 0, 0, true, 0, false},  {'B', 5, 0, false, 0, true},
        {'B', 6, 0, false, 0, false},  {'B', 0, 36, false, 0, false}, {'B', 0, 66, false, 0, false},
        {'B', 0, 0, true, 0, true},    {'L', 1, 0, false, 1, true},  {'L', 4, 0, false, 1, true},
        {'L', 0, 0, false, 1, false},  {'L', 5, 0, false, 1, false}, {'L', 2, 0, false, 0, false},
        {'L', 2, 36, false, 1, false}, {'L', 2, 0, true, 1, false},
    };
    run_on_disc([&] {
        EffectObject shot{};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.which << " frames " << int(row.move_frames) << " mark "
                                            << int(row.mark) << (row.projectile ? " shot out" : ""));
            FighterRecord& f = fighter_start(3);
            frame(f, 0, 80);
            hot_state().current_fighter = &f;
            f.action() = 5;
            f.attack_kind = row.attack_kind;
            f.frame_flags() = int16_t(row.mark);
            f.own_projectile = row.projectile ? &shot : nullptr;
            hum3_work(f).move_frames = row.move_frames;
            const bool started = row.which == 'A'   ? hum3_try_special_a()
                                 : row.which == 'B' ? hum3_try_special_b()
                                                    : hum3_late_special();
            EXPECT_EQ(started, row.starts);
            EXPECT_EQ(f.action() == 6, row.starts);
            f.own_projectile = nullptr;
        }
    });
}

// The inits fill the side table's words 0 to 17 (character 2: 0 to 16); the
// human-player module of character 5 writes no projectile slot.
TEST_F(HumanModules, InitsFillTheirWordsAndCharacterFiveBringsNoProjectile) {
    run_on_disc([&] {
        const struct {
            int character;
            CharRoutine init;
            int words;
        } cases[] = {{1, hum1_init, 18}, {2, hum2_init, 17}, {5, hum5_init, 18}, {0, hum0_init, 18}, {4, hum0_init, 18}, {7, hum7_init, 18}, {6, hum6_init, 17}, {3, char3_pad_init, 18}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.character);
            FighterTable& t = fighter_table(0);
            for (int w = 0; w < 36; ++w) t.words[w] = 0x00B00000u + uint32_t(w);
            const uint32_t slot6 = routine_word(projectile_routine_table[6]);
            FighterRecord& f = fighters[0];
            f.side = 0;
            f.character = uint8_t(c.character);
            f.pad_driven = 1;
            hot_state().current_fighter = &f;
            character_module_init();
            EXPECT_EQ(t.words[0], routine_word(c.init));
            for (int w = 1; w < c.words; ++w) EXPECT_NE(t.words[w], 0x00B00000u + uint32_t(w)) << w;
            for (int w = c.words; w < 36; ++w) EXPECT_EQ(t.words[w], 0x00B00000u + uint32_t(w)) << w;
            EXPECT_EQ(routine_word(projectile_routine_table[6]), slot6);
        }
    });
}

}  // namespace
}  // namespace qv2
