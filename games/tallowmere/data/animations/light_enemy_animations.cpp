// Our light enemies' animation sets (light_enemy_animations.h).
#include "games/tallowmere/data/animations/light_enemy_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct LightFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(LightFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBodyBox = 12;     // the body over the feet
// The distance-keeping enemy's blow: its hit test mirrors the box when it
// faces increasing X, so its unmirrored blow reaches toward decreasing X.
constexpr uint16_t kBackwardBox = 36;
constexpr uint16_t kPage = 10;

constexpr LightFrame frame(int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * (kPage + p / 16) + 4 * (p % 16))};
}
const LightFrame kBody[4] = {frame(0, kBodyBox), frame(1, kBodyBox), frame(2, kBodyBox), frame(3, kBodyBox)};
const LightFrame kBlow = frame(4, kBackwardBox);
const LightFrame kBare = frame(5, 0);  // no hit box: splashes and shards

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 96;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_tables[kLightAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const LightFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
// The record after a looping one holds the address to go on with.
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }
// A loop of two frames from here.
void two_frame_loop(const LightFrame& a, const LightFrame& b, uint8_t ticks, uint16_t signal = 0) {
    const uint32_t head = here();
    put(a, ticks, kAnimNext, signal), put(b, ticks, kAnimLoop, signal);
    loop_to(head);
}
// Records that only pad a table up to its next sequence number.
void pad_to(uint32_t table, size_t record) {
    while (here() < table + 8 * record) put(kBody[0], 0, kAnimEnd);
}
uint32_t begin(LightAnimSet s) { return g_tables[s] = here(); }

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    const LightFrame* b = kBody;

    begin(kAnimLobberWalk), two_frame_loop(b[0], b[1], 8);
    const uint32_t lobber_throw = begin(kAnimLobberThrow);
    put(b[2], 0, kAnimEnd);
    pad_to(lobber_throw, 4), put(b[3], 0, kAnimEnd);
    begin(kAnimLobberFall), put(b[3], 0, kAnimEnd), put(b[3], 0, kAnimEnd), put(b[0], 0, kAnimEnd);

    begin(kAnimSpacerWalk), two_frame_loop(b[0], b[1], 8);
    begin(kAnimSpacerRun), put(b[1], 6, kAnimNext), put(b[2], 6, kAnimNext), put(b[1], 6, kAnimEnd);
    begin(kAnimSpacerRoar), put(b[2], 12, kAnimNext), put(b[3], 12, kAnimEnd);
    begin(kAnimSpacerStrike), put(b[1], 8, kAnimNext), put(kBlow, 6, kAnimNext, kLightSignalMark), put(b[2], 8, kAnimEnd);
    begin(kAnimSpacerCaught), put(b[3], 0, kAnimEnd);
    begin(kAnimSpacerHit), put(b[3], 6, kAnimNext), put(b[0], 6, kAnimEnd);
    begin(kAnimSpacerDeath), put(b[3], 6, kAnimNext), put(b[2], 6, kAnimNext), put(kBare, 6, kAnimEnd);
    begin(kAnimSpacerStrikeDeath), put(b[3], 8, kAnimNext), put(b[2], 6, kAnimNext, kLightSignalMark),
        put(kBare, 6, kAnimEnd, kLightSignalMark);

    const uint32_t container = begin(kAnimContainer);
    put(b[0], 10, kAnimNext), put(b[1], 10, kAnimEnd);
    pad_to(container, 8), put(b[2], 0, kAnimEnd);
    begin(kAnimHazard), two_frame_loop(b[0], b[1], 8);

    begin(kAnimCreatureStand), two_frame_loop(b[0], b[1], 8, kCreatureStandMark);
    begin(kAnimCreatureCling), two_frame_loop(b[2], b[3], 8);
    begin(kAnimCreatureAir), two_frame_loop(b[1], b[2], 8);
    const uint32_t walk = begin(kAnimCreatureWalk);
    two_frame_loop(b[0], b[2], 6, kCreatureWalkMark);
    pad_to(walk, 7), two_frame_loop(b[1], b[3], 4, kCreatureWalkMark);
    begin(kAnimCreatureCrouch), put(b[3], 8, kAnimEnd);
    begin(kAnimCreatureLanding), put(b[3], 8, kAnimEnd);
    begin(kAnimCreatureLatch), put(b[1], 6, kAnimNext, kLightSignalMark), put(b[2], 6, kAnimEnd, kLightSignalMark);
    const uint32_t hold = begin(kAnimCreatureHold);
    put(b[2], 16, kAnimEnd);
    pad_to(hold, 4), put(b[3], 16, kAnimEnd);
    begin(kAnimCreatureHurt), put(b[3], 8, kAnimNext), put(b[0], 8, kAnimEnd);

    begin(kAnimSplashFlight0), two_frame_loop(kBare, kBare, 4, 0);
    begin(kAnimSplashFlight1), two_frame_loop(kBare, kBare, 4, 1);
    begin(kAnimSplashFlight2), two_frame_loop(kBare, kBare, 4, 0);
    begin(kAnimSplashLand), put(kBare, 6, kAnimEnd), put(kBare, 6, kAnimEnd);
}

}  // namespace

uint32_t light_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kLightAnimSets) s = kAnimLobberWalk;
    return g_tables[s];
}

}  // namespace tallowmere
