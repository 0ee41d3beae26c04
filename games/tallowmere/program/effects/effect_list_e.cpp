// List E's own effect types: the spout, the particle, the hit flash, the
// spark, the burst, the shard and the trail, with their spawners.
#include "games/tallowmere/data/animations/effect_animations.h"
#include "games/tallowmere/program/effects/effect_common.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace {

// Offsets 54 and 96 have two names each because different types use the same bytes for different
// things; a type must not mix them.
constexpr uint32_t kParameter = 54;   // byte
constexpr uint32_t kSpoutWait = 54;   // byte: frames to the next particle
constexpr uint32_t kMirrorMask = 96;  // byte: the particle's mirror-change mask
constexpr uint32_t kTrailBase = 96;   // word: the trail's base X

// A row of a particle's look and motion. motion_table 0 means no starting speed, ay is a signed
// fall, and mirror_mask picks the frames that change the mirroring.
struct ParticleRow {
    uint8_t motion_table, sequence;
    int8_t ay;
    uint8_t mirror_mask;
};
// Indexed by the particle's parameter. Here the spout asks for row 0, which falls from rest, while
// it lives and for row 1, which uses motion table 7, in its ring.
constexpr ParticleRow kParticleTable[kParticleRows] = {
    {0, 8, -8, 0},    {7, 8, -8, 0},    {9, 0, -16, 0},   {7, 16, -24, 0},  {8, 16, -24, 0},  {9, 16, -24, 0},
    {10, 16, -16, 0}, {8, 20, -8, 3},   {9, 20, -16, 3},  {10, 20, -20, 3}, {9, 21, -24, 3},  {10, 21, -16, 3},
    {11, 21, -20, 3}, {10, 22, -24, 3}, {11, 22, -16, 3}, {6, 20, -8, 3},   {7, 20, -8, 3},   {8, 20, -8, 3},
    {6, 21, -8, 3},   {7, 21, -8, 3},   {8, 21, -8, 3},   {7, 22, -8, 3},   {8, 22, -8, 3},
};

// Drawn with a random 0-15. The repeats weight the choice: 5, 6 and 7 come up four times in
// sixteen, 4 and 8 twice. Table B is the same spread with 20 added.
constexpr uint8_t kShardDirectionsA[16] = {4, 5, 6, 7, 8, 7, 6, 5, 4, 5, 6, 7, 8, 7, 6, 5};
constexpr uint8_t kShardDirectionsB[16] = {24, 25, 26, 27, 28, 27, 26, 25, 24, 25, 26, 27, 28, 27, 26, 25};
// Motion table numbers, weighted toward the middle: 8 has four entries, the others three.
constexpr uint8_t kShardMotion[16] = {6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 10, 10, 10};
// Eight neighbouring directions of the 32, running through the wrap from 31 to 0.
constexpr uint8_t kRingDirections[8] = {28, 29, 30, 31, 0, 1, 2, 3};

// Handlers return right after this, so a freed slot is neither stepped nor drawn again in that
// call.
void remove(uint32_t o) {
    M68kRegs.A0 = o;
    obj_free_e();
}

// The slot in A1 at D0-D2 with parameter D3 in +54.
void spawn_at_d012_with_parameter(uint16_t type) {
    if (!effect_take_slot(obj_alloc_e, type)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, kParameter, m68k_low_b(M68kRegs.D3));
}

// The spout's ring: eight particles, stopping at the first that finds no slot.
void spout_ring(uint32_t o) {
    // The position is loaded once for all eight, because effect_take_slot restores D0-D6 and A0.
    // Only D3 changes from one particle to the next.
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
    M68kRegs.D4 = 1;
    M68kRegs.A0 = o;
    for (uint8_t direction : kRingDirections) {
        M68kRegs.D3 = direction;
        spawn_e_type4();
        // The carry tested here is the one effect_take_slot left: set means the pool is empty, so
        // further tries in this loop are skipped.
        if (m68k_cs()) break;
    }
    remove(o);
}

// The animation's end is ignored; the spout lives until its upward speed drops below 0, then gives
// way to the ring and is not drawn in that frame.
void spout_live(uint32_t o) {
    effect_anim_step(o);
    effect_run(o, obj_move_xy);
    effect_run(o, obj_offscreen_check);
    if (obj_ws(o, obj::vy) < 0) return spout_ring(o);
    if (obj_b(o, kSpoutWait) != 0) {
        obj_set_b(o, kSpoutWait, obj_b(o, kSpoutWait) - 1u);
    } else {
        // A new wait of 0 to 7 means the next particle comes 1 to 8 frames later, as the frame
        // that finds 0 is the one that spawns.
        obj_set_b(o, kSpoutWait, effect_random(0x8F16, 6327) & 7);
        const uint16_t offset = effect_random(0x8F18, 5951) & 31;
        const bool left = (effect_random(0x8F1A, 31037) & 1) != 0;
        const uint16_t x = obj_w(o, obj::x_pixel);
        // The particle starts up to 31 pixels to either side of the spout, at its height and
        // depth.
        m68k_set_low_w(M68kRegs.D0, left ? x - offset : x + offset);
        m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
        // The direction is stored but has no effect on the start: parameter 0 selects table row 0,
        // which has no motion table.
        M68kRegs.D3 = 16;
        M68kRegs.D4 = 0;
        M68kRegs.A0 = o;
        spawn_e_type4();
    }
    effect_draw(o);
}

