// The heads of the three-headed boss: marked by the body, a head opens,
// fires a head shot and stays open 95 frames; hurt it shows the hurt script
// 32 frames; destroyed it sets its bit in $1ECB and goes off in five
// explosions. At a side switch a living head sends its copy across and
// hides until the switch is over.
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/trihead/trihead.h"
#include "games/morevant/program/bosses/trihead/trihead_steps.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using namespace trihead;

// The first two bytes are script values given to set_params, and copy_kind becomes the parameter
// of the copy sent across at a side switch. The table is indexed by head number 0 to 2.
struct Head {
    uint8_t normal, open;
    uint16_t tiles;
    uint8_t copy_kind;
};
constexpr Head kHeads[3] = {{0xA4, 0xB0, 0x0100, 2}, {0xA0, 0xAC, 0x0120, 0}, {0xA2, 0xAE, 0x0140, 1}};
constexpr uint8_t kOpenTime = 0x5F, kHurtTime = 0x20, kPuffType = 70;

uint8_t number() { return obj::f(obj::kHitCode); }

void head_setup(uint8_t n) {
    set_params(0x21, kHeads[n].normal);
    // Only the high byte of the X word is replaced, so X becomes 0x0F00 plus the low byte the slot
    // already had. head_loop publishes this X on its first pass.
    obj::f(obj::kX + 1) = 0x0F;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kHeadSprites));
    obj::set_w(obj::kTileSlot, kHeads[n].tiles);
    obj::f(obj::kGfxLoaded) = 0xFF;
    if (n == 0) obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) + 1);
    obj::f(obj::kRunFlags) |= 0x90;
    // The head number is kept in the hit code field, where xr_trihead_head_hit reads it back
    // through number().
    obj::f(obj::kHitCode) = n;
    xr_obj_init_hit_points();
    obj::f(kTurned) = 0;
    obj::f(kSpare) = 0;
    obj::f(kDying) = 0;
    obj::f(kTime) = 0;
}

// The head's copy in a free slot, the head hidden; nothing when no slot is
// free (the head stays shown).
void send_copy(uint8_t n) {
    uint16_t s = 0;
    xr_alloc_object_slot(s);
    // N set means that no slot was found. Leaving here comes before the bit that shows the head is
    // cleared.
    if (cells::flag(kFlagN)) return;
    obj::at(s, obj::kType) = kHeadCopyType;
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kParameter) = kHeads[n].copy_kind;
    obj::at(s, 0x35) = obj::f(obj::kX + 1);
    obj::set_at_w(s, obj::kDrawFlags, 1);
    obj::set_at_w(s, 0x33, obj::w(obj::kPosX));
    obj::set_at_w(s, obj::kY, obj::w(obj::kY));
    // The copy takes its X from the shared cell that head_loop filled before its last frame wait,
    // not from the head's own X field.
    obj::set_at_w(s, obj::kX, cells::w(kHeadXs + 2u * n));
    // Clearing bit 6 hides the head, and it is also the bit the contact tests read as collidable,
    // so a hidden head fails those tests too. head_loop sets it again.
    obj::f(obj::kRunFlags) &= 0xBF;
}

// One pass runs per frame. In phase 0 the timer and mark drive opening and closing; in phase 1 the
// head waits; in a later phase it crosses once, and kTurned blocks a second crossing until phase 0
// clears it. kTime does not count down outside phase 0.
[[noreturn]] void head_loop(uint8_t n) {
    for (;;) {
        cells::set_w(kHeadXs + 2u * n, obj::w(obj::kX));
        obj::f(obj::kRunFlags) |= 0x40;
        next_frame();
        if (cell(kSwitchPhase) == 0) {
            obj::f(kTurned) = 0;
            // Opening needs an idle timer as well as a mark, so a head that is open or showing its
            // hurt script finishes that first.
            if (obj::f(kTime) == 0 && obj::f(kMark) != 0) {
                set_params(0x21, kHeads[n].open);
                obj::f(kTime) = kOpenTime;
                obj::f(obj::kSpawnPoint) = kShotSteps;
                cell(kShotDisplay) = obj::f(obj::kDrawFlags) & 7;
                *reg_a.w = kTriheadShotType;
                xr_spawn_object();
            } else if (obj::f(kTime) != 0 && --obj::f(kTime) == 0) {
                // The mark is dropped only when the timer ends, so it stays set for the whole open
                // time and one set again meanwhile is cleared with it.
                obj::f(kMark) = 0;
                set_params(0x21, kHeads[n].normal);
            }
            continue;
        }
        if (cell(kSwitchPhase) == 1 || obj::f(kTurned) != 0) continue;
        obj::f(obj::kDrawFlags) &= 0xF7;
        obj::f(kTurned) = 1;
        obj::f(obj::kFacing) = cell(kSide);
        // The new direction is looked up from the old one, so this must run once per switch;
        // kTurned was set above for that.
        obj::f(obj::kDirection) = cells::rom_b(0, kHeadFlipDirs + obj::f(obj::kDirection));
        send_copy(n);
        while (cell(kSwitchHold) != 0) next_frame();
        obj::f(obj::kRunFlags) |= 0x40;
        set_params(0x21, kHeads[n].normal);
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
        next_frame();
        obj::f(obj::kDrawFlags) |= 8;
    }
}

}  // namespace

void xr_trihead_head_run(uint8_t head) {
    head_setup(head);
    head_loop(head);
}

// A surviving head goes back into head_loop, which never returns, so the destruction steps below
// run only with no hit points left.
void xr_trihead_head_hit() {
    const uint8_t n = number();
    if (obj::f(obj::kHitPoints) != 0) {
        // A marked head keeps its current script and timer when hurt, so a hit neither closes it
        // early nor lengthens its open time.
        if (obj::f(kMark) == 0) {
            *reg_a.w = static_cast<uint16_t>(n * 2);
            *reg_x.w = 0x21;
            *reg_y.w = 0xA6;
            xr_obj_set_params3();
            obj::f(kTime) = kHurtTime;
        }
        *reg_a.w = 2;
        xr_palette_flash_set_count();
        xr_obj_activate();
        head_loop(n < 3 ? n : 0);
    }
    obj::f(obj::kDrawFlags) |= 0x10;
    wait_frames(0x10);
    // The bit is merged with OR, so the bits of heads destroyed earlier stay set.
    cell(kHeadsDown) |= cells::rom_b(0, kHeadBits + n);
    obj::f(kTime) = 5;
    ++obj::f(kDying);
    obj::f(obj::kSpawnPoint) = 0x66;
    // The spawn point moves by 2 after each puff, giving 0x66, 0x68, 0x6A, 0x6C and 0x6E. With the
    // 16 frames before it, the ending takes 16 + 5 x 10 = 66 frames.
    for (int i = 0; i < 5; ++i) {
        *reg_a.w = kPuffType;
        xr_spawn_object();
        wait_frames(0x0A);
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
        sound_command(0x3B);
    }
    xr_obj_delete_and_exit();
}

}  // namespace morevant
