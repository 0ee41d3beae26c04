// The stage events: the routines the stage's event list names (and a few
// that stage objects and the stage set-up call directly). Each gets its event
// record (null when called directly) and gives 1, done. The two velocity
// events read two signed 16-bit words behind their record and move the
// walker's cursor past them.
#pragma once
#include <cstdint>

namespace mira2 {

// The scroll locks of plane A, and the camera following the players again.
int ev_scroll_lock_down(const uint8_t* record = nullptr);
int ev_scroll_lock_up(const uint8_t* record = nullptr);
int ev_scroll_lock_right(const uint8_t* record = nullptr);
int ev_scroll_unlock_right(const uint8_t* record = nullptr);
int ev_scroll_unlock_all(const uint8_t* record = nullptr);
// A scripted scroll: the velocity stays as the events set it.
int ev_scroll_scripted(const uint8_t* record = nullptr);
int ev_scroll_velocity(const uint8_t* record);
int ev_bg_velocity(const uint8_t* record);
// Plane B's routine of the stage scroll code.
int ev_bg_mode_0(const uint8_t* record = nullptr);
int ev_bg_mode_2(const uint8_t* record = nullptr);
int ev_bg_mode_3(const uint8_t* record = nullptr);
int ev_bg_mode_4(const uint8_t* record = nullptr);
int ev_bg_mode_7(const uint8_t* record = nullptr);
// Plane B's four position words from plane A's.
int ev_bg_sync(const uint8_t* record = nullptr);
// The player-following camera drives plane B.
int ev_bg_scroll_follow(const uint8_t* record = nullptr);
int ev_ambient_off(const uint8_t* record = nullptr);
int ev_ambient_on(const uint8_t* record = nullptr);
int ev_ambient_limit3(const uint8_t* record = nullptr);
// The game-flags word 0x12ce (the stage set-up's) or 0x138e.
int game_flags_stage(const uint8_t* record = nullptr);
int game_flags_stage_alt(const uint8_t* record = nullptr);
// Plane B's tiled background (the stage set-up of stage 4).
int ev_switch_3_on(const uint8_t* record = nullptr);
int ev_switch_1_on(const uint8_t* record = nullptr);
int ev_switch_2_on(const uint8_t* record = nullptr);
int ev_sound_67(const uint8_t* record = nullptr);
int ev_sound_stop_22(const uint8_t* record = nullptr);
// Plane A's palettes 0 and 1 from the stage's swap colours, palette 2 from
// its further 16; the renderer uploads them.
int ev_palette_swap(const uint8_t* record = nullptr);

// The stage's swap colours: 32 a stage (the first 16 twice, the next 16 once).
extern const uint16_t (*const palette_swap_colours)[32];  // 7 stages

}  // namespace mira2
