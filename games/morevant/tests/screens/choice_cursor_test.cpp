// Type 101: the choice cursor's rows, moves and confirms, its sixteen
// displays, its modes and the scroll driver, run through the object pass
// frame by frame (the pad's new presses $02BC put in before each pass).
#include "games/morevant/program/screens/choice_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

// The first slot handed out after xr_init_object_slots. run_choice drops the number it gets back,
// and state() and the tests read this fixed slot instead, so another allocation order would make
// them look at the wrong object.
constexpr int kSlot = 19;

// Frame by frame: the new presses and the port's pad word of each frame.
struct Frame {
    uint8_t pressed = 0;
    uint16_t pad = 0;
};
// The lambdas handed to the fixture capture nothing, so the script, the heard sounds and the extra
// set-up pass through these globals; SetUp empties them before each test.
std::vector<Frame> g_frames;
std::vector<int> g_sounds;
void (*g_setup)() = nullptr;

uint16_t map_word(uint32_t offset) { return rd16(wram7f(kMapBuffer + offset)); }

// The rows as the frame's end sees them: "upper/lower" cursor words.
std::string rows() {
    auto hex = [](uint16_t v) {
        char s[8];
        std::snprintf(s, sizeof s, "%04X", v);
        return std::string(s);
    };
    return hex(map_word(kChoiceUpperRow)) + hex(map_word(kChoiceUpperRow + 2)) + "/" +
           hex(map_word(kChoiceLowerRow)) + hex(map_word(kChoiceLowerRow + 2));
}

// Loops for good: system_task_wait gives up the frame, and the run's frame count ends the loop.
// Past the script's end an empty Frame is used. Both inputs are rewritten in each frame, so a
// press lasts one frame and does not repeat into the next.
void body() {
    for (int frame = 0;; ++frame) {
        const Frame f = frame < static_cast<int>(g_frames.size()) ? g_frames[frame] : Frame{};
        cells::b(kChoicePressed) = f.pressed;
        video.pad_words = f.pad;
        object_tasks_run(0);
        system_task_wait(1, 1);
    }
}

class ChoiceCursorTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        g_frames.clear();
        g_sounds.clear();
        g_setup = nullptr;
        // The game's sounds (the system commands 0xF0 and above left out).
        sound_command_observer = [](int32_t c) {
            if ((c & 0xFF) < 0xF0) g_sounds.push_back(c & 0xFF);
        };
        test_program().bodies[0] = body;
        test_program().frame_work = [] { note(rows()); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        video.pad_words = 0;
        TaskRunTest::TearDown();
    }
    // A type-101 object of `variant` in slot 19 with $14D2 = mode and $1FB5 = enable.
    void run_choice(int frames, uint8_t variant, uint8_t mode, uint8_t enable) {
        // Statics, because the arm lambda captures nothing and is called later, inside run().
        static uint8_t v, m, e;
        v = variant, m = mode, e = enable;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            uint16_t slot = 0;
            xr_alloc_object_slot(slot);
            obj::at(slot, obj::kType) = kChoiceType;
            obj::at(slot, obj::kState) = kObjFirstStart;
            obj::at(slot, obj::kParameter) = v;
            cells::b(kChoiceMode) = m;
            cells::b(kChoiceEnable) = e;
            // Last, so that a test's set-up can overwrite the cells above and its own allocations
            // come after the cursor's slot.
            if (g_setup != nullptr) g_setup();
        };
        run(frames);
    }
    static uint8_t state() { return obj::at(obj::slot(kSlot), obj::kState); }
};

// The cursor is two tiles wide: 244E 244F on the row where it stands, the empty tile 2045 twice on
// the other.
const std::string kUpper = "244E244F/20452045", kLower = "20452045/244E244F";

TEST_F(ChoiceCursorTest, TheCursorStartsOnTheUpperRowAndEachMoveSwapsTheRows) {
    // Frame 1 draws; presses of 0x04, 0x08 and 0x20 move it, one a frame;
    // the frames between have none.
    g_frames = {{}, {0x04}, {}, {0x08}, {0x20}};
    run_choice(6, 0, 0, 1);
    // A frame logs two entries, the rows and then "F" with its number, so frame n's rows stand at
    // index 2 x (n - 1): frame 4's press of 0x08 shows at 6. Eleven entries reach index 10, the
    // sixth frame, which runs past the script with no press.
    ASSERT_GE(task_log().size(), 11u);
    EXPECT_EQ(task_log()[0], kUpper);
    EXPECT_EQ(task_log()[2], kLower);
    EXPECT_EQ(task_log()[4], kLower) << "no press, no move";
    EXPECT_EQ(task_log()[6], kUpper);
    EXPECT_EQ(task_log()[8], kLower);
    EXPECT_EQ(task_log()[10], kLower);
    EXPECT_EQ(g_sounds, (std::vector<int>{0x37, 0x37, 0x37}));
    EXPECT_EQ(obj::at(obj::slot(kSlot), kChoiceField), 0) << "on the lower row";
    EXPECT_NE(state(), 0) << "still waiting for a confirm";
}

