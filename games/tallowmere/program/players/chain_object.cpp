// The chain and its spawner (chain_object.h).
#include "games/tallowmere/program/players/chain_object.h"

#include "games/tallowmere/data/animations/player_animations.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

namespace chain {
// Builds a row of letter links and moves each one by its routine byte. chain_spawn allocates the
// row from its last letter to its first, and each link stores the address of the link allocated
// before it. On each run, follow measures the link's X from that neighbour by a growing offset, so
// the neighbour must keep its record while the row spreads. A link goes on to second_phase when
// its spacing is used up, or as soon as kChainBreakOrder is set.
constexpr uint32_t step = 5;       // byte: the second phase's step
constexpr uint32_t spacing = 20;   // word (the X velocity's place)
constexpr uint32_t spacing_step = 22;
constexpr uint32_t kind = 54;
constexpr uint32_t mirror = 72;    // word
constexpr uint32_t previous = 96;  // long: the link spawned before this one
constexpr uint32_t letter = 100;
constexpr uint32_t delay = 101;
}  // namespace chain

constexpr int kChainRow = 1;
constexpr uint16_t kChainSound = 108;
constexpr uint16_t kSpacingEnd = 0x1000;

void draw_when_on_screen(uint32_t o) {
    M68kRegs.A0 = o;
    draw_list3_add();
    M68kRegs.A0 = o;
}

// The step byte makes the setup run once per link, since later calls find 2 there and only move,
// animate and draw.
void second_phase(uint32_t o) {
    if (obj_b(o, chain::step) == 0) {
        obj_set_b(o, chain::step, 2);
        const uint16_t first = a5_rw(kRandom16), second = a5_rw(kRandom18);
        a5_ww(kRandom16, first + 18417u);
        a5_ww(kRandom18, second + 4159u);
        // Both random cells have advanced by now for any kind. Only kind 0 takes new velocities: X
        // from 0 to -31, Y from -16 to 15.
        if (obj_b(o, chain::kind) == 0) {
            obj_set_w(o, obj::vx, static_cast<uint16_t>(-(first & 31)));
            obj_set_w(o, obj::vy, static_cast<uint16_t>((second & 31) - 16));
            obj_set_w(o, obj::ax, 0);
        }
    }
    M68kRegs.A0 = o;
    obj_move_xy();
    M68kRegs.A0 = o;
    obj_anim_step();
    M68kRegs.A0 = o;
    obj_offscreen_check();
    draw_when_on_screen(o);
}

void follow(uint32_t o) {
    // The routine byte stays as it is here, so the order is tested again on each run.
    if (a5_b(kChainBreakOrder) != 0) {
        second_phase(o);
        return;
    }
    const uint8_t delay = obj_b(o, chain::delay);
    if (delay != 0) {
        obj_set_b(o, chain::delay, delay - 1u);
    } else {
        const uint32_t previous = obj_l(o, chain::previous);
        const uint16_t spacing = obj_w(o, chain::spacing);
        // Spacing starts at 80 and grows by 128 a run, so it passes the limit after 32 runs, at
        // 4176. The first link has no neighbour and skips the spread once its delay is over.
        if (previous != 0 && image_contains(previous, kObjectBytes) && spacing < kSpacingEnd) {
            const uint16_t wider = static_cast<uint16_t>(spacing + obj_w(o, chain::spacing_step));
            obj_set_w(o, chain::spacing, wider);
            const int32_t offset = static_cast<int32_t>(wider) * 256;
            const int32_t from = static_cast<int32_t>(obj_l(previous, obj::x));
            obj_set_l(o, obj::x, static_cast<uint32_t>(obj_w(o, chain::mirror) != 0 ? from - offset : from + offset));
        } else {
            // Spread out (or the first link): on to the second phase.
            obj_set_b(o, obj::routine, obj_b(o, obj::routine) + 2u);
        }
    }
    draw_when_on_screen(o);
}

}  // namespace

void chain_spawn() {
    const uint32_t spawner = M68kRegs.A0;
    obj_set_w(spawner, chain::mirror, 1);
    const int8_t* row = kChainLetters[kChainRow];
    int end = 0;
    while (end < 8 && row[end] >= 0) ++end;
    // With letters 0, 1 and 2, letter 2 is the anchor, 1 sits left of 2, and 0 left of 1, so the
    // row reads from left to right.
    uint32_t previous = 0;
    for (int i = end - 1; i >= 0; --i) {
        obj_alloc_f();
        // Carry set means that no object was free; the links made so far stay, and the row lacks
        // its leading letters.
        if (m68k_cs()) break;
        const uint32_t link = M68kRegs.A1;
        obj_set_b(link, obj::active, 1);
        obj_set_w(link, obj::type, kChainType);
        obj_set_b(link, chain::letter, static_cast<uint8_t>(row[i]));
        obj_set_w(link, obj::x_pixel, 192);
        obj_set_w(link, obj::y_pixel, 112);
        obj_set_w(link, chain::mirror, obj_w(spawner, chain::mirror));
        obj_set_b(link, chain::kind, obj_b(spawner, chain::kind));
        obj_set_l(link, chain::previous, previous);
        previous = link;
    }
    M68kRegs.A0 = spawner;
}

void chain_object() {
    const uint32_t o = M68kRegs.A0;
    switch (obj_b(o, obj::routine)) {
    case 0: {
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, chain::delay, 16);
        obj_set_w(o, chain::spacing, 80);
        obj_set_w(o, chain::spacing_step, 128);
        m68k_set_low_w(M68kRegs.D0, kChainSound);
        sound_command_push();
        const uint8_t letter = obj_b(o, chain::letter);
        M68kRegs.A4 = chain_letter_anim_table();
        // A letter past the table plays sequence 0.
        m68k_set_low_b(M68kRegs.D0, letter < kChainLetterAnims ? letter : 0);
        M68kRegs.A0 = o;
        obj_anim_set();
        // Following starts in the same run, so the delay of 16 is already 15 afterwards.
        follow(o);
        break;
    }
    case 2: follow(o); break;
    case 4: second_phase(o); break;
    case 6:
        M68kRegs.A0 = o;
        obj_free_f();
        break;
    default: break;
    }
    M68kRegs.A0 = o;
}

}  // namespace tallowmere
