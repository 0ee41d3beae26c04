// The title menu: the cursor over both layouts with one pad and two, the
// special item's texts and attributes, the choose; the shell's requests
// taken without the menu, the 1500-frame idle limit restarted by input, the
// special position refused while locked; the task's choices.
#include <gtest/gtest.h>

#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

// Drives the title menu at two levels. Some tests call the draw, move, input and choice functions
// directly on title_menu_state and read what was printed back from text_entries. Others run
// title_menu_run as a slot 0 task, at times beside a second task that plays the pad, and take its
// result through g_result. The option words in engine_records decide whether the special item is
// open and which layout is used, so each test sets them before it draws or runs the menu.
class TitleMenuTest : public FlowTest {
protected:
    // With these words at zero a test starts with the special item locked and the six-position
    // layout. The base set-up runs first, so these zeros override whatever it leaves there.
    void SetUp() override {
        FlowTest::SetUp();
        for (EditionRecords& e : engine_records.stored) set_word(e.options, 21, 0);
        for (int w = 21; w <= 23; ++w) set_word(engine_records.current_options, w, 0);
    }
    // A word is stored low byte first: word 21 takes bytes 42 and 43, word 22 takes bytes 44 and
    // 45.
    static void set_word(EngineOptionBlock& b, int word, uint16_t v) {
        b.bytes[2 * word] = uint8_t(v);
        b.bytes[2 * word + 1] = uint8_t(v >> 8);
    }
    static void unlock_special() {
        for (EditionRecords& e : engine_records.stored) set_word(e.options, 21, 1);
    }
    // Fills only the raw pad buffers. A test that calls the draw or the input directly sets
    // title_menu_state.two_pads itself, because that flag is what those functions go by.
    static void pads(bool two) {
        for (uint8_t* b : pad_buffers) b[0] = 0, b[1] = 0x41;
        if (!two) pad_buffers[1][1] = 0xFF;
    }
    // The attribute and first code of the item printed at a position.
    static const TextEntry& item(int position) { return text_entries[100 + 10 * position]; }
};

TEST_F(TitleMenuTest, TheCursorSkipsTheTwoPlayerItemWithOnePadAndWrapsAtTheLayoutsEnds) {
    struct Case {
        const char* what;
        bool two_pads, seven;
        int8_t from;
        int32_t delta;
        int8_t to;
    } const cases[] = {
        {"one pad, down from 1", false, false, 1, 1, 3},   {"one pad, up from 3", false, false, 3, -1, 1},
        {"two pads, down from 1", true, false, 1, 1, 2},   {"two pads, up from 3", true, false, 3, -1, 2},
        {"six positions, up from 1", true, false, 1, -1, 6}, {"seven positions, up from 1", true, true, 1, -1, 7},
        {"six positions, down from 6", true, false, 6, 1, 1}, {"seven positions, down from 7", false, true, 7, 1, 1},
        {"a redraw keeps the cursor", true, false, 4, 0, 4},
    };
    for (const Case& c : cases) {
        pads(c.two_pads);
        // Word 22 chooses the layout: 0 gives six positions, 1 gives seven, and the wrap follows
        // it.
        set_word(engine_records.current_options, 22, c.seven ? 1 : 0);
        title_menu_state.two_pads = c.two_pads;
        title_menu_draw();
        // Written after the draw, because the draw puts the cursor back on position 1.
        title_menu_state.cursor = c.from;
        title_menu_move(c.delta);
        EXPECT_EQ(title_menu_state.cursor, c.to) << c.what;
        EXPECT_EQ(item(c.to).attribute, kMenuAttrCursor) << c.what;
        EXPECT_EQ(title_menu_last(), c.seven ? 7 : 6);
    }
}

