// The missile battery's tables: its kinds, the attack list, the gauge's
// steps, the launch points, the missiles' re-entry offsets, velocities and
// fuses, and the parked picture's cells.
#include "games/mira2/objects/bosses/missile_battery.h"
#include "games/mira2/objects/bosses/missile_battery_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/hazards/hazard_kinds.h"

namespace mira2 {

namespace {

constexpr uint32_t h(uint32_t index) { return stage_bosses_id(index); }

// The hazards' common form with a speed class.
constexpr ObjectKind kind(uint8_t attack, uint8_t layer, uint8_t score, uint8_t speed, uint16_t hp, int16_t box_w,
                          int16_t box_h, uint8_t flags, uint8_t class_b, uint32_t active, uint32_t other,
                          ScriptPos script) {
    return hazard_kind(attack, layer, score, hp, box_w, box_h, flags, class_b, active, other, script).speed(speed);
}

constexpr ObjectDescriptor barrier_kind() {
    return kind(0, 4, 0, 0, 0, 16, 80, 0x19, 0, kHandlerAnimStep, kHandlerAnimStep, boss5_scripts.barrier).shot(0, 0);
}

constexpr Boss5AttackRecord v{30, 0}, pause{100, -1};

// A missile comes back at 6 px a frame, leftward with a small slope by its
// launch point, and bursts over the target's column.
constexpr int16_t kReentryVy[4] = {0, 96, -96, 48};
constexpr std::array<std::array<OffsetPair, kBoss5Columns>, 4> velocities() {
    std::array<std::array<OffsetPair, kBoss5Columns>, 4> out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < kBoss5Columns; ++c) out[r][c] = {-1536, kReentryVy[r]};
    return out;
}
constexpr std::array<std::array<uint8_t, kBoss5Columns>, 4> fuses() {
    std::array<std::array<uint8_t, kBoss5Columns>, 4> out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < kBoss5Columns; ++c) out[r][c] = static_cast<uint8_t>((kBoss5MissileTurnX - (c * 32 + 16)) / 6);
    return out;
}

// Two columns of three cells: the battery's parked picture.
constexpr uint16_t kParkedCells[12] = {0x0151, 0x0400, 0x0152, 0x0400, 0x0153, 0x0400,
                                       0x0154, 0x0400, 0x0155, 0x0400, 0x0156, 0x0400};

}  // namespace

const ObjectDescriptor boss5_body_kind = kind(20, 4, 19, 8, kBoss5Hp, 56, 40, 0x1d, 1, h(kSbBoss5Approach),
                                              h(kSbBoss5Hit), boss5_scripts.stand);
const ObjectDescriptor boss5_barrier_kind = barrier_kind();
const ObjectDescriptor boss5_missile_kind =
    kind(20, 2, 1, 40, 10, 16, 8, 0x2b, kClassBBullet, h(kSbMissileRun), h(kSbMissileHit), boss5_scripts.launch);
const ObjectDescriptor boss5_trail_kind =
    kind(0, 3, 0, 0, 0, 0, 0, 0x1f, 0, kHandlerAnimStep, kHandlerAnimStep, boss5_scripts.trail);

const std::array<Boss5AttackRecord, 24> boss5_attack_list = {
    v, v, v, pause, v, v, v, pause, v, v, v, v, pause, v, v, v, pause, v, v, v, v, v, pause, {-1, 0},
};
const Boss5GaugeStep boss5_gauge_steps[5] = {{1100, 1}, {800, 2}, {500, 3}, {200, 4}, {0, 0}};
// The battery steps its gauge by its own hit-point thresholds, never by the
// damage total.
const uint16_t boss5_gauge_limits[3][kGaugeLimitEntries] = {
    {9999, 9999, 9999, 9999, 9999}, {9999, 9999, 9999, 9999, 9999}, {9999, 9999, 9999, 9999, 9999}};
const OffsetPair boss5_launch_offsets[kBoss5LaunchPoints] = {
    {8, -32}, {8, 32}, {16, -16}, {16, 16}, {8, -24}, {8, 24}, {16, -8}, {16, 8},
};
const int16_t boss5_reentry_dy[4] = {0, -24, 24, -12};
const std::array<std::array<OffsetPair, kBoss5Columns>, 4> boss5_reentry_velocity = velocities();
const std::array<std::array<uint8_t, kBoss5Columns>, 4> boss5_fuses = fuses();
const MapStampBlock boss5_parked_block = {3, 2, kParkedCells};

}  // namespace mira2
