// The thrown fragments (fragments.h).
#include "games/tallowmere/program/particles/fragments.h"

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

// Launches thrown pieces and carries them through the air until they land, run out of time or
// leave the view. The spawners turn the caller's registers into slot fields, and the first update
// of a slot reads those fields to choose its speeds and animation. Upward speed is positive and
// the vertical acceleration is negative, so pieces rise and then fall, and the result of move_xy
// tells when the ground is reached. Three of the updates share one routine switch, while type 96
// has its own because it blinks on the ground before it goes.
constexpr uint32_t kFlipBits = 49;  // the high byte of +48: the animation step's flip bits

// The fourth frames: (frame count + the runner's slot counter) & 3 == 0.
bool fourth_frame(int32_t d7) { return ((a5_rw(kModeFrames) + static_cast<uint32_t>(d7)) & 3) == 0; }

// The caller passes the place in D0-D2, the parameter in D3 and the direction in D4. Returns 0 and
// writes nothing when no slot is free, so callers test the result before adding fields.
uint32_t spawn_placed(uint16_t type) {
    const uint32_t o = spawn_f(type);
    if (o == 0) return 0;
    place_from_d012(o);
    obj_set_b(o, fx::parameter, static_cast<uint32_t>(M68kRegs.D3));
    obj_set_b(o, obj::direction, static_cast<uint32_t>(M68kRegs.D4));
    return o;
}

// Routine 0 runs `setup` (which returns whether the run follows in the same
// frame), 2 runs `run`, any other routine frees the slot.
template <typename Setup, typename Run>
void handle(Setup setup, Run run) {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        // A set-up that returns false leaves the piece unmoved and undrawn until the next frame.
        if (!setup(o)) return;
        run(o, frame.d7());
        return;
    case 2:
        run(o, frame.d7());
        return;
    default:
        free_f(o);
        return;
    }
}

// Clears the whole long, so the fraction below the pixel goes too and the next hop starts exactly
// on the ground.
void height_zero(uint32_t o) { obj_set_l(o, obj::y, 0); }

// The pull of 64 uses up the upward 768 in 12 steps, which is the top of the hop.
void hop(uint32_t o) {
    set_w(o, obj::vy, 768);
    set_w(o, obj::ay, -64);
}

}  // namespace

void spawn_f_type32() {
    // Taken before the spawn, which may change A0.
    const uint32_t maker = M68kRegs.A0;
    const uint32_t o = spawn_placed(32);
    if (o == 0) return;
    obj_set_w(o, frag::variant, static_cast<uint32_t>(M68kRegs.D5));
    obj_set_l(o, frag::maker, maker);
}

void spawn_f_type92() { spawn_placed(92); }

void spawn_f_type72() {
    const uint32_t o = spawn_placed(72);
    if (o != 0) obj_set_w(o, frag::variant, static_cast<uint32_t>(M68kRegs.D5));
}

// The piece hops twice and then blinks out on the ground. Sub-state 0 is the first hop, 2 the
// second, and routine 4 the blink. A nonzero parameter throws it sideways, while 0 makes it hop
// straight up from 32 further left.
void fragment_update_96() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    const bool thrown = obj_b(o, fx::parameter) != 0;
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        if (!thrown) {
            set_w(o, obj::x_pixel, obj_ws(o, obj::x_pixel) - 32);
            set_w(o, obj::vx, 0);
        } else {
            set_w(o, obj::vx, obj_b(o, obj::flip) != 0 ? 512 : -512);
        }
        set_w(o, obj::ax, 0);
        hop(o);
        anim_start(o, particle_anim(thrown ? ParticleAnim::dropped_a : ParticleAnim::dropped_b), 0);
        return;
    case 2:
        break;
    case 4: {
        // Counted first and tested for negative, so a timer of 48 gives 48 more frames, 47 down to
        // 0, and frees the slot on the 49th. The even counts are drawn, which makes 24 pictures.
        const int16_t left = static_cast<int16_t>(obj_ws(o, frag::timer) - 1);
        set_w(o, frag::timer, left);
        if (left < 0) {
            free_f(o);
            return;
        }
        if ((left & 1) == 0) draw3(o);
        return;
    }
    default:
        free_f(o);
        return;
    }
    const bool landed = move_xy(o);
    if (obj_b(o, obj::sub_state) == 0) {
        if (landed) {
            // Without this the second hop would start from wherever the fall overshot the ground.
            height_zero(o);
            obj_set_b(o, obj::sub_state, 2);
            hop(o);
        }
        anim_step(o);
        // Copied after the step, so the flip belongs to the record the step has just chosen.
        obj_set_b(o, obj::flip, obj_b(o, kFlipBits));
    } else if (landed) {
        set_w(o, frag::timer, 48);
        height_zero(o);
        obj_set_b(o, obj::routine, 4);
        // The resting picture is shown unflipped, whichever way the tumbling left it.
        obj_set_b(o, obj::flip, 0);
        if (thrown) {
            anim_start(o, particle_anim(ParticleAnim::dropped_a), 4);
        } else {
            anim_start(o, particle_anim(ParticleAnim::dropped_c), 0);
        }
    } else {
        anim_step(o);
        obj_set_b(o, obj::flip, obj_b(o, kFlipBits));
    }
    draw3(o);
}

