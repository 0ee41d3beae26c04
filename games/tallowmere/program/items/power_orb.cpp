// The power-up orb (power_orb.h).
#include "games/tallowmere/program/items/power_orb.h"

#include "games/tallowmere/data/animations/item_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

using namespace items;

// Carries an orb from floating pickup to running spell. orb_update() dispatches on the routine
// byte: 0 setup(), 2 floating(), 4 spell(). A player's touch, found in contact(), starts spell(),
// whose sub_state3 goes from 0 (start) to 2 (ring and flash), 4 (the casts) and, for kind 2, 6
// (waiting for the countdown). An orb with its weak word set skips the floating and the flash. The
// start of a spell sets kFreezeByte and orb_end() clears it, so a spell has to finish through
// orb_end().
const std::array<OrbSpell, kOrbKinds> kOrbSpells = {{{1, 3, 17}, {2, 4, 17}, {3, 8, 17}, {3, 4, 17}, {3, 4, 9}}};

// The row is the taker's level and the column is casts_left & 7. casts_left counts down, so a row
// is read from its higher columns towards the first.
const std::array<std::array<uint8_t, 8>, 12> kOrbRockVariants = {{
    {0, 0, 1, 0, 0, 1, 0, 0},
    {0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 0, 0, 1},
    {0, 1, 0, 0, 1, 0, 0, 1},
    {1, 1, 0, 0, 0, 0, 0, 1},
    {0, 0, 1, 0, 1, 0, 0, 1},
    {1, 0, 1, 0, 1, 0, 1, 0},
    {0, 1, 1, 0, 0, 0, 1, 1},
    {1, 1, 0, 0, 1, 0, 1, 0},
    {0, 1, 0, 1, 1, 0, 2, 0},
    {1, 1, 0, 2, 0, 0, 0, 0},
    {2, 0, 0, 1, 1, 0, 0, 1},
}};

