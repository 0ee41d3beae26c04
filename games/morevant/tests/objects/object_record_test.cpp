// The object record's places and conventions: a slot's record and its
// fields' addresses, the facing bit, a position's pixel and fraction.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class ObjectRecordTest : public RuntimeTest {};

TEST_F(ObjectRecordTest, SlotsAndTheirFieldsLieWhereTheRecordSays) {
    EXPECT_EQ(obj::slot(0), 0x043Cu);
    // Five slots span 0x0581 - 0x043C = 0x145 bytes, so a record takes 0x41. Slot 52 then starts
    // at 0x1170 and ends at 0x11B0, and kSlotEnd is one past that.
    EXPECT_EQ(obj::slot(5), 0x0581u);
    EXPECT_EQ(obj::slot(5) + obj::kX, 0x05A0u);
    EXPECT_EQ(obj::slot(52) + kObjectSlotBytes - 1, 0x11B0u);
    EXPECT_EQ(obj::kSlotEnd, 0x11B1u);
    use_slot(5);
    obj::set_w(obj::kX, 0x1234);
    EXPECT_EQ(cells::b(0x05A0), 0x34);
    EXPECT_EQ(cells::b(0x05A1), 0x12);
}

TEST_F(ObjectRecordTest, OnlyBitZeroOfTheFacingWordCounts) {
    // 0x0100 and 0xFFFE are not zero but have bit 0 clear, so reading the whole word as a truth
    // value would fail here.
    for (const uint16_t facing : {0x0000, 0x0100, 0x0001, 0xFF01, 0xFFFE}) {
        obj::set_at_w(obj::slot(3), obj::kFacing, facing);
        EXPECT_EQ(obj::facing_left(obj::slot(3)), (facing & 1) != 0) << std::hex << facing;
    }
}

TEST_F(ObjectRecordTest, APositionIsAPixelWordAfterItsFraction) {
    use_slot(7);
    // Stored low byte first: the fraction 0x80 lands at kPosX and the word 0x0123 at kX, one byte
    // on.
    obj::set_l(obj::kPosX, 0x012380);
    EXPECT_EQ(obj::w(obj::kX), 0x0123);
    EXPECT_EQ(obj::f(obj::kPosX), 0x80) << "half a pixel";
    EXPECT_EQ(obj::pixel_of(0x012380), 0x0123);
    xr_nop();
}

}  // namespace
}  // namespace morevant::test
