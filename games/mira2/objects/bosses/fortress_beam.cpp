// The fortress's beam: the turret's aim and its beam cycle, the beam's base,
// and the chain of segments that grows from it one every 5 frames, bends
// after the turret with a lag and retracts from its tip.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/fortress_data.h"
#include "games/mira2/objects/bosses/fortress_scripts.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

// A whole beam cycle takes 171 calls: one to pick the target, 100 of charge, 30 of beam and 40 of
// cooling.
constexpr uint8_t kChargeFrames = 100, kAimPeriod = 10, kBeamFrames = 30, kCoolFrames = 40;
constexpr uint8_t kSegmentPeriod = 5;
constexpr int kBeamSound = 86;
constexpr uint8_t kShownLayer = 4, kShownFlags = 27, kRetractFlags = 31;

// Works for the base as well, because its BeamWork starts with the same reference to the main
// object.
GameObject& main_of(GameObject& part) { return *fortress_part_work(part).main; }
GameObject& base_of(GameObject& turret) { return fortress_part(main_of(turret), kFortressBase); }

// The target and both counters must be set before the wait handler runs: boss3_aim reads the
// target, and a counter of 0 would wrap to 255 when decremented.
void aim_at_new_target(GameObject& turret) {
    FortressPartWork& tw = fortress_part_work(turret);
    tw.target = pick_target_player();
    tw.countdown = kChargeFrames;
    tw.aim_count = kAimPeriod;
    turret.handler_active = fortress_id(kFtBoss3BeamWait);
}

uint8_t step_toward(uint8_t from, uint8_t to) { return from < to ? from + 1 : from > to ? from - 1 : from; }

}  // namespace

void boss3_beam_start(GameObject& turret) {
    aim_at_new_target(turret);
    obj_anim_step(turret);
}

void boss3_beam_restart(GameObject& turret) { boss3_beam_start(turret); }

void boss3_beam_wait(GameObject& turret) {
    FortressPartWork& tw = fortress_part_work(turret);
    boss3_aim(turret);
    if (--tw.countdown == 0) {
        // The turret only sets the length wanted; the base and the segments grow the chain at
        // their own counts.
        beam_work(base_of(turret)).length = kBeamSegments;
        sound_request(kBeamSound);
        tw.beam_timer = kBeamFrames;
        turret.handler_active = fortress_id(kFtBoss3BeamFire);
    }
    obj_anim_step(turret);
}

void boss3_beam_fire(GameObject& turret) {
    FortressPartWork& tw = fortress_part_work(turret);
    // Aiming goes on while the beam is out, and this is what bends the chain.
    boss3_aim(turret);
    if (--tw.beam_timer == 0) {
        beam_work(base_of(turret)).length = 0;
        tw.countdown = kCoolFrames;
        turret.handler_active = fortress_id(kFtBoss3BeamCool);
    }
    obj_anim_step(turret);
}

void boss3_beam_cool(GameObject& turret) {
    FortressPartWork& tw = fortress_part_work(turret);
    boss3_aim(turret);
    if (--tw.countdown == 0) {
        sound_cmd_246();
        turret.handler_active = fortress_id(kFtBoss3BeamRestart);
    }
    obj_anim_step(turret);
}

void boss3_aim(GameObject& turret) {
    FortressPartWork& tw = fortress_part_work(turret);
    if (--tw.aim_count != 0) return;
    tw.aim_count = kAimPeriod;
    // The table turns 32 directions into frames 1 to 5. The frame moves one step every 10 calls,
    // so a swing from 1 to 5 takes 40.
    const uint8_t want = fortress_aim_table[direction_to(&turret.head, tw.target.get()) & 31];
    tw.frame_index = step_toward(tw.frame_index, want);
}

void boss3_beam_base_run(GameObject& base) {
    BeamWork& bw = beam_work(base);
    // The cleared countdown of 0 makes the first call act at once, and the test keeps it from
    // wrapping.
    if (bw.countdown == 0 || --bw.countdown == 0) {
        bw.countdown = kSegmentPeriod;
        const uint8_t turret_frame = fortress_part_work(fortress_part(main_of(base), kFortressTurret)).frame_index;
        // Turret frames 1 to 5 give directions 0, 2, 4, 6 and 8; frame 3 gives 4, straight left.
        // Frame 0 is held at 0 instead of going negative.
        base.direction = static_cast<uint8_t>(turret_frame >= 1 ? 2 * turret_frame - 2 : 0);
        if (bw.length != 0 && !bw.child) beam_segment_spawn(base);
    }
    obj_anim_step(base);
}

