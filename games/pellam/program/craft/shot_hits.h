// What a player's shot hits and what the hit does: the shot and its target
// are marked hit, the target starts its death or damage action, the score is
// queued (command 4), the effect sounds, aggression rises, and the squads of
// groups B, C, E, F, G and H count down so that the last member pays a bonus.
// The scans run in the collision pass for the player of pass_player_bit, the
// shot in y (in x for the large enemies' shots); they report a hit that ends
// the scan in carry.
#pragma once
#include <cstdint>

namespace pellam {

// Score index by large-enemy kind (+43) and column (+3).
constexpr int kLargeKinds = 4, kLargeColumns = 3;
extern const uint8_t large_score_table[kLargeKinds * kLargeColumns];

// The add-score command for score index n (n | pass_player_bit), raised by 52
// under cheat 0 when `cheat_offset` is set.
void queue_add_score(uint8_t n, bool cheat_offset);

// Scans (each wave scan stops at its first hit, except group D's).
void tr_shot_scan_wave_a();
void tr_shot_scan_wave_b();
void tr_shot_scan_wave_c();
void tr_shot_scan_wave_d();
void tr_shot_scan_wave_e();
void tr_shot_scan_wave_f();
void tr_shot_scan_wave_g();
void tr_shot_scan_wave_h();
void tr_shot_scan_wave_i();
void tr_shot_scan_large();
void tr_shot_vs_large_shots();
void tr_shot_scan_ground();

// Contact routines: the shot in y, the target in x.
void tr_shot_hit_wave_a();
void tr_shot_hit_wave_b();
void tr_shot_hit_wave_c();
void tr_shot_hit_wave_d();
void tr_shot_hit_wave_e();
void tr_shot_hit_wave_f();
void tr_shot_hit_wave_g();
void tr_shot_hit_wave_h();
void tr_shot_hit_wave_i();
void tr_shot_hit_large();
// The ground objects' handler by type (walls only), then the wall hit.
void tr_shot_ground_dispatch();
void tr_shot_hit_wall();

}  // namespace pellam
