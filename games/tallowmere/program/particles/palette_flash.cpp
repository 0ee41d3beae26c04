// The palette flash objects (palette_flash.h).
#include "games/tallowmere/program/particles/palette_flash.h"

#include <algorithm>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

// Runs the flash objects as small state machines: the routine byte separates setup from running,
// and the sub-state byte leads from start_flash through repeated palette_step calls to the end of
// a sequence. start_flash has to come first, because it loads the timer and the two sequence
// positions that palette_step advances in the slot. The afterimages work differently: they write
// no colours and fade by changing the number of the palette they are drawn in. A routine value a
// handler does not know frees the slot.
constexpr uint32_t kPaletteWords = 16, kPaletteBytes16 = 32;

uint32_t sequence(PaletteSequence which) { return m68k_address(palette_sequence(which)); }

void copy_palette(uint32_t from, int palette) {
    const uint32_t to = palette_address(palette);
    for (uint32_t i = 0; i < kPaletteWords; ++i) m68k_write_w(to + 2 * i, m68k_read_w(from + 2 * i));
}

// The shared palette step: on the frame +107 runs out (it then starts again
// at `period`), the own sequence's next palette goes to `palette` and, when
// `background` is set, the background sequence's next to palette 84 (which
// starts again at its fifth palette at its end marker). True when the own
// sequence has reached its end marker.
bool palette_step(uint32_t o, int palette, uint8_t period, bool background) {
    // The byte wraps, so a timer of 0 would wait 256 calls. start_flash loads 3, so the first
    // palette is written on the third call and the later ones `period` calls apart.
    const uint8_t left = static_cast<uint8_t>(obj_b(o, flash::step_timer) - 1);
    obj_set_b(o, flash::step_timer, left);
    if (left != 0) return false;
    obj_set_b(o, flash::step_timer, period);
    const uint32_t own = obj_l(o, flash::own_sequence);
    copy_palette(own, palette);
    obj_set_l(o, flash::own_sequence, own + kPaletteBytes16);
    if (background) {
        const uint32_t back = obj_l(o, flash::background);
        copy_palette(back, flash::kBackgroundPalette);
        uint32_t next = back + kPaletteBytes16;
        // Looking one palette ahead moves the position back before the next step, so the marker
        // word is not copied as a colour.
        if (m68k_read_w(next) == 1) next = sequence(PaletteSequence::background) + kBackgroundRestart * kPaletteBytes16;
        obj_set_l(o, flash::background, next);
    }
    // The end is reported by the same call that copies the last palette, and the stored position
    // then points at the marker. A caller must leave its stepping state on true, or the next step
    // would copy the marker as colours.
    return m68k_read_w(own + kPaletteBytes16) == 1;
}

// `palette` must be the number the handler later passes to palette_step; otherwise the object
// would be drawn in colours its sequence does not change.
void start_flash(uint32_t o, int palette, PaletteSequence own) {
    obj_set_b(o, obj::palette, palette);
    obj_set_b(o, obj::draw_flags, 1);
    obj_set_b(o, flash::step_timer, 3);
    obj_set_l(o, flash::own_sequence, sequence(own));
    obj_set_l(o, flash::background, sequence(PaletteSequence::background));
}

// A start entry of the streak flash: absolute X and Z, X and Z speed.
struct StreakStart {
    int16_t x, z, vx, vz;
};
// The outer starts head inwards: the one at X 336 has speed -3072, the one at X 60 has 3072. All
// start at a negative Z with a positive Z speed.
constexpr StreakStart kStreakStarts[] = {
    {336, -64, -3072, 3072}, {250, -64, -1280, 3072}, {145, -75, 960, 3008}, {60, -80, 3072, 3072}};
constexpr int kStreakStartCount = 4;

bool even_tick() { return (a5_rw(kFrameCounter) & 1) == 0; }

}  // namespace

// The number is not range-checked here. Palette 84 lies 84 * 32 = 2688 bytes past the start of
// palette memory.
uint32_t palette_address(int n) { return image_address(kImagePalette + kPaletteBytes16 * static_cast<uint32_t>(n)); }

void spawn_f_type84() {
    const uint32_t parent = M68kRegs.A0;
    if (!even_tick()) return;
    const uint32_t o = spawn_f(84);
    if (o != 0) obj_set_l(o, flash::parent, parent);
}

// Setup only places the object and returns undrawn. Flight then lasts kStreakFrames calls, after
// which the object stays where it is and plays its palette sequence.
void obj_type_f12() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::sub_state, 0);
        // A parameter past the four start entries takes the last.
        const StreakStart& s = kStreakStarts[std::min<int>(obj_b(o, fx::parameter), kStreakStartCount - 1)];
        // The pixel position is the high word and the fraction starts at 0. The cast keeps the
        // sign bits: a Z of -64 becomes 0xFFC00000.
        obj_set_l(o, obj::x, static_cast<uint32_t>(s.x) << 16);
        obj_set_l(o, obj::y, 0);
        obj_set_l(o, obj::z, static_cast<uint32_t>(s.z) << 16);
        obj_set_w(o, obj::vx, static_cast<uint16_t>(s.vx));
        obj_set_w(o, obj::vz, static_cast<uint16_t>(s.vz));
        obj_set_b(o, flash::counter, flash::kStreakFrames);
        anim_start(o, particle_anim(ParticleAnim::streak), obj_b(o, fx::parameter));
        return;
    }
    case 2:
        break;
    default:
        free_f(o);
        return;
    }
    switch (obj_b(o, obj::sub_state)) {
    case 0: {
        const uint8_t left = static_cast<uint8_t>(obj_b(o, flash::counter) - 1);
        obj_set_b(o, flash::counter, left);
        if (even_tick()) on_object(o, spawn_f_type84);
        move_xz(o);
        if (left == 0) {
            obj_set_b(o, obj::sub_state, 2);
            // The sound number travels in the low word of D0, so it must be set directly before
            // the push.
            m68k_set_low_w(M68kRegs.D0, flash::kFlashSound);
            sound_command_push();
            a5_wb(flash::kWaitByte, 0);
            start_flash(o, flash::kStreakPalette, PaletteSequence::flash);
        }
        break;
    }
    case 2:
        if (palette_step(o, flash::kStreakPalette, 3, true)) {
            // Sub-state 4 has no case of its own, so the palette stepping stops. The slot stays in
            // use and is still passed to draw3 each frame.
            obj_set_b(o, obj::sub_state, 4);
            obj_set_b(o, obj::draw_flags, 0);
        }
        break;
    default:
        break;
    }
    draw3(o);
}

