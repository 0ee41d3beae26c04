// The hit-test dummy and the effect viewer's starter (hit_dummy.h).
#include "games/tallowmere/program/enemies/hit_dummy.h"

#include "games/tallowmere/data/animations/enemy_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {

// Runs a test target that a tester sets up, walks about and lets players strike, and starts the
// effect viewer once. dummy_update takes the slot from A0, keeps it in g_o for the helpers and
// picks by the routine byte: 0 edits vitality and attack, 2 is play, 4 is a reaction. Play turns a
// non-zero hit result into routine 4, and reaction then steps through sub_state3 until the dummy
// returns to play or is freed. Both entry points look at g_debug_aids first.
bool g_debug_aids = false;
uint8_t g_debug_option_byte = 0;
uint16_t g_effect_viewer_flag = 0;

// Column, row, the attribute word (host order), then the text.
const uint8_t kDummyOverlay[] = {kDummyOverlayColumn, kDummyOverlayRow, 0, 0,
                                 'V', 'I', 'T', 'A', 'L', 'I', 'T', 'Y', ' ', '=', ' ', ' ', ' ', '/',
                                 'A', 'T', 'T', 'A', 'C', 'K', ' ', ' ', ' ', '=', ' ', ' ', ' ', '/',
                                 'H', 'I', 'T', '_', 'M', 'O', 'D', 'E', ' ', '=', ' ', ' ', ' ', '@'};

namespace {

using namespace dummy;

constexpr uint16_t kViewerType = 28;
constexpr uint16_t kOrbSpell = 3;
// The repeat byte gains 64 per held frame and acts when it wraps to 0. From idle, 192 + 64 = 256
// wraps at once, so the first frame already changes the value; then 64, 128, 192, 0 gives one
// change in four frames.
constexpr uint8_t kRepeatIdle = 192, kRepeatStep = 64;
constexpr uint8_t kFlipLeft = 0x20;

// The slot being updated, set at the start of dummy_update. dummy_print_values reads A0 instead,
// so the two must agree whenever it is called from here.
uint32_t g_o = 0;

uint8_t b(uint32_t f) { return obj_b(g_o, f); }
uint16_t w(uint32_t f) { return obj_w(g_o, f); }
int16_t ws(uint32_t f) { return obj_ws(g_o, f); }
void set_b(uint32_t f, uint32_t v) { obj_set_b(g_o, f, v); }
void set_w(uint32_t f, uint32_t v) { obj_set_w(g_o, f, v); }

// A0 is loaded again after the call, so a routine that leaves another address there does not
// mislead the code that follows.
void on_object(M68kRoutine routine) {
    M68kRegs.A0 = g_o;
    routine();
    M68kRegs.A0 = g_o;
}

bool held(uint8_t bit) { return (a5_b(kDummyInput) >> bit & 1) != 0; }
// True on the frame the bit goes from 0 to 1, so holding a button counts as one press.
bool pressed(uint16_t now, uint16_t before, uint8_t bit) {
    return (a5_b(now) >> bit & 1) != 0 && (a5_b(before) >> bit & 1) == 0;
}

void anim_set(uint8_t sequence) {
    M68kRegs.A4 = dummy_anim_table();
    m68k_set_low_b(M68kRegs.D0, sequence);
    on_object(obj_anim_set);
}
// The step answers in the carry flag; the callers here take true as the end of the sequence.
bool anim_step() {
    on_object(obj_anim_step);
    return m68k_cs();
}
void draw_me() { on_object(draw_list3_add); }
void probe() {
    m68k_set_low_w(M68kRegs.D0, w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, w(obj::z_pixel));
    on_object(stage_map_probe);
}
// The pose of the mode (+54), drawn.
void pose() {
    // Sequences 0-2 follow the edit byte directly, so a value outside that range would show a
    // reaction's sequence: plain uses 3 and 4.
    anim_set(b(edit));
    draw_me();
}

// ---- Routine 0: set-up and the edit of the values ---------------------------------

void edit_values() {
    // The flip between 0 and 1 relies on setup having cleared the byte; the value 2 occurs in play
    // alone.
    if (pressed(kDummyInput, kDummyInputBefore, 4)) set_b(edit, b(edit) ^ 1u);
    const bool up = held(3), down = held(2);
    if (up || down) {
        const uint8_t repeat_now = static_cast<uint8_t>(b(repeat) + kRepeatStep);
        set_b(repeat, repeat_now);
        if (repeat_now == 0) {
            const uint32_t field = b(edit) == 1 ? obj::attack : obj::vitality;
            int32_t value = ws(field);
            // The value stays within 1-99. With both directions held the two lines run in turn: 50
            // goes to 51 and back to 50, but 99 is held at 99 and then drops to 98.
            if (up) value = value + 1 >= 100 ? 99 : value + 1;
            if (down) value = value - 1 < 1 ? 1 : value - 1;
            set_w(field, static_cast<uint16_t>(value));
        }
    } else {
        set_b(repeat, kRepeatIdle);
    }
    dummy_print_values();
    // Starts play. The chosen attack is saved because mode_apply writes it back in the attack
    // mode, and sub_state, which was 2 during set-up, is reset to become the hit mode: 2 if attack
    // was being edited, otherwise 0.
    if (held(5)) {
        set_b(obj::routine, 2);
        set_b(obj::sub_state, 0);
        set_w(dummy::attack, w(obj::attack));
        if (b(edit) == 1) set_b(obj::sub_state, 2);
    }
    pose();
}

void setup() {
    // From the next frame dummy_update goes straight to edit_values, so the position and the
    // starting values are set once.
    set_b(obj::sub_state, 2);
    set_w(obj::x_pixel, static_cast<uint16_t>(a5_rw(kCameraX) + 192));
    set_w(obj::z_pixel, static_cast<uint16_t>(a5_rw(kCameraY) + 96));
    obj_set_l(g_o, obj::y, 0);
    for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay, obj::vz, obj::az}) set_w(f, 0);
    probe();
    set_b(obj::shadow, 1);
    set_b(edit, 0);
    set_b(obj::hit_reaction, 0);
    set_b(obj::draw_flags, 2);
    set_w(obj::vitality, 1);
    set_w(obj::attack, 1);
    set_b(repeat, kRepeatIdle);
    const uint32_t a4 = M68kRegs.A4;
    M68kRegs.A4 = m68k_address(kDummyOverlay);
    text_draw();
    M68kRegs.A4 = a4;
    edit_values();
}

