/*
 * Constant data for the fly-in and the earthquake, plus one function that turns a script block
 * number into a script position. Both kinds and the drop scripts go through the same local helper,
 * so each of their scripts starts at offset 0 of its block. The header is included first because
 * its extern declarations give these const tables external linkage; without them each would stay
 * local to this file.
 */
#include "games/mira2/objects/opening/fly_in_data.h"

#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

namespace {
constexpr ScriptPos script(uint32_t block) { return script_pos(screens_id(block), 0); }

constexpr ObjectDescriptor make_fly_in_kind() {
    return ObjectKind(3, 0x1e, kHandlerAnimStep, kHandlerAnimStep, script(kScriptAircraftPart));
}

constexpr ObjectDescriptor make_quake_kind() {
    return ObjectKind(255, 0x1f, screens_id(kQuakeWait), kHandlerAnimStep, script(kScriptQuake)).speed(2);
}
}  // namespace

ScriptPos fly_in_script(uint32_t block) { return script(block); }

const ObjectDescriptor fly_in_kind = make_fly_in_kind();
const ObjectDescriptor quake_kind = make_quake_kind();

// Plane A runs left, then slows; plane B drifts slower behind it.
const FlyInSpeed fly_in_speeds_a[] = {{60, -4}, {60, -2}, {40, -1}, {-1, 0}};
// Run in full, plane A's list moves 240 + 120 + 40 = 400 pixels left in 160 frames, this one 180 +
// 90 = 270 pixels in 180 frames, so plane B's list ends 20 frames later.
const FlyInSpeed fly_in_speeds_b[] = {{90, -2}, {90, -1}, {-1, 0}};

// Start points by combination (0, 2 and 7 never occur).
const StartPoint start_points[10][3] = {
    {{96, 128}, {96, 96}, {96, 160}},  {{96, 128}, {0, 0}, {0, 0}},    {{96, 128}, {96, 96}, {96, 160}},
    {{0, 0}, {96, 128}, {0, 0}},       {{96, 104}, {96, 152}, {0, 0}}, {{0, 0}, {0, 0}, {96, 128}},
    {{96, 104}, {0, 0}, {96, 152}},    {{96, 128}, {96, 96}, {96, 160}}, {{0, 0}, {96, 104}, {96, 152}},
    {{96, 96}, {96, 128}, {96, 160}},
};

// Six parts above the centre, three below; each pose draws both rows 2 pixels closer. With the
// pose taken as drift / 4, drift must stay within 0 to 11.
const StartPoint aircraft_poses[kAircraftPoses][kPartCount] = {
    {{-48, -16}, {-32, -16}, {-16, -16}, {0, -16}, {16, -16}, {32, -16}, {-32, 16}, {0, 16}, {32, 16}},
    {{-48, -14}, {-32, -14}, {-16, -14}, {0, -14}, {16, -14}, {32, -14}, {-32, 14}, {0, 14}, {32, 14}},
    {{-48, -12}, {-32, -12}, {-16, -12}, {0, -12}, {16, -12}, {32, -12}, {-32, 12}, {0, 12}, {32, 12}},
};

const StartPoint piece_places[kPieceCount] = {{40, 40},  {120, 24}, {200, 56},  {280, 32},
                                              {360, 48}, {60, 200}, {180, 216}, {300, 196}};

// Ten entries, because the combination index reaches 1 + 3 + 5 = 9.
const ScriptPos figure_drop_scripts[10] = {
    script(kScriptFigureDrop), script(kScriptFigureDrop), script(kScriptFigureDrop), script(kScriptFigureDrop),
    script(kScriptFigureDrop), script(kScriptFigureDrop), script(kScriptFigureDrop), script(kScriptFigureDrop),
    script(kScriptFigureDrop), script(kScriptFigureDrop),
};

// The after-quake stamp: two columns of four cells (a cracked ground).
constexpr uint16_t kAfterQuakeCells[] = {60, 8, 61, 8, 62, 8, 63, 8, 76, 8, 77, 8, 78, 8, 79, 8};
// Sixteen words make the 4 x 2 cells, two words to a cell.
const MapStampBlock after_quake_stamp = {4, 2, kAfterQuakeCells};

}  // namespace mira2