// The first call falls through to the countdown and the drawing, so an afterimage shows at once.
// It then lives for 18 calls, three per palette from kAfterimageFirst to kAfterimageEnd - 1, and
// is freed on the call after that.
void obj_type_f84() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    if (obj_b(o, obj::routine) == 0) {
        // The parent slot is read on this first call only. The position and parameter are copied,
        // so the afterimage stays put while the flash flies on, and a later reuse of the parent
        // slot does not affect it.
        const uint32_t parent = obj_l(o, flash::parent);
        obj_set_b(o, obj::routine, 2);
        obj_set_w(o, obj::x_pixel, obj_w(parent, obj::x_pixel));
        obj_set_w(o, obj::y_pixel, obj_w(parent, obj::y_pixel));
        obj_set_w(o, obj::z_pixel, obj_w(parent, obj::z_pixel));
        obj_set_b(o, flash::counter, 3);
        obj_set_b(o, obj::palette, flash::kAfterimageFirst);
        obj_set_b(o, obj::draw_flags, 1);
        anim_start(o, particle_anim(ParticleAnim::streak), obj_b(parent, fx::parameter));
    } else if (obj_b(o, obj::routine) != 2) {
        free_f(o);
        return;
    }
    const uint8_t left = static_cast<uint8_t>(obj_b(o, flash::counter) - 1);
    obj_set_b(o, flash::counter, left);
    if (left == 0) {
        obj_set_b(o, flash::counter, 3);
        obj_set_b(o, obj::palette, obj_b(o, obj::palette) + 1);
        // With palettes 5 to 10 in use, the step to 11 ends the fade. This call skips the drawing,
        // so palette 11 is not shown.
        if (obj_b(o, obj::palette) >= flash::kAfterimageEnd) {
            obj_set_b(o, obj::routine, 4);
            return;
        }
    }
    draw4(o);
}

void obj_type_f164() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        anim_start(o, particle_anim(ParticleAnim::glow), obj_b(o, fx::parameter));
        return;
    case 2:
        break;
    default:
        free_f(o);
        return;
    }
    // Only the glow of parameter 0 advances the background palette and releases the wait byte.
    // Others animate just their own palette, so several glows do not step the background more than
    // once per period.
    const bool first_glow = obj_b(o, fx::parameter) == 0;
    switch (obj_b(o, obj::sub_state)) {
    case 0:
        obj_set_b(o, obj::sub_state, 2);
        start_flash(o, flash::kGlowPalette, PaletteSequence::glow);
        break;
    case 2:
        if (palette_step(o, flash::kGlowPalette, 8, first_glow)) {
            obj_set_b(o, obj::sub_state, 4);
            obj_set_b(o, obj::draw_flags, 0);
            if (first_glow) a5_wb(flash::kWaitByte, 0);
        }
        break;
    default:
        break;
    }
    draw0(o);
}

// Plays the pulse sequence once, then keeps cycling the background palette for as long as the
// routine stays 2.
void obj_type_f168() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        anim_start(o, particle_anim(ParticleAnim::pulse), 0);
        return;
    case 2:
        break;
    default:
        free_f(o);
        return;
    }
    switch (obj_b(o, obj::sub_state)) {
    case 0:
        obj_set_b(o, obj::sub_state, 2);
        start_flash(o, flash::kPulsePalette, PaletteSequence::pulse);
        break;
    case 2:
        if (palette_step(o, flash::kPulsePalette, 8, true)) {
            obj_set_b(o, obj::sub_state, 4);
            obj_set_b(o, obj::draw_flags, 0);
            // These two writes must follow palette_step, which has just stored its own period and
            // background position in the same fields. The first cycle palette therefore comes 30
            // calls later instead of 8.
            obj_set_b(o, flash::step_timer, 30);
            obj_set_l(o, flash::background, sequence(PaletteSequence::cycle));
            a5_wb(flash::kWaitByte, 0);
        }
        break;
    default: {
        const uint8_t left = static_cast<uint8_t>(obj_b(o, flash::step_timer) - 1);
        obj_set_b(o, flash::step_timer, left);
        if (left != 0) break;
        obj_set_b(o, flash::step_timer, 8);
        const uint32_t at = obj_l(o, flash::background);
        copy_palette(at, flash::kBackgroundPalette);
        const uint32_t next = at + kPaletteBytes16;
        // Unlike the background sequence in palette_step, the cycle restarts at its first palette.
        obj_set_l(o, flash::background, m68k_read_w(next) == 1 ? sequence(PaletteSequence::cycle) : next);
        break;
    }
    }
    draw3(o);
}

}  // namespace tallowmere
