/*
 * Plays sounds on behalf of the current fighter in the hot state, and passes both stop entry
 * points to one shared call.
 */
#include "games/galvo/engine/battle_sound/fighter_sounds.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

// The fighter as the sound's source, by its record's address.
void play_for_current(int32_t code) {
    const console::Ref32<FighterRecord> f = hot_state().current_fighter;
    if (!f) return;
    sound_play(int32_t(f.raw()), code, f->side);
}

}  // namespace

void attack_swing_sound(int32_t strength) {
    // Only the low two bits count: strength 6 becomes 2 and plays 39, strength 7 becomes 3 and
    // stays silent.
    const int32_t s = strength & 3;
    if (s < 3) play_for_current(kSwingSounds[s]);
}

void fighter_sound_47() { play_for_current(kFighterSound47); }

void sound_stop_all() { sound_stop_all_alias(); }

int32_t sound_stop_all_result() {
    sound_stop_all_alias();
    return 0;
}

void round_sound_hook() {}

}  // namespace galvo
