// Our effects' animation tables (effect_animations.h).
#include "games/tallowmere/data/animations/effect_animations.h"

#include <cstddef>
#include <cstring>

#include "games/tallowmere/data/animations/anim_call_ids.h"
#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0: one 4 x 4 sprite, its code in the first piece.
struct FrameDescriptor {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(FrameDescriptor, piece) == 14);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kEffectPage = 0x800;

// The cast drops the upper half of a 64-bit pointer, so the result leads back to the object only
// if that lies in the low 4 GiB.
uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

FrameDescriptor g_frames[kEffectAnims][kEffectRun];

// Every table's bytes, in static storage (tables hold their addresses in 32
// bits): an open table is 256 records, its sequence 0 in the middle.
constexpr size_t kOpenRecords = 256;
// An open table takes 256 x 8 = 2048 bytes, a two-frame loop 20 and the burst 36, so 2112 covers
// whichever form a table gets. The writers below don't check for room.
constexpr size_t kArenaBytes = kEffectAnims * (kOpenRecords * 8 + 64);
alignas(8) uint8_t g_arena[kArenaBytes];
size_t g_used = 0;
uint32_t g_tables[kEffectAnims];
uint32_t g_flash36[kFlash36Tables];
uint32_t g_delayed[kDelayedTables];
uint32_t g_burst_calls = 0;

uint32_t here() { return address_of(&g_arena[g_used]); }
void put_long(uint32_t v) {
    std::memcpy(&g_arena[g_used], &v, 4);
    g_used += 4;
}
void put(int table, int frame, uint8_t ticks, uint8_t control, uint16_t signal) {
    const AnimRecord r{address_of(&g_frames[table][frame]), ticks, control, signal};
    std::memcpy(&g_arena[g_used], &r, sizeof r);
    g_used += sizeof r;
}

void open_table(int table, uint8_t ticks, uint16_t signal = 0) {
    const uint32_t start = here();
    for (size_t i = 0; i < kOpenRecords; ++i) {
        // 256 is a multiple of the run, so sequence 0 (record 128) falls on place 0 and plays four
        // frames; sequence 1 starts at place 1 and plays three, and sequence -1 plays just the
        // last.
        const int place = static_cast<int>(i % kEffectRun);
        put(table, place, ticks, place == kEffectRun - 1 ? kAnimEnd : kAnimNext, signal);
    }
    g_tables[table] = start + 8 * (kOpenRecords / 2);
}

// Sequence 0 of `frames` frames, the last jumping back to the first.
void loop_table(int table, int frames, uint8_t ticks) {
    g_tables[table] = here();
    for (int f = 0; f < frames; ++f) put(table, f, ticks, f + 1 == frames ? kAnimLoop : kAnimNext, 0);
    // The address takes 4 bytes, not a whole record: with two frames it sits at byte 16, right
    // after the looping record.
    put_long(g_tables[table]);
}

// Sequence 0: two frames, the call, two frames and the end.
void burst_table(int table, uint8_t ticks) {
    g_tables[table] = here();
    put(table, 0, ticks, kAnimNext, 0);
    put(table, 1, ticks, 0xFD, 0);
    // The id must directly follow the 0xFD record. It puts the last two records at bytes 20 and
    // 28, off the 8-byte steps a sequence number counts in.
    put_long(kAnimCallBurst);
    put(table, 2, ticks, kAnimNext, 0);
    put(table, 3, ticks, kAnimEnd, 0);
}

bool write_tables() {
    // Table 50, frame 2 gets 0x800 + 202 = 0x8CA. The modulo keeps the code on the page, so table
    // 64 starts at 0x800 again.
    for (int t = 0; t < kEffectAnims; ++t)
        for (int f = 0; f < kEffectRun; ++f)
            g_frames[t][f] = {0, 0, 1, 0, 0, kSprite4x4, 0, 0,
                              static_cast<uint16_t>(kEffectPage + (4 * t + f) % 256)};
    for (int t = 0; t < kEffectAnims; ++t) {
        if (t == kAnimBurst) {
            burst_table(t, 3);
        } else if (t == kAnimDrop116 || (t >= kAnimDelayed && t < kAnimDelayed + kDelayedTables)) {
            loop_table(t, 2, 6);
        } else if (t >= kAnimPuffA && t <= kAnimPuffD) {
            open_table(t, 6, static_cast<uint16_t>(t - kAnimPuffA));
        } else {
            open_table(t, t == kAnimParticle || t == kAnimSpinner ? 6 : 3);
        }
    }
    // Copied last, since the entries of g_tables are zero until the loop above has filled them.
    for (int i = 0; i < kFlash36Tables; ++i) g_flash36[i] = g_tables[kAnimFlash36 + i];
    for (int i = 0; i < kDelayedTables; ++i) g_delayed[i] = g_tables[kAnimDelayed + i];
    return true;
}
const bool g_written = write_tables();

}  // namespace

// For an open table this address is 1024 bytes past its start, so a negative sequence number steps
// back within it.
uint32_t effect_anim_table(int id) {
    (void)g_written;
    return g_tables[id >= 0 && id < kEffectAnims ? id : kAnimSpout];
}
uint32_t flash36_pointer_table() { return address_of(g_flash36); }
uint32_t delayed_pointer_table() { return address_of(g_delayed); }
void burst_anim_call() { ++g_burst_calls; }
uint32_t burst_anim_calls() { return g_burst_calls; }

}  // namespace tallowmere
