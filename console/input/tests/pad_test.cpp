// The pad: its record, the pad script played from the first frame, and the
// hooks through which tests move buttons and stick at chosen vertical blanks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/kernel.h"
#include "console/input/pad.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/pad_script.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/input/pad_testhooks.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::ctrl;

// The part of a record the tests compare. The timestamp is left out, since it changes with console
// time, and the defaulted equality lets whole vectors be compared at once.
struct Frame {
    uint32_t buttons;
    uint8_t x, y;
    bool operator==(const Frame&) const = default;
};

// Lets gtest print frames when a comparison fails. The casts to int matter: a uint8_t would be
// streamed as a character, not a number.
std::ostream& operator<<(std::ostream& os, const Frame& f) {
    return os << "{0x" << std::hex << f.buttons << std::dec << ", " << int(f.x) << ", " << int(f.y) << "}";
}

// Reads the pad once per frame, frames 0 .. n-1 (frame k after k vertical blanks).
std::vector<Frame> read_frames(int n) {
    std::vector<Frame> out;
    for (int i = 0; i < n; ++i) {
        CtrlData d{};
        EXPECT_EQ(ReadBufferPositive(&d, 1), 1);
        out.push_back({d.buttons, d.lx, d.ly});
        // Waiting after the read makes entry 0 the sample before the first blank. It also means
        // the function returns n blanks after it was called.
        console::display::WaitVblankStart();
    }
    return out;
}

constexpr Frame kIdle{0, 128, 128};

TEST(Pad, RecordIsTheLatestSampleAtOnce) {
    harness::run_console([] {
        EXPECT_EQ(SetSamplingMode(kModeAnalog), kModeDigital);  // the previous mode
        EXPECT_EQ(SetSamplingMode(kModeAnalog), kModeAnalog);
        // A refused mode returns before the stored mode is touched, so the pad stays analog here.
        EXPECT_LT(SetSamplingMode(2), 0);
        console::DelayThread(5000);
        CtrlData d[3];
        // Filling with a non-zero pattern gives the reserved-byte check below its force: a zero
        // there must have been written by the read.
        std::memset(d, 0xAA, sizeof d);
        const uint64_t before = console::now_us();
        EXPECT_EQ(ReadBufferPositive(d, 3), 3);
        EXPECT_EQ(console::now_us(), before);  // reading never waits
        for (const CtrlData& r : d) {
            EXPECT_EQ(r.timestamp, static_cast<uint32_t>(before));
            EXPECT_EQ(r.buttons, 0u);
            EXPECT_EQ(r.lx, 128);  // an idle stick is centred, not up and left
            EXPECT_EQ(r.ly, 128);
            for (uint8_t b : r.reserved) EXPECT_EQ(b, 0);
        }
        EXPECT_LT(ReadBufferPositive(nullptr, 1), 0);
        EXPECT_LT(ReadBufferPositive(d, 0), 0);
        // The array holds three records, but a count above 64 is refused before anything is
        // written.
        EXPECT_LT(ReadBufferPositive(d, 65), 0);
    });
}

struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<Frame> frames;  // frames 0 .. n-1
};

