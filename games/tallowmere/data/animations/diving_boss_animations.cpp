// Our diving boss's animation sets (diving_boss_animations.h).
#include "games/tallowmere/data/animations/diving_boss_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct DiverFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
// The sprite code has to stay in the last word, bytes 14 and 15, so a field added or widened above
// would move it.
static_assert(sizeof(DiverFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBodyBox = 12;
constexpr uint16_t kPage = 12;

constexpr DiverFrame frame(int p) {
    // A page holds sprite codes 4 apart: frame(3) on page 12 gives 0xC00 + 12 = 0xC0C.
    return {0, 0, 1, kBodyBox, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * kPage + 4 * p)};
}
const DiverFrame kBody[4] = {frame(0), frame(1), frame(2), frame(3)};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 48;
AnimRecord g_records[kRecordRoom];
// Index of the next free record. The seven tables take 23 of the 48 records, and put relies on the
// room being enough, so count again when adding a sequence.
size_t g_used = 0;
uint32_t g_tables[kDiverAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const DiverFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
void two_frame_loop(const DiverFrame& a, const DiverFrame& b, uint8_t ticks, uint16_t first, uint16_t second) {
    const uint32_t head = here();
    put(a, ticks, kAnimNext, first), put(b, ticks, kAnimLoop, second);
    // The address sits where a frame's address would, in the record right after the looping one,
    // so a loop of two frames costs three records.
    g_records[g_used++] = {head, 0, kAnimEnd, 0};
}
// Call this before the table's first put, since it stores the address of the record about to be
// written.
uint32_t begin(DiverAnimSet s) { return g_tables[s] = here(); }

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    const DiverFrame* b = kBody;
    begin(kAnimDiverHover), two_frame_loop(b[0], b[1], 6, kDiverBeat, 0);
    begin(kAnimDiverLift), two_frame_loop(b[0], b[1], 6, kDiverBeat, 0);
    begin(kAnimDiverStrike), put(b[1], 8, kAnimNext), put(b[2], 8, kAnimNext, kDiverEvent4), put(b[1], 6, kAnimEnd);
    // Sequence 0 winds up then holds the dive; sequence 4 (record 4) holds it at once.
    const uint32_t dive = begin(kAnimDiverDive);
    put(b[3], 6, kAnimNext), put(b[2], 0, kAnimEnd, kDiverEvent4);
    while (here() < dive + 8 * 4) put(b[2], 0, kAnimEnd, kDiverEvent4);
    put(b[2], 0, kAnimEnd, kDiverEvent4);
    begin(kAnimDiverCarry), two_frame_loop(b[0], b[3], 4, kDiverBeat, 0);
    begin(kAnimDiverGround), two_frame_loop(b[2], b[3], 8, 0, 0);
    begin(kAnimDiverRun), two_frame_loop(b[2], b[3], 4, 0, 0);
}

}  // namespace

uint32_t diver_anim_table(int s) {
    write_all();
    // Both -1 and 7 end up at the hover table.
    if (s < 0 || s >= kDiverAnimSets) s = kAnimDiverHover;
    return g_tables[s];
}

}  // namespace tallowmere
