// The console-style pads of the platform layer: every frame the game's two
// 8-byte pad buffers get the earlier console's active-low button word (high
// byte first) built from the controller's sample 0, with the directions
// turned for the rotated display, buttons the shell has consumed held back
// and, in a wireless game, the other console's input. Main thread only.
#pragma once
#include <cstdint>

// A game's pad buffer.
struct PsxPadBuffer {
    uint8_t status;   // 0 pad present, 0xFF no pad
    uint8_t type;     // 0x41 digital pad
    uint8_t buttons[2];  // high byte first; a 0 bit is pressed
    uint8_t sticks[4];   // 0x80 centred
};
static_assert(sizeof(PsxPadBuffer) == 8);

// Bits of the button word.
constexpr uint16_t kPsxLeft = 0x8000, kPsxDown = 0x4000, kPsxRight = 0x2000, kPsxUp = 0x1000;
constexpr uint16_t kPsxStart = 0x0800, kPsxSelect = 0x0100;
constexpr uint16_t kPsxSquare = 0x0080, kPsxCross = 0x0040, kPsxCircle = 0x0020, kPsxTriangle = 0x0010;
constexpr uint16_t kPsxR = 0x0008, kPsxL = 0x0004;

// Stick-direction flags of a player (rotated display with the stick option).
constexpr int32_t kStickFlagDown = 1, kStickFlagRight = 2, kStickFlagUp = 4, kStickFlagLeft = 8;

// Registers the game's two buffers; the first call also sets up the
// controller and the key configuration.
void psx_pad_init_buffers(void* buffer1, void* buffer2);
void psx_pad_init(void* buffer1, void* buffer2);
// For a module's own registration: sets up the controller and the key
// configuration as the first registration does (once) and takes the
// controller's samples, so that sampling and the button word work.
void psx_pad_attach_controller();
// Once per frame: sample, convert both pads, then the key states.
void psx_pad_update();
void psx_pad_sample_hw();
// ANDs the pad's button word into the two bytes at `word` (high byte first).
void psx_pad_build_buttons(int32_t pad, uint8_t* word);
void psx_pad_convert(int32_t pad);
// The button-word bits the stick presses (bits set = pressed).
uint16_t psx_pad_stick_buttons(uint8_t x, uint8_t y);
int32_t psx_pad_button_down(int32_t pad, uint16_t mask);
// Keeps the buttons (button-word bits) reading released until each has been
// let go once.
void psx_pad_hold_until_release(uint16_t buttons, int32_t pad);
void psx_pad_clear_holds(int32_t pad);
uint32_t psx_pad_raw_buttons(int32_t pad);
int32_t psx_pad_stick_directions(int32_t player);
// The extra-button flags of pad 0 or 1 (bits 0-3, the player's stick-direction
// flags); other pads have none.
int32_t psx_pad_extra_flags(int32_t pad);
int32_t psx_pad_stick_directions_new(int32_t player);
// Sets a player's direction flags (from the other console's input); the new
// flags are those not set before.
void psx_pad_set_stick_directions(int32_t player, int32_t flags);
int32_t psx_pad_present_count();
int32_t psx_pad_take_read_flag();
// For a module's own psx_pad_convert: the registered buffer of pad 0 or 1
// (null when none), and the per-frame input flag that the conversion sets.
uint8_t* psx_pad_buffer(int32_t pad);
void psx_pad_mark_read();

// The earlier interface's pad calls, with fixed answers.
void psx_pad_start();
void psx_pad_stop();
int32_t psx_pad_get_state(int32_t port);
int32_t psx_pad_get_mode_info(int32_t port, int32_t query, int32_t index);
int32_t psx_pad_set_actuator_align(int32_t port, const uint8_t* data);
void psx_pad_set_actuators(int32_t port, const uint8_t* data, int32_t length);
int32_t psx_pad_get_actuator_info(int32_t port, int32_t actuator, int32_t query);
