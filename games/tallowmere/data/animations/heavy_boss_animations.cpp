// Our animation sets of the heavy bosses (heavy_boss_animations.h).
#include "games/tallowmere/data/animations/heavy_boss_animations.h"

#include <cstddef>
#include <initializer_list>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite), as the other enemies'
// frames: byte +0 the visibility class, word +4 the hit-box offset, the
// sprite's code in the last word.
struct Frame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(Frame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
// Page 20: the giant (0-5), the arena boss (8-11), the stomping boss (12-17).
constexpr uint16_t kPage = 20;

constexpr Frame frame(int p, uint16_t box) {
    // Sprite codes lie four apart on the page: frame 17 gets 0x1400 + 68 = 0x1444.
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * kPage + 4 * p)};
}
const Frame kGiantStanding = frame(0, kGiantBodyBox);
const Frame kGiantStep[2] = {frame(1, kGiantBodyBox), frame(2, kGiantBodyBox)};
const Frame kGiantAir = frame(3, kGiantBodyBox);
const Frame kGiantBlowing = frame(4, kGiantBlowBox);
const Frame kGiantHolding = frame(5, kGiantBodyBox);
const Frame kArena[4] = {frame(8, kHeavyBodyBox), frame(9, kHeavyBodyBox), frame(10, kHeavyBodyBox),
                         frame(11, kHeavyBodyBox)};
const Frame kStomper[6] = {frame(12, kHeavyBodyBox), frame(13, kHeavyBodyBox), frame(14, kHeavyBodyBox),
                           frame(15, kHeavyBodyBox), frame(16, kHeavyBodyBox), frame(17, kHeavyBodyBox)};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// The writers below fill 113 slots: 71 for the giant, 27 for the arena boss and 15 for the
// stomper. put and loop_to don't check for room, so count again when adding records.
constexpr size_t kRecordRoom = 160;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_tables[kHeavyBossAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const Frame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
// Callers chain this with put through the comma operator, which works left to right, so the
// address is taken before the table's first record is written.
uint32_t begin(HeavyBossAnimSet s) { return g_tables[s] = here(); }
// The record after a looping one holds the address to go on with.
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }

// One step of a giant's pattern script: armoured, with its mark in +49.
void armoured(const Frame& f, uint8_t ticks, uint8_t control, int mark = 0) {
    // The mark becomes the high byte of the signal: mark 4 gives 0x0400 | kGiantArmour. The cast
    // would cut off a mark above 255.
    put(f, ticks, control, static_cast<uint16_t>(mark << 8 | kGiantArmour));
}

void write_giant() {
    const Frame& s = kGiantStanding;
    begin(kGiantDropIn), put(kGiantAir, 255, kAnimNext), put(kGiantStep[1], 18, kAnimNext), put(s, 8, kAnimEnd);
    const uint32_t walk = begin(kGiantWalk);
    constexpr uint8_t kWalkTicks[8] = {1, 11, 10, 10, 1, 11, 10, 10};
    // Records 0 and 4 show the standing frame for one tick with the footfall signal, and the three
    // after them one of the two step frames. Both halves last 32 ticks, so a footfall comes every
    // 32.
    for (int k = 0; k < 8; ++k)
        put(k % 4 == 0 ? s : kGiantStep[k / 4], kWalkTicks[k], k < 7 ? kAnimNext : kAnimLoop,
            k % 4 == 0 ? kGiantFootfall : 0);
    loop_to(walk);
    begin(kGiantFall), put(kGiantAir, 8, kAnimNext), put(kGiantAir, 16, kAnimNext), put(s, 16, kAnimEnd);
    begin(kGiantLie), put(s, 8, kAnimEnd);
    // Two sequences share the table: records 0 to 3 stop at the end code, and 4 to 8 are entered
    // separately, with marks 4, 8, 12, 16 and then none. A record inserted before 4 would move
    // that entry.
    begin(kGiantJump), armoured(kGiantStep[0], 8, kAnimNext), armoured(kGiantStep[0], 18, kAnimNext),
        armoured(kGiantAir, 8, kAnimNext), armoured(kGiantAir, 16, kAnimEnd), armoured(kGiantStep[1], 6, kAnimNext, 4),
        armoured(kGiantStep[1], 8, kAnimNext, 8), armoured(kGiantStep[0], 6, kAnimNext, 12),
        armoured(kGiantStep[0], 12, kAnimNext, 16), armoured(s, 16, kAnimEnd);
    begin(kGiantCrash), armoured(kGiantStep[1], 4, kAnimNext, 4), armoured(kGiantStep[1], 1, kAnimNext, 8),
        armoured(kGiantStep[0], 3, kAnimNext, 12), armoured(kGiantStep[0], 12, kAnimNext, 16), armoured(s, 16, kAnimEnd);
    begin(kGiantLunge), armoured(kGiantStep[0], 6, kAnimNext, 4), armoured(kGiantStep[0], 8, kAnimNext, 8),
        armoured(kGiantStep[0], 6, kAnimNext, 4), armoured(kGiantAir, 12, kAnimEnd, 20),
        armoured(kGiantStep[1], 6, kAnimNext, 4), armoured(kGiantStep[1], 8, kAnimNext, 8),
        armoured(kGiantStep[0], 6, kAnimNext, 12), armoured(kGiantStep[0], 12, kAnimNext, 16), armoured(s, 8, kAnimEnd);
    // Records 0 and 1 are one-frame sequences of their own. The one from record 2 keeps the blow
    // box up for 9 ticks (2 + 1 + 6), its mark going from 2 to 18.
    begin(kGiantBlow), armoured(s, 255, kAnimEnd), armoured(kGiantStep[0], 255, kAnimEnd),
        armoured(kGiantBlowing, 2, kAnimNext, 2), armoured(kGiantBlowing, 1, kAnimNext, 18),
        armoured(kGiantBlowing, 6, kAnimNext, 18), armoured(kGiantStep[1], 1, kAnimNext), armoured(s, 8, kAnimEnd);
    begin(kGiantHop), armoured(s, 12, kAnimNext), armoured(kGiantStep[0], 12, kAnimEnd),
        armoured(kGiantAir, 8, kAnimEnd), armoured(kGiantStep[1], 12, kAnimNext), armoured(s, 12, kAnimEnd);
    // Sequences start at records 0, 2 and 4; only the second uses the frame with the blow box.
    begin(kGiantRush), armoured(s, 8, kAnimNext), armoured(kGiantStep[0], 16, kAnimEnd),
        armoured(kGiantStep[1], 3, kAnimNext), armoured(kGiantBlowing, 16, kAnimEnd, 18), armoured(s, 8, kAnimEnd);
    begin(kGiantGrab), armoured(s, 8, kAnimNext), armoured(kGiantStep[0], 1, kAnimNext, 1),
        armoured(kGiantStep[0], 10, kAnimNext), armoured(kGiantStep[1], 6, kAnimNext),
        armoured(kGiantHolding, 11, kAnimEnd, 2);
    begin(kGiantHold);
    constexpr uint8_t kHoldTicks[9] = {4, 40, 8, 1, 7, 40, 8, 1, 7};
    constexpr int kHoldMarks[9] = {0, 4, 8, 16, 12, 4, 8, 16, 12};
    // After 4 ticks with mark 0, the marks 4, 8, 16, 12 run twice over 56 ticks each, 116 ticks in
    // all. Mark 16 lasts a single tick.
    for (int k = 0; k < 9; ++k) armoured(kGiantHolding, kHoldTicks[k], k < 8 ? kAnimNext : kAnimEnd, kHoldMarks[k]);
    begin(kGiantRelease), armoured(s, 8, kAnimEnd);
}

