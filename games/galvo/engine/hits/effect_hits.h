// Effect objects that strike the fighters or are struck by them: stage
// hazards, targets, props and breakables. Each works on the current effect
// object (the hot state's) and does nothing unless its record is active (1).
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The hit checks' bytes of an effect record, after its type routine's fields
// (battle-engine bytes 40 on).
struct EffectHitBytes {
    uint8_t knock;               // class 2: the object knocks fighters over too
    uint8_t hit_strength;        // of the last blow it took
    int8_t blocked;              // class 0: the last blow struck a part already gone
    uint8_t destroyed;           // class 0: parts destroyed, at most 14
    uint8_t last_fighter_id[2];  // the last attack id of each side's fighter
    uint8_t last_projectile_id[2];
    int16_t part_vitality[3];    // class 0: one part per body box
};
constexpr int kEffectHitBytesStart = 40;
EffectHitBytes& effect_hit_bytes(EffectObject* e);

extern uint8_t effect_attack_class;  // of the object that last ran its attack check

// By the object's type: 4 strikes the fighters (class 3), 5 is a prop that
// can knock them (2), 6 a target of three parts (0), 9 a breakable (1).
void effect_attack_check();
// Types 1, 2, 3 and 7 break when a thrown fighter flies into them; type 9
// strikes the fighters and breaks when one flies into it from a knock-out.
void effect_struck_check();

// The object's attack on a fighter: 1 when it struck.
int32_t effect_hit(EffectObject* e, FighterRecord* f);

// The objects each side destroyed this round (the round display's count).
extern uint8_t round_destructions[2];

}  // namespace galvo
