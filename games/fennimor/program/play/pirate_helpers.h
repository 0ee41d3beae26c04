// The routines a pirate's step calls (IX = the pirate record, IY = its
// sprite): the per-pirate entry, the jump and landing, the smash of the barrel
// before a player who stands still, the turn decisions, the search for an
// open direction, the placing of a sprite on a cell and the alarm pose shown
// while the sweep runs.
//
//   pirate_update               0x386E  the entry for each active record
//   pirate_jump_step            0x3740  state 0x12 (the jump out of a barrel)
//   pirate_jump_land            0x378F
//   pirate_jump_arc_x           0x37AA  X offsets of a jump along the X axis
//   pirate_landed_wait          0x37BB  state 0x13
//   cell_to_sprite              0x3837  the sprite on the record's cell
//   pirate_clear                0x3857  the record freed, the sprite hidden
//   pirate_alarm_pose           0x3F1E  the pose while the sweep runs
//   pirate_smash_check          0x3911  smash the barrel before a waiting player
//   pirate_turn_check           0x3954  decide whether to turn this frame
//   pirate_align_checks         0x398A  in line with the player and heading his way
//   pirate_ahead_check          0x39D1  the way ahead taken: stop and look about
//   cell_ahead                  0x39DC  A = direction -> A = the neighbour's map
//                                       byte, Z set when it is empty
//   pirate_walls_changed        0x39F1
//   pirate_turn_to_wanted       0x3977
//   pirate_pick_open_direction  0x3BF4  the search along the axis of travel
//   pirate_block_direction      0x3C2F  A = direction: its bit into +4
//   pirate_try_direction        0x3C3C  take direction +3 if it is open
//   pirate_nudge_sprite         0x3C53  off an occupied cell by 16 pixels
//   pirate_start_pause          0x3C8A  +7 = 1
//
// Where the arcade routine ended its caller's work by dropping its return
// address, the routine sets `pirate_abort` to 255: the smash check ends the
// walking state for the frame, the way-ahead check ends the turn check, and a
// direction taken by the search (which moves the pirate itself) ends the
// direction choice and the walking state, so a pirate moves once a frame.
#pragma once
#include <cstdint>

namespace fennimor {

extern uint8_t pirate_abort;

void pirate_update();
void pirate_jump_step();
void pirate_jump_land();
void pirate_jump_arc_x();
void pirate_landed_wait();
void cell_to_sprite();
void pirate_clear();
void pirate_alarm_pose();
void pirate_smash_check();
void pirate_turn_check();
void pirate_align_checks();
void pirate_ahead_check();
void cell_ahead();
void pirate_walls_changed();
void pirate_turn_to_wanted();

// The three trials in their order: the wanted direction, the side chosen by
// the record's place (bit 4 of its address: the direction of travel + 1, else
// - 1), then the other side. When none is open (a dead end whose wanted way
// points into its wall) the pirate turns back, or stands this frame when the
// way back is taken too; the arcade program stopped there for good.
void pirate_pick_open_direction();
void pirate_block_direction();
void pirate_try_direction();
void pirate_nudge_sprite();
void pirate_start_pause();

// The step of direction d (AND 3) in cells: +1, -16, -1, +16.
int pirate_cell_step(int d);
// Direction d's bit (AND 3): 1, 2, 4, 8.
uint8_t direction_bit(int d);

}  // namespace fennimor
