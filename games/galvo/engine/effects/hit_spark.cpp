// Type 32, the hit spark at the point of impact: a short animation nudged by
// a random pair; sub-types 0-2 switch per frame between the side colour and
// the plain colours.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"

namespace galvo {

namespace {

// Places a spark once and then plays its animation to the end. The start picks a palette for the
// coloured sub-types, nudges the position and sets the animation; each later run steps it and
// reads the frame's attr, which both ends the spark and switches its palette on or off.
constexpr int16_t kSidePalette = 11, kSide1Palette = 14, kVariant1Palette = 52;

struct Nudge {
    int8_t dx, dy;
};
constexpr Nudge kNudges[4] = {{-2, 0}, {2, -2}, {0, 0}, {-2, 2}};

bool coloured(const EffectObject* o) { return o->sub_type <= 2; }

void spark_start(EffectObject* o) {
    o->layer = 0;
    o->own_palette = 0;
    if (coloured(o)) {
        // Variant 1 takes its palette whatever the side. Only variant 0 with an owner on side 1
        // gets 14; a missing owner falls back to 11.
        const int8_t variant = effect_fields(o).variant;
        const FighterRecord* owner = fighter_or_null(o->owner.get());
        o->own_palette = 1;
        o->palette = variant == 1 ? kVariant1Palette
                     : variant == 0 && owner != nullptr && owner->side == 1 ? kSide1Palette
                                                                            : kSidePalette;
    }
    // Bits 2 and 3 of the draw pick the pair: 0x0D gives 3, so x moves by -2 and y by 2.
    const Nudge n = kNudges[(random_byte() >> 2) & 3];
    o->set_x_px(o->x_px() + n.dx);
    o->set_y_px(o->y_px() + n.dy);
    obj_anim_set(spark_anim(o->sub_type < kSparkKinds ? o->sub_type : 0), o);
    ++o->state;
}

void spark_run(EffectObject* o) {
    obj_anim_step(o);
    // Tested before drawing, so the frame that carries the end mark is never shown.
    if (o->attr < 0) {
        o->state = 2;
        return;
    }
    // A zero low byte turns the spark's own palette off for this frame; the palette number stays
    // stored for the next one that wants it.
    if (coloured(o)) o->own_palette = uint8_t(o->attr & 0xFF);
    obj_draw_register(o);
}

}  // namespace

void effect_type32() { effect_state_table(current_effect(), spark_start, spark_run); }

}  // namespace galvo