namespace {

constexpr uint8_t kQuakeDone = 255;
constexpr uint16_t kSoundStruck = 126, kSoundRing = 122, kSoundFlash = 104;
constexpr uint16_t kShakeFrames = 180;
constexpr uint16_t kListCCount = 40, kListACount = 32;
constexpr uint16_t kTakeSubModeLimit = 8;

uint8_t kind_of(uint32_t o) { return obj_b(o, orb::kind); }
// Indexes the table unchecked; orb_update() has already turned away kinds that have no row.
const OrbSpell& spell_of(uint32_t o) { return kOrbSpells[kind_of(o)]; }
// The taker is not stored anywhere else: it is decoded from the hit result at every cast, so that
// field must keep its value until the spell is over.
uint32_t taker_of(uint32_t o) { return player_of(obj_w(o, obj::hit_result)); }

void draw(uint32_t o) { on(o, draw_list3_add); }
void sound(uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    sound_command_push();
}

// Eight objects of a spawner at directions 0, 4, ..., 28.
void eight_at_orb(uint32_t o, M68kRoutine spawner, bool direction_in_d3) {
    // The position is loaded again on each pass because the spawner works on the same registers. A
    // spawner that wants the direction in D0 gets it in place of X.
    for (uint32_t d = 0; d < 32; d += 4) {
        position_to_d0_d2(o);
        if (direction_in_d3) {
            m68k_set_low_b(M68kRegs.D3, d);
            m68k_set_low_b(M68kRegs.D4, 2);
        } else {
            M68kRegs.D0 = static_cast<int32_t>(d);
        }
        on(o, spawner);
    }
}

// For an orb whose spell has begun. One that runs out while floating has not set the byte and is
// freed directly.
void orb_end(uint32_t o) {
    a5_wb(kFreezeByte, 0);
    on(o, obj_free_g);
}

void glint_and_trail(uint32_t o) {
    obj_set_b(o, obj::draw_flags, 0);
    const uint8_t glint = obj_b(o, orb::glint);
    if (glint != 0) {
        obj_set_b(o, orb::glint, glint - 1u);
        // The glint shows for two frames, when the counter reaches 1 and 0; then a new gap of
        // 16-79 is drawn.
        if (glint - 1u <= 1) obj_set_b(o, obj::draw_flags, 1);
    } else {
        obj_set_b(o, orb::glint, (random_draw(0x8F18, -32295) & 63) + 16u);
    }
    const uint8_t trail = obj_b(o, orb::trail);
    if (trail != 0) {
        obj_set_b(o, orb::trail, trail - 1u);
        // One trail object on every even count, so a trail of 30 leaves 15 of them.
        if ((trail & 1) == 0) {
            position_to_d0_d2(o);
            m68k_set_low_b(M68kRegs.D3, 31);
            M68kRegs.D4 = 0;
            on(o, spawn_f_type160);
        }
    }
}

// The drift, held to half a pixel a frame, the turns at the screen's sides
// and the walls, and the bob between heights 24 and 40.
void drift(uint32_t o) {
    on(o, obj_move_xy);
    probe_here(o);
    // Clearing the attribute here means that none of the wall values tested below can match.
    if (M68kRegs.D2 == 0) obj_set_b(o, obj::map_attr, 0);
    int16_t vx = obj_ws(o, obj::vx), ax = obj_ws(o, obj::ax);
    // setup() leaves both at 0, so this is also what sets a new orb moving, to the right.
    if (vx == 0 && ax == 0) ax = 16;
    // With ax along the motion, 128 is a ceiling; with ax against it, 128 is a floor. An orb
    // knocked away at 1024 with ax -16 therefore slows to 128 and stays there instead of stopping.
    if (vx >= 0) {
        if (ax >= 0 ? vx > 128 : vx < 128) vx = 128;
    } else {
        if (ax < 0 ? vx < -128 : vx > -128) vx = -128;
    }
    const uint8_t attr = obj_b(o, obj::map_attr);
    const int16_t cx = camera_x();
    int16_t x = obj_ws(o, obj::x_pixel);
    if (vx >= 0) {
        // Attributes 7 and 11 turn an orb moving right, 5 and 9 one moving left, just as the
        // screen limits do.
        if (attr == 7 || attr == 11 || x > cx + 368) {
            if (x > cx + 368) x = static_cast<int16_t>(cx + 368);
            ax = -16;
            vx = static_cast<int16_t>(-vx);
            // After the turn ax opposes the new motion, which the speed rule above holds at -128.
            // An orb with vx 0 keeps ax -16 and so starts off to the left.
            if (vx < 0) ax = 16;
        } else if (x > cx + 320) {
            ax = -16;
        }
    } else {
        if (attr == 5 || attr == 9 || x < cx + 16) {
            if (x < cx + 16) x = static_cast<int16_t>(cx + 16);
            ax = -16;
            vx = static_cast<int16_t>(-vx);
        } else if (x < cx + 112) {
            ax = 16;
        }
    }
    // Catches an orb moving right that the camera has left behind; the branch for leftward motion
    // has its own limit at +16.
    if (x < cx - 16) x = static_cast<int16_t>(cx - 16);
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
    obj_set_w(o, obj::ax, static_cast<uint16_t>(ax));
    int16_t vy = obj_ws(o, obj::vy);
    const int16_t height = obj_ws(o, obj::y_pixel);
    if (vy < 0) {
        // The speed limit zeroes ay, and only then does the height test set it again. In the other
        // order, an orb at full speed would lose the push that turns it round.
        if (vy < -128) vy = -128, obj_set_w(o, obj::ay, 0);
        if (height <= 24) obj_set_w(o, obj::ay, 8);
    } else {
        if (vy > 128) vy = 128, obj_set_w(o, obj::ay, 0);
        if (height >= 40) obj_set_w(o, obj::ay, static_cast<uint16_t>(-8));
    }
    obj_set_w(o, obj::vy, static_cast<uint16_t>(vy));
}

void spell(uint32_t o);

// Touched by a player's body: the spell; struck by an attack: knocked away.
// True when the frame ends here.
bool contact(uint32_t o) {
    obj_set_b(o, obj::hit_flags, hit::kAgainstAttacks | hit::kAgainstPlayers);
    // The guard works in two stages. From 60, the first 45 frames make no hit test at all, the
    // next 15 test attacks only, and after that a player's touch counts too. The 30 set by a
    // strike gives 15 frames of each.
    const uint8_t guard = obj_b(o, orb::guard);
    if (guard != 0) {
        obj_set_b(o, orb::guard, guard - 1u);
        if (guard - 1u > 14) return false;
        obj_set_b(o, obj::hit_flags, hit::kAgainstAttacks);
    }
    on(o, obj_hit_check);
    const uint16_t result = obj_w(o, obj::hit_result);
    if (result == 0) return false;
    // When the result carries the attack bit the orb is knocked away, so the spell starts only on
    // a touch without it.
    if ((result & kHitByAttack) == 0) {
        obj_set_b(o, obj::routine, 4);
        obj_set_b(o, obj::sub_state3, 0);
        spell(o);
        return true;
    }
    obj_set_b(o, orb::guard, 30);
    obj_set_b(o, orb::trail, 30);
    sound(kSoundStruck);
    int16_t vx = 1024, ax = -16;
    const uint32_t striker = player_of(result);
    // The orb flies away from the striker: to the left when the striker is level with it or to its
    // right. ax is set against the flight so that drift() slows it.
    if (static_cast<int16_t>(m68k_read_w(striker + obj::x_pixel)) >= obj_ws(o, obj::x_pixel)) vx = -vx, ax = -ax;
    obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
    obj_set_w(o, obj::ax, static_cast<uint16_t>(ax));
    return false;
}

void floating(uint32_t o) {
    glint_and_trail(o);
    drift(o);
    if (contact(o)) return;
    const uint16_t life = obj_w(o, orb::life);
    if (life != 0) {
        const uint16_t v = static_cast<uint16_t>(life - 1u);
        obj_set_w(o, orb::life, v);
        if (v == 0) {
            eight_at_orb(o, spawn_e_type4, true);
            on(o, obj_free_g);
            return;
        }
        if (v < 180) {
            // In the last 180 frames the orb is left undrawn one frame in eight, then one in four
            // below 120 and one in two below 60. At 176, for instance, 176 & 7 is 0 and the frame
            // is skipped.
            const uint16_t mask = v < 60 ? 1 : v < 120 ? 3 : 7;
            if ((v & mask) == 0) return;
        }
    }
    draw(o);
}

void setup(uint32_t o) {
    // A weak orb goes to its spell on its first update; the taker comes from the hit result that
    // spawn_g_type0_taken() wrote into the slot.
    if (obj_w(o, orb::weak) != 0) {
        obj_set_b(o, obj::routine, 4);
        spell(o);
        return;
    }
    obj_set_b(o, obj::routine, 2);
    for (uint32_t f : {obj::on_screen, orb::cleared, orb::trail, orb::glint}) obj_set_b(o, f, 0);
    obj_set_b(o, obj::draw_flags, 0);
    obj_set_b(o, obj::palette, 6);
    obj_set_b(o, orb::guard, 60);
    obj_set_w(o, orb::life, 1560);
    obj_set_b(o, obj::hit_flags, hit::kAgainstAttacks | hit::kAgainstPlayers);
    obj_set_b(o, obj::contact_target, 255);
    obj_set_b(o, obj::hit_reaction, 8);
    obj_set_b(o, obj::shadow, 3);
    for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::vz, obj::az}) obj_set_w(o, f, 0);
    obj_set_w(o, obj::ay, 8);
    M68kRegs.A4 = orb_anim_table();
    m68k_set_low_b(M68kRegs.D0, kind_of(o));
    on(o, obj_anim_set);
    floating(o);
}

