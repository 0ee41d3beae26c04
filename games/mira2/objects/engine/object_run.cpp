/*
 * Fills a slot from a descriptor, then drives it frame by frame. The state obj_init writes makes
 * the slot count as used; obj_run_slots then hands it to obj_run, which picks one of the object's
 * two handlers by that state. The spawn tag, spawn records and pass countdown are shared through
 * the object area.
 */
#include "games/mira2/objects/engine/object_run.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

namespace {

// The stage whose end-of-stage object has handlers that end the pass.
constexpr uint8_t kPassEndingStage = 6;

}  // namespace

void obj_init(GameObject& o, const ObjectDescriptor& d, int16_t param) {
    ObjectArea& a = game_state.objects;
    o.head.param = param;
    o.head.state = d.state;
    o.anim_timer = d.anim_timer;
    o.attack = d.attack;
    o.layer = d.layer;
    o.score_kind = d.score_kind;
    o.speed_class = d.speed_class;
    o.is_item = d.is_item;
    o.hp = d.hp;
    o.touch_w = o.block_w = d.touch_w;
    o.touch_h = o.block_h = d.touch_h;
    o.touch_dx = d.touch_dx;
    o.touch_dy = d.touch_dy;
    o.shot_w = d.shot_w;
    o.shot_h = d.shot_h;
    o.flags = d.flags;
    o.class_b = d.class_b;
    o.handler_active = d.handler_active;
    o.handler_other = d.handler_other;
    o.script = d.script;
    // Keeps the whole pixels in the upper 16 bits: 0x00128000 becomes 0x00120000.
    o.head.x = static_cast<int32_t>(static_cast<uint32_t>(o.head.x) & 0xFFFF0000u);
    o.head.y = static_cast<int32_t>(static_cast<uint32_t>(o.head.y) & 0xFFFF0000u);
    o.vx = o.vy = 0;
    o.hit_timer = o.flash_timer = 0;
    o.flag39 = kGameTrue;
    o.spawn_tag = a.spawn_tag;
    // Tag 0 stands for no record, so an allocator that cleared the tag leaves the spawn table
    // alone.
    if (!(o.flags & kObjCountedBullet) && o.spawn_tag != 0) a.spawn_table[o.spawn_tag][1] |= kSpawnAlive;
}

int obj_run(GameObject& o) {
    if (o.flash_timer != 0) --o.flash_timer;
    if (o.hit_timer != 0) --o.hit_timer;
    // Looked up after the timers drop, so a hit_timer of 4 reads 3 in the handler.
    const HandlerEntry* h = handler_lookup(o.head.state == kObjActive ? o.handler_active : o.handler_other);
    if (!h) {
        obj_free(o);
        return 1;
    }
    const int result = h->run(o);
    return h->ends_pass && game_state.flow.stage_number == kPassEndingStage ? result : 1;
}

int obj_run_slots(GameObject* first, int count, bool stop_on_zero) {
    uint8_t& countdown = game_state.objects.pass_countdown;
    countdown = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        if (first[i].head.state != kObjFree && obj_run(first[i]) == 0 && stop_on_zero) return 0;
        // Skipped when a slot stops the run: with count 10, a stop at slot 3 leaves 7.
        --countdown;
    }
    return 1;
}

}  // namespace mira2
