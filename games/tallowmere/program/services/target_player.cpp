// The choice of a target player: the nearest (X plus depth), the nearest in
// depth, one at random among the active players, or the nearest that no
// enemy has claimed in this frame.
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

uint32_t record(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n)); }

// |a - b| of two 16-bit words, made absolute as a word.
uint16_t word_distance(uint16_t a, uint16_t b) {
    // The difference wraps as a word before its sign is taken, so coordinates on both sides of
    // zero work: 0x0005 and 0xFFFB are 10 apart. The largest result is 0x8000.
    const auto d = static_cast<int16_t>(a - b);
    return static_cast<uint16_t>(d < 0 ? -d : d);
}

// 0xFFFF is the largest word, so a player whose register is not filled afterwards loses to any
// smaller distance.
void distances_clear() {
    m68k_set_low_w(M68kRegs.D0, 0xFFFF);
    m68k_set_low_w(M68kRegs.D1, 0xFFFF);
    m68k_set_low_w(M68kRegs.D2, 0xFFFF);
}

// The player of the smallest distance: `ties_up` gives ties to the higher
// number (unsigned <=), otherwise to the lower (<).
int nearest_of_distances(bool ties_up) {
    const uint16_t d[3] = {m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D2)};
    // The lower two are compared first, then the winner with the third. For distances 50, 50, 50
    // `ties_up` goes 1, then 2; without it 0 stays.
    int candidate = ties_up ? (d[1] <= d[0] ? 1 : 0) : (d[1] < d[0] ? 1 : 0);
    // This only sets the flags; the choice itself comes from the unsigned comparison below.
    m68k_cmp_w(d[candidate], d[2]);
    const bool third = ties_up ? d[2] <= d[candidate] : d[2] < d[candidate];
    return third ? 2 : candidate;
}

// One random source: the A5 offset of its word, the step added at each use, the mask for the bits
// taken, and the record index for each value of those bits.
struct RandomChoice {
    uint16_t word;
    uint16_t step;
    uint16_t bits;
    int choice[4];
};

}  // namespace

void target_player_nearest() {
    const uint8_t mask = a5_b(kActivePlayerMask);
    // With one player active, or none (then record 0), there is nothing to compare, and D0 to D3
    // stay as they were.
    if (mask <= 1 || mask == 2 || mask == 4) {
        M68kRegs.A1 = record(mask == 2 ? 1 : mask == 4 ? 2 : 0);
        return;
    }
    distances_clear();
    const uint32_t o = M68kRegs.A0;
    for (int n = 0; n < kPlayerCount; ++n) {
        if ((mask & (1u << n)) == 0) continue;
        const uint16_t dx = word_distance(obj_w(record(n), obj::x_pixel), obj_w(o, obj::x_pixel));
        const uint16_t dz = word_distance(obj_w(record(n), obj::z_pixel), obj_w(o, obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, dz);
        m68k_set_low_w(M68kRegs.d(n), static_cast<uint16_t>(dx + dz));
    }
    M68kRegs.A1 = record(nearest_of_distances(true));
}

void target_player_nearest_z() {
    const uint8_t active[3] = {a5_b(kPlayerRecord1), a5_b(kPlayerRecord1 + kPlayerRecordBytes),
                               a5_b(kPlayerRecord1 + 2 * kPlayerRecordBytes)};
    // No shortcut for a single active player is needed: a depth distance is at most 0x8000, so it
    // beats the 0xFFFF of the others.
    if (static_cast<uint8_t>(active[0] + active[1] + active[2]) == 0) {
        M68kRegs.A1 = record(0);
        return;
    }
    distances_clear();
    const uint32_t o = M68kRegs.A0;
    for (int n = 0; n < kPlayerCount; ++n) {
        if (active[n] == 0) continue;
        const uint16_t dz = word_distance(obj_w(record(n), obj::z_pixel), obj_w(o, obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, dz);
        m68k_set_low_w(M68kRegs.d(n), dz);
    }
    M68kRegs.A1 = record(nearest_of_distances(false));
}

void target_player_random() {
    const uint8_t mask = a5_b(kActivePlayerMask);
    if (mask <= 1 || mask == 2 || mask == 4) {
        M68kRegs.A1 = record(mask == 2 ? 1 : mask == 4 ? 2 : 0);
        M68kRegs.C = 0;
        return;
    }
    static constexpr RandomChoice kPair12 = {0x8F18, 0x6731, 1, {0, 1, 0, 0}};
    static constexpr RandomChoice kPair13 = {0x8F1A, static_cast<uint16_t>(-0x69C7), 1, {0, 2, 0, 0}};
    static constexpr RandomChoice kPair23 = {0x8F1C, 0x1659, 1, {1, 2, 0, 0}};
    // Values 0 and 3 both choose record 0, so it holds two of the four places.
    static constexpr RandomChoice kAll = {0x8F16, 0x3987, 3, {0, 1, 2, 0}};
    const RandomChoice& r = mask == 3 ? kPair12 : mask == 5 ? kPair13 : mask == 6 ? kPair23 : kAll;
    const uint16_t old = a5_rw(r.word);
    // The bits come from the value before the step. All four steps are odd, so bit 0 flips at each
    // use, and a pair takes turns as long as nothing else writes its word.
    a5_ww(r.word, static_cast<uint16_t>(old + r.step));
    const uint16_t bits = old & r.bits;
    m68k_set_low_w(M68kRegs.D0, bits);
    M68kRegs.A1 = record(r.choice[bits]);
    m68k_flags_logic_w(bits);
}

// D0.l tells the result: -1 when no player is active, 0 when each active one is claimed, 1 when A1
// holds the choice. In the first two cases A1 is not changed. The claim byte is only read here,
// not set.
void target_player_unclaimed() {
    const uint8_t active[3] = {a5_b(kPlayerRecord1), a5_b(kPlayerRecord1 + kPlayerRecordBytes),
                               a5_b(kPlayerRecord1 + 2 * kPlayerRecordBytes)};
    if (static_cast<uint8_t>(active[0] + active[1] + active[2]) == 0) {
        M68kRegs.D0 = -1;
        m68k_flags_logic_l(static_cast<uint32_t>(M68kRegs.D0));
        return;
    }
    const uint32_t o = M68kRegs.A0;
    int kept = -1;
    uint32_t kept_distance = 0;
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = record(n);
        if (active[n] == 0 || obj_b(p, kPlayerClaim) != 0) continue;
        // Summed in 32 bits, so two large distances do not wrap as they can in the word sum of
        // target_player_nearest.
        const uint32_t d = static_cast<uint32_t>(word_distance(obj_w(p, obj::x_pixel), obj_w(o, obj::x_pixel))) +
                           word_distance(obj_w(p, obj::z_pixel), obj_w(o, obj::z_pixel));
        // The strict comparison gives ties to the lower number: with record 0 claimed and the
        // others both at 60, record 1 is kept.
        if (kept < 0 || d < kept_distance) kept = n, kept_distance = d;
    }
    M68kRegs.D0 = kept < 0 ? 0 : 1;
    if (kept >= 0) M68kRegs.A1 = record(kept);
    m68k_flags_logic_l(static_cast<uint32_t>(M68kRegs.D0));
}

}  // namespace tallowmere
