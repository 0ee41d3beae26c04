/*
 * Builds a flame jet from separate pool objects, each with its own copy of the life, the segment
 * count and the owner. A burst makes segment 0, and flame_grow_call, run from a segment's script,
 * makes the next one from the work record of the one before. Every frame a segment counts down its
 * life and places itself again from its owner, so the chain moves as one without links between
 * segments. When the owner's slot is free, the segment changes to the orphan step and burns out
 * where it is.
 */
#include "games/mira2/objects/launchers/flame_jet.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/launcher_scripts.h"
#include "games/mira2/objects/launchers/projectiles.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor segment_kind() {
    return ObjectKind(4, kObjUncountedBullet | kObjNoCrashTest | kObjNoShotTest,
                      missiles_tanks_id(kMtFlameJetSegmentStep), missiles_tanks_id(kMtFlameSegmentHit),
                      launcher_scripts.flame_segment[0]).attack(16).boxes(10, 10).class_b(2);
}

// Segments past the end of the script tables share the last entry, so the lookup stays in range.
int segment_index(uint8_t segment) { return segment < kFlameSegmentsMax ? segment : kFlameSegmentsMax - 1; }

// The segment's place: its owner + the segment's offset along its direction
// (by direction / 2).
void at_owner(GameObject& o, const GameObject& owner) {
    int dx, dy;
    // Segment 0 lies 12 pixels from the owner and segment 8 lies 108. The mask drops the
    // direction's low bit, so directions 4 and 5 give the same line.
    direction_offset(o.direction & 0x1e, kFlameSegmentReach * (flame_segment_work(o).segment + 1), dx, dy);
    place_at_offset(o, owner.head, dx, dy);
}

void burst(int direction, GameObject& owner, uint8_t life, uint8_t segments, uint8_t extra) {
    GameObject* o = pool_c_alloc();
    if (!o) return;
    // The zeroed record makes this segment number 0. With pool C full there is no jet at all, as
    // the later segments grow from this one.
    FlameSegmentWork fields{};
    fields.life = life;
    fields.segments = segments;
    fields.extra_flags = extra;
    fields.owner = &owner;
    flame_segment_init(*o, direction, fields);
}

// The life's frame: true when the segment burnt out this frame.
bool burnt_out(GameObject& o) {
    uint8_t& life = flame_segment_work(o).life;
    // Life is tested before it is lowered, so a life of 14 lasts 14 steps and the next one ends
    // the segment. On true the caller must return at once, because the end script has already been
    // started.
    if (life == 0) {
        flame_segment_end(o);
        return true;
    }
    --life;
    return false;
}

}  // namespace

const ObjectDescriptor flame_segment_kind = segment_kind();

FlameSegmentWork& flame_segment_work(GameObject& o) { return family_work<FlameSegmentWork>(o); }

void flame_burst_short(int direction, int, GameObject& owner) {
    burst(direction, owner, kFlameShortLife, kFlameShortSegments, kObjNoContact);
}

void flame_burst_long(int direction, int, GameObject& owner) {
    sound_request(kSoundFlameLong);
    burst(direction, owner, kFlameLongLife, kFlameLongSegments, 0);
}

GameObject* flame_segment_next(int segment, int, GameObject& previous) {
    GameObject* o = pool_c_alloc();
    if (!o) o = obj_alloc();
    if (!o) return nullptr;
    // The copy carries over the life that is left, not a fresh one: a segment grown with 50 frames
    // to go gets 50, which makes the chain burn out nearly together.
    FlameSegmentWork fields = flame_segment_work(previous);
    fields.segment = static_cast<uint8_t>(segment + 1);
    flame_segment_init(*o, previous.direction, fields);
    return o;
}

void flame_segment_init(GameObject& o, int direction, const FlameSegmentWork& fields) {
    // Tag 0 names no spawn-table record, and a segment does not come from one.
    game_state.objects.spawn_tag = 0;
    obj_init(o, flame_segment_kind, kParamFlameSegment);
    // The work and the direction must both be written before at_owner, which reads the segment
    // number from one and the line from the other.
    flame_segment_work(o) = fields;
    o.flags |= fields.extra_flags;
    o.block_w = o.block_h = 0;
    o.direction = static_cast<uint8_t>(direction & 31);
    if (GameObject* owner = fields.owner.get()) at_owner(o, *owner);
    o.script = launcher_scripts.flame_segment[segment_index(fields.segment)];
}

// The jet has `segments` segments, numbered 0 to segments - 1: the last one
// grows none.
void flame_grow_call(GameObject& o, ScriptPos pos) {
    const FlameSegmentWork& w = flame_segment_work(o);
    if (w.segment + 1 < w.segments) flame_segment_next(w.segment, 0, o);
    // The script goes on after the call command whether or not a segment was made, so a full pool
    // shortens the jet but does not stop this segment.
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void flame_jet_segment_step(GameObject& o) {
    if (burnt_out(o)) return;
    GameObject* owner = flame_segment_work(o).owner.get();
    if (slot_used(owner)) {
        at_owner(o, *owner);
    } else {
        o.handler_active = missiles_tanks_id(kMtFlameSegmentOrphanStep);
    }
    obj_anim_step(o);
}

void flame_segment_orphan_step(GameObject& o) {
    if (burnt_out(o)) return;
    obj_anim_step(o);
}

void flame_segment_end(GameObject& o) {
    sound_cmd_246();
    o.head.state = kObjDestroyed;
    // With both handlers on the plain animation step, neither the life nor the owner is looked at
    // again, and a later hit cannot restart the flame. The cleared touch box makes the dying flame
    // harmless to touch.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.touch_w = o.touch_h = 0;
    obj_script_exec(o, launcher_scripts.flame_end[segment_index(flame_segment_work(o).segment)]);
}

void flame_segment_hit(GameObject& o) {
    o.head.state = kObjActive;
    // A hit does not stop a flame: the state goes back to active and the current step runs from
    // here, so the life count and the following of the owner go on.
    if (const HandlerEntry* h = handler_lookup(o.handler_active)) h->run(o);
}

}  // namespace mira2
