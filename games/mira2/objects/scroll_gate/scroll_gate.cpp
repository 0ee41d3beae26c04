/*
 * Runs the three-segment gate from its spawn to its opening. gate_spawn links the segments through
 * ScrollGateWork and adds the two guard columns and the marker; after that each segment is driven
 * by its handlers and its script. A segment's handler_other goes from gate_hit to gate_hit_final
 * to the plain animation step, and this is the record of its lives, which the flash code asks to
 * learn who still stands. The scripts call back gate_flash_end and gate_open_check, which set the
 * script position themselves to go on.
 */
#include "games/mira2/objects/scroll_gate/scroll_gate.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/events/blink_marker.h"
#include "games/mira2/objects/waves/waves.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/scroll_gate/scroll_gate_scripts.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr uint8_t kFlagsStanding = 0x07, kFlagsFlashing = 0x1f;
constexpr int16_t kGuardParam[2] = {813, 814};
constexpr int16_t kGuardLeaveDistance = 48;

constexpr ObjectDescriptor make_gate_kind() {
    return ObjectKind(3, kFlagsStanding, scenery_handler(kSceneryGateStep), scenery_handler(kSceneryGateHit),
                      scroll_gate_scripts.hold).hp(150).touch(32, 16).shot(48, 36).class_b(1);
}

// Our cells (stage art).
constexpr uint16_t kDamaged[] = {0x0701, 0x0400, 0x0702, 0x0400, 0x0703, 0x0400, 0x0704, 0x0400};
constexpr uint16_t kBroken[] = {0x0711, 0x0000, 0x0712, 0x0000, 0x0713, 0x0000, 0x0714, 0x0000};
constexpr uint16_t kUpperJoint[] = {0x0721, 0x0000, 0x0722, 0x0000};
constexpr uint16_t kLowerJoint[] = {0x0731, 0x0000, 0x0732, 0x0000};
constexpr uint16_t kOpen[] = {0x0741, 0x0000, 0x0742, 0x0000, 0x0743, 0x0000, 0x0744, 0x0000};

constexpr uint32_t kDamagedOffsets = stamp_offsets(24, -8);
constexpr uint32_t kBrokenOffsets = stamp_offsets(40, -40);
constexpr uint32_t kUpperJointOffsets = stamp_offsets(40, -40);
constexpr uint32_t kLowerJointOffsets = stamp_offsets(40, 24);
constexpr uint32_t kOpenOffsets = stamp_offsets(40, -104);

int animate(GameObject& o) {
    obj_anim_step(o);
    return 1;
}

// A segment that still stands (not broken, not opening).
bool standing(const GameObject* s) {
    return s && s->head.state != kObjFree && s->handler_other != kHandlerAnimStep;
}

template <class F>
void each_segment(GameObject& any, F f) {
    // The next link is read after f has run, so f must leave the segment's links alone. The count
    // stops the walk at three.
    GameObject* s = scroll_gate_work(any).seg_head.get();
    for (int i = 0; s && i < 3; ++i, s = scroll_gate_work(*s).seg_next.get()) f(*s);
}

void guards_leave(GameObject& middle) {
    GameObject* head = scroll_gate_work(middle).seg_head.get();
    if (!head) return;
    for (int g = 0; g < 2; ++g) {
        GameObject* guard = scenery_neighbour(*head, 4 + g);
        // The slot may have been freed or given to another object since the spawn, so the param
        // must match too.
        if (!guard || guard->head.state == kObjFree || guard->head.param != kGuardParam[g]) continue;
        WaveWork& w = wave_work(*guard);
        w.wave_active = 0;
        w.wave_depth = kGuardLeaveDistance;
    }
}

}  // namespace

const ObjectDescriptor gate_kinds[3] = {make_gate_kind(), make_gate_kind(), make_gate_kind()};
const MapStampBlock gate_damaged_stamp{2, 2, kDamaged};
const MapStampBlock gate_broken_stamp{2, 2, kBroken};
const MapStampBlock gate_upper_joint_stamp{1, 2, kUpperJoint};
const MapStampBlock gate_lower_joint_stamp{1, 2, kLowerJoint};
const MapStampBlock gate_open_stamp{2, 2, kOpen};

ScrollGateWork& scroll_gate_work(GameObject& segment) { return family_work<ScrollGateWork>(segment); }

GameObject* gate_free6() { return scenery_free_run(6); }

