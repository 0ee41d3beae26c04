// The players' attachment sprites (attachments.h).
#include "games/tallowmere/program/players/attachments.h"

#include "games/tallowmere/data/attachment_tables.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_common.h"

namespace tallowmere {

namespace {

// Keeps one attachment sprite per player in step with that player's record. attachments_run pairs
// the nth record with the nth attachment slot, and attachment_step clears, creates or updates the
// slot according to which of the two is active. The update looks up class and pose in the tables,
// places the sprite, and writes the link fields in the player's record that name it. The slot
// travels in A0 and the player in A1 throughout.
constexpr uint8_t kAttachmentDrawFlags = 2;
constexpr uint32_t kPlayerNumberCopy = 2;  // byte: the player record's byte +2

// Pose and variant numbers past our tables read their last entry, so that a
// damaged record never reads beyond them.
int bounded(int n, int count) { return n < count ? n : count - 1; }

}  // namespace

void attachments_run() {
    const uint32_t a0 = M68kRegs.A0, a1 = M68kRegs.A1;
    for (int n = 0; n < kPlayerCount; ++n) {
        M68kRegs.A1 = a5_address(player_record(n));
        M68kRegs.A0 = a5_address(static_cast<uint16_t>(kPlayerAttachments + kObjectBytes * n));
        attachment_step();
    }
    M68kRegs.A0 = a0, M68kRegs.A1 = a1;
}

void attachment_step() {
    const uint32_t o = M68kRegs.A0, p = M68kRegs.A1;
    // Bit 1 is the player and bit 0 the attachment: 1 is an attachment whose player has gone, 2 a
    // player still without one, and 0 needs nothing done.
    const int action = (pb(p, pl::kActive) != 0 ? 2 : 0) | (obj_b(o, obj::active) != 0 ? 1 : 0);
    switch (action) {
    case 1: obj_clear(); break;
    case 2: attachment_create(); break;
    case 3: attachment_update(); break;
    default: break;
    }
    M68kRegs.A0 = o, M68kRegs.A1 = p;
}

void attachment_create() {
    const uint32_t o = M68kRegs.A0, p = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_b(o, obj::draw_flags, kAttachmentDrawFlags);
    obj_set_b(o, kPlayerNumberCopy, pb(p, pl::kIndex));
    // Updating at once gives a new attachment its place and animation on the frame it is made.
    attachment_update();
}

void attachment_update() {
    const uint32_t o = M68kRegs.A0, p = M68kRegs.A1;
    obj_set_b(o, obj::on_screen, pb(p, pl::kVisible));
    obj_set_b(o, obj::flip, pb(p, pl::kFacing));
    obj_set_b(o, obj::palette, pb(p, obj::palette));
    const int c = pb(p, pl::kClass) & 0x0F;
    const int pose_number = bounded(pw(p, pl::kFrameNumber), kAttachmentPoses);
    const uint32_t entry = attachment_table() + 8u * static_cast<uint32_t>(bounded(c, kAttachmentClasses));
    // A class entry holds two pointers, poses at +0 and variants at +4. Each pose takes 8 bytes,
    // so pose 3 starts at byte 24.
    const uint32_t pose = m68k_read_l(entry) + 8u * static_cast<uint32_t>(pose_number);
    obj_set_b(o, obj::draw_flags, (pb(p, obj::draw_flags) & 1u) | m68k_read_b(pose + 6));
    const uint8_t link = m68k_read_b(pose);
    set_pb(p, obj::draw_link, link);
    // A link of 0 means this pose shows no attachment. It is written to the player first, so that
    // last frame's link does not linger.
    if (link == 0) return;
    set_pl(p, obj::linked, o);
    obj_set_w(o, obj::x_pixel, pw(p, pl::kXPixel));
    obj_set_w(o, obj::y_pixel, pw(p, pl::kYPixel));
    obj_set_w(o, obj::z_pixel, pw(p, pl::kZPixel));
    obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) + m68k_read_w(pose + 4));
    int16_t dx = static_cast<int16_t>(m68k_read_w(pose + 2));
    if (obj_b(o, obj::flip) != 0) dx = static_cast<int16_t>(-dx);
    obj_set_w(o, obj::x_pixel, obj_w(o, obj::x_pixel) + static_cast<uint16_t>(dx));
    // Class 1 picks the variant by weapon, the others by the player's byte +74; variant 2 reads
    // the animation pointer at byte 8 of the list.
    const int variant = bounded(c == 1 ? pb(p, pl::kWeapon) : pb(p, 74), kAttachmentVariants);
    M68kRegs.A4 = m68k_read_l(m68k_read_l(entry + 4) + 4u * static_cast<uint32_t>(variant));
    m68k_set_low_b(M68kRegs.D0, static_cast<uint32_t>(pose_number));
    obj_anim_set();
    M68kRegs.A0 = o, M68kRegs.A1 = p;
}

}  // namespace tallowmere
