// The objects that live with an owner: the swing's wait, placement, clamp,
// release and knock-back; the homing shot's turns; the throwable's carry and
// throw; the critter's hop and its live count; the guards' orbit, successor
// and owner tests.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

// Each test hangs a missile on an owner in list A, then edits the owner's record between frames
// and watches how the missile answers. The two helpers are static and keep nothing, so a loop over
// cases only has to reset the pools and build a new pair.
class AttachedMissilesTest : public MissilesTest {
public:
    // A large list-A owner of type 120 with its signal word.
    static uint32_t large(uint16_t signal, uint8_t facing = 0) {
        const uint32_t a = spawn_a(120, 0, 200, 100);
        // The word is read in two ways: as a number, where 0x0102 is 258 and 0x0103 is 259, and as
        // a high byte whose change alone ends a swing. A test that writes it must get both parts
        // right.
        obj_set_w(a, obj::anim_signal, signal);
        obj_set_b(a, obj::flip, facing);
        obj_set_w(a, obj::y_pixel, 40);
        return a;
    }
    // The spawner takes its owner in A0 and hands nothing back, so the new object is found by its
    // type. Exactly one object of type 52 may exist at this point, which is why looping tests
    // empty the pools before they call this. A failed spawn gives 0 after a failed expectation,
    // since a fatal assertion can't be used in a function that returns a value.
    static uint32_t swing(uint32_t owner) {
        M68kRegs.A0 = owner;
        spawn_c_type52();
        const std::vector<uint32_t> made = list_c(52);
        EXPECT_EQ(made.size(), 1u);
        return made.empty() ? 0 : made[0];
    }
};

// 0x0102 is 258, one short of the starting value, so this tests the edge of the wait. The swing
// must stay active through all 20 frames: waiting is not the same as being freed.
TEST_F(AttachedMissilesTest, SwingWaitsUnseenWhileItsOwnersSignalIsBelow259) {
    const uint32_t a = large(0x0102);
    const uint32_t s = swing(a);
    for (int i = 0; i < 20; ++i) {
        frame();
        EXPECT_FALSE(drawn(s));
    }
    EXPECT_EQ(obj_b(s, obj::active), 1);
    EXPECT_EQ(count_of(ring(kSoundRing), 82), 0);
    obj_set_w(a, obj::anim_signal, 0x0103);
    // The second frame matters, because a sound sent on every frame would then be counted twice.
    frames(2);
    EXPECT_EQ(count_of(ring(kSoundRing), 82), 1) << "once, when it starts";
}

// The swing's offset from its owner is looked up by its own signal nibble, with X mirrored by the
// facing. From an owner at X 200, Y 40, nibble 0 gives X 144 for facing 0 and X 256 for facing 32,
// both at Y 32.
TEST_F(AttachedMissilesTest, SwingSitsOnItsOwnerByTheOffsetRowOfItsSignalNibbleClampedToTheLastRow) {
    for (uint8_t facing : {0, 32}) {
        obj_pools_init_all();
        const uint32_t a = large(0x0103, facing);
        const uint32_t s = swing(a);
        const int sign = facing ? -1 : 1;
        // Records which nibbles were really met, in order. Without the final comparison, the test
        // would pass even if the animation never reached nibble 4 or 13, because the checks inside
        // the branches would simply not run.
        std::vector<int> seen;
        for (int i = 0; i < 60 && obj_b(s, obj::active) != 0; ++i) {
            frame();
            const int nibble = obj_b(s, obj::anim_signal) & 15;
            if (nibble == 0 && seen.empty()) {
                EXPECT_EQ(px(s), 200 + sign * -56);
                EXPECT_EQ(py(s), 40 - 8);
                seen.push_back(0);
            }
            if (nibble == 4 && seen.size() == 1) {
                EXPECT_EQ(px(s), 200 + sign * -136);
                EXPECT_EQ(py(s), 40 - 24);
                seen.push_back(4);
            }
            // The row number stops at 11, so nibble 13 must give the offset (-64, -8) of that row:
            // X 136 or 264, Y 32. Breaking out here keeps 13 from being recorded again while the
            // nibble lasts.
            if (nibble == 13) {
                EXPECT_EQ(px(s), 200 + sign * -64) << "nibble 13 takes row 11";
                EXPECT_EQ(py(s), 40 - 8);
                seen.push_back(13);
                break;
            }
        }
        EXPECT_EQ(seen, (std::vector<int>{0, 4, 13}));
        EXPECT_EQ(obj_b(s, obj::flip), facing);
    }
}