// Kind 2's floor point: from camera Y + 232 up past the walls, at most 8
// cells; the orb moves there and a rock falls towards it.
void rock_cast(uint32_t o, uint32_t taker) {
    const int16_t x = static_cast<int16_t>(camera_x() + 64 + (random_draw(0x8F18, -29785) & 255));
    int16_t depth = static_cast<int16_t>(camera_y() + 232);
    // Attributes 4-11 count as wall, and each one found adds 16 to the depth: with camera Y at 0
    // the search tries 232, 248 and so on, and settles on 360 if all eight are walls.
    for (int i = 0; i < 8; ++i) {
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(depth));
        stage_map_attr();
        const uint8_t attr = m68k_low_b(M68kRegs.D2);
        if (attr < 4 || attr > 11) break;
        depth = static_cast<int16_t>(depth + 16);
    }
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(depth - (random_draw(0x8F1A, 22461) & 31)));
    probe_here(o);
    // A level past the table's last row takes the last row.
    const uint8_t level = m68k_read_b(taker + pr::kLevel);
    const auto& row = kOrbRockVariants[level < kOrbRockVariants.size() ? level : kOrbRockVariants.size() - 1];
    // The rock is made 256 to the right of the orb and at height 256, so it has to travel left as
    // well as down.
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel) + 256u);
    m68k_set_low_w(M68kRegs.D1, 256);
    m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
    m68k_set_low_b(M68kRegs.D3, row[obj_b(o, orb::casts_left) & 7]);
    M68kRegs.A2 = taker;
    on(o, spawn_attack_type20);
}

