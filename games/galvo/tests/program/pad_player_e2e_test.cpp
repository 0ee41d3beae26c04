// GALVO at the pad, the program's own entry on the test disc: a player who
// watches the program's memory (the flow words, the select record, the
// fighter records and the random state) and acts only through the console's
// pad. The attract cycle shows its title; he presses START there, takes the
// shell's play-mode menu's new game (the title menu starts the arcade game),
// waits out the select's input delay and chooses character 0, then walks at
// the opponent, punches, kicks, guards by holding back while the opponent
// attacks and fires the projectile command (down, down-forward, forward +
// punch). Character 0 alone has the computer's scripts, so he presses START
// at a frame whose random state gives the stage order that opens with stage
// 0 (the choose draws the order; the attract draws one number a frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/tests/program/watched_run.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

using shell_harness::SeenScreens;

constexpr int kFrames = 9000;
constexpr int16_t kFullVitality = 144;
constexpr uint8_t kGuard = 4, kNormalMove = 5, kSpecialMove = 6;  // a fighter's actions
// Set once the screen clamp keeps both fighters within the screen (its
// stand-in lets a retreating computer opponent walk away for good, so that
// his chase ends in time over): then he wins a round.
// What the player saw, with the vertical blank of each sighting (0: never).
struct Seen {
    uint32_t title = 0;           // the title standing
    uint32_t start = 0;           // START pressed on pad 1
    uint32_t menu = 0;            // the title-menu task in slot 0
    uint32_t select = 0;          // the select taking input
    int delay_left = -1;          // the select's input delay when he chose
    uint32_t chosen = 0;          // his character confirmed
    int first_opponent = -1;      // the stage order's first stage
    uint32_t his_fight = 0;       // a round running with side 0 pad-driven
    uint8_t sides_then = 0;       // the side-enable mask then
    bool side1_computer = true;   // side 1 never pad-driven in his game
    int closest = 1 << 30;        // the least distance to the opponent he reached
    int first_distance = 0;
    int walks = 0, blows = 0, guards = 0, commands = 0;
    int moving_frames = 0;   // frames of side 0 in a normal move (his blows)
    int guarding_frames = 0; // frames of side 0 guarding
    int projectile_frames = 0;  // frames with a projectile of his in flight
    int16_t opponent_low = kFullVitality;
    uint32_t score_high = 0;
    int rounds_played = 0, rounds_won = 0, opponent_rounds_won = 0;
};

bool fighting() { return galvo::game_flow.mode == 1 && galvo::game_flow.phase == 2 && galvo::game_flow.step == 5; }

// The random state after one more number drawn.
uint16_t random_next(uint16_t s) {
    const uint8_t b = uint8_t(uint16_t(3u * s) >> 8);
    return uint16_t(b << 8 | uint8_t((s & 0xFF) + b));
}

class GalvoPlayer : public shell_harness::ShellPadPlayer {
public:
    explicit GalvoPlayer(Seen& seen) : seen_(seen) {}

    // Every blank: what the fighters' records show.
    void look(uint32_t now) {
        const galvo::FighterRecord& me = galvo::fighters[0];
        const galvo::FighterRecord& him = galvo::fighters[1];
        if (seen_.menu == 0 && galvo::game_thread_slots[0].entry == galvo::title_menu_task) seen_.menu = now;
        if (seen_.his_fight == 0) return;
        if (him.pad_driven) seen_.side1_computer = false;
        if (!me.pad_driven) return;
        if (fighting()) {
            seen_.closest = std::min(seen_.closest, std::abs(him.x_px() - me.x_px()));
            if (me.action() == kNormalMove) ++seen_.moving_frames;
            if (me.action() == kGuard) ++seen_.guarding_frames;
            for (const galvo::EffectObject& p : galvo::projectile_pool)
                if (p.in_use && p.owner.get() == &me) ++seen_.projectile_frames;
        }
        seen_.opponent_low = std::min(seen_.opponent_low, him.vitality);
        seen_.score_high = std::max(seen_.score_high, me.score);
        seen_.rounds_played = std::max<int>(seen_.rounds_played, galvo::match_state.round_index);
        seen_.rounds_won = std::max<int>(seen_.rounds_won, me.rounds_won);
        seen_.opponent_rounds_won = std::max<int>(seen_.opponent_rounds_won, him.rounds_won);
        (void)now;
    }

private:
    void hold(uint32_t buttons, uint32_t now, int blanks) {
        console::test::pad_press(buttons, console::test::kNow, blanks);
        quiet_ = now + uint32_t(blanks) + 1;
    }