GameObject* gate_spawn(const uint8_t* record) {
    GameObject* slots = gate_free6();
    if (!slots) return nullptr;
    const uint8_t tag = game_state.objects.spawn_tag;
    for (int i = 0; i < 3; ++i) {
        GameObject& s = slots[i];
        // The spawn tag is in place only while the middle segment is made; the other segments, the
        // guards and the marker are made with 0.
        game_state.objects.spawn_tag = i == 1 ? tag : 0;
        obj_init(s, gate_kinds[i], kGateParam[i]);
        const int dy = (i - 1) * kGateSegmentDy;
        scenery_place(s, 0, dy);
        scenery_home_from_record(s, record);
        // The record gives the middle segment's position: with y 200 the homes are at 136, 200 and
        // 264.
        obj_home_set(s, obj_home_x(s), static_cast<int16_t>(obj_home_y(s) + dy));
        ScrollGateWork& w = scroll_gate_work(s);
        w = ScrollGateWork{};
        w.seg_prev = i > 0 ? &slots[i - 1] : nullptr;
        w.seg_next = i < 2 ? &slots[i + 1] : nullptr;
        w.linked_up = w.linked_down = 1;
        w.is_middle = i == 1;
        w.seg_head = &slots[0];
    }
    game_state.objects.spawn_tag = 0;
    wave_column_a(slots[4]);
    wave_column_b(slots[5]);
    GameObject& middle = slots[1];
    const int16_t sx = game_state.world.spawn_x;
    // spawn_blink_marker takes no position, so the shared spawn point is moved 16 pixels left for
    // it and put back afterwards; the guard columns are made before the move.
    game_state.world.spawn_x = static_cast<int16_t>(sx - 16);
    GameObject* marker = spawn_blink_marker();
    game_state.world.spawn_x = sx;
    scroll_gate_work(middle).marker = marker;
    return marker;
}

int gate_step(GameObject& segment) {
    const ScrollGateWork& w = scroll_gate_work(segment);
    const GameObject* prev = w.seg_prev.get();
    const GameObject* next = w.seg_next.get();
    // gate_hit_final leaves its segment in the destroyed state, and here the neighbours take that
    // state over. One still on its first life goes through gate_hit first, which makes it active
    // again with 150 hit points, and can then be caught here a second time.
    if ((prev && prev->head.state == kObjDestroyed) || (next && next->head.state == kObjDestroyed)) {
        segment.head.state = kObjDestroyed;
        return animate(segment);
    }
    if (segment.head.x < 0) {
        obj_free(segment);
        return 1;
    }
    return animate(segment);
}

int gate_hit(GameObject& segment) {
    if (segment.head.state == kObjDestroyed) {
        map_stamp_masked_at_home(kGateDamageMask, kDamagedOffsets, segment, gate_damaged_stamp);
        segment.hp = 150;
        // This swap starts the second life: the next destroyed state is handled by gate_hit_final.
        segment.handler_other = scenery_handler(kSceneryGateHitFinal);
    } else {
        gate_flash(segment);
    }
    segment.head.state = kObjActive;
    return animate(segment);
}

int gate_hit_final(GameObject& segment) {
    if (segment.head.state != kObjDestroyed) {
        gate_flash(segment);
        segment.head.state = kObjActive;
        return animate(segment);
    }
    ScrollGateWork& w = scroll_gate_work(segment);
    map_stamp_at_home(kBrokenOffsets, segment, gate_broken_stamp);
    ev_scroll_unlock_all();
    ev_ambient_on();
    if (w.linked_up) {
        map_stamp_at_home(kUpperJointOffsets, segment, gate_upper_joint_stamp);
        // The joint is shared, so the neighbour's flag towards this segment is cleared and it does
        // not stamp the same joint when it breaks.
        if (GameObject* up = w.seg_prev.get()) scroll_gate_work(*up).linked_down = 0;
    }
    if (w.linked_down) {
        map_stamp_at_home(kLowerJointOffsets, segment, gate_lower_joint_stamp);
        if (GameObject* down = w.seg_next.get()) scroll_gate_work(*down).linked_up = 0;
    }
    if (w.is_middle) guards_leave(segment);
    blast_pair_wide5_apart(segment);
    // Marks the segment as broken for standing(); otherwise a later flash would replace the script
    // started below and change its flags.
    segment.handler_other = kHandlerAnimStep;
    if (w.is_middle) {
        if (GameObject* m = w.marker.get()) m->head.state = kObjFree;
        w.marker = nullptr;
        segment.layer = 255;
        segment.flags = kFlagsFlashing;
        obj_script_exec(segment, scroll_gate_scripts.open);
    } else {
        obj_script_exec(segment, scroll_gate_scripts.broken);
    }
    return 1;
}

void gate_flash(GameObject& segment) {
    each_segment(segment, [](GameObject& s) {
        if (!standing(&s)) return;
        obj_script_exec(s, scroll_gate_scripts.flash);
        s.flags = kFlagsFlashing;
    });
}

void gate_flash_end(GameObject& segment, ScriptPos pos) {
    // The reset covers all standing segments, but only the caller's script is moved on: pos is the
    // call itself, and starting there would make the call again.
    each_segment(segment, [](GameObject& s) {
        if (standing(&s)) s.flags = kFlagsStanding;
    });
    obj_script_exec(segment, pos + kScriptCommandBytes);
}

void gate_open_check(GameObject& segment, ScriptPos pos) {
    // Both conditions are needed to finish: at x 335 with the right lock set, the locks are lifted
    // and the script runs to its end. At 336, or without that lock, the open tiles are stamped and
    // the open script restarts, so the check comes back after its 3-frame wait.
    if (whole_pixels(segment.head.x) < kGateOpenLine && (game_state.world.scroll_limits_base & kScrollNoRight)) {
        ev_scroll_unlock_all();
        obj_script_exec(segment, pos + kScriptCommandBytes);
        return;
    }
    map_stamp_at_home(kOpenOffsets, segment, gate_open_stamp);
    obj_script_exec(segment, scroll_gate_scripts.open);
}

}  // namespace mira2