TEST_F(AttachedMissilesTest, SwingIsDrawnOnOddFramesWithTheShadowOfItsNibble) {
    // Indexed by the swing's nibble: nibble 0 takes shadow 7, nibbles 4 to 7 share shadow 17 and
    // nibble 15 takes shadow 3.
    constexpr uint8_t kShadows[16] = {7, 8, 9, 16, 17, 17, 17, 17, 16, 9, 8, 7, 6, 5, 4, 3};
    const uint32_t s = swing(large(0x0103));
    for (int i = 0; i < 40; ++i) {
        // The parity is read before the frame runs, so the drawing is compared with the counter
        // value that the frame started from. The shadow is checked only on the odd frames, when
        // the swing is drawn.
        const bool odd = (a5_rw(kModeFrames) & 1) != 0;
        frame();
        EXPECT_EQ(drawn(s), odd);
        if (odd) {
            EXPECT_EQ(obj_b(s, obj::shadow), kShadows[obj_b(s, obj::anim_signal) & 15]);
        }
    }
}

// Three separate changes to the owner must each end the swing within one frame: its slot goes
// inactive, its type is no longer 120, or the high byte of its signal changes.
TEST_F(AttachedMissilesTest, SwingEndsWithItsOwnerAndClearsTheOwnersByteWhenFlagged) {
    enum Change { inactive, other_type, signal_byte };
    for (Change c : {inactive, other_type, signal_byte}) {
        obj_pools_init_all();
        const uint32_t a = large(0x0103);
        const uint32_t s = swing(a);
        a5_wb(kEndingFlag, 1);
        // Thirty frames let the swing's own animation reach signal 260, where it writes 2 to the
        // byte. Seeing the 2 first proves that the later 0 was written by the ending swing and was
        // not there from the start.
        frames(30);
        EXPECT_EQ(a5_b(kChainBreakOrder), 2) << "own signal 260 or more while flagged";
        if (c == inactive) obj_set_b(a, obj::active, 0);
        if (c == other_type) obj_set_w(a, obj::type, 116);
        // 0x0203 keeps the low byte at 3 and changes only the high byte from 1 to 2. As a number
        // it is 515, well over 260, yet the swing must end at once and not go through its release.
        if (c == signal_byte) obj_set_w(a, obj::anim_signal, 0x0203);
        frame();
        EXPECT_EQ(obj_b(s, obj::active), 0) << int(c);
        EXPECT_EQ(a5_b(kChainBreakOrder), 0);
    }
    a5_wb(kEndingFlag, 0);
}

TEST_F(AttachedMissilesTest, SwingIsReleasedWhenItsOwnersSignalReaches260) {
    const uint32_t a = large(0x0103, 32);
    const uint32_t s = swing(a);
    frames(2);
    // 0x0104 is 260, one above the starting value, with the high byte unchanged. The two frames
    // before it let the swing start, so this is a release from a running swing.
    obj_set_w(a, obj::anim_signal, 0x0104);
    frame();
    EXPECT_EQ(obj_b(s, obj::sub_state), 2);
    EXPECT_EQ(obj_ws(s, obj::ax), 192) << "the owner's facing, mirrored";
    EXPECT_EQ(obj_ws(s, obj::ay), 32);
    EXPECT_LT(frames_until_gone(s, 100), 100) << "its release animation ends it";
}

