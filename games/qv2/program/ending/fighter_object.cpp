// The ending's fighter object (type 45): a picture tied to a fighter, with
// two palettes of its own.
#include "games/qv2/program/ending/fighter_object.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"

namespace galvo {

namespace {
// Our pictures past the scene entries' (30 of 8 images from + 0x40): two
// of 8 ticks.
constexpr uint16_t kFighterObjectImage = kEndingImages + 0x40 + 8 * 30;
constexpr int kFighterObjectFrames = 2;
constexpr uint16_t kFighterObjectTicks = 8;

// Adds i to each of the bit groups 0-4, 5-9 and 10-14 at once. From base 0x0010 the lowest group
// runs 16 to 31, so entry 15 is 0x3DFF and nothing carries into the next group; a 17th step would
// carry.
constexpr uint16_t ramp(int base, int i) { return uint16_t(base + 0x0421 * i); }
}  // namespace

const uint16_t fighter_object_colours[2][16] = {
    {ramp(0x0400, 0), ramp(0x0400, 1), ramp(0x0400, 2), ramp(0x0400, 3), ramp(0x0400, 4), ramp(0x0400, 5),
     ramp(0x0400, 6), ramp(0x0400, 7), ramp(0x0400, 8), ramp(0x0400, 9), ramp(0x0400, 10), ramp(0x0400, 11),
     ramp(0x0400, 12), ramp(0x0400, 13), ramp(0x0400, 14), ramp(0x0400, 15)},
    {ramp(0x0010, 0), ramp(0x0010, 1), ramp(0x0010, 2), ramp(0x0010, 3), ramp(0x0010, 4), ramp(0x0010, 5),
     ramp(0x0010, 6), ramp(0x0010, 7), ramp(0x0010, 8), ramp(0x0010, 9), ramp(0x0010, 10), ramp(0x0010, 11),
     ramp(0x0010, 12), ramp(0x0010, 13), ramp(0x0010, 14), ramp(0x0010, 15)}};

// The object comes from the current-effect slot, so a caller must set that first, as
// fighter_objects_run does.
void ending_fighter_object() {
    EffectObject* o = current_effect();
    const FighterRecord* fighter = o->owner.get();
    // The owner is told by address. Past this test it is one of the two fighters, so the reads of
    // its place and facing below need no null check.
    if (fighter != &fighters[0] && fighter != &fighters[1]) {
        // The riser's rider is owned by its riser, which holds it: the
        // engine's rider; one owned by nothing has nothing to stand with.
        if (fighter != nullptr) ending_rider_routine();
        else obj_free(o);
        return;
    }
    EndingObjectWork& w = effect_work<EndingObjectWork>(o);
    // State 0 lasts for one run. Each of the pair writes the same 32 colours, row A at entries
    // 2016 to 2031 and row B at 2000 to 2015.
    if (o->state == 0) {
        for (int i = 0; i < 16; ++i) {
            source_palettes[16 * kFighterObjectRowA + i] = fighter_object_colours[0][i];
            source_palettes[16 * kFighterObjectRowB + i] = fighter_object_colours[1][i];
        }
        palette_upload_all();
        w.toggle = 1;
        o->bank = 1;
        o->layer = 0;
        obj_anim_set(screen_anim(kFighterObjectImage, kFighterObjectFrames, kFighterObjectTicks, true), o);
        o->state = 1;
    } else {
        // Stepped only from the second run on, so the set-up frame shows the animation as it was
        // started.
        obj_anim_step(o);
    }
    // Copied on both paths and before the draw is registered, so the picture uses the fighter's
    // position as it stands at this call.
    o->set_x_px(fighter->x_px());
    o->set_y_px(fighter->y_px());
    o->facing = fighter->facing;
    obj_draw_register(o);
}

void fighter_objects_spawn() {
    for (FighterRecord& f : fighters) {
        EffectObject* o = ending_spawn(kFighterObjectType, 0, f.x_px(), f.y_px());
        // A failed spawn leaves that fighter without an object. The owner must be set before the
        // first run, which frees an object that has none.
        if (o != nullptr) o->owner = &f;
    }
}

void fighter_objects_run() {
    for (EffectObject& o : effect_pool) {
        if (o.in_use == 0 || o.type != kFighterObjectType) continue;
        // Stays on the last object run once the loop ends.
        hot_state().current_effect = &o;
        ending_fighter_object();
    }
}

}  // namespace galvo
