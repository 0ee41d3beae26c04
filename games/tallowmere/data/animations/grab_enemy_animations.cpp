// Our grappler's and acrobat's animation sets (grab_enemy_animations.h).
#include "games/tallowmere/data/animations/grab_enemy_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct GrabFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(GrabFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBody = 12;     // the body over the feet
constexpr uint16_t kBlow = 48;     // a blow reaching ahead
constexpr uint16_t kGrapplerPage = 10, kAcrobatPage = 11;

constexpr GrabFrame frame(uint16_t page, int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * page + 4 * p)};
}
const GrabFrame kGrappler[4] = {frame(kGrapplerPage, 0, kBody), frame(kGrapplerPage, 1, kBody),
                                frame(kGrapplerPage, 2, kBody), frame(kGrapplerPage, 3, kBody)};
const GrabFrame kGrapplerBlow = frame(kGrapplerPage, 4, kBlow);
const GrabFrame kAcrobat[4] = {frame(kAcrobatPage, 0, kBody), frame(kAcrobatPage, 1, kBody),
                               frame(kAcrobatPage, 2, kBody), frame(kAcrobatPage, 3, kBody)};
// The acrobat's blows and its seize reach with the body box: its unmirrored
// frames face left, where the forward box reaches right.
const GrabFrame kAcrobatBlow = frame(kAcrobatPage, 4, kBody);

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 64;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_grappler[kGrapplerAnimSets];
uint32_t g_acrobat[kAcrobatAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const GrabFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }
// A sequence of one frame that loops on itself.
uint32_t still_loop(const GrabFrame& f, uint8_t ticks) {
    const uint32_t head = here();
    put(f, ticks, kAnimLoop);
    loop_to(head);
    return head;
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    const GrabFrame* g = kGrappler;

    g_grappler[kGrapplerStandWalk] = here();
    for (int i = 0; i < 4; ++i) put(g[i], 8, i == 3 ? kAnimLoop : kAnimNext);
    loop_to(g_grappler[kGrapplerStandWalk]);

    g_grappler[kGrapplerLeave] = here();
    put(g[1], 6, kAnimNext), put(g[2], 6, kAnimLoop);
    loop_to(g_grappler[kGrapplerLeave]);

    g_grappler[kGrapplerHurt] = here();
    put(g[3], 0, kAnimEnd);                          // 0: hurt (256 ticks)
    put(g[3], 10, kAnimNext);                        // 1: lying, then the end of the fall
    put(g[0], 0, kAnimEnd, kGrapplerSignalHitting);

    g_grappler[kGrapplerPunch] = here();
    put(g[1], 6, kAnimNext);
    put(kGrapplerBlow, 4, kAnimNext, kGrapplerSignalHitting);
    put(kGrapplerBlow, 4, kAnimNext, kGrapplerSignalHitting);
    put(g[2], 8, kAnimEnd);

    g_grappler[kGrapplerLunge] = still_loop(g[2], 4);

    g_grappler[kGrapplerKnockedUp] = here();
    put(g[3], 0, kAnimEnd);  // 0: the flight
    put(g[0], 0, kAnimEnd);  // 1: the slide

    const GrabFrame* a = kAcrobat;
    g_acrobat[kAcrobatWait] = here();
    put(a[0], 10, kAnimNext), put(a[1], 10, kAnimLoop);
    loop_to(g_acrobat[kAcrobatWait]);

    g_acrobat[kAcrobatStrike] = here();
    put(a[1], 4, kAnimNext), put(kAcrobatBlow, 6, kAnimNext), put(a[2], 6, kAnimEnd);

    g_acrobat[kAcrobatSeize] = here();
    put(a[1], 8, kAnimNext);                       // 0: the reach, then its marked frame
    put(kAcrobatBlow, 0, kAnimEnd, kAcrobatSignalSeize);  // 1: the hold
    put(a[2], 6, kAnimNext), put(a[3], 6, kAnimEnd);  // 2: the throw

    g_acrobat[kAcrobatHop] = here();
    put(a[2], 0, kAnimEnd);
    g_acrobat[kAcrobatHurt] = here();
    put(a[3], 0, kAnimEnd);
    g_acrobat[kAcrobatLeap] = here();
    put(a[2], 0, kAnimEnd);

    g_acrobat[kAcrobatLeapingAttack] = here();
    put(a[1], 0, kAnimEnd);          // 0: the wind-up
    put(kAcrobatBlow, 0, kAnimEnd);  // 1: the fall

    g_acrobat[kAcrobatArrival] = here();
    put(a[2], 6, kAnimNext), put(a[1], 6, kAnimNext), put(a[0], 6, kAnimNext);
    put(a[2], 0, kAnimEnd);   // 0-3: the rise
    put(a[3], 0, kAnimEnd);   // 4: the landing
}

}  // namespace

uint32_t grappler_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kGrapplerAnimSets) s = kGrapplerStandWalk;
    return g_grappler[s];
}

uint32_t acrobat_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kAcrobatAnimSets) s = kAcrobatWait;
    return g_acrobat[s];
}

}  // namespace tallowmere
