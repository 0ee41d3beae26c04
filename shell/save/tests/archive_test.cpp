/*
 * Pins down the byte format of CArchive and how it behaves on damaged input. Writes append to the
 * store while reads move a separate cursor, so most tests write and read back on one archive
 * without rewinding. A failed read marks the archive, and the mark lasts until Rewind. Most tests
 * run a table of cases, each on a new archive and named by SCOPED_TRACE.
 */
#include "shell/save/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes store_of(CArchive& a) { return a.Buffer(); }

// Replaces the store only and returns the same archive, so a test can go on to set the cursor in
// the same expression.
CArchive& with_bytes(CArchive& a, const Bytes& bytes) {
    a.Buffer() = bytes;
    return a;
}

TEST(Archive, EachKindWritesItsLittleEndianBytesAndReadsThemBack) {
    struct Case {
        const char* name;
        std::function<void(CArchive&)> write;
        Bytes expected;
        std::function<bool(CArchive&)> read_back;
    };
    // Negative numbers are stored in two's complement: -2 is 0xFFFE, so FE FF, and -123456789 is
    // 0xF8A432EB, so EB 32 A4 F8. A vector is a 4-byte count followed by its elements, and an
    // empty one is the count alone.
    const Case cases[] = {
        {"uint", [](CArchive& a) { a.WriteUInt(0x01020304u); }, {0x04, 0x03, 0x02, 0x01},
         [](CArchive& a) { uint32_t v = 0; a.ReadUInt(v); return v == 0x01020304u; }},
        {"short -2", [](CArchive& a) { a.WriteShort(-2); }, {0xFE, 0xFF},
         [](CArchive& a) { int16_t v = 0; a.ReadShort(v); return v == -2; }},
        {"int", [](CArchive& a) { a.WriteInt(-123456789); }, {0xEB, 0x32, 0xA4, 0xF8},
         [](CArchive& a) { int32_t v = 0; a.ReadInt(v); return v == -123456789; }},
        {"ushort", [](CArchive& a) { a.WriteUShort(0xBEEF); }, {0xEF, 0xBE},
         [](CArchive& a) { uint16_t v = 0; a.ReadUShort(v); return v == 0xBEEF; }},
        {"word", [](CArchive& a) { a.WriteWord(0xCAFEF00Du); }, {0x0D, 0xF0, 0xFE, 0xCA},
         [](CArchive& a) { uint32_t v = 0; a.ReadWord(v); return v == 0xCAFEF00Du; }},
        {"byte, flag, char", [](CArchive& a) { a.WriteByte(0xA5).WriteFlag(0x80).WriteChar('\xFF'); }, {0xA5, 0x80, 0xFF},
         [](CArchive& a) {
             // Three one-byte items in a row also check that the calls chain. The flag 0x80 must
             // come back as it is, not reduced to 1.
             uint8_t b = 0, f = 0;
             char c = 0;
             a.ReadByte(b).ReadFlag(f).ReadChar(c);
             return b == 0xA5 && f == 0x80 && c == '\xFF';
         }},
        {"vector", [](CArchive& a) { a.WriteVector({7, 8, 9}); }, {3, 0, 0, 0, 7, 8, 9},
         [](CArchive& a) { Bytes v; a.ReadVector(v); return v == Bytes{7, 8, 9}; }},
        {"empty vector", [](CArchive& a) { a.WriteVector({}); }, {0, 0, 0, 0},
         [](CArchive& a) { Bytes v{1, 2}; a.ReadVector(v); return v.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive a;
        c.write(a);
        EXPECT_EQ(store_of(a), c.expected);
        EXPECT_EQ(a.Cursor(), 0) << "writes do not move the cursor";
        EXPECT_TRUE(c.read_back(a));
        // The read must use up exactly the bytes that were written; a reader of the wrong width
        // would throw off everything behind it.
        EXPECT_EQ(a.Cursor(), static_cast<int32_t>(c.expected.size()));
        EXPECT_FALSE(a.Failed());
    }
}

TEST(Archive, ReadVectorTakesTheStoredCount) {
    struct Case {
        uint32_t count;
        size_t before;
    };
    // The vector starts longer than, shorter than and equal to the stored count, and once shrinks
    // to nothing; its old size must not matter.
    for (const Case c : {Case{3, 10}, Case{20, 10}, Case{10, 10}, Case{0, 5}}) {
        SCOPED_TRACE(c.count);
        CArchive a;
        a.WriteUInt(c.count);
        for (uint32_t i = 0; i < c.count; ++i) a.WriteChar(static_cast<char>(100 + i));
        // The filler 0xEE lies outside the stored values 100 to 119, so an element left over from
        // before would show.
        Bytes v(c.before, 0xEE);
        a.ReadVector(v);
        ASSERT_EQ(v.size(), c.count);
        for (uint32_t i = 0; i < c.count; ++i) EXPECT_EQ(v[i], 100 + i) << "element " << i << " comes from the stream";
        EXPECT_FALSE(a.Failed());
    }
}

TEST(Archive, RewindEmptiesTheStoreButKeepsItsCapacity) {
    CArchive a;
    a.WriteUInt(1).WriteUInt(2);
    uint32_t v = 0;
    a.ReadUInt(v);
    // The store holds 8 bytes and two reads have used them, so the third fails. This gives Rewind
    // a moved cursor and a failure mark to clear, not just bytes.
    a.ReadUInt(v).ReadUInt(v);  // one read too many
    ASSERT_TRUE(a.Failed());
    const size_t capacity = a.Buffer().capacity();
    a.Rewind();
    EXPECT_EQ(a.Buffer().size(), 0u);
    EXPECT_EQ(a.Buffer().capacity(), capacity);
    EXPECT_EQ(a.Cursor(), 0);
    EXPECT_FALSE(a.Failed());
    a.WriteByte(0x42);
    EXPECT_EQ(store_of(a), Bytes{0x42});
}

TEST(Archive, StoreGrowsBySizePlusMaxOfSizeAndOne) {
    CArchive a;
    std::vector<size_t> capacities;
    for (int i = 0; i < 5; ++i) {
        a.WriteByte(static_cast<uint8_t>(i));
        capacities.push_back(a.Buffer().capacity());
    }
    // Growth happens only when the store is full: 0+1 is 1, 1+1 is 2, 2+2 is 4, the fourth byte
    // still fits, and the fifth makes 4+4, which is 8.
    EXPECT_EQ(capacities, (std::vector<size_t>{1, 2, 4, 4, 8}));
}

TEST(Archive, ObjectWrittenThenReadFromTheSameArchiveWithoutRewind) {
    CByteBlock out(5);
    for (int i = 0; i < 5; ++i) out[i] = static_cast<uint8_t>(0xF0 + i);
    CArchive a;
    a.WriteObject(out);
    EXPECT_EQ(store_of(a), (Bytes{0xF0, 0xF1, 0xF2, 0xF3, 0xF4})) << "a byte block has no count in the stream";
    // With no count in the stream, the receiving block must already have the right length; its 5
    // bytes decide how much is read.
    CByteBlock in(5);
    a.ReadObject(in);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(in[i], out[i]);
    EXPECT_FALSE(a.Failed());
}

// Reads past the end of the store read nothing outside it: the item is zero,
// the cursor stops at the end and the archive reports the failure.
TEST(Archive, ReadsPastTheEndYieldZeroAndMarkTheArchiveFailed) {
    struct Case {
        const char* name;
        Bytes store;
        int32_t cursor;
        std::function<bool(CArchive&)> read;  // true when the read gave zero
    };
    // Each target starts non-zero so that a read which leaves it alone is noticed. Three bytes for
    // a 4-byte number give 0, not a partial value. The cut-off vector is the exception: its count
    // is incomplete, so the vector keeps its old element.
    const Case cases[] = {
        {"int from empty", {}, 0, [](CArchive& a) { int32_t v = 7; a.ReadInt(v); return v == 0; }},
        {"uint from 3 bytes", {1, 2, 3}, 0, [](CArchive& a) { uint32_t v = 7; a.ReadUInt(v); return v == 0; }},
        {"short from 1 byte", {0xFF}, 0, [](CArchive& a) { int16_t v = 7; a.ReadShort(v); return v == 0; }},
        {"byte at end", {1, 2}, 2, [](CArchive& a) { uint8_t v = 7; a.ReadByte(v); return v == 0; }},
        {"negative cursor", {1, 2, 3, 4}, -1, [](CArchive& a) { uint32_t v = 7; a.ReadUInt(v); return v == 0; }},
        {"cursor beyond end", {1, 2, 3, 4}, 100, [](CArchive& a) { uint8_t v = 7; a.ReadFlag(v); return v == 0; }},
        {"vector count cut off", {9, 0}, 0, [](CArchive& a) { Bytes v{5}; a.ReadVector(v); return v == Bytes{5}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive a;
        with_bytes(a, c.store).Cursor() = c.cursor;
        EXPECT_TRUE(c.read(a));
        EXPECT_TRUE(a.Failed());
        // Whether the cursor began before the start, inside or beyond the end, a failed read
        // leaves it at the store's size.
        EXPECT_EQ(a.Cursor(), static_cast<int32_t>(c.store.size()));
        uint8_t later = 7;
        a.ReadByte(later);
        EXPECT_EQ(later, 0) << "the failure stays";
        EXPECT_TRUE(a.Failed());
    }
}

// A vector count larger than what is left cannot come from a whole stream; it
// is refused before anything is allocated.
TEST(Archive, ReadVectorRefusesACountLargerThanTheRestOfTheStore) {
    struct Case {
        uint32_t count;
        size_t bytes_after;
        bool accepted;
    };
    // 0xFFFFFFFF would wrap if the 4 count bytes were added in 32 bits, and 0x80000000 is negative
    // as a signed number. Counts 9 and 8 with 8 bytes left mark the exact limit: one too many is
    // refused, an exact fit is accepted.
    for (const Case c : {Case{0xFFFFFFFFu, 8, false}, Case{0x80000000u, 0, false}, Case{9, 8, false}, Case{8, 8, true}}) {
        SCOPED_TRACE(c.count);
        CArchive a;
        a.WriteUInt(c.count);
        for (size_t i = 0; i < c.bytes_after; ++i) a.WriteByte(0x11);
        Bytes v{1, 2, 3};
        a.ReadVector(v);
        EXPECT_EQ(a.Failed(), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(v, Bytes(c.count, 0x11));
        } else {
            EXPECT_EQ(v, (Bytes{1, 2, 3})) << "a refused vector keeps its contents";
            // A refused count uses up the rest of the store, so the bytes behind it cannot be read
            // as other items.
            EXPECT_EQ(a.Remaining(), 0u);
        }
    }
}

}  // namespace