// The draw prints the title and position 1 (the cursor) with attribute 0,
// the other items of the layout with 46 (the two-player and special items
// with two pads and the special open), in both layouts.
TEST_F(TitleMenuTest, TheDrawPrintsTheTitleAndTheCursorWith0AndTheOtherItemsWith46) {
    // Both conditions are needed here: a locked special or a single pad would print items in the
    // dim attribute instead of 46.
    unlock_special();
    pads(true);
    title_menu_state.two_pads = 1;
    for (const bool seven : {false, true}) {
        set_word(engine_records.current_options, 22, seven ? 1 : 0);
        title_menu_draw();
        const int last = seven ? 7 : 6;
        EXPECT_EQ(item(0).attribute, kMenuAttrCursor) << "the title, " << last << " positions";
        EXPECT_EQ(item(0).code, uint16_t('G')) << "the title's text";
        EXPECT_EQ(item(1).attribute, kMenuAttrCursor) << last << " positions";
        for (int p = 2; p <= last; ++p) EXPECT_EQ(item(p).attribute, kMenuAttrNormal) << "position " << p << " of " << last;
    }
}

TEST_F(TitleMenuTest, TheSpecialItemIsDimWhileLockedOrWithOnePad) {
    struct Case {
        const char* what;
        bool open, two_pads;
        uint8_t attribute;
        char first;
    } const cases[] = {
        {"locked", false, true, kMenuAttrDim, '?'},
        {"open with two pads", true, true, kMenuAttrNormal, 'S'},
        {"open with one pad", true, false, kMenuAttrDim, 'S'},
    };
    // The text follows the lock alone, while the attribute also needs the second pad: open with
    // one pad still prints 'S', but dim.
    for (const Case& c : cases) {
        for (EditionRecords& e : engine_records.stored) set_word(e.options, 21, c.open ? 1 : 0);
        set_word(engine_records.stored[1].options, 21, c.open ? 1 : 0);
        title_menu_state.two_pads = c.two_pads;
        title_menu_draw();
        EXPECT_EQ(title_menu_special_open(), c.open) << c.what;
        EXPECT_EQ(item(5).attribute, c.attribute) << c.what;
        EXPECT_EQ(item(5).code, uint16_t(c.first)) << c.what;
        // The two-player item ignores the lock and goes by the pads alone.
        EXPECT_EQ(item(2).attribute, c.two_pads ? kMenuAttrNormal : kMenuAttrDim) << c.what << ": the two-player item";
    }
    // All three editions must have the first clear mark.
    unlock_special();
    // Clearing the mark in one of the three records is enough to close the item again.
    set_word(engine_records.stored[2].options, 21, 0);
    EXPECT_FALSE(title_menu_special_open());
}

// START (0x0800) or cross (0x0040) on either pad chooses and returns the cursor, here 3. The sides
// are a bit mask: pad 0 gives 1, pad 1 gives 2, both give 3. A press that only moves returns -1,
// and no press returns 0.
TEST_F(TitleMenuTest, AChooseGivesTheCursorAndThePadsThatPressed) {
    struct Case {
        uint16_t pad0, pad1;
        int32_t result;
        uint8_t sides;
    } const cases[] = {{0x0800, 0, 3, 1}, {0, 0x0040, 3, 2}, {0x0040, 0x0800, 3, 3}, {0x4000, 0, -1, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        title_menu_state.two_pads = 1;
        title_menu_draw();
        title_menu_state.cursor = 3;
        active_sides = 0;
        // Cleared for each case, so a 1 found afterwards was set by this choose.
        continue_offered = ranking_allowed = 0;
        press(0, c.pad0), press(1, c.pad1);
        EXPECT_EQ(title_menu_input(), c.result);
        if (c.result > 0) {
            EXPECT_EQ(active_sides, c.sides);
            EXPECT_EQ(continue_offered, 1);
            EXPECT_EQ(ranking_allowed, 1);
        }
    }
    EXPECT_EQ(title_menu_choice(1), kChoiceArcade);
    EXPECT_EQ(title_menu_choice(4), kChoiceOptions);
    EXPECT_EQ(title_menu_choice(5), kChoiceKindTwo) << "the six-position layout's special item";
    EXPECT_EQ(title_menu_choice(6), kChoiceLeave);
}

// Carries the result out of the task, whose entry function returns nothing. Tests preset it to -7,
// which no case expects, so a task that never finishes fails the check.
int32_t g_result;
int g_frames;

// Runs title_menu_run as a task, the frames it took and its result.
void menu_run_task() {
    g_result = title_menu_run();
    task_end();
}

TEST_F(TitleMenuTest, TheShellsRequestsAreTakenWithoutTheMenu) {
    struct Case {
        int32_t request, choice;
    } const cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 8}, {6, 1}};
    run_flow([&] {
        for (const Case& c : cases) {
            play_mode_request = c.request;
            active_sides = 0;
            continue_offered = ranking_allowed = 0;
            g_result = -7;
            // No second task is passed, so no press is scripted: the result can come only from the
            // request.
            const int frames = run_slot0_task(menu_run_task, 100, nullptr, slot_after_);
            EXPECT_EQ(g_result, c.choice) << "request " << c.request;
            EXPECT_LE(frames, 2) << "request " << c.request << ": no menu";
            // The request is used up when taken; left in place, it would also bypass the menu on
            // the next run.
            EXPECT_EQ(play_mode_request, kPlayRequestNone);
            EXPECT_EQ(active_sides, 1);
            EXPECT_EQ(continue_offered, 1);
        }
    });
}

