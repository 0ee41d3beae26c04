// Our program image's machinery data read through the pick routine as the
// debris reads it: at every game level the script list (0x7C) gives only
// 0-3 and the delay list (0x7A) never 0.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class OurMachineryDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
    }
};

TEST_F(OurMachineryDataTest, TheDebrisListsHoldTheirValuesAtEveryLevel) {
    for (uint32_t level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        cells::set_w(0x003D, cells::rom_w(0, 0xDFE5 + 2 * level));
        cells::set_w(0x0289, 0x1234);  // the seed
        std::set<uint8_t> scripts, delays;
        for (int i = 0; i < 200; ++i) {
            *reg_x.w = writer::kDebrisScriptEntry;
            xr_random_list_pick();
            scripts.insert(*reg_a.b);
            *reg_x.w = writer::kDebrisDelayEntry;
            xr_random_list_pick();
            delays.insert(*reg_a.b);
        }
        EXPECT_EQ(scripts, (std::set<uint8_t>{0, 1, 3}));
        EXPECT_EQ(delays, (std::set<uint8_t>{24, 40, 56}));
    }
}

}  // namespace
}  // namespace morevant::test
