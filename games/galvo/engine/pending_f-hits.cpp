#include "games/galvo/engine/pending_f-hits.h"

namespace galvo {

uint8_t handicap_setting[2];
uint8_t practice_flag;
ProjectileRoutine projectile_routine_table[kProjectileTypes];

namespace pending {
int reactions_entered;
int16_t last_reaction_vitality;
int dir_input_updates;
}  // namespace pending

void reaction_enter(int16_t vitality) {
    ++pending::reactions_entered;
    pending::last_reaction_vitality = vitality;
}

uint8_t reaction_knockout_action(uint8_t reaction) {
    static const uint8_t actions[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4, 5, 0, 6};
    return reaction < 18 ? actions[reaction] : 0;
}

void dir_input_update() { ++pending::dir_input_updates; }

}  // namespace galvo

namespace galvo {

uint8_t round_destructions[2];

namespace pending {
int struck_routines;
}  // namespace pending

void effect_struck_routine(EffectObject*) { ++pending::struck_routines; }
int32_t effect_break_sound(uint8_t) { return 50; }

}  // namespace galvo
