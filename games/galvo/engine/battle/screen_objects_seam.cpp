/*
 * Runs screen objects that do little more than time a signal. Each routine works on the current
 * effect record, and the timed ones leave starting, counting and freeing it to lived. The standing
 * object has no timer and keeps its record.
 */
#include "games/galvo/engine/battle/screen_objects_seam.h"

#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace {

// Frames of the object's life, in its timer; true in the frame it ends (the
// record is then freed).
bool lived(EffectObject* o, int32_t frames) {
    if (o->state == 0) {
        o->state = 1;
        o->timer = static_cast<uint16_t>(frames);
        return false;
    }
    // A life of 90 is set on the first call and ends on the 91st.
    if (o->timer > 0 && --o->timer > 0) return false;
    obj_free(o);
    return true;
}

}  // namespace

void screen_standing_object() {
    EffectObject* o = current_effect();
    if (o->state == 0) o->state = 1;
}

void stage_intro_object() {
    EffectObject* o = current_effect();
    // Read before lived, which frees the record in the frame it returns true.
    const uint8_t sub_type = o->sub_type;
    if (!lived(o, kStageIntroFrames)) return;
    if (sub_type == 1) {
        select_state.map_signal |= 0x80;
    } else {
        select_state.intro_signal = 1;
    }
}

void bonus_count_object() {
    EffectObject* o = current_effect();
    const uint32_t bit = 1u << (o->sub_type & 31);
    // This must come before lived, which moves the state off 0.
    if (o->state == 0) bonus_flags |= bit;
    if (lived(o, kBonusCountFrames)) bonus_flags &= ~bit;
}

void win_pose_object() {
    if (lived(current_effect(), kWinPoseFrames)) ++screen_step_flag;
}

}  // namespace galvo
