// Phase 2: the knocked-out fighter's fall by its knock-out action, its cry,
// and the mark that ends the sequence for the game flow.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

constexpr int32_t kVoice = 66, kCry = 67, kCryCharacter5 = 69;
constexpr uint8_t kFallAnim = 19, kLongFallAnim = 23, kFaceUpAnim = 25, kFaceDownAnim = 26;
constexpr int8_t kLongFallFrames = 60;
constexpr uint8_t kStepFlight = 1, kStepLying = 2, kStepLongFall = 3;
constexpr int kAnimSetsWord = 11;

FighterRecord& fighter() { return *hot_state().current_fighter.get(); }

void anim(const FighterRecord& f, uint8_t animation) {
    if (hot_state().fighter_table[f.side & 1].words[kAnimSetsWord] != 0) player_anim_set(animation, 0);
}

void cry(const FighterRecord& f) {
    sound_play(0, kVoice, f.side);
    sound_play(0, f.character == 5 ? kCryCharacter5 : kCry, f.side);
}

// knockdown_sets: fly, bounce, slide, each x vel, y vel, x accel, y accel.
void fall_setup(FighterRecord& f, uint8_t action) {
    // Action 5 reverses the x velocities and the slide's acceleration, as kind 8 does for a
    // knock-down.
    const int16_t sign = action == 5 ? -1 : 1;
    const int16_t sets[12] = {int16_t(768 * sign), 1792, 0, 72, int16_t(640 * sign), 768, 0, 72,
                              int16_t(256 * sign), 0, int16_t(20 * sign), 0};
    for (int i = 0; i < 12; ++i) f.knockdown_sets[i] = sets[i];
    f.down_anim = action == 4 ? kFaceUpAnim : action == 5 ? kFaceDownAnim : kFallAnim;
    if (action == 6) f.down_pose = 2;
    if (action == 2) f.down_pose = 1;
    // The flight restarts at lift-off, even if an earlier flight left another substep behind.
    f.substep() = 0;
    f.step = kStepFlight;
}

}  // namespace

void fighter_out_routine() {
    FighterRecord& f = fighter();
    // Runs on each call, before the early returns, so the refresh also goes on after the fall has
    // finished.
    if (f.character == 8) char8_companion_refresh(f);
    uint8_t action = f.action();
    // Matches the change of type 13 to 14 in hit_reaction_run: those types lead to actions 3 and
    // 4, and here too the new value is stored.
    if (action == 3 && f.edition == 0 && f.character == 2) action = f.action() = 4;
    // Action 1 has no fall and no cry; it is finished at once.
    if (action == 1) {
        f.finished = 1;
        return;
    }
    switch (f.step) {
    case 0:
        cry(f);
        if (action == 3) {
            anim(f, kLongFallAnim);
            f.set_count(kLongFallFrames);
            f.step = kStepLongFall;
            return;
        }
        fall_setup(f, action);
        // The first flight step runs in the same frame as the setup.
        [[fallthrough]];
    case kStepFlight:
        knockdown_flight_step();
        if (action == 3 && f.down_anim == kLongFallAnim && f.vy < 0) {
            f.down_anim = kFallAnim;
            anim(f, kFallAnim);
        }
        if (f.flying) return;
        // Set as the flight ends; later calls reach the default case and only step the animation.
        f.finished = 1;
        f.step = kStepLying;
        return;
    case kStepLongFall:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() > 0) return;
        // Action 0 supplies the ordinary sets and puts `step` on the flight for the next call. The
        // lines after it must follow, because they override what it wrote.
        fall_setup(f, 0);
        // Only the upward speed is removed; the fly set keeps its x velocity of 768.
        f.knockdown_sets[1] = 0;
        f.hit_stop = 0;
        // fall_setup chose animation 19. Putting 23 back lets the flight step switch to 19 once vy
        // turns negative.
        f.down_anim = kLongFallAnim;
        knockdown_flight_step();
        return;
    default:
        if (f.anim) player_anim_step();
        return;
    }
}

}  // namespace galvo
