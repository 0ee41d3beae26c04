// The title screen's objects: the logo pieces (18), the flashing start text
// (41), the opening skit's six actors (47), the pieces on layer 2 (48), the
// spinning logo (85), the glinting emblem (86) and the ticker (112). The
// title's own runner calls them; the effect type table leaves them empty.
// Their pictures are images of our own in sprite set 1.
#include "games/galvo/engine/battle/title/title_objects.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/text_scripts.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

// Steps the title screen's animated objects, one routine per effect type, one step per call. Each
// public effect_type function hands `current_effect()` to its routine, which does its set-up while
// `state` is 0 and on later calls moves, redraws or frees the object. The objects do not call each
// other; they pass signals through globals: `title_skit_state` within the skit, `title_flags` for
// endings and the ticker, `flow_signal` and `screen_step_flag` for the flow around them. A spawner
// has to leave `state` at 0, or the set-up is skipped.
uint8_t title_flags[4];
uint8_t title_mark = 0;
uint8_t title_marks[2] = {};
TitleSkitState title_skit_state;

namespace {

constexpr uint8_t kTitleBank = 1, kFixed = 255;
constexpr int kFlashEntry = 8 * kPaletteSetColours + 255;  // the start text's colour
constexpr uint16_t kFlashOn = 0x7FFF, kFlashOff = 0x7FE0;
constexpr int kEmblemRow = 8 * kPaletteSetColours + 224, kEmblemWork = 9 * kPaletteSetColours;  // set 9's first row
constexpr int32_t kActorSound = 42;
constexpr int32_t kGravity = 0x4000;

// The ticker's pieces start side by side, the first at the screen's left
// edge; its colours are a ramp of warm tones in four rows of 16.
constexpr int16_t kTickerX[kTickerPieces] = {0,   24,  48,  72,  96,  120, 144, 168, 192,
                                             216, 240, 264, 288, 312, 336, 360, 384};
constexpr int kTickerColours = 64;
// Packs three five-bit fields under bit 15: the low one falls from 31 as the shade rises, the
// middle one rises from 9, and the high one grows by 4 a row. Entry 17 is row 1, shade 1, so 31, 9
// and 4 give 0x913F. The first entry of a row is plain 0.
constexpr uint16_t ticker_colour(int i) {
    const int shade = i % 16;
    return i % 16 == 0 ? 0 : uint16_t(0x8000 | (31 - shade / 2) | (8 + shade) << 5 | (i / 16 * 4) << 10);
}

inline constexpr auto kStartText = text_script<20>(60, 13, {{152, 88, "PRESS START"}});

}  // namespace

const uint8_t* const title_start_text = kStartText.data();

// Sixteen images a piece (0 the first, 15 the final), eight pieces a type.
uint16_t title_piece_image(int type, int piece, int frame) {
    int group = 0;
    switch (type) {
    case 18: group = 0; break;
    case 41: group = 1; break;
    case 47: group = 2; break;
    case 48: group = 3; break;
    case 85: group = 4; break;
    case 86: group = 5; break;
    default: group = 6; break;
    }
    // The masks keep a piece inside its type's block, so the ticker's sub-type 8 shows the images
    // of piece 0 again. Type 47, piece 5, frame 9 gives (2 * 8 + 5) * 16 + 9 = 345 past the first
    // title image.
    return uint16_t(kTitleImages + (group * 8 + (piece & 7)) * 16 + (frame & 15));
}

