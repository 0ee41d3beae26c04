// The perfect round's sound through the program: the program's own entry on
// the test disc, a player at the pad who at the standing title presses
// START, takes the shell's play-mode menu's second one-player play (the play
// kind 2 of the training task, whose rounds the judgement decides) and
// chooses his character and his opponent in the grid select. A watcher keeps his vitality full and knocks the
// computer's side out 120 frames into the fight, as the long arcade runs do:
// the round is his without a blow taken, and at the round's end the perfect
// round's sound 85 (effect 37 of the common bank) is queued.
#include <gtest/gtest.h>

#include "console/graphics/ge_testhooks.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/tests/program/watched_run.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

using shell_harness::SeenScreens;

constexpr int kFrames = 9000;
constexpr int16_t kFullVitality = 144;
constexpr int16_t kPerfectEffect = 37;  // game sound 85
// The training task's steps: the fight's round steps 3 to 9 one step on.
constexpr uint16_t kFightStep = 6, kRoundEndStep = 7;

struct Seen {
    uint32_t chosen = 0;        // his character confirmed
    uint32_t fight = 0;         // the fight running
    uint8_t kind = 255;         // the play kind then
    uint32_t round_end = 0;     // the round's end
    uint32_t perfect_sound = 0; // effect 37 queued at the round's end
    int sounds_in_fight = 0;    // effect 37 queued while the round ran
};

bool effect_queued(int16_t code) {
    for (const galvo::SoundQueueEntry& e : galvo::sound_state.queue)
        if (e.used && e.code == code) return true;
    return false;
}

class PerfectRoundPlayer : public shell_harness::ShellPadPlayer {
public:
    explicit PerfectRoundPlayer(Seen& seen) : seen_(seen) {
        play_items_[0] = play_items_[1] = kPlayItemMode4;
    }

    // Every blank: the watcher's hand on the vitalities, and what he hears.
    void look(uint32_t now) {
        using galvo::game_flow;
        if (seen_.chosen == 0 || game_flow.mode != 1 || game_flow.phase != 1) return;
        galvo::FighterRecord& me = galvo::fighters[0];
        galvo::FighterRecord& him = galvo::fighters[1];
        if (game_flow.step == kFightStep) {
            if (seen_.fight == 0) seen_.fight = now, seen_.kind = galvo::play_kind;
            me.vitality = me.vitality_seen = kFullVitality;
            if (++fight_frames_ == 120) him.vitality = -1;
            if (effect_queued(kPerfectEffect)) ++seen_.sounds_in_fight;
        }
        if (game_flow.step == kRoundEndStep) {
            if (seen_.round_end == 0) seen_.round_end = now;
            if (seen_.perfect_sound == 0 && effect_queued(kPerfectEffect)) seen_.perfect_sound = now;
        }
    }

private:
    void game(SeenScreens&, uint32_t now) override {
        using galvo::game_flow;
        switch (step_) {
        case 0:  // the standing title: START
            if (game_flow.mode != 1 || game_flow.phase != 4 || steady() < 30) return;
            step_ = 1;
            return press(kStart, now, 4);
        case 1:  // the grid select taking his choice, then his opponent's: a
                 // press every 30 blanks
            if (game_flow.mode != 1 || game_flow.phase != 0) {
                if (seen_.chosen != 0) step_ = 2;
                return;
            }
            if (galvo::select_state.step != 1 && galvo::select_state.step != 3) return;
            if (galvo::palette_fade_running || steady() < 30) return;
            if (seen_.chosen == 0) seen_.chosen = now;
            return press(kCross, now, 30);
        default:
            return;
        }
    }

    Seen& seen_;
    int step_ = 0;
    int fight_frames_ = 0;
};

TEST(GalvoPerfectRound, ARoundWonWithoutABlowTakenPlaysThePerfectRoundsSound) {
    const console::test::NoPixels no_pixels;
    Seen seen;
    SeenScreens screens;
    PerfectRoundPlayer player(seen);
    const console::RunResult r = galvo_test::played_run("galvo_perfect_round", kFrames, player, screens);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.chosen, 0u) << "the select";
    ASSERT_NE(seen.fight, 0u) << "the fight";
    EXPECT_EQ(seen.kind, 2) << "the play kind the shell's menu item starts";
    ASSERT_NE(seen.round_end, 0u) << "the round ended";
    EXPECT_EQ(seen.sounds_in_fight, 0) << "no perfect-round sound while the round ran";
    EXPECT_NE(seen.perfect_sound, 0u) << "sound 85 at the round's end";
}

}  // namespace
