// The fighter record: its head is the object record, a pool reset clears the
// round part only, and the fighter's names for the shared fields.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/fighters/fighters_guard.h"

namespace galvo {
namespace {

using FighterRecordTest = FightersGuard;

// Both records are filled with non-zero values, reset once, then read back. The round and side
// parts are each sampled from their first field to their last, so a clear that stops short or runs
// on into the side fields changes one of the values read.
TEST_F(FighterRecordTest, APoolResetClearsTheRoundAndKeepsTheSide) {
    for (FighterRecord& f : fighters) {
        // Round fields, from the head to the last one.
        f.x = 200 << 16, f.y = 40 << 16, f.phase() = 1, f.action() = 7, f.vitality = 90, f.vitality_seen = 100;
        f.timer = 0x0A05, f.cpu_level = 12, f.thrower = -1, f.cpu_delays[7] = 3, f.ai_react_cool[15] = 30;
        f.char_work[58] = 9, f.overlay_off = 1, f.stage_points = 30000, f.select_confirm_wait = 48, f.palette_saved = 5;
        // Side fields, from the first to the last one.
        f.panel_active = 2, f.panel_state = 3, f.pad_driven = 1, f.rounds_won = 2, f.character = 11;
        f.score = 9999999, f.colour = 1, f.name[3] = 96, f.buttons_new = 0x80, f.connected = -1;
        f.graphics_loaded = 1;
    }
    // One call after both records are filled, so the same reset must serve both sides and neither
    // record's clear may spill into the other.
    obj_pools_reset();
    for (int side = 0; side < 2; ++side) {
        FighterRecord& f = fighters[side];
        SCOPED_TRACE(side);
        EXPECT_EQ(f.x, 0);
        EXPECT_EQ(f.y, 0);
        EXPECT_EQ(f.phase(), 0);
        EXPECT_EQ(f.action(), 0);
        EXPECT_EQ(f.vitality, 0);
        EXPECT_EQ(f.vitality_seen, 0);
        EXPECT_EQ(f.timer, 0);
        EXPECT_EQ(f.cpu_level, 0);
        EXPECT_EQ(f.thrower, 0);
        EXPECT_EQ(f.cpu_delays[7], 0);
        EXPECT_EQ(f.ai_react_cool[15], 0);
        EXPECT_EQ(f.char_work[58], 0);
        EXPECT_EQ(f.overlay_off, 0);
        EXPECT_EQ(f.stage_points, 0);
        EXPECT_EQ(f.select_confirm_wait, 0);
        EXPECT_EQ(f.palette_saved, 0);

        // The test itself never writes side and opponent: they must come out of the reset as the
        // record's own number and a pointer to the other record. The fields after them must still
        // hold what the loop above wrote.
        EXPECT_EQ(f.side, side);
        EXPECT_EQ(f.opponent.get(), &fighters[1 - side]);
        EXPECT_EQ(f.panel_active, 2);
        EXPECT_EQ(f.panel_state, 3);
        EXPECT_EQ(f.pad_driven, 1);
        EXPECT_EQ(f.rounds_won, 2);
        EXPECT_EQ(f.character, 11);
        EXPECT_EQ(f.score, 9999999u);
        EXPECT_EQ(f.colour, 1);
        EXPECT_EQ(f.name[3], 96);
        EXPECT_EQ(f.buttons_new, 0x80);
        EXPECT_EQ(f.connected, -1);
        EXPECT_EQ(f.graphics_loaded, 1);
    }
}

TEST_F(FighterRecordTest, TheHeadIsTheObjectRecord) {
    FighterRecord& f = fighters[0];
    // An upcast moves the pointer when the base does not sit at offset 0. Equal addresses mean
    // that a fighter's address is also the address of its object record.
    EXPECT_EQ(static_cast<void*>(static_cast<EffectObject*>(&f)), static_cast<void*>(&f));
    // Byte offset of a field from the start of the record. It takes an address, so it also works
    // for the names that are methods returning a reference, such as phase().
    const auto at = [&f](const void* field) { return size_t(static_cast<const uint8_t*>(field) - reinterpret_cast<uint8_t*>(&f)); };
    // The first side field starts no earlier than the end of FighterRound, so clearing that many
    // bytes from the head leaves the side fields alone.
    EXPECT_GE(at(&f.panel_active), sizeof(FighterRound));

    // The shared fields lie inside the object record, in the fighter's order,
    // so that the routines of either kind of record find them at one place.
    const size_t order[] = {at(&f.frame_new()), at(&f.box_tables), at(&f.active()), at(&f.phase()),
                            at(&f.action()), at(&f.step), at(&f.substep()), at(&f.x), at(&f.y),
                            at(&f.facing), at(&f.frame_flags()), at(&f.palette), at(&f.frame_timer()),
                            at(&f.anim), at(&f.vitality), at(&f.vitality_seen), at(&f.motion_table()),
                            at(&f.vx), at(&f.vy), at(&f.ax), at(&f.ay), at(&f.hit_stop),
                            at(&f.rules_edition()), at(&f.hit_dir)};
    // Strictly rising offsets also rule out two names for one field. The number printed is the
    // later of the pair: 1 means that box_tables does not follow frame_new().
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << "shared field " << i;
    // The offsets rise, so checking the last one places the start of every listed field inside the
    // object record.
    EXPECT_LT(order[std::size(order) - 1], sizeof(EffectObject));
    // The fighter's own fields come behind the object record.
    EXPECT_GE(at(&f.attached_object), sizeof(EffectObject));
    EXPECT_GE(at(&f.edge_contact), sizeof(EffectObject));

    // The fighter's names reach the object's fields, so the object routines
    // see what the fighter routines wrote.
    const EffectObject& o = f;
    // Writes go through the fighter's names and reads through o, which is the same memory. The
    // neighbours get different values (2, 10, 3, 4), so two swapped names would show.
    f.phase() = 2, f.action() = 10, f.step = 3, f.substep() = 4;
    f.active() = 1, f.frame_new() = 1, f.dir_input() = 2, f.rules_edition() = 1;
    // -0x7F00 is 0x8100 in 16 bits: the top bit is set, so the value reads back negative only from
    // a signed field.
    f.frame_flags() = -0x7F00, f.frame_timer() = 17, f.shake_offset() = -3;
    f.vitality = 100, f.vitality_seen = 144, f.hit_stop = 14, f.hit_dir = 1;
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(o.sub_state, 10);
    EXPECT_EQ(o.step, 3);
    EXPECT_EQ(o.step2, 4);
    EXPECT_EQ(o.in_use, 1);
    EXPECT_EQ(o.new_image, 1);
    EXPECT_EQ(o.index, 2);
    EXPECT_EQ(o.edition, 1);
    EXPECT_EQ(o.attr, -0x7F00);
    EXPECT_EQ(o.timer, 17);
    EXPECT_EQ(o.shake_x, -3);
    EXPECT_EQ(o.vitality, 100);
    EXPECT_EQ(o.vitality_seen, 144);
    EXPECT_EQ(o.hit_stop, 14);
    EXPECT_EQ(o.hit_dir, 1);
    // f.timer is the fighter's own member and hides the object's timer of the same name. The 17
    // written through frame_timer() went to the object's one.
    EXPECT_EQ(f.timer, 0) << "the fighter's countdown is not the frame timer";
}

// A plain TEST without the FightersGuard fixture: the links must be there without any set-up by a
// test.
TEST(FighterRecordsTest, EachSideHoldsItsSideAndTheOtherAsOpponent) {
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(fighters[side].side, side);
        EXPECT_EQ(fighters[side].opponent.get(), &fighters[1 - side]);
    }
}

// The count is signed: 0xFF34 gives -1 and 0x8000 gives -128. The low byte does not round it up,
// so 0x0005 reads as 0 although the timer itself is not 0.
TEST_F(FighterRecordTest, CountIsTheUpperByteOfTimer) {
    struct Case {
        int16_t timer;
        int8_t count;
    } const reads[] = {{0x0A05, 10}, {0x2800, 40}, {0x0005, 0}, {int16_t(0xFF34), -1}, {int16_t(0x8000), -128}};
    FighterRecord& f = fighters[1];
    for (const Case& c : reads) {
        f.timer = c.timer;
        EXPECT_EQ(f.count(), c.count) << std::hex << c.timer;
    }
    f.timer = 0x1234;
    f.set_count(-1);
    // The cast is needed because timer is signed: 0xFF34 is held as -204, which would not equal
    // the int 65332.
    EXPECT_EQ(uint16_t(f.timer), 0xFF34) << "the low byte stays";
    // The old upper byte is replaced, not merged: 0xFF becomes 0x07.
    f.set_count(7);
    EXPECT_EQ(f.timer, 0x0734);
}

TEST_F(FighterRecordTest, PixelHalvesOfThePositions) {
    FighterRecord& f = fighters[0];
    f.x = int32_t(0x00281234);
    // Minus one half in 16.16 fixed point. Its pixel is -1, since the upper half rounds down and
    // not towards zero.
    f.y = int32_t(0xFFFF8000);
    EXPECT_EQ(f.x_px(), 40);
    EXPECT_EQ(f.y_px(), -1);
    f.set_x_px(-3);
    f.set_y_px(300);
    EXPECT_EQ(uint32_t(f.x), 0xFFFD1234u) << "the fraction stays";
    EXPECT_EQ(uint32_t(f.y), 0x012C8000u);
}

}  // namespace
}  // namespace galvo
