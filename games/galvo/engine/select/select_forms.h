// The select routines each edition's program gives (GALVO's in
// games/galvo/program/select/): the cursors, the join of a side, the arcade
// select's side step, the clear mark, the layout spawns of the select and
// next-opponent screens, and the select's wait rule.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The 2 x 6 grid cursor of the arcade and grid selects: Right and Left move
// the column, wrapping; Down row 1, Up row 0. A new character plays sound 33
// and clears the alternate colour.
void select_grid_cursor(FighterRecord& side);
// The list select's cursor over the list's positions: Up - 1 and Down + 1,
// wrapping.
void select_list_cursor(FighterRecord& side);
// The arcade select's step of one side: the confirm countdown, the cursor,
// the auto mark, the choose, the redraw.
void arcade_side_step(FighterRecord& side);
// A join request (1 side 0, 2 side 1, 3 both; 0 none) placed on the select:
// the sides' start characters and play bytes. `late` when it came while the
// sides choose.
void select_join(uint8_t request, bool late);
// The character a side starts on again when its choice is reset (the held
// word 0x0003) in the list or grid select.
uint8_t select_side_reset_character(const FighterRecord& side);
// The grid select's step of one side, steered by the presses of `pad` (the
// side itself, or the player's side for a side no player holds): the reset,
// the confirm countdown, the cursor, the choose.
void select_side_step(FighterRecord& side, const FighterRecord& pad);
// Marks character n cleared (nothing in the demonstration) and reports the
// unlock events of the count of marked characters.
void character_clear_mark(int32_t character);
// The redraw of a side's caption and the pair drawn.
void select_icons_draw(FighterRecord& side);
// The arcade select's layout: its list, the board, a joined side's portrait,
// the beaten marks.
void select_layout_spawn();
// The next-opponent screen's layout.
void next_opponent_layout_spawn();
// Detail 0 of the next-opponent screen: the screen's wait, then the map's
// travelling marker from the previous stage to the current one spawned and
// detail 1 (the wait for its arrival).
void versus_wait_step();
// The stage intro's end: once the intro signal is up, the final wait of
// `frames`.
void select_wait_step(int16_t frames);

}  // namespace galvo
