// The frame entry and the game flow: counter, latches, the freeze switch,
// power-on, the flow tables with states inside and outside them, the attract
// cycle up to its demonstration, a start press, the restart, the command ring
// and the renderer's window.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/port/renderer.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;
using pellam_test::queue_entry;

// The default saved switch bytes: free play, extend list 2.
void default_switches() {
    mem.switches_a_port = static_cast<uint8_t>(~0x0F);
    mem.switches_b_port = static_cast<uint8_t>(~0x30);
}

void idle_inputs() {
    mem.input_ports[kInputSystem] = 0xFF;
    mem.input_ports[kInputPlayer1] = 0xFF;
    mem.input_ports[kInputPlayer2] = 0xFF;
}

void start_machine() {
    machine_after_reset();
    default_switches();
    idle_inputs();
}

struct Flow {
    int mode, phase, state, substate, step;
    bool operator==(const Flow&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Flow& f) {
    return o << "(" << f.mode << "," << f.phase << "," << f.state << "," << f.substate << "," << f.step << ")";
}
Flow flow() { return {mem.game_mode, mem.game_phase, mem.game_state, mem.game_substate, mem.game_step}; }
void set_flow(Flow f) {
    mem.game_mode = static_cast<uint8_t>(f.mode);
    mem.game_phase = static_cast<uint8_t>(f.phase);
    mem.game_state = static_cast<uint8_t>(f.state);
    mem.game_substate = static_cast<uint8_t>(f.substate);
    mem.game_step = static_cast<uint8_t>(f.step);
}

TEST(PellamFrame, CounterAndLatches) {
    start_machine();
    set_be16(mem.frame_count, 0x00FF);
    mem.input_ports[kInputSystem] = 0xFE;   // start 1 pressed (active low)
    mem.input_ports[kInputPlayer1] = 0xF7;  // right
    mem.input_ports[kInputPlayer2] = 0xEF;  // up
    mem.video_latch_a = 1;
    mem.video_latch_b = 1;
    mem.scroll_position = 0x37;
    tr_frame();
    EXPECT_EQ(be16(mem.frame_count), 0x0100);  // the carry reaches the high byte
    EXPECT_EQ(mem.input_latch[0], 0x01);
    EXPECT_EQ(mem.input_latch[1], 0x08);
    EXPECT_EQ(mem.input_latch[2], 0x10);
    EXPECT_EQ(mem.scroll_x, 0x37);
    EXPECT_EQ(mem.video_reg_a, 1);
    EXPECT_EQ(mem.video_reg_b, 1);
}

TEST(PellamFrame, PendingColumnIsWrittenUpward) {
    start_machine();
    for (int k = 0; k < 27; ++k) {
        mem.column_list[k] = static_cast<uint8_t>(0x40 + k);
        mem.column_list[32 + k] = static_cast<uint8_t>(k + 1);
    }
    const int column = 9;
    mem.column_cell = tile_codes() + 31 * 32 + column;  // bottom row
    mem.column_pending = 1;
    tr_scroll_latch();
    for (int row = 0; row < 32; ++row) {
        const int k = 31 - row;
        const uint8_t code = tile_codes()[32 * row + column];
        const uint8_t colour = tile_colours()[32 * row + column];
        if (row >= 5) {
            EXPECT_EQ(code, 0x40 + k) << "row " << row;
            EXPECT_EQ(colour, k + 1) << "row " << row;
        } else {
            EXPECT_EQ(code, kBlankTile) << "row " << row;  // rows 0..4 untouched
            EXPECT_EQ(colour, 0) << "row " << row;
        }
        EXPECT_EQ(tile_codes()[32 * row + column + 1], kBlankTile);  // the next column untouched
    }
}

TEST(PellamFrame, FreezeSwitchStopsTheGameButNotTheCounterOrInputs) {
    start_machine();
    mem.switches_b_port = static_cast<uint8_t>(~0xB0);
    mem.input_ports[kInputPlayer1] = 0xFE;
    tr_frame();
    EXPECT_EQ(be16(mem.frame_count), 1);
    EXPECT_EQ(mem.input_latch[1], 0x01);
    EXPECT_EQ(flow(), (Flow{0, 0, 0, 0, 0}));  // power-on did not run
    EXPECT_EQ(mem.boot_frame_flag, 0);
}

TEST(PellamFrame, PowerOnLastsOneFrame) {
    start_machine();
    overlay_put(13, 25, 0x41, 1);  // a notice cell of the port's overlay
    mem.in_play = 1;
    mem.timers.result_timer = 7;
    mem.timers.more[3] = 7;
    set_be16(mem.phase_timer, 99);
    std::memset(mem.sprite_ram, 0, sizeof mem.sprite_ram);
    tr_frame();
    EXPECT_EQ(flow(), (Flow{1, 0, 0, 0, 0}));
    EXPECT_EQ(mem.boot_frame_flag, 1);
    EXPECT_EQ(mem.screen_busy, 1);
    EXPECT_EQ(queue_entry(0), 0x032Cu);
    EXPECT_EQ(queue_entry(1), 0x0000u);
    EXPECT_EQ(queue_entry(2), kCommandFree);
    EXPECT_EQ(renderer.overlay[25][13].code, kOverlayEmpty);
    EXPECT_EQ(mem.in_play, 0);
    EXPECT_EQ(be16(mem.phase_timer), 0);
    EXPECT_EQ(mem.timers.result_timer, 0);
    EXPECT_EQ(mem.timers.more[3], 0);
    EXPECT_EQ(mem.video_latch_a, 1);
    EXPECT_EQ(mem.sprite_ram[0], kSpriteHidden);
    EXPECT_EQ(mem.sprite_ram[kSpriteRamBytes - 1], kSpriteHidden);

    tr_frame();  // attract: the boot flag goes, the seed runs
    EXPECT_EQ(mem.boot_frame_flag, 0);
    EXPECT_EQ(flow(), (Flow{1, 1, 0, 0, 0}));
}

TEST(PellamFrame, Mode255RunsNothing) {
    start_machine();
    mem.switches_a_port = static_cast<uint8_t>(~0x4F);
    tr_frame();
    EXPECT_EQ(mem.game_mode, 255);
    for (int i = 0; i < 5; ++i) tr_frame();
    EXPECT_EQ(flow(), (Flow{255, 0, 0, 0, 0}));
    EXPECT_EQ(be16(mem.frame_count), 6);
}

// A state byte outside its table (a damaged stored state) restarts that
// level without running anything past the table; states inside run.
TEST(PellamFlow, DispatchInsideAndOutsideTheTables) {
    struct Case {
        Flow before, after;
    };
    const Case cases[] = {
        // Inside: the attract seed moves to phase 1; demo set-up to state 1.
        {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}},
        {{1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}},
        {{1, 1, 4, 0, 0}, {1, 1, 4, 0, 0}},  // the demonstration holds
        // Outside: the level and those below it go to 0.
        {{1, 6, 3, 2, 1}, {1, 0, 0, 0, 0}},
        {{1, 200, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {{1, 1, 5, 7, 7}, {1, 1, 0, 0, 0}},
        {{1, 4, 5, 0, 0}, {1, 4, 0, 0, 0}},
        {{1, 5, 3, 0, 0}, {1, 5, 0, 0, 0}},
        {{2, 4, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {{2, 0, 3, 1, 1}, {2, 0, 0, 0, 0}},
        {{2, 1, 5, 0, 0}, {2, 1, 0, 0, 0}},
        {{2, 2, 5, 0, 0}, {2, 2, 0, 0, 0}},
        {{2, 3, 4, 9, 0}, {2, 3, 0, 0, 0}},
        // A mode outside the table other than the intended 255.
        {{3, 1, 1, 1, 1}, {3, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        start_machine();
        set_flow(c.before);
        tr_frame();
        EXPECT_EQ(flow(), c.after) << "from " << c.before;
    }
}

TEST(PellamFlow, AttractReachesItsDemonstrationAndStartBeginsAGame) {
    harness::run_console([] {
        // Frames as the port runs them: its two command drains, then the program.
        const auto frame = [] {
            tr_command_drain_one();
            tr_command_drain_one();
            tr_frame();
        };
        start_machine();
        for (int i = 0; i < 10; ++i) frame();
        EXPECT_EQ(flow(), (Flow{1, 1, 4, 0, 0}));
        EXPECT_EQ(mem.in_play, 0);

        mem.input_ports[kInputSystem] = static_cast<uint8_t>(~kInputStart1);
        frame();
        EXPECT_EQ(mem.game_mode, 2);
        EXPECT_EQ(mem.in_play, 1);
        EXPECT_EQ(mem.two_players, 0);
        idle_inputs();
        // The opening's 312 frames, then the stage.
        for (int i = 0; i < 400 && !(flow() == Flow{2, 1, 2, 0, 0}); ++i) frame();
        EXPECT_EQ(flow(), (Flow{2, 1, 2, 0, 0}));  // the stage runs
    });
}

TEST(PellamFlow, RestartAfterNameEntry) {
    start_machine();
    set_flow({2, 3, 3, 1, 1});
    tr_frame();
    EXPECT_EQ(flow(), (Flow{0, 0, 0, 0, 0}));
    EXPECT_EQ(port.frame_shell_request, 2);
    tr_frame();
    EXPECT_EQ(mem.game_mode, 1);  // the next frame is power-on
}

TEST(PellamFlow, StartDuringNameEntryBeginsANewGame) {
    start_machine();
    set_flow({2, 3, 1, 0, 0});
    mem.input_ports[kInputSystem] = static_cast<uint8_t>(~kInputStart2);
    tr_frame();
    EXPECT_EQ(flow(), (Flow{2, 0, 0, 0, 0}));
    EXPECT_EQ(mem.two_players, 1);
}

TEST(PellamFrame, CommandRingRunsTheOldestWhenFull) {
    start_machine();
    for (int i = 0; i < kCommandEntries + 1; ++i) {
        cpu.a = 3;
        cpu.b = static_cast<uint8_t>(0x40 + i);
        cpu.x = mem.wave_a;
        tr_queue_command();
        EXPECT_EQ(cpu.x, mem.wave_a) << "the caller's registers are kept";
    }
    // The oldest (colour 0x40) was carried out, not lost; entry 32 took its place.
    EXPECT_EQ(mem.text_colour, 0x40);
    EXPECT_EQ(mem.command_read.get(), mem.command_queue + 2);
    EXPECT_EQ(queue_entry(0), 0x0360u);
    EXPECT_EQ(queue_entry(1), 0x0341u);
    EXPECT_EQ(queue_entry(31), 0x035Fu);
    EXPECT_EQ(mem.command_write.get(), mem.command_queue + 2);
}

TEST(PellamFrame, RenderWindowFollowsTheFineScroll) {
    struct Case {
        uint8_t scroll;
        uint16_t x_a;
    };
    const Case cases[] = {{0, 187}, {7, 180}, {8, 187}, {0xFD, 182}};
    for (const Case& c : cases) {
        start_machine();
        port.display_offset[0] = 5;
        port.display_offset[1] = 5;
        mem.scroll_x = c.scroll;
        tr_render_window();
        EXPECT_EQ(port.tile_layer_params_a[0], c.x_a) << int(c.scroll);
        EXPECT_EQ(port.tile_layer_params_a[1], 0xEF00);
        EXPECT_EQ(port.tile_layer_params_b[0], 187);
        EXPECT_EQ(port.tile_layer_params_b[1], 0xEF00);
        EXPECT_EQ(port.display_offset[0], 0);
        EXPECT_EQ(port.display_offset[1], 0);
    }
}

}  // namespace

namespace {

using namespace pellam;

TEST(PellamFlow, Waits) {
    pellam_test::machine_after_reset();
    // A frame wait loaded with 240 moves on in the 240th frame after the load.
    set_be16(mem.phase_timer, 240);
    int frames = 0;
    do ++frames;
    while (!tr_frame_wait() && frames < 1000);
    EXPECT_EQ(frames, 240);
    EXPECT_NE(cpu.carry, 0);

    // A tick wait counts only on the frames whose low 6 bits are 0.
    uint8_t timer = 2;
    int moved_on_at = -1;
    for (int f = 1; f <= 200 && moved_on_at < 0; ++f) {
        set_be16(mem.frame_count, static_cast<uint16_t>(f));
        if (tr_tick_wait(timer)) moved_on_at = f;
    }
    EXPECT_EQ(moved_on_at, 128);

    mem.screen_busy = 1;
    EXPECT_TRUE(tr_screen_wait());
    mem.screen_busy = 0;
    EXPECT_FALSE(tr_screen_wait());
}

}  // namespace
