#include "games/mira2/objects/stage_clock/stage_clock.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "shell/save/play_recorder.h"

namespace mira2 {

// The sign's script: block 1 of the flow's tables (objects/segments/flow.cpp).
const ObjectDescriptor time_up_descriptor = {
    kObjActive, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1C, 1,
    kHandlerAnimStep, kHandlerAnimStep, script_pos(routine_id(kSegmentFlow, 1), 0)};

// Text position (14, 3) of planes 0 and 1, (32, 1) of plane 2, taken with the
// text planes' scroll as the texts' places are (a stage clear moves the
// planes' x on 16 pixels): in planes 0 and 1 the digits' upper and lower lines
// then keep the two drawn columns of the play's line offsets (table 1) that
// share an offset, so each digit's halves meet; row 3 is the first whose
// cells every display shows.
TextCursor stage_clock_cell(int32_t plane) {
    return plane == 2 ? text_cell_address(32, 1, 2) : text_cell_address(14, 3, plane);
}

namespace {

constexpr int32_t kSignX = 192, kSignY = 128;
constexpr uint8_t kHurtKindTime = 2;

bool anyone_in_game() {
    for (const PlayerState& p : game_state.players)
        if (p.head.state >= 64) return true;
    return false;
}

bool time_left(const uint8_t* t) { return (t[0] | t[1] | t[2] | t[3]) != 0; }

// One second less, borrowing through all four digits.
void second_down(uint8_t* t) {
    for (int i = 3; i >= 0; --i) {
        if (t[i] != 0) {
            --t[i];
            return;
        }
        t[i] = 9;
    }
}

void clock_draw(const uint8_t* t) {
    for (int plane = 0; plane < 3; ++plane) {
        TextCursor cell = stage_clock_cell(plane);
        for (int i = 1; i < 4; ++i)
            cell = put_big_char(glyph_table[static_cast<size_t>(kGlyphBigDigits + t[i] % 10)], 0, cell);
    }
}

}  // namespace

void time_limit_task() {
    for (;;) {
        if (game_state.flow.collisions_off != 0 || !anyone_in_game()) {
            wait_frame();
            continue;
        }
        uint8_t* t = game_state.flow.stage_time;
        if (time_left(t)) second_down(t);
        clock_draw(t);
        if (time_left(t)) {
            wait_frames_60();
            continue;
        }
        recorder_note_miss();
        for (int32_t p = 0; p < 3; ++p)
            if (game_state.players[p].head.state >= 64) time_up_kill(p);
        GameObject* sign = obj_alloc();
        if (sign == nullptr) continue;
        obj_init(*sign, time_up_descriptor, kTimeUpParam);
        sign->head.x = kSignX * 65536;
        sign->head.y = kSignY * 65536;
    }
}

void time_up_kill(int32_t player) {
    if (player < 0 || player > 2) return;
    PlayerState& p = game_state.players[player];
    // A rider whose vehicle still protects him loses the vehicle first: in
    // state 32 the riding step runs the vehicle's loss, which frees the body
    // and throws the riders off, so nothing is left holding its seats.
    if (p.riding == kPlayerRiding && p.ride_exposed == 0) {
        p.head.state = kPlayerDying;
        ride_step(p, player_shots(player));
    }
    p.head.state = kPlayerDying;
    p.work41 = 0;  // the flash timer
    p.invuln_timer = 0;
    p.health = 0;
    p.hurt_kind = kHurtKindTime;
}

}  // namespace mira2