// With nothing pressed the menu returns 0 after 1500 idle frames; a press
// restarts the count.
TEST_F(TitleMenuTest, TheMenuTimesOutAfter1500IdleFramesAndInputRestartsTheCount) {
    // Static, because the task lambdas capture nothing and could not reach ordinary locals.
    static int press_at;
    static int frame;
    // The frame count starts at 1, so -1 never matches and stands for no press at all.
    for (int at : {-1, 400}) {
        press_at = at;
        run_flow([&] {
            frame = 0;
            play_mode_request = kPlayRequestNone;
            g_result = -7;
            run_slot0_task(
                [] {
                    g_result = title_menu_run();
                    task_end();
                },
                4000, [] {
                    for (;;) {
                        ++frame;
                        pad_states[0].pressed = frame == press_at ? 0x4000 : 0;
                        task_sleep(1);
                    }
                },
                slot_after_);
            g_frames = frame;
        });
        EXPECT_EQ(g_result, 0) << "the sleep result after the idle frames";
        // The press at frame 400 gives 400 + 1500 = 1900, and the run without one gives 1500. The
        // frame count starts with the task, before the menu accepts input, hence the 60 frames of
        // slack below.
        const int expected_menu = 1500 + (at > 0 ? at : 0);
        EXPECT_GE(g_frames, expected_menu) << "press at " << at;
        EXPECT_LE(g_frames, expected_menu + 60) << "press at " << at << ": the set-up and the fade-in";
    }
}

TEST_F(TitleMenuTest, TheSpecialPositionIsRefusedWhileLocked) {
    static int frame;
    // The locked case must come first, since nothing in the loop locks the item again.
    for (bool open : {false, true}) {
        if (open) unlock_special();
        // With one pad the cursor would skip position 2, and four downs would end on 6 instead of
        // 5.
        pads(true);
        run_flow([&] {
            frame = 0;
            play_mode_request = kPlayRequestNone;
            g_result = -7;
            run_slot0_task(
                [] {
                    g_result = title_menu_run();
                    task_end();
                },
                2000, [] {
                    for (;;) {
                        ++frame;
                        // Down four times (1, 2, 3, 4, 5) and choose.
                        const bool down = frame >= 100 && frame < 140 && frame % 10 == 0;
                        // Each press lasts one frame: downs at 100, 110, 120 and 130, then START
                        // at 200. The limit of 2000 leaves room for 1500 idle frames after that
                        // when the choose is refused.
                        pad_states[0].pressed = down ? 0x4000 : frame == 200 ? 0x0800 : 0;
                        task_sleep(1);
                    }
                },
                slot_after_);
        });
        EXPECT_EQ(g_result, open ? kChoiceKindTwo : kChoiceNone) << (open ? "open" : "locked");
    }
}

}  // namespace
}  // namespace galvo
