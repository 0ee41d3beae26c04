// A player at pad 1 who looks at what the program shows (the game's memory
// and the shell's open screen with its cursor) and answers with the pad, as a
// person would. Every action is a press of the console's pad; the program is
// never written to. The shell's screens are answered as
// testing/shell_harness/shell_pad_player.h says; the game's side is PELLAM's.
//
// The player's road: on the attract side SELECT once when asked (the next
// screen layout), then START; in the play-mode menu new game; a short play
// with the shot tapped; START, the pause menu's quit; every question then
// answered yes, the results screen watched and left; the program starts the
// front end at the end.
#pragma once
#include <cstdint>

#include "games/pellam/program/core/machine.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace pellam_test {

using SeenScreens = shell_harness::SeenScreens;

class PadPlayer : public shell_harness::ShellPadPlayer {
public:
    // With `change_layout` the player presses SELECT once on the attract side
    // before the game (the shell's next screen layout).
    explicit PadPlayer(bool change_layout) : layout_changed_(!change_layout) {}

private:
    static constexpr int kPlayBlanks = 360;  // the play's length before the pause

    static bool attract_demo() {
        return pellam::mem.game_mode == 1 && pellam::mem.game_phase == 1 && pellam::mem.game_state == 4;
    }

    void game(SeenScreens& seen, uint32_t now) override {
        if (!started_) {
            if (!attract_demo() || steady() < 60) return;
            if (!layout_changed_) {
                layout_changed_ = true;
                return press(kSelect, now, 30);
            }
            started_ = true;
            return press(kStart, now, 30);
        }
        if (pellam::mem.in_play == 0) return;
        ++played_;
        if (played_ < kPlayBlanks) {
            if (played_ % 16 == 0) press(kCross, now, 4);  // the shot, tapped
            return;
        }
        if (!paused_) {
            paused_ = true;
            seen.played = true;
            press(kStart, now, 20);
        }
    }

    int played_ = 0;
    bool started_ = false, layout_changed_ = false, paused_ = false;
};

}  // namespace pellam_test
