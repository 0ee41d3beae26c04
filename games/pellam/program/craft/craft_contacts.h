// What happens when a player's craft touches something: an enemy, a large
// enemy or its shot kills the craft; a bonus carrier, an item or a ground
// bonus pays score and feeds the item system; a wall pushes the craft aside
// and crushes it against the left edge of the view. The entries run in the
// collision pass for the player of pass_player_bit; the two item entries
// also run on their own in the attract demonstration.
#pragma once
#include <cstdint>

namespace pellam {

// Ranges of the counters a checkpoint carries.
constexpr uint8_t kGroundTakenMax = 5;         // a group of six is paid at the sixth
constexpr uint8_t kItemsSinceSpecialMax = 7;   // the eighth item releases the special one

// Tables of the rewards.
constexpr int kGroundValues = 24;              // by the ground object's +7 = v, -16..7
extern const uint8_t ground_bonus_score[kGroundValues];   // v = 0..7 at 0..7, v = -1..-16 at 8..23
extern const uint8_t ground_tally_value[kGroundValues];
constexpr int kItemKinds = 12;
extern const uint8_t item_kind_score[kItemKinds];
constexpr int kKind10Levels = 8;
extern const uint8_t kind10_score[kKind10Levels];
constexpr int kGradeRows = 8, kGrades = 10;
extern const uint8_t grade_table[kGradeRows][kGrades];

// The grade paid for six tally values summing to `sum` in loop `loop`.
uint8_t ground_grade(uint8_t sum, uint8_t loop);

// Per-player entries (the craft in x; in y for the ground check).
void tr_craft_wave_a_p1();
void tr_craft_wave_b_p1();
void tr_craft_wave_c_p1();
void tr_craft_wave_d_p1();
void tr_craft_wave_e_p1();
void tr_craft_wave_f_p1();
void tr_craft_wave_g_p1();
void tr_craft_wave_h_p1();
void tr_craft_wave_i_p1();
void tr_craft_large_shots_p1();
void tr_craft_large_p1();
void tr_craft_items_p1();
void tr_craft_ground_p1();
void tr_craft_wave_a_p2();
void tr_craft_wave_b_p2();
void tr_craft_wave_c_p2();
void tr_craft_wave_d_p2();
void tr_craft_wave_e_p2();
void tr_craft_wave_f_p2();
void tr_craft_wave_g_p2();
void tr_craft_wave_h_p2();
void tr_craft_wave_i_p2();
void tr_craft_large_shots_p2();
void tr_craft_large_p2();
void tr_craft_items_p2();
void tr_craft_ground_p2();

// The group routines (b = record count, u = first record) and the scans.
void tr_craft_scan_group();
void tr_craft_vs_large_shots();
void tr_craft_scan_large();
void tr_craft_vs_large();
void tr_craft_scan_items();
void tr_craft_take_item();
void tr_craft_scan_ground();
void tr_craft_ground_dispatch();

// Rewards and the item system.
void tr_reward_by_kind();        // kind in b
void tr_item_special_or_end();
void tr_item_stage_end();
void tr_item_reward_level();
void tr_item_reward_plain();
void tr_item_count_special();
void tr_release_special();

// Ground handlers by type (the craft in y, the object in x).
void tr_craft_take_ground_bonus();
void tr_craft_touch_two_stage();
void tr_craft_push_wall();
void tr_craft_push_out();
void tr_craft_crush_check();

}  // namespace pellam
