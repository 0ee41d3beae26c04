// The equipment upgrade (equipment_upgrade.h).
#include "games/tallowmere/program/items/equipment_upgrade.h"

#include "games/tallowmere/data/animations/item_animations.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

using namespace items;

// Makes equipment pickups, one for each player who can use the offered level, and runs them until
// they are taken or dropped. The spawn routine first counts the qualifying players, then fills one
// object per player with owner, level and place. Each object's first update runs setup, which
// throws it upward, and later ones run waiting, which moves, tests and draws it. The contact
// target ties a pickup to its owner, so obj_hit_check reports no other player.
const std::array<std::array<int16_t, 3>, 3> kUpgradeSpread = {{{0, 0, 0}, {0, 256, -256}, {320, 0, -320}}};

namespace {

constexpr uint16_t kSoundTaken = 24;
constexpr uint16_t kCrateType = 32;
constexpr uint8_t kDroppedCrate = 9;
constexpr uint32_t kCrateLinks = 98;
constexpr uint16_t kListDCount = 20;
constexpr uint8_t kScoreItem = 1;
constexpr uint8_t kTakeSubModeLimit = 8;

uint32_t level_field(uint8_t slot) { return slot == 0 ? pr::kWeapon : pr::kArmour; }

bool dropped_crate(uint32_t a0) {
    // The address is checked against the slot list, including its alignment, before fields are
    // read, because the caller's A0 need not be a crate. Only a match gets links written into it.
    const uint32_t first = a5_address(kListDSlots);
    if (a0 < first || a0 >= first + kObjectBytes * kListDCount || (a0 - first) % kObjectBytes != 0) return false;
    return obj_w(a0, obj::type) == kCrateType && obj_b(a0, 54) == kDroppedCrate;
}

bool can_take(uint32_t p) {
    // Also keeps a player who is already in the scripted take, or in a higher sub-mode, from
    // taking a second pickup.
    return m68k_read_b(p + pl::kMode) == kModeControl && m68k_read_b(p + pl::kSubMode) < kTakeSubModeLimit;
}

void taken(uint32_t o, uint32_t p) {
    m68k_set_low_w(M68kRegs.D0, kSoundTaken);
    sound_command_push();
    const uint8_t slot = obj_b(o, upgrade::slot);
    // The player's field holds one more than the offered level: an offer of 2 stores 3, so the
    // same offer no longer qualifies this player.
    m68k_write_b(p + level_field(slot), obj_b(o, upgrade::level) + 1u);
    if (can_take(p)) {
        m68k_write_l(p + pl::kMode, player_mode_long(kModeScripted, 8, 0, slot));
        on(p, player_stats_update);
    }
    on(o, obj_free_g);
}

void waiting(uint32_t o) {
    bool rising = false;
    // Acceleration stands for being in flight; once it is 0, movement and the clamp to the camera
    // are skipped.
    if (obj_w(o, obj::ay) != 0) {
        on(o, obj_move_xy);
        probe_here(o);
        if (static_cast<int32_t>(obj_l(o, obj::y)) < 0) {
            obj_set_w(o, obj::y_pixel, 1);
            // Each long write clears the velocity and the word after it, which for the vertical
            // one ends the flight.
            obj_set_l(o, obj::vx, 0);
            obj_set_l(o, obj::vy, 0);
        }
        // With the camera at 100, X is held between 116 and 468, so a pickup thrown near an edge
        // comes down within reach.
        const int16_t x = obj_ws(o, obj::x_pixel), left = static_cast<int16_t>(camera_x() + 16),
                      right = static_cast<int16_t>(camera_x() + 368);
        if (x < left) obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(left));
        else if (x > right) obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(right));
        // Only a rise in the air holds the owner test off: once it has landed
        // (its velocity 0, no acceleration left) it can be taken.
        rising = obj_ws(o, obj::vy) >= 0 && obj_w(o, obj::ay) != 0;
    }
    // The owner tests run on one frame in four, and D7 shifts which one: with D7 = 1 they run when
    // the frame count ends in binary 11.
    if (!rising && ((a5_rw(kModeFrames) + static_cast<uint16_t>(M68kRegs.D7)) & 3) == 0) {
        const uint8_t owner = obj_b(o, upgrade::owner) & 3;
        // Owner 3 borrows the first record so that the reads below stay in range; the test after
        // them then frees the object.
        const uint32_t p = a5_address(player_record(owner < kPlayerCount ? owner : 0));
        const int8_t has = static_cast<int8_t>(m68k_read_b(p + level_field(obj_b(o, upgrade::slot))));
        // Player 4 does not exist: an owner byte of 3 (damaged) is gone.
        if (owner >= kPlayerCount || m68k_read_b(p + pl::kActive) == 0 || has > obj_b(o, upgrade::level) + 1) {
            on(o, obj_free_g);
            return;
        }
        if (can_take(p)) {
            // The result word is fresh only after this call, and anything nonzero in it means the
            // owner touched the pickup.
            on(o, obj_hit_check);
            if (obj_w(o, obj::hit_result) != 0) {
                taken(o, p);
                // The object has been freed, so it must not reach the highlight and drawing steps
                // below.
                return;
            }
        }
        on(o, obj_offscreen_check);
    }
    const uint8_t highlight = obj_b(o, upgrade::highlight);
    if (highlight != 0) {
        obj_set_b(o, upgrade::highlight, highlight - 1u);
    } else {
        const uint8_t flags = obj_b(o, obj::draw_flags) ^ 1u;
        obj_set_b(o, obj::draw_flags, flags);
        // The counter runs to 0 before the next flip, so bit 0 stays set for 5 updates and clear
        // for 65.
        obj_set_b(o, upgrade::highlight, (flags & 1) != 0 ? 4 : 64);
    }
    on(o, draw_list3_add);
}