void particle_live(uint32_t o) {
    // A finished animation frees the slot before the move and the draw.
    if (effect_anim_step(o)) return remove(o);
    effect_run(o, obj_move_xy);
    effect_run(o, obj_offscreen_check);
    if (effect_below_floor(o)) return remove(o);
    // Mask 3 changes the mirroring when the low two bits of the frame count are 0, one frame in
    // four; mask 0 matches on every frame. The 0x60 keeps two flip bits, giving four random
    // mirrorings.
    if ((a5_rw(kModeFrames) & 0xFF & obj_b(o, kMirrorMask)) == 0)
        obj_set_b(o, obj::flip, effect_random(0x8F22, 31610) & 0x60);
    effect_draw(o);
}

// Animation to its end, drawn meanwhile (the hit flash, the burst).
void animate_to_end(uint32_t o) {
    if (effect_anim_step(o)) return remove(o);
    effect_draw(o);
}

// The animation is not stepped here, so a spark keeps the picture chosen at set-up. Falling below
// the floor is its end in this handler.
void spark_live(uint32_t o) {
    effect_run(o, obj_move_xy);
    effect_run(o, obj_offscreen_check);
    if (effect_below_floor(o)) return remove(o);
    obj_set_b(o, obj::flip, effect_random(0x8F1C, 30583) & 0x60);
    effect_draw(o);
}

// The move comes first, so the shard is drawn at its new place.
void shard_live(uint32_t o) {
    effect_run(o, obj_move_xy);
    animate_to_end(o);
}

void trail_live(uint32_t o) {
    // The shake of 0 to 15 pixels is added to the stored base and not to the current X, so it
    // cannot build up into a drift.
    obj_set_w(o, obj::x_pixel, obj_w(o, kTrailBase) + (effect_random(0x8F16, -28227) & 15));
    animate_to_end(o);
}

// The states of a list-E type: set-up (falling through into its life), its
// life, and removal for every other routine (`ended`, the spout's ring).
void run_states(void (*setup)(uint32_t), void (*live)(uint32_t), void (*ended)(uint32_t) = remove) {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        // Routine 2 is stored before set-up and life run: the life may free the slot in this same
        // call, and nothing may be written to it afterwards.
        obj_set_b(o, obj::routine, 2);
        setup(o);
        live(o);
        break;
    case 2: live(o); break;
    case 4: ended(o); break;
    default: remove(o); break;
    }
}

}  // namespace

// ---- Spawners ----

void spawn_e_type0() {
    // The new slot takes X and depth from the object in A0 and starts at height 0, whatever the
    // maker's height is.
    const uint32_t from = M68kRegs.A0;
    if (!effect_take_slot(obj_alloc_e, 0)) return;
    obj_set_w(M68kRegs.A1, obj::x_pixel, obj_w(from, obj::x_pixel));
    obj_set_w(M68kRegs.A1, obj::z_pixel, obj_w(from, obj::z_pixel));
    obj_set_l(M68kRegs.A1, obj::y, 0);
}

// Takes the position in D0-D2, the direction in D3 and the parameter in D4. C still tells the
// caller whether a slot was found, which spout_ring relies on.
void spawn_e_type4() {
    if (!effect_take_slot(obj_alloc_e, 4)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, obj::direction, m68k_low_b(M68kRegs.D3));
    obj_set_b(M68kRegs.A1, kParameter, m68k_low_b(M68kRegs.D4));
}

void spawn_e_type12() {
    if (!effect_take_slot(obj_alloc_e, 12)) return;
    // Depth comes from D3 here, unlike the other spawners, which take it from D2; D4 is the
    // palette.
    effect_place(M68kRegs.A1, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D3));
    obj_set_b(M68kRegs.A1, obj::palette, m68k_low_b(M68kRegs.D4));
}

void spawn_e_type16() { spawn_at_d012_with_parameter(16); }
void spawn_e_type20() { spawn_at_d012_with_parameter(20); }
void spawn_e_type24() { spawn_at_d012_with_parameter(24); }

void spawn_e_type36() {
    const uint32_t from = M68kRegs.A0;
    if (!effect_take_slot(obj_alloc_e, 36)) return;
    const uint32_t o = M68kRegs.A1;
    effect_place_d012(o);
    // The whole word is written, not just the byte that other set-ups here store. The maker's flip
    // and animation signal are copied too, since the trail's set-up chooses its side and sequence
    // from them.
    obj_set_w(o, obj::draw_flags, m68k_low_w(M68kRegs.D3));
    obj_set_b(o, obj::flip, obj_b(from, obj::flip));
    obj_set_w(o, obj::anim_signal, obj_w(from, obj::anim_signal));
}

