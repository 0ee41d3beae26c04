// The enemy's vitality gauge on the text layer: the label "ENEMY" and up to
// eight two-column cells, one for each step (an eighth of the full
// vitality) the enemy has left, rounded up.
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {

uint16_t g_vitality_bar_step = 0;
uint16_t g_vitality_bar_cells = 0;

namespace {

constexpr uint16_t kGaugeAttribute = 5;
constexpr uint16_t kFirstGaugeTile = 0x0E70, kGaugeTilesEnd = 0x0E80;

// The gauge line: 21 columns from column 26 of row 5.
alignas(2) constexpr uint8_t kGaugeLine[] = {26, 5, 21, 1};
alignas(2) constexpr uint8_t kEnemyLabel[] = {26, 5, kGaugeAttribute, 0, 'E', 'N', 'E', 'M', 'Y', 64};

}  // namespace

void vitality_bar_set() {
    const uint16_t full = m68k_low_w(M68kRegs.D0);
    m68k_set_low_w(M68kRegs.D1, full);
    uint16_t step = static_cast<uint16_t>(m68k_lsr(full, 3, 16));
    if (step == 0) {
        M68kRegs.D0 = 1;
        step = 1;
    } else {
        m68k_set_low_w(M68kRegs.D0, step);
    }
    g_vitality_bar_step = step;
    m68k_set_low_w(M68kRegs.D0, full);
    vitality_bar_draw();
}

void vitality_bar_draw() {
    g_vitality_bar_cells = 0;
    M68kRegs.A4 = m68k_address(kGaugeLine);
    rect_clear();
    if (m68k_low_w(M68kRegs.D0) == 0) {
        M68kRegs.C = 0;
        m68k_flags_logic_w(0);
        return;
    }
    M68kRegs.A4 = m68k_address(kEnemyLabel);
    text_draw();
    uint16_t tile = kFirstGaugeTile;
    M68kRegs.A4 = image_address(kA5Bias + kTextPlane1 + kFirstGaugeCell);
    for (;;) {
        ++g_vitality_bar_cells;
        text_cell_put(M68kRegs.A4, static_cast<uint16_t>(tile + 0xC000), kGaugeAttribute);
        text_cell_put(M68kRegs.A4 + kColumnBytes, static_cast<uint16_t>(tile + 0xC001), kGaugeAttribute);
        M68kRegs.A4 += 2 * kColumnBytes;
        tile = static_cast<uint16_t>(tile + 2);
        m68k_set_low_w(M68kRegs.D1, tile);
        if (tile == kGaugeTilesEnd) break;
        const uint16_t left = m68k_sub_w(m68k_low_w(M68kRegs.D0), g_vitality_bar_step);
        if (m68k_le()) break;
        m68k_set_low_w(M68kRegs.D0, left);
    }
}

}  // namespace tallowmere
