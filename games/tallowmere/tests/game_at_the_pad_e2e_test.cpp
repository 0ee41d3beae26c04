// A game of TALLOWMERE played at the pad, the program's own main on the test
// disc: a player who watches the program's memory (the game mode, player 1's
// record, the stage timer) and the shell's open screen, and acts only through
// the console's pad, as a person at the screen would. START over the attract
// sequence opens the shell's play-mode menu, new game; in the class select
// RIGHT moves the cursor to the next class and CROSS confirms it; in play
// RIGHT walks, CROSS jumps, SQUARE attacks; then the player stands and lets
// the stage's time run out: each life is lost in turn, the last one leads to
// the continue count, which the player lets run out, and game over returns
// the program to the attract sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/pad_run.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

namespace t = console::test;
using namespace tallowmere;
using shell_harness::SeenScreens;

constexpr uint32_t kSquare = console::ctrl::kSquare, kRight = console::ctrl::kRight;
constexpr int kWalkBlanks = 60;

uint32_t rec() { return player_record(0); }
uint8_t pb(uint32_t f) { return a5_b(static_cast<uint16_t>(rec() + f)); }
int16_t pw(uint32_t f) { return a5_rw_s(static_cast<uint16_t>(rec() + f)); }
uint8_t timer_b(uint32_t f) { return *image_ptr(kImageStageTimer + f); }

