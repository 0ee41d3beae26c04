// The particles and thrown debris (particles.h).
#include "games/tallowmere/program/particles/particles.h"

#include <algorithm>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/particle_kit.h"

namespace tallowmere {

// Carries each particle from spawner to release. A spawner stores only raw bytes such as kind and
// direction in the slot; the handler's first call turns them into speeds, acceleration and
// animation through the tables here. The tumbling particle and both chips share the run template,
// which goes from setup straight into flight, while the puff has its own handler because it does
// not move and ends with its animation.
const ParticleKind kParticleKindTable[kParticleKinds] = {
    {10, 0, -16}, {11, 0, -16}, {12, 0, -16}, {13, 0, -16}, {10, 2, -16},  {11, 2, -16},  {12, 2, -16},
    {13, 2, -16}, {10, 4, -48}, {11, 4, -48}, {12, 4, -48}, {13, 4, -52},  {11, 9, -48},  {12, 9, -50},
    {13, 11, -52}, {12, 13, -48}, {10, 15, -24}, {12, 15, -32}, {11, 17, -48}, {10, 17, -40}, {13, 19, -48},
    {10, 19, -36}, {12, 21, -48}, {11, 23, -40}, {10, 25, -16}, {11, 27, -16}, {12, 29, -16}, {13, 31, -16},
    {10, 31, -16}, {11, 29, -16}, {12, 27, -16}, {13, 25, -16}, {10, 33, -16}, {11, 35, -16}, {12, 37, -16},
    {13, 37, -16}, {10, 37, -16}, {11, 37, -16}, {12, 37, -24}, {13, 37, -24}, {9, 9, -48},   {8, 9, -50},
    {10, 11, -52}, {11, 13, -48},
};

namespace {

struct ChipKind {
    int16_t sequence, ay;
};
// Both chip tables are indexed by the kind byte. The negative Y acceleration is what brings a chip
// back down to height 0, where its flight ends.
constexpr ChipKind kThrownKinds[8] = {{0, -20}, {1, -26}, {2, -28}, {1, -24}, {0, -16}, {1, -28}, {2, -32}, {0, -42}};
constexpr ChipKind kScatteredKinds[8] = {{0, -28}, {1, -34}, {2, -36}, {1, -32}, {0, -24}, {1, -36}, {2, -40}, {0, -34}};
struct Placement {
    int16_t dx, dy, dz, vx;
};
constexpr Placement kPlacements[5] = {{0, 4, 1, -320}, {0, 2, -1, -192}, {0, 0, -1, 0}, {0, 4, -1, 128}, {0, 6, -1, 384}};
constexpr int16_t kScatterVx[8] = {384, 384, 640, 768, 896, 1152, 1280, 1408};
constexpr int16_t kScatterVy[8] = {576, 576, 640, 640, 704, 704, 768, 768};

// A kind or placement byte past its table takes the last entry.
template <typename T, int N>
const T& entry(const T (&table)[N], int index) {
    // Only the upper end is limited, since the callers pass unsigned bytes. In an eight-entry
    // table, index 9 reads entry 7.
    return table[std::min(index, N - 1)];
}

uint32_t spawn_at(uint16_t type) {
    const uint32_t o = spawn_f(type);
    if (o != 0) place_from_d012(o);
    return o;
}

// Must run before any speed is loaded, because it would wipe it. It also gives kinds without a
// motion entry a start from rest.
void speeds_clear(uint32_t o) {
    for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay, obj::vz, obj::az}) obj_set_w(o, f, 0);
}

// Routine 4 and 6 free; routine 0 runs `setup`, which leaves the flight to
// run in the same frame when it returns true.
template <typename Setup, typename Flight>
void run(Setup setup, Flight flight) {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    const uint8_t routine = obj_b(o, obj::routine);
    // Routine 6, set by the off-screen test during flight, is caught here on the next call.
    if (routine >= 4) {
        free_f(o);
        return;
    }
    if (routine == 0) {
        obj_set_b(o, obj::routine, 2);
        setup(o);
    }
    // Flight follows setup in the same call, so a new particle has already moved once when it is
    // first drawn.
    flight(o);
}

// The chips' flight: moved, tested against the screen, freed below height 0.
void chip_flight(uint32_t o) {
    const bool below = move_xy(o);
    // The result is not needed: the test changes the routine, so a chip that left the screen is
    // still drawn this frame and freed on the next call. Falling below height 0 frees it at once,
    // without drawing.
    offscreen_check(o);
    if (below) {
        free_f(o);
        return;
    }
    draw3(o);
}

void chip_setup(uint32_t o, const ChipKind& kind) {
    speeds_clear(o);
    obj_set_b(o, obj::draw_flags, 3);
    anim_start(o, particle_anim(ParticleAnim::chip), kind.sequence);
    obj_set_w(o, obj::ay, static_cast<uint16_t>(kind.ay));
}

}  // namespace

