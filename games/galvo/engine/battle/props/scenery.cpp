// The stages' scenery (stages 0-11): tile-animated patches that switch to
// their end-of-round animation with the victory pose, the decorations of
// type 1 (a light, a follower of the camera's height, the walkers), the
// rising objects the walkers release, the flickering lights, static sprites
// and the floor's pieces.
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

// A type 13 sub-type 3 patch picks its byte with the low bit of its param and plays its end
// animation once that byte is 1. The patch whose param is 1 clears both bytes as it starts.
uint8_t group_broken[2];
uint8_t thrower_pose;
// Sub-type 1 of the lights is the one that redraws this value. The other lights just read it, so
// the whole set holds or advances on the same draw.
uint8_t flicker_value;

namespace {

constexpr uint8_t kSparkType = 16, kRisingType = 15;

// Patch keys: type x 64 + sub-type, + 32 for the end-of-round animation.
const TilePatchFrame* patch_of(uint8_t type, uint8_t sub_type, bool end) {
    // The sub-type is cut to five bits so that it cannot spill into the 32 that marks the end
    // animation. Type 4, sub-type 2 gives key 258 for its normal animation and 290 for its end
    // one.
    return prop_patch(uint16_t(type * 64 + (sub_type & 31) + (end ? 32 : 0)), 2, uint16_t(6 + (sub_type & 7)));
}

// Type 0 and type 21 from sub-type 4 up keep their first animation through the victory pose.
bool switches(uint8_t type, uint8_t sub_type) {
    switch (type) {
    case 0: return false;
    case 21: return sub_type < 4;
    default: return true;
    }
}

// Releases one burst each time the tile animation's attr goes from zero to non-zero. The step byte
// remembers that the burst is out and is re-armed when attr returns to zero; without it, ten
// sparks would be asked for on every frame the flag lasts.
void sparks_cycle(EffectObject* o) {
    if (o->step == 0) {
        if (o->attr == 0) return;
        for (int i = 0; i < 10; ++i) {
            const int32_t x = o->x_px() + (random_byte() & 3) - 4;
            const int32_t y = o->y_px() + (random_byte() & 3);
            EffectObject* s = prop_spawn(kSparkType, 0, x, y);
            // A full pool cuts the burst short, but step is still set below, so the missing sparks
            // are not retried until the next flagged frame.
            if (s == nullptr) break;
            s->scroll_layer = 2;
        }
        o->step = 1;
    } else if (o->attr == 0) {
        o->step = 0;
    }
}

// Stage colours into the working palettes (the same places) and the upload
// asked for: type 4's two rows, type 13's 48 colours (our stages keep them in
// palette set 2's first rows and set 3's).
void stage_colours_load(int32_t first, int32_t count) {
    palette_copy(&working_palettes[first], &stage_palette_copy[first], count);
    ++palette_dirty_count;
}

void tiles_start(EffectObject* o) {
    ++o->state;
    if (o->sub_type == 0 && o->type == 4) stage_colours_load(2 * kPaletteSetColours, 32);
    if (o->sub_type == 0 && o->type == 13) stage_colours_load(3 * kPaletteSetColours, 48);
    if (o->type == 21) {
        o->bank = kStageSpriteBank;
        o->layer = 0;
    }
    // A byte left at 1 from an earlier burst would send the patches straight to their end
    // animation on their first running frame.
    if (o->type == 13 && o->sub_type == 3 && prop_param(o) == 1) group_broken[0] = group_broken[1] = 0;
    tile_patch_anim_set(patch_of(o->type, o->sub_type, false), o);
}

// The end-of-round switch: 1 when it happened this frame.
bool end_switch(EffectObject* o) {
    // The sub_state serves as a latch. The pose flag can stay up for many frames, and setting the
    // patch again on each would hold the end animation at its start.
    if (!win_pose_flag || o->sub_state != 0) return false;
    o->sub_state = 1;
    tile_patch_anim_set(patch_of(o->type, o->sub_type, true), o);
    return true;
}

void tiles_run(EffectObject* o) {
    switch (o->type) {
    case 4:
        tile_patch_anim_step(o);
        // The second step makes the animation run at double speed during the victory pose. Type 4
        // has no switch to an end animation here.
        if (win_pose_flag) tile_patch_anim_step(o);
        return;
    case 6:
        if (end_switch(o)) {
            // Sub-type 1 moves in both axes for its end animation, while sub-type 5 moves in x and
            // keeps its height. This is done once, on the switching frame.
            if (o->sub_type == 1) o->set_x_px(464), o->set_y_px(144);
            if (o->sub_type == 5) o->set_x_px(784);
        }
        tile_patch_anim_step(o);
        // After the switch, sub-type 4 steps twice a frame. The spark check sits between the two
        // steps, so it sees the attr left by the first one.
        if (o->sub_state != 0 && o->sub_type == 4) {
            sparks_cycle(o);
            tile_patch_anim_step(o);
        }
        return;
    case 13:
        if (o->sub_type == 3) {
            // These patches answer to their group's burst and not to the victory pose, which is
            // why this case returns before the general switch below.
            if (o->sub_state == 0 && group_broken[prop_param(o) & 1] == 1) {
                o->sub_state = 1;
                tile_patch_anim_set(patch_of(o->type, o->sub_type, true), o);
                return;
            }
            tile_patch_anim_step(o);
            return;
        }
        break;
    default: break;
    }
    // On the switching frame the new animation is set but not stepped, unlike type 6 above, which
    // does both.
    if (switches(o->type, o->sub_type) && end_switch(o)) return;
    tile_patch_anim_step(o);
}

// Type 10: its first animation restarted every frame until the victory
// pose, then two 20-slot objects and its end-of-round animation.
void stage1_gate(EffectObject* o) {
    if (o->state == 0) {
        if (!win_pose_flag) {
            tile_patch_anim_set(patch_of(10, 0, false), o);
            return;
        }
        // The state moves on before the records are asked for, so the two objects are requested
        // once even when the 20-slot pool has no room.
        o->state = 1;
        for (uint8_t s : {uint8_t(14), uint8_t(15)}) {
            Record128* r = obj_alloc128();
            if (r == nullptr) break;
            r->in_use = 1;
            r->type = 0;
            r->sub_type = s;
            r->set_x_px(o->x_px());
            r->set_y_px(o->y_px());
        }
        tile_patch_anim_set(patch_of(10, 0, true), o);
        return;
    }
    tile_patch_anim_step(o);
}

// Indexed by the low four bits of the sub-type: sub-type 5 goes to layer 1, sub-type 11 to layer 0
// and the walker, sub-type 4, to layer 3.
constexpr uint8_t kDecorLayers[16] = {3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 0, 3, 1, 1, 1};
constexpr uint8_t kLightPalettes[8] = {31, 30, 31, 30, 31, 30, 31, 30};

// Draws with its normal palette until the victory pose, then alternates between palettes 31 and
// 30. The count restarts at 10, so palette 31 shows first, 30 follows on the tenth call after the
// switch and 31 returns ten calls later.
void light(EffectObject* o) {
    uint8_t& count = effect_fields(o).count;
    if (o->sub_state == 0) {
        if (win_pose_flag) {
            o->own_palette = 1;
            o->palette = 31;
            count = 10;
            o->step = 0;
            o->sub_state = 1;
        }
    } else if (--count == 0) {
        count = 10;
        o->step = uint8_t((o->step + 1) & 7);
        o->palette = kLightPalettes[o->step];
    }
    obj_draw_register(o);
}

void follower(EffectObject* o) {
    if (o->sub_state == 0) {
        o->sub_state = 1;
        // The vy field holds the starting height here, not a speed. It has to be saved before the
        // first line that sets y, since each later height is worked out from it and not from the
        // previous one.
        o->vy = o->y_px();
        o->quake = 1;
    }
    const int32_t c = -camera.y_px();
    // The two shifts leave a quarter of the camera's height added to the base. With the camera at
    // 40, c is -40, so the result is base + 20 - 10, which is base + 10.
    o->set_y_px(o->vy - (c >> 1) + (c >> 2));
    obj_draw_register(o);
}

void walker(EffectObject* o) {
    switch (o->sub_state) {
    case 0:
        o->sub_state = 1;
        // Param 1 starts walking left, mirrored and with palette 29; other values walk right. A
        // speed of 256 is one pixel a frame once shifted into the 16.16 position.
        if (prop_param(o) == 1) {
            o->vx = -256;
            o->facing ^= 1;
            o->own_palette = 1;
            o->palette = 29;
        } else {
            o->vx = 256;
        }
        break;
    case 1:
        o->x += int32_t(o->vx) << 8;
        // Each turn is guarded by the sign of vx, so the 32-pixel jump outward cannot set off a
        // second turn. A walker reaching 792 jumps to 824, walks left for 81 frames to 743, jumps
        // to 711 and heads right again.
        if (o->vx > 0 && uint16_t(o->x_px()) >= 792) {
            o->set_x_px(o->x_px() + 32);
            o->vx = int16_t(-o->vx);
            o->facing ^= 1;
        } else if (o->vx < 0 && o->x_px() <= 743) {
            o->set_x_px(o->x_px() - 32);
            o->vx = int16_t(-o->vx);
            o->facing ^= 1;
        }
        if (win_pose_flag) {
            // Sub-state 2 ends the walking for good and makes this release happen once. The sign
            // of vx still tells which way the figure was heading, so the risers appear 40 pixels
            // ahead of it and 75 higher.
            o->sub_state = 2;
            const int32_t x = o->x_px() + (o->vx < 0 ? -40 : 40);
            for (int i = 0; i < 3; ++i) {
                EffectObject* r = prop_spawn(kRisingType, 0, x, o->y_px() + 75);
                if (r == nullptr) break;
                r->scroll_layer = 2;
            }
            obj_anim_set(prop_anim(uint16_t(kImgFigure + 6), 2), o);
        }
        obj_anim_step(o);
        break;
    default: obj_anim_step(o); break;
    }
    obj_draw_register(o);
}

// The drawn kind is kept in the param and selects the riser's image, sideways speed and sideways
// acceleration together.
constexpr uint8_t kRisingKinds[16] = {0, 1, 2, 1, 0, 2, 1, 0, 2, 1, 0, 0, 1, 2, 2, 1};
constexpr uint8_t kRisingDelays[16] = {1, 8, 16, 4, 12, 20, 2, 10, 6, 14, 24, 3, 18, 5, 9, 30};
// Speeds in 1/256 pixel a frame: 256 climbs one pixel a frame, 160 a little over half a pixel.
constexpr int16_t kRisingVy[8] = {256, 272, 160, 192, 304, 256, 512, 256};
constexpr int16_t kRisingVx[3] = {-48, 0, 64}, kRisingAx[3] = {8, 0, -8};

constexpr int16_t kFloorNudges[16] = {0, 4, -4, 8, -8, 12, -12, 2, -2, 6, -6, 10, -10, 14, -14, 1};

}  // namespace

