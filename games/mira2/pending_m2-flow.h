// What the game flow, the stage select screen, the stage clock and the score
// task call of parts being written alongside them: the screens, the players
// and their entry, the world frame and the stage lists, the planes, the
// object task. Minimal stand-ins in pending_m2-flow.cpp let the flow build and
// run until the owners' definitions take their place.
#pragma once
#include <cstdint>

#include "games/mira2/framework/flow/phase.h"
#include "games/mira2/framework/player_state.h"
#include "games/mira2/framework/text_planes.h"

namespace mira2 {

// ---- screens: title, high scores, opening, ending, mission texts
void title_screen();
void high_score_screen();
void opening_sequence();
[[noreturn]] void ending_sequence();
void opening_demo_run();
void backdrop_offsets_reset(int32_t title_flag);
// Task 8 of the interlude: types the mission text, then clears interlude_busy.
void mission_text_task();

// ---- players: entry tasks, fades, continue count, prompts, life bar
void press_start_blink_task();
void join_prompt_blink_task();
void player1_entry();
void player2_entry();
void player3_entry();
void player1_entry_task();
void player2_entry_task();
void player3_entry_task();
// Each player's entry credits (the entry tasks take one a join).
extern uint8_t player_entry_credits[3];
void palette_fade_in(int32_t frames);
void palette_fade_out(int32_t frames);
void palette_black(uint16_t* palette);
void difficulty_apply();
// 0 when the player pressed START in time (it continues), 1 when not.
int32_t continue_countdown(int32_t player_bit, uint8_t* digit_byte, uint8_t* start_byte, const uint8_t* text,
                           TextCursor* cells);
// bar_health one unit toward health, and the bar drawn at the three cells.
void hud_life_bar_step(PlayerState& player, const TextCursor* cells);
// The four values a player's game over keeps (maximum energy, mega crashes,
// speed class, weapon level), in that order, for its entry to restore.
uint8_t* player_kept_values(PlayerState& player);
// Non-zero while the vehicle a player rides has been hit (it no longer
// protects him).
uint8_t player_vehicle_hit(const PlayerState& player);
// The players' release from their vehicle, run on the player's shot records.
void player_vehicle_release(PlayerState& player);
// The players' two limits of the stage (the left edge and the right one).
extern int16_t player_stage_limits[2];

// ---- world: the frame chain's first phase, the stage lists and events
Phase world_frame_begin();
void spawn_list_scan();
void game_flags_stage();
void ev_switch_3_on();
void hint_task();
// The stage's spawn-list index and event cursor from the stage's tables.
void stage_lists_start(int32_t stage);

// ---- motion: the planes' maps and the tiled background
void planes_select_maps();
// The tiled background's block table: the table of that stage.
void tiled_background_select(int32_t stage);

// ---- shots: the object task (slot 1 in cut scenes)
void object_task();

}  // namespace mira2
