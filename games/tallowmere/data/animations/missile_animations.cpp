// Our enemy missiles' animation tables (missile_animations.h).
#include "games/tallowmere/data/animations/missile_animations.h"

#include <cstddef>
#include <initializer_list>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct MissileFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(MissileFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBodyBox = 12;
constexpr uint16_t kMissilePage = 10;

// A frame of a sequence: ticks (0 = 256), extra word, with or without the box.
struct Frame {
    uint8_t ticks;
    uint16_t signal = 0;
    bool box = true;
};
// A sequence: its number, its frames, whether its last frame loops back.
struct Seq {
    int number;
    std::initializer_list<Frame> frames;
    bool loop = false;
};

// Records hold 32-bit addresses, so whatever they point at must lie in the low 4 GiB and stay in
// place; hence the static arrays below.
uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

MissileFrame g_frames[kMissileAnims][2];  // [table][with box]
// Every table is appended here in turn and none is freed, so a new table, its filler records
// included, has to fit in what is left.
constexpr size_t kRecordRoom = 512;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_tables[kMissileAnims];

// Appends one table at g_used. Sequences must come in ascending number, and each must end before
// the next one's number, counting the extra record a loop takes; otherwise the next starts late
// and its number finds the wrong record.
void table(int id, std::initializer_list<Seq> seqs) {
    // Both descriptors show the same sprite and differ only in the hit box, so a table's frames
    // all look alike. The id picks the sprite: id 5 gives 0xA00 + 20 = 0xA14.
    for (int b = 0; b < 2; ++b)
        g_frames[id][b] = {0, 0, 1, static_cast<uint16_t>(b ? kBodyBox : 0), 0, kSprite4x4, 0, 0,
                           static_cast<uint16_t>(0x100 * kMissilePage + 4 * (id % 64))};
    const size_t base = g_used;
    // Taken before any filler, so that record n is sequence n even when the first sequence isn't
    // 0.
    g_tables[id] = address_of(&g_records[base]);
    for (const Seq& s : seqs) {
        // Records before a sequence's start that no sequence uses end at once.
        while (g_used < base + static_cast<size_t>(s.number))
            g_records[g_used++] = {address_of(&g_frames[id][0]), 1, kAnimEnd, 0};
        const size_t head = g_used;
        size_t i = 0;
        for (const Frame& f : s.frames) {
            const bool last = ++i == s.frames.size();
            const uint8_t control = !last ? kAnimNext : s.loop ? kAnimLoop : kAnimEnd;
            g_records[g_used++] = {address_of(&g_frames[id][f.box ? 1 : 0]), f.ticks, control, f.signal};
        }
        // The looping record's successor holds the address to go on from: this sequence's own
        // first record, not the table's.
        if (s.loop) g_records[g_used++] = {address_of(&g_records[head]), 0, kAnimEnd, 0};
    }
}

void loop2(int id) { table(id, {{0, {{6}, {6}}, true}}); }
// An initializer list's length is fixed at compile time, hence one case per length; any count but
// 2 or 3 gives four frames.
void run(int id, int frames, uint8_t ticks, bool box = true) {
    switch (frames) {
    case 2: table(id, {{0, {{ticks, 0, box}, {ticks, 0, box}}}}); break;
    case 3: table(id, {{0, {{ticks, 0, box}, {ticks, 0, box}, {ticks, 0, box}}}}); break;
    default: table(id, {{0, {{ticks, 0, box}, {ticks, 0, box}, {ticks, 0, box}, {ticks, 0, box}}}}); break;
    }
}

// Sets both marks at once: the harmful high byte and the flame puff low byte.
constexpr uint16_t kHarm = 0x0101;

void write_all() {
    // A second pass would append every table again and use up the record room.
    static bool written = false;
    if (written) return;
    written = true;
    table(kMissileHazard, {{0, {{0}}}, {1, {{4}, {8, kHarm}, {8, kHarm}, {8, kHarm}, {8, kHarm}, {8}}}});
    loop2(kMissileHorizontal);
    loop2(kMissileAimed);
    run(kMissileLanding, 4, 6, false);
    loop2(kMissileSnare);
    loop2(kMissileBomb);
    run(kMissileBombLanding, 3, 6, false);
    // Relies on the four variants having consecutive ids, which the enum reserves with its + 4.
    for (int v = 0; v < 4; ++v) run(kMissileSlideFlight0 + v, 4, 12);
    for (int v = 0; v < 4; ++v) run(kMissileSlideHit0 + v, 3, 4);
    loop2(kMissileFast);
    run(kMissileFastContact, 3, 4);
    loop2(kMissileEmitter);
    loop2(kMissileFollowerOuter);
    loop2(kMissileFollowerInner);
    loop2(kMissileShard);
    run(kMissileShardVanish, 3, 4, false);
    loop2(kMissileTrail);
    run(kMissileTrailBurst, 3, 4, false);
    run(kMissileTrailBurst2, 3, 4, false);
    // The marked frame lasts one tick, so the mark stands for a single tick of the 19.
    table(kMissileBlast, {{0, {{6}, {1, 1}, {6}, {6}}}});
    loop2(kMissileBlastFlight);
    table(kMissileSkimmer, {{0, {{0}}}, {1, {{0}}}});
    run(kMissileMortarLaunch, 2, 4);
    loop2(kMissileMortarFlight);
    loop2(kMissileMortarDrop);
    // Records 0-2 and 6-47 become fillers, so the two sequences land on records 3-5 and 48-51.
    table(kMissileSharedEffect, {{3, {{4, 0, false}, {4, 0, false}, {4, 0, false}}},
                                 {48, {{4, 0, false}, {4, 0, false}, {4, 0, false}, {4, 0, false}}}});
    table(kMissileEruption, {{0, {{4, 8}, {4, 16}, {4, 24}, {4, 24}, {4, 16}, {4, 8}}}});
    table(kMissileSwing, {{0,
                           {{4, 0x100}, {4, 0x101}, {4, 0x102}, {4, 0x103}, {4, 0x104}, {4, 0x105}, {4, 0x106},
                            {4, 0x107}, {4, 0x108}, {4, 0x109}, {4, 0x10A}, {4, 0x10B}, {4, 0x10D}, {4, 0x200}},
                           true}});
    run(kMissileSwingRelease, 4, 6);
    run(kMissileHomingBurst, 3, 4, false);
    loop2(kMissileThrowable);
    loop2(kMissileCritter);
    loop2(kMissileShell);
    loop2(kMissileFollowUpShell);
    loop2(kMissileFireBomb);
    table(kMissileFire, {{0, {{8}, {8}, {8, kHarm}, {8, kHarm}}}});
    run(kMissileDart, 4, 10);
    loop2(kMissileRock);
    // Three fillers at records 3-5 bring the burst to record 6.
    table(kMissilePellet, {{0, {{40}, {40}, {40}}}, {6, {{4, 0, false}, {4, 0, false}, {4, 0, false}}}});
}

}  // namespace

uint32_t missile_anim_table(int id) {
    // Must come before the lookup: g_tables holds zeros until the first call fills it.
    write_all();
    if (id < 0 || id >= kMissileAnims) id = kMissileHazard;
    return g_tables[id];
}

}  // namespace tallowmere