TEST_F(AttachedMissilesTest, SwingKnocksAPlayerBackButSparesOneAlreadyDown) {
    for (bool down : {false, true}) {
        obj_pools_init_all();
        const uint32_t a = large(0x0103);
        const uint32_t s = swing(a);
        // X 144 and the height of 32 set below are the swing's place at nibble 0: 200 - 56 and 40
        // - 8. The player therefore stands right where the swing first appears.
        const uint32_t p = player_in_play(0, 144, 100);
        // Clears bytes 4 to 7 together, so it has to come before the routine and byte 6 are
        // written, or it would wipe them.
        obj_set_l(p, 4, 0);
        obj_set_b(p, obj::routine, down ? 4 : 2);
        obj_set_b(p, 6, down ? 1 : 0);
        obj_set_w(p, obj::y_pixel, 40 - 8);
        obj_set_b(p, 79, 0);
        obj_set_l(p, obj::vx, 0);
        obj_set_l(p, obj::vy, 0);
        frames(4);
        (void)s;
        EXPECT_EQ(obj_b(p, 79), down ? 0 : 3);
        // Speeds are in 1/256 pixel per frame, so -1024 is 4 pixels per frame towards lower X and
        // 512 is 2 pixels per frame upwards. The speeds and byte 79 were zeroed first, so the
        // zeros expected of a player already down mean that nothing was written.
        EXPECT_EQ(obj_ws(p, obj::vx), down ? 0 : -1024);
        EXPECT_EQ(obj_ws(p, obj::vy), down ? 0 : 512);
    }
}

TEST_F(AttachedMissilesTest, HomingShotTurnsOneToFourFramesApartAndOnlyInItsFirstFiftyFrames) {
    const uint32_t a = large(0);
    player_in_play(0, 20, 100);
    call(spawn_c_type60, 150, 60, 100, 8, 0, a);
    const std::vector<uint32_t> made = list_c(60);
    ASSERT_EQ(made.size(), 1u);
    const uint32_t s = made[0];
    frame();  // set-up
    std::vector<int> turns;
    uint8_t direction = obj_b(s, obj::direction);
    // Frame 1 is the first after the set-up. Running to frame 70 leaves 20 frames past the turning
    // limit in which a late turn would be caught, and the loop also stops once the shot leaves
    // sub-state 0.
    for (int f = 1; f <= 70 && obj_b(s, obj::active) != 0 && obj_b(s, obj::sub_state) == 0; ++f) {
        frame();
        if (obj_b(s, obj::direction) != direction) turns.push_back(f);
        direction = obj_b(s, obj::direction);
    }
    // This has to stop the test on failure, because reading the front or back of an empty vector
    // is undefined.
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(turns.front(), 31) << "the first turn after its 30-frame wait";
    EXPECT_LE(turns.back(), 50);
    for (size_t i = 1; i < turns.size(); ++i) {
        EXPECT_GE(turns[i] - turns[i - 1], 1);
        EXPECT_LE(turns[i] - turns[i - 1], 4);
    }
}

TEST_F(AttachedMissilesTest, HomingShotEndsWhenItsOwnerIsNoLongerALargeObject) {
    const uint32_t a = large(0);
    call(spawn_c_type60, 150, 60, 100, 8, 0, a);
    const uint32_t s = list_c(60).at(0);
    frames(3);
    // The owner stays active and only its type changes from 120 to 8, so it is the type test alone
    // that ends the shot.
    obj_set_w(a, obj::type, 8);
    frame();
    EXPECT_EQ(obj_b(s, obj::active), 0);
}

