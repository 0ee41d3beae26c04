// The item object (item_object.h).
#include "games/tallowmere/program/items/item_object.h"

#include "games/tallowmere/data/animations/item_animations.h"
#include "games/tallowmere/program/enemies/throwers/item_thief.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/go_prompt.h"

namespace tallowmere {

using namespace items;

namespace {

// Runs an item from its making until it is taken or its time runs out. A spawn routine fills the
// slot, then item_update() dispatches on the routine byte: 0 is setup(), which goes straight on
// into lying(), 2 is lying() and 4 is taken(). lying() calls the hopper, common or ground movement
// that kItemKindTable names for the kind. When the common or ground one finds a touch, take() sets
// routine 4, and the hit result left in the object tells taken() which player gets the effect.
constexpr uint16_t kTypeG = 4, kTypeF = 212;
constexpr uint8_t kHopper = 0, kFirstGround = 12, kLastGround = 14, kAwardKind = 4, kLastThiefKind = 13;
constexpr uint8_t kFirstGlintKind = 5;
constexpr uint16_t kSoundHopperCall = 101;
constexpr int16_t kLeftWall = 32, kRightWall = 352, kMiddle = 192;
constexpr int kThrowTable = 11;
constexpr uint8_t kNoThiefStage = 4, kNarrowThrowStage = 15;

// Every type but 4 counts as list F. item_free() picks the pool to return the slot to by this
// test, so the type word must stay as it was when the slot was made.
bool in_list_f(uint32_t o) { return obj_w(o, obj::type) != kTypeG; }
uint8_t kind_of(uint32_t o) { return obj_b(o, item::kind); }

void item_free(uint32_t o) { on(o, in_list_f(o) ? obj_free_f : obj_free_g); }

void anim_start(uint32_t o, uint32_t table, int sequence) {
    M68kRegs.A4 = table;
    m68k_set_low_b(M68kRegs.D0, static_cast<uint32_t>(sequence));
    on(o, obj_anim_set);
}
// C set when the sequence ended.
bool anim_step(uint32_t o) {
    on(o, obj_anim_step);
    return m68k_cs();
}
void draw(uint32_t o) { on(o, draw_list3_add); }
void sound(uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    sound_command_push();
}
// Y below the ground after a move (the 16.16 long is negative).
bool below_ground(uint32_t o) { return static_cast<int32_t>(obj_l(o, obj::y)) < 0; }
// The hit result stays in the object after the test; taken() reads the player's bits from it on a
// later frame.
bool touched(uint32_t o) {
    on(o, obj_hit_check);
    return obj_w(o, obj::hit_result) != 0;
}
// sub_state3 has to be 0 here, because taken() uses it to tell the frame that gives the effect
// from the frames of the award figure's flight.
void take(uint32_t o) {
    obj_set_b(o, obj::routine, 4);
    obj_set_b(o, obj::sub_state, 0);
    obj_set_b(o, obj::sub_state2, 0);
    obj_set_b(o, obj::sub_state3, 0);
}

// The screen's side walls for a rising or falling item.
void side_walls(uint32_t o) {
    // An item is turned only while it moves towards the wall it has passed, so one already turned
    // is not turned back. With the camera at 100 the left wall is 132: an item at 130 moving at
    // -50 is put at 132 with +50.
    const int16_t vx = obj_ws(o, obj::vx), x = obj_ws(o, obj::x_pixel);
    if (vx < 0) {
        if (x < camera_x() + kLeftWall) {
            obj_set_w(o, obj::vx, static_cast<uint16_t>(-vx));
            obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x() + kLeftWall));
        }
    } else if (x > camera_x() + kRightWall) {
        obj_set_w(o, obj::vx, static_cast<uint16_t>(-vx));
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x() + kRightWall));
    }
}

