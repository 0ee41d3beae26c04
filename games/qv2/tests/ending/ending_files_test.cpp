// The first edition's ending data read from a disc of given files: list A's
// buffers hold each file up to their room and zeros past it (a long file
// cut, a short or empty one zero-filled), and a short stage stores what it
// alone gives, never the stage read before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/qv2/program/ending/credit_scenes.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2EndingFiles : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        kept_.keep(ending_colour_file);
        kept_.keep(ending_object_patterns);
        kept_.keep(ending_object_cells);
        for (int s = 0; s < 4; ++s) kept_.keep_bytes(const_cast<uint8_t*>(credits_slot(s)), kCreditsSlotBytes);
    }
};

std::vector<uint8_t> filled(size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

TEST_F(Qv2EndingFiles, ListAIsCutToItsRoomsAndAShortStageNeverKeepsTheStageBefore) {
    const std::vector<uint8_t> colours = filled(10, 0x11), patterns = filled(0x9000, 0x22);
    const std::vector<uint8_t> stage5 = filled(kCreditsSlotBytes, 0x55), stage6 = filled(100, 0x66);
    const std::vector<DiscFile> files = {
        {"QZ3/ENDING/Z_END11.PSC", colours},          {"QZ3/ENDING/QURAOBJ.PAT", patterns},
        {"QZ3/ENDING/QURAOBJ.PSR", {}},               {"GALVO/ENDING/MOJIQZ3.PSR", filled(64, 0x33)},
        {"QZ3/ENDING/Z_ESRCOL.PSC", filled(64, 0x44)}, {"QZ3/ENDING/Z_STAGE5.DAT", stage5},
        {"QZ3/ENDING/Z_STAGE6.DAT", stage6},           {"QZ3/ENDING/Z_STAGE7.DAT", {}},
        {"QZ3/ENDING/Z_STAGE8.DAT", filled(3, 0x88)},
    };
    bool same = false;
    run_on_disc(
        [&] {
            credits_area_clear();
            std::memset(ending_object_cells, 0xEE, sizeof ending_object_cells);
            ending_files_read();
            // Stage 6 read alone into a cleared buffer and stored again.
            const std::vector<uint8_t> stored(credits_slot(1), credits_slot(1) + kCreditsSlotBytes);
            uint8_t* buffer = stage_buffer();
            std::memset(buffer, 0, kCreditsSlotBytes);
            std::memcpy(buffer, stage6.data(), stage6.size());
            credits_stage_store(1);
            same = std::memcmp(stored.data(), credits_slot(1), kCreditsSlotBytes) == 0;
        },
        &files);
    EXPECT_TRUE(same) << "stage 6's slot holds what stage 6 alone gives";
    EXPECT_TRUE(std::equal(colours.begin(), colours.end(), ending_colour_file));
    EXPECT_TRUE(std::all_of(ending_colour_file + colours.size(), ending_colour_file + kEndingColourBytes,
                            [](uint8_t b) { return b == 0; }))
        << "zeros past a short file";
    EXPECT_TRUE(std::all_of(ending_object_patterns, ending_object_patterns + kEndingObjectBytes,
                            [](uint8_t b) { return b == 0x22; }))
        << "a long file cut at the room, nothing past it";
    EXPECT_TRUE(std::all_of(ending_object_cells, ending_object_cells + kEndingObjectBytes,
                            [](uint8_t b) { return b == 0; }))
        << "an empty file leaves zeros";
}

}  // namespace
}  // namespace qv2
