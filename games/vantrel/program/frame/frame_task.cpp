/*
 * Runs the game's frame: a loop builds the picture, waits for the drawing and the vertical blank,
 * reads the pads and presents what was built. Pad words go through input_step, which finds new
 * presses, maps the buttons to each player's input byte and then filters the held words for the
 * other tasks. Other tasks leave requests in shared variables such as pause_state,
 * shell_reset_request and status_request, and the loop takes them up once a pass. A pause runs as
 * a task of its own, so the frame loop keeps going and can show the pause screen while the game's
 * tasks are suspended.
 */
#include "games/vantrel/program/frame/frame_task.h"

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/menus.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "games/vantrel/program/player/player.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/sound/sound_api.h"

namespace vantrel {

const char* const kActionCaptions[kActionCount] = {"]]----]]", "]]SHOT]]", "]]LOOP]]", "R.SHOT.L", "R.SHOT.H"};
// Each mask clears one bit of the active-low input byte, 0xEF being bit 4, the shot. The order
// must match the captions, as both are looked up by the same index.
const uint8_t kActionMasks[kActionCount] = {0xFF, 0xEF, 0xDF, 0xBF, 0x7F};

uint8_t pause_state = 0;
uint32_t pad_held[2] = {};
uint32_t pad_pressed[2] = {};
uint32_t pad_previous[2] = {};
uint32_t pad_pressed_any = 0;
uint8_t pad_buffers[2][kPadBufferSize] = {};
uint8_t pad_present = 0;
uint8_t input_byte[2] = {kInputNone, kInputNone};
uint8_t system_buttons = 0xFF;
uint8_t press_filter_off = 0;
uint8_t stage_select_active = 0;
uint32_t buttons_changed = 0;
uint8_t key_table[2][kKeyButtons] = {};
uint8_t extra_key_table[2][kExtraKeys] = {};
uint8_t layers_ready = 0;
int32_t shell_reset_request = 0;

namespace {

// The order must match the columns of key_table, since pad_to_input uses one index for both.
constexpr uint32_t kKeyButtonBits[kKeyButtons] = {kPadCircle, kPadCross, kPadSquare, kPadTriangle,
                                                  kPadR1,     kPadR2,    kPadL1,     kPadL2};
constexpr int32_t kStickFlags[kExtraKeys] = {kStickFlagUp, kStickFlagRight, kStickFlagDown, kStickFlagLeft};
constexpr uint8_t kSystemSelect = 0x80;
// The directions and the eight action buttons, without SELECT and START.
constexpr uint32_t kFilterButtons = 0xF0FF;
// Takes those same buttons out of the word and leaves SELECT and START in.
constexpr uint32_t kAfterRepeat = 0xFFFF0F00u;
constexpr uint8_t kPauseRunning = 0x80;
constexpr int kGameSlots = 16;

// The word each player's input was last mapped from, and each pad's repeat
// flag of the press filter.
uint32_t g_mapped[2] = {};
uint8_t g_repeat[2] = {};

void input_step() {
    pad_held[1] = pad_held[0] = 0;
    pad_present = 0;
    pad_read(kPadPort1, pad_buffers[0]);
    pad_read(kPadPort2, pad_buffers[1]);
    if (pad_buffers[0][0] != 0) pad_held[1] = 0;
    for (int p = 0; p < 2; ++p) {
        // Bits that changed and are down now: going from 0x0040 to 0x0060 gives 0x0020, and a
        // release gives nothing.
        pad_pressed[p] = (pad_held[p] ^ pad_previous[p]) & pad_held[p];
        pad_previous[p] = pad_held[p];
    }
    if (shell_reset_request != 0) {
        // Cleared before the reset, so that one request cannot cause a second one.
        shell_reset_request = 0;
        scene_set_menu_lock(0, -1);
        soft_reset();
    }
    if (pad_buffers[0][0] == 0) pad_present |= 1;
    if (pad_buffers[1][0] == 0) pad_present |= 2;
    buttons_changed = 0;
    // Both calls below clear bits in this one byte, so it is set back once, ahead of the two.
    system_buttons = 0xFF;
    input_byte[0] = pad_to_input(pad_held[0], &system_buttons, 0);
    input_byte[1] = pad_to_input(pad_held[1], &system_buttons, 1);
    // The input bytes and the presses are already taken from the full words, so the filter changes
    // only pad_held, the words other tasks read.
    if (press_filter_off == 0 && play_flags != 0 && stage_select_active == 0) press_filter();
    pad_pressed_any = pad_pressed[0] | pad_pressed[1];
}

void build_frame() {
    // Two records take turns, so the new picture is not built over the one handed out in the pass
    // before. The packet base has to be set before the builders run, and the table cleared before
    // they link into it.
    frame_record_index ^= 1;
    FrameRecord& r = frame_records[frame_record_index];
    psx_gs_set_packet_base(r.packets);
    psx_ot_clear_reverse(r.ot, kOtEntries);
    text_items_build(r);
    text_layer_build(r);
    sprite_layer_build(r);
    scroll_layer_build(r);
    psx_ot_add_prim(&r.ot[5], &r.game_area);
    psx_ot_add_prim(&r.ot[2], &r.screen_area);
}

}  // namespace

uint8_t action_mask(int index) { return index >= 0 && index < kActionCount ? kActionMasks[index] : 0xFF; }

// Starts with all bits set and ANDs in one mask per pressed button or stick direction, so two
// buttons with the same action simply merge. Left with a shot button gives 0xFF & 0xFD & 0xEF =
// 0xED.
uint8_t pad_to_input(uint32_t buttons, uint8_t* system, int player) {
    uint8_t in = kInputNone;
    if ((buttons & kPadUp) != 0) in &= 0xF7;
    if ((buttons & kPadDown) != 0) in &= 0xFB;
    if ((buttons & kPadLeft) != 0) in &= 0xFD;
    if ((buttons & kPadRight) != 0) in &= 0xFE;
    for (int k = 0; k < kKeyButtons; ++k)
        if ((buttons & kKeyButtonBits[k]) != 0) in &= key_table[player][k];
    const int32_t stick = psx_pad_stick_directions(player);
    for (int k = 0; k < kExtraKeys; ++k)
        if ((stick & kStickFlags[k]) != 0) in &= extra_key_table[player][k];
    if ((buttons & kPadSelect) != 0) *system &= static_cast<uint8_t>(~kSystemSelect);
    if ((buttons & kPadStart) != 0) *system &= static_cast<uint8_t>(~(1u << player));
    // Adds the whole held word, not only the bits that differ; a change to nothing held adds no
    // bits.
    if (buttons != g_mapped[player]) buttons_changed |= buttons;
    g_mapped[player] = buttons;
    return in;
}

void press_filter() {
    for (int p = 0; p < 2; ++p) {
        uint32_t& word = pad_held[p];
        // With SELECT down, START is dropped, so the START branch below cannot be taken.
        if ((word & kPadSelect) != 0) word &= ~kPadStart;
        if ((word & kPadStart) != 0) {
            word &= kPadSelect | kPadStart;
        } else if ((word & kFilterButtons) == 0) {
            g_repeat[p] = 0;
        } else if (g_repeat[p] != 0) {
            // Cross held: the first frame passes 0x0040 and sets the flag, and later frames give
            // 0. A second button pressed meanwhile is dropped too, until a frame with none of
            // these buttons held clears the flag.
            word &= kAfterRepeat;
        } else {
            g_repeat[p] = 1;
        }
    }
}

void pause_request(int player) {
    // The test on pause_state also covers bit 7, so a request made while a pause runs is dropped,
    // not kept for later.
    if ((players_in_game & 3) == 0 || pause_state != 0 || player_dying != 0) return;
    if (current_player != player + 1 && current_player != 2) return;
    pause_state = static_cast<uint8_t>(player + 1);
}

void pause_task() {
    // The player number is read before bit 7 joins it. That bit makes the value 0x81 or 0x82,
    // which keeps frame_task from starting a second pause. The frame and pause tasks sit in slots
    // 16 and 17, outside the suspended range, and pause_state is freed only after the game's tasks
    // are resumed.
    const uint8_t requester = pause_state;
    pause_state |= kPauseRunning;
    for (int s = 0; s < kGameSlots; ++s) task_suspend(s);
    sound_pause_all();
    pause_menu(requester);
    sound_resume_all();
    for (int s = 0; s < kGameSlots; ++s) task_resume(s);
    pause_state = 0;
    task_exit();
}

void layers_hold() { layers_ready = 0; }
void layers_release() { layers_ready = 1; }

void frame_task() {
    for (;;) {
        task_sleep(0);
        scroll_clock_step();
        build_frame();
        sound_api_update();
        psx_draw_sync(0);
        psx_vsync(0);
        if (pause_state == 1 || pause_state == 2) task_create(kPauseTaskSlot, pause_task);
        sound_keep_alive();
        input_step();
        FrameRecord& r = frame_records[frame_record_index];
        psx_disp_env_put(&r.disp);
        psx_draw_env_put(&r.draw);
        // The table was cleared in reverse order, so drawing starts at its last entry and works
        // down to entry 0.
        psx_ot_draw(&r.ot[kOtEntries - 1]);
        // -1 means that no request is waiting, so the value is put back once the request has been
        // served.
        if (status_request != -1) {
            status_display_rebuild(status_request);
            status_request = -1;
        }
    }
}

}  // namespace vantrel
