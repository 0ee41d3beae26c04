// The background block animator through the object pass: the first 50
// frames waited out even with the player inside; the region strict (x
// 0x1B0 or y 0x412 starts nothing); four columns, each redrawn in four
// steps 12 frames apart with the same 4 x 4 block four times down, a sound
// before columns 0-2; the last cells written; its end once the player's y
// is below 0x2E0.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/block_animator.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

struct AnimSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0;
    std::vector<std::pair<int, uint16_t>> changes[4];  // per column: frame, its first entry
    std::vector<int> sounds;
    void (*each)() = nullptr;
};
AnimSeen& an() {
    static AnimSeen s;
    return s;
}

// The column table's last word is the block table's first (the tables
// overlap): column 3 is drawn at the offset of step 0's block address.
constexpr uint16_t kFirstBlock = 0x9500;
constexpr uint16_t kColumns[4] = {0x000, 0x008, 0x010, kFirstBlock};

void look() {
    AnimSeen& s = an();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (s.gone_on == 0 && obj::at(s.slot, obj::kState) == 0) s.gone_on = s.frame;
    for (int c = 0; c < 4; ++c) {
        const uint16_t v = cells::w((kTileMapBuffer + kColumns[c]) & 0xFFFF);
        if (s.changes[c].empty() ? v != 0 : s.changes[c].back().second != v) s.changes[c].emplace_back(s.frame, v);
    }
}

class AnimatorRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        an() = AnimSeen{};
        each_frame() = look;
        sound_command_observer = [](int32_t c) {
            if ((c & 0xFF) == 0x39) an().sounds.push_back(an().frame + 1);
        };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        EnemyRunTest::TearDown();
    }
    // Step k's block at ROM 00:$9500 + 0x20 k, its entry r, i = 0x100 (k + 1)
    // + 4 r + i.
    static void animator_tables(uint16_t px, uint16_t py) {
        stage_start();
        for (uint32_t c = 0; c < 3; ++c) rom_word(0, kAnimatorColumns + 2 * c, kColumns[c]);
        for (uint32_t k = 0; k < 4; ++k) {
            rom_word(0, kAnimatorBlocks + 2 * k, kFirstBlock + 0x20 * k);
            for (uint32_t e = 0; e < 16; ++e) rom_word(0, kFirstBlock + 0x20 * k + 2 * e, 0x100 * (k + 1) + e);
        }
        for (uint32_t i = 0; i < 0x800; ++i) cells::b(kTileMapBuffer + i) = 0;
        for (uint32_t i = 0; i < 0x400; ++i) cells::b((kTileMapBuffer + kFirstBlock + i) & 0xFFFF) = 0;
        cells::set_w(kPlayerX, px);
        cells::set_w(kPlayerY, py);
        an().slot = place(kBlockAnimatorType, 0, 0, 0);
    }
};

TEST_F(AnimatorRunTest, ItRedrawsFourColumnsInFourStepsEach) {
    test_program().arm = [] {
        animator_tables(0x01AF, 0x0411);
        an().each = [] {
            if (an().frame == 260) cells::set_w(kPlayerY, 0x02E0);
            if (an().frame == 270) cells::set_w(kPlayerY, 0x02DF);
        };
    };
    run_fresh(280);
    const AnimSeen& s = an();
    // Frame 1 starts the 50 frames' wait, frame 51 the region's first wait;
    // frame 52 finds the player inside and draws column 0's first step; then
    // every 12 frames.
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        ASSERT_EQ(s.changes[c].size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.changes[c][static_cast<size_t>(k)].first, 52 + 12 * (4 * c + k));
            EXPECT_EQ(s.changes[c][static_cast<size_t>(k)].second, 0x100 * (k + 1));
        }
    }
    // The last step's block four times down a column: row 4 repeats row 0,
    // row 5 row 1, row 15 row 3.
    EXPECT_EQ(cells::w(kTileMapBuffer + 0x010 + 4 * 0x40), 0x400);
    EXPECT_EQ(cells::w(kTileMapBuffer + 0x010 + 5 * 0x40 + 6), 0x400 + 7);
    EXPECT_EQ(cells::w(kTileMapBuffer + 0x010 + 15 * 0x40 + 6), 0x400 + 15);
    EXPECT_EQ(s.sounds, (std::vector<int>{52, 52 + 48, 52 + 96}));
    EXPECT_EQ(cells::w(0xF7C2), 0xE580);
    // y 0x2E0 keeps it; 0x2DF ends it.
    EXPECT_EQ(s.gone_on, 271);
}

TEST_F(AnimatorRunTest, TheRegionIsStrict) {
    for (const auto& [px, py] : {std::pair<uint16_t, uint16_t>{0x01B0, 0x0100}, {0x0100, 0x0412}}) {
        static uint16_t x, y;
        x = px, y = py;
        an() = AnimSeen{};
        test_program().arm = [] { animator_tables(x, y); };
        run_fresh(80);
        EXPECT_TRUE(an().changes[0].empty()) << px << " " << py;
        EXPECT_TRUE(an().sounds.empty());
    }
}

}  // namespace
}  // namespace morevant::test
