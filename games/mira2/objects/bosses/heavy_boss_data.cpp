// The heavy tank boss's tables: its kinds, the phases' hit points and the
// gauge's thresholds by players, the pattern sequence, the parts' offsets,
// the plates' paths, the damage blocks of plane B and the flash colours.
#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bosses/heavy_boss_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/hazards/hazard_kinds.h"

namespace mira2 {

namespace {

constexpr uint32_t h(uint32_t index) { return stage_bosses_id(index); }
constexpr uint32_t kStill = kHandlerAnimStep;
constexpr uint8_t kPartFlags = 0x1e;  // no contact, shots or crash; kept off screen

// The hazards' common form: speed class 8, contact kind 1.
constexpr ObjectKind kind(uint8_t attack, uint8_t layer, uint16_t hp, int16_t box_w, int16_t box_h, uint8_t flags,
                          uint32_t active, uint32_t other, ScriptPos script) {
    return hazard_kind(attack, layer, 0, hp, box_w, box_h, flags, 1, active, other, script).speed(8);
}

constexpr ObjectKind part(uint8_t layer, uint32_t active, ScriptPos script) {
    return kind(0, layer, 9999, 0, 0, kPartFlags, active, kStill, script);
}

// Two columns of two cells: the hull's damaged front, then its rear.
constexpr uint16_t kDamageCells[2][8] = {
    {0x0131, 0, 0x0132, 0, 0x0133, 0, 0x0134, 0},
    {0x0141, 0, 0x0142, 0, 0x0143, 0, 0x0144, 0},
};

constexpr std::array<OffsetPair, kBoss1PlateSteps> plate_path(int sign) {
    std::array<OffsetPair, kBoss1PlateSteps> out{};
    for (int i = 0; i < kBoss1PlateSteps; ++i) out[i] = {static_cast<int16_t>(i < 8 ? -2 : -1), static_cast<int16_t>(sign)};
    return out;
}

}  // namespace

const int16_t boss1_phase_hp[3][3] = {
    {200, 250, 250},
    {200, 250, 300},
    {200, 250, 350},
};
const uint16_t boss1_gauge_limits[3][kGaugeLimitEntries] = {
    {140, 280, 420, 560, 9999},
    {140, 280, 420, 560, 9999},
    {160, 320, 480, 640, 9999},
};
const uint8_t boss1_pattern_sequence[32] = {3, 3, 1, 1, 3, 1, 3, 1, 3, 3, 1, 1, 3, 1, 3, 1,
                                            5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

const ObjectDescriptor boss1_kinds[kBoss1Slots] = {
    kind(20, 255, kBoss1EntranceHp, 72, 32, 0x02, h(kSbBoss1Run), h(kSbBoss1Hit), boss1_scripts.patterns[0]),
    part(3, h(kSbBoss1FrontGunRun), boss1_scripts.front_gun[16]),
    part(3, h(kSbBoss1TurretFollowA), boss1_scripts.turret_shut[0]),
    part(3, h(kSbBoss1TurretFollowB), boss1_scripts.turret_shut[1]),
    part(4, h(kSbBoss1PlateRun), boss1_scripts.plate[0]),
    part(4, h(kSbBoss1PlateRun), boss1_scripts.plate[1]),
    part(3, h(kSbBoss1HatchFollowA), boss1_scripts.hatch[0]),
    part(3, h(kSbBoss1HatchFollowB), boss1_scripts.hatch[1]),
    part(3, h(kSbBoss1RearGunRun), boss1_scripts.rear_gun[16]),
    part(4, h(kSbBoss1TrackStart), boss1_scripts.track_still),
    part(4, h(kSbBoss1TrackStartB), boss1_scripts.track_still),
};
const ObjectDescriptor boss1_hatch_flash_kind = kind(0, 2, 0, 0, 0, 0x1f, kStill, kStill, boss1_scripts.hatch_flash);

const OffsetPair boss1_part_offsets[kBoss1Slots] = {
    {0, 0}, {24, 0}, {-38, 40}, {-38, -40}, {-24, 32}, {-24, -32}, {64, 24}, {64, -24}, {90, 0}, {-42, 32}, {-42, -32},
};
const std::array<std::array<OffsetPair, kBoss1PlateSteps>, 2> boss1_plate_paths = {plate_path(1), plate_path(-1)};
const MapStampBlock boss1_damage_blocks[2] = {{2, 2, kDamageCells[0]}, {2, 2, kDamageCells[1]}};

// The flash: 32 colours of the hull's plane-B palettes, 16 of its sprites'.
const uint16_t boss1_flash_table[48] = {
    0x0000, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF,
    0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x0000, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF,
    0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x0000, 0x7FFF, 0x7FFF, 0x7FFF,
    0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF,
};

}  // namespace mira2
