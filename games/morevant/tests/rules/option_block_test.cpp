// The option block's check at a reset: kept when its signature matches and
// every option is below its limit, replaced whole by the defaults otherwise;
// and the pad service's default hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/program/rules/option_block.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class OptionBlockTest : public RuntimeTest {};

std::vector<uint8_t> block() { return ram_bytes(kOptionBlock, kOptionBlockBytes); }
void put(const std::vector<uint8_t>& options, bool signature) {
    for (int i = 0; i < kOptionBlockBytes; ++i)
        cells::b(kOptionBlock + static_cast<uint32_t>(i)) =
            i < kOptionCount ? options[static_cast<size_t>(i)] : signature ? kDefaultOptionBlock[i] : 0x20;
}

TEST_F(OptionBlockTest, ABlockFailingItsTestIsReplacedWhole) {
    const std::vector<uint8_t> defaults(kDefaultOptionBlock, kDefaultOptionBlock + kOptionBlockBytes);
    struct Case {
        std::vector<uint8_t> options;
        bool signature;
        bool kept;
    } const cases[] = {
        {{2, 2, 0x11, 0, 0}, true, false},     // option 2 at its limit
        {{6, 4, 0x10, 2, 0x0F}, true, true},   // every option at its largest
        {{0, 0, 0, 0, 0}, true, true},
        {{7, 0, 0, 0, 0}, true, false},
        {{0, 5, 0, 0, 0}, true, false},
        {{0, 0, 0, 3, 0}, true, false},
        {{0, 0, 0, 0, 0x10}, true, false},
        {{2, 2, 4, 0, 0}, false, false},       // the signature wrong, the options in range
    };
    for (const Case& c : cases) {
        put(c.options, c.signature);
        const std::vector<uint8_t> before = block();
        xr_validate_option_block();
        EXPECT_EQ(block(), c.kept ? before : defaults) << int{c.options[2]} << " " << c.signature;
    }
    EXPECT_EQ(std::vector<uint8_t>(defaults.begin(), defaults.begin() + kOptionCount),
              (std::vector<uint8_t>{2, 2, 4, 0, 0}));
}

TEST_F(OptionBlockTest, OneSignatureByteWrongIsEnough) {
    for (int i = kOptionCount; i < kOptionBlockBytes; ++i) {
        put({1, 1, 1, 1, 1}, true);
        cells::b(kOptionBlock + static_cast<uint32_t>(i)) ^= 0x01;
        xr_validate_option_block();
        EXPECT_EQ(std::memcmp(wram7e(kOptionBlock), kDefaultOptionBlock, kOptionBlockBytes), 0) << i;
    }
}

TEST_F(OptionBlockTest, ThePadServiceStartsWithTheEmptyHook) {
    port_pad_hook = nullptr;
    uint8_t pads[2][34] = {}, actuators[2][4] = {};
    pad_service_init(pads[0], pads[1], actuators[0], actuators[1]);
    EXPECT_EQ(port_pad_hook, pad_hook_none);
    pad_hook_none();
    pad_service_stop();
}

}  // namespace
}  // namespace morevant::test
