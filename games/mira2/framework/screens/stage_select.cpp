/*
 * Runs two menus in turn, each a loop that waits a frame, reads the merged presses of the three
 * pads and moves a wrapping cursor. The first picks between the stage choice and a normal start,
 * the second a stage number redrawn by patching its text item in place. The screen state changed
 * on the way in is put back on the single way out, after the last menu.
 */
#include "games/mira2/framework/screens/stage_select.h"

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/shell/option_record.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"

namespace mira2 {

namespace {

constexpr uint16_t kInputLeft = 0x8000, kInputRight = 0x2000, kInputUp = 0x1000, kInputDown = 0x4000;
constexpr uint16_t kInputStart = 0x0800, kInputCross = 0x0040;
constexpr int32_t kCursorSound = 33 + 25;  // effect 25
constexpr int32_t kDecideSound = 33 + 32;  // effect 32
constexpr int16_t kMode2TextShift = 64;
constexpr int32_t kLastStage = kStages - 1;

// The screen's input word: the three players' new presses of their pads'
// buttons (the bits the screen reads are the pad's: directions, START, cross).
uint16_t select_input() {
    const PadRecord* pads = game_state.sound_pads.player_pads;
    return static_cast<uint16_t>(pads[0].presses | pads[1].presses | pads[2].presses);
}

// The big number of stage r in the stage item: three glyphs above, three below.
void stage_item_set(int32_t r) {
    // The glyphs lie in rows of 16, five numbers of three glyphs to a row: stage 0 takes 1856-1858
    // over 1872-1874, stage 4 starts at 1868, and stage 5 starts the next pair of rows at 1888.
    // Item word 5, between the two lines, stays as it is.
    const int g = 3 * r + 1873 - (r < 5 ? 17 : 0);
    for (int k = 0; k < 3; ++k) {
        item_select_stage[2 + k] = static_cast<uint16_t>(g + k);
        item_select_stage[6 + k] = static_cast<uint16_t>(g + 16 + k);
    }
}

int32_t stage_choose(int32_t highest) {
    for (int32_t plane = 0; plane < 3; ++plane) text_put_string(select_press_start, 18, plane);
    int32_t r = highest;
    stage_item_set(r);
    text16_print(item_select_stage);
    for (;;) {
        wait_frame();
        const uint16_t input = select_input();
        // The cursor moves before START is tested, so a direction pressed in the same frame as
        // START still changes the stage returned.
        r = menu_cursor_step(r, input, 0, highest, 1);
        stage_item_set(r);
        text16_print(item_select_stage);
        if ((input & kInputStart) != 0) break;
    }
    sound_request(kDecideSound);
    return r;
}

}  // namespace

// Opposite directions in one word cancel out. With lo 0 and hi 4, left from 0 gives -1 and so 4;
// with lo equal to hi the value wraps back onto itself and no sound is requested.
int32_t menu_cursor_step(int32_t value, uint16_t input, int32_t lo, int32_t hi, int32_t axis) {
    int32_t v = value;
    if ((axis & 1) != 0) {
        if ((input & kInputLeft) != 0) --v;
        if ((input & kInputRight) != 0) ++v;
    } else {
        if ((input & kInputUp) != 0) --v;
        if ((input & kInputDown) != 0) ++v;
    }
    if (v < lo) v = hi;
    if (v > hi) v = lo;
    if (v != value) sound_request(kCursorSound);
    return v;
}

int32_t stage_select() {
    const bool on = module_area().record.tail != 0;
    if (on) game_event_hook(6, 1);
    // The highest stage as saved, held to the stages there are.
    int32_t highest = save_image != nullptr ? save_image->highest_stage : 0;
    if (highest > kLastStage) highest = kLastStage;
    // These cases leave before the screen is touched, so nothing needs undoing.
    if (highest == 0 || !on) return 0;

    // From here on there must be no early return: the menu lock, the mode 2 text shift and the
    // line offsets are all set again at the end.
    scene_set_menu_lock(-1, -1);
    game_state.display.side_mask_width = 0;
    line_offsets_select(-1);
    line_offsets_choose(-1, -1, -1);
    text_planes_clear();
    scroll_map_b_clear();
    const bool mode2 = display_mode() == 2;
    if (mode2) frame_state.text_x = static_cast<int16_t>(frame_state.text_x - kMode2TextShift);
    palette_fade_in(1);

    text16_print(item_select_title);
    int32_t c = 0;
    for (;;) {
        wait_frame();
        // Both lines are drawn again each frame, the one under the cursor with 30 and the other
        // with 31, so a move shows on the next pass.
        text_put_tall16(select_choices[c], 30);
        text_put_tall16(select_choices[1 - c], 31);
        const uint16_t input = select_input();
        c = menu_cursor_step(c, input, 0, 1, 1);
        if ((input & (kInputStart | kInputCross)) != 0) break;
    }
    sound_request(kDecideSound);
    text_planes_clear();
    // Choice 1 is the normal start. Stage 0 picked in the second menu also gives 0, so the caller
    // cannot tell the two apart.
    const int32_t result = c == 1 ? 0 : stage_choose(highest);

    text_planes_clear();
    wait_frames_2();
    if (mode2) frame_state.text_x = static_cast<int16_t>(frame_state.text_x + kMode2TextShift);
    scene_set_menu_lock(-1, 0);
    line_offsets_all(1);
    return result;
}

}  // namespace mira2