void setup(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::hit_flags, hit::kAgainstPlayers);
    // The hit check compares this less one with the player's index, and a nonzero target also
    // makes the contact harmless.
    obj_set_b(o, obj::contact_target, obj_b(o, upgrade::owner) + 1u);
    obj_set_b(o, obj::shadow, 1);
    // A random start from 0 to 63 keeps pickups made together from flashing in step.
    obj_set_b(o, upgrade::highlight, random_draw(0x8F16, 5950) & 63);
    obj_set_b(o, obj::draw_flags, 0);
    obj_set_b(o, obj::palette, 6);
    obj_set_w(o, obj::z_pixel, obj_w(o, obj::z_pixel) - 1u);
    obj_set_w(o, obj::vy, 1024);
    obj_set_w(o, obj::ay, static_cast<uint16_t>(-32));
    const uint8_t made = obj_b(o, upgrade::made), place = obj_b(o, upgrade::place);
    // The checks keep both indices inside the spread table. With three pickups, places 0, 1 and 2
    // get 320, 0 and -320; a single one gets 0 and rises straight up.
    const int16_t vx = made >= 1 && made <= 3 && place <= 2 ? kUpgradeSpread[made - 1][place] : 0;
    obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
    // A level the table has no sequence for takes its last one.
    int sequence = obj_b(o, upgrade::level) * 2 + obj_b(o, upgrade::slot);
    if (sequence >= kUpgradeAnims) sequence = kUpgradeAnims - 1;
    M68kRegs.A4 = upgrade_anim_table(obj_b(o, upgrade::owner_class) & 15);
    m68k_set_low_b(M68kRegs.D0, static_cast<uint32_t>(sequence));
    on(o, obj_anim_set);
    // Runs the first step at once, so the pickup moves and is drawn in the update that sets it up.
    waiting(o);
}

}  // namespace

void spawn_g_type8_for_players() {
    const uint32_t a0 = M68kRegs.A0;
    // Only bit 0 of D3 counts, so the slot is 0 for the weapon or 1 for the armour.
    const uint8_t slot = m68k_low_b(M68kRegs.D3) & 1;
    m68k_set_low_b(M68kRegs.D3, slot);
    const int8_t offered = static_cast<int8_t>(m68k_low_b(M68kRegs.D4));
    bool qualifies[kPlayerCount] = {};
    int count = 0;
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(player_record(n));
        qualifies[n] = m68k_read_b(p + pl::kActive) != 0 &&
                       static_cast<int8_t>(m68k_read_b(p + level_field(slot))) <= offered;
        count += qualifies[n] ? 1 : 0;
    }
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2, d3 = M68kRegs.D3;
    if (count == 0) {
        // With no taker a score item appears instead, one step less in depth. The data registers
        // are put back afterwards, with D3 already cut down to the slot.
        m68k_set_low_w(M68kRegs.D2, m68k_low_w(d2) - 1u);
        m68k_set_low_b(M68kRegs.D3, kScoreItem);
        spawn_g_type4();
        // Carry clear means the item was made and A1 points to it; otherwise the crate gets no
        // link.
        if (m68k_cc() && dropped_crate(a0)) obj_set_l(a0, kCrateLinks, M68kRegs.A1);
        M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2, M68kRegs.D3 = d3;
        return;
    }
    for (int n = 0; n < kPlayerCount; ++n) {
        if (!qualifies[n]) continue;
        obj_alloc_g();
        // Carry set means no free object, so the remaining players get none.
        if (m68k_cs()) break;
        const uint32_t p = a5_address(player_record(n)), o = M68kRegs.A1;
        // Places run against the player order: index 0 gets place 2, index 2 gets place 0.
        const uint8_t place = static_cast<uint8_t>(2 - n);
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, 8);
        obj_set_w(o, obj::x_pixel, m68k_low_w(d0));
        obj_set_w(o, obj::y_pixel, m68k_low_w(d1));
        obj_set_w(o, obj::z_pixel, m68k_low_w(d2));
        obj_set_b(o, upgrade::slot, slot);
        obj_set_b(o, upgrade::place, place);
        // The count from the first pass, not the number made so far, so all pickups of one drop
        // read the same row of the spread table.
        obj_set_b(o, upgrade::made, static_cast<uint32_t>(count));
        obj_set_b(o, upgrade::level, static_cast<uint8_t>(offered));
        obj_set_b(o, upgrade::owner, m68k_read_b(p + pl::kIndex));
        obj_set_b(o, upgrade::owner_class, m68k_read_b(p + pl::kClass));
        // The link's position follows the place: index 0 is stored at byte 106 of the crate and
        // index 2 at byte 98.
        if (dropped_crate(a0)) obj_set_l(a0, kCrateLinks + 4u * place, o);
    }
    M68kRegs.A0 = a0;
}

void upgrade_update() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0: setup(o); break;
    case 2: waiting(o); break;
    default: on(o, obj_free_g); break;
    }
    // A0 and D7 are handed back unchanged, since the routines called above may use both.
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
