// The mission texts: the codes' rules on a record of our own (typed codes with
// a click and the wait, '%' and '/' neither, the period one column back, an
// empty line pair), the five records' heads, and the task: interlude_busy
// cleared only once the whole text is out, in every plane.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/mission_texts/mission_texts.h"
#include "games/mira2/tests/screens/screens_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_frame;
using mira2_test::run_body;
using mira2_test::run_cycle;

class MissionTexts : public mira2_test::ScreensTest {};

uint16_t glyph_at(int column, int row, int plane = 0) {
    return text_cell_glyph(text_cell_address(column, row, plane));
}

// Start (36, 4), attribute 17, 5 frames a typed code.
const uint8_t kRecord[] = {36, 4, 17, 0, 5, 0, 'A', 'B', '%', '%', 'C', '/', ' ', 'D', '.',
                           '"', 'E', '/', '/', 'F', '@'};

const uint8_t* g_record = nullptr;

uint16_t tall(char c) { return mission_font[static_cast<uint8_t>(c - 65)]; }

TEST_F(MissionTexts, EachCodeFollowsItsRuleAndOnlyTypedCodesClickAndWait) {
    g_record = kRecord;
    int clicks = 0, c_seen = -1;
    uint8_t last_write = 0;
    text_planes_clear();
    const int frames = run_body(
        [] {
            request_rings_reset();
            text_planes_clear();
            mission_text_type(g_record);
        },
        200, [&](int f) {
            const uint8_t w = game_state.sound_pads.sound_write;
            clicks += (w - last_write) & 63;
            last_write = w;
            if (c_seen < 0 && glyph_at(36, 8) == tall('C')) c_seen = f;
        });
    // A, B, C, ' ', D, '.', '"', E, F typed: nine codes of 5 frames.
    EXPECT_EQ(frames, 9 * 5);
    EXPECT_EQ(clicks, 9);
    // "%%" places C right after B's wait: no delay of their own.
    EXPECT_EQ(c_seen, 2 * 5);
    for (int plane = 0; plane < 3; ++plane) {
        // Start (36, 4) in every plane (the record is in no position table).
        EXPECT_EQ(glyph_at(36, 4, plane), tall('A')) << plane;
        EXPECT_EQ(glyph_at(35, 4, plane), tall('A') + 16) << plane;  // the tall letter's lower half
        EXPECT_EQ(text_cell_attribute(text_cell_address(36, 4, plane)), 17);
        EXPECT_EQ(glyph_at(36, 5, plane), tall('B'));
        EXPECT_EQ(glyph_at(36, 6, plane), kBlankGlyph);
        EXPECT_EQ(glyph_at(36, 8, plane), tall('C'));
        // '/': back to the line's first cell, two columns back; ' ' one cell on.
        EXPECT_EQ(glyph_at(34, 4, plane), kBlankGlyph);
        EXPECT_EQ(glyph_at(34, 5, plane), tall('D'));
        // The period one column back from the cursor, the cursor's cell left blank.
        EXPECT_EQ(glyph_at(33, 6, plane), '.');
        EXPECT_EQ(text_cell_attribute(text_cell_address(33, 6, plane)), 17);
        EXPECT_EQ(glyph_at(34, 6, plane), kBlankGlyph);
        EXPECT_EQ(glyph_at(34, 7, plane), '"');
        EXPECT_EQ(glyph_at(34, 8, plane), tall('E'));
        // "//": an empty line pair, F four columns on.
        for (int row = 4; row < 10; ++row) {
            EXPECT_EQ(glyph_at(32, row, plane), kBlankGlyph);
            EXPECT_EQ(glyph_at(31, row, plane), kBlankGlyph);
        }
        EXPECT_EQ(glyph_at(30, 4, plane), tall('F'));
    }
}

TEST_F(MissionTexts, EveryRecordStartsAt36And4WithAttribute17And5FramesACode) {
    for (int stage = 0; stage < kMissionTexts; ++stage) {
        const uint8_t* r = mission_texts[stage];
        EXPECT_EQ(r[0], 36) << stage;
        EXPECT_EQ(r[1], 4);
        EXPECT_EQ(r[2] | r[3] << 8, 17);
        EXPECT_EQ(r[4] | r[5] << 8, 5);
        // Ended within the planes' reach, and no line longer than a column
        // from row 4.
        int n = 0, cells = 0;
        for (; r[6 + n] != '@'; ++n) {
            ASSERT_LT(n, 400) << stage;
            cells = r[6 + n] == '/' ? 0 : cells + 1;
            EXPECT_LE(cells, 28) << stage;
        }
    }
}

struct TaskRun {
    int busy_last = -1;  // the last frame interlude_busy was 136
    int cleared = -1;    // the first frame it was 0
    int typed = 0;
};

TaskRun run_mission_task(uint8_t stage) {
    static TaskRun r;
    static uint8_t g_stage;
    r = {};
    g_stage = stage;
    run_cycle(600, [] {
        request_rings_reset();
        game_state.flow.stage_number = g_stage;
        game_state.flow.interlude_busy = 136;
        task_create(8, mission_text_task);
        task_create(15, [] {
            for (;;) {
                if (game_state.flow.interlude_busy == 136) r.busy_last = g_frame;
                if (r.cleared < 0 && game_state.flow.interlude_busy == 0) {
                    r.cleared = g_frame;
                    r.typed = game_state.sound_pads.sound_write;
                }
                task_sleep(1);
            }
        });
    });
    return r;
}

TEST_F(MissionTexts, TheTaskClearsTheBusyByteOnlyOnceTheWholeTextIsOut) {
    text_planes_clear();
    const TaskRun r = run_mission_task(1);
    int typed = 0;
    for (const uint8_t* c = mission_texts[1] + 6; *c != '@'; ++c) typed += *c != '%' && *c != '/';
    // The task starts in frame 0 and waits 5 frames after each typed code.
    EXPECT_EQ(r.cleared, typed * 5);
    EXPECT_EQ(r.busy_last, typed * 5 - 1);
    EXPECT_EQ(r.typed, typed % 64);
    // The first letter, 'T' after three '%', in every plane.
    for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(glyph_at(36, 7, plane), tall('T')) << plane;
}

TEST_F(MissionTexts, AStagePastTheTableTypesNothingAndClearsTheBusyByte) {
    text_planes_clear();
    const TaskRun r = run_mission_task(5);
    EXPECT_EQ(r.cleared, 0);
    EXPECT_EQ(r.typed, 0);
    EXPECT_EQ(glyph_at(36, 4), kBlankGlyph);
}

TEST_F(MissionTexts, AWaitOf0FramesTypesTheWholeTextInOneFrame) {
    static const uint8_t kNoWait[] = {36, 4, 17, 0, 0, 0, 'A', 'B', '/', 'C', '@'};
    g_record = kNoWait;
    text_planes_clear();
    const int frames = run_body([] { mission_text_type(g_record); }, 400);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(glyph_at(36, 5), tall('B'));
    EXPECT_EQ(glyph_at(34, 4), tall('C'));
}

}  // namespace
