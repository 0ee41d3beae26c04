// Score awards and hit texts by the class of the player who struck: eight
// award kinds (or text numbers) x five classes of award (message) numbers;
// with the shell's cheat 0 on, the numbers 96 further on. The texts' message
// numbers are our own. The message slot lies in the record's unused tail:
// at +104, where the slot records would start, each record keeps its score.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace {

constexpr uint16_t kClassAwards[8][5] = {
    {6, 12, 9, 9, 12},      {9, 14, 12, 12, 12},    {12, 12, 12, 12, 12}, {14, 12, 14, 14, 14},
    {16, 14, 16, 16, 16},   {18, 16, 18, 18, 18},   {20, 23, 23, 23, 20}, {40, 40, 40, 40, 40},
};
constexpr uint16_t kCheatAwardShift = 0x60;

// Message numbers of the class texts a boss shows on a hit: text n, class c.
constexpr uint16_t kClassTexts[8][5] = {
    {0x20, 0x21, 0x22, 0x23, 0x24}, {0x28, 0x29, 0x2A, 0x2B, 0x2C}, {0x30, 0x31, 0x32, 0x33, 0x34},
    {0x38, 0x39, 0x3A, 0x3B, 0x3C}, {0x40, 0x41, 0x42, 0x43, 0x44}, {0x48, 0x49, 0x4A, 0x4B, 0x4C},
    {0x50, 0x51, 0x52, 0x53, 0x54}, {0x58, 0x59, 0x5A, 0x5B, 0x5C},
};
constexpr uint16_t kMessageFlags = 0x913D;   // bit n: player n + 1 has a message

// The entry of `table` (rows of five words) for number `n` and the class of
// the player that the object's +68 names: offset n x 10 + class x 2, as the
// program reads it (a class past 4 reads into the next row). False past the
// table.
bool class_entry(const uint16_t (&table)[8][5], uint16_t n, uint16_t owner, uint16_t& value) {
    const uint32_t record = a5_address(static_cast<uint16_t>(kPlayerRecord1 + owner));
    const uint32_t entry = n * 10u + (obj_b(record, pr::kClass) & 7u) * 2u;
    if (entry + 2 > sizeof table) return false;
    value = static_cast<uint16_t>(owner | (&table[0][0])[entry / 2]);
    if (cheat_is_on(0) != 0) value = static_cast<uint16_t>(value + kCheatAwardShift);
    return true;
}

}  // namespace

void class_score_award() {
    const uint32_t a0 = M68kRegs.A0, a1 = M68kRegs.A1;
    const uint32_t offset = m68k_low_w(M68kRegs.D0) * 10u;
    m68k_set_low_w(M68kRegs.D0, offset);
    const uint16_t owner = obj_w(a0, obj::hit_result) & 0x300;
    M68kRegs.A1 = a5_address(static_cast<uint16_t>(kPlayerRecord1 + owner));
    const uint32_t entry = offset + (obj_b(M68kRegs.A1, pr::kClass) & 7u) * 2u;
    m68k_set_low_w(M68kRegs.D2, (obj_b(M68kRegs.A1, pr::kClass) & 7u) * 2u);
    m68k_set_low_w(M68kRegs.D0, entry);
    // An entry past the table (a kind past 7, damaged data) awards nothing.
    uint16_t award = 0;
    if (class_entry(kClassAwards, static_cast<uint16_t>(offset / 10), owner, award)) {
        m68k_set_low_w(M68kRegs.D1, award);
        M68kRegs.A0 = a5_address(kPanels);
        score_award();
    }
    M68kRegs.A0 = a0;
    M68kRegs.A1 = a1;
}

void player_class_text() {
    const uint16_t owner = obj_w(M68kRegs.A0, obj::hit_result) & 0x300;
    // Bits 8-9 of 3 name no player (a damaged word): no text.
    if (owner == 0x300) return;
    uint16_t message = 0;
    if (!class_entry(kClassTexts, m68k_low_w(M68kRegs.D0), owner, message)) return;
    a5_ww(static_cast<uint16_t>(kPlayerRecord1 + owner + pr::kMessageSlot), message);
    a5_wb(kMessageFlags, static_cast<uint8_t>(a5_b(kMessageFlags) | 1u << (owner >> 8)));
}

}  // namespace tallowmere
