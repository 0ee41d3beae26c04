// The player's special moves by weapon kind (entries 13-19 of the handler
// table) and their end (player_sequences.h).
#include "games/morevant/program/attacks/move_runs.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_events.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"

namespace morevant {

using namespace player;

namespace {

constexpr uint32_t kRequest = 0x14E3, kKindFourOut = 0x14E7, kSavedFastMove = 0x14F8;
constexpr uint8_t kPose = 0x13;

void pose() { obj::f(obj::kScriptWanted) = kPose; }

[[noreturn]] void done() {
    b(kRequest) = 0;
    xr_player_special_move_end();
}

}  // namespace

void xr_player_special_move_0() {
    pose();
    xr_player_special_move_0_run();
}

void xr_player_special_move_1() {
    pose();
    xr_player_special_move_1_run();
}

void xr_player_special_move_2() {
    xr_player_special_move_2_start();
    if (*reg_a.b == 1) {
        do {
            player_wait();
            xr_player_ground_probe();
        } while (b(kRequest) != 0);
    } else {
        // No group B slot: no move. The request is taken and the fast
        // movement flag put back, which the move would do at its end (the
        // letter leaves both set: the flag stuck and the move asked again
        // every frame).
        b(kRequest) = 0;
    }
    b(kFastMove) = b(kSavedFastMove);
    xr_player_special_move_end();
}

void xr_player_special_move_3() {
    pose();
    xr_player_spawn_pair_17();
    player_count_down(0x3F);
    done();
}

void xr_player_special_move_4() {
    if (b(kKindFourOut) == 0 && b(kGroupBFree) >= 3) {
        pose();
        player_count_down(0x10);
        xr_player_spawn_trio_15();
    }
    done();
}

void xr_player_special_move_5() {
    pose();
    xr_player_special_move_5_run();
}

void xr_player_special_move_6() {
    xr_player_special_move_6_start();
    player_count_down(0x3F);
    done();
}

void player_count_down(uint8_t n) {
    for (obj::f(kCountdown30) = n; obj::f(kCountdown30) != 0; --obj::f(kCountdown30)) {
        player_wait();
        xr_player_ground_probe();
    }
}

void xr_player_special_move_end() {
    xr_player_special_move_finish();
    player_restart(player_main_loop_body);
}

}  // namespace morevant