// A loop of `n` frames of `ticks` from `first`, the k-th carrying `marks[k]`.
void loop_of(const Frame* first, int n, uint8_t ticks, const uint16_t* marks = nullptr) {
    // Taken before the first record goes in, so the loop leads back to it. n must be at least 1 or
    // no record carries kAnimLoop, and marks, if given, needs n entries.
    const uint32_t head = here();
    for (int k = 0; k < n; ++k) put(first[k], ticks, k + 1 < n ? kAnimNext : kAnimLoop, marks != nullptr ? marks[k] : 0);
    loop_to(head);
}

void write_arena() {
    const Frame* a = kArena;
    constexpr uint16_t kCueThird[3] = {0, 0, kArenaCue};
    begin(kArenaWalk), loop_of(a, 2, 8);
    // The picture of a[3] is held over two records so that the cue starts 12 ticks in (6 + 6) and
    // lasts 4.
    begin(kArenaAttack), put(a[2], 6, kAnimNext), put(a[3], 6, kAnimNext), put(a[3], 4, kAnimNext, kArenaCue),
        put(a[2], 8, kAnimEnd);
    begin(kArenaStrike), loop_of(a + 2, 2, 4);
    begin(kArenaSweepStart), loop_of(a + 1, 3, 6, kCueThird);
    begin(kArenaEnterFar), loop_of(a, 2, 6);
    begin(kArenaEnterNear), loop_of(a, 2, 4);
    begin(kArenaRecoil), put(a[1], 12, kAnimNext), put(a[0], 12, kAnimEnd);
    begin(kArenaLanding), put(a[1], 32, kAnimNext, kArenaSparkHeight), put(a[0], 32, kAnimEnd, kArenaSparkHeight);
    begin(kArenaWindUp), loop_of(a + 2, 2, 6);
}

void write_stomper() {
    const Frame* s = kStomper;
    begin(kStomperStand), loop_of(s, 2, 12);
    begin(kStomperJump), put(s[2], 0, kAnimEnd, kStomperSteady), put(s[3], 0, kAnimEnd, kStomperSteady);
    begin(kStomperLanding), put(s[2], 0, kAnimEnd, kStomperSteady);
    // The three orders get the same two one-frame sequences but records of their own, so their
    // table addresses differ.
    for (HeavyBossAnimSet order : {kStomperOrderOne, kStomperOrderTwo, kStomperOrderBoth})
        begin(order), put(s[1], 0, kAnimEnd), put(s[4], 0, kAnimEnd, kStomperSteady);
    begin(kStomperStagger), put(s[5], 0, kAnimEnd);
    begin(kStomperDefeat), put(s[5], 0, kAnimEnd, kStomperFlung), put(s[3], 0, kAnimEnd);
}

void write_all() {
    // The flag keeps later calls from appending a second set, which would need 226 of the 160
    // slots and change the addresses already handed out.
    static bool written = false;
    if (written) return;
    written = true;
    write_giant();
    write_arena();
    write_stomper();
}

}  // namespace

uint32_t heavy_boss_anim_table(int s) {
    // Must come before the read below, as g_tables holds zeros until the first call has written
    // the sets.
    write_all();
    if (s < 0 || s >= kHeavyBossAnimSets) s = kGiantDropIn;
    return g_tables[s];
}

}  // namespace tallowmere