    void game(SeenScreens&, uint32_t now) override {
        if (now < quiet_) return;
        const galvo::FighterRecord& me = galvo::fighters[0];
        const galvo::FighterRecord& him = galvo::fighters[1];
        using galvo::game_flow;
        switch (step_) {
        case 0: {  // the title: START when the order it leads to opens with stage 0
            if (game_flow.mode != 1 || game_flow.phase != 4 || steady() < 30) return;
            if (seen_.title == 0) seen_.title = now;
            // The press is taken in the next frame, after its own number; the
            // choose then draws the order's index.
            const uint16_t at_choose = random_next(random_next(galvo::random_state));
            if ((at_choose & 7) != 0) return;
            seen_.start = now;
            step_ = 1;
            return press(kStart, now, 4);
        }
        case 1:  // the select, once its input delay has run out
            if (game_flow.mode != 1 || game_flow.phase != 0 || galvo::select_state.step != 1) return;
            if (seen_.select == 0) seen_.select = now;
            if (galvo::select_state.input_delay != 0) return;
            seen_.delay_left = galvo::select_state.input_delay;
            seen_.chosen = now;
            step_ = 2;
            return press(kCross, now, 4);
        case 2:  // his game's round
            if (galvo::stage_order_taken && seen_.first_opponent < 0)
                seen_.first_opponent = galvo::run_state.order_area.work[0];
            if (!fighting() || !me.pad_driven) return;
            seen_.his_fight = now;
            seen_.sides_then = galvo::active_sides;
            seen_.first_distance = std::abs(him.x_px() - me.x_px());
            step_ = 3;
            return;
        default:
            break;
        }
        if (!fighting()) return;
        const bool right = him.x_px() > me.x_px();
        const uint32_t toward = right ? console::ctrl::kRight : console::ctrl::kLeft;
        const uint32_t back = right ? console::ctrl::kLeft : console::ctrl::kRight;
        const int distance = std::abs(him.x_px() - me.x_px());
        if ((him.action() == kNormalMove || him.action() == kSpecialMove) && distance < 140) {
            ++seen_.guards;
            return hold(back, now, 10);
        }
        if (distance > 72) {
            ++seen_.walks;
            return hold(toward, now, 8);
        }
        switch (turn_++ % 5) {
        case 0:
        case 2:
            ++seen_.blows;
            return hold(console::ctrl::kSquare, now, 2);
        case 1:
        case 3:
            ++seen_.blows;
            return hold(console::ctrl::kCross, now, 2);
        default:
            ++seen_.commands;
            return command(now, toward);
        }
    }

    // Down, down-forward, forward, then forward with punch, a blank each.
    void command(uint32_t now, uint32_t toward) {
        const uint32_t moves[] = {console::ctrl::kDown, console::ctrl::kDown | toward, toward,
                                  toward | console::ctrl::kSquare};
        uint32_t at = now + 1;
        for (uint32_t m : moves) console::test::pad_press(m, at++, 1);
        quiet_ = at + 2;
    }

    Seen& seen_;
    int step_ = 0;
    int turn_ = 0;
    uint32_t quiet_ = 0;
};

TEST(GalvoPadPlayer, HeStartsAGameAtTheTitleChoosesInTheSelectAndFightsTheComputerOpponent) {
    Seen seen;
    SeenScreens screens;
    GalvoPlayer player(seen);
    const console::RunResult r = galvo_test::played_run("galvo_pad_player", kFrames, player, screens);

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.title, 0u) << "the attract cycle shows its title";
    ASSERT_NE(seen.start, 0u);
    EXPECT_TRUE(screens.selected_new_game) << "the shell's play-mode menu: a new game";
    ASSERT_NE(seen.menu, 0u) << "through the title menu's task";
    EXPECT_GT(seen.menu, seen.start);
    ASSERT_NE(seen.select, 0u) << "the select";
    EXPECT_GE(seen.chosen - seen.select, 20u) << "he waits out the select's input delay";
    EXPECT_EQ(seen.first_opponent, 0) << "the order he drew opens with stage 0";
    ASSERT_NE(seen.his_fight, 0u) << "his game's fight";
    EXPECT_EQ(galvo::fighters[0].character, 0) << "the character he chose";
    EXPECT_EQ(seen.sides_then, 1) << "side 0 enabled, side 1 not";
    EXPECT_TRUE(seen.side1_computer) << "side 1 stays the computer's";
    EXPECT_GT(seen.walks, 0);
    EXPECT_LT(seen.closest, seen.first_distance) << "walking at the opponent brings him closer";
    EXPECT_LE(seen.closest, 72) << "within reach of his blows";
    EXPECT_GT(seen.blows, 0);
    EXPECT_GT(seen.guards, 0);
    EXPECT_GT(seen.commands, 0);
    EXPECT_GT(seen.moving_frames, 0) << "his buttons start his attacks";
    EXPECT_GT(seen.guarding_frames, 0) << "holding back while the opponent attacks guards";
    EXPECT_GT(seen.projectile_frames, 0) << "the command fires his projectile";
    EXPECT_LT(seen.opponent_low, kFullVitality) << "his blows take the opponent's vitality";
    EXPECT_GT(seen.score_high, 0u) << "and score";
    EXPECT_GE(seen.rounds_played, 1) << "rounds end";
    EXPECT_GE(seen.rounds_won + seen.opponent_rounds_won, 1) << "and are won";
    EXPECT_GE(seen.rounds_won, 1) << "he wins one";
}

}  // namespace
