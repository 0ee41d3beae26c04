// The player runner and the players' stage set-up (player_runner.h).
#include "games/tallowmere/program/players/player_runner.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/camera/playfield.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_attacks.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_control.h"
#include "games/tallowmere/program/players/player_entry.h"
#include "games/tallowmere/program/players/player_hits.h"
#include "games/tallowmere/program/players/player_knockdown.h"
#include "games/tallowmere/program/players/player_stage_exit.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace {

// Handlers by sub-mode / 4; a sub-mode outside a list runs nothing.
const M68kRoutine kScriptedHandlers[] = {player_enter, player_ready, player_appear, player_stage_exit};
const M68kRoutine kControlHandlers[] = {player_stand, player_walk, player_jump, player_trapped};
const M68kRoutine kHitHandlers[] = {player_stagger, player_held, player_knockback, player_knockdown,
                                    player_life_lost};

template <size_t N>
void run_handler(const M68kRoutine (&table)[N], uint32_t p) {
    const uint8_t sub_mode = pb(p, pl::kSubMode);
    if (sub_mode % 4 != 0 || sub_mode / 4 >= N) return;
    with_record(p, table[sub_mode / 4]);
}

constexpr uint8_t kContinueState = 8;
constexpr uint8_t kContinueCountStart = 11;

// Mode 6: the player leaves play. The record goes on to the join task's
// continue; the score and the class stay for the continue and the name
// entry; the game gets one step easier for the players still in.
void player_leave(uint32_t p) {
    set_pb(p, pl::kActive, 0);
    set_pb(p, pl::kVisible, 0);
    set_pl(p, pl::kX, 0);
    set_pl(p, pl::kY, 0);
    set_pl(p, pl::kZ, 0);
    set_pb(p, pl::kJoinShown, 0);
    set_pb(p, pl::kClass, pb(p, pl::kClass) & 0x0Fu);
    set_pb(p, pl::kJoinState, kContinueState);
    set_pb(p, pl::kContinueCount, kContinueCountStart);
    with_record(p, class_record_note_level);
    with_record(p, difficulty_lower);
}

// The stage's time has run out: the stage timer runs (state 2) and its count
// is 0. A timer that has not started (a fresh game, a demonstration) holds 0
// too, and takes no life.
bool time_up() {
    const uint8_t* timer = image_ptr(kImageStageTimer);
    return timer[0] == 2 && timer[2] == 0;
}

// While the protection time +52 runs the player blinks every frame, or shows
// steadily when +128 is set; once it has run out the player shows.
void protection_step(uint32_t p) {
    const uint8_t left = pb(p, pl::kProtect);
    if (left == 0) {
        set_pb(p, pl::kSteady, 0);
        set_pb(p, pl::kVisible, 1);
        return;
    }
    set_pb(p, pl::kProtect, left - 1u);
    set_pb(p, pl::kVisible, pb(p, pl::kSteady) != 0 ? 1 : 1 - (pb(p, pl::kVisible) & 1));
}

}  // namespace

void players_run() {
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(player_record(n));
        if (pb(p, pl::kActive) == 0) continue;
        M68kRegs.A0 = p;
        m68k_set_low_b(M68kRegs.D0, a5_b(static_cast<uint16_t>(kFrameInputs + n)));
        m68k_set_low_b(M68kRegs.D1, a5_b(static_cast<uint16_t>(kFramePrevious + n)));
        player_step();
    }
}

void player_step() {
    const uint32_t p = M68kRegs.A0;
    const uint8_t input = m68k_low_b(M68kRegs.D0);
    const uint8_t last = m68k_low_b(M68kRegs.D1);
    with_record(p, obj_flash_update);
    const uint8_t sides = kInRight | kInLeft;
    if ((input & sides) != 0 && (input & ~last & sides) == 0)
        set_pw(p, pl::kSideHeld, pw(p, pl::kSideHeld) + 1u);
    else
        set_pw(p, pl::kSideHeld, 0);
    if (pb(p, pl::kSpecialTimer) != 0) set_pb(p, pl::kSpecialTimer, pb(p, pl::kSpecialTimer) - 1u);
    switch (pb(p, pl::kMode)) {
    case kModeScripted:
        set_pb(p, pl::kVisible, 1);
        run_handler(kScriptedHandlers, p);
        break;
    case kModeControl:
        if (time_up()) {
            recorder_note_miss();
            player_mode_set(p, kModeHit, 12, 0, 0);
            set_pw(p, pl::kVitality, 0);
            run_handler(kHitHandlers, p);
            break;
        }
        protection_step(p);
        with_record(p, player_buttons_step);
        run_handler(kControlHandlers, p);
        with_record(p, player_attack_follow);
        break;
    case kModeHit: run_handler(kHitHandlers, p); break;
    case kModeLeaving: player_leave(p); break;
    default: break;
    }
    M68kRegs.A0 = p;
}

void players_setup() {
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(player_record(n));
        if (pb(p, pl::kActive) == 0) continue;
        set_pl(p, pl::kMode, player_mode_long(kModeScripted, 0, 0, 0));
        set_pw(p, pl::kAttackSteps, 0);
        set_pb(p, pl::kAttacksAlive, 0);
        set_pw(p, pl::kTrapTimer, 0);
    }
}

}  // namespace tallowmere
