// The computer opponent's constant tables shared by all characters: reaction
// kinds, throw permissions and the per-character values the interpreter reads
// at the start of a round.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kCpuCharacters = 12;
// Threat kinds: `cpu_distances` has 96 reach values, the threat table and the
// two kind tables below 64 entries (63 threat pairs for character 9).
constexpr int kAiThreatKinds = 64;
constexpr int kAiReachKinds = 96;

// 1 for the threat kinds whose reach counts the opponent's projectile (0, 1,
// 2, 13, 29-34).
extern const uint8_t ai_projectile_kinds[kAiThreatKinds];
// 1 for the threat kinds with a second choice list for very low vitality (0,
// 1, 2, 8-15, 29-34); their choice lists have 64 bytes.
extern const uint8_t ai_low_vitality_kinds[kAiThreatKinds];
// Vitality at or below which the low-vitality list is taken, by draw AND 15.
extern const uint8_t ai_low_vitality_thresholds[16];

// Per character: entries 0..3 for long-form (0x0A) throws by (code AND 15)
// >> 1, 4..7 for short-form (0x0C) throws; -1 no throw, else the throw box.
extern const int8_t ai_throw_permissions[kCpuCharacters][8];
// Per character: the special moves that fire a projectile (bit = move index).
extern const uint16_t ai_projectile_specials[kCpuCharacters];
// Per character: the largest height gap for a planned air attack.
extern const uint8_t ai_air_height_gaps[kCpuCharacters];
// Per character: the x size of the opportunity zone of kind 3.
extern const uint8_t ai_zone_x_sizes[kCpuCharacters];

// The number of threat kinds the character's threat table has.
int ai_threat_kind_count(int character);

}  // namespace galvo