// The owner's long at 100 points to the target and the throwable's long at 96 points to the owner.
// The throwable follows the low byte of the owner's signal: 4 selects carry row 1, while 16
// selects row 4 and throws it.
TEST_F(AttachedMissilesTest, ThrowableIsCarriedByTheSignalRowThrownAtSixteenAndGoneWhenTheOwnerDies) {
    const uint32_t a = spawn_a(100, 0, 200, 100);
    obj_set_w(a, obj::vitality, 5);
    obj_set_b(a, obj::flip, 32);
    const uint32_t p = player_in_play(0, 60, 100);
    obj_set_l(a, 100, p);
    // It is made at 0, 0, 0, so the position checked later can only come from the carry: 200 + 16
    // mirrored gives X 216, and the depth is the owner's 100 plus 1.
    const uint32_t t = make_c(36, 0, 0, 0, 0);
    obj_set_l(t, 96, a);
    frame();
    obj_set_b(a, obj::anim_signal + 1, 4);  // row 1: (-16, 112), mirrored
    frame();
    EXPECT_EQ(px(t), 216);
    EXPECT_EQ(py(t), 112);
    EXPECT_EQ(pz(t), 101);
    EXPECT_TRUE(drawn(t));
    obj_set_b(a, obj::anim_signal + 1, 16);
    frame();
    EXPECT_EQ(obj_b(t, obj::sub_state), 2);
    // The target stands at X 60, to the left of the owner at X 200, but the owner faces right. A
    // positive speed shows that the facing wins over the target's side.
    EXPECT_GT(obj_ws(t, obj::vx), 0) << "forced to the facing";
    frame();
    obj_set_w(a, obj::vitality, 0);
    frame();
    EXPECT_EQ(obj_b(t, obj::active), 0) << "gone the frame its owner dies";
}

// The same throw from X 264 (200 + 64) ends in two ways. On a player it leaves five pieces of type
// 76 and no sound 86; on the ground it leaves two objects of type 24, five of type 80 and that
// sound once.
TEST_F(AttachedMissilesTest, ThrowableBreaksIntoPiecesOnAPlayerAndIntoDustAndChipsOnTheGround) {
    for (bool on_player : {true, false}) {
        obj_pools_init_all();
        sound_ring_reset();
        const uint32_t a = spawn_a(100, 0, 200, 100);
        obj_set_w(a, obj::vitality, 5);
        obj_set_b(a, obj::flip, 32);
        // The target under the throw (row 4 of the carry: 64 ahead, 88 up) or far off.
        const uint32_t p = on_player ? player_in_play(0, 264, 101) : player_in_play(0, 400, 0);
        obj_set_l(a, 100, p);
        const uint32_t t = make_c(36, 0, 0, 0, 0);
        obj_set_l(t, 96, a);
        frame();
        // Read after the set-up frame and kept, because each piece or chip must carry the same
        // palette as the throwable it came from.
        const uint8_t palette = obj_b(t, obj::palette);
        obj_set_b(a, obj::anim_signal + 1, 16);
        frame();
        ASSERT_EQ(obj_b(t, obj::sub_state), 2);
        EXPECT_EQ(px(t), 264);
        int n = 0;
        while (obj_b(t, obj::routine) == 2 && n < 200) frame(), ++n;
        ASSERT_EQ(obj_b(t, obj::routine), 4);
        frame_c();  // the break, before list F runs its pieces
        EXPECT_EQ(obj_b(t, obj::routine), 6);
        if (on_player) {
            const std::vector<uint32_t> pieces = list_f(76);
            ASSERT_EQ(pieces.size(), 5u);
            std::vector<int> placements;
            for (uint32_t f : pieces) {
                EXPECT_EQ(pz(f), pz(p)) << "at the target's depth";
                EXPECT_EQ(obj_b(f, obj::palette), palette);
                placements.push_back(obj_b(f, obj::direction));
            }
            // Each of the five placements must occur exactly once, but the order of the pieces in
            // the list doesn't matter, so they are sorted first.
            std::sort(placements.begin(), placements.end());
            EXPECT_EQ(placements, (std::vector<int>{1, 2, 3, 4, 5}));
            EXPECT_TRUE(list_f(80).empty());
            EXPECT_EQ(count_of(ring(kSoundRing), 86), 0);
        } else {
            EXPECT_TRUE(list_f(76).empty());
            EXPECT_EQ(list_f(24).size(), 2u);
            const std::vector<uint32_t> chips = list_f(80);
            EXPECT_EQ(chips.size(), 5u);
            for (uint32_t f : chips) {
                EXPECT_EQ(obj_b(f, obj::palette), palette);
                EXPECT_EQ(obj_b(f, obj::flip), 32) << "the throwable's facing";
            }
            EXPECT_EQ(count_of(ring(kSoundRing), 86), 1);
        }
        frame();
        EXPECT_EQ(obj_b(t, obj::active), 0);
    }
}

