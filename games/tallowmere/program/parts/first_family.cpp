// The first family of parts (parent at +96): the pose overlay (type 0), the
// marker (4), the piece that falls off (12) and its spawner, the idle part (20).
#include "games/tallowmere/data/part_tables.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/parts/part_kit.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

using namespace part;

// Runs one part per call as a small state machine on the slot's routine byte: 0 sets up, 2 follows
// the parent, and a value the handler does not know frees the slot. The working handlers go
// through run(), which loads the shared g that the helpers then read and write. The parent is
// looked up afresh each frame, and a part that follows one frees itself when there is none. The
// type 12 piece alone can outlive its parent: piece_ride copies the parent until its state bytes
// release the piece, then piece_fall carries on without it.
constexpr uint16_t kParentOfPiece = 52;  // the type that carries a piece

ObjectRun g;

// Runs a handler body with the slot of A0, keeping A0 and D7.
template <typename F>
void run(F body) {
    g.o = M68kRegs.A0;
    g.d7 = m68k_low_w(M68kRegs.D7);
    // g.d7 holds just the low word, so the whole register is kept here and put back after the
    // body.
    const int32_t d7 = M68kRegs.D7;
    body();
    M68kRegs.A0 = g.o;
    M68kRegs.D7 = d7;
}

void free_me() { g.call(obj_free_b); }

// ---- Type 0 ----------------------------------------------------------------------------------

void overlay_follow(uint32_t p) {
    g.set_b(obj::flip, obj_b(p, obj::flip));
    g.set_b(obj::draw_flags, obj_b(p, obj::draw_flags));
    const uint8_t pose = pose_of(p);
    // The animation is set only when the pose changes; the place is worked out every frame,
    // because the parent may move without changing pose. Pose 3 reads byte 3 of the step table and
    // the pair at byte 12 of the offsets.
    if (pose != g.b(last_pose)) {
        g.set_b(last_pose, pose);
        const int8_t step = static_cast<int8_t>(m68k_read_b(overlay_step_table() + pose));
        g.anim_set(part_anim_table(obj_b(p, 54) == 4 ? kPartOverlayB : kPartOverlayA), step);
    }
    place_on(g.o, p, pair_at(part_offset_table(kOffsetOverlay), 4u * pose), obj_b(p, obj::flip) != 0, -1);
}

// ---- Type 12 ---------------------------------------------------------------------------------

void piece_fall() {
    // Sub-state 0 means the fall has not begun, so this start-up runs once and moves the piece
    // from its riding height to its starting height.
    if (g.b(obj::sub_state3) == 0) {
        g.set_b(obj::sub_state3, 2);
        g.set_b(obj::draw_flags, 2);
        g.set_w(obj::y_pixel, static_cast<uint16_t>(g.y() + 56));
        g.set_w(obj::vy, 1024);
        g.set_w(obj::ay, static_cast<uint16_t>(-48));
        // The piece drifts back towards the middle: with the camera at 1000, an X of 1192 or more
        // gives -128, anything less 128.
        const bool right_half = g.x() >= static_cast<int16_t>(a5_rw(kCameraX) + 192);
        g.set_w(obj::vx, static_cast<uint16_t>(right_half ? -128 : 128));
        g.anim_set(part_anim_table(kPartPieceFall), 0);
    }
    // Both words are tested because the speed can pass through zero in mid-flight while the
    // acceleration is still -48. Only landing clears both, and that is what selects the lying part
    // below.
    if (g.w(obj::vy) != 0 || g.w(obj::ay) != 0) {
        g.anim_step();
        g.set_b(obj::flip, signal_of(g.o));
        g.call(obj_move_xy);
        if (g.y() < 0) {
            g.set_w(obj::y_pixel, 0);
            g.set_b(piece_timer, 180);
            g.set_w(obj::vy, 0);
            g.set_w(obj::ay, 0);
        }
        g.call(draw_list3_add);
        return;
    }
    g.anim_step();
    g.set_b(obj::flip, signal_of(g.o));
    // The timer starts at 180 on landing. The piece then lies for 180 frames, drawn on the odd
    // counts so that it blinks, and is freed on the frame that finds 0.
    if (g.b(piece_timer) == 0) return free_me();
    g.set_b(piece_timer, g.b(piece_timer) - 1u);
    g.call(obj_offscreen_check);
    if ((g.b(piece_timer) & 1) != 0) g.call(draw_list3_add);
}