namespace {

uint16_t piece_image(int type, int piece, int frame) { return title_piece_image(type, piece, frame); }
void still(EffectObject* o, uint16_t image) { obj_anim_set(screen_anim(image, 1, 1, true), o); }
void start_common(EffectObject* o, uint8_t layer) {
    o->bank = kTitleBank;
    o->scroll_layer = kFixed;
    o->layer = layer;
}

struct LogoWork {
    uint8_t piece, moving;
};
struct SkitWork {
    int16_t timer;
    int16_t base_y;
    int32_t vx, vy;
};
struct EmblemWork {
    int16_t timer;
    int8_t level, rising;
};

// Toggles the start text's colour, with `step2` as the lit state. The countdown stands still
// during a palette fade, so the flash does not write into the palettes while the fade runs.
void flash(EffectObject* o, int16_t& countdown) {
    if (palette_fade_running) return;
    // The old value is tested, so from 3 three calls return and the fourth changes the colour: one
    // change in 4 calls outside a fade.
    if (countdown-- > 0) return;
    countdown = 3;
    o->step2 ^= 1;
    source_palettes[kFlashEntry] = o->step2 ? kFlashOn : kFlashOff;
    working_palettes[kFlashEntry] = source_palettes[kFlashEntry];
    palette_upload_all();
}

// ---- 18: the logo pieces --------------------------------------------------

void logo_descend(EffectObject* o) {
    const LogoWork& w = effect_work<LogoWork>(o);
    // The compare takes just the low eight bits: a piece at 160 stops at 152 after eight calls,
    // but one at 408 already matches (408 - 256 = 152) and stays there.
    if (w.moving && (o->y_px() & 0xFF) != 152) o->set_y_px(o->y_px() - 1);
}

// Sub-type 0 is the finished picture at its place. Sub-types 1 and 2 stay where they were spawned
// until `flow_signal` goes negative, then turn (1) or shrink and grow (2) around a change of
// picture. `sub_state` is 0 while waiting, 1 before the change, 2 after it and 3 when done.
void logo_piece(EffectObject* o) {
    LogoWork& w = effect_work<LogoWork>(o);
    if (o->state == 0) {
        start_common(o, 3);
        w.piece = o->param;
        o->param = 0;
        w.moving = 0;
        if (o->sub_type == 0) {
            o->set_x_px(192);
            o->set_y_px(152);
            still(o, piece_image(18, w.piece, 15));
        } else {
            still(o, piece_image(18, w.piece, 0));
        }
        o->state = 1, o->sub_state = 0;
        obj_draw_register(o);
        return;
    }
    if (o->sub_type == 1 || o->sub_type == 2) {
        EffectFields& f = effect_fields(o);
        switch (o->sub_state) {
        case 0:
            if (flow_signal < 0) {
                w.moving = 1;
                f.count = 16;
                o->own_palette = 0;
                o->zoom = 0, o->angle = 0;
                o->sub_state = 1;
            }
            break;
        case 1:
            if (o->sub_type == 1) {
                o->zoom = 0;
                // The mask wraps a full turn to 0: sixteen calls lead from 0 through 240 back to
                // 0, and the picture changes on the sixteenth.
                o->angle = uint16_t((o->angle + 16) & 0xF0);
                if (o->angle == 0) {
                    title_object_step_spawn(o);
                    still(o, title_object_step_image(w.piece));
                    o->sub_state = 2;
                }
            } else {
                --o->zoom;
                if (--f.count == 0) {
                    title_object_step_spawn(o);
                    still(o, title_object_step_image(w.piece));
                    o->sub_state = 2;
                }
            }
            break;
        case 2:
            if (o->sub_type == 1) {
                o->angle = uint16_t((o->angle + 16) & 0xF0);
                if (o->angle == 0) o->sub_state = 3;
            } else if (++o->zoom >= 0) {
                o->zoom = 0;
                o->own_palette = 0;
                o->sub_state = 3;
            }
            break;
        default: break;
        }
        // This stands outside the switch, so the descent goes on through the turn and after
        // sub-state 3 until the piece reaches its line.
        logo_descend(o);
    }
    if (o->sub_type <= 2) obj_draw_register(o);
}

// ---- 41: the start text ---------------------------------------------------

void start_text(EffectObject* o) {
    TitleFlashWork& w = effect_work<TitleFlashWork>(o);
    if (o->state == 0) screen_object_start(o);
    if (!w.quiet) flash(o, w.countdown);
    obj_draw_register(o);
}

// ---- 47: the opening skit -------------------------------------------------

void skit_actor(EffectObject* o) {
    SkitWork& w = effect_work<SkitWork>(o);
    // Sub-type 0 is the skit's clock: phase 0 lasts 240 calls, phase 1 ten, and phase -1 raises
    // `flow_signal` after 60. The other actors just read the phase, so one that runs before
    // sub-type 0 in a frame sees a change one call later.
    TitleSkitState& s = title_skit_state;
    const bool start = o->state == 0;
    if (start) {
        start_common(o, 2);
        w.base_y = o->y_px();
        w.timer = 0;
        title_flags[1] = 0;
    }
    switch (o->sub_type) {
    case 0:
        if (start) {
            s.phase = 0, s.timer = 240;
            still(o, piece_image(47, 0, 0));
        }
        if (s.phase == 0) {
            if (s.timer == 1) s.follow = 1;
            s.follow_x = 200, s.follow_y = o->y_px();
            if (--s.timer > 0) {
                // Bit 4 of the timer is moved down to bit 1, so y switches between 80 and 82, for
                // instance, after 16 calls each. The OR needs bit 1 of the base to be clear, or
                // the actor stands still.
                o->set_y_px(w.base_y | ((s.timer & 16) >> 3));
            } else {
                s.phase = 1, s.timer = 10;
                o->set_x_px(200);
                still(o, piece_image(47, 0, 1));
            }
        } else if (s.phase == 1) {
            if (s.timer == 1) s.follow = 2;
            if (--s.timer <= 0) {
                s.phase = -1, s.timer = 60;
                o->set_x_px(176), o->set_y_px(16);
                still(o, piece_image(47, 0, 2));
            }
        } else if (s.timer > 0 && --s.timer == 0) {
            flow_signal = 1;
        }
        obj_draw_register(o);
        break;
    case 1:
    case 2:
        if (s.phase == 0 && o->sub_type == 1) {
            o->set_y_px(w.base_y | ((s.timer & 32) >> 4));
            obj_draw_register(o);
        } else if (s.phase == -1) {
            if (w.timer == 0) {
                o->set_x_px(o->sub_type == 1 ? 88 : 56);
                o->set_y_px(o->sub_type == 1 ? 16 : 64);
                if (o->sub_type == 2) o->layer = 3;
                still(o, piece_image(47, o->sub_type, 1));
            }
            // The first six calls hold the pose, as long as sub-type 3 is shown; from the seventh
            // the actor moves by (-2, -1) a call.
            if (++w.timer > 6) {
                o->set_x_px(o->x_px() - 2);
                o->set_y_px(o->y_px() - 1);
            }
            obj_draw_register(o);
        }
        break;
    case 3:
        if (start) o->layer = 3;
        if (s.phase == -1 && w.timer < 6) {
            if (w.timer == 0) {
                sound_play(0, kActorSound, 0);
                o->set_x_px(64), o->set_y_px(80);
                still(o, piece_image(47, 3, 0));
            }
            ++w.timer;
            obj_draw_register(o);
        }
        break;
    case 4: {
        constexpr int32_t kVx[4] = {0x20000, 0x18000, 0x28000, 0x10000};
        constexpr int32_t kVy[4] = {0x30000, 0x40000, 0x28000, 0x38000};
        if (s.phase != -1) break;
        if (w.timer == 0) {
            o->set_x_px(48), o->set_y_px(64);
            o->layer = 2;
            w.vx = kVx[o->param & 3], w.vy = kVy[o->param & 3];
            o->param = 0;
            still(o, piece_image(47, 4, 0));
            w.timer = 1;
        }
        o->x -= w.vx;
        o->y -= w.vy;
        // The speed changes after the move: starting from 0x30000, y falls for 12 calls, the speed
        // is then 0, and y rises again in growing steps.
        w.vy -= kGravity;
        obj_anim_step(o);
        obj_draw_register(o);
        break;
    }
    default:
        if (start) {
            s.follow = 0;
            o->own_palette = 0;
            // Frames 9 to 15 of the piece serve `param` 0 to 6. The sum is made outside the image
            // mask, so a larger `param` would reach the next piece's images.
            still(o, uint16_t(piece_image(47, 5, 0) + o->param + 9));
            o->param = 0;
        }
        if (s.follow == 2) {
            obj_free(o);
            return;
        }
        if (s.follow == 1) {
            o->set_x_px(s.follow_x), o->set_y_px(s.follow_y);
            obj_anim_step(o);
            obj_draw_register(o);
        }
        break;
    }
    if (start) o->state = 1;
    if (title_flags[1] == 1) ++o->state;
}

// ---- 48: the pieces on layer 2 ----------------------------------------------

void layer_piece(EffectObject* o) {
    if (o->state == 0) {
        start_common(o, 3);
        o->x += bg2_scroll.x;
        o->y += bg2_scroll.y;
        // Cleared before the test below, so an end signal left over from an earlier showing does
        // not free the new piece at once.
        title_flags[0] = 0;
        still(o, piece_image(48, o->sub_type, 0));
        o->state = 1;
    }
    if (title_flags[0] == 1) {
        obj_free(o);
        return;
    }
    obj_anim_step(o);
    obj_draw_register(o);
}

// ---- 85: the spinning logo --------------------------------------------------

void spinning_logo(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    if (o->state == 0) {
        start_common(o, 3);
        o->set_x_px(192), o->set_y_px(128);
        if (o->sub_type == 0) o->zoom = 128, o->angle = 0;
        still(o, piece_image(85, 0, 0));
        o->state = 1, o->sub_state = 0;
        f.count = 3;
    }
    if (o->sub_type == 0) {
        if (o->sub_state == 0) {
            o->angle = uint16_t((o->angle + 16) & 0xF0);
            // From 128 it takes 145 calls to reach -17, the set-up call being the first; 17 more
            // bring the zoom back to 0 with the angle held at 0.
            if (--o->zoom < -16) {
                o->angle = 0;
                o->sub_state = 1;
            }
        } else if (o->sub_state == 1 && ++o->zoom >= 0) {
            o->zoom = 0, o->angle = 0, o->own_palette = 0, o->palette = 0, o->param = 0;
            o->sub_state = 2;
        }
    }
    int16_t countdown = f.count;
    flash(o, countdown);
    f.count = uint8_t(countdown);
    obj_draw_register(o);
}

// ---- 86: the glinting emblem ------------------------------------------------

// The emblem's 16 colours into the work row (set 9), brightened there to
// level 2 x `level`, and the result into the emblem's row.
void emblem_level(int level) {
    // The emblem's own source row is read but not changed, so each level starts from the plain
    // colours and the brightening does not add up over frames.
    palette_copy(&source_palettes[kEmblemWork], &source_palettes[kEmblemRow], 16);
    palette_apply_level(1 << 9, 2 * level);
    palette_copy(&working_palettes[kEmblemRow], &working_palettes[kEmblemWork], 16);
    palette_upload_all();
}

void emblem(EffectObject* o) {
    EmblemWork& w = effect_work<EmblemWork>(o);
    if (o->state == 0) {
        start_common(o, 3);
        w.level = 0, w.rising = 1, w.timer = 10;
        emblem_level(0);
        o->set_x_px(328), o->set_y_px(88);
        obj_anim_set(screen_anim(piece_image(86, o->sub_type == 1 ? 1 : 0, 0), 4, 4, false), o);
        o->state = 1;
        o->sub_state = o->sub_type == 1 ? 4 : 0;
    }
    switch (o->sub_state) {
    case 0:
        if (--w.timer <= 0) o->sub_state = 1;
        break;
    case 1: o->sub_state = 2; break;
    case 2:
        obj_anim_step(o);
        if (o->attr < 0) o->sub_state = 3;
        break;
    case 3:
        w.level = int8_t(w.level + (w.rising ? 1 : -1));
        if (w.level >= 15) w.rising = 0;
        // Level 15 comes on the 15th call and 0 on the 30th. The level is still applied after this
        // change of sub-state, so the plain colours are back before the emblem rests.
        if (w.level <= 0 && !w.rising) o->sub_state = 4;
        emblem_level(w.level);
        break;
    default: break;
    }
    obj_draw_register(o);
}

// ---- 112: the ticker --------------------------------------------------------

void ticker(EffectObject* o) {
    if (o->state == 0) {
        start_common(o, 3);
        // A waiting piece stays in state 0 and undrawn, repeating the common start until the phase
        // becomes 1.
        if (title_flags[3] != 1) return;
        still(o, piece_image(112, o->sub_type, 0));
        o->state = 1;
        obj_draw_register(o);
        return;
    }
    // The piece that starts at 0 moves 17 times to -136 and is freed on the next call. During
    // phase 1 the leave signal ends a started piece earlier; in phase 0 it is kept but not drawn.
    if (title_flags[3] == 1 && !title_flags[2] && o->x_px() >= -128) {
        o->set_x_px(o->x_px() - 8);
        obj_anim_step(o);
        obj_draw_register(o);
        return;
    }
    if (title_flags[3] == 0) return;
    if (o->sub_type == kTickerPieces - 1) screen_step_flag = 1;
    obj_free(o);
}

}  // namespace

