/*
 * Supplies the fixed numbers behind riding and turns a heading or aim into a script position or a
 * rider picture. Directions run 0-31 with 0 right and 8 down, so a table of 16 is indexed by the
 * direction halved and a table of 8 by a quarter of it. The script lookups work out byte offsets
 * into blocks laid out by vehicle_scripts.h, so record sizes there and strides here must change
 * together. The tables are constant, so lookups can come in any order.
 */
#include "games/mira2/objects/vehicles/vehicle_tables.h"

#include "games/mira2/objects/segments/vehicles.h"

namespace mira2 {

// Twenty steps of {20, 0} add up to 400, not the 512 of vehicle_full_speed, so the top speed
// cannot be had by multiplying this table.
const Pair16 vehicle_accel[16] = {
    {20, 0},   {18, 7},   {14, 14},   {7, 18},   {0, 20},  {-7, 18},  {-14, 14}, {-18, 7},
    {-20, 0},  {-18, -7}, {-14, -14}, {-7, -18}, {0, -20}, {7, -18},  {14, -14}, {18, -7},
};
// The vehicles' shots scale these pairs too, dividing by 512, so a new magnitude here also changes
// shot speeds and muzzle offsets.
const Pair16 vehicle_full_speed[16] = {
    {512, 0},   {472, 195},   {361, 361},   {195, 472},   {0, 512},  {-195, 472}, {-361, 361}, {-472, 195},
    {-512, 0},  {-472, -195}, {-361, -361}, {-195, -472}, {0, -512}, {195, -472}, {361, -361}, {472, -195},
};
const Pair16 vehicle_b_speed[8] = {{256, 0},  {180, 180},   {0, 256},  {-180, 180},
                                   {-256, 0}, {-180, -180}, {0, -256}, {180, -180}};

const VehicleProbes vehicle_a_probes[8] = {
    {{{32, -16}, {32, 16}}, 2, {32, 0}, {8, 24}},      // right
    {{{32, 16}, {16, 32}}, 2, {20, 16}, {12, 16}},     // down-right
    {{{16, 32}, {-16, 32}}, 2, {0, 24}, {24, 8}},      // down
    {{{-16, 32}, {-32, 16}}, 2, {-20, 16}, {12, 16}},  // down-left
    {{{-32, -16}, {-32, 16}}, 2, {-32, 0}, {8, 24}},   // left
    {{{-32, -16}, {-16, -32}}, 2, {-20, -16}, {12, 16}},  // up-left
    {{{16, -32}, {-16, -32}}, 2, {0, -24}, {24, 8}},   // up
    {{{16, -32}, {32, -16}}, 2, {20, -16}, {12, 16}},  // up-right
};

// Rows with a count of 3 leave the fourth point zeroed; it is padding, not a probe at the centre.
const VehicleProbes vehicle_b_probes[8] = {
    {{{64, 0}, {64, 24}, {64, -24}}, 3, {48, 0}, {16, 32}},
    {{{64, 0}, {64, 24}, {32, 24}, {0, 24}}, 4, {32, 16}, {32, 16}},
    {{{32, 24}, {0, 24}, {-32, 24}}, 3, {0, 16}, {64, 16}},
    {{{0, 24}, {-32, 24}, {-64, 24}, {-64, 0}}, 4, {-32, 8}, {32, 16}},
    {{{-64, 24}, {-64, 0}, {-64, -24}}, 3, {-48, 0}, {16, 32}},
    {{{-64, 0}, {-64, -24}, {-32, -24}, {0, -24}}, 4, {-32, -16}, {32, 16}},
    {{{-32, -24}, {0, -24}, {32, -24}}, 3, {0, -16}, {64, 16}},
    {{{0, -24}, {32, -24}, {64, -24}, {64, 0}}, 4, {32, -8}, {32, 16}},
};

const Pair16 vehicle_c_ahead[8] = {{12, 0},  {10, 10},   {0, 16},  {-10, 10},
                                   {-12, 0}, {-10, -10}, {0, -16}, {10, -10}};

const ScreenLimits carrier_window_16 = {-48, 80, -32, 32};

// Kinds not listed, 16 among them, get carrier_window_16. The reference is to static storage and
// stays valid.
const ScreenLimits& carrier_window(uint8_t ride_kind) {
    static const ScreenLimits kOthers[3] = {{-40, 40, -24, 24}, {-64, 64, -24, 24}, {-56, 72, -32, 32}};
    switch (ride_kind) {
        case 17: return kOthers[0];
        case 19: return kOthers[1];
        case 20: return kOthers[2];
        default: return carrier_window_16;
    }
}

const Pair16 vehicle_body_box[16] = {
    {28, 20}, {26, 22}, {24, 24}, {22, 26}, {20, 28}, {22, 26}, {24, 24}, {26, 22},
    {28, 20}, {26, 22}, {24, 24}, {22, 26}, {20, 28}, {22, 26}, {24, 24}, {26, 22},
};

// Driver at the centre, the gunner behind on the left, the turret gunner
// behind on the right (by the heading's octant).
const Pair16 seat_offsets[3][8] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{-12, -8}, {-3, -14}, {8, -12}, {14, -3}, {12, 8}, {3, 14}, {-8, 12}, {-14, 3}},
    {{-12, 8}, {-14, -3}, {-8, -12}, {3, -14}, {12, -8}, {14, 3}, {8, 12}, {-3, 14}},
};

const Pair16 land_speeds[4] = {{256, 180}, {307, 217}, {358, 253}, {409, 289}};

// Offsets are in bytes, two a word. Heading 10 gives i = 5: standing 5 * 8 * 2 = 80, moving (128 +
// 65) * 2 = 386.
ScriptPos vehicle_body_script(int heading, bool moving) {
    // Block kVsVehicleBody: 16 standing loops of 8 words, then 16 moving loops
    // of 13 words.
    const int i = heading / 2 & 15;
    return vehicles_script(kVsVehicleBody, moving ? (16 * 8 + i * 13) * 2 : i * 8 * 2);
}

ScriptPos turret_script(int direction) { return vehicles_script(kVsTurret, (direction / 2 & 15) * 8 * 2); }

ScriptPos vehicle_wreck_script() { return vehicles_script(kVsVehicleWreck); }

// Tables other than gunner and turret, kRiderFramesNone included, use the driver's base. Gunner
// with aim 10 gives 0x2A5.
RiderFrame rider_frame(uint32_t table, int aim) {
    const int16_t base = table == kRiderFramesGunner ? 0x2A0 : table == kRiderFramesTurret ? 0x2B0 : 0x290;
    return {static_cast<int16_t>(base + (aim / 2 & 15)), 0x1100};
}

}  // namespace mira2
