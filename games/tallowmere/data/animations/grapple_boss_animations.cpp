// Our grappling boss's animation sets and wall-break tiles
// (grapple_boss_animations.h).
#include "games/tallowmere/data/animations/grapple_boss_animations.h"

#include <cstddef>
#include <cstring>

#include "games/tallowmere/data/animations/anim_call_ids.h"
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
constexpr uint16_t kBody = 12;
constexpr uint16_t kPage = 14;
constexpr BossFrame frame(int p) { return {0, 0, 1, kBody, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * kPage + 4 * p)}; }
const BossFrame kFrames[4] = {frame(0), frame(1), frame(2), frame(3)};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRoom = 128;
AnimRecord g_records[kRoom];
size_t g_used = 0;
uint32_t g_tables[kGrappleAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(uint16_t id, uint8_t ticks, uint8_t control) {
    g_records[g_used++] = {address_of(&kFrames[id % 4]), ticks, control, id};
}
void begin(int table) { g_tables[table] = here(); }
uint32_t record(int table, int n) { return g_tables[table] + 8u * static_cast<uint32_t>(n); }
void link(int table, int n, uint32_t to) { std::memcpy(reinterpret_cast<uint8_t*>(record(table, n)), &to, 4); }
void filler(int count) {
    for (int i = 0; i < count; ++i) put(0, 0, kAnimEnd);
}

constexpr uint8_t kJump = 0x01;  // go on at the address in the 4 bytes after the record
constexpr uint8_t kCall = 0xFD;

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;

    begin(kGrapplePosture);
    put(5, 0, kAnimEnd), put(6, 0, kAnimEnd), put(7, 8, kAnimEnd);
    put(8, 8, kJump), filler(1), put(9, 8, kJump), filler(1);
    link(kGrapplePosture, 4, record(kGrapplePosture, 3));
    link(kGrapplePosture, 6, record(kGrapplePosture, 5));

    begin(kGrappleWalk);
    put(1, 6, kAnimNext), put(2, 6, kJump), filler(1);
    link(kGrappleWalk, 2, record(kGrappleWalk, 0));

    begin(kGrappleJump);
    put(3, 4, kAnimNext), put(4, 4, kAnimEnd);

    begin(kGrappleRush);
    put(10, 4, kAnimNext), put(11, 4, kAnimNext), put(12, 4, kAnimNext), put(13, 4, kAnimNext), put(14, 4, kAnimEnd);
    filler(6);
    put(15, 4, kJump), filler(1);
    link(kGrappleRush, 12, record(kGrappleRush, 11));

    begin(kGrappleThrow);
    put(16, 6, kAnimNext), put(17, 6, kAnimNext), put(18, 6, kAnimNext), put(19, 6, kAnimNext), put(20, 6, kAnimEnd);

    // Breath: sequence 0 jumps to its wind-up past the flame sequence 5.
    begin(kGrappleBreath);
    put(33, 6, kJump), filler(4);
    put(21, 6, kAnimNext), put(22, 4, kAnimNext), put(23, 4, kAnimNext), put(24, 4, kAnimNext), put(25, 4, kAnimEnd);
    const uint32_t windup = here();
    put(33, 6, kAnimNext), put(34, 6, kCall), filler(1);
    link(kGrappleBreath, 1, windup);
    // The call's routine id, then (4 bytes on) the record a new action leaves
    // the script at, then the flames the script goes on with. The long and
    // the records after it sit 4 bytes into the record slots, so they are
    // written byte-wise.
    uint8_t* call_at = reinterpret_cast<uint8_t*>(&g_records[g_used - 1]);
    const uint32_t call = kAnimCallGrappleDecide;
    std::memcpy(call_at, &call, 4);
    const AnimRecord after_new[1] = {{address_of(&kFrames[2]), 0, kAnimEnd, 34}};
    std::memcpy(call_at + 4, after_new, 8);
    const AnimRecord flames[5] = {{address_of(&kFrames[0]), 6, kAnimNext, 21}, {address_of(&kFrames[1]), 4, kAnimNext, 22},
                                  {address_of(&kFrames[2]), 4, kAnimNext, 23}, {address_of(&kFrames[3]), 4, kAnimNext, 24},
                                  {address_of(&kFrames[0]), 4, kAnimEnd, 25}};
    std::memcpy(call_at + 12, flames, sizeof flames);
    g_used += 7;

    begin(kGrappleFallA);
    put(26, 1, kAnimNext), put(27, 12, kAnimEnd);
    begin(kGrappleFallB);
    put(26, 1, kAnimNext), put(27, 8, kAnimEnd);
    begin(kGrappleDeath);
    put(31, 0, kAnimEnd), put(32, 0, kAnimEnd), put(33, 0, kAnimEnd);
}

}  // namespace

uint32_t grapple_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kGrappleAnimSets) s = kGrapplePosture;
    return g_tables[s];
}

// Plain wall pieces: a rubble edge in the top and bottom rows.
const uint16_t kWallBreakTiles[kWallBreakRows][kWallBreakColumns] = {
    {0x40, 0x41, 0x40, 0x41, 0x40, 0x41, 0x40, 0x41, 0x40, 0x41, 0x40, 0x41,
     0x40, 0x41, 0x40, 0x41, 0x40, 0x41, 0x40, 0x41, 0x40, 0x41, 0x40, 0x41},
    {0x42, 0x43, 0x42, 0x43, 0x42, 0x43, 0x42, 0x43, 0x42, 0x43, 0x42, 0x43,
     0x42, 0x43, 0x42, 0x43, 0x42, 0x43, 0x42, 0x43, 0x42, 0x43, 0x42, 0x43},
    {0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45,
     0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45},
    {0x46, 0x47, 0x46, 0x47, 0x46, 0x47, 0x46, 0x47, 0x46, 0x47, 0x46, 0x47,
     0x46, 0x47, 0x46, 0x47, 0x46, 0x47, 0x46, 0x47, 0x46, 0x47, 0x46, 0x47},
    {0x48, 0x49, 0x48, 0x49, 0x48, 0x49, 0x48, 0x49, 0x48, 0x49, 0x48, 0x49,
     0x48, 0x49, 0x48, 0x49, 0x48, 0x49, 0x48, 0x49, 0x48, 0x49, 0x48, 0x49},
};

}  // namespace tallowmere