// The parameter selects the pattern: 0 drops after a delay and reports to its maker, 1 flies the
// way it was thrown, and anything else bursts to a random side.
void fragment_update_32() {
    // Sixteen entries match the mask of 15. Sequence 1 appears six times and the other two five
    // times each.
    static constexpr uint8_t kDebrisSequences[16] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
    handle(
        [](uint32_t o) {
            obj_set_b(o, frag::delay, 0);
            const uint8_t pattern = obj_b(o, fx::parameter);
            if (pattern == 0) {
                // A wait of 0-31 frames makes the pieces of one maker fall one after another.
                obj_set_b(o, frag::delay, random_draw(kRandom(0), 19086) & 31);
                set_w(o, obj::ay, -64);
                anim_start(o, particle_anim(ParticleAnim::debris), 0);
                return true;
            }
            int vx;
            if (pattern == 1) {
                obj_set_b(o, obj::shadow, 1);
                // Gives 512 to 1023 sideways, and the next draw 256 to 767 upwards. The sign is
                // applied afterwards, so both directions have the same range.
                vx = (random_draw(kRandom(1), -28168) & 511) + 512;
                set_w(o, obj::vy, (random_draw(kRandom(2), -29785) & 511) + 256);
                set_w(o, obj::ay, -16);
                if (obj_b(o, obj::direction) != 0) vx = -vx;
                // Keeps the variant within sequences 4 to 7: variant 2 gives 6.
                anim_start(o, particle_anim(ParticleAnim::debris), (obj_w(o, frag::variant) & 3) | 4);
            } else {
                vx = random_draw(kRandom(3), -24696) & 1023;
                // The side comes from a word of its own, so it does not depend on the speed just
                // drawn.
                if ((random_draw(kRandom(5), 4351) & 1) != 0) vx = -vx;
                set_w(o, obj::vy, (random_draw(kRandom(4), 31432) & 511) | 512);
                set_w(o, obj::ay, -24);
                anim_start(o, particle_anim(ParticleAnim::debris), kDebrisSequences[random_draw(kRandom(6), -26215) & 15]);
            }
            set_w(o, obj::vx, vx);
            return false;
        },
        [](uint32_t o, int32_t d7) {
            const uint8_t pattern = obj_b(o, fx::parameter);
            // A waiting piece is neither moved nor drawn, so it stays hidden at its starting
            // place.
            if (pattern == 0 && obj_b(o, frag::delay) != 0) {
                obj_set_b(o, frag::delay, obj_b(o, frag::delay) - 1);
                return;
            }
            const bool below = move_xy(o);
            if (fourth_frame(d7)) {
                // The two bits give four orientations, changed every fourth frame so that the
                // piece seems to tumble.
                obj_set_b(o, obj::flip, random_draw(kRandom(7), 15529) & 0x60);
                // Pattern 0 skips this test because it has to reach its maker to do its work, even
                // outside the view.
                if (pattern != 0) offscreen_check(o);
            }
            if (pattern != 0) {
                if (below) {
                    free_f(o);
                } else {
                    draw3(o);
                }
                return;
            }
            const uint32_t maker = obj_l(o, frag::maker);
            // The type is checked as well as the active byte, because the maker's slot may by now
            // hold a different object, which must not have its routine changed.
            if (maker == 0 || obj_b(maker, obj::active) == 0 || obj_w(maker, obj::type) != frag::kContainerType) {
                free_f(o);
                return;
            }
            if (obj_ws(o, obj::y_pixel) > obj_ws(maker, obj::y_pixel) + frag::kContainerDrop) {
                draw3(o);
                return;
            }
            // Reached once the piece is no higher than the drop height above its maker: it moves
            // the maker on to routine 4 and disappears. Later pieces may write the same value
            // again.
            obj_set_b(maker, obj::routine, 4);
            free_f(o);
        });
}

