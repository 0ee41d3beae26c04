// List F's effect sprites: sparks, flashes, puffs, embers, darts and falling
// sprites that animate, move a little and free their slots (types 20, 24, 36,
// 112, 116, 120, 124, 128, 148, 192, 204, 208), with their spawners.
#include "games/tallowmere/data/animations/effect_animations.h"
#include "games/tallowmere/program/effects/effect_common.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace {

constexpr uint32_t kParameter = 54;  // byte
// Two uses of one word: the type 24 spark reads it as a bit mask, the type 120 sprite as a choice
// between high and low throw.
constexpr uint32_t kMask = 72;       // word: the jittering spark's mask, the thrown spark's throw
constexpr uint32_t kCount = 96;      // word: the types' countdown
// The base position overlaps kCount, and kBaseZ overlaps kFlashCount, so a type can use the one or
// the other.
constexpr uint32_t kBaseX = 96, kBaseY = 98, kBaseZ = 100;
constexpr uint32_t kFlashCount = 100;  // word: the six-frame flash's countdown
// Map attributes from this value up count as wall: the puff is freed there and the flickering
// sprite loses its shadow.
constexpr uint8_t kWallAttribute = 4;

// Repeated entries weight the random pick toward 5, 6 and 7; the back table is the same spread
// with 20 added.
constexpr uint8_t kSparkDirections[16] = {4, 5, 6, 7, 8, 7, 6, 5, 4, 5, 6, 7, 8, 7, 6, 5};
constexpr uint8_t kSparkDirectionsBack[16] = {24, 25, 26, 27, 28, 27, 26, 25, 24, 25, 26, 27, 28, 27, 26, 25};
constexpr uint8_t kSparkSpeeds[16] = {6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 10, 10, 10};
constexpr uint8_t kSparkSpeedsFast[16] = {15, 15, 15, 15, 16, 16, 16, 17, 17, 17, 18, 18, 18, 19, 19, 20};
// Indexed by a random 0-15: the first half throws right down to 0, the second half left.
constexpr int16_t kHighThrowVx[16] = {1280, 1024, 768, 640, 512, 384, 256, 0, -1280, -1024, -768, -640, -512, -384, -256, -128};
constexpr int16_t kHighThrowVy[8] = {2560, 2656, 2800, 2880, 3040, 2592, 3072, 3584};
constexpr int16_t kLowThrowVx[16] = {256, 224, 192, 160, 128, 96, 56, 0, -256, -224, -192, -160, -128, -96, -64, -32};
constexpr int16_t kLowThrowVy[8] = {128, 112, 96, 80, 64, 48, 32, 16};
constexpr uint8_t kPuffMotion[16] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 7, 7};

void remove(uint32_t o) {
    M68kRegs.A0 = o;
    obj_free_f();
}
uint32_t table(int id) { return effect_anim_table(id); }

// Counts the word at `field` down by one and answers the new value.
int16_t count_down(uint32_t o, uint32_t field) {
    const int16_t left = static_cast<int16_t>(obj_ws(o, field) - 1);
    obj_set_w(o, field, static_cast<uint16_t>(left));
    return left;
}

// The stage map's attribute at the object's X and depth.
uint8_t map_attribute(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
    stage_map_attr();
    M68kRegs.A0 = o;
    return m68k_low_b(M68kRegs.D2);
}

// The list-F sparks' 4 x 4 tables: row, column.
uint32_t spark_table(uint8_t parameter, uint16_t column) {
    return table(kAnimSparkF0 + (parameter & 3) * 4 + (column & 3));
}

// An entry of a pointer table of longs, entry 0 for an index past its end.
uint32_t pointer_entry(uint32_t pointers, unsigned index, unsigned entries) {
    return m68k_read_l(pointers + 4u * (index < entries ? index : 0u));
}

// The states of a list-F sprite: set-up, run, routine 4 (`fourth`, else
// freed), and freed for every other routine.
void run_states(void (*setup)(uint32_t), void (*run)(uint32_t), void (*fourth)(uint32_t) = remove) {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        setup(o);
        break;
    case 2: run(o); break;
    case 4: fourth(o); break;
    default: remove(o); break;
    }
}

// With the pool empty nothing is written, and C stays set for the caller.
void spawn_at_d012(uint16_t type) {
    if (effect_take_slot(obj_alloc_f, type)) effect_place_d012(M68kRegs.A1);
}

}  // namespace

// ---- Spawners ----

void spawn_f_type20() {
    if (!effect_take_slot(obj_alloc_f, 20)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, kParameter, m68k_low_b(M68kRegs.D3));
}