// ---- Routine 2: in play -------------------------------------------------------------

// The direction table by bits 0-3 of the input: (vx, vz).
constexpr int16_t kDirections[16][2] = {{0, 0},       {256, 0},     {-256, 0}, {0, 0},    {0, -256}, {256, -256},
                                        {-256, -256}, {0, 0},       {0, 256},  {256, 256}, {-256, 256}, {0, 0},
                                        {0, 0},       {0, 0},       {0, 0},    {0, 0}};

// Sub_state 0, 2 or 4 is the tester's choice; the edit byte (pose 0-2) and hit_reaction (0, 4, 8)
// are derived from it. An unexpected sub_state falls back to mode 0.
void mode_apply() {
    switch (b(obj::sub_state)) {
    case 2:
        set_b(edit, 1), set_b(obj::hit_reaction, 4), set_b(obj::hit_flags, 7);
        set_w(obj::attack, w(dummy::attack));
        break;
    case 4: set_b(edit, 2), set_b(obj::hit_reaction, 8), set_b(obj::hit_flags, 3); break;
    default: set_b(obj::sub_state, 0), set_b(edit, 0), set_b(obj::hit_reaction, 0), set_b(obj::hit_flags, 3); break;
    }
}

void drop_orb() {
    obj_alloc_g();
    // Carry set means no slot was given, and A1 must not be used; the press is then simply lost.
    if (m68k_cs()) return;
    const uint32_t orb = M68kRegs.A1;
    obj_set_b(orb, obj::active, 1);
    obj_set_w(orb, obj::type, 0);
    obj_set_w(orb, obj::x_pixel, w(obj::x_pixel));
    obj_set_w(orb, obj::y_pixel, 0);
    obj_set_w(orb, obj::z_pixel, w(obj::z_pixel));
    obj_set_b(orb, 54, kOrbSpell);
}

void reaction();

