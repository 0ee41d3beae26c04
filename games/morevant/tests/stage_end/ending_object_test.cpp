// The ending object (type 192) run whole in the program: its seven
// darkening steps of colours 0x20-0x7F ten frames apart (a palette request
// each), the stage word borrowed for the ending's palette, the page
// programs (system tasks 0x5C, 0x18, 0x0C) started one after another and
// each waited for through its slot's state byte, the colour intensity's 29
// values, and what it leaves for the next loop; the palette rows' fade task
// (system task 0x68): 32 steps 3 frames apart over the rows its parameter
// selects, black at the end, a request after every step but the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/program/stage_end/ending_object.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/tests/stage_end/stage_end_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kColour20 = 0xF400 + 2 * 0x20, kColour7F = 0xF400 + 2 * 0x7F;
constexpr uint32_t kColour1F = 0xF400 + 2 * 0x1F, kColour80 = 0xF400 + 2 * 0x80;

struct EndingSeen {
    std::vector<int> fade_frames;       // frames at which colour 0x20 changed
    std::vector<uint8_t> intensities;   // the values cell $67 took, in order
    std::vector<uint8_t> requests;      // $0331 at each change of colour 0x20
    int ended = -1;
};
EndingSeen e;
uint8_t g_loop = 0;

// A page program: notes its entry, parameter and frame, runs 3 frames, ends.
template <uint8_t kEntry>
void page_program() {
    const uint8_t parameter = cells::b(kSystemTaskSlots + kTaskParameter + *reg_y.b);
    note("task " + std::to_string(kEntry) + " " + std::to_string(parameter) + " slot " + std::to_string(*reg_y.b) +
         " at " + std::to_string(frames_run()));
    system_task_wait(1, 3);
    note("task " + std::to_string(kEntry) + " done at " + std::to_string(frames_run()));
    system_task_wait(0, 0);
}

void ending_rom() {
    // The colour list of stage word 0x11: its first colour 0x1234.
    rom_word(kColourListBank, kColourLists + 2 * 0x11, 0x0100);
    rom_word(kColourListBank, kColourLists + 0x0100, 0x1234);
}

void arm_ending() {
    system_task_start(0, 0, 0);
    xr_init_object_slots();
    cells::set_w(0x028D, 8);
    cells::b(0x0291) = g_loop;
    cells::b(0x14BA) = 0;
    cells::b(0x028F) = 3;
    cells::b(0x0278) = 4;
    cells::set_w(kColour20, 0x7FFF);
    cells::set_w(kColour7F, 0x0421);
    cells::set_w(kColour1F, 0x7FFF);
    cells::set_w(kColour80, 0x7FFF);
    start_object(kEndingObjectType, 0, 0x0100, 0x0100);
}

void track_ending() {
    static uint16_t last = 0x7FFF;
    static uint8_t last_intensity = 0;
    if (frames_run() == 0) last = 0x7FFF, last_intensity = 0;
    if (cells::w(kColour20) != last) {
        last = cells::w(kColour20);
        e.fade_frames.push_back(frames_run());
        e.requests.push_back(cells::b(kPaletteRequest));
    }
    const uint8_t v = *direct_cell(0x67);
    if (v != last_intensity) {
        last_intensity = v;
        e.intensities.push_back(v);
    }
    if (e.ended < 0 && slot_of_type(kEndingObjectType) == 0 && frames_run() > 0) e.ended = frames_run();
}

class EndingObjectTest : public StageEndRunTest {
protected:
    void play(uint8_t loop) {
        g_loop = loop;
        e = {};
        frames_run() = 0;
        task_log().clear();
        stage_end_seen() = {};
        test_program().bodies[0x5C / 4] = page_program<0x5C>;
        test_program().bodies[0x18 / 4] = page_program<0x18>;
        test_program().bodies[0x0C / 4] = page_program<0x0C>;
        test_program().arm = arm_ending;
        test_program().frame_work = track_ending;
        run(700, ending_rom);
    }
    static std::vector<std::string> task_notes() {
        std::vector<std::string> v;
        for (const std::string& s : task_log())
            if (s.rfind("task ", 0) == 0) v.push_back(s);
        return v;
    }
};

