#include "games/galvo/engine/pending_f-effects.h"

namespace galvo {

uint32_t frame_counter = 0;
uint8_t sound_bank_mode = 0;

namespace pending {
int victory_object_calls = 0;
EffectObject* last_victory_object = nullptr;
void (*victory_object_hook)(EffectObject*) = nullptr;
int forwarded_objects = 0;
}  // namespace pending

void char10_victory_object(EffectObject* obj) {
    ++pending::victory_object_calls;
    pending::last_victory_object = obj;
    if (pending::victory_object_hook) pending::victory_object_hook(obj);
}

}  // namespace galvo

namespace galvo {

void char_routine_forward() { ++pending::forwarded_objects; }

}  // namespace galvo