void title_letters_spawn() {
    for (int i = 0; i < kTickerColours; ++i) {
        source_palettes[kTickerFirstColour + i] = working_palettes[kTickerFirstColour + i] = ticker_colour(i);
    }
    ++palette_dirty_count;
    for (int i = 0; i < kTickerPieces; ++i) {
        EffectObject* n = obj_alloc();
        if (n == nullptr) break;
        n->in_use = 1, n->type = 112, n->sub_type = uint8_t(i), n->param = 0;
        n->state = n->sub_state = n->step = n->step2 = 0;
        n->scroll_layer = kFixed;
        n->set_x_px(kTickerX[i]);
        n->set_y_px(0);
    }
    // Phase 0 holds the new pieces back, even if an earlier run left the flag at another value.
    title_flags[3] = 0;
}

void effect_type18() { logo_piece(current_effect()); }
void effect_type41() { start_text(current_effect()); }

EffectObject* start_text_spawn(uint8_t sub_type) {
    EffectObject* n = obj_alloc();
    if (!n) return nullptr;
    n->in_use = 1, n->type = 41, n->sub_type = sub_type, n->param = 0;
    n->state = n->sub_state = n->step = n->step2 = 0;
    n->scroll_layer = kFixed;
    return n;
}

void start_text_begin(EffectObject* o, uint8_t layer, int frame) {
    start_common(o, layer);
    o->set_x_px(192);
    o->set_y_px(80);
    still(o, piece_image(41, 0, frame));
    o->state = 1;
}
void effect_type47() { skit_actor(current_effect()); }
void effect_type48() { layer_piece(current_effect()); }
void effect_type85() { spinning_logo(current_effect()); }
void effect_type86() { emblem(current_effect()); }
void effect_type112() { ticker(current_effect()); }

// A new title type needs a case here and a group of its own in `title_piece_image`, where unlisted
// types share the ticker's.
EffectRoutine title_object_routine(uint8_t type) {
    switch (type) {
    case 18: return effect_type18;
    case 41: return effect_type41;
    case 47: return effect_type47;
    case 48: return effect_type48;
    case 85: return effect_type85;
    case 86: return effect_type86;
    case 112: return effect_type112;
    default: return nullptr;
    }
}

}  // namespace galvo
