// The controller object, the key configuration and the per-frame key states.
#include "shell/platform/controller.h"

#include "shell/platform/power/power_control.h"
#include "shell/shell_reset.h"

// Positional: entry i has to test the input numbered i in PadInput, because SetMapping stores bits
// under that number and MappedButtons pairs mapping[pad][i] with this code.
const uint32_t kPadInputCodes[kPadInputs] = {
    console::ctrl::kSelect, console::ctrl::kStart, console::ctrl::kUp, console::ctrl::kRight,
    console::ctrl::kDown,   console::ctrl::kLeft,  kStickTestUp,       kStickTestRight,
    kStickTestDown,         kStickTestLeft,        console::ctrl::kL,  console::ctrl::kR,
    console::ctrl::kTriangle, console::ctrl::kCircle, console::ctrl::kCross, console::ctrl::kSquare,
    console::ctrl::kExtra1, console::ctrl::kExtra2,
};

KeyState key_states[kPadSets];

namespace {
CSharedRef<CController> g_controller;
// The holder takes its reference at static initialisation.
[[maybe_unused]] CController* const g_controller_taken = g_controller.get();
}  // namespace

CController* controller() { return g_controller.get(); }

void CPadSample::Clear() { data = {0, 0, console::ctrl::kStickCentre, console::ctrl::kStickCentre, {}}; }

// Run key_config_reset after this: with the tables zeroed, no input yields a bit until SetMapping
// fills them again.
int32_t CController::Setup(int32_t mode, int32_t pads) {
    samplingMode = mode;
    console::ctrl::SetSamplingMode(mode);
    padCount = pads < 0 ? 0 : pads > kPadSets ? kPadSets : pads;
    for (auto& table : mapping)
        for (int32_t& entry : table) entry = 0;
    return 1;
}

void CController::ClearSamples() {
    for (CPadSample& s : samples) s.Clear();
}

void CController::Read() {
    for (int32_t i = 0; i < padCount; ++i) console::ctrl::ReadBufferPositive(&samples[i].data, 1);
}

int32_t CController::SetMapping(int32_t pad, int32_t bits, int32_t input, int32_t add) {
    if (pad < 0 || pad >= kPadSets || input < 0 || input >= kPadInputs) return 0;
    if (add != 0)
        mapping[pad][input] |= bits;
    else
        mapping[pad][input] = bits;
    return 1;
}

int32_t CController::MappedButtons(int32_t pad) const {
    if (pad < 0 || pad >= kPadSets) return 0;
    int32_t bits = 0;
    // One input can give several bits, and inputs held together merge: after key_config_reset,
    // CROSS on pad 0 gives 0x200 | 0x10000 = 0x10200.
    for (int i = 0; i < kPadInputs; ++i)
        if (InputTest(samples[pad], kPadInputCodes[i])) bits |= mapping[pad][i];
    return bits;
}

// The stick comparisons are strict, so 64 and 192 still count as centred; a small ly means up.
int32_t CController::InputTest(const CPadSample& s, uint32_t code) {
    switch (code) {
        case kStickTestUp: return s.data.ly < kStickLow;
        case kStickTestRight: return s.data.lx > kStickHigh;
        case kStickTestDown: return s.data.ly > kStickHigh;
        case kStickTestLeft: return s.data.lx < kStickLow;
        default: break;
    }
    if (code & 0x80000000u) return 0;  // no such stick test
    return (s.data.buttons & code) != 0;
}

void key_config_reset() {
    static constexpr PadInput kDefaultOrder[16] = {
        kInputUp,     kInputDown,  kInputLeft,  kInputRight,    kInputStickUp, kInputStickDown,
        kInputStickLeft, kInputStickRight, kInputCircle, kInputCross, kInputTriangle, kInputSquare,
        kInputL,      kInputR,     kInputStart, kInputSelect,
    };
    CController* c = controller();
    // Bit j goes to the j-th input of the order above, which therefore has to follow the kKey
    // bits: j = 9 gives 0x200, kKeyCross, to CROSS.
    for (int32_t p = 0; p < kPadSets; ++p)
        for (int32_t j = 0; j < 16; ++j) c->SetMapping(p, 1 << j, kDefaultOrder[j], 0);
    // Added rather than replaced, so CROSS and CIRCLE keep their own bits too.
    c->SetMapping(0, kKeyDecide, kInputCross, 1);
    c->SetMapping(0, kKeyBack, kInputCircle, 1);
    key_config_select_directions(0);
}

void key_config_select_directions(int32_t mode) {
    CController* c = controller();
    if (mode == 0) {
        // Replacing the entry also drops the decide and back bits that mode 1 may have added to
        // the stick.
        c->SetMapping(0, kKeyUp, kInputStickUp, 0);
        c->SetMapping(0, kKeyDown, kInputStickDown, 0);
        c->SetMapping(0, kKeyLeft, kInputStickLeft, 0);
        c->SetMapping(0, kKeyRight, kInputStickRight, 0);
    } else if (mode == 1) {
        c->SetMapping(0, kKeyStickUp, kInputStickUp, 0);
        c->SetMapping(0, kKeyStickDown, kInputStickDown, 0);
        c->SetMapping(0, kKeyStickLeft, kInputStickLeft, 0);
        c->SetMapping(0, kKeyStickRight, kInputStickRight, 0);
        // Has to follow the replacing calls above, which would wipe the added bit; stick left ends
        // as 0x40 | 0x10000 = 0x10040.
        c->SetMapping(0, kKeyDecide, kInputStickLeft, 1);
        c->SetMapping(0, kKeyBack, kInputStickDown, 1);
    }
}

void key_config_update() {
    CController* c = controller();
    const bool hold_switch = power_hold_switch_on() != 0;
    // The hold switch feeds in 0 instead of skipping the step, so buttons held at that moment get
    // their released edge and stop repeating.
    for (int32_t p = 0; p < kPadSets; ++p) key_state_step(key_states[p], hold_switch ? 0 : c->MappedButtons(p));
}

void key_state_step(KeyState& k, int32_t now) {
    // Saved before held is overwritten, since both edges compare the two: going from 0x1 to 0x3
    // gives pressed 0x2 and released 0.
    k.previous = k.held;
    k.held = now;
    k.pressed = now & ~k.previous;
    k.released = k.previous & ~now;
    // Any change of the held bits restarts the long delay, even a second button joining the first.
    // Counting up from 968 reaches 1000 after 32 unchanged frames; restarting at 996 leaves 4 to
    // the next repeat.
    if (k.held != k.previous || k.held == 0) {
        k.repeatCounter = kRepeatStart;
        k.repeat = 0;
    } else if (++k.repeatCounter >= kRepeatFire) {
        k.repeat = k.held;
        k.repeatCounter = kRepeatAgain;
    } else {
        k.repeat = 0;
    }
}

void key_states_reset() {
    // A button still down afterwards reads as newly pressed at the next step, because held is 0
    // again.
    for (KeyState& k : key_states) k = KeyState{};
}
