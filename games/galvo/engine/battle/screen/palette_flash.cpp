/*
 * Changes colours and plane positions directly, outside the drawing of objects. The flash fills
 * only the working backdrop sets and gets them back from the source sets, while the grey-out
 * rewrites the source colours and so lasts. A flash lives over several frames in its effect fields
 * and ends by raising flow_signal; a red one also sets flash_phase to 2, on which the continue
 * portrait begins to call grey_out_step. palette_upload_all and palette_copy256 leave
 * palette_dirty_count alone, so their callers have to raise it.
 */
#include "games/galvo/engine/battle/screen/palette_flash.h"

#include <cstring>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"

namespace galvo {

uint8_t flash_phase = 0;

namespace {

constexpr int kBackdropFirst = 4 * kPaletteSetColours;
constexpr int kBackdropColours = 2 * kPaletteSetColours;
constexpr uint16_t kWhiteFlash = 0x7BDE;
constexpr uint16_t kRedFlash = 0x001F;
constexpr int16_t kFlashFrames = 12;
constexpr int32_t kShake = 8;
constexpr int kGreyFirst = 6 * kPaletteSetColours + 96;
constexpr int kGreyColours = 48;

struct FlashWork {
    uint16_t next;   // the colour to show next frame, 0 none
    uint16_t flash;  // the flash's colour
};

// The step by which a component `d` above the lowest comes down: 1 for
// 1-8, 2 for 9-12 (12 has no step of its own in the table: it takes its
// lower neighbours'), 3 for 13-15.
int grey_step(int d) { return d <= 8 ? 1 : d <= 12 ? 2 : 3; }

}  // namespace

void palette_upload_all() {
    std::memcpy(working_palettes, source_palettes, sizeof(uint16_t) * 9 * kPaletteSetColours);
}

void display_enable(int32_t flag) { frame_swap_enable(flag & 0xFF); }

void palette_fill_backdrop(uint16_t colour) {
    for (int i = 0; i < kBackdropColours; ++i) working_palettes[kBackdropFirst + i] = colour;
    ++palette_dirty_count;
}

void palette_copy256(uint16_t* destination, const uint16_t* source) {
    std::memcpy(destination, source, sizeof(uint16_t) * kPaletteSetColours);
}

// The camera and layer 2 hold whole pixels in their upper 16 bits, the origins hold plain pixels.
// The shift goes through uint32_t because d may be negative.
void picture_shift_y(int32_t d) {
    camera.y += int32_t(uint32_t(d) << 16);
    bg2_scroll.y += int32_t(uint32_t(d) << 16);
    cell_origin_y = int16_t(cell_origin_y + d);
    bg1_origin_y = int16_t(bg1_origin_y + d);
    bg2_origin_y = int16_t(bg2_origin_y + d);
}

void screen_flash_step(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    FlashWork& w = effect_work<FlashWork>(o);
    const bool red = o->sub_type != 0;
    if (o->state == 0) {
        o->state = 1;
        flow_signal = 0;
        f.timer = kFlashFrames;
        w.next = 0;
        w.flash = red ? kRedFlash : kWhiteFlash;
        palette_fill_backdrop(w.flash);
        return;
    }
    // Shows what the step before chose. With 12 on the timer, the flash colour is chosen at 12, 8
    // and 4 and seen at 11, 7 and 3; the last step, at 1, always restores the backdrop.
    if (w.next != 0) {
        palette_fill_backdrop(w.next);
    } else {
        std::memcpy(working_palettes + kBackdropFirst, source_palettes + kBackdropFirst,
                    sizeof(uint16_t) * kBackdropColours);
        ++palette_dirty_count;
    }
    const int16_t t = f.timer;
    w.next = t % 4 == 0 ? w.flash : 0;
    // Even steps move by 8 and odd ones by -8, so twelve steps cancel out. An odd kFlashFrames
    // would leave the picture shifted.
    if (red) picture_shift_y(t % 2 == 0 ? kShake : -kShake);
    f.timer = int16_t(t - 1);
    if (f.timer > 0) return;
    flow_signal = 1;
    if (red) flash_phase = 2;
    obj_free(o);
}

void effect_type49() { screen_flash_step(current_effect()); }

uint16_t grey_out_colour(uint16_t c) {
    int r = (c >> 1) & 15, g = (c >> 6) & 15, b = (c >> 11) & 15;
    // A grey comes back untouched, its low bit and opaque bit included, so repeated steps come to
    // rest here.
    if (r == g && g == b) return c;
    int* lowest;
    int* others[2];
    if (g < b && r >= g) {
        lowest = &g, others[0] = &r, others[1] = &b;
    } else if (g >= b && r >= b) {
        lowest = &b, others[0] = &r, others[1] = &g;
    } else {
        lowest = &r, others[0] = &g, others[1] = &b;
    }
    // The lowest rises by one and the others come down toward it, measured after the rise: (12, 4,
    // 4) in red, green, blue becomes (11, 4, 5) and then (10, 5, 5). On a tie blue counts as the
    // lowest before green, and green before red.
    ++*lowest;
    for (int* x : others) {
        const int d = *x - *lowest;
        if (d > 0) *x -= grey_step(d);
    }
    return uint16_t(g << 6 | b << 11 | r << 1);
}

void grey_out_step() {
    if (frame_counter % 8 != 0) return;
    for (int i = 0; i < kGreyColours; ++i)
        source_palettes[kGreyFirst + i] = grey_out_colour(source_palettes[kGreyFirst + i]);
    palette_copy256(working_palettes + 6 * kPaletteSetColours, source_palettes + 6 * kPaletteSetColours);
    ++palette_dirty_count;
}

}  // namespace galvo
