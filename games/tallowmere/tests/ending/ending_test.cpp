// The ending: the story typed a line every 32 frames as the text layer
// scrolls a quarter pixel a frame, rows of 30 cells, the rows' way over the
// text pages, the end byte and the pause of 161 frames; the finish handing
// only the active players to the name entry with a save request each frame;
// the epilogue script's actions at their waits and its closing; and the whole
// ending from its start with one player.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/tallowmere/data/ending_data.h"
#include "games/tallowmere/program/ending/ending.h"
#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "shell/save/system_update.h"

namespace tallowmere_test {
namespace {

constexpr uint32_t kMap = 0x28000;  // layer 1's map: two pages of 8 KB
constexpr uint32_t kRowStart = kMap + 0x600;

uint32_t cell_at(uint32_t offset) {
    uint32_t v;
    std::memcpy(&v, image_ptr(offset), 4);
    return v;
}

class EndingText : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        std::memset(image_ptr(kMap), 0xEE, kTileMapBytes);
        a5_wb(ending::kStep, 2);
        a5_wb(ending::kSubStep, 0);
        a5_wl(kLayer1CameraY, 0);
        a5_wl(ending::kTextRow, image_address(kRowStart));
        ending_text_page_flag = 0;
    }
    void TearDown() override {
        ending_text_page_flag = 0;
        MachineTest::TearDown();
    }
    // The story text from static storage (a console address, as the
    // program's data are).
    static void text(const std::string& t) {
        static char buffer[256];
        ASSERT_LT(t.size(), sizeof buffer);
        std::memcpy(buffer, t.c_str(), t.size() + 1);
        a5_wl(ending::kTextPointer, m68k_address(buffer));
    }
};

TEST_F(EndingText, ALineEvery32FramesThenTheEndAndAPauseOf161Frames) {
    text("AB/CD/@");
    std::vector<int> lines;
    int end = -1;
    uint32_t pointer = a5_rl(ending::kTextPointer);
    for (int frame = 1; frame <= 100 && end < 0; ++frame) {
        ending_text_step();
        if (a5_rl(ending::kTextPointer) != pointer && a5_b(ending::kSubStep) == 0) lines.push_back(frame);
        pointer = a5_rl(ending::kTextPointer);
        if (a5_b(ending::kSubStep) == 2) end = frame;
    }
    EXPECT_EQ(lines, (std::vector<int>{32, 64}));
    EXPECT_EQ(end, 96);
    // The end: the text planes blank, the layer-1 camera at 0 and 0x700000.
    EXPECT_EQ(cell_at(kRowStart) & 0xFFFF, 0xC020u);
    EXPECT_EQ(a5_rl(0x9208), 0u);
    EXPECT_EQ(a5_rl(kLayer1CameraY), 0x700000u);
    int pause = 0;
    while (a5_b(ending::kStep) == 2 && pause < 400) {
        ending_text_step();
        ++pause;
    }
    EXPECT_EQ(pause, 161);
    EXPECT_EQ(a5_b(ending::kStep), 4);
    EXPECT_EQ(a5_b(ending::kSubStep), 0);
}

TEST_F(EndingText, ARowHoldsThirtyCellsClearedFirst) {
    struct Case {
        int length;
    };
    for (const Case c : {Case{1}, Case{30}, Case{31}, Case{45}}) {
        SetUp();
        std::string line;
        for (int i = 0; i < c.length; ++i) line += static_cast<char>('A' + i % 26);
        text(line + "/@");
        a5_wl(kLayer1CameraY, kTextScrollStep);  // the next step types
        ending_text_step();
        for (int i = 0; i < kTextRowCells; ++i) {
            const uint32_t want = i < c.length ? 0xC000u + static_cast<uint32_t>('A' + i % 26) : 0u;
            ASSERT_EQ(cell_at(kRowStart + 128u * i), want) << "length " << c.length << " cell " << i;
        }
        EXPECT_EQ(cell_at(kRowStart + 128u * kTextRowCells), 0xEEEEEEEEu) << "past the row, length " << c.length;
        EXPECT_EQ(a5_rl(ending::kTextRow), image_address(kRowStart + 4)) << "length " << c.length;
        EXPECT_EQ(m68k_read_b(a5_rl(ending::kTextPointer)), '@') << "the whole line passed, length " << c.length;
    }
}

