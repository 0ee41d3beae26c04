// The players' records, the per-class records and the progression: set-up,
// class choice, stats from class, level and equipment, score awards with
// extra lives, and one level-up a call. Translated routines: values in the
// registers named, A0 the player record unless a comment says otherwise.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint8_t kExtendSound = 25;
constexpr uint16_t kExtendFlashFrames = 90;
constexpr uint16_t kLevelUpEffectType = 184;
constexpr uint8_t kPanelLevelUp = 2;
// Fields of the status-panel object the progression writes.
constexpr uint32_t kPanelExtendFlash = 18;  // words +18, +20, +22 for players 1-3
constexpr uint32_t kPanelRedraw = 77;       // byte: bit n redraws player n's score
constexpr uint32_t kPanelState = 89;        // bytes +89, +90, +91

void class_records_clear();
void player_records_clear();
void player_record_clear_1();
void player_record_clear_2();
void player_record_clear_3();
void player_record_init();
// player_record_init on record n, then +2 = n - 1; keep D0, A0, A1, A2.
void player_record_init_1();
void player_record_init_2();
void player_record_init_3();
void class_levels_apply_stage();
void class_record_note_level();
void class_record_sync();
void player_stats_update();
void player_class_auto();
// D0 = 1 with Z clear when neither other active record has A0's class, else
// D0 = 0 with Z set; A2 and A3 kept.
void class_is_free();
void player_level_threshold_init();
// A1 = record, D0 = amount.
void player_vitality_add();
// A0 = status-panel object, D1 = player (high byte) and award index (low).
void score_award();
// A0 = status-panel object, A1 = the amount just added.
void player_extend_check_1();
void player_extend_check_2();
void player_extend_check_3();
// A0 = status-panel object, D0 = 0 in play, 1 while the panels are set up.
void player_level_up_check_1();
void player_level_up_check_2();
void player_level_up_check_3();

}  // namespace tallowmere