TEST(Pad, ScriptDrivesButtonsAndStickFrameByFrame) {
    const Frame cross{kCross, 128, 128};
    // In the second case "+1" counts from the frame of the line above, 2, so START falls on frame
    // 3, and a press without "for" lasts one frame. UP+L covers frames 2 and 3, so frame 3 shows
    // all three buttons and frame 4 none.
    const ScriptCase cases[] = {
        {"hold until release, by name and number", "1 hold CROSS\n3 hold 0x10000\n4 release cross\n5 end\n",
         {kIdle, cross, cross, {kCross | kExtra1, 128, 128}, {kExtra1, 128, 128}, kIdle}},
        {"press for frames, joined buttons, relative frames", "2 press UP+L for 2 # comment\n+1 press START\n",
         {kIdle, kIdle, {kUp | kL, 128, 128}, {kUp | kL | kStart, 128, 128}, {0, 128, 128}, kIdle}},
        {"the end of a script releases every button and centres the stick", "0 hold SQUARE\n0 stick 200 10\n2 end\n",
         {{kSquare, 200, 10}, {kSquare, 200, 10}, kIdle, kIdle}},
        {"without an end line the script ends a frame after its last change", "1 hold R\n2 stick 0 255\n",
         {kIdle, {kR, 128, 128}, {kR, 0, 255}, kIdle, kIdle}},
        {"an end cuts a press short", "0 press CIRCLE for 10\n2 end\n", {{kCircle, 128, 128}, {kCircle, 128, 128}, kIdle, kIdle}},
        {"release all, stick centre", "0 hold LEFT DOWN\n0 stick 1 2\n1 release all\n1 hold TRIANGLE\n2 stick centre\n3 end\n",
         {{kLeft | kDown, 1, 2}, {kTriangle, 128, 128}, {kTriangle, 128, 128}, kIdle}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = harness::test_config();
        config.pad_script = harness::temp_dir("pad") + "/script.txt";
        harness::write_file(config.pad_script, c.script, std::strlen(c.script));
        std::vector<Frame> got;
        // The expected list sets how many frames are read, so its trailing idle entries check that
        // the released state lasts. The lambda fills `got` by reference for the comparison after
        // the run.
        const auto r = harness::run_console(config, [&] { got = read_frames(static_cast<int>(c.frames.size())); });
        // The script's end releases the pad but does not end the run; the entry function still
        // returns normally.
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
        EXPECT_EQ(got, c.frames);
    }
}

TEST(Pad, MalformedScriptsAreRefusedWithTheirLine) {
    // Messages count script lines from 1 and name the line that failed. Frames may repeat but not
    // go back: 3 after 5 is refused.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"1 hold CROSS\n2 hold JUMP\n", "line 2: 'JUMP' is not a button"},
        {"5 hold UP\n3 release UP\n", "line 2: frame 3 comes before the line above"},
        {"x hold UP\n", "line 1: 'x' is not a frame number"},
        {"1 wiggle\n", "line 1: unknown command 'wiggle'"},
        {"1 stick 256 0\n", "line 1: 'stick' needs two values 0-255, or 'centre'"},
        {"1 press UP for 0\n", "line 1: 'for' needs a number of frames of 1 or more"},
        {"1 end\n2 hold UP\n", "line 2: nothing may follow 'end'"},
        {"1 hold\n", "line 1: no buttons given"},
        {"1 hold UP+\n", "line 1: 'UP+' is not a button"},
        {"99999999999 hold UP\n", "line 1: '99999999999' is not a frame number"},
        {"7\n", "line 1: a frame number and a command are needed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<console::PadEvent> events{{}};
        std::string error;
        EXPECT_FALSE(console::parse_pad_script(c.script, &events, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(events.empty());
    }
}

TEST(Pad, RunWithAMalformedScriptEndsAsBadOptionsBeforeTheModuleRuns) {
    auto config = harness::test_config();
    config.pad_script = harness::temp_dir("pad") + "/bad.txt";
    // 12 is the length of the text with its newline and without the terminating null.
    harness::write_file(config.pad_script, "1 hold JUMP\n", 12);
    bool ran = false;
    const auto r = harness::run_console(config, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(r.exit_code, console::kExitBadOptions);
    EXPECT_NE(r.message.find("line 1: 'JUMP' is not a button"), std::string::npos) << r.message;

    // Nothing is written at this path: a script that cannot be read must end the run with the same
    // exit code as a malformed one.
    config.pad_script = harness::temp_dir("pad") + "/missing.txt";
    const auto missing = harness::run_console(config, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(missing.exit_code, console::kExitBadOptions);
}

TEST(Pad, HooksChangeThePadAtTheirBlanksInOrder) {
    using namespace console::test;
    std::vector<Frame> got;
    harness::run_console([&] {
        pad_hold(kCross, 1);
        // UP is down at blanks 2 and 3 and up again at 4, as the expected list shows.
        pad_press(kUp, 2, 2);
        pad_release(kCross, 3);
        pad_stick(255, 0, 3);
        // Two changes for one blank apply in the order they were made.
        pad_release(kSquare, 5);
        // Made after the release for the same blank, so SQUARE ends up held at 5. The opposite
        // order would leave it released.
        pad_hold(kSquare, 5);
        // Also centres the stick, which has stood at 255, 0 since blank 3.
        pad_release_all(6);
        // This hold is made when blank 6 arrives, after the release queued for that blank, so
        // SELECT survives it and stays down.
        console::test::at_vblank(6, [] { pad_hold(kSelect); });  // kNow inside an event: blank 6
        // Eight reads with a wait after each leave the run at blank 8, where the calls below
        // start.
        got = read_frames(8);
        pad_press(kStart);  // from now on, for one frame
        EXPECT_EQ(pad_sample().buttons, kSelect | kStart);
        console::display::WaitVblankStart();
        EXPECT_EQ(pad_sample().buttons, kSelect);
        std::string error;
        // The last argument places the script's frame 0 at the next blank. L therefore shows after
        // one wait, and the "end" at frame 1 takes effect after the second.
        EXPECT_TRUE(pad_play_script("0 hold L\n1 end\n", &error, console::display::GetVcount() + 1));
        console::display::WaitVblankStart();
        EXPECT_EQ(pad_sample().buttons, kSelect | kL);
        console::display::WaitVblankStart();
        // The script's end releases every button, the hook's SELECT too.
        EXPECT_EQ(pad_sample().buttons, 0u);
    });
    // The index is the blank number, so each entry can be checked against the calls above.
    const std::vector<Frame> want = {kIdle,
                                     {kCross, 128, 128},
                                     {kCross | kUp, 128, 128},
                                     {kUp, 255, 0},
                                     {0, 255, 0},
                                     {kSquare, 255, 0},
                                     {kSelect, 128, 128},
                                     {kSelect, 128, 128}};
    EXPECT_EQ(got, want);
}

}  // namespace
