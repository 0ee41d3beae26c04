// A player at the pad of a program on the fighting engine (GALVO or QV2):
// he watches the program's memory (the flow words, the select record, the
// fighter records) and acts only through the console's pad. At the standing
// title he presses START (when `start_ok` says so), takes the shell's
// play-mode menu's new game, waits out the select's input delay and chooses
// the character under his cursor (character 0), then walks at the opponent,
// punches, kicks, guards by holding back while the opponent attacks and
// gives the projectile command (down, down-forward, forward + punch). What
// he saw is kept in `Seen`. Each time he sees the opponent attack he holds
// back for `guard_blanks` blanks before he looks again (GALVO's player 10;
// a game of one pass a frame, QV2's, is watched every third blank, so he
// guards while the opponent's move lasts and strikes back as it ends).
#pragma once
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
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace galvo_test {

using shell_harness::SeenScreens;

constexpr int16_t kFullVitality = 144;
constexpr uint8_t kGuard = 4, kNormalMove = 5, kSpecialMove = 6;  // a fighter's actions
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
    int my_character = -1, opponent_character = -1;  // the two sides' characters then
    int order_index = -1;         // the run's stage order then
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

inline bool fighting() { return galvo::game_flow.mode == 1 && galvo::game_flow.phase == 2 && galvo::game_flow.step == 5; }

// The random state after one more number drawn.
inline uint16_t random_next(uint16_t s) {
    const uint8_t b = uint8_t(uint16_t(3u * s) >> 8);
    return uint16_t(b << 8 | uint8_t((s & 0xFF) + b));
}

// The player. `start_ok` says whether a START at the standing title now
// leads to the game he wants (GALVO's: the order that opens with stage 0).
class ArcadePadPlayer : public shell_harness::ShellPadPlayer {
public:
    ArcadePadPlayer(Seen& seen, bool (*start_ok)(), int guard_blanks = 10)
        : seen_(seen), start_ok_(start_ok), guard_blanks_(guard_blanks) {}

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
        case 0: {  // the title: START when it leads to the game he wants
            if (game_flow.mode != 1 || game_flow.phase != 4 || steady() < 30) return;
            if (seen_.title == 0) seen_.title = now;
            if (!start_ok_()) return;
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
            seen_.my_character = me.character;
            seen_.opponent_character = him.character;
            seen_.order_index = galvo::run_state.order_index;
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
            return hold(back, now, guard_blanks_);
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
    bool (*start_ok_)();
    int guard_blanks_;
    int step_ = 0;
    int turn_ = 0;
    uint32_t quiet_ = 0;
};

}  // namespace galvo_test
