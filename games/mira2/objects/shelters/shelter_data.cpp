// The troop shelters' variant tables: hit points, awards, boxes, the flash,
// restore and ruin stamps (our own cells), the death effects and the exit
// offsets, and variant 0's flash colours.
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/shelters/shelters.h"

namespace mira2 {

namespace {

// Whole cells (both halfwords), 2 x 2 for the small shelters, 3 x 3 for the
// large ones; the collision bits of the ruin's second halfwords left open.
constexpr uint16_t kLargeFlash[] = {0x0711, 0x0000, 0x0712, 0x0000, 0x0713, 0x0000, 0x0714, 0x0000, 0x0715,
                                    0x0000, 0x0716, 0x0000, 0x0717, 0x0000, 0x0718, 0x0000, 0x0719, 0x0000};
constexpr uint16_t kLargeRestore[] = {0x0701, 0x0000, 0x0702, 0x0000, 0x0703, 0x0000, 0x0704, 0x0000, 0x0705,
                                      0x0000, 0x0706, 0x0000, 0x0707, 0x0000, 0x0708, 0x0000, 0x0709, 0x0000};
constexpr uint16_t kLargeRuin[] = {0x0721, 0x0000, 0x0722, 0x0000, 0x0723, 0x0000, 0x0724, 0x0000, 0x0725,
                                   0x0000, 0x0726, 0x0000, 0x0727, 0x0000, 0x0728, 0x0000, 0x0729, 0x0000};
constexpr uint16_t kSmallFlash[] = {0x0731, 0x0000, 0x0732, 0x0000, 0x0733, 0x0000, 0x0734, 0x0000};
constexpr uint16_t kSmallRestore[] = {0x0741, 0x0000, 0x0742, 0x0000, 0x0743, 0x0000, 0x0744, 0x0000};
constexpr uint16_t kSmallRuin[] = {0x0751, 0x0000, 0x0752, 0x0000, 0x0753, 0x0000, 0x0754, 0x0000};
constexpr uint16_t kRuinB[] = {0x0761, 0x0000, 0x0762, 0x0000};

const MapStampBlock large_flash{3, 3, kLargeFlash};
const MapStampBlock large_restore{3, 3, kLargeRestore};
const MapStampBlock large_ruin{3, 3, kLargeRuin};
const MapStampBlock small_flash{2, 2, kSmallFlash};
const MapStampBlock small_restore{2, 2, kSmallRestore};
const MapStampBlock small_ruin{2, 2, kSmallRuin};
const MapStampBlock ruin_b{2, 1, kRuinB};

// The flash replaces the pictures' cells but keeps their collision bits;
// the ruin replaces the whole cells.
constexpr uint32_t kPictureMask = 0xFFFF03FFu;
constexpr uint32_t kWholeMask = 0xFFFFFFFFu;

void here3(GameObject& o) { blast_pair_here3(o); }

constexpr ShelterStamp kNone{nullptr, 0, 0};

}  // namespace

const ShelterVariant shelter_variants[kShelterVariants] = {
    {100, 12, 48, 48, true, false, kNone, kNone, kNone, 0, 0, blast_pair_here6, -40, 0},
    {100, 12, 48, 48, false, true, {&large_flash, stamp_offsets(24, -24), kPictureMask},
     {&large_restore, stamp_offsets(24, -24), kPictureMask}, {&large_ruin, stamp_offsets(24, -24), kWholeMask}, 0,
     0, blast_pair_here6, -40, 0},
    {100, 12, 48, 48, false, true, {&large_flash, stamp_offsets(24, -24), kPictureMask},
     {&large_restore, stamp_offsets(24, -24), kPictureMask}, {&large_ruin, stamp_offsets(24, -24), kWholeMask}, 0,
     0, blast_pair_here6, -40, 0},
    {60, 8, 16, 24, false, false, {&small_flash, stamp_offsets(8, -8), kPictureMask},
     {&small_restore, stamp_offsets(8, -8), kPictureMask}, {&small_ruin, stamp_offsets(8, -8), kWholeMask}, 0, 0,
     here3, -16, 0},
    {60, 8, 16, 24, false, false, {&small_flash, stamp_offsets(8, -8), kPictureMask},
     {&small_restore, stamp_offsets(8, -8), kPictureMask}, {&small_ruin, stamp_offsets(8, -8), kWholeMask}, 0, 0,
     here3, -16, 0},
};

const ShelterStamp shelter_ruin_b{&ruin_b, stamp_offsets(0, -32), kWholeMask};

const uint16_t shelter_flash_colours[16] = {0x0000, 0x7FFF, 0x7BDE, 0x739C, 0x6B5A, 0x6318, 0x5AD6, 0x5294,
                                            0x4A52, 0x4210, 0x7FE0, 0x7C1F, 0x03FF, 0x7FFF, 0x7FFF, 0x7FFF};

}  // namespace mira2