void scenery_tiles_run() {
    EffectObject* o = current_effect();
    if (prop_ended(o)) return;
    // Type 10 keeps its own states and never goes through tiles_start, because it must set its
    // animation anew on every frame before the pose.
    if (o->type == 10) {
        stage1_gate(o);
        return;
    }
    if (o->state == 0) tiles_start(o);
    else tiles_run(o);
}

void decoration_run() {
    EffectObject* o = current_effect();
    if (prop_ended(o)) return;
    const uint8_t s = o->sub_type & 15;
    if (o->state == 0) {
        o->state = 1;
        o->bank = kStageSpriteBank;
        o->layer = kDecorLayers[s];
        // Sub-type 1, the follower, is the one decoration started with the quake flag set.
        o->quake = s == 1 ? 1 : 0;
        obj_anim_set(s == 4 ? prop_anim(uint16_t(kImgFigure + 4), 2) : prop_anim(uint16_t(kImgDecor + s)), o);
        return;
    }
    switch (s) {
    case 0: light(o); return;
    case 1: follower(o); return;
    case 4: walker(o); return;
    default: obj_draw_register(o); return;
    }
}

// Runs in two stages: a random kind and a delay of 1 to 30 frames are drawn and waited out unseen,
// then the object climbs with a random speed until it leaves the screen. The delay keeps risers
// released on the same frame from moving as one.
void rising_run() {
    EffectObject* o = current_effect();
    int16_t& delay = effect_fields(o).timer;
    switch (o->state) {
    case 0:
        if (o->sub_state == 0) {
            o->bank = kStageSpriteBank;
            o->layer = 2;
            prop_param(o) = kRisingKinds[random_byte() & 15];
            delay = kRisingDelays[random_byte() & 15];
            o->sub_state = 1;
            return;
        }
        if (--delay > 0) return;
        obj_anim_set(prop_anim(uint16_t(kImgRising + prop_param(o) % 3)), o);
        o->state = 1;
        o->sub_state = 0;
        return;
    case 1: {
        const int k = prop_param(o) % 3;
        if (o->sub_state == 0) {
            o->sub_state = 1;
            o->vy = kRisingVy[random_byte() & 7];
            o->vx = kRisingVx[k];
            o->ax = kRisingAx[k];
        }
        // The climb gains 6 a frame up to 768 and then jumps to 1024, four pixels a frame, where
        // it stays. Starting from 512, the 43rd step reaches 770 and becomes 1024.
        if (o->vy < 768) {
            o->vy = int16_t(o->vy + 6);
            if (o->vy >= 768) o->vy = 1024;
        }
        o->y += int32_t(o->vy) << 8;
        if (o->y > 0xFFFFFF) {  // past the top of the screen: freed at once
            obj_free(o);
            return;
        }
        // The acceleration is subtracted, so its sign is opposite to the drift it builds. Kind 0
        // goes -56, -64 and on to the left, kind 2 goes 72, 80 and on to the right, and kind 1
        // rises straight.
        o->vx = int16_t(o->vx - o->ax);
        o->x += int32_t(o->vx) << 8;
        obj_anim_step(o);
        obj_draw_register(o);
        return;
    }
    default: obj_free(o); return;
    }
}