void play() {
    // Bit 0 is +X, bit 1 -X, bit 2 -Z and bit 3 +Z. Input 9 (bits 0 and 3) gives (256, 256);
    // opposite bits together, such as 3, give no movement.
    const int16_t* d = kDirections[a5_b(kDummyInput) & 15];
    set_w(obj::vx, static_cast<uint16_t>(d[0]));
    set_w(obj::vz, static_cast<uint16_t>(d[1]));
    set_w(obj::vy, 0);
    // While bit 4 is held, the depth speed becomes height speed, so the same two directions raise
    // and lower the dummy.
    if (held(4)) {
        set_w(obj::vy, w(obj::vz));
        set_w(obj::vz, 0);
    }
    on_object(obj_move_xyz);
    // Stops the dummy at height 0. The long write clears the whole of Y, not just its pixel word.
    if (ws(obj::y_pixel) < 0) {
        set_w(obj::vy, 0);
        obj_set_l(g_o, obj::y, 0);
    }
    probe();
    // With no X speed the last facing is kept. The mirror byte is copied from it ahead of the hit
    // check, so the box tested matches the facing drawn.
    if (ws(obj::vx) != 0) set_b(obj::flip, ws(obj::vx) < 0 ? kFlipLeft : 0);
    set_b(obj::hit_mirror, b(obj::flip));
    if (pressed(kDummyInput, kDummyInputBefore, 5)) {
        const uint8_t next = static_cast<uint8_t>(b(obj::sub_state) + 2);
        set_b(obj::sub_state, next > 4 ? 0 : next);
    }
    // The hit mode's settings every frame, not only on the press that
    // changes it: a dummy just come into play has its set-up's hit flags,
    // and could not be struck until the tester stepped through the modes.
    mode_apply();
    if (b(obj::sub_state) == 4 && pressed(kSystemBits, kSystemBitsLast, 7)) drop_orb();
    on_object(obj_hit_check);
    // The reaction starts in the frame of the hit; sub_state3 must be 0 so that reaction enters
    // first_reaction.
    if (w(obj::hit_result) != 0) {
        set_b(obj::routine, 4);
        set_b(obj::sub_state3, 0);
        reaction();
        return;
    }
    on_object(obj_offscreen_check);
    dummy_print_values();
    pose();
}

// ---- Routine 4: the reactions -------------------------------------------------------

uint16_t hit_kind() { return w(obj::hit_result) & 15; }

void plain() {
    set_b(obj::routine, 4);
    set_b(obj::sub_state3, 2);
    set_w(centre, w(obj::x_pixel));
    // At zero vitality the dummy plays sequence 4 and is freed, except for hit kinds 4 and 5:
    // those go through the shake, because its end is where their item is dropped.
    if (w(obj::vitality) == 0 && hit_kind() != 4 && hit_kind() != 5) {
        anim_set(4);
        set_b(obj::sub_state3, 4);
    } else {
        anim_set(3);
    }
    draw_me();
}

// Leaves sub_state alone, so the hit mode survives the reaction; the cleared edit byte lasts until
// mode_apply sets it again on the next frame.
void back_to_play() {
    set_b(obj::routine, 2);
    set_b(edit, 0);
    dummy_print_values();
    pose();
}

void sparks() {
    const bool left = b(obj::flip) != 0;
    const uint32_t a0 = M68kRegs.A0;
    for (int i = 0; i < 5; ++i) {
        // The registers are loaded afresh for each of the five spawns. D3 runs 2-6 when facing
        // left and 26-30 when facing right.
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(ws(obj::x_pixel) + (left ? -64 : 64)));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(ws(obj::y_pixel) + 40));
        m68k_set_low_w(M68kRegs.D2, w(obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>((left ? 2 : 26) + i));
        M68kRegs.D4 = 2;
        on_object(spawn_e_type4);
    }
    M68kRegs.A0 = a0;
}

void knock_back() {
    set_b(obj::routine, 4);
    set_b(obj::sub_state3, 6);
    for (uint32_t f : {obj::vy, obj::ay, obj::vz, obj::az}) set_w(f, 0);
    set_b(obj::flip, 0);
    int16_t vx = -512, ax = 16;
    // Bits 8-9 of the hit result are the offset of the striker's record: 0x200 picks the one 512
    // bytes past the first. A striker to the left sends the dummy right; one at the same X counts
    // as being on the right.
    const uint32_t player = a5_address(static_cast<uint16_t>(kPlayerRecord1 + (w(obj::hit_result) & 0x300)));
    if (obj_ws(player, obj::x_pixel) < ws(obj::x_pixel)) {
        set_b(obj::flip, kFlipLeft);
        vx = static_cast<int16_t>(-vx), ax = static_cast<int16_t>(-ax);
    }
    set_w(obj::vx, static_cast<uint16_t>(vx));
    set_w(obj::ax, static_cast<uint16_t>(ax));
    anim_set(2);
    draw_me();
}

// Mode 4 reacts fully to a damaging hit that did not touch, throws sparks when neither mark is
// set, and otherwise resumes play. Mode 8 reacts fully to damage and is knocked back by the rest.
void first_reaction() {
    const uint16_t result = w(obj::hit_result);
    switch (b(obj::hit_reaction)) {
    case 4:
        if ((result & kHitTouched) == 0) {
            if ((result & kHitDamageMark) != 0) return plain();
            sparks();
        }
        return back_to_play();
    case 8:
        if ((result & kHitDamageMark) != 0) return plain();
        return knock_back();
    default: return plain();
    }
}