void piece_ride() {
    const uint32_t p = parent_at(g.o, parent);
    // The type is compared as well as the active byte, since the parent's slot may by now hold
    // another kind of object.
    if (p == 0 || obj_b(p, obj::active) == 0 || obj_w(p, obj::type) != kParentOfPiece) return free_me();
    if (obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state3) == 4) {
        g.set_b(obj::routine, 4);
        // Sub-state 0 makes piece_fall do its start-up. It is called at once, so the fall begins
        // this frame from the place of the last ride.
        g.set_b(obj::sub_state3, 0);
        return piece_fall();
    }
    g.set_w(obj::x_pixel, obj_w(p, obj::x_pixel));
    g.set_w(obj::y_pixel, obj_w(p, obj::y_pixel));
    g.set_w(obj::z_pixel, obj_w(p, obj::z_pixel));
    g.set_w(obj::draw_flags, obj_w(p, obj::draw_flags));  // the word +44: draw flags and palette
    // Each entry takes 8 bytes, of which three words are read: X, height and animation step. A
    // parent signal of 2 reads from byte 16.
    const uint32_t entry = piece_entry_table() + 8u * signal_of(p);
    const auto dx = static_cast<int16_t>(m68k_read_w(entry));
    const auto dy = static_cast<int16_t>(m68k_read_w(entry + 2));
    const auto step = static_cast<int8_t>(m68k_read_w(entry + 4));
    g.set_b(obj::flip, obj_b(p, obj::flip));
    g.set_w(obj::x_pixel, static_cast<uint16_t>(g.x() + (g.b(obj::flip) != 0 ? -dx : dx)));
    g.set_w(obj::y_pixel, static_cast<uint16_t>(g.y() + dy));
    g.set_b(obj::on_screen, obj_b(p, obj::on_screen));
    // While riding, the piece enters no draw list itself; it is named in the parent's link fields
    // instead, anew each frame.
    obj_set_b(p, obj::draw_link, 4);
    obj_set_l(p, obj::linked, g.o);
    g.anim_set(part_anim_table(kPartPiece), step);
    // Contact: harmless while its cooldown runs, while the parent flashes and
    // on frames without a signal.
    if (g.b(piece_timer) != 0) {
        g.set_b(piece_timer, g.b(piece_timer) - 1u);
        return;
    }
    if ((g.b(obj::draw_flags) & 1) != 0 || g.w(obj::anim_signal) == 0) return;
    g.set_b(obj::hit_mirror, g.b(obj::flip));
    g.set_b(obj::hit_reaction, 4);
    g.set_b(obj::hit_flags, 6);
    g.call_d0(obj_set_attack, g.b(54) != 0 ? 48 : 45);
    g.call(obj_hit_check);
    const uint16_t result = g.w(obj::hit_result);
    // A result with the touched bit set starts no cooldown, so the check runs again next frame.
    // Any other hit skips the next 48 frames.
    if (result != 0 && (result & kHitTouched) == 0) g.set_b(piece_timer, 48);
}

}  // namespace

// The new slot comes back in A1. The routine byte is not written here, so the handler's set-up
// runs only if the pool hands out slots with routine 0.
void spawn_b_type12() {
    const uint32_t p = M68kRegs.A0;
    obj_alloc_b();
    if (m68k_cs()) return;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, 12);
    obj_set_l(o, parent, p);
    obj_set_b(o, 54, obj_b(p, 54));
}

void pose_overlay_update_b0() {
    run([] {
        const uint32_t p = parent_at(g.o, parent);
        switch (g.b(obj::routine)) {
        case 0:
            g.set_b(obj::routine, 2);
            // This word write fills +100 and +101, leaving 0xFF as the last pose, so any other
            // pose sets the animation on the first frame.
            g.set_w(last_pose, 0xFFFF);
            g.set_b(obj::palette, 14);
            [[fallthrough]];
        case 2:
            if (p == 0) return free_me();
            overlay_follow(p);
            g.call(draw_list3_add);
            return;
        case 4:
            if (p == 0) return free_me();
            overlay_follow(p);
            // Routine 4 follows the parent as routine 2 does but draws on odd frame counts only,
            // which makes the overlay flicker.
            if ((a5_rw(kModeFrames) & 1) != 0) g.call(draw_list3_add);
            return;
        default: return free_me();
        }
    });
}

void marker_update_b4() {
    run([] {
        const uint32_t p = parent_at(g.o, parent);
        switch (g.b(obj::routine)) {
        case 0:
            g.set_b(obj::routine, 2);
            g.set_b(obj::palette, 5);
            g.anim_set(part_anim_table(kPartMarker), 0);
            return;
        case 2:
            if (p == 0) return free_me();
            g.set_b(obj::draw_flags, obj_b(p, obj::draw_flags));
            place_on(g.o, p, {0, 17}, false, -1);
            // Once the parent is off screen or in routine 4, the marker is not drawn and goes to
            // routine 4 itself, which the default case frees on the next frame.
            if (obj_b(p, obj::on_screen) != 0 && obj_b(p, obj::routine) != 4)
                g.call(draw_list0_add);
            else
                g.set_b(obj::routine, 4);
            return;
        default: return free_me();
        }
    });
}

void falling_piece_update_b12() {
    run([] {
        switch (g.b(obj::routine)) {
        case 0:
            g.set_b(obj::routine, 2);
            // A zero timer lets the piece make contact from its first riding frame.
            g.set_b(piece_timer, 0);
            [[fallthrough]];
        case 2: return piece_ride();
        case 4: return piece_fall();
        default: return free_me();
        }
    });
}

void idle_part_update_b20() {}

}  // namespace tallowmere
