/*
 * Shows a digit counting down from 9 while it waits frame by frame for a player's START, giving 0
 * for a continue and 1 when the count ends or is not allowed. The caller's digit byte follows the
 * count and is 0 on every return. The START byte is read through a pointer each frame, so it must
 * be updated elsewhere during the waits. In a wireless session the player's slot state can hold
 * the count on a digit.
 */
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/framework/pads/pads.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/play_recorder.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace mira2 {

// Indexed by digit; the glyph of 0 lies outside the run 672-680 of 1 to 9, so it cannot be reached
// by adding to a base.
const uint16_t continue_digit_glyphs[10] = {711, 672, 673, 674, 675, 676, 677, 678, 679, 680};

namespace {

// The slot state of a wireless player whose START is yet to be checked, and
// of one whose slot is not settled (its digit is shown again).
constexpr int32_t kSlotAskStart = 3, kSlotUnsettled = 0;
constexpr int32_t kStickHoldFrames = 30;

int32_t player_of_bit(int32_t bit) { return bit == 128 ? 0 : bit == 64 ? 1 : 2; }

}  // namespace

int32_t continue_countdown(int32_t player_bit, uint8_t* digit, const uint8_t* start, const uint8_t* text,
                           const TextCursor cells[3]) {
    const int32_t player = player_of_bit(player_bit);
    GameFlowWords& flow = game_state.flow;
    recorder_note_score(player);
    if (flow.final_cleared || join_switch_on() == 0) {
        *digit = 0;
        return 1;
    }
    bool anyone = false;
    // With neither of the top two bits set in any entry, the world is held; this function does not
    // release it on either result.
    for (uint8_t s : flow.continue_state) anyone = anyone || (s & 0xC0) != 0;
    if (!anyone) {
        game_state.world.world_hold = kGameTrue;
        net_session_active();
    }
    text_print(text);
    *digit = 9;
    if (net_session_active()) net_player_slot_reset(player);
    // The loop has no step of its own, so a continue in the body shows the same digit for another
    // full run of frames.
    for (int d = 9; d >= 0;) {
        for (int plane = 0; plane < 3; ++plane) put_tall_char(continue_digit_glyphs[d], kContinueDigitAttribute, cells[plane]);
        for (int f = 0; f < kContinueDigitFrames; ++f) {
            scene_set_menu_lock(-1, 1);
            if (flow.final_cleared) {
                *digit = 0;
                return 1;
            }
            if (*start & 0x80) {
                game_state.flow.stage_running = 0;
                recorder_note_continue(player);
                stick_enable_hold(kStickHoldFrames);
                wait_frame();
                *digit = 0;
                // Only this path erases the text; a count that runs out or is cut short leaves it
                // on screen.
                text_erase(text);
                return 0;
            }
            wait_frame();
        }
        if (net_session_active()) {
            // START is asked for only at the end of digit 1, and the state is then read afresh,
            // since the check may have changed it.
            if (*digit == 1 && d == 1 && net_player_slot_state(player) == kSlotAskStart) net_check_start(player);
            if (net_player_slot_state(player) == kSlotUnsettled) continue;
        }
        // Both step together: after digit 0, d becomes -1 and ends the loop, while the byte wraps
        // to 255 until the assignment below clears it.
        --d;
        --*digit;
    }
    *digit = 0;
    return 1;
}

}  // namespace mira2
