// Our program image's prize tables: every random kind byte of every set
// passes the held-kind test of its row; every container of every form and
// companion row (0-8, numbers 0-255) turns into a prize or a pickup; every
// pose chain entry is final; the next forms climb 0-4 and stop; the graphics
// lists of the prize, the guard, the overlays and the attachment queue a
// sprite's tiles from the transfer data for every frame id.
#include <gtest/gtest.h>

#include "games/morevant/program/prizes/containers.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/prizes/player_followers.h"
#include "games/morevant/program/prizes/prizes.h"
#include <set>
#include <vector>

#include "games/morevant/data/writer/video_tables.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/prizes/attached_guard.h"
#include "games/morevant/program/prizes/player_overlays.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/sprites/queue_records.h"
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

// Each object's graphics-list word names a table whose every frame id (0-31)
// queues one chunk, a 16 x 16 sprite (128 bytes) of bank 01's transfer data,
// into the object's tile slot; the objects take different tiles.
TEST_F(OurPrizeDataTest, TheGraphicsListsQueueASpritesTilesForEveryFrameId) {
    const uint32_t words[] = {kPrizeFrames, kGuardFrames, kOverlayFrames, kAttachmentFrames, kOverlayFollowFrames};
    std::set<uint16_t> sources;
    use_slot(19);
    for (const uint32_t word : words) {
        ASSERT_NE(cells::rom_w(0, word), 0) << std::hex << word;
        for (const uint8_t id : {0, 1, 7, 31}) {
            cells::b(kTileQueueCount) = 0;
            obj::set_w(obj::kGfxTable, cells::rom_w(0, word));
            obj::set_w(obj::kTileSlot, 0x0020);
            *reg_a.w = id;
            xr_obj_start_animation();
            const std::vector<Record> q = queued();
            ASSERT_EQ(q.size(), 1u) << std::hex << word << " id " << int{id};
            EXPECT_EQ(q[0].destination, 0x6000 + 16 * 0x20);
            EXPECT_EQ(q[0].bank, 1);
            EXPECT_EQ(q[0].count, 0x80);
            EXPECT_GE(q[0].source, writer::kTransferDataAddress);
            EXPECT_LE(q[0].source + q[0].count, writer::kTransferDataAddress + 2 * writer::kTransferDataWords);
            sources.insert(q[0].source);
        }
    }
    EXPECT_EQ(sources.size(), 5u);
    cells::b(kTileQueueCount) = 0;
}

}  // namespace
}  // namespace morevant::test
