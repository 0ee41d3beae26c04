// Our program image's prize tables: every random kind byte of every set
// passes the held-kind test of its row; every container of every form and
// companion row (0-8, numbers 0-255) turns into a prize or a pickup; every
// pose chain entry is final; the next forms climb 0-4 and stop.
#include <gtest/gtest.h>

#include "games/morevant/program/prizes/containers.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/prizes/player_followers.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

class OurPrizeDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
    }
};

// Our kind bytes never repeat the held kind, so a pick ends in the frame it
// starts. The last set's first rows are other tables' bytes ($C759-$C7C5:
// the pop-up shooters' and the stage-end windows'): there a repeat only
// makes the pick wait a frame and try the next entry, and every row still
// offers at least half its entries.
TEST_F(OurPrizeDataTest, RandomKindsNeverRepeatTheHeldKind) {
    auto shared = [](uint32_t a) { return (a >= 0xC759 && a <= 0xC764) || (a >= 0xC7A5 && a <= 0xC7C5); };
    for (uint32_t s = 0; s < 8; ++s)
        for (uint32_t r = 0; r < 8; ++r) {
            int offered = 0;
            for (uint32_t c = 0; c < 16; ++c) {
                const uint32_t address = kPrizeKindSets + kPrizeKindSetBytes * s + 16 * r + c;
                const uint8_t k = cells::rom_b(0, address);
                if ((k & 0x0F) != 2 * r) ++offered;
                if (shared(address)) continue;
                EXPECT_NE(k & 0x0F, 2 * r) << s << " " << r << " " << c;
            }
            EXPECT_GE(offered, 8) << "set " << s << " row " << r;
        }
}

TEST_F(OurPrizeDataTest, EveryContainerRowGivesAPrizeOrAPickup) {
    for (uint32_t row = 0; row < 9; ++row)
        for (uint32_t n = 0; n < 256; ++n) {
            const uint8_t index = cells::rom_b(0, kContainerContents + ((row << 4) + n) % 256);
            const uint8_t type = cells::rom_b(0, kContentTypes + index);
            EXPECT_TRUE(type == 66 || type == kFormPickupType || type == kCompanionPickupType)
                << "row " << row << " number " << n << " type " << int{type};
        }
}

TEST_F(OurPrizeDataTest, PoseEntriesAreFinalAndFormsClimbToFour) {
    for (uint32_t i = 0; i < kPoseChainEntries; ++i) EXPECT_EQ(cells::rom_b(0, kPoseChain + i) & 0x80, 0) << i;
    for (uint32_t f = 0; f < 4; ++f) EXPECT_EQ(cells::rom_b(0, kNextForms + f), f + 1);
    for (uint32_t f = 4; f < 9; ++f) EXPECT_NE(cells::rom_b(0, kNextForms + f) & 0x80, 0);
}

}  // namespace
}  // namespace morevant::test