void cast(uint32_t o) {
    const uint32_t taker = taker_of(o);
    const uint8_t kind = kind_of(o);
    if (kind == 2) {
        rock_cast(o, taker);
        return;
    }
    orb_find_target();
    const bool found = m68k_low_w(M68kRegs.D0) == 0;
    // A3 = 0 says there is no target. Kinds 0 and 1 cast all the same; kinds 3 and 4 make nothing,
    // but the cast still counts as used.
    if (!found) M68kRegs.A3 = 0;
    M68kRegs.A2 = taker;
    if (kind == 0) on(o, spawn_attack_type12);
    else if (kind == 1) on(o, spawn_attack_type16);
    else if (found) {
        M68kRegs.D0 = kind == 4 ? 1 : 0;
        on(o, spawn_attack_type24);
    }
}

void casts(uint32_t o) {
    if (kind_of(o) == 2) {
        // Set to 16 at the start of the spell. The count of 1 starts the shake and stores 255,
        // which keeps it from starting again.
        const uint8_t quake = obj_b(o, orb::quake_wait);
        if (quake != kQuakeDone && quake != 0) {
            obj_set_b(o, orb::quake_wait, quake - 1u);
            if (quake == 1) {
                obj_set_b(o, orb::quake_wait, kQuakeDone);
                m68k_set_low_w(M68kRegs.D0, kShakeFrames);
                countdown_set_min_kind3();
            }
        }
    }
    const uint8_t wait = obj_b(o, orb::cast_wait);
    if (wait != 0) {
        obj_set_b(o, orb::cast_wait, wait - 1u);
        return;
    }
    // One less than the interval, since the casting frame counts too: an interval of 17 waits 16
    // frames and casts on the 17th.
    obj_set_b(o, orb::cast_wait, spell_of(o).interval - 1u);
    cast(o);
    // Tested after the cast, and loaded with one less than the number of casts: for three it reads
    // 2, 1, 0 and the spell ends with the third.
    const uint8_t left = obj_b(o, orb::casts_left);
    if (left != 0) {
        obj_set_b(o, orb::casts_left, left - 1u);
        return;
    }
    if (kind_of(o) != 2) {
        orb_end(o);
        return;
    }
    // Kind 2 stays alive until the countdown reaches 0, so the freeze byte stays set while the
    // shake lasts.
    obj_set_b(o, obj::sub_state3, 6);
    if (a5_rw(kCountdown) == 0) orb_end(o);
}