void spawn_f_type24() {
    if (!effect_take_slot(obj_alloc_f, 24)) return;
    const uint32_t o = M68kRegs.A1;
    // The position goes into the base words, not the object's own position, because the run step
    // rebuilds the position from them in each frame.
    obj_set_w(o, kBaseX, m68k_low_w(M68kRegs.D0));
    obj_set_w(o, kBaseY, m68k_low_w(M68kRegs.D1));
    obj_set_w(o, kBaseZ, m68k_low_w(M68kRegs.D2));
    obj_set_w(o, kMask, m68k_low_w(M68kRegs.D3));
    obj_set_b(o, kParameter, m68k_low_b(M68kRegs.D4));
}

void spawn_f_type124() {
    if (!effect_take_slot(obj_alloc_f, 124)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, obj::direction, m68k_low_b(M68kRegs.D3));
}

void spawn_f_type208() { spawn_at_d012(208); }

// ---- Handlers ----

void effect_update_20() {
    run_states(
        [](uint32_t o) {
            // The parameter packs three choices: bit 7 the direction table, bit 6 the fast speeds,
            // the low two bits the animation row. 0xC1 is backward, fast, row 1.
            const uint8_t parameter = obj_b(o, kParameter);
            const uint8_t* directions = (parameter & 0x80) != 0 ? kSparkDirectionsBack : kSparkDirections;
            obj_set_b(o, obj::direction, directions[effect_random(0x8F16, -28296) & 15]);
            const uint8_t* speeds = (parameter & 0x40) != 0 ? kSparkSpeedsFast : kSparkSpeeds;
            effect_motion_a(o, speeds[effect_random(0x8F18, -28793) & 15]);
            effect_z_speed_up(o);
            // The random column gives sparks of the same parameter four different animations.
            effect_anim_set(o, spark_table(parameter, effect_random(0x8F1A, -29827)), 0);
        },
        [](uint32_t o) {
            effect_run(o, obj_move_xy);
            if (effect_anim_step(o)) return remove(o);
            effect_draw(o);
        });
}

void effect_update_24() {
    run_states(
        [](uint32_t o) {
            // Half the scatter range is taken off the base so the random offset is centred: mask
            // 31 gives 16, and offsets of 0 to 31 then fall at -16 to +15.
            const uint16_t half = static_cast<uint16_t>(obj_w(o, kMask) + 1u) >> 1;
            for (uint32_t base : {kBaseX, kBaseY, kBaseZ}) obj_set_w(o, base, obj_w(o, base) - half);
            effect_anim_set(o, spark_table(obj_b(o, kParameter), effect_random(0x8F16, 30600)), 0);
        },
        [](uint32_t o) {
            if (effect_anim_step(o)) return remove(o);
            // The order matters: the position is restored from the base, moved, saved back, and
            // then scattered. Saving after the scatter would let the jitter pile up. Depth is not
            // saved, so its base stays as set-up left it.
            effect_place(o, obj_w(o, kBaseX), obj_w(o, kBaseY), obj_w(o, kBaseZ));
            effect_run(o, obj_move_xy);
            obj_set_w(o, kBaseX, obj_w(o, obj::x_pixel));
            obj_set_w(o, kBaseY, obj_w(o, obj::y_pixel));
            const uint16_t mask = obj_w(o, kMask);
            obj_set_w(o, obj::x_pixel, obj_w(o, obj::x_pixel) + (effect_random(0x8F18, -29750) & mask));
            obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) + (effect_random(0x8F1A, 21469) & mask));
            obj_set_w(o, obj::z_pixel, obj_w(o, obj::z_pixel) + (effect_random(0x8F1C, -25881) & mask));
            effect_draw(o);
        });
}

void effect_update_36() {
    run_states(
        [](uint32_t o) {
            // The run step frees the sprite when the count goes below 0, so 8 gives eight drawn
            // frames and removal on the ninth.
            obj_set_w(o, kCount, 8);
            obj_set_w(o, obj::z_pixel, obj_w(o, obj::z_pixel) - 1u);
            obj_set_w(o, obj::x_pixel, obj_w(o, obj::x_pixel) - 36u);
            obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) - 52u);
            // Scatters the start around the shifted point: from X 200 it lands at 149 to 179, from
            // height 100 at 41 to 55.
            const uint16_t dx = effect_random(0x8F16, 13398) & 15;
            const bool right = (effect_random(0x8F18, 26505) & 1) != 0;
            obj_set_w(o, obj::x_pixel, right ? obj_w(o, obj::x_pixel) + dx : obj_w(o, obj::x_pixel) - dx);
            const uint16_t dy = effect_random(0x8F1A, 26591) & 7;
            const bool up = (effect_random(0x8F1C, 19150) & 1) != 0;
            obj_set_w(o, obj::y_pixel, up ? obj_w(o, obj::y_pixel) + dy : obj_w(o, obj::y_pixel) - dy);
            // An index past the pointer table (a damaged parameter) takes its first table.
            effect_anim_set(o, pointer_entry(flash36_pointer_table(), obj_b(o, kParameter), kFlash36Tables), 0);
            effect_anim_step(o);
        },
        [](uint32_t o) {
            if (count_down(o, kCount) < 0) return remove(o);
            obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) - 1u);
            effect_anim_step(o);
            effect_draw(o);
        },
        [](uint32_t) {});
}

