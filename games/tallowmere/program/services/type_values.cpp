// Vitality and attack by object type: the row of the number of active
// players (none and one share the first), the column of half the difficulty;
// the two difficulty levels of the difficulty word.
#include <algorithm>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

constexpr uint32_t kTypeBytes = 48;

void type_value_set(const int16_t* table, size_t entries, uint32_t field) {
    const int32_t type = m68k_sext_w(static_cast<uint32_t>(M68kRegs.D0));
    uint32_t players = static_cast<uint8_t>(a5_b(kPlayerRecord1) + a5_b(kPlayerRecord1 + kPlayerRecordBytes) +
                                            a5_b(kPlayerRecord1 + 2 * kPlayerRecordBytes));
    if (players != 0) --players;
    const uint32_t difficulty = (a5_rw(kDifficultyWord) >> 1) * 2u;
    M68kRegs.D1 = static_cast<int32_t>(difficulty);
    // Rows past the third player and columns past the eighth (damaged cells)
    // read the last; a type the table does not have sets nothing.
    const uint32_t row = players > 2 ? 2 : players;
    const uint32_t column = difficulty > 14 ? 14 : difficulty;
    const uint32_t offset = static_cast<uint32_t>(type) * kTypeBytes + row * 16 + column;
    M68kRegs.D0 = type;
    m68k_set_low_w(M68kRegs.D0, static_cast<uint32_t>(type) * kTypeBytes + players * 16 + difficulty);
    M68kRegs.C = 0;
    if (type < 0 || offset / 2 >= entries) return;
    const int16_t value = table[offset / 2];
    obj_set_w(M68kRegs.A0, field, static_cast<uint16_t>(value));
    m68k_flags_logic_w(static_cast<uint16_t>(value));
}

}  // namespace

void obj_set_vitality() { type_value_set(kVitalityTable.data(), kVitalityTable.size(), obj::vitality); }
void obj_set_attack() { type_value_set(kAttackTable.data(), kAttackTable.size(), obj::attack); }

int difficulty_level_0_3() { return std::min<int>(a5_rw(kDifficultyWord), 15) >> 2; }
int difficulty_level_0_7() { return std::min<int>(a5_rw(kDifficultyWord), 15) >> 1; }

}  // namespace tallowmere