TEST_F(EndingText, RowsGoOnOverThePages) {
    struct Case {
        uint32_t from;
        int32_t flag;
        uint32_t to;
        int32_t flag_after;
    };
    const Case cases[] = {
        {kRowStart + 4 * 5, 0, kRowStart + 4 * 6, 0},             // inside a page
        {kRowStart + 4 * 31, 0, kRowStart + 0x2000, 1},           // the first time: the next page
        {kRowStart + 0x2000 + 4 * 31, 1, kRowStart, 1},           // after that: the page before
        {kRowStart + 4 * 31, 1, kRowStart + 0x2000, 1},           // the page before would leave the map
    };
    for (const Case& c : cases) {
        SetUp();
        text("A/@");
        a5_wl(ending::kTextRow, image_address(c.from));
        ending_text_page_flag = c.flag;
        a5_wl(kLayer1CameraY, kTextScrollStep);
        ending_text_step();
        EXPECT_EQ(a5_rl(ending::kTextRow), image_address(c.to)) << std::hex << c.from;
        EXPECT_EQ(ending_text_page_flag, c.flag_after) << std::hex << c.from;
    }
}

TEST_F(EndingText, FinishHandsOnlyTheActivePlayersToTheNameEntry) {
    struct Case {
        bool active[3];
    };
    const Case cases[] = {{{true, false, false}}, {{true, false, true}}, {{true, true, true}}, {{false, false, false}}};
    for (const Case& c : cases) {
        for (int n = 0; n < 3; ++n) {
            std::memset(a5_ptr(player_record(n)), 0x77, kPlayerRecordBytes);
            a5_wb(player_record(n), c.active[n] ? 1 : 0);
        }
        shell_clear_save_request();
        ending_finish();
        bool any = false;
        for (int n = 0; n < 3; ++n) {
            const uint16_t r = player_record(n);
            any = any || c.active[n];
            if (!c.active[n]) {
                EXPECT_EQ(a5_b(static_cast<uint16_t>(r + 96)), 0x77) << n;
                continue;
            }
            for (uint16_t b : {1, 98, 103}) EXPECT_EQ(a5_b(static_cast<uint16_t>(r + b)), 0) << n << " +" << b;
            for (uint16_t l : {8, 12, 16}) EXPECT_EQ(a5_rl(static_cast<uint16_t>(r + l)), 0u) << n << " +" << l;
            EXPECT_EQ(a5_b(static_cast<uint16_t>(r + pr::kClass)), 0x77 & 7) << n;
            EXPECT_EQ(a5_b(static_cast<uint16_t>(r + 96)), kNameEntryState) << n;
            EXPECT_EQ(a5_b(static_cast<uint16_t>(r + 97)), 0x77) << n << " the rest kept";
        }
        EXPECT_EQ(shell_save_requested(), any ? 1 : 0);
    }
    shell_clear_save_request();
}

TEST_F(EndingText, EpiloguePlacesOnlyAnActivePlayer) {
    for (const bool active : {true, false}) {
        const uint16_t r = player_record(0);
        std::memset(a5_ptr(r), 0x55, kPlayerRecordBytes);
        a5_wb(r, active ? 1 : 0);
        M68kRegs.A1 = a5_address(r);
        epilogue_player_place();
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + obj::x_pixel)), active ? 192 : 0x5555) << active;
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + obj::z_pixel)), active ? 96 : 0x5555) << active;
        EXPECT_EQ(a5_rl(static_cast<uint16_t>(r + obj::y)), active ? 0u : 0x55555555u) << active;
    }
}

struct SeamLog {
    SeamLog() { seam_log_keep(true); }
    ~SeamLog() { seam_log_keep(false); }
};

// The ending run once a frame as the game-mode task runs it, from `step`,
// with the players given active; (frame, step, sub-step) each time they
// change, frames counted from the first call.
struct StepAt {
    int frame, step, sub;
    bool operator==(const StepAt&) const = default;
};
std::ostream& operator<<(std::ostream& o, const StepAt& s) {
    return o << "{" << s.frame << ", " << s.step << ", " << s.sub << "}";
}