void spell(uint32_t o) {
    switch (obj_b(o, obj::sub_state3)) {
    case 0: {
        obj_set_b(o, obj::routine, 4);
        obj_set_b(o, obj::sub_state3, 2);
        obj_set_b(o, orb::cast_wait, 0);
        obj_set_b(o, orb::ring_wait, 5);
        obj_set_b(o, orb::casts_left, spell_of(o).casts - 1u);
        if (kind_of(o) == 2) obj_set_b(o, orb::quake_wait, 16);
        a5_wb(kFreezeByte, spell_of(o).effect);
        // A weak orb has no ring, no flash and no hold on the player: it clears list C and makes
        // its first cast in this same frame.
        if (obj_w(o, orb::weak) != 0) {
            obj_set_b(o, obj::sub_state3, 4);
            on(o, orb_clear_list_c);
            casts(o);
            return;
        }
        const uint32_t p = taker_of(o);
        // Only an active player in the control mode, below the sub-mode limit, is put into the
        // scripted mode; a player doing anything else is not interrupted.
        if (m68k_read_b(p + pl::kActive) != 0 && m68k_read_b(p + pl::kMode) == kModeControl &&
            m68k_read_b(p + pl::kSubMode) < kTakeSubModeLimit)
            m68k_write_l(p + pl::kMode, player_mode_long(kModeScripted, 8, 0, 0));
        for (uint32_t f : {obj::vx, obj::ax, obj::vz, obj::az}) obj_set_w(o, f, 0);
        obj_set_b(o, obj::draw_flags, 0);
        return;
    }
    case 2: {
        obj_set_l(o, obj::vy, 0);
        // The orb is drawn still for five frames, and the ring and flash come on the sixth.
        const uint8_t ring = obj_b(o, orb::ring_wait);
        if (ring != 0) {
            obj_set_b(o, orb::ring_wait, ring - 1u);
            draw(o);
            return;
        }
        eight_at_orb(o, spawn_e_type40, false);
        sound(kSoundRing);
        // This call sleeps the task 15 times, so the casts begin only after the flash has
        // finished.
        on(o, orb_flash);
        obj_set_b(o, obj::sub_state3, 4);
        return;
    }
    case 4: casts(o); return;
    case 6:
        if (a5_rw(kCountdown) == 0) orb_end(o);
        return;
    default: orb_end(o); return;
    }
}

void spawn_orb(uint16_t weak) {
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    obj_alloc_g();
    if (m68k_cs()) return;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, 0);
    obj_set_w(o, obj::x_pixel, m68k_low_w(d0));
    obj_set_w(o, obj::y_pixel, m68k_low_w(d1));
    obj_set_w(o, obj::z_pixel, m68k_low_w(d2));
    obj_set_b(o, orb::kind, m68k_low_b(M68kRegs.D3));
    obj_set_w(o, orb::weak, weak);
    M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2;
    M68kRegs.C = 0;
}

}  // namespace

void spawn_g_type0() { spawn_orb(0); }

void spawn_g_type0_taken() {
    spawn_orb(1);
    if (m68k_cs()) return;
    // Stands in for a touch: bits 8-9 of D5 name the taker. D3 and D5 are read after the
    // allocation, so both must come through it unchanged.
    obj_set_w(M68kRegs.A1, obj::hit_result, m68k_low_w(M68kRegs.D5));
    // Set at once, without waiting for the orb's first update.
    a5_wb(kFreezeByte, m68k_low_b(M68kRegs.D3) + 1u);
}

