// Spawns of groups of list-F objects by the number of active players, and
// random item drops by a drop table.
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

constexpr uint8_t kEnd = 0x80;

// The group lists (for 1, 2, 3 active players), each ended by a byte with
// bit 7 set. Groups 0 and 2 are the game's, the others our own.
constexpr uint8_t kG0p1[] = {12, 12, 12, 12, 13, kEnd}, kG0p2[] = {12, 12, 12, 12, 12, 13, kEnd},
                  kG0p3[] = {12, 12, 12, 12, 13, 13, 13, kEnd};
constexpr uint8_t kG1p1[] = {4, 5, kEnd}, kG1p2[] = {4, 5, 5, kEnd}, kG1p3[] = {4, 4, 5, 5, kEnd};
constexpr uint8_t kG2p1[] = {1, 2, kEnd}, kG2p2[] = {1, 2, 3, kEnd}, kG2p3[] = {1, 1, 2, 3, kEnd};
constexpr uint8_t kG3p1[] = {6, kEnd}, kG3p2[] = {6, 6, kEnd}, kG3p3[] = {6, 6, 7, kEnd};
constexpr uint8_t kG4p1[] = {8, 9, kEnd}, kG4p2[] = {8, 9, 9, kEnd}, kG4p3[] = {8, 8, 9, 9, kEnd};
constexpr uint8_t kG5p1[] = {10, kEnd}, kG5p2[] = {10, 11, kEnd}, kG5p3[] = {10, 11, 11, kEnd};
constexpr const uint8_t* kGroups[6][3] = {
    {kG0p1, kG0p2, kG0p3}, {kG1p1, kG1p2, kG1p3}, {kG2p1, kG2p2, kG2p3},
    {kG3p1, kG3p2, kG3p3}, {kG4p1, kG4p2, kG4p3}, {kG5p1, kG5p2, kG5p3},
};

// Drop tables of 32 bytes: 255 nothing, 0-31 an item kind, 32 and above a
// treasure of kind (value - 32) & 7. Tables 0, 2 to 7 are the game's, and
// the lobbers' tables 18-20 hold the game's counts (their order is ours); the
// last holds the edges 31, 32, 39, 254 and 255 in its first five bytes.
constexpr int kDropTables = 23;
constexpr uint8_t kNothing = 255;

constexpr std::array<std::array<uint8_t, 32>, kDropTables> make_drops() {
    std::array<std::array<uint8_t, 32>, kDropTables> t{};
    for (int n = 0; n < kDropTables; ++n)
        for (int i = 0; i < 32; ++i)
            t[n][i] = i < 4 + n % 12 ? static_cast<uint8_t>(i % 3 == 2 ? 32 + (n + i) % 8 : (n + i) % 14) : kNothing;
    for (int i = 0; i < 32; ++i) {
        t[0][i] = i < 8 ? 2 : kNothing;
        constexpr uint8_t kTable2[4] = {1, 2, 3, 13};
        t[2][i] = kTable2[i / 8];
        constexpr uint8_t kEdges[5] = {31, 32, 39, 254, kNothing};
        t[22][i] = i < 5 ? kEdges[i] : kNothing;
        // The duelist's three (one per variant).
        t[3][i] = i < 10 ? 12 : kNothing;
        t[4][i] = i < 14 ? 12 : i < 31 ? 13 : 33;
        t[5][i] = i < 16 ? 3 : i < 30 ? 13 : i == 30 ? 32 : 33;
        t[6][i] = i < 6 ? 3 : i < 8 ? 7 : kNothing;    // the acrobat's, up to stage 5
        t[7][i] = i < 6 ? 2 : i < 10 ? 13 : kNothing;  // from stage 6 on
    }
    // Runs of (value, count).
    constexpr uint8_t kLobberDrops[3][5][2] = {
        {{6, 2}, {12, 16}, {32, 1}, {33, 1}, {kNothing, 12}},
        {{13, 10}, {kNothing, 22}, {0, 0}, {0, 0}, {0, 0}},
        {{1, 6}, {2, 8}, {33, 2}, {kNothing, 16}, {0, 0}},
    };
    for (int n = 0; n < 3; ++n) {
        int i = 0;
        for (const auto& run : kLobberDrops[n])
            for (int k = 0; k < run[1]; ++k) t[18 + n][i++] = run[0];
    }
    return t;
}
constexpr std::array<std::array<uint8_t, 32>, kDropTables> kDrops = make_drops();

}  // namespace

void spawn_f212_group() {
    const uint16_t group = m68k_low_w(M68kRegs.D3);
    m68k_set_low_w(M68kRegs.D3, group * 12u);
    // The byte sum of the three active bytes, as the program adds them.
    M68kRegs.D4 = static_cast<uint8_t>(active_players());
    if (M68kRegs.D4 == 0) return;
    const uint32_t row = static_cast<uint32_t>(M68kRegs.D4) - 1;
    m68k_set_low_w(M68kRegs.D4, row * 4);
    // A group or a count of players the table does not have (damaged data)
    // spawns nothing.
    if (group >= 6 || row >= 3) return;
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    uint32_t at = m68k_address(kGroups[group][row]);
    for (;;) {
        const uint8_t parameter = m68k_read_b(at++);
        m68k_set_low_b(M68kRegs.D3, parameter);
        if ((parameter & 0x80) != 0) break;
        M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2;
        M68kRegs.A4 = at;
        spawn_f_type212();
    }
    M68kRegs.A4 = at;
}

void obj_drop_random() {
    const uint32_t o = M68kRegs.A0;
    const uint16_t table = m68k_low_w(M68kRegs.D3);
    if (table >= kDropTables) return;  // a table the game does not have: nothing
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
    M68kRegs.A1 = m68k_address(kDrops[table].data());
    const uint16_t word = a5_rw(kRandom18);
    a5_ww(kRandom18, static_cast<uint16_t>(word + 30009));
    m68k_set_low_w(M68kRegs.D3, word);
    const uint8_t value = kDrops[table][word & 31];
    m68k_set_low_b(M68kRegs.D3, value);
    if (value == kNothing) return;
    if (value <= 31) return spawn_g_type4();
    m68k_set_low_b(M68kRegs.D3, (value - 32) & 7);
    M68kRegs.D4 = 0;
    spawn_g_type0();
}

}  // namespace tallowmere