// The list-F item's throw in a random direction.
void throw_out(uint32_t o) {
    // Directions run 0-31. The narrow stage folds them into 8-23: a draw of 29 becomes 13 + 8 =
    // 21.
    uint8_t direction = random_draw(0x8F1A, -26215) & 31;
    if (a5_b(kStageNumber) == kNarrowThrowStage) direction = static_cast<uint8_t>((direction & 15) + 8);
    obj_set_b(o, obj::direction, direction);
    m68k_set_low_w(M68kRegs.D0, kThrowTable);
    on(o, obj_set_motion_table_b);
    obj_set_w(o, obj::vy, (random_draw(0x8F1C, -26215) & 511) + 768u);
    obj_set_w(o, obj::ay, static_cast<uint16_t>(-32));
    if (kind_of(o) != kHopper) {
        // Items other than the hopper are kept from flying off the near side: one in the right
        // half moving right faster than 64, or in the left half moving left faster than 64, has
        // its X velocity reversed. The flip is set from the final velocity, so it comes after
        // this.
        const int16_t vx = obj_ws(o, obj::vx);
        const bool right_half = obj_ws(o, obj::x_pixel) > camera_x() + kMiddle;
        if ((right_half && vx > 64) || (!right_half && vx < -64)) obj_set_w(o, obj::vx, static_cast<uint16_t>(-vx));
    }
    obj_set_b(o, obj::flip, obj_ws(o, obj::vx) >= 0 ? 0x20 : 0);
}

void hopper_run(uint32_t o) {
    // First frame only. Sequence 1 is the airborne one, used when the hopper is thrown or is made
    // above the ground; a list-G hopper made at height 0 starts on sequence 0 and waits.
    if (obj_b(o, obj::sub_state) == 0) {
        obj_set_b(o, obj::sub_state, 2);
        obj_set_b(o, obj::flip, 0);
        obj_set_b(o, item::call_wait, 0);
        obj_set_b(o, obj::draw_flags, 2);
        if (obj_ws(o, obj::x_pixel) >= camera_x() + kMiddle) obj_set_b(o, obj::flip, 0x20);
        obj_set_b(o, item::hop_wait, random_draw(0x8F18, -26667) & 63);
        int sequence = 0;
        if (in_list_f(o)) {
            throw_out(o);
            sequence = 1;
        } else if (obj_w(o, obj::y_pixel) != 0) {
            obj_set_w(o, obj::ay, static_cast<uint16_t>(-32));
            sequence = 1;
        }
        anim_start(o, item_hopper_anim_table(), sequence);
    }
    // The counter starts at 0, so the call sounds on the first frame. Later gaps are drawn from
    // 48-175; a 48 is counted down for 48 frames and the sound comes on the 49th.
    const uint8_t call = obj_b(o, item::call_wait);
    if (call != 0) {
        obj_set_b(o, item::call_wait, call - 1u);
    } else {
        obj_set_b(o, item::call_wait, (random_draw(0x8F16, 26584) & 127) + 48u);
        sound(kSoundHopperCall);
    }
    // The animation's signal is the hopper's state: 0 waits for the next hop, 1 is in the air,
    // anything else plays the landing to its end and returns to sequence 0. The animation is
    // stepped here only in that last state.
    switch (obj_w(o, obj::anim_signal)) {
    case 0: {
        const uint8_t wait = obj_b(o, item::hop_wait);
        if (wait != 0) {
            obj_set_b(o, item::hop_wait, wait - 1u);
            return;
        }
        obj_set_b(o, item::hop_wait, random_draw(0x8F16, 30494) & 63);
        obj_set_w(o, obj::vy, (random_draw(0x8F18, 32410) & 511) | 512u);
        obj_set_w(o, obj::ay, static_cast<uint16_t>(-64));
        obj_set_w(o, obj::vx, static_cast<uint16_t>(obj_b(o, obj::flip) == 0 ? -384 : 384));
        anim_start(o, item_hopper_anim_table(), 1);
        return;
    }
    case 1:
        on(o, obj_move_xyz);
        probe_here(o);
        if (below_ground(o)) {
            // vy and ay may keep their old values, because the landing state does not move the
            // object and the next hop writes both afresh. vz is not written by a hop, so it is
            // cleared here.
            obj_set_l(o, obj::vz, 0);
            obj_set_l(o, obj::y, 0);
            anim_start(o, item_hopper_anim_table(), 2);
        }
        return;
    default:
        if (anim_step(o)) anim_start(o, item_hopper_anim_table(), 0);
    }
}

