// The first family of list-B parts without the turrets: the pose overlay
// (type 0), the marker (4), the piece that falls off (12) and its spawner.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/parts/parts_fixture.h"

namespace tallowmere_test {
namespace {

using Parts = PartsTest;
using namespace part;

constexpr uint16_t kCarrier = 52;  // the list-A type a piece rides on

// The spawner takes the parent in A0, leaves the new slot in A1 and reports failure through the
// carry flag, so carry must be checked before A1 is used. The parent's byte +54 is carried over to
// the piece.
TEST_F(Parts, TheSpawnerPutsAPieceOnItsParentOrNothingWhenListBIsFull) {
    const uint32_t p = parent_at(kCarrier, 200, 0, 40);
    obj_set_b(p, 54, 3);
    M68kRegs.A0 = p;
    spawn_b_type12();
    ASSERT_FALSE(m68k_cs());
    const uint32_t o = M68kRegs.A1;
    EXPECT_EQ(obj_b(o, obj::active), 1);
    EXPECT_EQ(obj_w(o, obj::type), 12);
    EXPECT_EQ(obj_l(o, parent), p);
    EXPECT_EQ(obj_b(o, 54), 3);
    // List B has 16 slots and the spawned piece holds one, so 15 more allocations empty the pool.
    for (int i = 0; i < 15; ++i) obj_alloc_b();
    // A1 is aimed at a cell with a known type before the failing call. A spawner that went on
    // without a slot would overwrite it with type 12 and active 1.
    const uint32_t bystander = a5_address(0xE900);
    obj_set_w(bystander, obj::type, 0x1234);
    M68kRegs.A1 = bystander;
    M68kRegs.A0 = p;
    spawn_b_type12();
    EXPECT_TRUE(m68k_cs());
    EXPECT_EQ(obj_w(bystander, obj::type), 0x1234) << "nothing written through A1";
    EXPECT_EQ(obj_b(bystander, obj::active), 0);
}

// Riding: X from the parent and the entry of the parent's signal byte
// (mirrored with the parent), height, depth and display word the parent's,
// and the parent draws it just before itself.
TEST_F(Parts, APieceRidesOnItsParentAtTheEntryOfTheParentsSignal) {
    struct Case {
        // Signal 250 proves the byte is taken as unsigned: its entry lies at 8 * 250 = 2000, where
        // a sign-extended byte would give -48.
        uint8_t signal, flip;
    } cases[] = {{3, 0}, {3, 32}, {250, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << int(c.signal) << " flip " << int(c.flip));
        obj_pools_init_all();
        const uint32_t p = parent_at(kCarrier, 200, 10, 40);
        obj_set_b(p, obj::anim_signal, c.signal);
        obj_set_b(p, obj::flip, c.flip);
        obj_set_w(p, obj::draw_flags, 0x0702);
        obj_set_b(p, obj::on_screen, 1);
        const uint32_t o = part_on(12, p, parent);
        frame_b();
        // An entry is 8 bytes and begins with two signed words, X then height. Signal 3 reads them
        // at offsets 24 and 26.
        const uint32_t entry = piece_entry_table() + 8u * c.signal;
        const auto dx = static_cast<int16_t>(m68k_read_w(entry)), dy = static_cast<int16_t>(m68k_read_w(entry + 2));
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 200 + (c.flip != 0 ? -dx : dx));
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 10 + dy);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 40);
        EXPECT_EQ(obj_w(o, obj::draw_flags), 0x0702);
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        EXPECT_EQ(obj_b(o, obj::on_screen), 1);
        // Only list B runs here, so the piece itself must have written these two fields into its
        // parent.
        EXPECT_EQ(obj_b(p, obj::draw_link), 4);
        EXPECT_EQ(obj_l(p, obj::linked), o);
    }
}

TEST_F(Parts, APieceVanishesWithAParentThatIsGoneOrOfAnotherType) {
    struct Case {
        uint8_t active;
        // The first case is the control. The last stands for a parent slot that is active but now
        // holds another type, which the active byte alone would not reveal.
        uint16_t type;
        bool stays;
    } cases[] = {{1, kCarrier, true}, {0, kCarrier, false}, {1, 48, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << int(c.active) << " type " << c.type);
        obj_pools_init_all();
        const uint32_t p = parent_at(kCarrier, 200, 0, 40);
        const uint32_t o = part_on(12, p, parent);
        obj_set_b(p, obj::active, c.active);
        obj_set_w(p, obj::type, c.type);
        frame_b();
        EXPECT_EQ(obj_b(o, obj::active) != 0, c.stays);
        // The count of free slots shows that the slot went back to the pool and was not merely
        // marked inactive: 16 are free with the piece gone, 15 while it lives.
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolB)), c.stays ? 15 : 16);
    }
}