TEST_F(ChoiceCursorTest, AConfirmReportsTheRowCountsItAndEndsTheCursor) {
    // 0x14 is 0x10 with 0x04: it reports 4, the upper row, and makes no 0x37 sound, so the confirm
    // wins and the move is not made.
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        uint8_t result;
        std::vector<int> sounds;
    } const cases[] = {
        {"confirm on the upper row", {{}, {0x10}}, 4, {0x63}},
        {"a move, then confirm on the lower row", {{}, {0x04}, {0x10}}, 0, {0x37}},
        {"confirm and move in one frame confirm", {{}, {0x14}}, 4, {0x63}},
        {"the port's pad bit 0x40 confirms with $02BC at 0", {{}, {0x00, 0x0040}}, 4, {0x63}},
        {"the port's other bits do not", {{}, {0x00, 0x0020}}, 0xEE, {}},
    };
    // The cases share one SetUp, so the log, the frame count and the sounds are emptied by hand
    // before each run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task_log().clear();
        frames_run() = 0;
        g_frames = c.frames;
        g_sounds.clear();
        g_setup = [] {
            // Seeds that tell a write from none: 0xEE is neither result, and 6 turning into 7
            // shows a count rather than a stored 1.
            cells::b(kChoiceResult) = 0xEE;
            cells::b(kChoiceDone) = 6;
        };
        run_choice(5, 0, 0, 1);
        EXPECT_EQ(cells::b(kChoiceResult), c.result);
        EXPECT_EQ(g_sounds, c.sounds);
        EXPECT_EQ(cells::b(kChoiceDone), c.result == 0xEE ? 6 : 7);
        EXPECT_EQ(state() == 0, c.result != 0xEE) << "deleted once confirmed";
    }
}

// The displays' start in the test: notes its +0x07, then waits for ever.
void display_start() {
    note("display " + std::to_string(obj::f(obj::kParameter)));
    // Waiting instead of returning matters: a start that returns ends the pass, and the displays
    // in later slots would not start in this frame.
    for (;;) object_task_wait(0, 0);
}

TEST_F(ChoiceCursorTest, WithoutTheCursorSixteenDisplaysAreMadeInOneFrame) {
    test_program().types[kChoiceDisplayType].start = display_start;
    run_choice(1, 0, 0, 0);
    // The pass logs first, then the frame's end: sixteen starts, the rows, the frame's mark. The
    // rows read 0000, not the empty tile 2045, because nothing wrote them.
    std::vector<std::string> expected;
    for (int i = 0; i < 16; ++i) expected.push_back("display " + std::to_string(i));
    expected.push_back("00000000/00000000");  // no rows drawn
    expected.push_back("F1");
    expected.push_back("back");
    EXPECT_EQ(task_log(), expected) << "the displays take +0x07 = 0 to 15 and start in the same pass";
    EXPECT_EQ(state(), 0) << "the cursor object is deleted";
}

TEST_F(ChoiceCursorTest, SpawnsThatFindNoSlotAreSkipped) {
    // Only five slots left after the cursor's own.
    test_program().types[kChoiceDisplayType].start = display_start;
    g_setup = [] {
        // Of 31 slots the cursor holds one and five stay free, so 25 are filled; eleven of the
        // sixteen spawns then find none.
        for (int i = 0; i < 31 - 1 - 5; ++i) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
            obj::at(s, obj::kType) = 37;
            obj::at(s, obj::kState) = 1;
            // A sleep count far past the one frame run, so these fillers hold their slots and do
            // nothing else.
            obj::at(s, kObjSleepCount) = 0xFF;
        }
    };
    run_choice(1, 0, 0, 0);
    int displays = 0;
    for (const std::string& t : task_log()) displays += t.rfind("display ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(displays, 5);
    EXPECT_EQ(state(), 0);
}