void flicker_light_run() {
    EffectObject* o = current_effect();
    if (prop_ended(o)) return;
    if (o->state == 0) {
        o->state = 1;
        o->bank = kStageSpriteBank;
        o->layer = 3;
        bg2_scroll.last_y_move = 0;
        static constexpr int16_t kFlags[4] = {0, 1, 2, 3};
        obj_anim_set(prop_anim_flags(uint16_t(kImgLight + 2 * (o->sub_type & 1)), kFlags, 2, 1), o);
        return;
    }
    if (o->sub_type == 1) flicker_value = random_byte() & 15;
    // Ten of the mask's sixteen bits are set, so the animation advances on ten draws in sixteen. A
    // draw of 10 finds a set bit and steps; a draw of 3 finds a clear one and holds the frame.
    if ((0x74F6 >> flicker_value) & 1) obj_anim_step(o);
    // Written on every running frame, also when the animation was held, so the second background's
    // move follows the frame on show.
    bg2_scroll.last_y_move = int16_t(o->attr & 15);
    obj_draw_register(o);
}

void static_sprite_run() {
    EffectObject* o = current_effect();
    prop_still_sprite(o, 3, prop_anim(uint16_t(kImgStatic + (o->sub_type & 1))));
}

void floor_scenery_run() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        o->facing = prop_param(o);
        // The mask and the division give an even index from 0 to 15. Sub-types up to 4 keep their
        // exact place; the others shift by at most 14 pixels, once.
        if (o->sub_type > 4) o->set_x_px(o->x_px() + kFloorNudges[(random_byte() & 30) / 2]);
    }
    // The first two static images belong to static_sprite_run, so the floor's pieces start two
    // further on.
    prop_still_sprite(o, prop_variant(o) / 2, prop_anim(uint16_t(kImgStatic + 2 + o->sub_type % 8)));
}

void pool16_static() { prop_still_sprite(current_effect(), -1, prop_anim(kImgStatic), true); }

}  // namespace galvo
