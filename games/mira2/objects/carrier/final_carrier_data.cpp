// The final carrier's tables: its nine kinds and places, the debris burst,
// the climb speeds, the turret's fall, the flash colours, the wreck stamps
// and the gauge's pictures and thresholds.
#include "games/mira2/objects/carrier/final_carrier.h"

#include "games/mira2/objects/carrier/final_carrier_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/segments/carrier_ids.h"

namespace mira2 {

namespace {

constexpr uint32_t h(uint32_t index) { return carrier_id(index); }
constexpr uint32_t kStill = kHandlerAnimStep;

// Here k chooses only the script. The param that identifies a part comes from its position in
// final_carrier_kinds, so the entries there have to stay in FinalCarrierPart order.
constexpr ObjectKind part(int k, uint8_t layer, uint16_t hp, int16_t box_w, int16_t box_h, uint8_t attack,
                          uint8_t flags, uint32_t active, uint32_t other) {
    return ObjectKind(layer, flags, active, other, final_carrier_scripts.parts[static_cast<size_t>(k)]).attack(attack)
        .hp(hp).boxes(box_w, box_h).class_b(1);
}

constexpr ObjectDescriptor body_kind() {
    return part(kFcPartBody, 255, 10000, 48, 64, 20, 0x06, h(kFcClimbPlain), h(kFcFirstHullHit)).score(20);
}

constexpr ObjectDescriptor debris_kind() {
    return ObjectKind(1, 0x1c, h(kFcDebrisFollowBg), kStill, final_carrier_scripts.debris).class_b(1);
}

// The gauge: four cells at the top right, one row a picture; a step fills
// one more cell of each row.
constexpr uint16_t kGaugeEmpty = 0x0060, kGaugeFull = 0x0062;
constexpr int kGaugeCells = 4, kGaugeItemWords = kGaugeCells + 3, kGaugePictures = 5;
using GaugeItems = std::array<uint16_t, 2 * kGaugeItemWords * kGaugePictures>;
// An item is seven words: a head word, a 3, four cells and the closing 0x4040. A picture is two
// items, one for each row. For step 2, row 1 the words are 0x0224, 3, 0x63, 0x63, 0x61, 0x61,
// 0x4040.
constexpr GaugeItems gauge_items() {
    GaugeItems a{};
    size_t i = 0;
    for (int step = 0; step < kGaugePictures; ++step)
        for (int row = 0; row < 2; ++row) {
            a[i++] = static_cast<uint16_t>((1 + row) << 8 | 36);
            a[i++] = 3;
            for (int c = 0; c < kGaugeCells; ++c) a[i++] = static_cast<uint16_t>((c < step ? kGaugeFull : kGaugeEmpty) + row);
            a[i++] = 0x4040;
        }
    return a;
}
constexpr GaugeItems kGaugeItems = gauge_items();

// Our wrecks: two columns of two cells each (the stamp keeps the collision
// bits 10-15 of each cell's second halfword).
constexpr uint16_t kWreckCells[2][8] = {
    {0x0241, 0xFD55, 0x0242, 0xFD55, 0x0243, 0xFD55, 0x0244, 0xFD55},
    {0x0245, 0xFEAA, 0x0246, 0xFEAA, 0x0247, 0xFEAA, 0x0248, 0xFEAA},
};

}  // namespace

const ObjectDescriptor final_carrier_kinds[kFinalCarrierSlots] = {
    body_kind(),
    part(kFcPartHull, 255, 0, 0, 0, 0, 0x1e, kStill, kStill),
    part(kFcPartFrontTurret, 4, 1, 64, 24, 20, 0x1a, h(kFcFrontTurretStep), h(kFcTurretHit)),
    part(kFcPartRearTurret, 4, 1, 0, 0, 0, 0x1e, h(kFcRearTurretStep), h(kFcTurretHit)),
    part(kFcPartStern, 5, 0, 0, 0, 0, 0x1e, kStill, kStill),
    part(kFcPartDeck, 3, 0, 0, 0, 0, 0x1e, kStill, kStill),
    part(kFcPartDeck + 1, 3, 0, 0, 0, 0, 0x1e, kStill, kStill),
    part(kFcPartDeck + 2, 3, 0, 0, 0, 0, 0x1e, kStill, kStill),
    part(kFcPartDeck + 3, 3, 0, 0, 0, 0, 0x1e, kStill, kStill),
};
// Whole-pixel positions, not offsets from the body, so moving the carrier's start means changing
// all nine pairs.
const OffsetPair final_carrier_places[kFinalCarrierSlots] = {
    {288, 160}, {288, 160}, {216, 185}, {264, 230}, {208, 400}, {208, 0}, {208, 72}, {176, 16}, {144, -16},
};
const ObjectDescriptor final_carrier_debris_kind = debris_kind();

// In 16.16 pixels a frame, so 0x2000 is an eighth of a pixel. With plane B still, the 90 frames
// each at levels 1, 2 and 3 use up 11.25, 22.5 and 45 of plane A's 512 pixels, which leaves about
// 433 frames at level 4.
const int32_t carrier_climb_table[kCarrierClimbLevels] = {0,       0x2000,  0x4000,  0x8000,
                                                          0x10000, 0x18000, 0x20000, 0x28000};

// The x steps run from -1 to -22, so the -32768 of the end mark cannot be taken for one of them.
const OffsetPair carrier_fall_table[kCarrierFallPairs + 1] = {
    {-1, -1},   {-1, 0},    {-2, -1},   {-1, -1},   {-1, -1},   {-2, -1},   {-2, -1},   {-2, -1},
    {-3, -2},   {-3, -1},   {-3, -1},   {-3, -1},   {-4, -2},   {-4, -1},   {-5, -1},   {-6, -2},
    {-7, -2},   {-7, -1},   {-8, -2},   {-8, -1},   {-8, -1},   {-8, -1},   {-9, -1},   {-10, -1},
    {-14, -1},  {-14, -1},  {-16, -1},  {-18, -1},  {-22, -1},  {-8, -12},  {-12, -12}, {-14, -10},
    {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10},
    {kCarrierFallEnd, 0},
};

// Colour 0 is 0 and the other fifteen are all alike, so whatever uses these palettes turns into a
// flat shape of one colour.
const uint16_t carrier_flash_colours[16] = {0x0000, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF,
                                            0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF};

const MapStampBlock carrier_wreck_stamps[2] = {{2, 2, kWreckCells[0]}, {2, 2, kWreckCells[1]}};

// Pictures start 14 words apart, two items of seven, so the fourth begins at word 42.
const uint16_t* const final_carrier_gauge_texts[5] = {
    &kGaugeItems[0], &kGaugeItems[2 * kGaugeItemWords], &kGaugeItems[4 * kGaugeItemWords],
    &kGaugeItems[6 * kGaugeItemWords], &kGaugeItems[8 * kGaugeItemWords],
};
// Each row goes up by a fifth of both hulls' hit points together: for one player 2 x 600 = 1200,
// and a fifth is 240. The closing 9999 lies above every such total. A change to carrier_hull_hp
// needs a matching one here.
const uint16_t final_carrier_gauge_limits[3][5] = {
    {240, 480, 720, 960, 9999},
    {280, 560, 840, 1120, 9999},
    {320, 640, 960, 1280, 9999},
};

uint8_t carrier_flash_counts[2] = {0, 0};

}  // namespace mira2
