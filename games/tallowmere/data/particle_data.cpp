// Our list-F types' animation tables, palette sequences and tile scripts
// (particle_data.h).
#include "games/tallowmere/data/particle_data.h"

#include <array>
#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// A frame descriptor of kind 0: one 4 x 4 sprite, its code in the first
// piece; byte +0 the visibility class 0, word +4 no hit box.
struct FrameDescriptor {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(FrameDescriptor, piece) == 14);
constexpr uint16_t kSprite4x4 = 0x3300;
constexpr int kTables = static_cast<int>(ParticleAnim::count);
constexpr int kFramesPerTable = 8;
constexpr uint16_t kParticlePage = 0x800;  // our tiles of page 8: 4 x 4 tiles a frame

struct TableShape {
    uint8_t group, ticks;
    bool loop;
    enum Signal : uint8_t { none, flips, nonzero, last_step, first_step } signal;
};
constexpr TableShape kShapes[kTables] = {
    {4, 3, false, TableShape::none},       {4, 2, false, TableShape::none},     {1, 1, false, TableShape::none},
    {2, 4, false, TableShape::none},       {2, 8, false, TableShape::none},     {2, 8, false, TableShape::none},
    {2, 6, false, TableShape::none},       {2, 6, false, TableShape::none},     {1, 1, false, TableShape::none},
    {2, 4, false, TableShape::none},       {1, 1, false, TableShape::none},     {1, 1, false, TableShape::none},
    {1, 1, false, TableShape::none},       {1, 1, false, TableShape::none},     {6, 4, false, TableShape::none},
    {1, 1, false, TableShape::none},       {2, 4, false, TableShape::flips},    {2, 4, false, TableShape::flips},
    {2, 4, false, TableShape::flips},      {2, 4, false, TableShape::none},     {2, 3, false, TableShape::none},
    {2, 8, false, TableShape::none},       {2, 8, false, TableShape::nonzero},  {3, 6, false, TableShape::none},
    {4, 4, true, TableShape::last_step},   {2, 8, false, TableShape::none},     {3, 4, true, TableShape::none},
    {3, 10, false, TableShape::none},      {2, 3, true, TableShape::first_step},
};

struct Tables {
    FrameDescriptor frames[kTables][kFramesPerTable];
    AnimRecord records[kTables][256];
    Tables() {
        for (int t = 0; t < kTables; ++t) {
            for (int f = 0; f < kFramesPerTable; ++f) {
                const int tile = (t * kFramesPerTable + f) % 64;
                // The streak flies in from above the screen: a visibility box tall enough for it.
                const uint8_t visibility = t == static_cast<int>(ParticleAnim::streak) ? 62 : 0;
                frames[t][f] = {visibility, 0, 1, 0, 0, kSprite4x4, 0, 0,
                                static_cast<uint16_t>(kParticlePage + 4 * tile)};
            }
            const TableShape s = kShapes[t];
            const int stride = s.group + (s.loop ? 1 : 0);
            for (int j = 0; j < 256; ++j) {
                const int p = ((j - 128) % stride + stride) % stride;
                const int head = j - p;
                AnimRecord& r = records[t][j];
                if (p == s.group) {  // a loop's tail: the address of its group's first record
                    r = {head >= 0 ? address_of(&records[t][head]) : address_of(&records[t][0]), 0, kAnimEnd, 0};
                    continue;
                }
                const bool last = p + 1 == s.group;
                uint16_t signal = 0;
                if (s.signal == TableShape::flips) signal = (p & 1) != 0 ? 0x2000 : 0;
                if (s.signal == TableShape::nonzero) signal = 1;
                if (s.signal == TableShape::last_step && last) signal = 0x0100;
                if (s.signal == TableShape::first_step && p == 0) signal = 1;
                const uint8_t control = !last ? kAnimNext : s.loop ? kAnimLoop : kAnimEnd;
                r = {address_of(&frames[t][(j / stride + p) % kFramesPerTable]), s.ticks, control, signal};
            }
        }
    }
};

Tables& tables() {
    static Tables t;
    return t;
}

// Palette sequences: palette p of sequence s has colour i = 0x8000 | s << 8 |
// p << 4 | i, so a test can tell every palette apart.
constexpr int kSequences = static_cast<int>(PaletteSequence::count);
constexpr int kSequenceLengths[kSequences] = {7, 5, 4, 4, 3};
constexpr int kLongestSequence = 7;
using Palette = std::array<uint16_t, 16>;
struct Sequences {
    Palette palettes[kSequences][kLongestSequence + 1];
    Sequences() {
        for (int s = 0; s < kSequences; ++s) {
            for (int p = 0; p < kSequenceLengths[s]; ++p)
                for (int i = 0; i < 16; ++i) palettes[s][p][i] = static_cast<uint16_t>(0x8000 | s << 8 | p << 4 | i);
            palettes[s][kSequenceLengths[s]] = {1};
        }
    }
};
const Sequences kSequenceData;

// Tile scripts in host order: word 0 = entries - 1 | (lines - 1) << 8, the
// entry step, the delay, the map address long (two words, low first), the
// camera X limit, then the frames (code, attribute per entry) and markers.
constexpr uint16_t kRepeat = 0xFFFE, kEnd = 0xFFFD, kKeep = 0xFFFF;
uint16_t g_script0[] = {0x0101, 64, 4, 0, 0, 0x0400, 1, 3, 2, kKeep, kKeep, 5, 3, 1,
                        4, 2, 5, 2, 6, 2, 7, 2, kRepeat};
uint16_t g_script1[] = {0x0000, 128, 2, 0, 0, 0xFFFF, 8, 1, 9, kKeep, 10, 2, kEnd};
uint16_t g_script2[] = {0x0003, 64, 1, 0, 0, 0x0200, 1, 0, 2, 0, 3, 0, 4, 0, kRepeat};
uint16_t g_script3[] = {0x0100, 128, 1, 0, 0, 0xFFFF, 5, 0, 6, 0, kEnd};
uint16_t g_script19[] = {0x0000, 64, 8, 0, 0, 0xFFFF, 0x20, kKeep, 0x21, kKeep, kRepeat};
struct Script {
    uint16_t* words;
    uint32_t map_offset;  // in the image
};
const Script kScripts[kTileScripts] = {
    {g_script0, 0x2C000 + 0x100}, {g_script1, 0x30000 + 0x200}, {g_script2, 0x2C000 + 0xF80},
    {g_script3, 0x30000 + 0x3FFC}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {g_script19, 0x2C000 + 0xFFC}};

}  // namespace

uint32_t particle_anim(ParticleAnim table) { return address_of(&tables().records[static_cast<int>(table)][128]); }
int particle_anim_group(ParticleAnim table) { return kShapes[static_cast<int>(table)].group; }
int particle_anim_ticks(ParticleAnim table) { return kShapes[static_cast<int>(table)].ticks; }

const uint16_t* palette_sequence(PaletteSequence which) {
    return kSequenceData.palettes[static_cast<int>(which)][0].data();
}
int palette_sequence_length(PaletteSequence which) { return kSequenceLengths[static_cast<int>(which)]; }

uint32_t tile_script(int n, uint32_t image_base) {
    if (n < 0 || n >= kTileScripts || kScripts[n].words == nullptr) return 0;
    const uint32_t map = image_base + kScripts[n].map_offset;
    kScripts[n].words[3] = static_cast<uint16_t>(map);
    kScripts[n].words[4] = static_cast<uint16_t>(map >> 16);
    return address_of(kScripts[n].words);
}

}  // namespace tallowmere
