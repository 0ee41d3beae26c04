// The platform layer's per-frame pad conversion.
#include "shell/platform/psx/pad.h"

#include "shell/platform/controller.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"

namespace {

constexpr int32_t kRotated = 2;  // display mode of the rotated screen
// Both button bytes are 0xFF, so no button reads as pressed. psx_pad_build_buttons only clears
// bits, so it needs this all-ones start.
constexpr uint8_t kIdleBuffer[8] = {0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
constexpr uint8_t kNoPadBuffer[8] = {0xFF, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
// Works out to 0xF7FF: the start bit is 0 (pressed) and the other bits are 1.
constexpr uint16_t kForcedStartWord = static_cast<uint16_t>(~kPsxStart);

// One bit of the button word and the controller button that presses it in each display mode. With
// the rotated display the directions move round by a quarter turn: the controller's up button
// presses kPsxLeft.
struct ButtonRow {
    uint16_t bit;
    uint32_t normal;
    uint32_t rotated;
};
constexpr ButtonRow kButtonRows[] = {
    {kPsxLeft, console::ctrl::kLeft, console::ctrl::kUp},
    {kPsxDown, console::ctrl::kDown, console::ctrl::kLeft},
    {kPsxRight, console::ctrl::kRight, console::ctrl::kDown},
    {kPsxUp, console::ctrl::kUp, console::ctrl::kRight},
    {kPsxStart, console::ctrl::kStart, console::ctrl::kStart},
    {kPsxSelect, console::ctrl::kSelect, console::ctrl::kSelect},
    {kPsxSquare, console::ctrl::kSquare, console::ctrl::kSquare},
    {kPsxCross, console::ctrl::kCross, console::ctrl::kCross},
    {kPsxCircle, console::ctrl::kCircle, console::ctrl::kCircle},
    {kPsxTriangle, console::ctrl::kTriangle, console::ctrl::kTriangle},
    {kPsxR, console::ctrl::kR, console::ctrl::kR},
    {kPsxL, console::ctrl::kL, console::ctrl::kL},
};

struct PadLayer {
    uint8_t* buffers[2] = {};
    CPadSample* samples[kPadSets] = {};
    int32_t active[kPadSets] = {};
    uint16_t hold[kPadSets] = {};
    int32_t stickFlags[kPadSets] = {};
    int32_t stickFlagsNew[kPadSets] = {};
    int32_t readFlag = 0;
    bool firstRegistration = true;
    // net_queue_packet gets this record's address, so it lives here rather than on the stack; each
    // call to queue overwrites it.
    NetInputRecord outgoing = {};
};
PadLayer g_layer;
SystemDataRef g_system_data;

bool valid_pad(int32_t pad) { return pad >= 0 && pad < kPadSets; }

int32_t local_player() { return g_system_data->localPlayer; }

void fill(uint8_t* buffer, const uint8_t (&bytes)[8]) {
    for (int i = 0; i < 8; ++i) buffer[i] = bytes[i];
}

// The logical word, high byte first: bytes F7 FF give 0xF7FF, which matches the kPsx bit
// constants. stored_word reads the same bytes as 0xFFF7, so the two must not be mixed.
uint16_t buffer_word(const uint8_t* buffer) { return static_cast<uint16_t>(buffer[2] << 8 | buffer[3]); }
void set_buffer_word(uint8_t* buffer, uint16_t w) {
    buffer[2] = static_cast<uint8_t>(w >> 8);
    buffer[3] = static_cast<uint8_t>(w);
}
// The word as the console's memory holds bytes 2-3 (little-endian halfword).
int16_t stored_word(const uint8_t* buffer) { return static_cast<int16_t>(buffer[2] | buffer[3] << 8); }
// Exact inverse of stored_word, so a word that was queued from one buffer gives the same two bytes
// when written into another.
void set_stored_word(uint8_t* buffer, int16_t w) {
    buffer[2] = static_cast<uint8_t>(w);
    buffer[3] = static_cast<uint8_t>(static_cast<uint16_t>(w) >> 8);
}

void queue(int16_t a, int16_t b, uint8_t kind) {
    g_layer.outgoing = {a, b, 0, kind};
    net_queue_packet(&g_layer.outgoing);
}

}  // namespace

// Runs its body once; later calls return at once until psx_pad_reset sets firstRegistration again.
void psx_pad_attach_controller() {
    if (!g_layer.firstRegistration) return;
    CController* c = controller();
    c->Setup(console::ctrl::kModeAnalog, 3);
    key_config_reset();
    // The first player's stick option, as the system update restores it.
    key_config_select_directions(settings_display_mode() == kRotated && settings_stick_option(0) == 1 ? 1 : 0);
    for (int i = 0; i < kPadSets; ++i) g_layer.samples[i] = &c->samples[i];
    g_layer.firstRegistration = false;
}

// Either buffer may be null and is then skipped by the fill and by psx_pad_convert. Registered
// buffers read as "no pad" until the first conversion. The pointers are kept, so the memory must
// stay valid while updates run.
SHELL_REPLACEABLE void psx_pad_init_buffers(void* buffer1, void* buffer2) {
    psx_pad_attach_controller();
    g_layer.buffers[0] = static_cast<uint8_t*>(buffer1);
    g_layer.buffers[1] = static_cast<uint8_t*>(buffer2);
    for (uint8_t* b : g_layer.buffers)
        if (b != nullptr) fill(b, kNoPadBuffer);
}

SHELL_REPLACEABLE void psx_pad_init(void* buffer1, void* buffer2) { psx_pad_init_buffers(buffer1, buffer2); }

// Without an attached controller, sampling and conversion are skipped, but the key states still
// advance. The recorder comes last because it counts the presses that key_config_update has just
// produced.
SHELL_REPLACEABLE void psx_pad_update() {
    if (g_layer.samples[0] != nullptr) {
        psx_pad_sample_hw();
        if (g_layer.buffers[0] != nullptr || g_layer.buffers[1] != nullptr) {
            psx_pad_convert(0);
            psx_pad_convert(1);
            // Cleared only after both conversions: the local player may be pad 0 or pad 1, and
            // that pad's conversion reads the error and status to send them.
            net_clear_error();
            net_clear_status();
        }
    }
    key_config_update();
    play_recorder_count_inputs(key_states[0].pressed);
}

void psx_pad_sample_hw() {
    if (g_layer.samples[0] != nullptr) console::ctrl::ReadBufferPositive(&g_layer.samples[0]->data, 1);
}

// Whatever pad is named, the buttons come from sample 0; the pad number selects only the hold mask
// and the active entry. Bits already 0 in the caller's bytes stay 0.
void psx_pad_build_buttons(int32_t pad, uint8_t* word) {
    if (!valid_pad(pad) || word == nullptr) return;
    // While the hold switch is on, the word stays 0xFFFF. The loop below then sees every button as
    // let go and drops the pad's holds.
    const bool active = power_hold_switch_on() == 0;
    g_layer.active[pad] = active ? 1 : 0;
    uint16_t w = 0xFFFF;
    if (active && g_layer.samples[0] != nullptr) {
        const uint32_t b = g_layer.samples[0]->data.buttons;
        const bool rotated = settings_display_mode() == kRotated;
        for (const ButtonRow& row : kButtonRows)
            if (b & (rotated ? row.rotated : row.normal)) w &= static_cast<uint16_t>(~row.bit);
        w &= static_cast<uint16_t>(~psx_pad_stick_buttons(g_layer.samples[0]->data.lx, g_layer.samples[0]->data.ly));
    }
    // Visits the 16 bits one by one; shifting 0x8000 left and cutting to 16 bits gives 0, which
    // ends the loop.
    for (uint16_t c = 1; c != 0; c = static_cast<uint16_t>(c << 1)) {
        if ((g_layer.hold[pad] & c) == 0) continue;
        if (w & c)
            g_layer.hold[pad] &= static_cast<uint16_t>(~c);  // let go: it counts again
        else
            w |= c;  // still held since the hold began: reads released
    }
    word[0] &= static_cast<uint8_t>(w >> 8);
    word[1] &= static_cast<uint8_t>(w);
}

// Values 64 to 192 are the dead zone, so 63 presses left or up and 193 presses right or down. The
// call also updates the local player's direction flags, so calling it twice in a frame would empty
// the newly set ones.
uint16_t psx_pad_stick_buttons(uint8_t x, uint8_t y) {
    const int32_t p = local_player();
    const bool has_player = valid_pad(p);
    const int32_t old = has_player ? g_layer.stickFlags[p] : 0;
    int32_t flags = 0;
    const bool up = y < 64, down = y >= 193, left = x < 64, right = x >= 193;
    uint16_t result = 0;
    if (settings_display_mode() != kRotated) {
        if (up) result |= kPsxUp;
        if (down) result |= kPsxDown;
        if (left) result |= kPsxLeft;
        if (right) result |= kPsxRight;
    } else if (has_player && settings_stick_option(p) != 0) {
        if (up) flags |= kStickFlagUp;
        if (down) flags |= kStickFlagDown;
        if (left) flags |= kStickFlagLeft;
        if (right) flags |= kStickFlagRight;
    } else {
        // The same quarter turn as in kButtonRows, so stick and direction buttons agree.
        if (up) result |= kPsxLeft;
        if (down) result |= kPsxRight;
        if (left) result |= kPsxDown;
        if (right) result |= kPsxUp;
    }
    if (has_player) {
        g_layer.stickFlags[p] = flags;
        // Only directions that were not set last time: old 4 (up) and now 12 (up and left) leave 8
        // (left).
        g_layer.stickFlagsNew[p] = flags & ~old;
    }
    return result;
}

// Builds one pad's buffer for the frame. Only the local player's pad reads the controller; in a
// wireless game both pads are then filled from network records, the local one included.
SHELL_REPLACEABLE void psx_pad_convert(int32_t pad) {
    if (pad < 0 || pad > 1 || g_layer.buffers[pad] == nullptr) return;
    uint8_t* buffer = g_layer.buffers[pad];
    const int32_t p = local_player();
    const int32_t m = g_system_data->playerState[pad];
    const bool wireless = net_session_active() != 0;

    fill(buffer, kIdleBuffer);
    bool forced = false;
    uint16_t status1 = 0, status2 = 0;
    if (pad == p) {
        // The local player's holds are those of slot 0, even when the player's buffer is the
        // second one.
        psx_pad_build_buttons(0, &buffer[2]);
        if (wireless) {
            status1 = net_get_error();
            status2 = net_get_status2();
        }
        if (net_pad_state[pad] == kNetForcedStart && status1 == 0 && status2 == 0) {
            set_buffer_word(buffer, kForcedStartWord);
            forced = true;
            // The forced start lasts for one conversion unless net_hold_flag keeps the state set.
            if (net_hold_flag == 0) net_pad_state[pad] = 0;
        }
    }
    g_layer.readFlag = 1;

    if (wireless) {
        if (pad == p) {
            if (m == 1) {
                if (forced && net_take_pending(pad) != 1)
                    queue(stored_word(buffer), 0, 1);
                else
                    queue(stored_word(buffer), static_cast<int16_t>(valid_pad(p) ? g_layer.stickFlags[p] : 0), 0);
            } else {
                // -1 is 0xFFFF, a word with nothing pressed, so a record still goes out when this
                // player's input does not count.
                queue(-1, 0, 0);
            }
            queue(static_cast<int16_t>(status1), static_cast<int16_t>(status2), 16);
        }
        // The buffer built above was only the source for the queue; from here the record decides.
        // Kind 1 is accepted in any player state, kind 0 only in state 1, and otherwise the pad
        // reads idle.
        const NetInputRecord* r = net_find_input(pad);
        if (r != nullptr && (r->kind == 1 || (r->kind == 0 && m == 1))) {
            if (r->kind == 1 && net_mark_flag != 0) net_mark_pending(pad);
            set_stored_word(buffer, r->wordA);
            psx_pad_set_stick_directions(pad, r->wordB);  // sign-extended
        } else {
            fill(buffer, kIdleBuffer);
            psx_pad_set_stick_directions(pad, 0);
        }
    } else if (m == 3 || m == 4 || (m == 2 && !forced)) {
        // Outside a wireless game, states 3 and 4 blank the pad completely, while state 2 lets
        // just a forced start through.
        fill(buffer, kIdleBuffer);
    }
}

// Tests whether at least one button of the mask is pressed. A pad number other than 0 and 1
// answers 1 for a non-zero mask; a pad without a buffer answers 0.
int32_t psx_pad_button_down(int32_t pad, uint16_t mask) {
    if (pad != 0 && pad != 1) return mask != 0 ? 1 : 0;
    const uint8_t* b = g_layer.buffers[pad];
    if (b == nullptr) return 0;
    return (static_cast<uint16_t>(~buffer_word(b)) & mask) != 0 ? 1 : 0;
}

// Takes effect when the button word is next built; the current buffer keeps its contents. New
// buttons add to those already held back.
void psx_pad_hold_until_release(uint16_t buttons, int32_t pad) {
    if (valid_pad(pad)) g_layer.hold[pad] |= buttons;
}

void psx_pad_clear_holds(int32_t pad) {
    if (pad == -1) {
        for (uint16_t& h : g_layer.hold) h = 0;
    } else if (valid_pad(pad)) {
        g_layer.hold[pad] = 0;
    }
}

// The controller's own button bits, with 1 for pressed, before rotation and holds are applied.
uint32_t psx_pad_raw_buttons(int32_t pad) {
    if (!valid_pad(pad) || g_layer.samples[pad] == nullptr) return 0;
    return g_layer.samples[pad]->data.buttons;
}

int32_t psx_pad_stick_directions(int32_t player) {
    return valid_pad(player) ? g_layer.stickFlags[player] : 0;
}

int32_t psx_pad_extra_flags(int32_t pad) { return pad == 0 || pad == 1 ? g_layer.stickFlags[pad] : 0; }

int32_t psx_pad_stick_directions_new(int32_t player) {
    return valid_pad(player) ? g_layer.stickFlagsNew[player] : 0;
}

void psx_pad_set_stick_directions(int32_t player, int32_t flags) {
    if (!valid_pad(player)) return;
    // Must come before the next line, which overwrites the old flags this compares against.
    g_layer.stickFlagsNew[player] = flags & ~g_layer.stickFlags[player];
    g_layer.stickFlags[player] = flags;
}

int32_t psx_pad_present_count() {
    int32_t n = 0;
    for (int32_t a : g_layer.active) n += a != 0 ? 1 : 0;
    return n;
}

// Reading clears the flag, so a second call before the next conversion returns 0.
int32_t psx_pad_take_read_flag() {
    const int32_t f = g_layer.readFlag;
    g_layer.readFlag = 0;
    return f;
}

uint8_t* psx_pad_buffer(int32_t pad) { return pad == 0 || pad == 1 ? g_layer.buffers[pad] : nullptr; }

void psx_pad_mark_read() { g_layer.readFlag = 1; }

// Also forgets the buffers and samples and sets firstRegistration, so the game must register again
// before pads are converted.
void psx_pad_reset() {
    g_layer = PadLayer{};
    key_states_reset();
}