// What the player saw, each with the vertical blank it saw it at (-1: never).
struct Seen {
    int class_select = -1, class_cursor_moved = -1, class_confirmed = -1;
    int class_byte = -1;
    int in_control = -1;
    int walk_from_x = 0, walk_to_x = 0;
    int jump_top_y = 0, jump_landed = -1;
    int attack_seen = -1;
    int lives_at_start = -1;
    int timer_count_at_start = -1;
    int lives_lost[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int count_at_loss[8] = {-1, -1, -1, -1, -1, -1, -1, -1};     // the timer's least count before it
    int vitality_at_loss[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // the player's least vitality before it
    int lost = 0;
    int continue_seen = -1, continue_first_count = -1, continue_last_count = 99;
    int game_over = -1, attract_again = -1;
};

class GamePlayer : public shell_harness::ShellPadPlayer {
public:
    explicit GamePlayer(Seen& seen) : seen_(seen) {}

private:
    static uint8_t mode() { return a5_b(kGameMode); }
    static bool controlled() { return pb(pl::kActive) != 0 && pb(pl::kMode) == kModeControl; }

    void game(SeenScreens&, uint32_t now) override {
        const int v = static_cast<int>(now);
        watch_lives(v);
        switch (step_) {
        case 0:  // the attract sequence: START, held until the system port shows it
            if (!tallowmere_test::attract_start_pressed()) return;
            step_ = 1;
            return press(0, now, 10);
        case 1:  // the play-mode menu (the shell's side) took new game; the class select runs
            if (mode() != 8 || a5_b(cs::kScreenState) != 4) return;
            seen_.class_select = v;
            step_ = 2;
            return press(kRight, now, 30);
        case 2:
            seen_.class_cursor_moved = v;
            step_ = 3;
            return press(kCross, now, 10);
        case 3:
            if ((pb(pr::kClass) & 0xF0) != 0xF0) return;
            seen_.class_confirmed = v;
            seen_.class_byte = pb(pr::kClass);
            step_ = 4;
            return;
        case 4:  // play: the player in control
            if (mode() != 12 || !controlled()) return;
            seen_.in_control = v;
            seen_.lives_at_start = pb(pl::kLives);
            seen_.timer_count_at_start = timer_b(stage_timer::count);
            seen_.walk_from_x = pw(pl::kXPixel);
            t::pad_hold(kRight);
            step_ = 5, blank_ = 0;
            return;
        case 5:
            if (++blank_ < kWalkBlanks) return;
            seen_.walk_to_x = pw(pl::kXPixel);
            t::pad_release(kRight);
            step_ = 6, blank_ = 0;
            return press(0, now, 20);
        case 6:  // a jump: up and down again
            if (!controlled()) return;
            step_ = 7;
            return press(kCross, now, 2);
        case 7:
            seen_.jump_top_y = std::max<int>(seen_.jump_top_y, pw(pl::kYPixel));
            if (pw(pl::kYPixel) > 0 || !controlled() || seen_.jump_top_y == 0) {
                if (++blank_ > 240) step_ = 8;
                return;
            }
            seen_.jump_landed = v;
            step_ = 8;
            return press(0, now, 20);
        case 8:  // an attack
            step_ = 9, blank_ = 0;
            return press(kSquare, now, 1);
        case 9:
            if (pw(pl::kAttackSteps) != 0 || pb(pl::kAttacksAlive) != 0 || pb(pl::kMode) != kModeControl ||
                pb(pl::kState) != 0)
                if (seen_.attack_seen < 0) seen_.attack_seen = v;
            if (++blank_ < 60) return;
            step_ = 10;
            return;
        case 10:  // hands off: the time runs out, the lives go, the continue counts down
            if (pb(pl::kJoinState) == 8 && seen_.continue_seen < 0) {
                seen_.continue_seen = v;
                seen_.continue_first_count = pb(pl::kContinueCount);
            }
            if (pb(pl::kJoinState) == 8) seen_.continue_last_count = std::min<int>(seen_.continue_last_count, pb(pl::kContinueCount));
            if (mode() == 20 && seen_.game_over < 0) seen_.game_over = v;
            if (seen_.game_over >= 0 && a5_b(kPlayByte) == 0 && seen_.attract_again < 0) seen_.attract_again = v;
            return;
        default:
            return;
        }
    }

    void watch_lives(int v) {
        const int lives = pb(pl::kLives);
        if (mode() == 12) least_count_ = std::min<int>(least_count_, timer_b(stage_timer::count));
        if (pb(pl::kActive) != 0) least_vitality_ = std::min<int>(least_vitality_, pw(pl::kVitality));
        if (last_lives_ >= 0 && lives < last_lives_ && seen_.lost < 8) {
            seen_.count_at_loss[seen_.lost] = least_count_;
            seen_.vitality_at_loss[seen_.lost] = least_vitality_;
            seen_.lives_lost[seen_.lost++] = v;
            least_count_ = 99, least_vitality_ = 0x7FFF;
        }
        last_lives_ = pb(pl::kActive) != 0 ? lives : last_lives_;
    }

    Seen& seen_;
    int step_ = 0, blank_ = 0, last_lives_ = -1, least_count_ = 99, least_vitality_ = 0x7FFF;
};

TEST(TallowmereAtThePad, AGameFromTheClassSelectToGameOver) {
    // The play is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    const std::string out = harness::temp_dir("tallowmere_game_at_the_pad");
    Seen seen;
    SeenScreens screens;
    GamePlayer player(seen);
    const console::RunResult r = tallowmere_test::run_at_the_pad(out, 16000, [&] { player.step(screens); });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_TRUE(screens.selected_new_game) << "the play-mode menu offered new game";

    // The class select: RIGHT takes the cursor from class 2 (the first the
    // list offers player 1) to class 3; CROSS confirms it long before the
    // count of ten seconds would.
    ASSERT_GT(seen.class_select, 0);
    ASSERT_GT(seen.class_confirmed, seen.class_cursor_moved);
    EXPECT_EQ(seen.class_byte, 0xF3);
    EXPECT_LT(seen.class_confirmed - seen.class_select, 16 + 600);

    // Play: RIGHT held walks class 3 at X velocity 486 (1/256 pixel a frame);
    // the hold's first frames pass before the input reaches the walk.
    ASSERT_GT(seen.in_control, seen.class_confirmed);
    const int walked = seen.walk_to_x - seen.walk_from_x;
    EXPECT_GE(walked, (kWalkBlanks - 4) * 486 / 256);
    EXPECT_LE(walked, kWalkBlanks * 486 / 256);
    // CROSS jumps: class 3 rises at Y velocity 1280 less 64 a frame, 47 or 52
    // pixels by whether a frame's velocity changes before or after its move,
    // and lands again.
    EXPECT_GE(seen.jump_top_y, (1280 * 20 - 64 * 210) / 256);
    EXPECT_LE(seen.jump_top_y, (1280 * 21 - 64 * 210) / 256);
    EXPECT_GT(seen.jump_landed, 0);
    EXPECT_GT(seen.attack_seen, 0) << "SQUARE starts the class's attack";

    // Hands off: stage 0's 50 units of time run out (the first tick after
    // 336 frames, then one every 150, the GO prompts taking more) and a life
    // goes, unless the stage's enemies take the vitality first; the default
    // option gives two lives after the first.
    EXPECT_EQ(seen.timer_count_at_start, 50);
    EXPECT_EQ(seen.lives_at_start, 2);
    ASSERT_EQ(seen.lost, 2);
    int from = seen.in_control;
    for (int k = 0; k < seen.lost; ++k) {
        SCOPED_TRACE("life " + std::to_string(k));
        EXPECT_TRUE(seen.count_at_loss[k] == 0 || seen.vitality_at_loss[k] <= 0)
            << "the time ran out or the vitality did: count " << seen.count_at_loss[k] << ", vitality "
            << seen.vitality_at_loss[k];
        EXPECT_LE(seen.lives_lost[k] - from, 336 + 49 * 150 + 600);
        from = seen.lives_lost[k];
    }
    // The last life leads to the continue: ten counts of 90 frames run out,
    // then game over (mode 20, 180 frames between its fades) and the attract.
    ASSERT_GT(seen.continue_seen, seen.lives_lost[1]);
    EXPECT_EQ(seen.continue_first_count, 10);
    EXPECT_LE(seen.continue_last_count, 1);
    ASSERT_GT(seen.game_over, 0);
    EXPECT_GE(seen.game_over - seen.continue_seen, 10 * 90);
    ASSERT_GT(seen.attract_again, 0);
    EXPECT_GE(seen.attract_again - seen.game_over, 180);
}

}  // namespace
