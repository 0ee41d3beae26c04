/*
 * Makes emitters on a host object and runs them frame by frame. The public starters choose a
 * PairPlan or a single endless setup, and emitter_make writes it over the defaults of
 * blast_emitter_new into the emitter's work area. From then on the run handlers pass through
 * emitter_step, which counts down, picks a random point around the anchor and drops a sprite
 * there. Emitters come from pool A, as do blast sprites, while debris sprites come from pool C.
 * Starters that place emitters at the spawn point need world.spawn_x and spawn_y set beforehand.
 */
#include "games/mira2/objects/emitters/emitters.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/vehicles.h"

namespace mira2 {

namespace {

constexpr int32_t whole(int32_t fixed) { return fixed >> 16; }

// Where a pair's emitters stand and what they drop. Positions: the host's,
// plus dx; or the spawn point.
struct PairPlan {
    // When false the anchor remains the host, whose position is read afresh at each burst, so the
    // sprites follow it. The emitter's own position, and with it at_spawn and dx, affects the
    // sprites only when this is true.
    bool self_anchor;  // each emitter anchors itself (stays where it was made)
    bool at_spawn;     // both are moved to the spawn point first
    int16_t dx[2];
    uint16_t spread_x, spread_y;
    int16_t bursts;
    uint8_t period;
    // First countdown of each emitter; unequal values make the two bursts alternate. A value of 1
    // bursts on the first step. Neither this nor period may be 0, since the 8-bit countdown is
    // lowered before it is tested and would take 256 frames to come round.
    int8_t delays[2];
    int table;      // 0 the default table, 1-7 the single pairs
    uint8_t flags;  // 0: the descriptor's
};

constexpr PairPlan kSmall3 = {true, false, {0, 0}, 31, 31, 3, 18, {10, 1}, 0, 0};
constexpr PairPlan kTall5 = {true, false, {0, 0}, 31, 127, 5, 18, {10, 1}, 0, 0};
constexpr PairPlan kWide5 = {true, false, {0, 0}, 63, 31, 5, 18, {10, 1}, 0, 0};
// The two emitters anchor themselves 16 and 48 pixels to the right of the host, so their boxes
// overlap without coinciding.
constexpr PairPlan kWide5Apart = {true, false, {16, 48}, 63, 31, 5, 18, {10, 1}, 0, 0};
constexpr PairPlan kLarge4 = {true, false, {0, 0}, 127, 63, 4, 18, {10, 1}, 0, 0};
constexpr PairPlan kHere3 = {true, true, {0, 0}, 63, 63, 3, 18, {10, 1}, 0, 0};
constexpr PairPlan kHere6 = {true, true, {0, 0}, 127, 63, 6, 18, {10, 1}, 0, 0};
constexpr PairPlan kHereHuge5 = {true, true, {0, 0}, 127, 127, 5, 12, {7, 1}, 0, 0};
constexpr PairPlan kHuge10Fast = {true, false, {0, 0}, 127, 127, 10, 12, {7, 1}, 0, 0};
constexpr PairPlan kHereBig6 = {true, true, {0, 0}, 127, 127, 6, 18, {10, 1}, 0, 0};
constexpr PairPlan kHuge10 = {true, false, {0, 0}, 127, 127, 10, 18, {1, 10}, 0, 0};
constexpr PairPlan kTall5Mixed = {false, false, {0, 0}, 63, 127, 5, 18, {1, 10}, 1, 0};
constexpr PairPlan kTall4Mixed = {false, false, {0, 0}, 63, 127, 4, 18, {1, 10}, 0, 0};
constexpr PairPlan kTall5B = {true, false, {0, 0}, 63, 127, 5, 18, {1, 10}, 0, 0};
constexpr PairPlan kLarge5Mixed = {true, false, {0, 0}, 127, 63, 5, 18, {1, 10}, 0, 0};
constexpr PairPlan kTable = {true, false, {0, 0}, 63, 63, 3, 18, {1, 10}, 0, 0};
// The flags replace the descriptor's set and differ from it by lacking kObjFollowsMap. With 25
// bursts at a period of 13, this pair also runs far longer than the others.
constexpr PairPlan kHereLong = {true, true, {0, 0}, 127, 63, 25, 13, {1, 7}, 0,
                                kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest};
constexpr PairPlan kNarrow4 = {false, false, {0, 0}, 31, 63, 4, 12, {1, 7}, 0, 0};

// One emitter of a pair (or of the one-emitter members), on the host.
GameObject* emitter_make(GameObject& host, const PairPlan& plan, int which, const ObjectDescriptor& sprite,
                         const OffsetTable& table) {
    // The new emitter starts at the host's position, anchored to the host. The plan then
    // overwrites the other defaults except offset_mask, which stays 0 and so selects the table's
    // first pair.
    GameObject* e = blast_emitter_new(host);
    if (!e) return nullptr;
    EmitterWork& w = emitter_work(*e);
    if (plan.at_spawn) {
        e->head.x = fixed_pixels(game_state.world.spawn_x);
        e->head.y = fixed_pixels(game_state.world.spawn_y);
    }
    e->head.x += fixed_pixels(plan.dx[which]);
    if (plan.self_anchor) w.anchor = e;
    if (plan.flags != 0) e->flags = plan.flags;
    w.sprite_desc = &sprite;
    w.offset_table = &table;
    w.spread_x = plan.spread_x;
    w.spread_y = plan.spread_y;
    w.bursts = plan.bursts;
    w.period = plan.period;
    w.countdown = plan.delays[which];
    return e;
}

// A pair: the large burst first, then the small; none when the first cannot
// be made. `both` tells whether both were made.
GameObject* pair_make(GameObject& host, const PairPlan& plan, const OffsetTable& table, bool* both = nullptr) {
    if (both) *both = false;
    // If only the second allocation fails, the first emitter stays and runs alone. A null result
    // therefore does not mean that nothing was made, which is why `both` exists.
    if (!emitter_make(host, plan, 0, large_burst_descriptor, table)) return nullptr;
    GameObject* second = emitter_make(host, plan, 1, small_burst_descriptor, table);
    if (both) *both = second != nullptr;
    return second;
}

GameObject* pair_make(GameObject& host, const PairPlan& plan) {
    return pair_make(host, plan, *offset_table_single(plan.table));
}

// One emitter that drops a sprite every `period` frames at the host's point.
GameObject* endless_make(GameObject& host, const OffsetTable& table, const ObjectDescriptor& sprite, uint8_t period,
                         uint32_t handler) {
    // Both spreads are 0, so each sprite lands exactly at the anchor plus the table's pair, and
    // the host as anchor lets that point move with it.
    const PairPlan plan = {false, false, {0, 0}, 0, 0, kEndlessBursts, period, {1, 1}, 0, 0};
    GameObject* e = emitter_make(host, plan, 0, sprite, table);
    // The descriptor installs the handler for finite blasts, so it is replaced here before the
    // emitter's first step.
    if (e) e->handler_active = handler;
    return e;
}

enum class Pool { kA, kC };

// One frame of an emitter: the countdown, a burst when it runs out.
int emitter_step(GameObject& e, Pool pool, int16_t param, bool falls) {
    EmitterWork& w = emitter_work(e);
    if (--w.countdown != 0) {
        obj_anim_step(e);
        return 1;
    }
    // The endless emitters (bursts -1) do not count their bursts down, so the
    // rain never ends after 65535 bursts.
    if (w.bursts != kEndlessBursts && --w.bursts == 0) {
        // The count is lowered before the drop, so a plan of 3 bursts drops two sprites: the first
        // emitter of kSmall3 drops on its 10th and 28th steps and is freed on the 46th.
        obj_free(e);
        return 1;
    }
    // Reloaded before the allocation, so a full pool loses this burst and the next try comes a
    // whole period later.
    w.countdown = static_cast<int8_t>(w.period);
    GameObject* s = pool == Pool::kA ? obj_alloc() : pool_c_alloc();
    if (!s) {
        obj_anim_step(e);
        return 1;
    }
    game_state.objects.spawn_tag = 0;
    obj_init(*s, *w.sprite_desc, param);
    const OffsetTable& table = *w.offset_table;
    // One draw picks the pair and a second one the point in the box. The first is made even when
    // the mask is 0, so every attempted drop that gets a slot advances the random sequence twice.
    rand_next();
    const uint32_t r = (game_state.random >> 8 & w.offset_mask) / sizeof(OffsetPair);
    // Taken modulo the table's pairs, so a mask never reads past the table.
    const OffsetPair pair = table.pairs[r % table.count];
    rand_next();
    // A spread of 63 gives 0 to 63, less 31, so -31 to 32 around the pair's offset; a spread of 0
    // leaves the offset alone. x takes the bits above the low byte and y the low byte, so one
    // random value serves both.
    const int32_t a = (game_state.random >> 8 & w.spread_x) - w.spread_x / 2 + pair.x;
    const int32_t b = (game_state.random & 0xFF & w.spread_y) - w.spread_y / 2 + pair.y;
    const GameObject& anchor = *w.anchor;
    s->head.x = fixed_pixels(whole(anchor.head.x) - a);
    s->head.y = fixed_pixels(static_cast<int16_t>(whole(anchor.head.y) + b));
    if (falls) {
        // Set after obj_init and before the first step, because the fragment's script keeps
        // whatever velocity it finds.
        s->vx = kFragmentVx;
        s->vy = kFragmentVy;
    }
    obj_anim_step(*s);
    return 1;
}

}  // namespace

EmitterWork& emitter_work(GameObject& emitter) { return *reinterpret_cast<EmitterWork*>(emitter.area); }

GameObject* blast_emitter_new(GameObject& host) {
    GameObject* e = obj_alloc();
    if (!e) return nullptr;
    game_state.objects.spawn_tag = 0;
    obj_init(*e, emitter_descriptor, kEmitterParam);
    e->head.x = host.head.x;
    e->head.y = host.head.y;
    EmitterWork& w = emitter_work(*e);
    w.anchor = &host;
    w.sprite_desc = &puff_descriptor;
    w.offset_table = &offset_table_default;
    w.offset_mask = 0;
    w.spread_x = 63;
    w.bursts = 255;
    w.period = 1;
    w.countdown = 1;
    return e;
}

int blast_emitter_run(GameObject& e) { return emitter_step(e, Pool::kA, kBurstSpriteParam, false); }
int debris_rain_run(GameObject& e) { return emitter_step(e, Pool::kC, kDebrisRainParam, false); }
int debris_fall_run(GameObject& e) { return emitter_step(e, Pool::kC, kDebrisFallParam, true); }

void blast_fire_long(GameObject& host) {
    const PairPlan plan = {false, false, {0, 0}, 31, 31, 128, 1, {1, 1}, 0, 0};
    GameObject* e = emitter_make(host, plan, 0, puff_descriptor, offset_table_long_fire);
    // Mask 28 keeps bits 2 to 4, giving byte offsets 0, 4 and so on to 28, which the division by
    // the pair size turns into indexes 0 to 7. With a period of 1, a puff is tried on each of 127
    // successive frames.
    if (e) emitter_work(*e).offset_mask = 28;
}

void blast_pair_small3(GameObject& host) { pair_make(host, kSmall3); }
GameObject* blast_pair_tall5(GameObject& host) { return pair_make(host, kTall5); }
void blast_pair_wide5(GameObject& host) { pair_make(host, kWide5); }
void blast_pair_wide5_b(GameObject& host) { pair_make(host, kWide5); }
void blast_pair_wide5_apart(GameObject& host) { pair_make(host, kWide5Apart); }
void blast_pair_large4(GameObject& host) { pair_make(host, kLarge4); }
GameObject* blast_pair_here3(GameObject& host) { return pair_make(host, kHere3); }
void blast_pair_here6(GameObject& host) { pair_make(host, kHere6); }
void blast_pair_here_huge5(GameObject& host) { pair_make(host, kHereHuge5); }
void blast_pair_huge10_fast(GameObject& host) { pair_make(host, kHuge10Fast); }
GameObject* blast_pair_here_big6(GameObject& host) { return pair_make(host, kHereBig6); }
void blast_pair_huge10(GameObject& host) { pair_make(host, kHuge10); }
void blast_pair_tall5_mixed(GameObject& host) { pair_make(host, kTall5Mixed); }
void blast_pair_tall4_mixed(GameObject& host) { pair_make(host, kTall4Mixed); }
GameObject* blast_pair_tall5_b(GameObject& host) { return pair_make(host, kTall5B); }
void blast_pair_large5_mixed(GameObject& host) { pair_make(host, kLarge5Mixed); }

// Returns 1 only when both emitters were made; the table given here is used instead of the plan's
// own table number.
int blast_pair_table(GameObject& host, const OffsetTable& table) {
    bool both = false;
    pair_make(host, kTable, table, &both);
    return both ? 1 : 0;
}
void blast_pair_table_0(GameObject& host) { blast_pair_table(host, offset_table_default); }
// The suffix is not the table number: 1, 2 and 3 use tables 5, 6 and 7, the same ones as
// debris_fall_1 to debris_fall_3.
void blast_pair_table_1(GameObject& host) { blast_pair_table(host, *offset_table_single(5)); }
void blast_pair_table_2(GameObject& host) { blast_pair_table(host, *offset_table_single(6)); }
void blast_pair_table_3(GameObject& host) { blast_pair_table(host, *offset_table_single(7)); }

void blast_pair_here_long(GameObject& host) { pair_make(host, kHereLong); }
void blast_pair_narrow4(GameObject& host) { pair_make(host, kNarrow4); }

void debris_rain_start(GameObject& host, const OffsetTable& table) {
    endless_make(host, table, debris_descriptor, 4, vehicles_handler(kVhDebrisRainRun));
}
// Table 2 holds (-40, 40), so debris appears every 4 frames at the host's x + 40 and y + 40.
// emitter_step never frees this emitter by itself.
void debris_rain_1(GameObject& host) { debris_rain_start(host, *offset_table_single(2)); }
void debris_rain_2(GameObject& host) { debris_rain_start(host, *offset_table_single(3)); }
void debris_rain_3(GameObject& host) { debris_rain_start(host, *offset_table_single(4)); }

void debris_fall_start(GameObject& host, const OffsetTable& table) {
    endless_make(host, table, fragment_descriptor, 6, vehicles_handler(kVhDebrisFallRun));
}
void debris_fall_1(GameObject& host) { debris_fall_start(host, *offset_table_single(5)); }
void debris_fall_2(GameObject& host) { debris_fall_start(host, *offset_table_single(6)); }
void debris_fall_3(GameObject& host) { debris_fall_start(host, *offset_table_single(7)); }

}  // namespace mira2
