// Our tables of the parts of large enemies (part_tables.h).
#include "games/tallowmere/data/part_tables.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct PartFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(PartFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBody = 12;
constexpr uint16_t kPartPage = 12;
constexpr int kFrames = 8;

constexpr std::array<PartFrame, kFrames> make_frames() {
    std::array<PartFrame, kFrames> f{};
    for (int i = 0; i < kFrames; ++i)
        f[i] = {0, 0, 1, kBody, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * kPartPage + 4 * i)};
    return f;
}
const std::array<PartFrame, kFrames> kPartFrames = make_frames();

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// One open table: 256 records, sequence 0 at record 128.
using OpenTable = std::array<AnimRecord, 256>;
OpenTable g_tables[kPartAnims];

void fill_open(OpenTable& t, int id) {
    for (int i = 0; i < 256; ++i)
        t[static_cast<size_t>(i)] = {address_of(&kPartFrames[static_cast<size_t>((i + id) % kFrames)]), 0, kAnimEnd,
                                     0};
}
// Sequence 0 of a table: records from 128 on.
struct Step {
    uint8_t ticks;
    uint16_t signal;
};
void sequence(OpenTable& t, std::initializer_list<Step> steps, bool loops) {
    size_t at = 128;
    const size_t n = steps.size();
    size_t k = 0;
    for (const Step& s : steps) {
        const bool last = ++k == n;
        t[at] = {address_of(&kPartFrames[at % kFrames]), s.ticks,
                 last ? (loops ? kAnimLoop : kAnimEnd) : kAnimNext, s.signal};
        ++at;
    }
    if (loops) t[at] = {address_of(&t[128]), 0, kAnimEnd, 0};
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    for (int id = 0; id < kPartAnims; ++id) fill_open(g_tables[id], id);
    // The riding piece is harmful on its odd steps (a non-zero signal).
    for (int i = 0; i < 256; ++i) g_tables[kPartPiece][static_cast<size_t>(i)].number = static_cast<uint16_t>(i % 2);
    sequence(g_tables[kPartPieceFall], {{4, 0x0000}, {4, 0x0020}}, true);
    for (int turret = 0; turret < 2; ++turret) {
        sequence(g_tables[kTurretAim + turret], {{8, 0x0102}, {8, 0x0202}}, true);
        sequence(g_tables[kTurretBurst + turret], {{6, 0x0304}, {6, 0x0404}}, true);
        // The pose steps carry their own step number in the high byte.
        for (int s = 0; s < 16; ++s) g_tables[kTurretPose + turret][static_cast<size_t>(128 + s)].number =
            static_cast<uint16_t>(s << 8);
    }
    for (int a = 0; a < 4; ++a)
        sequence(g_tables[kArmAttack0 + a],
                 {{4, 0}, {3, static_cast<uint16_t>(0x0100 | (2 + 2 * a))}, {3, static_cast<uint16_t>(0x0200 | (4 + 2 * a))},
                  {4, 0}},
                 false);
    sequence(g_tables[kSoundingPiece], {{6, 0x0000}, {6, 0x0104}, {6, 0x0108}, {6, 0x000C}}, false);
    sequence(g_tables[kOneShot], {{4, 0x0004}, {4, 0x0108}, {4, 0x020C}}, false);
}

// Offset tables: X and height grow with the entry, each table its own way.
std::array<std::array<PartOffset, kPartOffsetEntries>, kPartOffsetTables> make_offsets() {
    std::array<std::array<PartOffset, kPartOffsetEntries>, kPartOffsetTables> t{};
    for (int id = 0; id < kPartOffsetTables; ++id)
        for (int i = 0; i < kPartOffsetEntries; ++i)
            t[static_cast<size_t>(id)][static_cast<size_t>(i)] = {static_cast<int16_t>(2 + id + (i % 8) * 3),
                                                                  static_cast<int16_t>(4 + (i % 5) * 2 + id)};
    return t;
}
const auto kOffsets = make_offsets();

std::array<PieceEntry, 256> make_pieces() {
    std::array<PieceEntry, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[static_cast<size_t>(i)] = {static_cast<int16_t>(10 + i % 6), static_cast<int16_t>(20 + i % 4),
                                     static_cast<int16_t>(i % 8), 0};
    return t;
}
const auto kPieces = make_pieces();

std::array<uint8_t, 256> make_steps(int shift) {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<uint8_t>((i + shift) % 16);
    return t;
}
const auto kOverlaySteps = make_steps(0);
const auto kOverlay36Steps = make_steps(3);

std::array<int16_t, 130> make_words(int base) {
    std::array<int16_t, 130> t{};
    for (int i = 0; i < 130; ++i) t[static_cast<size_t>(i)] = static_cast<int16_t>(base + (i % 4) * 4);
    return t;
}
const auto kArmDebrisX = make_words(24);
const auto kArmSparkX = make_words(16);

// Read as 2 bytes at a byte offset of the own pose (the 0x20 bit, the 0x40
// bit): A mirrors the effect on poses 1 and 2 and turns it over on pose 2, B
// the other way round.
std::array<uint8_t, 258> make_flips(bool b) {
    std::array<uint8_t, 258> t{};
    for (int i = 0; i < 258; ++i) t[static_cast<size_t>(i)] = static_cast<uint8_t>(b ? (i % 3 == 0) : (i % 3 != 0));
    return t;
}
const auto kFlipsA = make_flips(false);
const auto kFlipsB = make_flips(true);

}  // namespace

uint32_t part_anim_table(int id) {
    write_all();
    if (id < 0 || id >= kPartAnims) id = 0;
    return address_of(&g_tables[static_cast<size_t>(id)][128]);
}

uint32_t part_offset_table(int id) {
    if (id < 0 || id >= kPartOffsetTables) id = 0;
    return address_of(kOffsets[static_cast<size_t>(id)].data());
}

uint32_t piece_entry_table() { return address_of(kPieces.data()); }
uint32_t overlay_step_table() { return address_of(kOverlaySteps.data()); }
uint32_t overlay36_step_table() { return address_of(kOverlay36Steps.data()); }
uint32_t arm_debris_x_table() { return address_of(kArmDebrisX.data()); }
uint32_t arm_spark_x_table() { return address_of(kArmSparkX.data()); }
uint32_t one_shot_flip_table(bool parent_flipped) { return address_of(parent_flipped ? kFlipsB.data() : kFlipsA.data()); }

}  // namespace tallowmere