void fragment_update_92() {
    handle(
        [](uint32_t o) {
            obj_set_b(o, obj::shadow, 1);
            // Upwards 768 to 1279. The sideways draw below gives 512 to 1023, as its low nine bits
            // cannot overlap the 512.
            set_w(o, obj::vy, (random_draw(kRandom(0), -29746) & 511) + 768);
            int vx = (random_draw(kRandom(1), 28567) & 511) | 512;
            set_w(o, obj::ay, -32);
            if (obj_b(o, obj::direction) != 0) vx = -vx;
            set_w(o, obj::vx, vx);
            anim_start(o, particle_anim(ParticleAnim::tumbler), obj_b(o, fx::parameter));
            return true;
        },
        [](uint32_t o, int32_t d7) {
            if (move_xy(o)) {
                free_f(o);
                return;
            }
            if (fourth_frame(d7)) {
                obj_set_b(o, obj::flip, random_draw(kRandom(2), 30843) & 0x60);
                // The map is probed only on the fourth frames, at the position after the move, so
                // a piece can go a few frames into a wall before it turns.
                m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
                m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
                on_object(o, stage_map_probe);
                const uint8_t attribute = obj_b(o, kObjectMapAttribute);
                const bool wall = M68kRegs.D2 != 0;
                // Both conditions are needed: the probe must report something in D2 and the
                // attribute must be one of these four. The piece then turns back with its speed
                // unchanged.
                if (wall && (attribute == 5 || attribute == 7 || attribute == 9 || attribute == 11))
                    set_w(o, obj::vx, -obj_ws(o, obj::vx));
                offscreen_check(o);
            }
            // Drawn on every other frame by the shared count alone, so all pieces of this type
            // flicker together.
            if ((a5_rw(kModeFrames) & 1) != 0) draw3(o);
        });
}

void fragment_update_72() {
    handle(
        [](uint32_t o) {
            set_w(o, frag::timer, 120);
            const uint8_t entry = obj_b(o, fx::parameter);
            // Entry 0 keeps the speeds already in the slot.
            if (entry != 0) motion_up_and_sideways(o, entry);
            obj_set_b(o, obj::flip, 0);
            // The sideways pull starts against the motion, so the piece slows, turns and begins to
            // sway.
            set_w(o, obj::ax, -12);
            if (obj_ws(o, obj::vx) < 0) {
                obj_set_b(o, obj::flip, 0x20);
                set_w(o, obj::ax, 12);
            }
            set_w(o, obj::ay, -8);
            anim_start(o, particle_anim(ParticleAnim::sway_a), obj_w(o, frag::variant));
            return true;
        },
        [](uint32_t o, int32_t) {
            anim_step(o);
            const bool below = move_xy(o);
            offscreen_check(o);
            // Tested before the count goes down, so a timer of 120 allows 120 full runs, the first
            // of them in the set-up frame.
            if (obj_w(o, frag::timer) == 0 || below) {
                free_f(o);
                return;
            }
            set_w(o, frag::timer, obj_w(o, frag::timer) - 1);
            // Limits the fall to 256 and removes the pull, so the piece sinks at a steady speed
            // from then on.
            if (obj_ws(o, obj::vy) <= -257) {
                set_w(o, obj::ay, 0);
                set_w(o, obj::vy, -256);
            }
            const int16_t vx = obj_ws(o, obj::vx);
            // Turns the pull round each time the speed passes 256 in the direction of the pull.
            // From -250 a pull of -12 gives -262, which is set to -256 with the pull now +12. The
            // other limit is passed 43 steps later.
            if (obj_ws(o, obj::ax) < 0) {
                if (vx <= -257) {
                    set_w(o, obj::ax, -obj_ws(o, obj::ax));
                    set_w(o, obj::vx, -256);
                }
            } else if (vx >= 257) {
                set_w(o, obj::ax, -obj_ws(o, obj::ax));
                set_w(o, obj::vx, 256);
            }
            // The signal word tells which of the two sway animations is playing. One is started
            // only when it disagrees with the direction of motion, since starting it on every
            // frame would hold it at its first picture.
            const bool signal = obj_w(o, obj::anim_signal) != 0;
            if (obj_ws(o, obj::vx) < 0 && !signal) {
                anim_start(o, particle_anim(ParticleAnim::sway_b), obj_w(o, frag::variant));
            } else if (obj_ws(o, obj::vx) >= 0 && signal) {
                anim_start(o, particle_anim(ParticleAnim::sway_a), obj_w(o, frag::variant));
            }
            draw3(o);
        });
}

}  // namespace tallowmere
