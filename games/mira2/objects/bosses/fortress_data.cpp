// The fortress's tables: its kinds, the phases' hit points and the gauge's
// thresholds by players, the x list, the pattern sequence, the shells'
// range table, the turret's aim table, the colours, the damage blocks and
// the beam's steps.
#include "games/mira2/objects/bosses/fortress_data.h"

#include "games/mira2/objects/bosses/fortress_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"

namespace mira2 {

namespace {

constexpr uint32_t h(uint32_t index) { return fortress_id(index); }
constexpr uint32_t kStill = kHandlerAnimStep;
constexpr uint8_t kLayerNone = 255;

constexpr ObjectKind kind(uint8_t attack, uint8_t layer, uint16_t hp, int16_t box_w, int16_t box_h, uint8_t flags,
                          uint32_t active, uint32_t other, ScriptPos script, uint8_t speed_class = 8) {
    return ObjectKind(layer, flags, active, other, script).attack(attack).speed(speed_class).hp(hp).boxes(box_w, box_h);
}

constexpr ObjectDescriptor no_shots(ObjectDescriptor d) {
    d.shot_w = d.shot_h = 0;
    return d;
}

// A block of 2 columns of 2 cells.
constexpr uint16_t kStampCells[3][8] = {
    {0x0201, 0, 0x0202, 0, 0x0203, 0, 0x0204, 0},
    {0x0211, 0, 0x0212, 0, 0x0213, 0, 0x0214, 0},
    {0x0221, 0, 0x0222, 0, 0x0223, 0, 0x0224, 0},
};

constexpr uint32_t pack(int x, int y) {
    return static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16 | static_cast<uint16_t>(y);
}

// Distance from the gun in 32-px cells, rounded: 0 too near (255), 1-5 the
// arc classes 0-4 (range 4 x class), farther a run-up of one 32-frame
// stretch a cell beyond the fourth before a class 3 arc.
constexpr uint8_t range_of(int row, int column) {
    const int d2 = row * row + column * column;
    int d = 0;
    while (d * d + d + 1 <= d2) ++d;  // the nearest whole distance
    if (d == 0) return 255;
    if (d <= 5) return static_cast<uint8_t>(4 * (d - 1));
    return static_cast<uint8_t>(200 + (d - 4));
}

constexpr std::array<std::array<uint8_t, 8>, 8> build_ranges() {
    std::array<std::array<uint8_t, 8>, 8> r{};
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) r[row][column] = range_of(row, column);
    return r;
}

// The pattern sequence: two halves of 32; the intro, patterns 1 and 2 from 16,
// pattern 4 at 32 and 5 from 48, every other byte 7 (on at once).
constexpr std::array<uint8_t, 64> fortress_sequence() {
    std::array<uint8_t, 64> s{};
    for (auto& b : s) b = 7;
    s[0] = 0, s[16] = 1, s[17] = 2, s[32] = 4, s[48] = 5;
    return s;
}

}  // namespace

const int16_t fortress_phase_hp[3][kFortressPhases + 1] = {
    {700, 200, 200, 0},
    {730, 230, 230, 0},
    {760, 260, 260, 0},
};
const uint16_t fortress_gauge_limits[3][kGaugeLimitEntries] = {
    {220, 440, 660, 880, 9999},
    {238, 476, 714, 952, 9999},
    {256, 512, 768, 1024, 9999},
};

const int16_t fortress_x_list[17] = {288, 289, 290, 291, 292, 293, 294, 295, 296,
                                     295, 294, 293, 292, 291, 290, 289, 0};

const std::array<uint8_t, 64> fortress_pattern_sequence = fortress_sequence();

const std::array<std::array<uint8_t, 8>, 8> fortress_range_table = build_ranges();

const uint8_t fortress_aim_table[32] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
                                        3, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

const ObjectDescriptor fortress_main_kind =
    kind(20, kLayerNone, kFortressIdleHp, 56, 112, kObjKeptOffscreen, h(kFtBoss3Run), h(kFtBoss3Phase1Hit),
         fortress_scripts.patterns[0]);
const ObjectDescriptor fortress_part_kinds[4] = {
    kind(0, 3, kFortressIdleHp, 0, 0, 0x1e, kStill, kStill, 0),
    kind(0, 3, kFortressIdleHp, 0, 0, 0x1e, kStill, kStill, 0),
    kind(0, 3, kFortressIdleHp, 0, 0, 0x1e, kStill, kStill, 0),
    kind(0, 3, kFortressIdleHp, 0, 0, 0x1e, h(kFtBoss3BeamBaseRun), kStill, 0),
};
// In flight a shell touches nothing; its landing blast hurts.
const ObjectDescriptor fortress_shell_kind =
    kind(15, 2, 1, 6, 6, 0x1e, kStill, kStill, 0, 16);
const ObjectDescriptor beam_segment_kind =
    no_shots(kind(20, kLayerNone, kFortressIdleHp, 16, 16, 0x1e, h(kFtBeamSegmentRun), h(kFtBeamSegmentHit), 0));

const uint16_t fortress_flash_colours[16] = {0x0000, 0x7FFF, 0x7FFF, 0x7BDE, 0x7BDE, 0x739C, 0x739C, 0x6F7B,
                                             0x6F7B, 0x6B5A, 0x6B5A, 0x6739, 0x6739, 0x6318, 0x6318, 0x5EF7};
const uint16_t fortress_cycle_colours[kFortressCycleSteps][kFortressCycleColours] = {
    {0x001F, 0x0017, 0x000F, 0x0007, 0x0003},
    {0x0017, 0x000F, 0x0007, 0x0003, 0x001F},
    {0x000F, 0x0007, 0x0003, 0x001F, 0x0017},
    {0x0007, 0x0003, 0x001F, 0x0017, 0x000F},
};

const MapStampBlock fortress_damage_stamps[3] = {
    {2, 2, kStampCells[0]}, {2, 2, kStampCells[1]}, {2, 2, kStampCells[2]}};
const uint32_t fortress_damage_offsets[3] = {pack(-16, -64), pack(-16, 64), pack(-48, 0)};

void fortress_debris_fall(int set, GameObject& host) {
    if (set == 0) debris_fall_1(host);
    else if (set == 1) debris_fall_2(host);
    else debris_fall_3(host);
}

int fortress_blast_pair(int set, GameObject& host) {
    // blast_pair_table_1 .. _3 use the single-pair tables 5 .. 7.
    return blast_pair_table(host, *offset_table_single(5 + (set >= 0 && set < 3 ? set : 0)));
}

const OffsetPair beam_segment_steps[9] = {{-11, 11}, {-13, 9}, {-15, 6}, {-16, 3}, {-16, 0},
                                          {-16, -3}, {-15, -6}, {-13, -9}, {-11, -11}};

}  // namespace mira2
