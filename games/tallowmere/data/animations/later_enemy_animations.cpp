// Our animation sets of the later stages' small enemies and of the script
// actors (later_enemy_animations.h).
#include "games/tallowmere/data/animations/later_enemy_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct LaterFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(LaterFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kPage = 13;

constexpr LaterFrame frame(int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * (kPage + p / 16) + 4 * (p % 16))};
}
// Frames 0-3 bodies, 4-5 the flyer, 6 a body without a hit box (the actors,
// the thrower waiting unseen).
const LaterFrame kBody[4] = {frame(0, kLaterBodyBox), frame(1, kLaterBodyBox), frame(2, kLaterBodyBox),
                             frame(3, kLaterBodyBox)};
const LaterFrame kWings[2] = {frame(4, kFlyerBox), frame(5, kFlyerBox)};
const LaterFrame kBare[2] = {frame(6, 0), frame(7, 0)};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 96;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_tables[kLaterAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const LaterFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
// A loop of `n` frames of `ticks` from here, over the frames `f` in turn.
template <size_t N>
void loop(const LaterFrame (&f)[N], int n, uint8_t ticks, uint16_t signal = 0) {
    const uint32_t head = here();
    for (int i = 0; i < n; ++i) put(f[i % N], ticks, i + 1 < n ? kAnimNext : kAnimLoop, signal);
    g_records[g_used++] = {head, 0, kAnimEnd, 0};  // the address the loop goes on with
}
uint32_t begin(LaterAnimSet s) { return g_tables[s] = here(); }

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    const LaterFrame* b = kBody;

    begin(kAnimFlyer), loop(kWings, 2, 4);

    begin(kAnimThiefStand), put(b[1], 8, kAnimNext, kThiefLookMark), put(b[2], 8, kAnimNext, kThiefLookMark),
        put(b[0], 8, kAnimEnd);
    begin(kAnimThiefWalk), loop(kBody, 4, 4);
    begin(kAnimThiefPickUp), put(b[3], 8, kAnimEnd), put(b[3], 8, kAnimNext, kThiefSecondItemMark),
        put(b[2], 6, kAnimNext, kThiefSecondItemMark), put(b[3], 6, kAnimEnd, kThiefSecondItemMark);
    begin(kAnimThiefKnocked), put(b[3], 8, kAnimNext), put(b[2], 8, kAnimNext), put(b[3], 8, kAnimNext),
        put(b[2], 255, kAnimEnd);
    begin(kAnimThiefGetUp);
    for (int i = 0; i < 4; ++i) put(b[i], 8, kAnimNext, kThiefGetUpMark);
    put(b[0], 8, kAnimEnd);
    begin(kAnimThiefRun), loop(kBody, 4, 4);

    begin(kAnimLeaperThrow), put(b[1], 16, kAnimNext), put(b[2], 1, kAnimNext, kLeaperReleaseMark),
        put(b[3], 24, kAnimEnd);
    begin(kAnimLeaperHop), put(b[1], 36, kAnimNext, kLeaperMoveMark), put(b[0], 4, kAnimEnd);
    begin(kAnimLeaperLeap), put(b[2], 52, kAnimNext, kLeaperMoveMark), put(b[0], 8, kAnimEnd);
    begin(kAnimLeaperFall), put(b[3], 40, kAnimNext, kLeaperMoveMark), put(b[3], 16, kAnimEnd);

    begin(kAnimEdgeWalk), loop(kBody, 6, 8);
    begin(kAnimEdgeThrow), put(b[1], 16, kAnimNext), put(b[2], 8, kAnimNext), put(b[3], 1, kAnimNext, kEdgeReleaseMark),
        put(b[2], 8, kAnimNext), put(b[0], 48, kAnimEnd);
    begin(kAnimEdgeKnocked), loop(kBody, 6, 8);

    begin(kAnimActorWalk), loop(kBare, 2, 6);
    begin(kAnimActorPose), put(kBare[0], 10, kAnimNext), put(kBare[1], 10, kAnimNext), put(kBare[0], 10, kAnimNext),
        put(kBare[1], 10, kAnimEnd);
    begin(kAnimActorLeap), loop(kBare, 2, 4);
}

}  // namespace

uint32_t later_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kLaterAnimSets) s = kAnimFlyer;
    return g_tables[s];
}

}  // namespace tallowmere
