// The controller's key configuration and the key states: a pad script drives
// the console's pad, the platform layer's per-frame update turns it into
// pressed, held, released and repeat bits.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/power.h"
#include "console/input/pad_testhooks.h"
#include "shell/platform/controller.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/psx/pad.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::ctrl;

// Pad 0's key-state words of the frames where they are not 0.
struct Trace {
    std::map<int, int32_t> pressed, repeat, released, held;
};

// Registers the game's buffers (which sets up the key configuration), then
// runs the per-frame pad update for frames 0 .. n-1, one per vertical blank.
// `each` runs before the frame's update.
template <typename F>
Trace run_frames(const std::string& script, int n, F each) {
    Trace t;
    auto config = harness::test_config();
    if (!script.empty()) {
        config.pad_script = harness::temp_dir("script") + "/pad.txt";
        harness::write_file(config.pad_script, script.data(), script.size());
    }
    const auto r = harness::run_console(config, [&] {
        static uint8_t buffers[2][8];
        psx_pad_init_buffers(buffers[0], buffers[1]);
        for (int f = 0; f < n; ++f) {
            each(f);
            psx_pad_update();
            const KeyState& k = key_states[0];
            if (k.pressed) t.pressed[f] = k.pressed;
            if (k.repeat) t.repeat[f] = k.repeat;
            if (k.released) t.released[f] = k.released;
            if (k.held) t.held[f] = k.held;
            console::display::WaitVblankStart();
        }
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    return t;
}

Trace run_frames(const std::string& script, int n) {
    return run_frames(script, n, [](int) {});
}

std::map<int, int32_t> frames_of(std::initializer_list<int> frames, int32_t bits) {
    std::map<int, int32_t> m;
    for (int f : frames) m[f] = bits;
    return m;
}

TEST(PadController, ScriptDrivesPressedHeldReleasedAndRepeat) {
    const int32_t cross = kKeyCross | kKeyDecide;
    const struct {
        const char* name;
        const char* script;
        int frames;
        std::map<int, int32_t> pressed, repeat, released;
    } cases[] = {
        {"held CROSS repeats 32 frames after it began, then every 4", "1 hold CROSS\n50 end\n", 52,
         frames_of({1}, cross), frames_of({33, 37, 41, 45, 49}, cross), frames_of({50}, cross)},
        {"a second button restarts the repeat", "1 hold CROSS\n20 hold UP\n60 end\n", 61,
         {{1, cross}, {20, kKeyUp}}, frames_of({52, 56}, cross | kKeyUp), frames_of({60}, cross | kKeyUp)},
        {"CIRCLE goes back, the stick moves like the direction pad", "1 hold CIRCLE\n2 stick 128 10\n3 end\n", 5,
         {{1, kKeyCircle | kKeyBack}, {2, kKeyUp}}, {}, frames_of({3}, kKeyCircle | kKeyBack | kKeyUp)},
        {"a one-frame press", "4 press START+SELECT\n", 7, frames_of({4}, kKeyStart | kKeySelect), {},
         frames_of({5}, kKeyStart | kKeySelect)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Trace t = run_frames(c.script, c.frames);
        EXPECT_EQ(t.pressed, c.pressed);
        EXPECT_EQ(t.repeat, c.repeat);
        EXPECT_EQ(t.released, c.released);
    }
}

TEST(PadController, HoldSwitchReadsEveryButtonReleased) {
    CSharedRef<CPowerControl> power;
    const Trace t = run_frames("1 hold CROSS\n40 end\n", 12, [&](int f) {
        if (f == 5) power->OnPowerEvent(static_cast<int32_t>(console::power::kHoldSwitch));
        if (f == 8) power->OnPowerEvent(0);
    });
    const int32_t cross = kKeyCross | kKeyDecide;
    EXPECT_EQ(t.held, frames_of({1, 2, 3, 4, 8, 9, 10, 11}, cross));
    EXPECT_EQ(t.released, frames_of({5}, cross));
    EXPECT_EQ(t.pressed, frames_of({1, 8}, cross));
}

// Mapped bits of pad 0 for a sample, after the key configuration's reset and
// a direction mode.
int32_t mapped(int32_t mode, uint32_t buttons, uint8_t x, uint8_t y) {
    CController* c = controller();
    c->Setup(kModeAnalog, 3);
    key_config_reset();
    key_config_select_directions(mode);
    c->samples[0].data.buttons = buttons;
    c->samples[0].data.lx = x;
    c->samples[0].data.ly = y;
    return c->MappedButtons(0);
}

TEST(PadController, DefaultMappingAndDirectionModes) {
    const struct {
        int32_t mode;
        uint32_t buttons;
        uint8_t x, y;
        int32_t want;
    } cases[] = {
        {0, 0, 128, 128, 0},
        {0, kUp | kRight, 128, 128, kKeyUp | kKeyRight},
        {0, kDown | kLeft, 128, 128, kKeyDown | kKeyLeft},
        {0, kCross, 128, 128, kKeyCross | kKeyDecide},
        {0, kCircle, 128, 128, kKeyCircle | kKeyBack},
        {0, kTriangle | kSquare, 128, 128, kKeyTriangle | kKeySquare},
        {0, kL | kR | kStart | kSelect, 128, 128, kKeyL | kKeyR | kKeyStart | kKeySelect},
        {0, kExtra1 | kExtra2, 128, 128, 0},  // no default mapping
        // Stick thresholds: below 64, above 192.
        {0, 0, 128, 63, kKeyUp},
        {0, 0, 128, 64, 0},
        {0, 0, 192, 128, 0},
        {0, 0, 193, 128, kKeyRight},
        {0, 0, 63, 193, kKeyLeft | kKeyDown},
        // The rotated display with the stick option: the stick's own bits.
        {1, 0, 128, 0, kKeyStickUp},
        {1, 0, 255, 128, kKeyStickRight},
        {1, 0, 0, 128, kKeyStickLeft | kKeyDecide},
        {1, 0, 128, 255, kKeyStickDown | kKeyBack},
        // Any other mode keeps what the reset set.
        {7, 0, 0, 0, kKeyUp | kKeyLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " buttons 0x" << std::hex << c.buttons << std::dec
                                        << " stick " << int(c.x) << "," << int(c.y));
        EXPECT_EQ(mapped(c.mode, c.buttons, c.x, c.y), c.want);
    }
}

TEST(PadController, PadCountMappingLimitsAndUnrefreshedPads) {
    CController* c = controller();
    EXPECT_EQ(c->Setup(kModeAnalog, 5), 1);
    EXPECT_EQ(c->padCount, 3);
    key_config_reset();
    c->samples[0].data.buttons = kCross;
    EXPECT_EQ(c->MappedButtons(3), 0);
    EXPECT_EQ(c->MappedButtons(-1), 0);
    // Pads 1 and 2 are never read: their idle samples press nothing, not stick
    // up and stick left.
    EXPECT_EQ(c->MappedButtons(1), 0);
    EXPECT_EQ(c->MappedButtons(2), 0);
    c->samples[1].data.buttons = kCross;
    EXPECT_EQ(c->MappedButtons(1), kKeyCross);  // the extra bits are pad 0's only
    c->ClearSamples();
    EXPECT_EQ(c->samples[0].data.lx, 128);
    EXPECT_EQ(c->MappedButtons(0), 0);
    // Entries outside the tables are refused and change nothing.
    const auto before = *c;
    EXPECT_EQ(c->SetMapping(3, 1, 0, 0), 0);
    EXPECT_EQ(c->SetMapping(0, 1, kPadInputs, 0), 0);
    EXPECT_EQ(c->SetMapping(-1, 1, -1, 1), 0);
    EXPECT_EQ(std::memcmp(before.mapping, c->mapping, sizeof c->mapping), 0);
    EXPECT_EQ(c->SetMapping(2, 0x40000, kInputExtra2, 1), 1);
    c->samples[2].data.buttons = kExtra2;
    EXPECT_EQ(c->MappedButtons(2), 0x40000);
}

}  // namespace