TEST_F(ChoiceCursorTest, TheModeByteSelectsTheCursorOrAHold) {
    struct Case {
        uint8_t mode;
        uint8_t mode_after;
        uint8_t collect_after;
        uint16_t table;  // +0x3F:+0x3E, 0 for none
        bool drawn;
    } const cases[] = {
        {0x80, 0x80, 9, 0, true},             // mode 0 (bit 7 ignored): the cursor
        {1, 0, 9, kChoiceScriptHold1, false},
        {0x81, 0, 9, kChoiceScriptHold1, false},
        {2, 0, 0, kChoiceScriptHold2, false},
        {3, 3, 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.mode});
        task_log().clear();
        frames_run() = 0;
        // 9 differs from the 0 that mode 2 stores, so a 9 left at the end means the mode did not
        // touch the flag.
        g_setup = [] { cells::b(kCollectFlag) = 9; };
        run_choice(2, 0, c.mode, 1);
        EXPECT_EQ(cells::b(kChoiceMode), c.mode_after);
        EXPECT_EQ(cells::b(kCollectFlag), c.collect_after);
        const uint32_t slot = obj::slot(kSlot);
        EXPECT_EQ(obj::at(slot, 0x3E) | obj::at(slot, 0x3F) << 8, c.table);
        EXPECT_EQ(task_log()[0] == kUpper, c.drawn);
        EXPECT_NE(state(), 0) << "the holds and the cursor stay";
    }
}

TEST_F(ChoiceCursorTest, AReturningStartEndsThePassForTheFrame) {
    // Mode 3 in slot 19, an object of the test's own in slot 20: the pass
    // ends at slot 19 in the first frame, so slot 20 starts in the second.
    test_program().types[150].start = [] {
        note("slot 20");
        for (;;) object_task_wait(0, 0);
    };
    // Without the rows in the log, what is left is the order of slot 20's start against the frame
    // marks.
    test_program().frame_work = nullptr;
    g_setup = [] {
        uint16_t s = 0;
        xr_alloc_object_slot(s);
        obj::at(s, obj::kType) = 150;
        obj::at(s, obj::kState) = kObjFirstStart;
    };
    run_choice(2, 0, 3, 1);
    EXPECT_EQ(task_log(), (std::vector<std::string>{"F1", "slot 20", "F2", "back"}));
}

TEST_F(ChoiceCursorTest, TheScrollDriverTakesItsStagesPlaceAndMovesTheCameraAPixelAFrame) {
    // Stage 0x81, checkpoint 1: 2 x 0x81 = 0x102 keeps 0x02 and its carry,
    // + 1 + 1 = 4, r = 16.
    g_setup = [] {
        // An entry is four bytes, x then y with the low byte first, so place 4 starts at 4 x 4 =
        // 16 and reads 0x1234 and 0x0078.
        cells::b(0x028D) = 0x81;
        cells::b(0x028F) = 1;
        *rom_ptr(0, kScrollDriverPlaces + 16) = 0x34;
        *rom_ptr(0, kScrollDriverPlaces + 17) = 0x12;
        *rom_ptr(0, kScrollDriverPlaces + 18) = 0x78;
        *rom_ptr(0, kScrollDriverPlaces + 19) = 0x00;
        // The low byte is the part below a pixel: one pixel adds 0x100, so 0x00FF80 becomes
        // 0x010080 after frame 1 and 0x010380 after frame 4, with the 0x80 kept.
        cells::set_l(0x15DC, 0x00FF80);
    };
    test_program().frame_work = [] { note(std::to_string(cells::l(0x15DC))); };
    run_choice(4, 1, 0, 1);
    const uint32_t slot = obj::slot(kSlot);
    EXPECT_EQ(obj::at_w(slot, obj::kX), 0x1234);
    EXPECT_EQ(obj::at_w(slot, obj::kY), 0x0078);
    EXPECT_EQ(*ppu_reg(0x2101), 1);
    EXPECT_EQ(obj::at(slot, 0x3E) | obj::at(slot, 0x3F) << 8, kScrollDriverScript);
    EXPECT_EQ(task_log()[0], std::to_string(0x010080)) << "the pixel word's carry reaches the top byte";
    EXPECT_EQ(task_log()[2], std::to_string(0x010180));
    EXPECT_EQ(task_log()[6], std::to_string(0x010380));
}

// Uses no fixture, so it clears the memory and attaches the machine state itself, and does both
// again at the end for the tests after it.
TEST(ChoiceTiles, ThePairWritesTheNextTileOrTheEmptyTileTwice) {
    emu_memory_clear();
    machine_state_attach(true);
    struct Case {
        uint16_t a, second;
    } const cases[] = {{0x244E, 0x244F}, {0x2045, 0x2045}, {0x0000, 0x0001}};
    // The second word is the first plus one, 0x244E giving 0x244F, save for the empty tile 0x2045,
    // which is repeated. Zero counts as an ordinary tile and gives 0x0001.
    for (const Case& c : cases) {
        *reg_a.w = c.a;
        *reg_x.w = 0x100;
        xr_map_put_tile_pair();
        EXPECT_EQ(map_word(0x100), c.a);
        EXPECT_EQ(map_word(0x102), c.second);
    }
    emu_memory_clear();
    machine_state_attach(true);
}

}  // namespace
}  // namespace morevant::test
