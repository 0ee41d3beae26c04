// Our animation sets of the brute, the thrower and the duelist
// (brute_animations.h).
#include "games/tallowmere/data/animations/brute_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite), as the other foot
// enemies' frames: byte +0 the visibility class, word +4 the hit-box offset,
// the sprite's code in the last word.
struct Frame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(Frame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBodyBox = 12;     // the body over the feet
constexpr uint16_t kForwardBox = 48;  // a blow reaching ahead
constexpr uint16_t kGrabberPage = 10, kVanisherPage = 11, kDuelistPage = 12;

constexpr Frame frame(uint16_t page, int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * page + 4 * p)};
}
const Frame kGrabber[5] = {frame(kGrabberPage, 0, kBodyBox), frame(kGrabberPage, 1, kBodyBox),
                           frame(kGrabberPage, 2, kBodyBox), frame(kGrabberPage, 3, kBodyBox),
                           frame(kGrabberPage, 4, kForwardBox)};
const Frame kVanisher[4] = {frame(kVanisherPage, 0, kBodyBox), frame(kVanisherPage, 1, kBodyBox),
                            frame(kVanisherPage, 2, kBodyBox), frame(kVanisherPage, 3, kBodyBox)};
const Frame kPuff[3] = {frame(kVanisherPage, 4, 0), frame(kVanisherPage, 5, 0), frame(kVanisherPage, 6, 0)};
const Frame kDuelist[4] = {frame(kDuelistPage, 0, kBodyBox), frame(kDuelistPage, 1, kBodyBox),
                           frame(kDuelistPage, 2, kBodyBox), frame(kDuelistPage, 3, kBodyBox)};
const Frame kDuelistBlow = frame(kDuelistPage, 4, kForwardBox);

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 96;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_grabber[kGrabberAnimSets];
uint32_t g_vanisher[kVanisherAnimSets];
uint32_t g_duelist[kDuelistAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const Frame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
// The record after a looping one holds the address to go on with.
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }
// A sequence of `n` frames of `ticks` each that loops.
void loop(const Frame* f, int n, uint8_t ticks) {
    const uint32_t head = here();
    for (int i = 0; i < n; ++i) put(f[i], ticks, i == n - 1 ? kAnimLoop : kAnimNext);
    loop_to(head);
}

void write_grabber() {
    const Frame* g = kGrabber;
    g_grabber[kGrabberDrop] = here();
    put(g[3], 0, kAnimEnd);
    g_grabber[kGrabberWalk] = here();
    loop(g, 4, 8);
    g_grabber[kGrabberChase] = here();
    loop(g, 2, 4);
    g_grabber[kGrabberStand] = here();
    loop(g, 1, 16);
    // The facing flips on the one tick of the middle record.
    g_grabber[kGrabberTurn] = here();
    put(g[1], 11, kAnimNext), put(g[2], 1, kAnimNext, 1), put(g[1], 20, kAnimEnd);
    g_grabber[kGrabberTurnAlternate] = here();
    put(g[2], 11, kAnimNext), put(g[1], 1, kAnimNext, 1), put(g[2], 20, kAnimEnd);
    // 0 the reach (the lift starts on its second record), 1 the pause.
    g_grabber[kGrabberGrab] = here();
    put(g[4], 6, kAnimNext), put(g[4], 1, kAnimNext, 1), put(g[0], 0, kAnimEnd);
    g_grabber[kGrabberRecoil] = here();
    put(g[3], 0, kAnimEnd), put(g[2], 0, kAnimEnd);
    g_grabber[kGrabberDeath] = here();
    put(g[3], 0, kAnimEnd), put(g[0], 0, kAnimEnd);
}

void write_vanisher() {
    const Frame* v = kVanisher;
    g_vanisher[kVanisherAppear] = here();
    put(kPuff[2], 4, kAnimNext), put(v[0], 8, kAnimNext, 1), put(v[0], 4, kAnimEnd);
    g_vanisher[kVanisherPuff] = here();
    put(kPuff[0], 4, kAnimNext), put(kPuff[1], 4, kAnimNext), put(kPuff[2], 4, kAnimEnd);
    g_vanisher[kVanisherSummon] = here();
    put(v[1], 8, kAnimNext), put(v[2], 16, kAnimNext), put(v[1], 8, kAnimEnd);
    // Throw-B is throw-A at half the durations.
    const uint8_t throw_ticks[2][4] = {{8, 12, 24, 8}, {4, 6, 12, 4}};
    for (int t = 0; t < 2; ++t) {
        g_vanisher[kVanisherThrowA + t] = here();
        put(v[1], throw_ticks[t][0], kAnimNext);
        put(v[2], throw_ticks[t][1], kAnimNext, kVanisherThrowFrame | kVanisherSoundFrame);
        put(v[2], throw_ticks[t][2], kAnimNext, kVanisherThrowFrame);
        put(v[1], throw_ticks[t][3], kAnimEnd);
    }
    g_vanisher[kVanisherHurt] = here();
    put(v[3], 6, kAnimNext), put(v[3], 6, kAnimEnd);
    g_vanisher[kVanisherDeath] = here();
    put(v[3], 10, kAnimNext, 16), put(v[3], 10, kAnimNext, 32), put(v[3], 10, kAnimNext, 48),
        put(v[3], 10, kAnimEnd, 24);
    // Two one-record hops that name each other.
    g_vanisher[kVanisherPath] = here();
    put(v[1], 10, kAnimEnd, 1), put(v[2], 10, kAnimEnd, 0);
    g_vanisher[kVanisherPuff2] = here();
    put(kPuff[1], 8, kAnimEnd), put(kPuff[2], 8, kAnimEnd);
}

void write_duelist() {
    const Frame* d = kDuelist;
    g_duelist[kDuelistWalk] = here();
    loop(d, 4, 8);
    g_duelist[kDuelistSwing] = here();
    put(d[1], 6, kAnimNext), put(kDuelistBlow, 4, kAnimNext, kDuelistHittingFrame), put(d[2], 8, kAnimEnd);
    g_duelist[kDuelistLunge] = here();
    put(d[1], 27, kAnimNext), put(kDuelistBlow, 0, kAnimEnd, kDuelistHittingFrame);
    g_duelist[kDuelistAir] = here();
    put(d[2], 0, kAnimEnd), put(d[3], 0, kAnimEnd), put(d[2], 0, kAnimEnd), put(d[0], 0, kAnimEnd);
    g_duelist[kDuelistDropIn] = here();
    put(d[2], 0, kAnimEnd), put(d[0], 8, kAnimEnd);
    g_duelist[kDuelistHurt] = here();
    put(d[3], 0, kAnimEnd), put(d[2], 0, kAnimEnd), put(d[3], 0, kAnimEnd);
    g_duelist[kDuelistDeathRest] = here();
    put(d[3], 0, kAnimEnd);
    g_duelist[kDuelistDodge] = here();
    put(d[2], 0, kAnimEnd);
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    write_grabber();
    write_vanisher();
    write_duelist();
}

// A table number outside the sets takes the first.
uint32_t pick(const uint32_t* sets, int count, int s) {
    write_all();
    return sets[s < 0 || s >= count ? 0 : s];
}

}  // namespace

uint32_t grabber_anim_table(int s) { return pick(g_grabber, kGrabberAnimSets, s); }
uint32_t vanisher_anim_table(int s) { return pick(g_vanisher, kVanisherAnimSets, s); }
uint32_t duelist_anim_table(int s) { return pick(g_duelist, kDuelistAnimSets, s); }

}  // namespace tallowmere
