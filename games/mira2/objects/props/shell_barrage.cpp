// The shell barrage: an invisible controller that reads its wave list, one
// shell a record, each flying its frames and then bursting where it stands.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/props/troop_common.h"

namespace mira2 {

namespace {
constexpr BarrageRecord kEnd = {-1, 0, 0, 0};
// The horizontal start is the same for every shell, so flight alone decides where it bursts: at 8
// pixels a frame, 15 frames cover 120 pixels and 45 cover 360.
constexpr BarrageRecord r(int flight, int y, int delay = 60) {
    return {static_cast<int16_t>(flight), kBarrageShellX, static_cast<int16_t>(y), static_cast<int16_t>(delay)};
}
BarrageWork& barrage_work(GameObject& o) { return family_work<BarrageWork>(o); }
}  // namespace

// The last shell of each list has a delay of 1, so the controller meets the end record on its next
// run and frees itself instead of waiting 60 frames.
const BarrageRecord barrage_lists[kBarrageLists][kBarrageShells + 1] = {
    {r(15, 224), r(40, 128), r(20, 48), r(45, 128), r(20, 64), r(45, 96), r(45, 224), r(40, 64, 1), kEnd},
    {r(30, 64), r(20, 160), r(45, 96), r(15, 224), r(40, 48), r(25, 192), r(35, 128), r(20, 80, 1), kEnd},
    {r(45, 176), r(25, 48), r(15, 128), r(35, 208), r(30, 96), r(40, 160), r(20, 64), r(45, 224, 1), kEnd},
    {r(20, 128), r(45, 64), r(30, 224), r(15, 96), r(40, 176), r(25, 48), r(45, 144), r(30, 208, 1), kEnd},
};

void spawn_shell_barrage(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, barrage_kind, kParamBarrage);
    troop_place_at_spawn(*o);
    BarrageWork& w = barrage_work(*o);
    // One, not zero: the run decrements before it tests, so the first record is read on the first
    // run.
    w.countdown = 1;
    w.cursor = 0;
    w.list = static_cast<uint8_t>(game_state.random >> 8 & 3);  // read, not advanced
}

GameObject* barrage_shell_spawn(int flight) {
    // Cleared before the slot is taken, so that the shell is not tied to a spawn record. The
    // caller must have set the spawn point, and flight has to fit in a byte.
    game_state.objects.spawn_tag = 0;
    GameObject* s = obj_alloc();
    if (!s) return nullptr;
    obj_init(*s, barrage_shell_kind, kParamBarrageShell);
    troop_place_at_spawn(*s);
    family_work<BarrageShellWork>(*s).flight = static_cast<uint8_t>(flight);
    return s;
}

void shell_barrage_run(GameObject& o) {
    BarrageWork& w = barrage_work(o);
    // With seven delays of 60, the eighth shell leaves on run 1 + 7 * 60 = 421, and run 422 reads
    // the end record.
    if (--w.countdown == 0) {
        const BarrageRecord* list = barrage_lists[w.list & 3];
        // A list read to its last slot ends as its end record does.
        const BarrageRecord& rec = w.cursor <= kBarrageShells ? list[w.cursor] : kEnd;
        if (rec.flight == -1) {
            obj_free(o);
            return;
        }
        troop_spawn_point_set(rec.x, rec.y);
        w.countdown = rec.delay;
        ++w.cursor;
        // The result is ignored: when no slot is free this shell is lost, but the cursor has
        // already moved on and the timing of the rest holds.
        barrage_shell_spawn(rec.flight);
    }
    obj_anim_step(o);
}

void barrage_shell_run(GameObject& o) {
    uint8_t& flight = family_work<BarrageShellWork>(o).flight;
    // A flight of 15 gives 15 moving steps, and the 16th call starts the burst.
    if (flight != 0) {
        --flight;
        obj_anim_step(o);
        return;
    }
    o.head.state = kObjActive;
    o.touch_w = o.touch_h = 8;
    // Replacing both handlers keeps this routine from running again and restarting the blast,
    // whose still frames play out under the plain animation step.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    obj_script_exec(o, troop_prop_scripts.shell_blast);
}

}  // namespace mira2