// The critter stands at X 200. A striker at X 300 sends it left at -512, or 2 pixels per frame,
// and one at X 100 sends it right. A striker at exactly 200 counts as being on the right. The
// counts cover 2 to 1, 1 to 0 and an empty count that stays at 0.
TEST_F(AttachedMissilesTest, CritterHopsAwayFromTheStrikerAndItsRemovalCountsDownNeverBelowZero) {
    struct Case {
        int16_t striker_x;
        uint16_t count_before, count_after;
        int16_t vx;
        uint8_t flip;
    } cases[] = {{300, 2, 1, -512, 0}, {200, 1, 0, -512, 0}, {100, 0, 0, 512, 32}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        critter_count_set(c.count_before);
        const uint32_t a = spawn_a(100, 0, 400, 100);
        obj_set_w(a, obj::vitality, 5);
        const uint32_t k = make_c(48, 0, 200, 32, 100);
        obj_set_l(k, 112, a);
        frame();
        // Puts the critter straight into its struck routine with the striker in long 120, so the
        // hop is tested without an attack. The next test covers how a real attack sets these same
        // two fields.
        obj_set_b(k, obj::routine, 4);
        obj_set_l(k, 120, player_in_play(1, c.striker_x, 100));
        frame();
        EXPECT_EQ(obj_ws(k, obj::vx), c.vx) << c.striker_x;
        EXPECT_EQ(obj_b(k, obj::flip), c.flip);
        EXPECT_EQ(obj_ws(k, obj::vy), 1024);
        EXPECT_LT(frames_until_gone(k, 200), 200);
        EXPECT_EQ(critter_count(), c.count_after);
    }
}

TEST_F(AttachedMissilesTest, CritterStruckByAnAttackStoresTheStrikerAndLeavesTheAdvance) {
    const uint32_t a = spawn_a(100, 0, 400, 100);
    obj_set_w(a, obj::vitality, 5);
    obj_set_l(a, 116, player_in_play(0, 500, 100));
    const uint32_t k = make_c(48, 0, 200, 32, 100);
    obj_set_l(k, 112, a);
    frame();
    EXPECT_EQ(obj_b(k, obj::direction), 8) << "its owner's target lies at larger X";
    EXPECT_EQ(obj_b(k, obj::flip), 32);
    // The attack is placed at the critter's current X, since it may have moved in its first frame.
    // Its slot is then raised to Y 32, the height at which the critter was made.
    attack_at(static_cast<int16_t>(px(k)), 100, 1, 5, 2);
    obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, 32);
    frame();
    attack_clear();
    EXPECT_EQ(obj_b(k, obj::routine), 4);
    EXPECT_EQ(obj_l(k, 120), a5_address(0x9600));
}

// Adds an owner of type 92 in routine 2, and guards that reach it through the long at 98. Side 0
// starts at X 152, 48 left of the owner, and side 1 at X 280, 80 to its right.
class GuardsTest : public AttachedMissilesTest {
public:
    static uint32_t guard_owner() {
        const uint32_t a = spawn_a(92, 0, 200, 100);
        obj_set_b(a, obj::routine, 2);
        return a;
    }
    static uint32_t guard(uint32_t owner, uint8_t side) {
        const uint32_t g = make_c(76, side, side ? 280 : 152, 0, 100);
        obj_set_l(g, 98, owner);
        return g;
    }
};

