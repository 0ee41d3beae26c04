// The bastion's tables: its kinds, the phases' hit points and the gauge's
// thresholds by players, the move sequence, the aim tables, the parts' pose
// records, the muzzle offsets, turret poses lists, the stamps, the flash
// colours and the gauge pictures.
#include "games/mira2/objects/bosses/bastion_data.h"

#include "games/mira2/objects/bosses/bastion_scripts.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/stage_gauges.h"
#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bosses/missile_battery.h"
#include "games/mira2/objects/engine/object_kind.h"

namespace mira2 {

namespace {

constexpr uint32_t h(uint32_t index) { return waves_bosses_id(index); }

// Every kind built here starts with speed 8; with() replaces it, and the script, where a kind
// needs its own. The parts placed around the core do without, as bastion_part_pose gives them
// their scripts.
constexpr ObjectKind kind(uint8_t attack, uint8_t layer, uint16_t hp, int16_t box_w, int16_t box_h, uint8_t flags,
                          uint8_t class_b, uint32_t active, uint32_t other) {
    return ObjectKind(layer, flags, active, other).attack(attack).speed(8).hp(hp).boxes(box_w, box_h).class_b(class_b);
}

constexpr ObjectDescriptor with(ObjectDescriptor d, uint8_t speed_class, ScriptPos script) {
    d.speed_class = speed_class;
    d.script = script;
    return d;
}

constexpr uint32_t kStill = kHandlerAnimStep;

// The parts' places around the core.
constexpr BastionPose pose(ScriptPos script, int dx, int dy) {
    return {script, static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
}

// The Dx and Dy lists are read in pairs by plating number: three columns of three pieces and a
// last column of two, so plating 9 sits at 48, -48.
constexpr int16_t kPlatingDx[kBastionPlatings] = {-48, -48, -48, -16, -16, -16, 16, 16, 16, 48, 48};
constexpr int16_t kPlatingDy[kBastionPlatings] = {-96, 0, 96, -64, 0, 64, -96, 0, 96, -48, 48};
constexpr int16_t kTurretDx[kBastionTurrets] = {-56, -40, -24, -40, -40};
constexpr int16_t kTurretDy[kBastionTurrets] = {0, -72, 88, 40, -40};

// Each further look sits 4 pixels further along y: plating 0 goes from -96 to -92 and -88.
constexpr std::array<BastionPose, 3> plating_poses(int k) {
    std::array<BastionPose, 3> out{};
    for (int look = 0; look < 3; ++look)
        out[look] = pose(bastion_scripts.plating[k][look], kPlatingDx[k], kPlatingDy[k] + 4 * look);
    return out;
}

// A turret keeps one place for all its poses; only the script differs.
constexpr std::array<BastionPose, kBastionPoses> turret_poses(int t) {
    std::array<BastionPose, kBastionPoses> out{};
    for (int p = 0; p < kBastionPoses; ++p) out[p] = pose(bastion_scripts.turret[t][p], kTurretDx[t], kTurretDy[t]);
    return out;
}

constexpr std::array<std::array<BastionPose, 3>, kBastionPlatings> build_plating() {
    std::array<std::array<BastionPose, 3>, kBastionPlatings> out{};
    for (int k = 0; k < kBastionPlatings; ++k) out[k] = plating_poses(k);
    return out;
}
constexpr std::array<std::array<BastionPose, kBastionPoses>, kBastionTurrets> build_turrets() {
    std::array<std::array<BastionPose, kBastionPoses>, kBastionTurrets> out{};
    for (int t = 0; t < kBastionTurrets; ++t) out[t] = turret_poses(t);
    return out;
}

// The spans in bastion_pose_tables point into these records, so they have to be objects that last
// as long as the program.
constexpr auto plating_records = build_plating();
constexpr auto turret_records = build_turrets();
constexpr BastionPose armour_records[1] = {pose(bastion_scripts.armour, -32, 0)};
constexpr BastionPose contact_records[1] = {pose(bastion_scripts.contact, -40, 0)};

// A small stamp: 2 columns of 2 cells.
constexpr uint16_t kStampCells[3][8] = {
    {0x0101, 0, 0x0102, 0, 0x0103, 0, 0x0104, 0},
    {0x0111, 0, 0x0112, 0, 0x0113, 0, 0x0114, 0},
    {0x0121, 0, 0x0122, 0, 0x0123, 0, 0x0124, 0},
};

// The gauge pictures: one pair of 16-bit items a step (the upper and lower
// row of the gauge), at the top right of the text planes.
constexpr uint16_t item_head(int x, int y) { return static_cast<uint16_t>((y & 0xFF) << 8 | (x & 0xFF)); }
// Each row expands to seven words, the number in kGaugeItemWords; a change to one needs the other.
// Step n has n cells of 0x62 over 0x63 from the left, and the rest are 0x60 over 0x61.
#define GAUGE_ROW(y, a, b, c, d) item_head(36, y), 3, a, b, c, d, 0x4040
constexpr uint16_t kGaugeItems[] = {
    GAUGE_ROW(1, 0x60, 0x60, 0x60, 0x60), GAUGE_ROW(2, 0x61, 0x61, 0x61, 0x61),
    GAUGE_ROW(1, 0x62, 0x60, 0x60, 0x60), GAUGE_ROW(2, 0x63, 0x61, 0x61, 0x61),
    GAUGE_ROW(1, 0x62, 0x62, 0x60, 0x60), GAUGE_ROW(2, 0x63, 0x63, 0x61, 0x61),
    GAUGE_ROW(1, 0x62, 0x62, 0x62, 0x60), GAUGE_ROW(2, 0x63, 0x63, 0x63, 0x61),
    GAUGE_ROW(1, 0x62, 0x62, 0x62, 0x62), GAUGE_ROW(2, 0x63, 0x63, 0x63, 0x63),
};
#undef GAUGE_ROW
constexpr int kGaugeItemWords = 7;
// A step is two rows, 14 words, so gauge_pair(2) starts at word 28.
constexpr const uint16_t* gauge_pair(int step) { return kGaugeItems + 2 * kGaugeItemWords * step; }
constexpr const uint16_t* kGaugeTexts[5] = {gauge_pair(0), gauge_pair(1), gauge_pair(2), gauge_pair(3), gauge_pair(4)};

}  // namespace

// Rows are for 1, 2 and 3 players, and the first three entries are the three phases in order.
// next_phase_hp takes them one by one; the zeros after them are not reached by one arming and two
// phase ends.
const int16_t bastion_phase_hp[3][5] = {
    {240, 240, 320, 0, 0},
    {240, 320, 320, 0, 0},
    {320, 320, 320, 0, 0},
};
// The steps are fifths of a row's phase total: 240 + 240 + 320 = 800 gives 160 for one player, 880
// gives 176 and 960 gives 192. Changed hit points need new limits here to keep that spacing.
const uint16_t bastion_gauge_limits[3][kGaugeLimitEntries] = {
    {160, 320, 480, 640, 9999},
    {176, 352, 528, 704, 9999},
    {192, 384, 576, 768, 9999},
};

// The first row is played once and the second is repeated by bastion_next_move. As both ends of
// the second row are move 1, that move plays twice running at each wrap.
const uint8_t bastion_move_sequence[32] = {0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                           1, 2, 5, 1, 2, 5, 1, 2, 5, 1, 2, 5, 1, 2, 5, 1};

// Maps 32 directions to poses, one pose a direction between the two ends. With (12, 9), direction
// 12 and below give 1, 13 gives 2, 19 gives 8, and 20 and above give 9. The run joins up only when
// last_pose is 21 - first_step, as it is for both tables: 21 - 12 = 9 and 21 - 14 = 7.
constexpr std::array<uint8_t, 32> aim_table(int first_step, int last_pose) {
    std::array<uint8_t, 32> t{};
    for (int d = 0; d < 32; ++d) {
        if (d <= first_step) t[d] = 1;
        else if (d >= 20) t[d] = static_cast<uint8_t>(last_pose);
        else t[d] = static_cast<uint8_t>(1 + d - first_step);
    }
    return t;
}
const std::array<uint8_t, 32> bastion_aim_table_a = aim_table(12, 9);
const std::array<uint8_t, 32> bastion_aim_table_b = aim_table(14, 7);

// Indexed by call number and not in rising order: call 0 sets 48, call 1 sets 0, and 44 comes
// before 40.
const uint8_t bastion_speed_values[kBastionSpeedCalls] = {48, 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 40};

// Layer 255 keeps the core undrawn, since plane B is its picture. Its 0 hit points are replaced
// when the first phase is armed.
const ObjectDescriptor bastion_core_kind =
    with(kind(20, 255, 0, 48, 112, 0x03, 2, h(kWbBastionCoreRun), h(kWbBastionCoreHit)), 8, bastion_scripts.moves[0]);
const ObjectDescriptor bastion_plating_kind = kind(20, 0, 0, 0, 0, 0x1e, 0, kStill, kStill);
// Its layer is 255 as well, so the saved layer that bastion_place_parts puts back still leaves the
// zone undrawn.
const ObjectDescriptor bastion_armour_kind = kind(20, 255, 500, 32, 80, 0x02, 0, kStill, h(kWbBastionArmourHit));
// Turret 1 alone has a handler for hits that refills it; the other four only step their animation
// in both handlers.
const ObjectDescriptor bastion_turret_kinds[kBastionTurrets] = {
    kind(20, 3, 0, 0, 0, 0x1e, 0, kStill, kStill),
    kind(20, 3, 100, 24, 24, 0x1a, 0, kStill, h(kWbBastionPartRestore)),
    kind(20, 3, 0, 0, 0, 0x1e, 0, kStill, kStill),
    kind(20, 3, 100, 8, 8, 0x1e, 0, kStill, kStill),
    kind(20, 3, 100, 8, 8, 0x1e, 0, kStill, kStill),
};
const ObjectDescriptor bastion_contact_kind = kind(20, 1, 500, 24, 16, 0x1a, 0, kStill, h(kWbBastionContactRestore));
const ObjectDescriptor bastion_heavy_shell_kind =
    with(kind(12, 0, 10, 3, 3, 0x58, 1, h(kWbBastionHeavyRun), h(kWbBastionShellBurst)), 40, 0);
const ObjectDescriptor bastion_light_shell_kind =
    with(kind(20, 0, 1, 8, 4, 0x40, 2, h(kWbBastionLightRun), h(kWbBastionLightBlast)), 44, 0);
const ObjectDescriptor bastion_missile_kind =
    with(kind(10, 2, 0, 8, 4, 0x1e, 0, h(kWbBastionDrift), kStill), 12, bastion_scripts.missile);
const ObjectDescriptor bastion_companion_kind = with(kind(0, 255, 0, 0, 0, 0x1f, 0, kStill, kStill), 40,
                                                     bastion_scripts.companion);
const ObjectDescriptor bastion_smoke_kind = with(kind(0, 1, 0, 0, 0, 0x1f, 0, kStill, kStill), 8, bastion_scripts.smoke);

// Indexed by slot entry, so the order must follow the constants in bastion.h: core, plating 1-11,
// armour 12, turrets 13-17, contact 18. A part keeps its entry as pose_table.
const std::span<const BastionPose> bastion_pose_tables[kBastionSlots] = {
    {},
    plating_records[0], plating_records[1], plating_records[2], plating_records[3], plating_records[4],
    plating_records[5], plating_records[6], plating_records[7], plating_records[8], plating_records[9],
    plating_records[10],
    armour_records,
    turret_records[0], turret_records[1], turret_records[2], turret_records[3], turret_records[4],
    contact_records,
};
// Also by slot entry, and each value must exist in that slot's pose table. Turret 1 starts at 9
// and turret 2 at 1, the poses with which their first lists below begin.
const uint16_t bastion_initial_poses[kBastionSlots] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 9, 1, 5, 5, 0};

const OffsetPair bastion_heavy_muzzles[2][kBastionPoses] = {
    {{0, 0}, {-7, 28}, {-14, 25}, {-19, 17}, {-21, 12}, {-21, 0}, {-21, -12}, {-19, -17}, {-14, -25}, {-7, -28}},
    {{0, 0}, {-9, 12}, {-11, 11}, {-11, 6}, {-12, 4}, {-12, 0}, {-12, -4}, {-12, -6}, {-11, -11}, {-10, -13}},
};
// For poses 1-9 the last three points lie around the first at (-2, 2), (2, -2) and (-2, -2); pose
// 0 has a spread of its own.
const OffsetPair bastion_light_bursts[kBastionPoses][4] = {
    {{-20, 0}, {-20, 4}, {-20, -4}, {-20, 8}},     {{-16, 20}, {-18, 22}, {-14, 18}, {-18, 18}},
    {{-18, 16}, {-20, 18}, {-16, 14}, {-20, 14}},  {{-20, 12}, {-22, 14}, {-18, 10}, {-22, 10}},
    {{-20, 6}, {-22, 8}, {-18, 4}, {-22, 4}},      {{-20, 0}, {-22, 2}, {-18, -2}, {-22, -2}},
    {{-20, -6}, {-22, -4}, {-18, -8}, {-22, -8}},  {{-20, -12}, {-22, -10}, {-18, -14}, {-22, -14}},
    {{-18, -16}, {-20, -14}, {-16, -18}, {-20, -18}}, {{-16, -20}, {-18, -18}, {-14, -22}, {-18, -22}},
};

// Pose lists: poses, or -1 then a handler id (two words, low first) called in
// place of the next pose.
constexpr int16_t lo(uint32_t v) { return static_cast<int16_t>(v & 0xFFFF); }
// The halves are stored as signed words, so a low half of 0x8002 is kept as -32766; whoever joins
// them must mask it to 16 bits first, or its sign would spoil the high half.
constexpr int16_t hi(uint32_t v) { return static_cast<int16_t>(v >> 16); }
// Poses are never negative, which leaves -1 free as the mark. This list turns the turret from 9 to
// 5 and ends by handing over to the aiming handler; the two below it run between 1 and 5 in
// opposite directions and then hold still.
const int16_t bastion_pose_list_t1[] = {9, 8, 7, 6, 5, -1, lo(h(kWbT1AimOn)), hi(h(kWbT1AimOn))};
const int16_t bastion_pose_list_t2a[] = {1, 2, 3, 4, 5, -1, lo(h(kWbPartStill)), hi(h(kWbPartStill))};
const int16_t bastion_pose_list_t2b[] = {5, 4, 3, 2, 1, -1, lo(h(kWbPartStill)), hi(h(kWbPartStill))};
const std::span<const int16_t> bastion_pose_lists[kBastionPoseLists] = {bastion_pose_list_t1, bastion_pose_list_t2a,
                                                                        bastion_pose_list_t2b};

// Stamps 0 and 1 are used at the ends of phases 1 and 2, stamp 2 when the armour zone is
// destroyed.
const MapStampBlock bastion_damage_stamps[3] = {
    {2, 2, kStampCells[0]}, {2, 2, kStampCells[1]}, {2, 2, kStampCells[2]}};

const uint16_t bastion_flash_colours[16] = {0x0000, 0x7FFF, 0x7FFF, 0x7BDE, 0x7BDE, 0x739C, 0x739C, 0x6F7B,
                                            0x6F7B, 0x6B5A, 0x6B5A, 0x6739, 0x6739, 0x6318, 0x6318, 0x5EF7};

// boss_gauge_init picks a row by its gauge set number, so the order of the rows must stay that of
// the numbers; the other bosses' rows only point to tables kept elsewhere.
const BossGaugeSet boss_gauge_sets[kGaugeSets] = {
    {kGaugeTexts, bastion_gauge_limits},
    {final_carrier_gauge_texts, final_carrier_gauge_limits},
    {stage_gauge_texts, fortress_gauge_limits},
    {stage_gauge_texts, boss1_gauge_limits},
    {stage_gauge_texts, boss5_gauge_limits},
};

}  // namespace mira2