GameObject* beam_segment_spawn(GameObject& parent) {
    GameObject* o = obj_alloc();
    // With no free slot the parent's child stays null, so the parent tries again at its next
    // count.
    if (!o) return nullptr;
    BeamWork& pw = beam_work(parent);
    game_state.objects.spawn_tag = 0;
    obj_init(*o, beam_segment_kind, kParamBeamSegment);
    std::memset(o->area, 0, sizeof o->area);
    BeamWork& w = beam_work(*o);
    w.parent = &parent;
    w.number = static_cast<uint8_t>(pw.number + 1);
    // Each link holds one less than its parent: from a base of 16 the first segment gets 15 and
    // the sixteenth 0.
    w.length = pw.length != 0 ? static_cast<uint8_t>(pw.length - 1) : 0;
    w.countdown = kSegmentPeriod;
    w.born = game_state.frame_counter;
    o->direction = parent.direction;
    pw.child = o;
    // Numbers 1 to 16 pick scripts 0 to 15; a number outside that range takes the last.
    const int n = (w.number >= 1 && w.number <= kBeamSegments ? w.number : kBeamSegments) - 1;
    beam_segment_place(*o);
    obj_script_exec(*o, fortress_scripts.segment[n]);
    return o;
}

void beam_segment_place(GameObject& segment) {
    GameObject* parent = beam_work(segment).parent.get();
    if (!parent) return;
    // Steps are about 16 pixels long, from down-left at 0 to up-left at 8; a direction out of
    // range is taken as straight left.
    const OffsetPair& step = beam_segment_steps[segment.direction < kBeamDirections ? segment.direction : 4];
    segment.head.x = parent->head.x + step.x * 65536;
    segment.head.y = parent->head.y + step.y * 65536;
}

void beam_segment_run(GameObject& segment) {
    BeamWork& w = beam_work(segment);
    GameObject* parent = w.parent.get();
    // A segment made earlier in this frame's pass counts from the next frame,
    // so that the beam grows one segment every 5 frames whatever the slots.
    if (parent && w.born != game_state.frame_counter && --w.countdown == 0) {
        w.countdown = kSegmentPeriod;
        // One step a count towards the parent, which itself may still be turning: if the base goes
        // from 4 to 6, the first segment passes through 5, and those behind it follow later.
        segment.direction = step_toward(segment.direction, parent->direction);
        const uint8_t parent_length = beam_work(*parent).length;
        w.length = parent_length != 0 ? static_cast<uint8_t>(parent_length - 1) : 0;
        // A parent length of 2 or more leaves room for another segment, 1 marks the full chain's
        // last, which stays, and 0 retracts the segment if it has no child.
        if (parent_length >= 2 && !w.child) {
            beam_segment_spawn(segment);
        } else if (parent_length == 0 && !w.child) {
            segment.flags = kRetractFlags;
            segment.handler_active = fortress_id(kFtBeamSegmentFollow);
            // Unlinking makes the parent the new tip, so it can retract at its own next count. The
            // segment keeps its parent reference and goes on following it.
            beam_work(*parent).child = nullptr;
            const int n = (w.number >= 1 && w.number <= kBeamSegments ? w.number : kBeamSegments) - 1;
            beam_segment_place(segment);
            obj_script_exec(segment, fortress_scripts.segment_retract[n]);
            // The segment is already placed and its retract script started, so the common ending
            // is skipped.
            return;
        }
    }
    beam_segment_place(segment);
    obj_anim_step(segment);
}

// A retracting segment has no count any more: its direction and length stay fixed while it rides
// on its parent.
void beam_segment_follow(GameObject& segment) {
    beam_segment_place(segment);
    obj_anim_step(segment);
}

void beam_segment_show(GameObject& segment, ScriptPos pos) {
    // The kind gives segments layer 255; their script calls this to put them on layer 4 with the
    // shown flags, then goes on after the command.
    segment.layer = kShownLayer;
    segment.flags = kShownFlags;
    beam_segment_place(segment);
    obj_script_exec(segment, pos + kScriptCommandBytes);
}

void beam_segment_hit(GameObject& segment) {
    segment.head.state = kObjActive;
    // The hit points are refilled at each hit, so damage never adds up. The growth countdown is
    // not touched in this call.
    segment.hp = kFortressIdleHp;
    beam_segment_place(segment);
    obj_anim_step(segment);
}

}  // namespace mira2
