// Pad input and the input ports.
#include "games/pellam/port/pad_input.h"

#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/renderer.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "games/pellam/program/core/machine.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/settings_store.h"

namespace pellam {

// Turns the two pads' raw buffers into held, pressed and repeating buttons, and from those into
// the active-low input ports the program reads. pad_read does this once a pass and first deals
// with the shell's request to end the play, which can cut the read short. play_session sets the
// program's cells for a new session and presses the first Start through the same ports. The frame
// loop shares pads, quit_memo, reset_request and session_state with this code.
PadState pads[2];
PsxPadBuffer pad_buffers[2];
PsxPadBuffer pad_copies[2];
// Pad 0 is in the low 16 bits, pad 1 in the high 16, with 1 for a button that is down.
uint32_t pads_now = 0;
uint32_t pads_before = 0;

namespace {

// The pad buttons that feed the eight fire buttons, in the fire map's order:
// CIRCLE, CROSS, SQUARE, TRIANGLE, R1, R2, L1, L2.
constexpr uint16_t kFireButtons[8] = {kButtonCircle, kButtonCross, kButtonSquare, kButtonTriangle,
                                      kButtonR1,     kButtonR2,    kButtonL1,     kButtonL2};

uint16_t buttons_of(const PsxPadBuffer& b) {
    // A pad that reports an error or another type counts as having no button down.
    if (b.status != 0 || (b.type != kPadDigital && b.type != kPadAnalog)) return 0;
    // Raw bits are 0 while pressed: bytes FF BF become 0xFFBF, inverted 0x0040, one button down.
    return static_cast<uint16_t>(~(b.buttons[0] << 8 | b.buttons[1]));
}

// The shell's request to end the play; true when the read stops here.
bool take_quit_request() {
    const bool request = shell_end_play_requests != 0;
    if (request) {
        scene_set_menu_lock(0, -1);
        shell_end_play_requests = 0;
        // With the memo at 0 a request resets the game. Outside play the memo then becomes 1, so a
        // second request on the next read is dropped; the first read without one sets it back to
        // 0.
        if (quit_memo == 0) {
            reset_request = 1;
            if (mem.in_play == 0) quit_memo = 1;
            return true;
        }
    }
    if (mem.in_play != 0) {
        // During play a starting value of 3 loses bit 2 at once, and bit 1 on the first read
        // without a request.
        quit_memo &= ~2;
        if (!request) quit_memo &= ~1;
    } else if (!request) {
        quit_memo = 0;
    }
    return false;
}

void step_repeats(PadState& p, uint16_t now, uint16_t before) {
    p.held = now;
    p.pressed = static_cast<uint16_t>(now & ~before);
    for (int bit = 0; bit < kPadButtons; ++bit) {
        const uint16_t m = static_cast<uint16_t>(1u << bit);
        if (!(now & m)) {
            p.repeat_a &= static_cast<uint16_t>(~m);
            p.repeat_b &= static_cast<uint16_t>(~m);
            p.count_a[bit] = p.delay_a;
            p.count_b[bit] = p.delay_b;
        } else if (before & m) {
            auto step = [m](int16_t& count, uint16_t& set, int16_t period) {
                // A delay of 16 and a period of 8 set the bit on the press, then 16, 24 and 32
                // reads later, for one read each. Counts must start at 1 or more, because a 0
                // would step past this test.
                if (count == 1) {
                    set |= m;
                    count = period;
                } else {
                    --count;
                    set &= static_cast<uint16_t>(~m);
                }
            };
            step(p.count_a[bit], p.repeat_a, p.period_a);
            step(p.count_b[bit], p.repeat_b, p.period_b);
        } else {
            // A new press. Its counters were reloaded while the button was up;
            // reloading them here as well covers a button already down at the
            // first read.
            p.repeat_a |= m;
            p.repeat_b |= m;
            p.count_a[bit] = p.delay_a;
            p.count_b[bit] = p.delay_b;
        }
    }
    // Set last, so it applies to reloads from the next read on. A delay of 1 makes repeat_b fire
    // on every read after the press.
    p.delay_b = p.held < kButtonUp ? 16 : 1;
}

uint8_t player_byte(int player) {
    const PadState& p = pads[player];
    // Without autofire, a held button fires for one read only; with it, fire comes back at
    // repeat_a's pace.
    const uint16_t source = settings_autofire(player) != 0 ? p.repeat_a : p.pressed;
    const uint8_t* map = fire_button_map(player);
    uint8_t byte = 0xFF;
    bool fire = false;
    // The map is indexed in the order of kFireButtons, and a 0 entry turns that button off.
    // Several mapped buttons still give a single fire bit.
    for (int i = 0; i < 8; ++i)
        if ((source & kFireButtons[i]) && map[i] != 0) fire = true;
    if (fire) byte &= static_cast<uint8_t>(~kInputFire);
    if (p.held & kButtonUp) byte &= static_cast<uint8_t>(~kInputUp);
    if (p.held & kButtonRight) byte &= static_cast<uint8_t>(~kInputRight);
    if (p.held & kButtonDown) byte &= static_cast<uint8_t>(~kInputDown);
    if (p.held & kButtonLeft) byte &= static_cast<uint8_t>(~kInputLeft);
    return byte;
}

}  // namespace

void pad_start() {
    psx_pad_init_buffers(&pad_buffers[0], &pad_buffers[1]);
    psx_pad_start();
    for (PadState& p : pads) {
        p.repeat_a = p.repeat_b = 0;
        // Needed before the first pad_read, which copies these delays into the counters.
        p.delay_a = 16;
        p.delay_b = 16;
        p.period_a = 8;
        p.period_b = 1;
    }
}

void pad_read() {
    pads_before = pads_now;
    pad_copies[0] = pad_buffers[0];
    pad_copies[1] = pad_buffers[1];
    pads_now = static_cast<uint32_t>(buttons_of(pad_copies[0])) | static_cast<uint32_t>(buttons_of(pad_copies[1])) << 16;
    // On an early return the pad states and input ports keep their last values, but pads_now has
    // already moved on.
    if (take_quit_request()) return;
    for (int player = 0; player < 2; ++player)
        step_repeats(pads[player], static_cast<uint16_t>(pads_now >> (16 * player)),
                     static_cast<uint16_t>(pads_before >> (16 * player)));
    mem.input_ports[0] = 0;
    mem.input_ports[1] = 0;
    // No Start is pressed by the pads themselves: the session code clears those bits after this
    // read.
    mem.input_ports[kInputSystem] = 0xFF;
    mem.input_ports[kInputPlayer1] = player_byte(0);
    mem.input_ports[kInputPlayer2] = player_byte(1);
}

int32_t play_session() {
    mem.column_pending = 0;
    tr_command_queue_clear();
    mem.screen_busy = 0;
    mem.stage_number = 0;
    mem.game_mode = 1;
    mem.game_phase = mem.game_state = mem.game_substate = mem.game_step = 0;
    overlay_rows_clear();
    mem.scroll_x = 0;
    mem.scroll_position = 0;
    // Drops presses already used, so that they do not also act in the new session.
    pads[0].pressed = pads[1].pressed = 0;
    tile_rows_clear();
    sprite_ram_clear();
    overlay_clear(13, 17, 7);
    overlay_clear(13, 19, 7);
    overlay_clear(13, 21, 7);
    overlay_clear(14, 23, 7);
    // Presses the first Start for the next program frame, as the port is active low.
    mem.input_ports[kInputSystem] &= static_cast<uint8_t>(~kInputStart1);
    // Marks the waiting session as started; otherwise session_start_step would start it again on
    // the next pass.
    session_state = 0;
    hit_count = 0;
    items_taken = 0;
    return 0;
}

}  // namespace pellam
