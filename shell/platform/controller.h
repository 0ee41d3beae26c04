// The controller and the key configuration: the console's controller record
// turned, through a per-pad mapping table, into the shell's logical button
// bits, with their edges and auto-repeat in `key_states`. There are three pad
// sets (one key configuration per player), but one controller: only pad 0's
// sample is refreshed. Main thread only.
#pragma once
#include <cstdint>

#include "console/input/pad.h"
#include "shell/platform/util/singleton.h"

constexpr int kPadSets = 3;
constexpr int kPadInputs = 18;

// Inputs, the indices of a mapping table.
enum PadInput : int32_t {
    kInputSelect, kInputStart, kInputUp, kInputRight, kInputDown, kInputLeft,
    kInputStickUp, kInputStickRight, kInputStickDown, kInputStickLeft,
    kInputL, kInputR, kInputTriangle, kInputCircle, kInputCross, kInputSquare,
    kInputExtra1, kInputExtra2,
};

// Logical button bits of the default key configuration.
constexpr int32_t kKeyUp = 0x1, kKeyDown = 0x2, kKeyLeft = 0x4, kKeyRight = 0x8;
constexpr int32_t kKeyStickUp = 0x10, kKeyStickDown = 0x20, kKeyStickLeft = 0x40, kKeyStickRight = 0x80;
constexpr int32_t kKeyCircle = 0x100, kKeyCross = 0x200, kKeyTriangle = 0x400, kKeySquare = 0x800;
constexpr int32_t kKeyL = 0x1000, kKeyR = 0x2000, kKeyStart = 0x4000, kKeySelect = 0x8000;
constexpr int32_t kKeyDecide = 0x10000, kKeyBack = 0x20000;  // pad 0: CROSS and CIRCLE

// A test code with the top bit set selects a stick test; any other code is a
// mask tested against the button bits.
constexpr uint32_t kStickTestUp = 0x80000010, kStickTestRight = 0x80000020;
constexpr uint32_t kStickTestDown = 0x80000040, kStickTestLeft = 0x80000080;
constexpr uint8_t kStickLow = 64, kStickHigh = 192;

// Auto-repeat: a held combination first repeats 32 frames after it began,
// then every 4 frames.
constexpr int32_t kRepeatStart = 968, kRepeatFire = 1000, kRepeatAgain = 996;

struct CPadSample {
    // An unread sample is an idle pad: no button, the stick centred.
    void Clear();
    console::ctrl::CtrlData data{0, 0, console::ctrl::kStickCentre, console::ctrl::kStickCentre, {}};
};

class CController {
public:
    CController() = default;
    virtual ~CController() = default;

    // Stores the sampling mode and hands it to the controller service; pad
    // count = pads (at most 3); the mapping tables are zeroed. Returns 1.
    int32_t Setup(int32_t samplingMode, int32_t pads);
    void ClearSamples();
    // Reads the controller once into each of the pad count samples.
    void Read();
    // table[pad][input] = bits, or |= bits when `add` is non-zero. Returns 1,
    // or 0 (and changes nothing) for a pad or input outside the tables.
    int32_t SetMapping(int32_t pad, int32_t bits, int32_t input, int32_t add);
    // The OR of the pad's table entries whose input test holds; 0 for a pad
    // outside 0..2.
    int32_t MappedButtons(int32_t pad) const;
    static int32_t InputTest(const CPadSample& sample, uint32_t code);

    int32_t samplingMode = 0;
    int32_t padCount = 0;
    CPadSample samples[kPadSets];
    int32_t mapping[kPadSets][kPadInputs] = {};
};

// The test code of each input.
extern const uint32_t kPadInputCodes[kPadInputs];

// The shell's singleton (created on first use, held until program exit).
CController* controller();

struct KeyState {
    int32_t held = 0;
    int32_t previous = 0;
    int32_t pressed = 0;
    int32_t released = 0;
    int32_t repeatCounter = kRepeatStart;
    int32_t repeat = 0;
};
extern KeyState key_states[kPadSets];

// The default key configuration of the three pads, then the stick moving like
// the direction pad.
void key_config_reset();
// Pad 0's stick: mode 0 like the direction pad; mode 1 (the rotated display
// with the player's stick option) its own bits, stick left also deciding and
// stick down also going back. Other modes change nothing.
void key_config_select_directions(int32_t mode);
// Once per frame: every pad's mapped bits, edges and repeat.
void key_config_update();
// One pad's step of the key state with `now` as the new held bits: the
// edges, and the repeat of bits held unchanged.
void key_state_step(KeyState& k, int32_t now);