void effect_update_112() {
    run_states(
        [](uint32_t o) {
            // An offset past the pointer table (or not a multiple of 4) takes its first table.
            const uint8_t offset = obj_b(o, kParameter);
            // The parameter is a byte offset: 8 is entry 2. An offset such as 6 is given the index
            // one past the end, which pointer_entry turns into entry 0.
            const unsigned index = offset % 4 == 0 ? offset / 4u : kDelayedTables;
            effect_anim_set(o, pointer_entry(delayed_pointer_table(), index, kDelayedTables), 0);
        },
        [](uint32_t o) {
            // Hidden while it waits. Set-up does not write the count, so it must already be in the
            // slot: a count of 3 means three undrawn calls, then the animation starts on the
            // fourth.
            if (obj_b(o, obj::sub_state) == 0) {
                if (count_down(o, kCount) == 0) obj_set_b(o, obj::sub_state, 2);
                return;
            }
            effect_anim_step(o);
            effect_draw(o);
        },
        effect_draw);
}

void effect_update_116() {
    run_states(
        [](uint32_t o) {
            obj_set_w(o, kCount, 4);
            effect_anim_set(o, table(kAnimDrop116), 0);
        },
        [](uint32_t o) {
            // The first drop of 8 pixels comes on the fourth call, later ones on every second
            // call. The animation is set but not stepped.
            if (count_down(o, kCount) == 0) {
                obj_set_w(o, kCount, 2);
                obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) - 8u);
            }
            effect_draw(o);
        });
}

void effect_update_120() {
    run_states(
        [](uint32_t o) {
            // A zero word means the high throw. Both throws share the index arithmetic: a draw of
            // 0x1D gives (0x1D & 30) / 2 = 14, which is -256 high and -64 low.
            const bool high = obj_w(o, kMask) == 0;
            const unsigned i = (effect_random(0x8F16, 13107) & 30) / 2;
            // The step added to the random word also depends on the throw, so the two kinds leave
            // different values for later draws.
            const unsigned j = (effect_random(0x8F18, high ? 13107 : 24419) & 14) / 2;
            obj_set_w(o, obj::vx, static_cast<uint16_t>(high ? kHighThrowVx[i] : kLowThrowVx[i]));
            obj_set_w(o, obj::vy, static_cast<uint16_t>(high ? kHighThrowVy[j] : kLowThrowVy[j]));
            obj_set_w(o, obj::ay, static_cast<uint16_t>(-128));
            effect_anim_set(o, table(kAnimThrown120), obj_b(o, kParameter));
            // Stepped this once to bring up the first picture, which is then held until the sprite
            // falls below the floor.
            effect_anim_step(o);
        },
        [](uint32_t o) {
            effect_run(o, obj_move_xy);
            if (effect_below_floor(o)) return remove(o);
            effect_draw(o);
        });
}

void effect_update_124() {
    run_states(
        [](uint32_t o) {
            effect_motion_b(o, kPuffMotion[effect_random(0x8F18, -28793) & 15]);
            // The motion table's speeds become accelerations and the speeds are cleared, so the
            // puff starts at rest and gathers pace in its direction. ay adds a random rise of 0 to
            // 15.
            obj_set_w(o, obj::ax, obj_w(o, obj::vx));
            obj_set_w(o, obj::az, obj_w(o, obj::vz));
            obj_set_w(o, obj::vx, 0);
            obj_set_w(o, obj::vz, 0);
            obj_set_w(o, obj::ay, effect_random(0x8F16, 16792) & 15);
            effect_anim_set(o, table(kAnimPuffA), 0);
        },
        [](uint32_t o) {
            // D7 is read before the object steps, which may overwrite it; it is needed for the
            // frame test below.
            const int32_t d7 = M68kRegs.D7;
            effect_run(o, obj_move_xyz);
            effect_anim_step(o);
            // Depth measured from the camera drives the look. With camera Y 100 the limit is 156:
            // the animation changes at depths 212, 196 and 180 or less, and the puff is freed at
            // 156. The signal test stops a change from restarting once the new animation has its
            // own signal.
            const int limit = a5_rw_s(kCameraY) + 56;
            const int z = obj_ws(o, obj::z_pixel);
            if (z <= limit) return remove(o);
            const uint16_t signal = obj_w(o, obj::anim_signal);
            if (signal == 0 && z <= limit + 56)
                effect_anim_set(o, table(kAnimPuffB), 0);
            else if (signal == 1 && z <= limit + 40)
                effect_anim_set(o, table(kAnimPuffC), 0);
            else if (signal == 2 && z <= limit + 24)
                effect_anim_set(o, table(kAnimPuffD), 0);
            // The map is looked up in one frame out of four, and adding D7 puts objects that run
            // with different D7 values on different frames.
            if (((a5_rw(kModeFrames) + static_cast<uint32_t>(d7)) & 3) == 0) {
                if (map_attribute(o) >= kWallAttribute) return remove(o);
                effect_run(o, obj_offscreen_check);
            }
            effect_draw(o);
        });
}

