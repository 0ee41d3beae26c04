// The training menu as a person sees it: the play-mode menu's Training, the
// select for the player and the dummy, and the menu before the first round.
// Its items read white; the item under the cursor (FIGHT when the menu opens)
// stands out in a bright colour of its own, never drawn dark into the black
// behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/training/training_task.h"
#include "games/galvo/tests/program/picture_boxes.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

using galvo_test::Box;
using galvo_test::pixels_where;

// The title: START opens the play-mode menu; its third item (Training);
// the select: SQUARE takes the fighter under the cursor for the player, then
// for the dummy, then the stage.
constexpr const char* kTraining =
    "600  press START\n"
    "640  press DOWN\n"
    "650  press DOWN\n"
    "660  press CROSS\n"
    "1200 press SQUARE\n"
    "1300 press SQUARE\n"
    "1400 press SQUARE\n";

// The items' lines: x 120, FIGHT at y 156, RECORD at 140 (an entry's row
// 256 - its y; our letters ten rows from the cell's row 1).
constexpr Box kFight{120, 256 - 156, 168, 256 - 156 + 12};
constexpr Box kRecord{120, 256 - 140, 176, 256 - 140 + 12};

bool bright(int r, int g, int b) { return r + g + b > 3 * 128; }
bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }

struct Seen {
    int menu_frames = 0;
    int fight_bright = 0, fight_white = 0, record_bright = 0, record_white = 0;  // in the last menu frame
};
Seen* g_seen = nullptr;

void look() {
    using namespace galvo;
    Seen& s = *g_seen;
    // The menu's frames: the training round steps' menu step (3), its
    // set-up done (sub-step 1), the fade-in over, the cursor on FIGHT.
    if (game_thread_slots[0].entry != training_task || game_flow.phase != 1 || game_flow.step != 3) return;
    if (game_flow.sub_step != 1 || palette_fade_running || training_menu.cursor != kTrainingFight) return;
    ++s.menu_frames;
    const console::Rgba f = console::capture_shown();
    s.fight_bright = pixels_where(f, kFight, bright);
    s.fight_white = pixels_where(f, kFight, white);
    s.record_bright = pixels_where(f, kRecord, bright);
    s.record_white = pixels_where(f, kRecord, white);
}

TEST(GalvoTrainingMenu, TheItemUnderTheCursorStandsOutInItsOwnBrightColour) {
    Seen seen;
    g_seen = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_training_menu", 2300, look, kTraining);
    g_seen = nullptr;
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_GT(seen.menu_frames, 60) << "the training menu stands before the first round";
    EXPECT_GT(seen.record_white, 40) << "an item off the cursor reads white";
    EXPECT_GT(seen.fight_bright, seen.record_bright / 2) << "the cursor's item is as bright as the others";
    EXPECT_LT(seen.fight_white, seen.fight_bright / 4) << "and in a colour of its own";
}

}  // namespace
