// Character 11's hit spark. While its owner is in play it reads the spark
// index of the owner's frame; a new index takes the table's offset and
// timing and starts the spark's animation, the same index steps it, and the
// spark is drawn at the owner in the side's palette (1 on side 0, 16 on side
// 1) until its animation closes. Indices 0 and 255 (and any past the table)
// show nothing. Once the owner is out of play (or its record holds another
// fighter) the object frees itself, so a fighter that leaves never holds a
// pool record.
#include "games/qv2/program/effects/char11_hit_spark.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/effects/effect_anims.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"

namespace qv2 {

using galvo::EffectObject;
using galvo::FighterRecord;

// Our offsets and timings (the first edition's table is game data): the
// sparks of the claws' reach, the dive, the throw and the climb.
const Char11Spark kChar11SparkTable[kChar11Sparks + 1] = {
    {0, 0, 0}, {40, 64, 2}, {32, 96, 3}, {24, 40, 2}, {48, 80, 4},
};

namespace {

constexpr int16_t kSide0Palette = 1, kSide1Palette = 16;
constexpr uint8_t kSparkLayer = 0;
constexpr uint8_t kSparkKind = 1;
constexpr uint8_t kChar11 = 11;  // the engine's spark animation it plays

uint8_t spark_index(const FighterRecord& owner) {
    const uint8_t* frame = owner.anim.get();
    const uint8_t n = frame != nullptr ? frame[kChar11SparkByte] : 0;
    return n >= 1 && n <= kChar11Sparks ? n : 0;
}

void place(EffectObject* o, const FighterRecord& owner, const Char11Spark& s) {
    o->x = owner.x;
    o->y = owner.y;
    o->set_x_px(o->x_px() + (owner.facing == 0 ? -s.dx : s.dx));
    o->set_y_px(o->y_px() + s.dy);
    o->facing = owner.facing;
}

void spark_start(EffectObject* o) {
    o->layer = kSparkLayer;
    o->step = 0;  // the index shown (0: none)
    ++o->state;
}

// In play: in use and still the computer's character 11 (a record taken by
// another fighter leaves the spark behind).
bool owner_in_play(const EffectObject* o) {
    const FighterRecord* owner = o->owner.get();
    return owner != nullptr && owner->in_use && owner->character == kChar11 && !owner->pad_driven;
}

void spark_run(EffectObject* o) {
    const FighterRecord* owner = o->owner.get();
    const uint8_t n = spark_index(*owner);
    if (n == 0) {
        o->step = 0;
        return;
    }
    const Char11Spark& s = kChar11SparkTable[n];
    if (n != o->step) {
        o->step = n;
        galvo::obj_anim_set(galvo::spark_anim(kSparkKind), o);
        o->timer = uint16_t(s.frames);
    } else if (o->attr >= 0) {
        galvo::obj_anim_step(o);
    }
    if (o->attr < 0) return;  // closed until the frame names another spark
    place(o, *owner, s);
    o->own_palette = 1;
    o->palette = owner->side == 0 ? kSide0Palette : kSide1Palette;
    galvo::obj_draw_register(o);
}

}  // namespace

void cpu11_hit_effect() {
    EffectObject* o = galvo::current_effect();
    if (!owner_in_play(o)) return galvo::obj_free(o);
    galvo::effect_state_table(o, spark_start, spark_run);
}

EffectObject* cpu11_hit_effect_for(FighterRecord& owner) {
    for (EffectObject& o : galvo::effect_pool)
        if (o.in_use && o.type == kChar11SparkType && o.owner.get() == &owner) return &o;
    EffectObject* o = galvo::obj_alloc();
    if (o == nullptr) return nullptr;
    o->in_use = 1;
    o->type = kChar11SparkType;
    o->state = 0;
    o->owner = &owner;
    return o;
}

}  // namespace qv2
