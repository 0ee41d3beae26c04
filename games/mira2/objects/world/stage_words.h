// The world group's words of the work block (game_state.stage): the lists
// being walked, the stage events' switches and the ambient soldiers' cadence,
// the idle hints' countdown. All 0 at the start of a cycle of play; the stage
// set-up resets them.
#pragma once
#include <cstdint>

#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

constexpr int kAmbientStreams = 6;

struct StageWords {
    const SpawnList* spawn_list_index;  // the stage's spawn list and chunk table; null none
    const EventList* event_list;        // the event list event_cursor walks; null none
    uint32_t event_cursor;              // byte offset of the next event record
    uint8_t scroll_scripted_b;  // 0x88: the scroll step does not move the players
    uint8_t ambient_off;        // 0x88: no ambient soldiers
    uint8_t ambient_limited;    // 0x88: ambient soldiers only while at most 2 enemies count
    uint8_t stage_switch_1, stage_switch_2;  // 0 or 0x88, tested by stage objects
    int16_t still_frames;       // frames since plane A last moved in x (15 bits)
    uint8_t ambient_cadence[kAmbientStreams][2];  // per stream: table position 0-15, frame counter
    int16_t hint_timer;         // the idle hints' countdown, in steps of 8 frames
    int16_t hint_ref_x, hint_ref_y;  // the reference player's position at the last check
};

}  // namespace mira2
