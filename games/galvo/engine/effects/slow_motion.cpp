// Type 56, the slow motion after a knock-out: sets the fight frame's slow
// motion once the knocked-out fighter's hit stop has run out, and frees
// itself in that frame. Untimed training and the special stages have none.
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/effects/untimed_training.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

void effect_type56() {
    EffectObject* o = current_effect();
    if (untimed_training() || run_state.special_stage) {
        slowmo_pending = ko_flash = 0;
        obj_free(o);
        return;
    }
    const FighterRecord* f = o->owner.get();
    if (effect_fields(o).variant == 0 && f != nullptr && f->hit_stop != 0) return;
    const bool short_one = o->sub_type == 0;
    slowmo_frames = short_one ? kSlowmoShortFrames : kSlowmoLongFrames;
    slowmo_divider = slowmo_period = short_one ? kSlowmoShortPeriod : kSlowmoLongPeriod;
    obj_free(o);
}

}  // namespace galvo
