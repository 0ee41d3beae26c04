// The rendezvous faults file read as text: each fault with its values, every
// value checked against its range, and each line that is no fault refused
// with its line number and the reason, while the other lines stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/net/faults.h"

namespace {

using console::net::NetFault;
using console::net::parse_faults;

const std::string kMac = "02:00:00:00:00:21";

TEST(NetFaultsFile, EachValueIsRangeCheckedAndABadLineIsRefusedWithItsNumber) {
    // A row with an empty `refused` must give a fault with the values of the last four members; a
    // refused row stops after two, and the defaults fill the rest.
    struct Case {
        std::string line;     // after the MAC
        std::string refused;  // empty: a fault
        std::string kind = {};
        uint32_t vblank = 0;
        uint64_t value = 0, value2 = 0;
    };
    // Several limits are tried from both sides, such as 65536 taken and 65537 refused for
    // split-receives. Other rows catch a lenient number parser: '+5', '0x10' and '12abc' are not
    // plain decimal, '-1' would wrap to a huge unsigned value, and 4294967296 (2^32) would become
    // frame 0 if it were cut to 32 bits before the range check. 1099511627776 (2^40) shows that a
    // value needs 64 bits.
    const Case cases[] = {
        {"0 latency 30000 5000", "", "latency", 0, 30000, 5000},
        {"120 latency 0", "", "latency", 120, 0, 0},
        {"0 latency 60000000 60000000", "", "latency", 0, 60000000, 60000000},
        {"0 latency 0 -1", "latency: '-1' is not a number of microseconds 0-60000000"},
        {"0 latency 60000001", "latency: '60000001' is not a number of microseconds 0-60000000"},
        {"0 latency 18446744073709551615", "latency: '18446744073709551615' is not a number of microseconds 0-60000000"},
        {"0 latency 1 2 3", "latency takes one or two values"},
        {"5 split-sends 1", "", "split-sends", 5, 1, 0},
        {"5 split-sends 0", "split-sends: '0' is not a number of bytes 1-65536"},
        {"5 split-receives 65536", "", "split-receives", 5, 65536, 0},
        {"5 split-receives 65537", "split-receives: '65537' is not a number of bytes 1-65536"},
        {"5 split-sends", "split-sends takes one value"},
        {"5 split-sends +5", "split-sends: '+5' is not a number of bytes 1-65536"},
        {"5 split-sends 0x10", "split-sends: '0x10' is not a number of bytes 1-65536"},
        {"5 split-sends 12abc", "split-sends: '12abc' is not a number of bytes 1-65536"},
        {"7 coalesce 3", "", "coalesce", 7, 3, 0},
        {"7 coalesce 1001", "coalesce: '1001' is not a number of writes 1-1000"},
        {"9 corrupt 0", "", "corrupt", 9, 0, 0},
        {"9 corrupt 1099511627776", "", "corrupt", 9, 1099511627776ull, 0},
        {"9 corrupt 1099511627777", "corrupt: '1099511627777' is not a number of bytes 0-1099511627776"},
        {"90 switch-off", "", "switch-off", 90, 0, 0},
        {"90 switch-off 1", "switch-off takes no value"},
        {"1000000000 drop-streams", "", "drop-streams", 1000000000, 0, 0},
        {"1000000001 drop-streams", "'1000000001' is not a frame 0-1000000000"},
        {"4294967296 drop-streams", "'4294967296' is not a frame 0-1000000000"},
        {"-1 drop-streams", "'-1' is not a frame 0-1000000000"},
        {"0 teleport", "'teleport' is not a fault"},
        {"0", "a MAC address, a frame and a fault are needed"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> refused;
        const std::vector<NetFault> faults = parse_faults(kMac + " " + c.line + "\n", &refused);
        if (!c.refused.empty()) {
            EXPECT_TRUE(faults.empty()) << c.line;
            // The whole list is compared: one bad line gives exactly one message, the line number
            // followed by the reason.
            EXPECT_EQ(refused, std::vector<std::string>{"line 1: " + c.refused}) << c.line;
            continue;
        }
        EXPECT_TRUE(refused.empty()) << c.line << ": " << (refused.empty() ? "" : refused[0]);
        // ASSERT because faults[0] is read next; a failure here ends the test, and the rows after
        // it are not tried.
        ASSERT_EQ(faults.size(), 1u) << c.line;
        const NetFault& f = faults[0];
        EXPECT_EQ(f.mac, (std::array<uint8_t, 6>{0x02, 0, 0, 0, 0, 0x21})) << c.line;
        EXPECT_EQ(f.kind, c.kind) << c.line;
        EXPECT_EQ(f.vblank, c.vblank) << c.line;
        EXPECT_EQ(f.value, c.value) << c.line;
        EXPECT_EQ(f.value2, c.value2) << c.line;
    }
}

// Comments, blank lines and line ends of either kind: the refused lines are
// named by their place in the file, every other line stands.
TEST(NetFaultsFile, RefusedLinesAreNamedByTheirPlaceAndTheRestStand) {
    const std::string text =
        "# what goes wrong, and for whom\r\n"
        "\n" +
        kMac + " 0 split-receives 3\r\n" +
        "ZZ:00:00:00:00:21 0 switch-off\n" +
        kMac + " 60 drop-streams   # the cable\n" +
        kMac + " 0 latency 0 -1\n" +
        "   \t\n" +
        "02:00:00:00:00:33 90 switch-off";
    std::vector<std::string> refused;
    const std::vector<NetFault> faults = parse_faults(text, &refused);
    EXPECT_EQ(refused, (std::vector<std::string>{"line 4: 'ZZ:00:00:00:00:21' is not a MAC address",
                                                 "line 6: latency: '-1' is not a number of microseconds 0-60000000"}));
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].text, "split-receives 3");
    EXPECT_EQ(faults[1].text, "drop-streams");
    EXPECT_EQ(faults[1].vblank, 60u);
    EXPECT_EQ(faults[2].mac[5], 0x33);
    // With nullptr the caller gets no messages; a bad line is still left out, so the two lines
    // parsed next give one fault.
    EXPECT_TRUE(parse_faults("", nullptr).empty());
    EXPECT_EQ(parse_faults(kMac + " 0 teleport\n" + kMac + " 1 switch-off\n", nullptr).size(), 1u);
}

}  // namespace