// A hit by a player attack makes the piece harmless for exactly 48 frames;
// touching a player starts no cooldown.
TEST_F(Parts, AnAttacksHitMakesThePieceHarmlessFor48FramesAndATouchDoesNot) {
    for (bool by_attack : {true, false}) {
        SCOPED_TRACE(by_attack ? "struck by an attack" : "touching a player");
        obj_pools_init_all();
        const uint32_t p = parent_at(kCarrier, 200, 0, 40);
        obj_set_b(p, obj::anim_signal, 1);  // an odd step: harmful
        const uint32_t o = part_on(12, p, parent);
        // This frame places the piece, since its X depends on the table entry; the attack or the
        // player is then put exactly there.
        frame_b();
        const int16_t px = obj_ws(o, obj::x_pixel);
        if (by_attack)
            attack_at(px, 40, 1, 10, 0);
        else
            obj_set_w(player_in_play(0, px, 40), prh::kNoGuard, 1);
        std::vector<int> tested;
        for (int f = 1; f <= 60; ++f) {
            // Cleared before every frame, so that a non-zero word afterwards means a contact in
            // this very frame and not one left from before.
            obj_set_w(o, obj::hit_result, 0);
            frame_b();
            if (obj_w(o, obj::hit_result) != 0) tested.push_back(f);
            if (!by_attack) {  // the player stands again, unprotected
                obj_set_b(a5_address(player_record(0)), obj::routine, 2);
                obj_set_b(a5_address(player_record(0)), 52, 0);
            }
        }
        if (by_attack) {
            // The hit on frame 1 starts the cooldown, frames 2 to 49 are the 48 without contact,
            // and frame 50 hits again. The second cooldown outlasts the 60 frames, so there is no
            // third entry.
            EXPECT_EQ(tested, (std::vector<int>{1, 50})) << "48 frames between";
        } else {
            EXPECT_EQ(tested.size(), 60u);
            EXPECT_EQ(obj_b(o, piece_timer), 0);
        }
        attack_clear();
    }
}

// The fall: it leaves the parent when the parent's routine is 4 with +7 = 4,
// goes right of camera X + 192 only when it started left of it, lies 180
// frames blinking, then is gone.
TEST_F(Parts, APieceFallsAwayFromTheMiddleLiesBlinkingAndGoes) {
    struct Case {
        int16_t camera_x, x;
        // With the camera at 100 the middle is 100 + 192 = 292: X 291 is left of it and goes
        // right, while 292 itself already goes left.
        int16_t vx;
    } cases[] = {{100, 291, 128}, {100, 292, -128}, {0, 50, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " camera " << c.camera_x);
        obj_pools_init_all();
        a5_ww(kCameraX, static_cast<uint16_t>(c.camera_x));
        a5_ww(kCameraY, 0);
        const uint32_t p = parent_at(kCarrier, 0, 0, 40);
        const uint32_t o = part_on(12, p, parent);
        frame_b();
        const auto dx = static_cast<int16_t>(m68k_read_w(piece_entry_table()));
        // The parent is shifted by the table's offset for signal 0, so the piece lands exactly on
        // the boundary value whatever the table holds.
        obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(c.x - dx));
        frame_b();
        ASSERT_EQ(obj_ws(o, obj::x_pixel), c.x);
        obj_set_b(p, obj::routine, 4);
        obj_set_b(p, obj::sub_state3, 4);
        frame_b();
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        // The wait ends when the vertical speed is zero, and n caps it so that a piece that never
        // lands cannot hang the test.
        int n = 1;
        while (obj_w(o, obj::vy) != 0 && n < 200) frame_b(), ++n;
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
        EXPECT_EQ(obj_b(o, piece_timer), 180);
        int shown = 0;
        for (int f = 0; f < 180; ++f) {
            frame_b();
            // The draw lists are reset each frame, so this adds 1 for each frame in which the
            // piece was drawn.
            shown += drawn(3);
            ASSERT_EQ(obj_b(o, obj::active), 1) << "frame " << f;
        }
        EXPECT_EQ(shown, 90) << "drawn while its timer is odd";
        frame_b();
        EXPECT_EQ(obj_b(o, obj::active), 0);
    }
    a5_ww(kCameraX, 0);
}

