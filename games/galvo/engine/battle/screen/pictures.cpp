// The pictures of the flow screens: the select portraits of the sides (176
// and the darkened 178), the random-pose pictures (74 and its twin 160), the
// fixed or character pictures (158, 159, 179) and the placed ones (161, 162,
// 163). Their pictures are images of our own in the stage sprite banks.
#include <cstring>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/font_pages.h"

namespace galvo {

namespace {

constexpr uint8_t kStageBank = 2, kScreenBank = 1;
constexpr int kPortraitsPerVariant = 18;

// A single image, which the callers set and then draw without stepping the animation.
void still(EffectObject* o, uint16_t image) { obj_anim_set(screen_anim(image, 1, 1, true), o); }

// ---- 176 and 178: the sides' portraits --------------------------------------

// Each side's last shown character and colour (255: none).
uint8_t g_shown[4] = {255, 255, 255, 255};

constexpr int kPaletteColoursPerCharacter = 96, kColourStep = 48;
constexpr int16_t kSecondLayoutX[2] = {72, 328};
constexpr int kNameLine = 119;
constexpr int16_t kNameX[2] = {40, 296};
// Side 0 has entries 300 to 302, side 1 has 303 to 305.
constexpr int kNameEntry = 300;  // 3 entries a side
constexpr uint8_t kDarkFlags = 241;

const FighterRecord& side_of(const EffectObject* o) { return fighters[o->sub_type & 1]; }

// `count` colours of the side's character palette (the colour file holds 96
// a character, `colour` choosing the start 48 apart) into a master set.
void character_colours(const FighterRecord& f, int set, int first, int count) {
    // An offset in bytes, two to a colour: character 3 with colour 1 starts at (288 + 48) * 2 =
    // 672.
    const int from = (f.character * kPaletteColoursPerCharacter + f.colour * kColourStep) * 2;
    uint16_t* to = source_palettes + set * kPaletteSetColours + first;
    for (int i = 0; i < count; ++i) {
        const int at = from + 2 * i;
        // The file holds the low byte first. Colours past its end become 0 instead of being read
        // from beyond the buffer.
        to[i] = at + 1 < int(kPaletteFileBytes) ? uint16_t(palette_file[at] | palette_file[at + 1] << 8) : 0;
    }
}

// Shared by 176 and 178. Filling g_shown with 255 forgets both sides' choice, so the next portrait
// of either side copies the palettes again. Nothing is drawn on this frame.
void portrait_state0(EffectObject* o) {
    o->layer = 5;
    std::memset(g_shown, 255, sizeof g_shown);
    ++o->state;
}

// States 1 and 2 are two layouts of the same portrait. Both set image and colours anew each frame,
// so the picture follows the side's character and colour while they change.
void portrait176(EffectObject* o) {
    const FighterRecord& f = side_of(o);
    const int side = o->sub_type & 1;
    const int8_t variant = effect_fields(o).variant;
    switch (o->state) {
    case 0: portrait_state0(o); return;
    case 1:
    case 2: {
        if (o->state == 1) {
            o->facing = uint8_t(side ^ 1);
            // Leaves without drawing; the next call finds state 3 and frees the object.
            if (select_screen_mode == 4 && palette_fade_running == 0) {
                o->state = 3;
                return;
            }
            // Eighteen images to a variant: variant 1 with character 5 is kPortraitImages + 23.
            still(o, uint16_t(kPortraitImages + variant * kPortraitsPerVariant + f.character));
        } else {
            o->set_x_px(kSecondLayoutX[side]);
            still(o, uint16_t(kPortraitImages + 0x40 + f.character));
            // The letters count up from the character's number and wrap after Z: character 0 gives
            // ABC, character 25 gives ZAB.
            if (variant == 1) {
                // The name: three letters of our own name table.
                for (int i = 0; i < 3; ++i)
                    text_entry_set(kNameX[side] + 8 * i + 16 * side, kNameLine, kNameEntry + 3 * side + i, 0x1C, 13,
                                   tile_page_code(uint8_t('A' + (f.character + i) % 26)), 0, 0);
            }
        }
        // The sides share set 6 without overlap: side 0 has colours 32 to 95, side 1 has 96 to
        // 159.
        character_colours(f, 6, side == 0 ? 32 : 96, 64);
        // The copy writes over all nine working sets, so it is made only when this side's
        // character or colour differs from what was last shown.
        if (g_shown[2 * side] != f.character || g_shown[2 * side + 1] != f.colour) {
            palette_upload_all();
            g_shown[2 * side] = f.character;
            g_shown[2 * side + 1] = f.colour;
        }
        ++palette_dirty_count;
        obj_draw_register(o);
        return;
    }
    default: obj_free(o); return;
    }
}

// Unlike 176, this takes image and colours once, in state 1, and does not follow a later change.
// When the flow reaches phase 4 and no fade runs, it skips one drawing and is freed on the next
// call.
void portrait178(EffectObject* o) {
    const FighterRecord& f = side_of(o);
    const int side = o->sub_type & 1;
    switch (o->state) {
    case 0: portrait_state0(o); return;
    case 1:
        ++o->state;
        o->facing = uint8_t(side ^ 1);
        still(o, uint16_t(kPortraitImages + 0x40 + f.character));
        character_colours(f, 8, side == 0 ? 64 : 0, 48);
        palette_apply_level(1 << 8, kDarkFlags);
        obj_draw_register(o);
        return;
    case 2:
        if (game_flow.phase == 4 && palette_fade_running == 0) {
            ++o->state;
            return;
        }
        obj_draw_register(o);
        return;
    default: obj_free(o); return;
    }
}

// ---- 74 and 160: a random pose ---------------------------------------------

constexpr int kPoses = 5;

// Bit 4 of the sub-type chooses between a pose of screen_character and a side's picture of
// screen_character_alt. The choice is made once, in state 0, and later calls only draw it.
void random_pose(EffectObject* o, uint16_t images) {
    if (o->state == 0) {
        o->layer = 5;
        const int8_t variant = effect_fields(o).variant;
        if (o->sub_type & 0x10) {
            int pose = 4;  // the pose all characters share
            if (screen_character <= 7) {
                if (variant == 2) {
                    // The sum lies between 6 and 35; taking off tens leaves 0 to 9, and halving
                    // gives poses 0 to 4. For example 10 + 7 + 6 = 23 leaves 3, which is pose 1.
                    int v = (random_byte() & 14) + int(frame_counter & 15) + 6;
                    while (v >= 10) v -= 10;
                    pose = v / 2;
                } else {
                    // The sign goes first because a remainder keeps it in C++: -7 becomes 7 and
                    // gives pose 2, where -7 % 5 would give -2 and an image before the character's
                    // row.
                    pose = (variant < 0 ? -variant : variant) % kPoses;
                }
            }
            // Character 3 in pose 2 is image 50 of the set. Pose 4 is always taken from row 12,
            // image 196, whoever the character is.
            still(o, uint16_t(images + 16 * (pose == 4 ? 12 : screen_character) + pose));
            o->bank = kStageBank;
        } else {
            o->facing = uint8_t((o->sub_type & 1) ^ 1);
            still(o, uint16_t(images + 0x100 + variant * kPortraitsPerVariant + screen_character_alt));
            o->bank = kScreenBank;
        }
        o->state = 1;
    }
    obj_draw_register(o);
}

// ---- 158 and 159 ------------------------------------------------------------

void picture158(EffectObject* o, uint16_t images) {
    const int8_t variant = effect_fields(o).variant;
    if (o->state == 0) {
        o->facing = uint8_t(variant ^ 1);
        o->layer = 0;
        // Four images to a character, so twelve characters take 48 and fit in the 64 between the
        // bases of types 158 and 159. Sub-type 0 shows the first picture for any character.
        const uint16_t image = o->sub_type != 0 ? uint16_t(images + 4 * (screen_character % 12)) : images;
        obj_anim_set(screen_anim(image, 4, 8, true), o);
        o->state = 1;
    } else if (variant == 1) {
        obj_anim_step(o);
    }
    obj_draw_register(o);
}

// ---- 161, 162, 163, 179: placed pictures --------------------------------------

struct Place {
    int16_t x, y;
};
constexpr int kPlaces = 12;
constexpr Place kPlaces161[kPlaces] = {{96, 120}, {160, 120}, {224, 120}, {288, 120}, {96, 60},  {192, 60},
                                       {288, 60}, {64, 180},  {128, 180}, {192, 180}, {256, 180}, {320, 180}};
// All sub-types share one place, so type 162 varies by image alone.
constexpr Place kPlaces162[kPlaces] = {{192, 96}, {192, 96}, {192, 96}, {192, 96}, {192, 96}, {192, 96},
                                       {192, 96}, {192, 96}, {192, 96}, {192, 96}, {192, 96}, {192, 96}};
constexpr int16_t kPlaces163X[kPlaces] = {96, 104, 96, 112, 104, 92, 116, 66, 112, 86, 112, 82};
constexpr int16_t kPlaces163Y[kPlaces] = {160, 152, 128, 166, 164, 146, 158, 152, 146, 158, 154, 166};

// Place and image are taken in state 0 only; an image passed on later calls has no effect.
// Sub-types wrap at 12, so 15 uses place 3.
void placed(EffectObject* o, const Place* places, uint16_t image) {
    if (o->state == 0) {
        const Place& p = places[o->sub_type % kPlaces];
        o->set_x_px(p.x);
        o->set_y_px(p.y);
        still(o, image);
        o->state = 1;
    }
    obj_draw_register(o);
}

}  // namespace

void effect_type176() { portrait176(current_effect()); }
void effect_type178() { portrait178(current_effect()); }
void effect_type74() { random_pose(current_effect(), kPictureImages); }
// Type 74's shared pose, at 0xC4, falls in row 4 of this range, on pose 4, a slot free here
// because pose 4 goes to row 12.
void effect_type160() { random_pose(current_effect(), kPictureImages + 0x80); }
void effect_type158() { picture158(current_effect(), kPictureImages + 0x200); }
void effect_type159() { picture158(current_effect(), kPictureImages + 0x240); }

void effect_type161() {
    EffectObject* o = current_effect();
    uint16_t image = uint16_t(kPictureImages + 0x280 + o->sub_type);
    // Sub-type 0 picks its picture by two work bytes of its owner.
    if (o->sub_type == 0 && o->state == 0) {
        // Without an owner the first image of the range is kept. Otherwise the two bytes add up to
        // an offset of 0 to 15: 9 + 10 = 19 gives 3.
        if (const auto* owner = reinterpret_cast<const EffectObject*>(o->owner.get())) {
            const EffectFields& f = effect_fields(const_cast<EffectObject*>(owner));
            image = uint16_t(image + ((f.work[0] + f.work[1]) & 15));
        }
    }
    placed(o, kPlaces161, image);
}

void effect_type162() { placed(current_effect(), kPlaces162, uint16_t(kPictureImages + 0x2A0 + current_effect()->sub_type % kPlaces)); }

void effect_type163() {
    EffectObject* o = current_effect();
    EffectFields& f = effect_fields(o);
    if (o->state == 0) {
        const int n = o->sub_type % kPlaces;
        o->set_x_px(kPlaces163X[n] + 8);
        o->set_y_px(kPlaces163Y[n]);
        obj_anim_set(screen_anim(uint16_t(kPictureImages + 0x2C0 + 2 * n), 2, 8, false), o);
        // The countdown below already runs on this call, so the picture is drawn 15 times and the
        // object is freed on the sixteenth call.
        f.timer = 16;
        o->state = 1;
    }
    obj_anim_step(o);
    if (--f.timer <= 0) {
        obj_free(o);
        return;
    }
    obj_draw_register(o);
}

void effect_type179() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        const int8_t variant = effect_fields(o).variant;
        // Sixteen images to a variant. The mask also brings a negative variant into 0 to 3: -1
        // becomes 3.
        still(o, uint16_t(kPictureImages + 0x300 + 16 * (variant & 3) + screen_character % 12));
        o->state = 1;
    }
    obj_draw_register(o);
}

}  // namespace galvo