void common_run(uint32_t o) {
    if (obj_b(o, obj::sub_state) == 0) {
        obj_set_b(o, obj::sub_state, 2);
        obj_set_b(o, item::take_wait, 40);
        obj_set_b(o, obj::contact_target, 255);
        obj_set_b(o, obj::hit_flags, hit::kAgainstPlayers);
        obj_set_w(o, obj::vy, 1024);
        obj_set_w(o, obj::ay, static_cast<uint16_t>(-64));
        // The throw comes after the plain pop-up speeds because it replaces vy and ay with its own
        // for a list-F item.
        if (in_list_f(o)) throw_out(o);
        anim_start(o, item_kind_anim_table(kind_of(o) - 1), 0);
    }
    // A nonzero ay marks an item still in flight. Once it is 0, the movement, the map probe and
    // the wall test are all skipped.
    if (obj_w(o, obj::ay) != 0) {
        on(o, obj_move_xyz);
        probe_here(o);
        if (below_ground(o)) {
            obj_set_w(o, obj::y_pixel, 1);
            obj_set_l(o, obj::vy, 0);
            obj_set_l(o, obj::vz, 0);
        }
        side_walls(o);
    }
    if (obj_w(o, obj::anim_signal) == 0) anim_step(o);
    // For the first 40 frames the item cannot be taken; the touch test is first made on the 41st.
    const uint8_t wait = obj_b(o, item::take_wait);
    if (wait != 0) {
        obj_set_b(o, item::take_wait, wait - 1u);
        return;
    }
    if (touched(o)) take(o);
}

void ground_run(uint32_t o) {
    if (obj_b(o, obj::sub_state) == 0) {
        obj_set_b(o, obj::sub_state, 2);
        obj_set_b(o, obj::contact_target, 255);
        obj_set_b(o, obj::hit_flags, hit::kAgainstPlayers);
        obj_set_w(o, obj::vy, 1024);
        obj_set_w(o, obj::ay, static_cast<uint16_t>(-64));
        if (in_list_f(o)) throw_out(o);
        // Each ground kind owns two sequences in the table and starts on the first: kind 12 uses
        // 0, kind 13 uses 2, kind 14 uses 4.
        anim_start(o, item_ground_anim_table(), (kind_of(o) - kFirstGround) * 2);
    }
    if (obj_w(o, obj::ay) != 0) {
        on(o, obj_move_xyz);
        probe_here(o);
        if (below_ground(o)) {
            obj_set_l(o, obj::y, 0);
            obj_set_l(o, obj::vy, 0);
            obj_set_l(o, obj::vz, 0);
        }
        side_walls(o);
    } else if (obj_w(o, obj::anim_signal) == 0) {
        anim_step(o);
    }
    // There is no waiting time here; instead the item can be taken only at height 0, which
    // includes the frame it lands.
    if (obj_w(o, obj::y_pixel) == 0 && touched(o)) take(o);
}

void thief_roll(uint32_t o) {
    const uint8_t kind = kind_of(o);
    if (kind == kHopper || kind > kLastThiefKind) return;
    // These returns leave the wait untouched, so the countdown stands still on that stage and
    // during a boss fight and resumes afterwards.
    if (a5_b(kStageNumber) == kNoThiefStage || a5_b(kBossFight) != 0) return;
    const int16_t wait = obj_ws(o, item::roll_wait);
    if (wait < 0) return;
    if (wait != 0) {
        obj_set_w(o, item::roll_wait, static_cast<uint16_t>(wait - 1));
        return;
    }
    // setup() starts the wait at 180, so the first roll comes on the 181st call. Row 0 of the
    // table calls the thief on 2 draws in 16; otherwise the wait becomes 120 and row 1 decides
    // with 10 in 16, after which the interval of -1 ends the rolls. A roll made while a thief is
    // present counts as used, though nothing is drawn.
    const uint8_t roll = obj_b(o, item::rolls);
    if (roll >= kThiefRollTable.size()) {  // no row for it: the rolls are over
        obj_set_w(o, item::roll_wait, 0xFFFF);
        return;
    }
    if (a5_b(kThiefPresent) == 0 && a5_b(kThiefCount) < 8) {
        if (kThiefRollTable[roll][random_draw(0x8F1C, -30442) & 15] != 0) {
            // Closed before the call, so an item asks for a thief once even if list A is full and
            // none appears.
            obj_set_w(o, item::roll_wait, 0xFFFF);
            spawn_a_type72();
            return;
        }
    }
    obj_set_w(o, item::roll_wait, static_cast<uint16_t>(kThiefIntervals[roll]));
    obj_set_b(o, item::rolls, roll + 1u);
}

