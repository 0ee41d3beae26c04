// Calls of the title, high-score, opening, ending and mission-text screens into
// parts other groups write; minimal stand-ins in pending_m2-screens.cpp until
// their owners' definitions come.
#pragma once
#include <cstdint>

#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The game flow's title flag (defined with the test card until the flow is
// written): 1 while the title screen is up.
extern int32_t title_active;

// Palette fades (the players' group): brightness of a 512-colour palette to
// 0, 15 steps of +0x1000 on two palettes (the changed flags of banks 0 and 1
// set each step), and the four banks' fades with `frames` a step.
void palette_black(uint16_t* palette);
void palette_fade_in_pair(int32_t frames, uint16_t* first, uint16_t* second);
void palette_fade_in(int32_t frames);
void palette_fade_out(int32_t frames);
// Task: prints the press-start prompt, 30 frames, erases it, 30 frames, for ever.
[[noreturn]] void press_start_blink_task();

// The high-score initials entry's hold word (the score group): the name
// entry waits while it is set.
extern uint8_t name_entry_hold;

// The player shots' records (the shots group): all 63 set to 0.
void shot_records_clear();
// The object task of the cut scenes (the shots group): the players, shots
// and objects of every frame, for ever.
[[noreturn]] void object_task();

// The planes' streaming and stamps (the motion group): the stage's maps
// chosen and both planes filled at their scroll positions; a tile stamp
// written into plane A at an object's map position (home) or its screen
// position plus the scroll (obj), moved by the offset pair (x in the upper
// 16 bits, y in the lower).
void planes_select_maps();
void planes_refill();
void map_stamp_at_home(int32_t offset_pair, GameObject& object, const int16_t* stamp);
void map_stamp_at_obj(int32_t offset_pair, GameObject& object, const int16_t* stamp);
// The planes' per-frame streaming, and one column of plane B at plane x
// copied into its strips (the motion group).
void map_a_stream();
void map_b_stream();
void map_b_copy_column(int32_t x);

// The stage's lists (the world group): the event list (1 go on, 0 the stage
// ends) and the spawn list.
int32_t stage_events_run();
void spawn_list_scan();

// A player moved out of any wall (the players group).
void player_unstick(PlayerState& player);

// The long blast emitter on an object (the vehicles group).
void blast_fire_long(GameObject& host);

}  // namespace mira2