std::vector<StepAt> run_ending(uint8_t step, const bool (&active)[3], int frames, int* start_frame) {
    std::vector<StepAt> out;
    run_in_task(
        [&] {
            m68k_load_a5();
            for (int n = 0; n < 3; ++n) {
                a5_wb(player_record(n), active[n] ? 1 : 0);
                a5_wb(static_cast<uint16_t>(player_record(n) + pr::kClass), 2);
            }
            a5_wb(ending::kStep, step);
            a5_wb(kEndingFlag, 1);
            const int t0 = a5_rw(kFrameCounter);
            *start_frame = t0;
            int last_step = -1, last_sub = -1;
            while (a5_rw(kFrameCounter) - t0 < frames) {
                ending_dispatch();
                if (a5_b(ending::kStep) != last_step || a5_b(ending::kSubStep) != last_sub) {
                    last_step = a5_b(ending::kStep), last_sub = a5_b(ending::kSubStep);
                    out.push_back({a5_rw(kFrameCounter) - t0, last_step, last_sub});
                }
                sleep_frames(1);
            }
        },
        frames + 30);
    return out;
}

TEST(Ending, EpilogueScriptRunsItsActionsAtTheirWaitsThenCloses) {
    const ProgramState kept;
    const SeamLog log;
    int t0 = 0;
    const bool active[3] = {true, false, false};
    const std::vector<StepAt> steps = run_ending(6, active, 600, &t0);
    // The set-up frame, then the first wait of 180 and each entry's wait.
    std::vector<int> actions;
    for (const SeamCall& c : seam_log())
        if (c.name == "epilogue_action") actions.push_back(c.frame - t0);
    int at = 180;
    std::vector<int> want;
    for (const EpilogueEntry& e : kEpilogueScript) {
        if (e.command == 0) want.push_back(at);
        at += e.wait;
    }
    EXPECT_EQ(actions, want);
    // The closing entry's wait runs out and the finish step follows.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), (StepAt{at, 8, 0}));
    EXPECT_EQ(a5_b(kEndingFlag), 0) << "the ending flag cleared";
    EXPECT_EQ(a5_b(static_cast<uint16_t>(player_record(0) + 96)), kNameEntryState);
    shell_clear_save_request();
}

TEST(Ending, AScriptIndexPastItsEndClosesTheEpilogue) {
    const ProgramState kept;
    const SeamLog log;
    int frames = -1;
    run_in_task(
        [&] {
            m68k_load_a5();
            a5_wb(ending::kStep, 6);
            a5_wb(ending::kStage, 2);
            a5_ww(ending::kScriptIndex, kEpilogueEntries);
            a5_ww(ending::kWait, 1);
            const int t0 = a5_rw(kFrameCounter);
            ending_dispatch();
            frames = a5_rw(kFrameCounter) - t0;
        },
        20);
    EXPECT_EQ(frames, 1) << "read at once, closed with no wait";
    EXPECT_EQ(a5_b(ending::kStep), 8);
    for (const SeamCall& c : seam_log()) EXPECT_NE(c.name, "epilogue_action");
}

TEST_F(EndingText, AStepOffTheTableRunsNothing) {
    for (uint8_t step : {1, 7, 10, 255}) {
        a5_wb(ending::kStep, step);
        a5_wl(kLayer1CameraY, 0x1234);
        ending_dispatch();
        EXPECT_EQ(a5_b(ending::kStep), step);
        EXPECT_EQ(a5_rl(kLayer1CameraY), 0x1234u) << int{step};
    }
}

int story_lines() {
    int lines = 0;
    for (const uint8_t* p = kEndingStory; *p != 0x40; ++p) lines += *p == 0x2F ? 1 : 0;
    return lines;
}

TEST(Ending, FromItsStartWithOnePlayerToTheNameEntry) {
    const ProgramState kept;
    int t0 = 0;
    const bool active[3] = {false, true, false};
    const std::vector<StepAt> steps = run_ending(0, active, 1300, &t0);
    constexpr int F = 15;                           // a whole fade in this task
    const int typed_end = F + 32 * (story_lines() + 1) - 1;  // the first text step runs at F
    const int paused = typed_end + 161;
    const int finish = paused + 1 + 3 * F + 150 + 550;  // the closing text, then the epilogue
    const std::vector<StepAt> want = {{F, 2, 0}, {typed_end, 2, 2}, {paused, 4, 0}, {finish, 8, 0}};
    EXPECT_EQ(steps, want);
    const uint16_t placed = player_record(1), idle = player_record(0);
    EXPECT_EQ(a5_b(static_cast<uint16_t>(placed + 96)), kNameEntryState);
    EXPECT_EQ(a5_b(static_cast<uint16_t>(idle + 96)), 0);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(idle + obj::x_pixel)), 0) << "an inactive player is not placed";
    shell_clear_save_request();
}

}  // namespace
}  // namespace tallowmere_test