void lying(uint32_t o) {
    switch (kItemKindTable[kind_of(o)].run) {
    case ItemRun::hopper: hopper_run(o); break;
    case ItemRun::common: common_run(o); break;
    case ItemRun::ground: ground_run(o); break;
    }
    obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) & ~1u);
    // Bit 0 of the draw flags is cleared every frame and set only on the frame the counter goes
    // from 1 to 0. The next frame draws a new gap of 16-79.
    if (kind_of(o) >= kFirstGlintKind) {
        const uint8_t glint = obj_b(o, item::glint);
        if (glint != 0) {
            obj_set_b(o, item::glint, glint - 1u);
            if (glint == 1) obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) | 1u);
        } else {
            obj_set_b(o, item::glint, (random_draw(0x8F16, 14365) & 63) + 16u);
        }
    }
    on(o, obj_offscreen_check);
    const uint16_t life = obj_w(o, item::life);
    if (life == 0) {
        item_free(o);
        return;
    }
    obj_set_w(o, item::life, life - 1u);
    // In the last 200 frames the even counts return early, which makes the item flicker. The
    // thief's wait is not counted on those frames either, so a roll still due comes later.
    if (life - 1u < 200 && ((life - 1u) & 1) == 0) return;
    thief_roll(o);
    draw(o);
}

void setup(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, item::rolls, 0);
    obj_set_b(o, item::glint, 0);
    obj_set_b(o, obj::shadow, 3);
    obj_set_b(o, obj::draw_flags, 0);
    obj_set_b(o, obj::palette, 6);
    obj_set_w(o, item::roll_wait, 180);
    obj_set_w(o, item::life, kItemKindTable[kind_of(o)].lifetime);
    const int16_t x = obj_ws(o, obj::x_pixel);
    // X is brought between the side walls before the probe, which reads the map at that X.
    if (x < camera_x() + kLeftWall) obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x() + kLeftWall));
    else if (x > camera_x() + kRightWall) obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x() + kRightWall));
    probe_here(o);
    lying(o);
}

// The effect by the kind's class; a vitality item taken at full vitality
// and the mystery item go round again as the kind they become.
void taken(uint32_t o) {
    if (obj_b(o, obj::sub_state3) != 0) {
        on(o, obj_move_xy);
        if (anim_step(o)) item_free(o);
        else draw(o);
        return;
    }
    // Three rounds cover the longest chain: a mystery item (14) draws kind 5, the player is at
    // full vitality so it becomes kind 4, and the third round gives the score award.
    for (int round = 0; round < 3; ++round) {
        obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) & ~1u);
        obj_set_l(o, obj::vx, 0);
        obj_set_l(o, obj::vz, 0);
        const ItemKind& kind = kItemKindTable[kind_of(o)];
        if (kind.sound != 0) sound(kind.sound);
        const uint16_t bits = obj_w(o, obj::hit_result) & 0x300;
        switch (kind.effect_class) {
        case 0: {
            const uint32_t p = player_of(bits);
            const int16_t maximum = static_cast<int16_t>(m68k_read_w(p + pr::kMaxVitality));
            // Fullness has to be judged before the amount is added, or an item that just filled
            // the player would also turn into an award. `kind` still refers to the old row, so its
            // amount is added even at full vitality and a class-3 player's excess reaches the
            // others.
            if (static_cast<int16_t>(m68k_read_w(p + pr::kVitality)) == maximum) obj_set_b(o, item::kind, kAwardKind);
            M68kRegs.A1 = p;
            M68kRegs.D0 = kind.amount == -1 ? maximum : kind.amount;
            item_add_vitality();
            if (kind_of(o) != kAwardKind) {
                item_free(o);
                return;
            }
            break;
        }
        case 2: obj_set_b(o, item::kind, kMysteryTable[random_draw(0x8F16, 31029) & 31]); break;
        case 1:
            obj_set_b(o, obj::sub_state3, 2);
            obj_set_w(o, obj::vy, 256);
            obj_set_w(o, obj::ay, 0);
            // The amounts in the table are below 256, so they fit under the player bits: 0x100
            // with an amount of 18 gives 0x112.
            m68k_set_low_w(M68kRegs.D0, bits | static_cast<uint16_t>(kind.amount));
            {
                const uint32_t a0 = M68kRegs.A0;
                score_award_queue_push();
                M68kRegs.A0 = a0;
            }
            anim_start(o, item_award_anim_table(), kind.animation);
            return;
        default: item_free(o); return;
        }
    }
    item_free(o);  // a kind table that goes round for ever (damaged data)
}