void spawn_f_type4() {
    const uint32_t o = spawn_at(4);
    if (o == 0) return;
    obj_set_b(o, obj::direction, static_cast<uint32_t>(M68kRegs.D3));
    obj_set_b(o, fx::parameter, static_cast<uint32_t>(M68kRegs.D4));
}

void spawn_f_type16() { spawn_at(16); }

void spawn_f_type76() {
    const uint32_t o = spawn_at(76);
    if (o == 0) return;
    obj_set_b(o, fx::parameter, static_cast<uint32_t>(M68kRegs.D3));
    // For this type the direction byte is no angle: obj_type_f76 uses it as the index into
    // kPlacements.
    obj_set_b(o, obj::direction, static_cast<uint32_t>(M68kRegs.D4));
    obj_set_b(o, obj::palette, static_cast<uint32_t>(M68kRegs.D5));
    // Bit 0 of the random word picks one of two flip values, 32 or 0.
    obj_set_b(o, obj::flip, (random_draw(kRandom(7), 25223) & 1) != 0 ? 32 : 0);
}

void spawn_f_type80() {
    const uint32_t o = spawn_at(80);
    if (o == 0) return;
    obj_set_b(o, obj::flip, static_cast<uint32_t>(M68kRegs.D3));
    obj_set_b(o, fx::parameter, static_cast<uint32_t>(M68kRegs.D4));
    obj_set_b(o, obj::palette, static_cast<uint32_t>(M68kRegs.D5));
}

void obj_type_f4() {
    run(
        [](uint32_t o) {
            speeds_clear(o);
            obj_set_b(o, obj::draw_flags, 2);
            const ParticleKind& kind = entry(kParticleKindTable, obj_b(o, fx::parameter));
            // Kinds 0 to 3 have motion 0, so they keep the cleared speeds and simply drop with
            // their acceleration.
            if (kind.motion != 0) motion_up_and_sideways(o, kind.motion);
            anim_start(o, particle_anim(ParticleAnim::tumbling), kind.sequence);
            obj_set_w(o, obj::ay, static_cast<uint16_t>(kind.ay));
        },
        [](uint32_t o) {
            anim_step(o);
            const bool below = move_xy(o);
            offscreen_check(o);
            if (below) {
                free_f(o);
                return;
            }
            // Two random bits give a new flip of 0, 0x20, 0x40 or 0x60 on every drawn frame, which
            // makes the particle tumble. A particle freed above draws no random word.
            obj_set_b(o, obj::flip, random_draw(kRandom(1), 6030) & 0x60);
            draw3(o);
        });
}

void obj_type_f16() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        anim_start(o, particle_anim(ParticleAnim::puff), 0);
        return;
    case 2:
        if (anim_step(o)) {
            free_f(o);
            return;
        }
        // Drawing only on odd frames makes the puff flicker; the animation still steps on every
        // call.
        if ((a5_rw(kModeFrames) & 1) != 0) draw3(o);
        return;
    default:
        free_f(o);
        return;
    }
}

void obj_type_f76() {
    run(
        [](uint32_t o) {
            chip_setup(o, entry(kThrownKinds, obj_b(o, fx::parameter)));
            // Comes after chip_setup, which clears the X speed that the placement sets below.
            const Placement& p = entry(kPlacements, obj_b(o, obj::direction));
            obj_set_w(o, obj::x_pixel, obj_w(o, obj::x_pixel) + static_cast<uint16_t>(p.dx));
            obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) + static_cast<uint16_t>(p.dy));
            // Negative offsets work through word wrap-around: 100 + 0xFFFF is stored as 99.
            obj_set_w(o, obj::z_pixel, obj_w(o, obj::z_pixel) + static_cast<uint16_t>(p.dz));
            obj_set_w(o, obj::vx, static_cast<uint16_t>(p.vx));
        },
        chip_flight);
}

void obj_type_f80() {
    run(
        [](uint32_t o) {
            chip_setup(o, entry(kScatteredKinds, obj_b(o, fx::parameter)));
            // The mask keeps an even number from 0 to 14, and halving it gives an index from 0 to
            // 7. A draw of 43 gives 10, then index 5 and a speed of 1152.
            int16_t vx = kScatterVx[(random_draw(kRandom(4), -31695) & 14) / 2];
            const int16_t vy = kScatterVy[(random_draw(kRandom(5), 17176) & 14) / 2];
            // The flip byte also decides the side: 0 sends the chip towards lower X, so 1152
            // becomes -1152.
            if (obj_b(o, obj::flip) == 0) vx = static_cast<int16_t>(-vx);
            obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
            obj_set_w(o, obj::vy, static_cast<uint16_t>(vy));
        },
        chip_flight);
}

}  // namespace tallowmere