void special_attack_spawn() {
    const uint32_t p = M68kRegs.A0;
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    m68k_set_low_w(M68kRegs.D0, obj_w(p, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(p, obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, obj_w(p, obj::z_pixel));
    spawn_g_type0_taken();
    M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2;
    M68kRegs.A0 = p;
}

void orb_update() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    // A kind the spell table does not have (damaged data): nothing is cast.
    if (kind_of(o) >= kOrbKinds) {
        // Only an orb in its spell clears the byte. A floating one leaves it alone, as the value
        // may belong to another orb's spell.
        if (obj_b(o, obj::routine) == 4) a5_wb(kFreezeByte, 0);
        on(o, obj_free_g);
    } else {
        switch (obj_b(o, obj::routine)) {
        case 0: setup(o); break;
        case 2: floating(o); break;
        case 4: spell(o); break;
        default: orb_end(o); break;
        }
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

void orb_find_target() {
    // Takes the first slot that qualifies, not the nearest object. It must be active, with
    // vitality and a hitbox, vulnerable and without a hit marker. When none does, A3 is left as it
    // was and D0 is 1.
    for (uint16_t i = 0; i < kListACount; ++i) {
        const uint32_t a = a5_address(static_cast<uint16_t>(kListASlots + kObjectBytes * i));
        if (obj_b(a, obj::active) == 0 || obj_w(a, obj::vitality) == 0 || obj_w(a, obj::hitbox) == 0) continue;
        if ((obj_b(a, obj::hit_flags) & hit::kVulnerable) == 0 || obj_b(a, obj::hit_marker) != 0) continue;
        M68kRegs.A3 = a;
        M68kRegs.D0 = 0;
        M68kRegs.result = 0, M68kRegs.V = 0;
        return;
    }
    M68kRegs.D0 = 1;
    M68kRegs.result = 1, M68kRegs.V = 0;
}

void orb_flash() {
    const uint32_t o = M68kRegs.A0;
    sound(kSoundFlash);
    const uint16_t kept = m68k_read_w(image_address(kFlashColour));
    for (uint16_t s = 0; s < 16; ++s) {
        // The same level goes into the three low digits while the top digit is kept: 0xF000 at
        // step 5 becomes 0xF555.
        m68k_write_w(image_address(kFlashColour), (kept & 0xF000u) | (s * 0x111u));
        a5_wl(kLayer1CameraY, 0);
        if ((s & 1) != 0) a5_ww(kLayer1CameraY + 2, 256);
        // The last step does not sleep; the colour and the layer's position are restored straight
        // after it.
        if (s == 15) break;
        // The whole register set is kept across the sleep, since D0 carries the sleep count and
        // the task's registers must survive the wait.
        const M68kRegisterFile regs = M68kRegs;
        M68kRegs.D0 = 1;
        task_sleep();
        M68kRegs = regs;
    }
    m68k_write_w(image_address(kFlashColour), kept);
    a5_wl(kLayer1CameraY, 0);
    // orb_clear_list_c() finds the taker's bits through A0.
    M68kRegs.A0 = o;
    orb_clear_list_c();
}

void orb_clear_list_c() {
    // Each object is marked as hit by the taker: player bits of 0x100 give 0x1C0.
    const uint16_t bits = (obj_w(M68kRegs.A0, obj::hit_result) & 0x300) | 0xC0;
    for (uint16_t i = 0; i < kListCCount; ++i) {
        const uint32_t c = a5_address(static_cast<uint16_t>(kListCSlots + kObjectBytes * i));
        if (obj_b(c, obj::active) == 0) continue;
        // Objects already in routine 4 or above keep their step, so an ending under way does not
        // start over; they still lose their vitality and attack.
        if (obj_b(c, obj::routine) < 4) {
            obj_set_b(c, obj::routine, 4);
            obj_set_b(c, obj::sub_state, 0);
            obj_set_b(c, obj::sub_state2, 0);
            obj_set_b(c, obj::sub_state3, 0);
        }
        obj_set_w(c, obj::vitality, 0);
        obj_set_w(c, obj::attack, 0);
        obj_set_w(c, obj::hit_result, bits);
    }
}

void orb_flash_layer_reset() {
    // Each map entry is four bytes, written as two words. The camera long zeroed at the end is the
    // one orb_flash() switches between 0 and 256.
    for (int e = 0; e < kFlashLayerEntries; ++e) {
        m68k_write_w(image_address(kFlashLayerMap + 4u * e), 0xC011);
        m68k_write_w(image_address(kFlashLayerMap + 4u * e + 2), 0);
    }
    a5_wl(0x9208, 0);
    a5_wl(kLayer1CameraY, 0);
}

}  // namespace tallowmere
