// UTF-8 to UTF-16: every length of sequence, surrogate pairs, the one result
// for malformed bytes, and output that runs out of room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/charconv.h"

namespace {

using Units = std::vector<uint16_t>;
constexpr uint16_t R = console::kReplacementChar;

// Converts into a buffer with a known pattern behind its end, so that each case also checks for
// writes past the capacity and for the terminator, and returns only the units reported as written.
Units convert(const std::string& in, size_t capacity, bool* truncated = nullptr) {
    Units out(capacity + 2, 0xAAAA);  // two guard units past the capacity
    const console::ConvResult r = console::utf8_to_utf16(in.data(), in.size(), out.data(), capacity);
    EXPECT_EQ(out[capacity], 0xAAAA) << "wrote past the capacity";
    EXPECT_EQ(out[capacity + 1], 0xAAAA);
    if (capacity > 0) {
        EXPECT_EQ(out[r.units], 0) << "not terminated";
    }
    if (truncated != nullptr) *truncated = r.truncated;
    return Units(out.begin(), out.begin() + static_cast<long>(r.units));
}

TEST(CharConv, Utf8ToUtf16Table) {
    const std::string long_ascii(200, 'n');
    // In the case cut mid-string, E2 announces three bytes but is followed by 82 and 'A'. The
    // conversion fails and only E2 is consumed, giving one R; 82 alone fails again, giving the
    // second; then 'A' converts normally. The literals are split before letters such as "A"
    // because a hex escape would otherwise take them in as further digits.
    const struct {
        const char* name;
        std::string in;
        Units want;
    } cases[] = {
        {"ascii", "Abc", {'A', 'b', 'c'}},
        {"empty", "", {}},
        {"two bytes", "\xC3\xA9", {0x00E9}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes make a pair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"highest code", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"mixed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", {'a', 0xE9, 0x20AC, 0xD83D, 0xDE00, 'z'}},
        {"stray continuation", "a\x80z", {'a', R, 'z'}},
        {"cut sequence mid-string", "\xE2\x82" "A", {R, R, 'A'}},
        {"cut sequence at the end", "A\xF0\x9F\x98", {'A', R, R, R}},
        {"overlong two bytes", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above the last code", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"never a lead byte", "\xFF" "b\xF8", {R, 'b', R}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as true, so the check below passes only if the conversion reports false.
        bool truncated = true;
        EXPECT_EQ(convert(c.in, 64, &truncated), c.want);
        EXPECT_FALSE(truncated);
    }
    bool truncated = true;
    const Units all = convert(long_ascii, 256, &truncated);
    EXPECT_EQ(all, Units(200, 'n'));
    EXPECT_FALSE(truncated);
}

TEST(CharConv, OutputOutOfRoomEndsAtAWholeCharacter) {
    // Four characters that need five units, so with the terminator a capacity of 6 is the smallest
    // that holds everything. At capacity 4 there is room for 3 units: "ab" takes 2, and the pair
    // would make 4.
    const std::string in = "ab\xF0\x9F\x98\x80" "c";
    const struct {
        size_t capacity;
        Units want;
        bool truncated;
    } cases[] = {
        {1, {}, true},
        {3, {'a', 'b'}, true},
        {4, {'a', 'b'}, true},  // the pair does not fit into one unit
        {5, {'a', 'b', 0xD83D, 0xDE00}, true},
        {6, {'a', 'b', 0xD83D, 0xDE00, 'c'}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        bool truncated = false;
        EXPECT_EQ(convert(in, c.capacity, &truncated), c.want);
        EXPECT_EQ(truncated, c.truncated);
    }
    // Nothing at all is written without room, and a missing input is empty.
    uint16_t guard = 0xAAAA;
    EXPECT_EQ(console::utf8_to_utf16("x", 1, &guard, 0).units, 0u);
    EXPECT_EQ(guard, 0xAAAA);
    // Filled with ones so that the terminator written for a null input can be seen.
    uint16_t out[4] = {1, 1, 1, 1};
    EXPECT_EQ(console::utf8_to_utf16(nullptr, 0, out, 4).units, 0u);
    EXPECT_EQ(out[0], 0);
    // Up to the first 0 when no length is given.
    EXPECT_EQ(console::utf8_to_utf16("hi", console::kToTerminator, out, 4).units, 2u);
}

}  // namespace
