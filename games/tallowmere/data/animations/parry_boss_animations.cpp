// Our parrying boss's animation lists and the light piece's
// (parry_boss_animations.h).
#include "games/tallowmere/data/animations/parry_boss_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct BossFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(BossFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBodyBox = 12;     // the body over the feet
// The blow: the boss's hit test mirrors the box when it faces increasing X,
// so its unmirrored blow reaches toward decreasing X.
constexpr uint16_t kBlowBox = 36;
constexpr uint16_t kPage = 12;

constexpr BossFrame frame(int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * (kPage + p / 16) + 4 * (p % 16))};
}
const BossFrame kBody[4] = {frame(0, kBodyBox), frame(1, kBodyBox), frame(2, kBodyBox), frame(3, kBodyBox)};
const BossFrame kBlow = frame(4, kBlowBox);
const BossFrame kBare = frame(5, 0);  // no hit box: the light piece

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 96;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_tables[kParryAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const BossFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }
void two_frame_loop(const BossFrame& a, const BossFrame& b, uint8_t ticks, uint16_t signal = 0) {
    const uint32_t head = here();
    put(a, ticks, kAnimNext, signal), put(b, ticks, kAnimLoop, signal);
    loop_to(head);
}
void pad_to(uint32_t table, size_t record) {
    while (here() < table + 8 * record) put(kBody[0], 0, kAnimEnd);
}
uint32_t begin(ParryAnimSet s) { return g_tables[s] = here(); }

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    const BossFrame* b = kBody;

    begin(kParryAppear), two_frame_loop(b[0], b[1], 8);
    begin(kParryStand), two_frame_loop(b[0], b[1], 8);
    begin(kParryRush), two_frame_loop(b[2], b[3], 4);
    begin(kParryStrike), put(b[2], 6, kAnimNext), put(kBlow, 6, kAnimNext, kParryEventBlow),
        put(kBlow, 1, kAnimNext, kParryEventSound), put(b[3], 8, kAnimEnd);
    const uint32_t centre = begin(kParryCentreJump);
    put(b[3], 0, kAnimEnd);
    two_frame_loop(kBlow, kBlow, 4, kParryEventBlow);
    pad_to(centre, 10), put(b[3], 0, kAnimEnd);
    begin(kParryThrow), put(b[2], 8, kAnimNext), put(b[3], 1, kAnimNext, kParryEventBlow), put(b[2], 8, kAnimEnd);
    const uint32_t target = begin(kParryTargetJump);
    put(b[3], 0, kAnimEnd);
    two_frame_loop(b[1], b[2], 4);
    pad_to(target, 6), put(b[3], 0, kAnimEnd);
    begin(kParryFall), put(b[3], 0, kAnimEnd), put(b[0], 0, kAnimEnd), put(b[3], 0, kAnimEnd), put(b[0], 0, kAnimEnd);
    begin(kParryParry), put(b[1], 0, kAnimEnd);
    begin(kLightPiece), put(kBare, 4, kAnimNext), put(kBare, 4, kAnimNext), put(kBare, 4, kAnimEnd);
}

}  // namespace

uint32_t parry_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kParryAnimSets) s = kParryAppear;
    return g_tables[s];
}

}  // namespace tallowmere
