// The gunner-wave controllers: their kinds and makers, the looks at their
// child words, and the ends of a wave (waiting for the gunners, or
// destroying them).
#include "games/mira2/objects/waves/waves.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/gunners.h"
#include "games/mira2/objects/waves/wave_scripts.h"

namespace mira2 {

namespace {

// As a count in wave_left, 255 is spent like any other: spend_one takes one off per release, so a
// controller that is never switched off still stops after 255.
constexpr uint8_t kWaveUnlimited = 255;
constexpr int16_t kEdgeLift = 54;
constexpr int16_t kColumnDx = 44, kColumnAdy = -256, kColumnBdy = 304;
constexpr uint16_t kEdgeMinX = 96;
constexpr int16_t kEdgeKeepAway = 60;

constexpr ObjectDescriptor make_controller_kind(ScriptPos script) {
    return ObjectKind(255, 0x1f, kHandlerAnimStep, kHandlerAnimStep, script).attack(4).score(6).speed(12).class_b(1);
}



// The child words the controller looks at: a list's count of entries, or a
// column controller's wave_slots / 4; never more than the work area holds.
int child_count(GameObject& o) {
    // wave_slots wins over the list's own byte count. The hatch has no slots and a list of 20
    // bytes, so 5 words; column A has 8 slots, so 2 words.
    const WaveWork& w = wave_work(o);
    int n = 0;
    if (w.wave_slots != 0) {
        n = w.wave_slots / 4;
    } else if (const WaveList* list = wave_list_lookup(w.wave_list)) {
        n = list->bytes / 4;
    }
    return n > kWaveChildWords ? kWaveChildWords : n;
}

// Entry 0 is the list's first routine. Null comes back for an unknown list, an entry out of range
// or an unknown routine id, so callers test the result before calling it.
WaveRoutine list_routine(GameObject& o, int entry) {
    const WaveList* list = wave_list_lookup(wave_work(o).wave_list);
    if (!list || entry < 0 || entry >= kWaveChildWords) return nullptr;
    return wave_routine_lookup(list->routines[entry]);
}

void spawn_here(const GameObject& o) {
    // Gunner routines take their place from the world's spawn point and not from an argument, so
    // this must run before the routine is called.
    game_state.world.spawn_x = whole_pixels(o.head.x);
    game_state.world.spawn_y = whole_pixels(o.head.y);
}

void spend_one(WaveWork& w) {
    // With wave_left at 10 the tenth call clears wave_active, and the controller's next look takes
    // the ending branch. A count of 0 would wrap to 255; the looks avoid that by testing
    // wave_active first.
    if (--w.wave_left == 0) w.wave_active = 0;
}

// The child word k marked by the controller, the lower words' first bytes
// cleared.
void mark_and_spend(WaveWork& w, int k) {
    // Only the low byte is replaced, so an empty word becomes 1. The next look then takes it as
    // full and clears it, which gives the new gunner an interval to write its address.
    w.child[k - 1] = (w.child[k - 1] & ~0xFFu) | kWaveSpawnMark;
    spend_one(w);
    // The upper three bytes stay: 0x12345678 becomes 0x12345600, which still counts as full at the
    // next look.
    for (int j = k - 1; j >= 1; --j) w.child[j - 1] &= ~0xFFu;
}

// The gunner a child word names: only the address of a gunner's slot of
// pool A is taken; the spawn mark, a cleared byte, a slot reused by another
// kind or anything else names none.
GameObject* named_gunner(uint32_t word) {
    if (word == 0 || word == kWaveSpawnMark) return nullptr;
    // The word is compared with the slots' addresses and never followed as a pointer, so a stale
    // value can't lead outside the pool.
    for (GameObject& slot : game_state.objects.pool_a)
        if (console::Ref32<GameObject>(&slot).raw() == word) return slot.head.param == kParamGunner ? &slot : nullptr;
    return nullptr;
}

enum class Reach { kAll, kBelow, kAbove };

// Clears every non-zero child word and destroys the live gunners they name
// that lie within reach; true when any word was non-zero.
bool release_words(GameObject& o, Reach reach) {
    // The result tells whether any word was in use, not whether a gunner was destroyed. A gunner
    // out of reach therefore keeps its controller alive for another round.
    WaveWork& w = wave_work(o);
    bool any = false;
    for (int k = child_count(o); k >= 1; --k) {
        const uint32_t word = w.child[k - 1];
        if (word == 0) continue;
        any = true;
        // Cleared before the tests below: a gunner that is spared writes its address again by the
        // next look, while the word of one that has gone stays 0.
        w.child[k - 1] = 0;
        GameObject* g = named_gunner(word);
        if (!g || g->head.state != kObjActive) continue;
        // Both distances are unsigned 16-bit, so a gunner on the other side wraps to a large value
        // and is destroyed too. With a depth of 272 and the controller at y 0, kBelow spares a
        // gunner at y 200, but destroys one at 300 and one at -10 (65526).
        const uint16_t below = static_cast<uint16_t>(whole_pixels(g->head.y) - whole_pixels(o.head.y));
        const uint16_t above = static_cast<uint16_t>(whole_pixels(o.head.y) - whole_pixels(g->head.y));
        if (reach == Reach::kBelow && below <= w.wave_depth) continue;
        if (reach == Reach::kAbove && above <= w.wave_depth) continue;
        g->head.state = kObjDestroyed;
        g->killer = 1;
    }
    return any;
}

// The script at `again` must call back with the same reach, as the release loops do. The rounds go
// on until one finds every word 0, and that round frees the controller.
void release(GameObject& o, Reach reach, ScriptPos again) {
    if (release_words(o, reach))
        obj_script_exec(o, again);
    else
        obj_free(o);
}

// The words are only read here, not cleared, so a single non-zero word keeps the controller
// waiting.
void wave_wait_empty(GameObject& o) {
    WaveWork& w = wave_work(o);
    for (int k = child_count(o); k >= 1; --k)
        if (w.child[k - 1] != 0) {
            obj_script_exec(o, wave_scripts.wait);
            return;
        }
    obj_free(o);
}

// One look of the list controllers: the first empty word from the top gets
// the gunner of its entry; the full words above it are cleared for the next
// look. True when a word was empty.
void wave_spawn_next(GameObject& o) {
    // Words are taken from the top while entries count from 0. With five words, if words 5 and 4
    // are full, both are cleared and word 3 gets entry 2; words 2 and 1 are left for later looks.
    // When all are full, all are cleared and nothing is spent.
    WaveWork& w = wave_work(o);
    const int count = child_count(o);
    for (int k = count; k >= 1; --k) {
        if (w.child[k - 1] != 0) {
            w.child[k - 1] = 0;
            continue;
        }
        spawn_here(o);
        if (WaveRoutine r = list_routine(o, count - k)) r(&w.child[k - 1]);
        // The quota is spent even when the lookup gave no routine, so a bad id can't keep a
        // counted wave running for ever.
        spend_one(w);
        return;
    }
}

// The column controllers' look: as the list controllers', but nothing is
// released while the controller is on the screen, and the word is marked.
void column_look(GameObject& o) {
    WaveWork& w = wave_work(o);
    const int count = child_count(o);
    for (int k = count; k >= 1; --k) {
        if (w.child[k - 1] != 0) {
            w.child[k - 1] = 0;
            continue;
        }
        if (!on_screen_full(o)) {
            spawn_here(o);
            if (WaveRoutine r = list_routine(o, count - k)) r(&w.child[k - 1]);
        }
        // Done on the screen as well: the look then releases nothing, but it still marks the word
        // and uses up one of the quota.
        mark_and_spend(w, k);
        return;
    }
}

GameObject& controller_init(GameObject& o, int16_t param, ScriptPos script, uint32_t list, uint8_t active) {
    obj_init(o, make_controller_kind(script), param);
    WaveWork& w = wave_work(o);
    // Zeroing also sets wave_slots to 0, which makes child_count use the list, and leaves the
    // child words empty and wave_start unset. It has to come before the fields below.
    std::memset(&w, 0, sizeof w);
    w.wave_active = active;
    w.wave_left = kWaveUnlimited;
    w.wave_list = list;
    o.head.x = fixed_pixels(game_state.world.spawn_x);
    o.head.y = fixed_pixels(game_state.world.spawn_y);
    return o;
}

void edge_new(uint32_t list, int16_t lift) {
    GameObject* o = obj_alloc();
    if (!o) return;
    controller_init(*o, kParamWaveEdge, wave_scripts.edge, list, 1);
    // Replaces the y that controller_init has just set: at spawn_y 200 a lift of 54 places the
    // controller at 146.
    o->head.y = fixed_pixels(game_state.world.spawn_y - lift);
    o->handler_active = waves_bosses_id(kWbWaveEdgeCheck);
}

// The caller supplies the slot, so there is no allocation to fail. The slots and depth go in after
// controller_init, which zeroes the work area.
void column_new(GameObject& o, int16_t param, ScriptPos script, uint32_t list, int16_t dy, uint16_t slots,
                uint16_t depth) {
    controller_init(o, param, script, list, 2);
    WaveWork& w = wave_work(o);
    w.wave_slots = slots;
    w.wave_depth = depth;
    o.head.x = fixed_pixels(game_state.world.spawn_x + kColumnDx);
    o.head.y = fixed_pixels(game_state.world.spawn_y + dy);
    o.handler_active = waves_bosses_id(kWbWaveEdgeCheck);
}

}  // namespace

WaveWork& wave_work(GameObject& o) { return family_work<WaveWork>(o); }

GameObject* wave_hatch_new() {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    controller_init(*o, kParamWaveHatch, wave_scripts.hatch, kWaveListHatch, 1);
    wave_work(*o).wave_left = 10;
    return o;
}

GameObject* wave_boss_new() {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    // The idle script makes no step call, so nothing is released until wave_wait_start sees
    // wave_start set and changes the script.
    controller_init(*o, kParamWaveBoss, wave_scripts.boss_idle, kWaveListBoss, 1);
    o->handler_active = waves_bosses_id(kWbWaveWaitStart);
    return o;
}

void wave_edge_1(const uint8_t*) { edge_new(kWaveListEdge1, 0); }
void wave_edge_2(const uint8_t*) { edge_new(kWaveListEdge2, kEdgeLift); }
void wave_edge_3(const uint8_t*) { edge_new(kWaveListEdge3, 0); }
void wave_edge_4(const uint8_t*) { edge_new(kWaveListEdge4, kEdgeLift); }

void wave_column_a(GameObject& slot) {
    column_new(slot, kParamWaveColumnA, wave_scripts.column_a, kWaveListColumnA, kColumnAdy, 8, 272);
}
void wave_column_b(GameObject& slot) {
    column_new(slot, kParamWaveColumnB, wave_scripts.column_b, kWaveListColumnB, kColumnBdy, 4, 240);
}

void wave_edge_check(GameObject& o) {
    // Return at once after the free, since the slot no longer belongs to this controller.
    if (o.head.x < 0) {
        obj_free(o);
        return;
    }
    obj_anim_step(o);
}

void wave_wait_start(GameObject& o) {
    if (wave_work(o).wave_start != 0) {
        // Changing the handler first makes the start happen once; later frames no longer test
        // wave_start.
        o.handler_active = kHandlerAnimStep;
        obj_script_exec(o, wave_scripts.boss_release);
        return;
    }
    obj_anim_step(o);
}

// Going on after the call is only for a controller that is still releasing. The ending branch has
// already started another script or freed the object, so it must not reach obj_script_after.
void wave_step_release(GameObject& o, ScriptPos pos) {
    if (wave_work(o).wave_active == 0) {
        release(o, Reach::kAll, wave_scripts.release);
        return;
    }
    wave_spawn_next(o);
    obj_script_after(o, pos);
}

void wave_step_wait(GameObject& o, ScriptPos pos) {
    if (wave_work(o).wave_active == 0) {
        wave_wait_empty(o);
        return;
    }
    wave_spawn_next(o);
    obj_script_after(o, pos);
}

void wave_step_ahead(GameObject& o, ScriptPos pos) {
    WaveWork& w = wave_work(o);
    // The cast makes a negative x large, so only 0 to 95 ends the wave here; a negative x is left
    // to wave_edge_check, which frees the controller.
    if (static_cast<uint16_t>(whole_pixels(o.head.x)) < kEdgeMinX || w.wave_active == 0) {
        wave_wait_empty(o);
        return;
    }
    WaveRoutine first = list_routine(o, 0);
    for (int k = child_count(o); k >= 1; --k) {
        if (w.child[k - 1] != 0) {
            w.wave_lull = 0;
            w.child[k - 1] = 0;
            continue;
        }
        // A release needs three empty finds in a row. A new controller with one word releases at
        // its third look; after that the first look clears the mark, and the three that follow
        // must find the word empty.
        if (++w.wave_lull < 3) continue;
        w.wave_lull = 0;
        spawn_here(o);
        // If a test fails no gunner appears, yet the word is marked and the quota spent all the
        // same, so the next try waits for a new lull.
        if (!on_screen_full(o) && no_player_within(o, kEdgeKeepAway) && first) first(&w.child[k - 1]);
        mark_and_spend(w, k);
        break;
    }
    obj_script_after(o, pos);
}

void wave_step_pair(GameObject& o, ScriptPos pos) {
    if (wave_work(o).wave_active == 0) {
        release(o, Reach::kBelow, wave_scripts.release_below);
        return;
    }
    column_look(o);
    obj_script_after(o, pos);
}

void wave_step_table(GameObject& o, ScriptPos pos) {
    if (wave_work(o).wave_active == 0) {
        release(o, Reach::kAbove, wave_scripts.release_above);
        return;
    }
    column_look(o);
    obj_script_after(o, pos);
}

void wave_wait_empty_call(GameObject& o, ScriptPos) { wave_wait_empty(o); }
void wave_release_call(GameObject& o, ScriptPos) { release(o, Reach::kAll, wave_scripts.release); }
void wave_release_below_call(GameObject& o, ScriptPos) { release(o, Reach::kBelow, wave_scripts.release_below); }
void wave_release_above_call(GameObject& o, ScriptPos) { release(o, Reach::kAbove, wave_scripts.release_above); }

bool no_player_within(const GameObject& o, int16_t distance) {
    for (int i = 0; i < 3; ++i) {
        if (game_state.flow.continue_state[i] == 0) continue;
        // The gap is signed, so a player at a larger x also fails the test. For a controller at x
        // 300 and a distance of 60, players at 250 and 400 give false, while one at 200 passes.
        const int16_t gap = static_cast<int16_t>(whole_pixels(o.head.x) - whole_pixels(game_state.players[i].head.x));
        if (gap < distance) return false;
    }
    return true;
}

bool on_screen_full(const GameObject& o) {
    // Tests the position point alone, not the size of anything drawn there; x 384 and y 256 are
    // already outside.
    const int16_t x = whole_pixels(o.head.x), y = whole_pixels(o.head.y);
    return x >= 0 && x < 384 && y >= 0 && y < 256;
}

}  // namespace mira2
