// The four-stage bunker's kinds, the parts' places and the eight stamp blocks
// (their cells are our own: each cell names its stamp and its place in it).
#include <array>

#include "games/mira2/objects/bunker4/bunker4.h"
#include "games/mira2/objects/bunker4/bunker4_scripts.h"
#include "games/mira2/objects/emplacements/family_kinds.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor main_kind() {
    return ObjectKind(255, kBunker4Closed, bunker_ride_id(kB4Run), bunker_ride_id(kB4Stage1Hit), bunker4_scripts.hold)
        .score(1).hp(kBunker4StageHp).boxes(48, 40);
}

// Slots 1 and 3 are turrets with a run handler; 2 and 4 guns that only play
// their scripts.
constexpr ObjectDescriptor part_kind(int n) {
    return ObjectKind(4, 0x1F, n % 2 == 0 ? bunker_ride_id(kB4TurretRun) : kHandlerAnimStep, kHandlerAnimStep,
                       bunker4_scripts.normal[n]);
}

// A stamp's cells: the first halfword names the stamp (0x7000 + 256 times its number)
// and the cell's index, the second carries the collision bits (shape 1, bank
// 0) over a tile number; the attribute stamps take only its top six bits.
template <int Rows, int Columns>
struct StampCells {
    std::array<uint16_t, 2 * Rows * Columns> entries{};
    constexpr explicit StampCells(int stamp) {
        for (int i = 0; i < Rows * Columns; ++i) {
            entries[2 * i] = static_cast<uint16_t>(0x7000 + stamp * 0x100 + i);
            entries[2 * i + 1] = static_cast<uint16_t>(0x0400 | (0x80 + stamp * 16 + i % 16));
        }
    }
};

constexpr StampCells<4, 5> kIntact{kB4StampIntact};
constexpr StampCells<2, 5> kDamage1{kB4StampDamage1};
constexpr StampCells<2, 5> kDamage2{kB4StampDamage2};
constexpr StampCells<4, 5> kDamage3Back{kB4StampDamage3Back};
constexpr StampCells<5, 2> kDamage3Front{kB4StampDamage3Front};
constexpr StampCells<6, 11> kRuin1{kB4StampRuin1};
constexpr StampCells<6, 11> kRuin2{kB4StampRuin2};
constexpr StampCells<1, 6> kRuin3{kB4StampRuin3};

}  // namespace

const ObjectDescriptor bunker4_main_kind = main_kind();
const ObjectDescriptor bunker4_part_kinds[kBunker4Parts] = {part_kind(0), part_kind(1), part_kind(2), part_kind(3)};
const OffsetPair bunker4_part_offsets[kBunker4Parts] = {{64, -24}, {-16, -32}, {64, 8}, {-16, 0}};

const MapStampBlock bunker4_stamps[kBunker4Stamps] = {
    {4, 5, kIntact.entries},      {2, 5, kDamage1.entries},      {2, 5, kDamage2.entries},
    {4, 5, kDamage3Back.entries}, {5, 2, kDamage3Front.entries}, {6, 11, kRuin1.entries},
    {6, 11, kRuin2.entries},      {1, 6, kRuin3.entries},
};
const OffsetPair bunker4_stamp_offsets[kBunker4Stamps] = {
    {24, -40}, {24, -72}, {-24, -40}, {88, -40}, {-72, -40}, {104, 0}, {120, -64}, {56, 136},
};

}  // namespace mira2