TEST_F(GuardsTest, GuardCirclesAndFollowsItsOwnersDepth) {
    const uint32_t a = guard_owner();
    const uint32_t g = guard(a, 0);
    frame();
    EXPECT_EQ(obj_b(g, obj::direction), 0);
    frame();
    EXPECT_EQ(obj_b(g, obj::direction), 1);
    // Taken just before the owner moves from depth 100 to 110, so the next frame should add those
    // 10 pixels to the guard. The tolerance of 2 covers the guard's own movement around its
    // circle.
    const int16_t z = pz(g);
    obj_set_w(a, obj::z_pixel, 110);
    frame();
    EXPECT_NEAR(pz(g), z + 10, 2) << "the owner's change of depth, plus its own circle";
    EXPECT_EQ(obj_ws(g, 108), 110);
    EXPECT_FALSE(list_f(192).empty()) << "a trail";
}

TEST_F(GuardsTest, GuardLeavingTheOrbitSpawnsItsSuccessorExactlyOnce) {
    for (uint8_t side : {0, 1}) {
        obj_pools_init_all();
        const uint32_t a = guard_owner();
        const uint32_t g = guard(a, side);
        frames(3);
        // Byte 104 of the owner tells the guard to leave. It goes on circling until it may do so,
        // hence the wait of up to 64 frames for sub-state 4.
        obj_set_b(a, 104, 1);
        int n = 0;
        while (obj_b(g, obj::sub_state) != 4 && n < 64) frame(), ++n;
        EXPECT_EQ(obj_b(g, obj::sub_state), 4);
        EXPECT_EQ(py(g), 48);
        // Ten more frames give a guard that spawned on every frame time to show it. The guard
        // itself is left out of the count, so exactly one other object of type 76 must exist.
        frames(10);
        const std::vector<uint32_t> guards = list_c(76);
        int successors = 0;
        for (uint32_t s : guards) successors += s != g;
        EXPECT_EQ(successors, 1) << int(side);
    }
}

// The guard's link still points to the same slot in all three cases, so the pointer alone can't
// tell it that its owner is gone. It has to test the active byte, the type and the routine.
TEST_F(GuardsTest, GuardEndsWhenItsOwnerGoesIsAnotherObjectOrIsDown) {
    enum Change { inactive, other_type, down };
    for (Change c : {inactive, other_type, down}) {
        obj_pools_init_all();
        const uint32_t a = guard_owner();
        const uint32_t g = guard(a, 0);
        frames(2);
        const int16_t y = obj_ws(a, obj::y_pixel);
        if (c == inactive) obj_set_b(a, obj::active, 0);
        if (c == other_type) {
            obj_set_w(a, obj::type, 8);  // the slot taken again by another object
            obj_set_w(a, obj::y_pixel, static_cast<uint16_t>(y + 90));
        }
        if (c == down) obj_set_b(a, obj::routine, 4);
        frame();
        EXPECT_EQ(obj_b(g, obj::active), 0) << int(c);
    }
}

// The owner lives in list A and can still be made when both halves of list C are taken. The filled
// slots are checked afterwards, so a spawner that wrote into one of them after a failed allocation
// would be noticed.
TEST_F(AttachedMissilesTest, SpawnersSkipTheirObjectWhenListCIsFull) {
    const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow);
    const std::vector<uint32_t> upper = fill(obj_alloc_c_high, kPoolCHigh);
    const uint32_t a = large(0x0103);
    M68kRegs.A0 = a;
    spawn_c_type52();
    call(spawn_c_type60, 1, 2, 3, 8, 0, a);
    EXPECT_TRUE(untouched(lower));
    EXPECT_TRUE(untouched(upper));
}

}  // namespace
}  // namespace tallowmere_test