void shake() {
    // Going back to the centre first keeps the jitter from adding up: X stays within 3 pixels of
    // it, and the last frame ends exactly there.
    set_w(obj::x_pixel, w(centre));
    if (!anim_step()) {
        const uint16_t r1 = a5_rw(kRandom16), r2 = a5_rw(kRandom18);
        a5_ww(kRandom16, static_cast<uint16_t>(r1 + 21105));
        a5_ww(kRandom18, static_cast<uint16_t>(r2 - 30859));
        const int16_t jitter = static_cast<int16_t>(r1 & 3);
        set_w(obj::x_pixel, static_cast<uint16_t>(ws(obj::x_pixel) + ((r2 & 1) != 0 ? -jitter : jitter)));
        draw_me();
        return;
    }
    const uint16_t kind = hit_kind();
    if (kind != 4 && kind != 5) return back_to_play();
    set_b(obj::sub_state3, 8);
    set_b(repeat, 255);
    m68k_set_low_w(M68kRegs.D0, w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(ws(obj::y_pixel) + 48));
    m68k_set_low_w(M68kRegs.D2, w(obj::z_pixel));
    m68k_set_low_w(M68kRegs.D3, kind == 4 ? 0 : 3);
    M68kRegs.C = -1;
    on_object(spawn_g_type4);
    // Without an item there is nothing to wait for, so the dummy is freed at once.
    if (m68k_cs()) return on_object(obj_free_a);
    obj_set_l(g_o, dummy::item, M68kRegs.A1);
}

void slide() {
    on_object(obj_hit_check);
    on_object(obj_move_xz);
    probe();
    const int16_t vx = ws(obj::vx), ax = ws(obj::ax);
    // The slide goes on while acceleration still opposes speed. Once speed reaches 0 or changes
    // sign, it ends, provided no hit result is pending. Clearing ax matters because play sets the
    // speeds but not the accelerations.
    const bool opposite = (vx < 0 && ax > 0) || (vx > 0 && ax < 0);
    if (!opposite && w(obj::hit_result) == 0) {
        set_b(obj::routine, 2);
        set_w(obj::vx, 0);
        set_w(obj::ax, 0);
        set_b(edit, 0);
    }
    draw_me();
}

// The wait for the dropped item: it ends when the count runs out or the
// item's slot no longer holds a live object.
void drop_wait() {
    const uint32_t dropped = obj_l(g_o, dummy::item);
    // The address is checked for 0 and for lying inside the image before the slot is read. The
    // count starts at 255, so an item that stays live holds the dummy, undrawn, for 255 frames.
    const bool live = dropped != 0 && image_contains(dropped, kObjectBytes) && obj_b(dropped, obj::active) != 0;
    if (b(repeat) != 0 && live) {
        set_b(repeat, b(repeat) - 1u);
        return;
    }
    on_object(obj_free_a);
}

void reaction() {
    switch (b(obj::sub_state3)) {
    case 0: first_reaction(); break;
    case 2: shake(); break;
    case 4:
        if (anim_step()) on_object(obj_free_a);
        else draw_me();
        break;
    case 6: slide(); break;
    case 8: drop_wait(); break;
    default: on_object(obj_free_a); break;
    }
}

}  // namespace

void dummy_print_values() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d0 = M68kRegs.D0;
    const uint32_t a1 = M68kRegs.A1;
    const uint32_t plane = image_address(kA5Bias + kTextPlane1);
    const uint16_t values[3] = {obj_w(o, obj::vitality), obj_w(o, obj::attack), obj_b(o, obj::hit_reaction)};
    for (int i = 0; i < 3; ++i) {
        // Cells are 4 bytes and run down a column, so adding 1 to the row moves 4 bytes on. The
        // third number is the raw hit_reaction: 0, 4 or 8.
        M68kRegs.A1 = plane + kColumnBytes * kDummyNumberColumn + 4u * (kDummyOverlayRow + i);
        m68k_set_low_w(M68kRegs.D0, values[i]);
        number2_put_capped();
    }
    M68kRegs.D0 = d0;
    M68kRegs.A1 = a1;
    M68kRegs.A0 = o;
}

void dummy_update() {
    if (!g_debug_aids) return unhandled_type_a();
    g_o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (b(obj::routine)) {
    case 0:
        if (b(obj::sub_state) == 0) setup();
        else edit_values();
        break;
    case 2: play(); break;
    case 4: reaction(); break;
    default: on_object(obj_free_a); break;
    }
    M68kRegs.A0 = g_o;
    M68kRegs.D7 = d7;
}

void spawn_d_type28_once() {
    if (!g_debug_aids || g_effect_viewer_flag != 0 || (g_debug_option_byte & 1) != 0) return;
    const uint32_t a1 = M68kRegs.A1;
    obj_alloc_d_low();
    // The flag is set only once a slot is obtained, so a full half-list leaves the next call free
    // to try again.
    if (m68k_cc()) {
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kViewerType);
        g_effect_viewer_flag = 1;
    }
    M68kRegs.A1 = a1;
}

}  // namespace tallowmere
