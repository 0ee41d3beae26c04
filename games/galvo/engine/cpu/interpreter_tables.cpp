/*
 * Holds constant data indexed by threat kind, random draw or character number, plus the count that
 * keeps character 9 one kind short. Nothing here checks an index, so callers must stay inside the
 * array sizes.
 */
#include "games/galvo/engine/cpu/interpreter_tables.h"

namespace galvo {

const uint8_t ai_projectile_kinds[kAiThreatKinds] = {
    1, 1, 1, 0, 0, 0, 0, 0,  // kinds 0-7
    0, 0, 0, 0, 0, 1, 0, 0,  // kinds 8-15
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 16-23
    0, 0, 0, 0, 0, 1, 1, 1,  // kinds 24-31
    1, 1, 1, 0, 0, 0, 0, 0,  // kinds 32-39
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 40-47
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 48-55
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 56-63
};
// A 1 also makes the script checker read a double-length choice list for the kind, so the
// character data must supply one.
const uint8_t ai_low_vitality_kinds[kAiThreatKinds] = {
    1, 1, 1, 0, 0, 0, 0, 0,  // kinds 0-7
    1, 1, 1, 1, 1, 1, 1, 1,  // kinds 8-15
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 16-23
    0, 0, 0, 0, 0, 1, 1, 1,  // kinds 24-31
    1, 1, 1, 0, 0, 0, 0, 0,  // kinds 32-39
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 40-47
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 48-55
    0, 0, 0, 0, 0, 0, 0, 0,  // kinds 56-63
};

// Two of the 16 slots hold 0, so vitality 1 takes the list on 14 of the slots and vitality 2 on 5.
const uint8_t ai_low_vitality_thresholds[16] = {1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2, 1, 1, 1, 2, 1};

const int8_t ai_throw_permissions[kCpuCharacters][8] = {
    {-1, 0, 0, -1, -1, 1, 1, -1},  // 0
    {-1, 0, 1, -1, -1, 1, 2, -1},  // 1
    {-1, 1, 0, -1, -1, 1, 1, -1},  // 2
    {-1, 0, 1, -1, -1, 1, 1, -1},  // 3
    {-1, 0, 0, -1, -1, 1, 1, -1},  // 4
    {-1, 0, 0, -1, -1, 0, 0, -1},  // 5
    {-1, 0, 2, -1, -1, 4, 5, -1},  // 6
    {-1, 0, 1, -1, -1, 1, 1, -1},  // 7
    {-1, 0, 0, -1, -1, 1, 1, -1},  // 8
    {-1, 0, 0, -1, -1, 1, 1, -1},  // 9
    {-1, 0, 0, -1, -1, 1, 1, -1},  // 10
    {-1, 0, 0, -1, -1, 1, 1, -1},  // 11
};

// 0x10 marks move 4 alone, 0xf marks moves 0 to 3.
const uint16_t ai_projectile_specials[kCpuCharacters] = {0x1, 0, 0, 0x1, 0x1, 0x10, 0, 0xf, 0, 0xf, 0, 0};
const uint8_t ai_air_height_gaps[kCpuCharacters] = {64, 56, 80, 56, 64, 80, 64, 80, 64, 56, 48, 80};
const uint8_t ai_zone_x_sizes[kCpuCharacters] = {40, 56, 56, 32, 40, 34, 96, 128, 38, 40, 32, 35};

int ai_threat_kind_count(int character) { return character == 9 ? kAiThreatKinds - 1 : kAiThreatKinds; }

}  // namespace galvo
