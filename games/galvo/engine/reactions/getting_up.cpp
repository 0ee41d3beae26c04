// The steps after a knock-down or a throw: down on the ground, rising, and
// the dizziness that the mashing shortens.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

namespace {

constexpr int8_t kDownEffectGuard = 60;
constexpr uint8_t kRisingAnim = 20, kDizzyAnim = 21;
constexpr uint8_t kMashToShorten = 3;

FighterRecord& fighter() { return *hot_state().current_fighter.get(); }

// Does nothing when word 11 of the side's fighter_table entry is 0, so the step counters still run
// while the animation stays as it is.
void anim(uint8_t animation) {
    if (hot_state().fighter_table[fighter().side & 1].words[11] != 0) player_anim_set0(animation);
}
void anim_step() {
    if (fighter().anim) player_anim_step();
}

void stand_up(FighterRecord& f) {
    f.ground_invuln = 0;
    if (f.edition != 0) {
        f.special_buffered = 1;
        f.cpu_opp_check_kind = 0;
    }
    player_to_stand();
}

}  // namespace

void down_step() {
    FighterRecord& f = fighter();
    // The count drops before the test: a count of 10 returns early nine times and starts the rise
    // on the tenth call, while a count of 1 or 0 starts it at once.
    f.set_count(int8_t(f.count() - 1));
    if (f.count() > 0) return;
    f.effect_guard = kDownEffectGuard;
    anim(kRisingAnim);
    ++f.step;
}

void rising_step() {
    FighterRecord& f = fighter();
    anim_step();
    if ((f.frame_flags() & 0xFF) == 0) return;
    // The random delay is stored before the dizzy test because standing up keeps it. The dizzy
    // path clears it again below, and dizzy_step draws a new one when it ends.
    f.throw_protect = int8_t(kGetUpDelay[random_byte() & 31]);
    if (f.dizzy_timer <= 0) return stand_up(f);
    ++f.step;
    // Substep 0 makes the first dizzy_step call run its start branch instead of counting down.
    f.substep() = 0;
    f.throw_protect = 0;
    f.ground_invuln = 0;
}

void dizzy_step() {
    FighterRecord& f = fighter();
    // Tested before anything else, so a decided round stops both the mashing and the timer.
    if (round_work.round_winner != 0) return round_end_enter();
    // The first call only starts the state; the timer first drops on the next one.
    if (f.substep() == 0) {
        f.dizzy = 1;
        f.mash = 0;
        anim(kDizzyAnim);
        f.substep() = 1;
        return;
    }
    if (f.y_px() > kGroundLine && !f.on_solid) return player_start_fall();
    --f.dizzy_timer;
    dizzy_mash();
    if (f.mash >= kMashToShorten) {
        // The rest of this animation frame comes off the dizziness, and the frame ends now.
        f.mash = 0;
        // With the timer at 100 and 6 frames left in the animation frame, it was lowered to 99
        // above and becomes 93 here.
        f.dizzy_timer = int16_t(f.dizzy_timer - f.frame_timer());
        f.frame_timer() = 1;
    }
    anim_step();
    if (f.dizzy_timer > 0) return;
    f.dizzy = 0;
    f.substep() = 0;
    f.throw_protect = int8_t(kGetUpDelay[random_byte() & 31]);
    stand_up(f);
}

}  // namespace galvo