TEST_F(EndingObjectTest, ItDarkensSevenTimesRunsThePagesInTurnAndSetsUpTheNextLoop) {
    play(0);
    // Seven steps ten frames apart: white keeps 24 of its 31 in each component.
    ASSERT_EQ(e.fade_frames.size(), 7u);
    for (size_t i = 1; i < e.fade_frames.size(); ++i) EXPECT_EQ(e.fade_frames[i] - e.fade_frames[i - 1], 10) << i;
    EXPECT_EQ(cells::w(kColour20), 24 | 24 << 5 | 24 << 10);
    EXPECT_EQ(cells::w(kColour7F), 0) << "a dim colour ends black, each component floored at 0";
    EXPECT_EQ(cells::w(kColour1F), 0x7FFF) << "colours below 0x20 are left";
    EXPECT_EQ(cells::w(kColour80), 0x7FFF) << "colours from 0x80 are left";
    for (size_t i = 1; i < e.requests.size(); ++i)
        EXPECT_EQ(static_cast<uint8_t>(e.requests[i] - e.requests[i - 1]), 1) << "a palette request each step " << i;
    // The ending's palette from the colour list of stage word 0x11; the stage word put back.
    EXPECT_EQ(cells::w(0xF400 + 2 * 193), 0x1234);
    EXPECT_EQ(cells::w(0x028D), 8);
    // The page programs one after another, each waited for.
    const std::vector<std::string> notes = task_notes();
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0].substr(0, 19), "task 92 42 slot 144");
    EXPECT_EQ(notes[2].substr(0, 18), "task 24 0 slot 144");
    EXPECT_EQ(notes[4].substr(0, 18), "task 12 4 slot 120");
    EXPECT_EQ(notes[1].substr(0, 12), "task 92 done");
    EXPECT_EQ(notes[3].substr(0, 12), "task 24 done");
    EXPECT_EQ(notes[5].substr(0, 12), "task 12 done");
    // The intensity from 0xFD down to 0xE1 (29 values), then back to nothing.
    std::vector<uint8_t> expected;
    for (int v = 0xFD; v >= 0xE1; --v) expected.push_back(static_cast<uint8_t>(v));
    ASSERT_GE(e.intensities.size(), expected.size());
    EXPECT_EQ(std::vector<uint8_t>(e.intensities.begin(), e.intensities.begin() + 29), expected);
    // Its sounds: the music switched at its start and again before the last page.
    const std::vector<int>& sounds = stage_end_seen().sounds;
    ASSERT_GE(sounds.size(), 4u);
    EXPECT_EQ(std::vector<int>(sounds.end() - 4, sounds.end()), (std::vector<int>{0xF1, 0x14, 0xF6, 0xA0}));
    // The scroll words cleared, the map buffer filled, the layer cells set.
    EXPECT_EQ(cells::w(0x0318), 0x1800);
    EXPECT_EQ(cells::w(0x031A), 0x0800);
    EXPECT_EQ(cells::w(0x1889), 0);
    EXPECT_EQ(cells::w(0x188D), 0);
    EXPECT_EQ(*wram7f(0x9000) | *wram7f(0x9001) << 8, 0x21BF) << "the map buffer at $7F:9000";
    EXPECT_EQ(*direct_cell(0x4E) & 4, 4);
    EXPECT_EQ(*direct_cell(0x50) & 4, 4);
    EXPECT_EQ(*direct_cell(0x52) & 8, 8);
    EXPECT_EQ(*direct_cell(0x5A), 5);
    EXPECT_EQ(*direct_cell(0x65), 0x90);
    // The next loop.
    ASSERT_GE(e.ended, 0);
    EXPECT_EQ(cells::b(0x0291), 1);
    EXPECT_EQ(cells::b(0x0278), 7);
    EXPECT_EQ(cells::b(0x1F9D), 0);
    EXPECT_EQ(cells::b(0x028F), 0);
    EXPECT_EQ(cells::b(0x14BA), 1);
    EXPECT_EQ(live_in_19_to_49(), 0) << "its slot is free";
}

TEST_F(EndingObjectTest, OnALaterLoopThePageParameterAndTheNextStageFollowTheCountBeforeItRises) {
    play(1);
    const std::vector<std::string> notes = task_notes();
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[2].substr(0, 9), "task 24 1");
    EXPECT_EQ(cells::b(0x0291), 2);
    EXPECT_EQ(cells::b(0x1F9D), 7);
}

class PaletteRowsFadeTest : public StageEndRunTest {};

TEST_F(PaletteRowsFadeTest, ItDarkensTheSelectedRows32Times3FramesApartEndingThemBlack) {
    static std::vector<int> changes;
    static int ended = -1;
    static uint8_t requests_at_start = 0;
    changes.clear();
    ended = -1;
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        // Parameter 1: the list at offset 0x20 marks rows 2 and 9.
        for (uint32_t i = 0; i < 256; ++i) cells::set_w(0xF400 + 2 * i, 0x7FFF);
        requests_at_start = cells::b(kPaletteRequest);
        system_task_start(0x68, 1, 0x78);
    };
    test_program().frame_work = [] {
        static uint16_t steps = 0;
        const uint16_t now = cells::w(kSystemTaskSlots + 0x78 + 0x0B);
        if (frames_run() == 0) steps = 0;
        if (now != steps) {
            steps = now;
            changes.push_back(frames_run());
        }
        if (ended < 0 && !changes.empty() && cells::b(kSystemTaskSlots + 0x78) == 0) ended = frames_run();
    };
    run(110, [] {
        rom_words(0, kFadeRowListOffsets, {0x0000, 0x0020});
        rom_word(0, kFadeRowLists + 0x20 + 2 * 2, 1);
        rom_word(0, kFadeRowLists + 0x20 + 2 * 9, 0x8000);
    });
    // The step count 32, lowered after each step to 31 ... 0: a step every 3 frames.
    ASSERT_EQ(changes.size(), 32u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 3) << i;
    EXPECT_EQ(ended, changes.back());
    for (uint32_t i = 0; i < 256; ++i) {
        const bool selected = i / 16 == 2 || i / 16 == 9;
        EXPECT_EQ(cells::w(0xF400 + 2 * i), selected ? 0 : 0x7FFF) << i;
    }
    EXPECT_EQ(static_cast<uint8_t>(cells::b(kPaletteRequest) - requests_at_start), 31);
}

TEST(DarkenColourTest, EachComponentLosesOneDownToZero) {
    struct Case {
        uint16_t in, out;
    } const cases[] = {{0x0000, 0x0000}, {0x7FFF, 0x7BDE}, {0x0001, 0x0000}, {0x0020, 0x0000},
                       {0x0400, 0x0000}, {0x0421, 0x0000}, {0x2D6B, 0x294A}, {0x801F, 0x801E}};
    for (const Case& c : cases) EXPECT_EQ(darken_colour(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace morevant::test
