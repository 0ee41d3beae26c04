// The stage script, the pace and the wave spawner: the limits the script
// sets, the formation stream, the group builders' flags, the sprite-entry
// allocator.
#pragma once
#include <cstdint>

namespace vantrel {

// Enemy shots allowed on the playfield at once (from the stage script).
extern uint8_t max_live_shots;
// The formation stream: flyers present, flyers wanted (0 stops the stream),
// flyers still to send; the formation pattern 0-2.
extern uint8_t stream_count;
extern uint8_t stream_target;
extern uint8_t stream_pending;
extern uint8_t formation_type;
// Bit 0: a bonus plane is asked for.
extern uint8_t bonus_plane_request;
// 4 once a member of the extra-life squadron came onto the playfield, 1 once
// the extra-life item was taken.
extern uint8_t extra_life_shown;
// Not 0 while a large bomber flies.
extern uint8_t large_bomber_mark;
// Set when the last member of a squadron has gone, shot or not.
extern uint8_t group_gone;
// The squadron builder's count of members launched.
extern uint8_t squadron_members;

// Takes the first free sprite entry of a range (1: entries 24-25, 2: 16-17,
// 3: 4-15; a full range 1 or 2 goes on in range 3): 0 and the entry in
// `entry`, or 1 when none is free.
int sprite_slot_alloc(int range, uint8_t* entry);

}  // namespace vantrel