// ---- Handlers ----

void spout_update() {
    // Routine 4 goes to spout_ring instead of plain removal, so a spout ended from outside still
    // throws its ring.
    run_states(
        [](uint32_t o) {
            obj_set_b(o, kSpoutWait, 0);
            obj_set_w(o, obj::vy, 768);
            obj_set_w(o, obj::ay, static_cast<uint16_t>(-16));
            effect_anim_set(o, effect_anim_table(kAnimSpout), 0);
        },
        spout_live, spout_ring);
}

void particle_update() {
    run_states(
        [](uint32_t o) {
            // The speeds are cleared first because a row without a motion table does not write
            // them.
            obj_set_l(o, obj::vx, 0);
            obj_set_l(o, obj::vy, 0);
            obj_set_l(o, obj::vz, 0);
            obj_set_b(o, obj::draw_flags, 2);
            // A row past the table (a damaged parameter) is row 0.
            const uint8_t n = obj_b(o, kParameter);
            const ParticleRow& row = kParticleTable[n < kParticleRows ? n : 0];
            if (row.motion_table != 0) {
                // Keeps the direction within the 32 there are before the motion table is applied.
                obj_set_b(o, obj::direction, obj_b(o, obj::direction) & 31u);
                effect_motion_a(o, row.motion_table);
                effect_z_speed_up(o);
            }
            effect_anim_set(o, effect_anim_table(kAnimParticle), row.sequence);
            // The signed byte is widened before it is stored, so -8 becomes the word 0xFFF8.
            obj_set_w(o, obj::ay, static_cast<uint16_t>(row.ay));
            obj_set_b(o, kMirrorMask, row.mirror_mask);
        },
        particle_live);
}

void hit_flash_update() {
    run_states(
        [](uint32_t o) {
            obj_set_b(o, obj::draw_flags, 1);
            effect_anim_set(o, effect_anim_table(kAnimHitFlash), 0);
        },
        animate_to_end);
}

void spark_update() {
    run_states(
        [](uint32_t o) {
            // Sideways speed is 0 to 1023 either way and upward speed 256 to 1279, so a spark
            // always starts upward and the negative ay brings it down.
            const uint16_t speed = effect_random(0x8F16, 5926) & 0x3FF;
            const bool back = (effect_random(0x8F1A, -25731) & 1) != 0;
            obj_set_w(o, obj::vx, back ? -speed : speed);
            obj_set_w(o, obj::vy, (effect_random(0x8F18, 6583) & 0x3FF) + 256u);
            obj_set_w(o, obj::ay, static_cast<uint16_t>(-16));
            obj_set_b(o, obj::draw_flags, 2);
            effect_anim_set(o, effect_anim_table(kAnimSpark), obj_b(o, kParameter));
        },
        spark_live);
}

void burst_update() {
    run_states(
        [](uint32_t o) {
            // A nonzero parameter selects a draw flag and palette 7; with 0 both keep the values
            // the slot already has.
            if (obj_b(o, kParameter) != 0) {
                obj_set_b(o, obj::draw_flags, 1);
                obj_set_b(o, obj::palette, 7);
            }
            effect_anim_set(o, effect_anim_table(kAnimBurst), 0);
        },
        animate_to_end);
}

void shard_update() {
    run_states(
        [](uint32_t o) {
            // Bit 7 picks the direction table and the low two bits a group of four animations.
            // Parameter 0x82 takes table B and one of the animations 8 to 11.
            const uint8_t parameter = obj_b(o, kParameter);
            const uint8_t* directions = (parameter & 0x80) != 0 ? kShardDirectionsB : kShardDirectionsA;
            obj_set_b(o, obj::direction, directions[effect_random(0x8F16, -28296) & 15]);
            effect_motion_a(o, kShardMotion[effect_random(0x8F18, -28793) & 15]);
            effect_z_speed_up(o);
            const int table = (parameter & 3) * 4 + (effect_random(0x8F1A, -29827) & 3);
            effect_anim_set(o, effect_anim_table(kAnimShard0 + table), 0);
        },
        shard_live);
}

void trail_update() {
    run_states(
        [](uint32_t o) {
            const uint16_t x = obj_w(o, obj::x_pixel);
            // Unflipped, the shake covers x - 16 to x - 1; flipped, x to x + 15. The two ranges
            // meet at the maker's X.
            obj_set_w(o, kTrailBase, obj_b(o, obj::flip) == 0 ? x - 16u : x);
            // The high byte of the signal word copied from the maker is the sequence number.
            effect_anim_set(o, effect_anim_table(kAnimTrail), obj_w(o, obj::anim_signal) >> 8);
        },
        trail_live);
}

}  // namespace tallowmere