void effect_update_128() {
    run_states(
        [](uint32_t o) {
            obj_set_w(o, obj::vy, 128);
            obj_set_w(o, obj::ay, static_cast<uint16_t>(-1));
            obj_set_l(o, obj::vx, 0);
            const int sequence = (effect_random(0x8F18, -24779) & 3) * 6;
            // A pick of 3 falls back to 0, so the first table comes up in half of the draws and
            // the other two in a quarter each. The sequence is 0, 6, 12 or 18.
            const unsigned pick = (effect_random(0x8F16, 339) >> 1) & 3;
            effect_anim_set(o, table(kAnimEmber0 + (pick == 3 ? 0 : static_cast<int>(pick))), sequence);
            effect_anim_step(o);
        },
        [](uint32_t o) {
            effect_run(o, obj_move_xy);
            if (effect_anim_step(o)) return remove(o);
            M68kRegs.A0 = o;
            // This type goes on draw list 4, not list 3 as effect_draw would put it, so A0 is set
            // by hand.
            draw_list4_add();
        });
}

void effect_update_148() {
    run_states(
        [](uint32_t o) {
            obj_set_w(o, kFlashCount, 6);
            effect_anim_set(o, table(kAnimFlash148), 0);
        },
        [](uint32_t o) {
            // The sixth call still draws; it sets routine 4, whose default here frees the slot on
            // the next call.
            if (count_down(o, kFlashCount) == 0) obj_set_b(o, obj::routine, 4);
            effect_anim_step(o);
            effect_draw(o);
        });
}

void effect_update_192() {
    run_states(
        [](uint32_t o) {
            obj_set_b(o, obj::sub_state, 0);
            obj_set_b(o, obj::shadow, 1);
            obj_set_w(o, kCount, 6);
            effect_anim_set(o, table(kAnimFlicker192), 0);
            effect_anim_step(o);
        },
        [](uint32_t o) {
            const int16_t left = count_down(o, kCount);
            if (left < 0) return remove(o);
            // Drawn on even counts: from 6 that is at 4, 2 and 0, three flashes with blank frames
            // between, and the slot is freed at -1.
            if ((left & 1) != 0) return;
            effect_draw(o);
            obj_set_b(o, obj::shadow, map_attribute(o) >= kWallAttribute ? 0 : 1);
        });
}

void effect_update_204() {
    run_states(
        [](uint32_t o) {
            obj_set_w(o, kCount, 4);
            effect_motion_a(o, 13);
            effect_anim_set(o, table(kAnimDartA), 0);
            effect_anim_step(o);
        },
        [](uint32_t o) {
            // Four calls move the dart. The fifth finds -1, stops it and starts the second
            // animation, which routine 4 plays to its end before freeing the slot.
            if (count_down(o, kCount) >= 0) {
                effect_run(o, obj_move_dir_xy);
            } else {
                obj_set_b(o, obj::routine, 4);
                effect_anim_set(o, table(kAnimDartB), 0);
                effect_anim_step(o);
            }
            effect_draw(o);
        },
        [](uint32_t o) {
            if (effect_anim_step(o)) return remove(o);
            effect_draw(o);
        });
}

void effect_update_208() {
    run_states(
        [](uint32_t o) {
            obj_set_w(o, obj::vy, static_cast<uint16_t>(-256));
            obj_set_w(o, obj::ay, 0);
            // Stage 2 has its own picture; the other stages share one.
            effect_anim_set(o, table(a5_b(kStageNumber) == 2 ? kAnimFallingA : kAnimFallingB), 0);
        },
        [](uint32_t o) {
            effect_run(o, obj_move_y);
            // The final frame is still drawn; routine 4 then frees the slot on the next call. The
            // fall keeps a constant speed, as ay is 0.
            if (effect_anim_step(o)) obj_set_b(o, obj::routine, 4);
            effect_draw(o);
        });
}

}  // namespace tallowmere
