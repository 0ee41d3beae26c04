// Runs the translated program the way the port's frame loop does, without
// the picture: two queued commands, the status lines (not during name
// entry), then one program frame. Also the flow's levels as one value.
#pragma once
#include <ostream>

#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"

namespace pellam_test {

struct Triple {
    int mode, phase, state;
    bool operator==(const Triple&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Triple& t) {
    return o << "(" << t.mode << "," << t.phase << "," << t.state << ")";
}
inline Triple triple() { return {pellam::mem.game_mode, pellam::mem.game_phase, pellam::mem.game_state}; }

inline void loop_frame() {
    using namespace pellam;
    tr_command_drain_one();
    tr_command_drain_one();
    if (!(mem.game_mode == 2 && mem.game_phase == 3 && mem.game_state == 2)) {
        status_wireless_counter_clear();
        player_status_draw(0);
        player_status_draw(1);
        status_counter_step();
    }
    tr_frame();
}

// The machine after the port's start: reset, the default saved switch bytes
// (free play), no input, the status lines' run cells, the shell request of a
// start-up.
inline void machine_started(bool free_play = true) {
    using namespace pellam;
    machine_after_reset();
    mem.switches_a_port = static_cast<uint8_t>(~(free_play ? 0x0F : 0x00));
    mem.switches_b_port = static_cast<uint8_t>(~0x30);
    mem.input_ports[kInputSystem] = 0xFF;
    mem.input_ports[kInputPlayer1] = 0xFF;
    mem.input_ports[kInputPlayer2] = 0xFF;
    status_cells_reset();
    port.frame_shell_request = 255;
}

}  // namespace pellam_test
