// The player aura (type 77), the screen picture (type 84) and the idle
// marker (type 129) in runs of the program, and the video-memory move the
// picture makes: the aura on the player every frame; the picture placed
// from the scroll, the port's stage-effect flag held for 63 frames, then
// palette row (768, 480) copied to (832, 480) with bit 15 on every non-zero
// pixel and the slot given back; with $0277 or $0292 set nothing is shown
// but the wait and the copy stay.
#include <gtest/gtest.h>

#include "games/morevant/port/video/layer/image_moves.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/prizes/player_marks.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/tests/prizes/prize_fixture.h"
#include "shell/platform/psx/vram.h"

namespace morevant::test {
namespace {

// The palette row's pixels: zero and non-zero ones, one with bit 15 set.
constexpr uint16_t kRow[16] = {0, 0x001F, 0x7C00, 0, 0x8001, 0x03E0, 0, 0, 1, 2, 0, 0x7FFF, 0, 0, 0x4000, 0};

struct Seen {
    uint32_t flag;
    uint8_t state;
    uint16_t x, y;
    uint16_t row[16];
};
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

uint8_t& block_of_run() {
    static uint8_t b = 0;
    return b;
}

class MarkRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        seen().clear();
        block_of_run() = 0;
        first_object().type = kScreenPictureType;
        test_program().types[kScreenPictureType].start = xr_screen_picture_entry;
        arm_more() = [] {
            cells::set_w(kScroll1X, 0x0400);
            cells::set_w(kScroll1Y, 0x0020);
            cells::b(kPictureBlockB) = block_of_run();
            cells::set_w(kPlayerX, 0x0321);
            cells::set_w(kPlayerY, 0x0123);
            const PsxRect from{768, 480, 16, 1}, to{832, 480, 16, 1};
            const uint16_t zeros[16] = {};
            psx_vram_load_image(&from, kRow);
            psx_vram_load_image(&to, zeros);
        };
        prize_run().touch_from = -1;
        prize_run().touch_to = -1;
        test_program().frame_work = [] {
            watch().frame();
            if (prize_run().each_frame != nullptr) prize_run().each_frame(frames_run() + 1);
            const uint32_t s = obj::slot(19);
            Seen v{video.stage_effect_flag, obj::at(s, obj::kState), obj::at_w(s, obj::kX), obj::at_w(s, obj::kY), {}};
            const PsxRect to{832, 480, 16, 1};
            psx_vram_store_image(&to, v.row);
            seen().push_back(v);
        };
    }
    void TearDown() override {
        video.stage_effect_flag = 0;
        PrizeRunTest::TearDown();
    }
};

TEST_F(MarkRunTest, ThePictureHoldsTheFlag63FramesThenCopiesThePaletteRowOpaque) {
    struct Case {
        uint8_t block;
    } const cases[] = {{0}, {1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.block});
        frames_run() = 0;
        watch() = {};
        seen().clear();
        block_of_run() = c.block;
        run(70, prize_rom);
        const uint32_t shown = c.block == 0 ? 1 : 0;
        for (int f = 0; f < 63; ++f) ASSERT_EQ(seen()[static_cast<size_t>(f)].flag, shown) << f;
        EXPECT_EQ(seen()[63].flag, 0u);
        if (c.block == 0) {
            EXPECT_EQ(seen()[0].x, 0x0480) << "scroll x + 0x80";
            EXPECT_EQ(seen()[0].y, 0x0088) << "scroll y + 0x68";
        } else {
            EXPECT_EQ(seen()[0].x, 0x0400) << "not placed";
        }
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(seen()[62].row[i], 0) << "not copied before the end";
            EXPECT_EQ(seen()[63].row[i], kRow[i] == 0 ? 0 : kRow[i] | 0x8000);
        }
        EXPECT_EQ(seen()[63].state, 0);
        EXPECT_EQ(free_entries(), 31) << "the slot back on the list";
    }
}

TEST_F(MarkRunTest, TheAuraSitsOnThePlayerEveryFrameAndTheMarkerWaitsForEver) {
    struct Case {
        uint8_t type;
        bool follows;
    } const cases[] = {{kAuraType, true}, {kIdleMarkerType, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        frames_run() = 0;
        watch() = {};
        seen().clear();
        first_object().type = c.type;
        prize_run().each_frame = [](int f) { cells::set_w(kPlayerX, static_cast<uint16_t>(0x0300 + f)); };
        run(200, prize_rom);
        EXPECT_NE(seen()[199].state, 0) << "never ends";
        EXPECT_EQ(seen()[0].x, 0x0400) << "placed from the first frame after its start";
        EXPECT_EQ(seen()[50].x, c.follows ? 0x0300 + 50 : 0x0400);
        EXPECT_EQ(seen()[50].y, c.follows ? 0x0123 : 0x0100);
    }
}

}  // namespace
}  // namespace morevant::test