void spawn_item(M68kRoutine alloc, uint16_t type) {
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    alloc();
    if (m68k_cs()) return;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    obj_set_w(o, obj::x_pixel, m68k_low_w(d0));
    obj_set_w(o, obj::y_pixel, m68k_low_w(d1));
    obj_set_w(o, obj::z_pixel, m68k_low_w(d2));
    // D3 is read after the allocation, so the allocator must leave it alone, while the position
    // was copied beforehand.
    obj_set_b(o, item::kind, m68k_low_b(M68kRegs.D3));
    M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2;
    M68kRegs.C = 0;
}

}  // namespace

void spawn_g_type4() { spawn_item(obj_alloc_g, kTypeG); }
void spawn_f_type212() { spawn_item(obj_alloc_f, kTypeF); }

void item_update() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    // A kind the tables do not have (damaged data) is freed unrun.
    if (kind_of(o) >= kItemKinds) {
        item_free(o);
    } else {
        switch (obj_b(o, obj::routine)) {
        case 0: setup(o); break;
        case 2: lying(o); break;
        case 4: taken(o); break;
        default: item_free(o); break;
        }
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

void item_add_vitality() {
    const uint32_t p = M68kRegs.A1;
    const int16_t maximum = static_cast<int16_t>(m68k_read_w(p + pr::kMaxVitality));
    // The sum is formed in 32 bits from two signed words, so it cannot wrap. A vitality of 90 with
    // a maximum of 100 and an amount of 24 gives 114: the player is set to 100 and the excess is
    // 14.
    const int32_t raised = static_cast<int16_t>(m68k_read_w(p + pr::kVitality)) + static_cast<int16_t>(M68kRegs.D0);
    if (raised <= maximum) {
        m68k_write_w(p + pr::kVitality, static_cast<uint16_t>(raised));
        return;
    }
    m68k_write_w(p + pr::kVitality, static_cast<uint16_t>(maximum));
    constexpr uint8_t kSharingClass = 3;
    if ((m68k_read_b(p + pr::kClass) & 15) != kSharingClass) return;
    const int32_t excess = raised - maximum;
    const uint8_t self = m68k_read_b(p + pr::kIndex);
    // Each receiver gets the whole excess, not a share of it. Class-3 players are skipped, so the
    // inner call never reaches this loop and the recursion stops one level down. A1 is put back
    // afterwards; D0 is not.
    for (int n = 0; n < kPlayerCount; ++n) {
        if (n == self) continue;
        const uint32_t other = a5_address(player_record(n));
        if (m68k_read_b(other + pr::kActive) == 0 || m68k_read_b(other + 4) >= 4) continue;
        if ((m68k_read_b(other + pr::kClass) & 15) == kSharingClass) continue;
        M68kRegs.A1 = other;
        M68kRegs.D0 = excess;
        item_add_vitality();
    }
    M68kRegs.A1 = p;
}

}  // namespace tallowmere
