// The ending: the story typed a line every 32 frames as the text layer
// scrolls a quarter pixel a frame, rows of 30 cells, the rows' way over the
// text pages, the end byte and the pause of 161 frames; the finish handing
// only the active players to the name entry with a save request each frame;
// the epilogue script's twenty actors in their groups, an actor skipped while
// list A is full, list A empty at the end, and its closing; and the whole
// ending from its start with one player.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/tallowmere/data/ending_data.h"
#include "games/tallowmere/program/ending/ending.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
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

// A task after task 0x00 that looks at list A once a frame while the
// epilogue runs: each script actor made that frame (routine 0), the number
// of live list-A objects while the scene runs, and, when `block` names a
// frame span, list A's pools taken (their slots left unused) over it.
struct EpilogueWatch {
    struct Made {
        int frame, actor;
        bool operator==(const Made&) const = default;
    };
    std::vector<Made> made;
    int last_scene_frame = -1, live_at_last = -1;
    int t0 = 0, block_from = -1, block_to = -1;
    std::vector<uint32_t> taken;
};
EpilogueWatch& watch() {
    static EpilogueWatch w;
    return w;
}
std::ostream& operator<<(std::ostream& o, const EpilogueWatch::Made& m) {
    return o << "{" << m.frame << ", " << m.actor << "}";
}
[[noreturn]] void watch_task() {
    for (;;) {
        EpilogueWatch& w = watch();
        const int frame = a5_rw(kFrameCounter) - w.t0;
        if (a5_b(ending::kStep) == 6 && a5_b(ending::kStage) == 2) {
            int live = 0;
            for (int i = 0; i < 32; ++i) {
                const uint32_t s = a5_address(static_cast<uint16_t>(kListASlots + i * kObjectBytes));
                if (obj_b(s, obj::active) == 0) continue;
                ++live;
                if (obj_w(s, obj::type) == 124 && obj_b(s, obj::routine) == 0) w.made.push_back({frame, obj_b(s, 54)});
            }
            w.last_scene_frame = frame, w.live_at_last = live;
        }
        if (frame == w.block_from) {
            for (M68kRoutine take : {obj_alloc_a_low, obj_alloc_a_high})
                for (take(); M68kRegs.C == 0; take()) w.taken.push_back(M68kRegs.A1);
        }
        if (frame == w.block_to) {
            for (uint32_t s : w.taken) {
                M68kRegs.A0 = s;
                obj_free_a();
            }
            w.taken.clear();
        }
        sleep_frames(1);
    }
}

// The epilogue from its set-up with one player, watched.
void epilogue_watched(int block_from, int block_to, int frames) {
    watch() = EpilogueWatch{};
    watch().block_from = block_from, watch().block_to = block_to;
    run_in_task(
        [] {
            m68k_load_a5();
            a5_wb(player_record(0), 1);
            a5_wb(ending::kStep, 6);
            a5_wb(kEndingFlag, 1);
            watch().t0 = a5_rw(kFrameCounter);
            m68k_set_low_b(M68kRegs.D0, 0x30);
            M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(watch_task));
            task_create();
            for (;;) {
                ending_dispatch();
                sleep_frames(1);
            }
        },
        frames);
}

// The frames (from the epilogue's first) at which our script makes each
// actor: after the set-up frame and the first wait of 180, 16 frames after
// each actor and 300 after a group's last (groups 0-3, 4, 5-9, 10-15,
// 16-19).
std::vector<EpilogueWatch::Made> actors_due(int* closing) {
    std::vector<EpilogueWatch::Made> due;
    int at = 180;
    for (int n = 0; n < 20; ++n) {
        due.push_back({at, n});
        at += n == 3 || n == 4 || n == 9 || n == 15 || n == 19 ? 300 : 16;
    }
    *closing = at;
    return due;
}

TEST(Ending, EpilogueScriptMakesTheTwentyActorsInTheirGroupsThenCloses) {
    const ProgramState kept;
    int closing = 0;
    const std::vector<EpilogueWatch::Made> due = actors_due(&closing);
    epilogue_watched(-1, -1, closing + 200);
    EXPECT_EQ(watch().made, due);
    // The closing entry's wait, then the finish; every actor has left.
    EXPECT_EQ(watch().last_scene_frame, closing + kEpilogueClosingWait - 1);
    EXPECT_EQ(watch().live_at_last, 0) << "list A empty at the end";
    EXPECT_EQ(a5_b(ending::kStep), 8);
    EXPECT_EQ(a5_b(kEndingFlag), 0) << "the ending flag cleared";
    EXPECT_EQ(a5_b(static_cast<uint16_t>(player_record(0) + 96)), kNameEntryState);
    shell_clear_save_request();
}

// With list A full when actor 4 is due it is not made; the script goes on
// and actor 5 comes at its time.
TEST(Ending, WithListAFullAnActorIsSkippedAndTheScriptGoesOn) {
    const ProgramState kept;
    int closing = 0;
    std::vector<EpilogueWatch::Made> due = actors_due(&closing);
    const int four = due[4].frame;
    epilogue_watched(four - 1, four + 1, four + 400);
    due.erase(due.begin() + 4);
    due.resize(5);
    std::vector<EpilogueWatch::Made> made = watch().made;
    if (made.size() > 5) made.resize(5);
    EXPECT_EQ(made, due);
    shell_clear_save_request();
}

TEST(Ending, AScriptIndexPastItsEndClosesTheEpilogue) {
    const ProgramState kept;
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
    const std::vector<StepAt> steps = run_ending(0, active, 3300, &t0);
    constexpr int F = 15;                           // a whole fade in this task
    const int typed_end = F + 32 * (story_lines() + 1) - 1;  // the first text step runs at F
    const int paused = typed_end + 161;
    int epilogue = 180;  // the first wait, then the script's waits
    for (const EpilogueEntry& e : kEpilogueScript) epilogue += e.wait;
    const int finish = paused + 1 + 3 * F + 150 + epilogue;  // the closing text, then the epilogue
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
