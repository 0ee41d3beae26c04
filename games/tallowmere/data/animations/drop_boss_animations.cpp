// Our dropping boss's, its debris' and the scene actors' animation sets
// (drop_boss_animations.h).
#include "games/tallowmere/data/animations/drop_boss_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0 (one 4 x 4 sprite): byte +0 the visibility
// class, word +4 the hit-box offset, the sprite's code in the last word.
struct DropFrame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(DropFrame) == 16);

constexpr uint16_t kSprite4x4 = 0x3300;
// Debris and actor frames pass 0 in place of this offset.
constexpr uint16_t kBody = 12;  // the body over the feet
constexpr uint16_t kBossPage = 13, kDebrisPage = 14, kActorPage = 15;

constexpr DropFrame frame(uint16_t page, int p, uint16_t box) {
    // Boss sprite 4 on page 13 becomes 0xD00 + 16 = 0xD10.
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * page + 4 * p)};
}
const DropFrame kBoss[5] = {frame(kBossPage, 0, kBody), frame(kBossPage, 1, kBody), frame(kBossPage, 2, kBody),
                            frame(kBossPage, 3, kBody), frame(kBossPage, 4, kBody)};
const DropFrame kDebris[4] = {frame(kDebrisPage, 0, 0), frame(kDebrisPage, 1, 0), frame(kDebrisPage, 2, 0),
                              frame(kDebrisPage, 3, 0)};
const DropFrame kActor[6] = {frame(kActorPage, 0, 0), frame(kActorPage, 1, 0), frame(kActorPage, 2, 0),
                             frame(kActorPage, 3, 0), frame(kActorPage, 4, 0), frame(kActorPage, 5, 0)};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

constexpr size_t kRecordRoom = 96;
AnimRecord g_records[kRecordRoom];
// Only ever grows, so each table starts where the last one ended. All the sets together take 53 of
// the 96 records, address records included.
size_t g_used = 0;
uint32_t g_sets[kDropBossAnimSets];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(const DropFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&f), ticks, control, signal};
}
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }
// Two frames shown in turn for ever.
uint32_t two_frame_loop(const DropFrame& a, const DropFrame& b, uint8_t ticks) {
    // Taken before the puts move g_used on; it serves both as the loop's target and as the table's
    // address for the caller.
    const uint32_t head = here();
    put(a, ticks, kAnimNext), put(b, ticks, kAnimLoop);
    loop_to(head);
    return head;
}

void write_all() {
    // A second pass would append another copy of every table after the first and soon run out of
    // room, so the records are written on the first lookup only.
    static bool written = false;
    if (written) return;
    written = true;

    g_sets[kDropBossFall] = here();
    put(kBoss[0], 0, kAnimEnd);  // 0: falling
    put(kBoss[1], 0, kAnimEnd);  // 1: landed

    g_sets[kDropBossDive] = here();
    put(kBoss[2], 6, kAnimNext);
    // The mark is repeated on three records of 6 ticks, so it stands for 18 of the dive's 30
    // ticks.
    put(kBoss[3], 6, kAnimNext, kDropBossJawSignal);
    put(kBoss[3], 6, kAnimNext, kDropBossJawSignal);
    put(kBoss[3], 6, kAnimNext, kDropBossJawSignal);
    put(kBoss[2], 6, kAnimEnd);

    g_sets[kDropBossRelease] = two_frame_loop(kBoss[1], kBoss[4], 5);

    g_sets[kDropBossDeath] = here();
    put(kBoss[4], 0, kAnimEnd);

    g_sets[kRockAnim] = here();
    // Record i is the whole of sequence i, so the sequence number alone picks both the debris
    // frame and the lifetime: sequence 1 gives kDebris[1] and 128.
    for (int i = 0; i < 3; ++i) put(kDebris[i], 0, kAnimEnd, kRockLifetimes[i]);

    g_sets[kEmberAnim] = here();
    // Twenty equal records let a start at any number from 0 to 19 find an ending frame of this
    // table; with fewer, the higher numbers would land in the debris loop that follows.
    for (int i = 0; i < 20; ++i) put(kDebris[3], 0, kAnimEnd);

    g_sets[kDebrisAnim] = two_frame_loop(kDebris[0], kDebris[1], 4);

    g_sets[kTimedActorFirst] = two_frame_loop(kActor[0], kActor[1], 8);
    g_sets[kTimedActorSecond] = two_frame_loop(kActor[2], kActor[3], 8);

    g_sets[kCarriedItemAnim] = here();
    put(kActor[4], 0, kAnimEnd);  // 0: carried
    put(kActor[4], 0, kAnimEnd);  // 1: falling
    put(kActor[5], 10, kAnimLoop);  // 2: lying, a loop
    // Goes back to record 2, 16 bytes into the table, and not to its head, which would show the
    // carried pose again. This address record is record 3, so 3 is not a sequence to start.
    loop_to(g_sets[kCarriedItemAnim] + 2 * sizeof(AnimRecord));

    g_sets[kStrollerAnim] = here();
    put(kActor[0], 0, kAnimEnd);  // 0: standing
    put(kActor[1], 8, kAnimNext), put(kActor[2], 8, kAnimLoop);  // 1: walking
    // Record 1, 8 bytes in: walking repeats its own two frames and never falls back to the
    // standing one.
    loop_to(g_sets[kStrollerAnim] + sizeof(AnimRecord));

    g_sets[kWaiterAnim] = here();
    put(kActor[3], 0, kAnimEnd);
    g_sets[kFlasherAnim] = here();
    put(kActor[5], 0, kAnimEnd);
}

}  // namespace

uint32_t drop_boss_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kDropBossAnimSets) s = kDropBossFall;
    return g_sets[s];
}

}  // namespace tallowmere
