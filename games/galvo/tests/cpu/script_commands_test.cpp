// The script commands: lengths as a forward skip steps over them, the flow
// flags and the end command of each forward test.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/galvo/engine/cpu/script_commands.h"

namespace galvo {
namespace {

TEST(ScriptCommands, LengthsFollowTheOperandsOfEachCommand) {
    const struct {
        std::vector<uint8_t> bytes;
        size_t length;
    } cases[] = {
        {{0x00, 0, 7, 0}, 4},              // wait w, p, q
        {{0x01, 0, 7, 0}, 4},              // the low bit is ignored
        {{0x02, 0x41}, 2},                 // walk d
        {{0x04, 0x43, 0}, 3},              // walk relative f, n
        {{0x06, 0}, 2},                    // crouch c
        {{0x08, 0x21, 4, 0x30, 0x20}, 5},  // jump j, a, r1, r2
        {{0x0A, 0x50, 0, 0, 0}, 5},        // long attack a, b, c, d
        {{0x0C, 0x84, 0}, 3},              // short attack a, b
        {{0x0E, 0x01}, 2},                 // guard g
        {{0x0E, 0xC1, 0x10}, 3},           // guard g, t: g's high nibble 0xC
        {{0x0E, 0xC2, 0x10}, 3},
        {{0x0E, 0x83}, 2},
        {{0x80}, 1}, {{0x82}, 1}, {{0x84}, 1}, {{0x86}, 1}, {{0x88}, 1},
        {{0x8A, 0}, 2}, {{0x8C, 0}, 2}, {{0x8E, 0}, 2},
        {{0x90}, 1},                       // the command after it is its own
        {{0x92}, 1}, {{0x94}, 1}, {{0x96}, 1}, {{0x98}, 1}, {{0x9A}, 1}, {{0x9C}, 1},
        {{0x9E, 0x38}, 2}, {{0xA0}, 1}, {{0xA2, 0x60}, 2}, {{0xA4}, 1},
        {{0xA6, 0x50}, 2}, {{0xA8}, 1}, {{0xAA, 0x20}, 2}, {{0xAC}, 1},
        {{0xAE, 0x00, 0x50}, 3},           // condition c, v
        {{0xAE, 0x08, 0x50, 0x30}, 4},     // condition 8 takes u
        {{0xAE, 0x09, 0x50, 0x30}, 3},     // only the whole byte 8 does
        {{0xB0}, 1}, {{0xB2}, 1}, {{0xB4, 1}, 2}, {{0xB6}, 1}, {{0xB8}, 1},
        {{0xBA, 0x26, 0}, 3}, {{0xBC}, 1}, {{0xBE, 4, 1}, 3}, {{0xC0, 1}, 2}, {{0xC2, 1}, 2},
        {{0xC4}, 1},                       // the five bytes after it are a command
        {{0xC6, 0x0A, 0x82}, 1},           // a, b are the next command's first bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ai_command_length(c.bytes.data(), c.bytes.size()), c.length) << "opcode " << int(c.bytes[0]);
    }
}

TEST(ScriptCommands, BytesThatAreNoCommandOrDoNotFitHaveNoLength) {
    const struct {
        std::vector<uint8_t> bytes;
        size_t available;
    } cases[] = {
        {{0x10}, 1}, {{0x62}, 1}, {{0x7F}, 1}, {{0xC8}, 1}, {{0xFF}, 1},  // no command
        {{0x00, 0, 7}, 3},                                                // wait cut short
        {{0x0E}, 1},                                                      // guard without g
        {{0x0E, 0xC1}, 2},                                                // guard without t
        {{0xAE, 0x08, 0x50}, 3},                                          // condition 8 without u
        {{0xAE}, 1},
        {{0x00}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ai_command_length(c.bytes.data(), c.available), 0u) << "opcode " << int(c.bytes[0]);
    }
}

TEST(ScriptCommands, FlowFlagsAndKindsOfEveryByte) {
    const std::vector<int> flagged = {0x80, 0x82, 0x84, 0x86, 0x8A, 0x8C, 0x8E, 0x98, 0x9A, 0x9C};
    for (int b = 0; b < 256; ++b) {
        const int even = b & 0xFE;
        const bool flag = std::find(flagged.begin(), flagged.end(), even) != flagged.end();
        EXPECT_EQ(ai_flow_flag(uint8_t(b)), flag) << b;
        EXPECT_EQ(ai_is_action(uint8_t(b)), b <= 0x0F) << b;
        EXPECT_EQ(ai_is_control(uint8_t(b)), b >= 0x80 && b <= 0xC7) << b;
        EXPECT_EQ(ai_is_script_flow(uint8_t(b)), b >= 0x80 && b <= 0x87) << b;
    }
}

TEST(ScriptCommands, EachForwardTestSkipsToItsEnd) {
    const struct {
        uint8_t test, end;
    } pairs[] = {{0x92, 0x94}, {0x9E, 0xA0}, {0xA2, 0xA4}, {0xA6, 0xA8}, {0xAA, 0xAC},
                 {0xAE, 0xB0}, {0xB0, 0xB2}, {0xB6, 0xB8}, {0xBA, 0xBC}};
    int tests = 0;
    for (int b = 0; b < 256; ++b) {
        uint8_t expected = 0;
        for (const auto& p : pairs)
            if ((b & 0xFE) == p.test) expected = p.end;
        EXPECT_EQ(ai_skip_end(uint8_t(b)), expected) << b;
        tests += expected != 0;
    }
    EXPECT_EQ(tests, 2 * 9);  // each test and its odd twin
}

}  // namespace
}  // namespace galvo
