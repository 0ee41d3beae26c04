// The frame task and its pad input, the pause task: the game's per-frame
// system task in slot 16 (started by main at every pass), which builds and
// presents the picture, reads the pads and services the requests other tasks
// leave for it, and the pause task in slot 17, which freezes the game's tasks
// while the pause screen runs.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kPadBufferSize = 34;
constexpr int kFrameTaskSlot = 16;
constexpr int kPauseTaskSlot = 17;

// Button words: the earlier console's digital-pad bits, 1 = pressed.
constexpr uint32_t kPadL2 = 0x0001, kPadR2 = 0x0002, kPadL1 = 0x0004, kPadR1 = 0x0008;
constexpr uint32_t kPadTriangle = 0x0010, kPadCircle = 0x0020, kPadCross = 0x0040, kPadSquare = 0x0080;
constexpr uint32_t kPadSelect = 0x0100, kPadStart = 0x0800;
constexpr uint32_t kPadUp = 0x1000, kPadRight = 0x2000, kPadDown = 0x4000, kPadLeft = 0x8000;

// The input byte (active low): bit 0 right, 1 left, 2 down, 3 up, 4 shot,
// 5 loop, 6 rapid shot (slow), 7 rapid shot (fast); 0xFF nothing pressed.
constexpr uint8_t kInputNone = 0xFF;

// The actions a button may carry, by the index the card record stores: the
// caption the key configuration shows and the mask the button ANDs into the
// input byte. Index 0 does nothing.
constexpr int kActionCount = 5;
extern const char* const kActionCaptions[kActionCount];
extern const uint8_t kActionMasks[kActionCount];
// The mask of an action index; an index outside the table does nothing (0xFF).
uint8_t action_mask(int index);

// Buttons of a key-table row, in order: circle, cross, square, triangle, R1,
// R2, L1, L2.
constexpr int kKeyButtons = 8;
constexpr int kExtraKeys = 4;

// 0 running; 1 or 2 a pause asked for by player 1 or 2; bit 7 while the pause
// task runs. main sets 0x80 at every pass, so that no pause starts before the
// player task clears it.
extern uint8_t pause_state;
// The held-button word of pad 1 and pad 2, rebuilt every frame; the buttons
// that went down this frame; last frame's held words; both pads' presses.
extern uint32_t pad_held[2];
extern uint32_t pad_pressed[2];
extern uint32_t pad_previous[2];
extern uint32_t pad_pressed_any;
// The platform layer fills the two pad buffers (byte 0 is 0 when a pad is
// there; bytes 2-3 the buttons, active low, high byte first).
extern uint8_t pad_buffers[2][kPadBufferSize];
// Bit 0 pad 1 connected, bit 1 pad 2 connected; rebuilt every frame.
extern uint8_t pad_present;
// Each player's input byte (see kInputNone).
extern uint8_t input_byte[2];
// Active low: bit 0 START of pad 1, bit 1 START of pad 2, bit 7 SELECT.
extern uint8_t system_buttons;
// When set, the press filter is not applied.
extern uint8_t press_filter_off;
// The held words of the pads whose word changed since the frame before.
extern uint32_t buttons_changed;
// Per player one AND mask per button (kKeyButtons order), and one per
// stick-direction flag 0x4, 0x2, 0x1, 0x8.
extern uint8_t key_table[2][kKeyButtons];
extern uint8_t extra_key_table[2][kExtraKeys];
// 0 while a screen is rebuilt: the text, sprite and scroll builders draw
// nothing until the release.
extern uint8_t layers_ready;
// Set by the shell's pause scene and by the game flow (START during the
// demo): the frame task then locks pad 1's menu button and soft-resets.
extern int32_t shell_reset_request;

// Task entry, slot 16; loops for ever.
void frame_task();
// The input byte of a button word (and the player's stick directions);
// clears the system byte's START and SELECT bits the word presses.
uint8_t pad_to_input(uint32_t buttons, uint8_t* system, int player);
// During play a held direction or button passes in its first frame only,
// until everything is released; START wins over all but SELECT.
void press_filter();
// Asks for the pause screen on behalf of player 0 or 1 (a pad went missing).
void pause_request(int player);
// Task entry, slot 17: suspends slots 0-15 and the sounds, runs the pause
// screen, resumes them; then ends.
void pause_task();
// layers_ready to 0 and to 1.
void layers_hold();
void layers_release();

}  // namespace vantrel