// The overlay follows its parent's facing and display, changes its frame only
// when the parent's pose changes, and flickers in routine 4.
TEST_F(Parts, TheOverlayFollowsTheParentsPoseAndFlickersInRoutineFour) {
    const uint32_t p = parent_at(8, 200, 0, 40);
    obj_set_b(p, obj::flip, 32);
    obj_set_b(p, obj::draw_flags, 3);
    // The overlay reads the pose from the low byte of the signal word, whereas the type-12 piece
    // uses the high byte.
    obj_set_b(p, obj::anim_signal + 1, 5);
    const uint32_t o = part_on(0, p, parent);
    frame_b();
    EXPECT_EQ(obj_b(o, obj::palette), 14);
    EXPECT_EQ(obj_b(o, last_pose), 5);
    EXPECT_EQ(obj_b(o, obj::flip), 32);
    EXPECT_EQ(obj_b(o, obj::draw_flags), 3);
    // Each offset pair takes 4 bytes, so pose 5 starts at byte 20. Its X is subtracted below
    // because the parent is flipped.
    const PartOffset off = offset_at(kOffsetOverlay, 4 * 5);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 200 - off.x);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), off.height);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), 39);
    // The step is a signed byte that picks an 8-byte animation entry, whose first long is the
    // frame.
    const int8_t step = static_cast<int8_t>(m68k_read_b(overlay_step_table() + 5));
    EXPECT_EQ(obj_l(o, obj::frame), m68k_read_l(part_anim_table(kPartOverlayA) + 8 * step));
    EXPECT_EQ(drawn(3), 1);
    obj_set_b(p, 54, 4);
    // The pose has to change together with +54, because the overlay picks a new frame only on a
    // change of pose and would otherwise keep the one from table A.
    obj_set_b(p, obj::anim_signal + 1, 6);
    frame_b();
    const int8_t step6 = static_cast<int8_t>(m68k_read_b(overlay_step_table() + 6));
    EXPECT_EQ(obj_l(o, obj::frame), m68k_read_l(part_anim_table(kPartOverlayB) + 8 * step6)) << "table B for +54 = 4";
    obj_set_b(o, obj::routine, 4);
    int shown = 0;
    for (int f = 0; f < 8; ++f) {
        // Read before the frame runs, since frame_b advances the counter afterwards and the parity
        // would come out reversed.
        const bool odd = (a5_rw(kModeFrames) & 1) != 0;
        frame_b();
        EXPECT_EQ(drawn(3), odd ? 1 : 0);
        shown += drawn(3);
    }
    EXPECT_EQ(shown, 4);
    obj_set_b(o, obj::routine, 6);
    frame_b();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

TEST_F(Parts, TheMarkerShowsAboveAnOnScreenParentAndGoesWithIt) {
    const uint32_t p = parent_at(8, 200, 0, 40);
    obj_set_b(p, obj::on_screen, 1);
    const uint32_t o = part_on(4, p, parent);
    frame_b();
    EXPECT_EQ(obj_b(o, obj::palette), 5);
    frame_b();
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 17);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), 39);
    EXPECT_EQ(drawn(0), 1);
    // Removal takes two frames: on the first the marker enters routine 4 and is no longer drawn,
    // on the second its slot is freed.
    obj_set_b(p, obj::routine, 4);
    frame_b();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(drawn(0), 0);
    frame_b();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

// A type-20 part does nothing: it stays until its parent frees it.
TEST_F(Parts, AnIdlePartStaysAsItIs) {
    const uint32_t p = parent_at(8, 200, 0, 40);
    const uint32_t o = part_on(20, p, parent);
    // The position differs from the parent's (200, 0, 40) on every axis, so a part that followed
    // its parent would be noticed.
    place(o, 11, 22, 33);
    frames_b(5);
    EXPECT_EQ(obj_b(o, obj::active), 1);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 11);
    EXPECT_EQ(obj_b(o, obj::routine), 0);
}

}  // namespace
}  // namespace tallowmere_test
