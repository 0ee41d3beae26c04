// Our foot enemies' animation sets (enemy_animations.h).
#include "games/tallowmere/data/animations/enemy_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct EnemyFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(EnemyFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kBodyBox = 12;     // the body over the feet
constexpr uint16_t kForwardBox = 48;  // a blow reaching ahead
constexpr uint16_t kBrawlerPage = 8, kDummyPage = 9;

constexpr EnemyFrame frame(uint16_t page, int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * page + 4 * p)};
}
const EnemyFrame kBrawlerBody[4] = {frame(kBrawlerPage, 0, kBodyBox), frame(kBrawlerPage, 1, kBodyBox),
                                    frame(kBrawlerPage, 2, kBodyBox), frame(kBrawlerPage, 3, kBodyBox)};
const EnemyFrame kBrawlerBlow = frame(kBrawlerPage, 4, kForwardBox);
const EnemyFrame kDummyFrames[3] = {frame(kDummyPage, 0, kBodyBox), frame(kDummyPage, 1, kBodyBox),
                                    frame(kDummyPage, 2, kBodyBox)};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 64;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_brawler[kBrawlerAnimSets];
uint32_t g_dummy = 0;

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const EnemyFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
// The record after a looping one holds the address to go on with.
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    const EnemyFrame* b = kBrawlerBody;

    g_brawler[kBrawlerStandWalk] = here();
    for (int i = 0; i < 4; ++i) put(b[i], 8, i == 3 ? kAnimLoop : kAnimNext);
    loop_to(g_brawler[kBrawlerStandWalk]);

    g_brawler[kBrawlerAdvance] = here();
    put(b[1], 6, kAnimNext), put(b[2], 6, kAnimLoop);
    loop_to(g_brawler[kBrawlerAdvance]);

    g_brawler[kBrawlerHurt] = here();
    put(b[3], 0, kAnimEnd);  // 0: stagger and thrown (256 ticks)
    put(b[3], 10, kAnimNext);  // 1: lying, then the end of the fall
    put(b[0], 0, kAnimEnd, kSignalHitting);

    g_brawler[kBrawlerHop] = here();
    put(b[2], 0, kAnimEnd);

    g_brawler[kBrawlerCloseAttack] = here();
    put(b[1], 6, kAnimNext, kSignalNoBackstep);
    put(kBrawlerBlow, 4, kAnimNext, kSignalHitting);
    put(b[2], 8, kAnimNext, kSignalGuarded);
    put(b[0], 4, kAnimEnd);

    g_brawler[kBrawlerRush] = here();
    put(b[1], 8, kAnimNext, kSignalNoBackstep);  // 0: the wind-up
    put(b[2], 4, kAnimEnd);
    const uint32_t slide = here();
    put(kBrawlerBlow, 4, kAnimNext, kSignalHitting);  // 2: the slide
    put(kBrawlerBlow, 4, kAnimLoop, kSignalHitting);
    loop_to(slide);
    put(b[3], 8, kAnimNext);  // 5: the recovery
    put(b[0], 4, kAnimEnd);

    g_brawler[kBrawlerAfterHit] = here();
    put(b[3], 10, kAnimNext), put(b[0], 6, kAnimEnd);

    g_brawler[kBrawlerEnragedRush] = here();
    put(b[1], 4, kAnimNext, kSignalNoBackstep), put(b[2], 2, kAnimEnd);

    g_brawler[kBrawlerBackstep] = here();
    put(b[3], 0, kAnimEnd);

    g_dummy = here();
    for (int i = 0; i < 3; ++i) put(kDummyFrames[i], 0, kAnimEnd);
    put(kDummyFrames[1], kDummyShakeTicks, kAnimEnd);  // 3: the shake
    put(kDummyFrames[2], 6, kAnimNext);  // 4: the defeat
    put(kDummyFrames[0], 6, kAnimNext);
    put(kDummyFrames[2], 6, kAnimEnd);
}

}  // namespace

uint32_t brawler_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kBrawlerAnimSets) s = kBrawlerStandWalk;
    return g_brawler[s];
}

uint32_t dummy_anim_table() {
    write_all();
    return g_dummy;
}

}  // namespace tallowmere
