// Score awards by the class of the player who struck: eight award kinds x
// five classes of award numbers; with the shell's cheat 0 on, the award
// numbers 96 further on.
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
    if (entry + 2 <= sizeof kClassAwards) {
        uint16_t award = static_cast<uint16_t>(owner | (&kClassAwards[0][0])[entry / 2]);
        if (cheat_is_on(0) != 0) award = static_cast<uint16_t>(award + kCheatAwardShift);
        m68k_set_low_w(M68kRegs.D1, award);
        M68kRegs.A0 = a5_address(kStatusPanelObject);
        score_award();
    }
    M68kRegs.A0 = a0;
    M68kRegs.A1 = a1;
}

}  // namespace tallowmere
