// The pads, the actions and the demo input on a fresh machine: edge
// detection over frames, the action bytes from the masks (the key
// configuration's or given ones), the twelve presets, demo playback from a
// stream in ROM (the real START passing, the masks put back, a count of 0,
// the wrap inside a stream, a stream index past the bank's fifteen streams),
// and the start of a scripted segment.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/program/flow/action_masks.h"
#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

class PadsAndDemoTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        saved_layout_ = game_area();
        routine_log_keep(true);
        routine_log_clear();
    }
    void TearDown() override {
        game_area() = saved_layout_;
        demo_playback_flag = 0;
        demo_mask_override_flag = 0;
        routine_log_keep(false);
        RuntimeTest::TearDown();
    }
    static void pads(uint8_t p1lo, uint8_t p1hi, uint8_t p2lo = 0, uint8_t p2hi = 0) {
        *io_reg(0x4218) = p1lo;
        *io_reg(0x4219) = p1hi;
        *io_reg(0x421A) = p2lo;
        *io_reg(0x421B) = p2hi;
    }
    static void layout(std::vector<uint8_t> bytes) {
        for (int k = 0; k < kLayoutInputs; ++k) game_area().layout[k] = k < static_cast<int>(bytes.size()) ? bytes[k] : 0;
    }
    static std::vector<uint8_t> actions() { return ram_bytes(0x02BF, 4); }
    GameArea saved_layout_{};
};

// A button held for several frames is new only in its first frame; each of
// the four images keeps its own edges.
TEST_F(PadsAndDemoTest, AButtonIsNewOnlyInTheFirstFrameItIsSeen) {
    struct Frame {
        uint8_t in[4];
        uint8_t held[4];
        uint8_t fresh[4];
    } const frames[] = {
        {{0x80, 0x00, 0x01, 0x00}, {0x80, 0x00, 0x01, 0x00}, {0x80, 0x00, 0x01, 0x00}},
        {{0x80, 0x10, 0x01, 0x00}, {0x80, 0x10, 0x01, 0x00}, {0x00, 0x10, 0x00, 0x00}},
        {{0xC0, 0x10, 0x00, 0x02}, {0xC0, 0x10, 0x00, 0x02}, {0x40, 0x00, 0x00, 0x02}},
        {{0x00, 0x00, 0x01, 0x02}, {0x00, 0x00, 0x01, 0x02}, {0x00, 0x00, 0x01, 0x00}},
        {{0x80, 0x00, 0x01, 0x02}, {0x80, 0x00, 0x01, 0x02}, {0x80, 0x00, 0x00, 0x00}},
    };
    int n = 0;
    for (const Frame& f : frames) {
        pads(f.in[0], f.in[1], f.in[2], f.in[3]);
        xr_read_input();
        EXPECT_EQ(ram_bytes(0x02B7, 4), std::vector<uint8_t>(f.held, f.held + 4)) << "frame " << n;
        EXPECT_EQ(ram_bytes(0x02BB, 4), std::vector<uint8_t>(f.fresh, f.fresh + 4)) << "frame " << n;
        EXPECT_EQ(demo_playback_flag, 0u);
        ++n;
    }
}

// The action bytes from the key configuration's masks: shot and jump held
// and pressed; a byte of 3 (or any other) adds no button; all 0 gives no
// action whatever is pressed.
TEST_F(PadsAndDemoTest, TheActionsFollowTheKeyConfigurationsMasks) {
    struct Case {
        std::vector<uint8_t> layout;
        uint16_t shot, jump;
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> frames;  // pad 1 word, then the action bytes
    } const cases[] = {
        {{1, 2, 1, 0, 0, 0, 0, 0}, 0x4080, 0x8000,
         {{0x0080, {1, 0, 1, 0}}, {0x0080, {1, 0, 0, 0}}, {0x8080, {1, 1, 0, 1}}, {0x4000, {1, 0, 1, 0}}, {0, {0, 0, 0, 0}}}},
        {{3, 3, 3, 2, 1, 2, 1, 2}, 0x0030, 0x0043,
         {{0x0080, {0, 0, 0, 0}}, {0x0010, {1, 0, 1, 0}}, {0x0002, {0, 1, 0, 1}}, {0x0022, {1, 1, 1, 0}}}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0x0000, 0x0000, {{0xFFFF, {0, 0, 0, 0}}, {0x0000, {0, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        layout(c.layout);
        pads(0, 0);
        xr_read_input();
        EXPECT_EQ(w(kShotMask), c.shot);
        EXPECT_EQ(w(kJumpMask), c.jump);
        int n = 0;
        for (const auto& [word, expected] : c.frames) {
            pads(static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8));
            xr_read_input();
            EXPECT_EQ(actions(), expected) << "layout case, shot " << c.shot << ", frame " << n++;
        }
    }
}

// The twelve presets give their two masks; an index past the tables leaves
// the masks alone; the menus' key assignment takes the preset of its code.
TEST_F(PadsAndDemoTest, ThePresetsGiveTheirMasks) {
    const uint16_t expected[12][2] = {{0x8080, 0x4000}, {0x4080, 0x8000}, {0x8080, 0x0040}, {0x4080, 0x0040},
                                      {0x00C0, 0x8000}, {0x00C0, 0x4000}, {0xC000, 0x0080}, {0xC000, 0x0040},
                                      {0x8040, 0x0080}, {0x8040, 0x4000}, {0x4040, 0x0080}, {0x4040, 0x8000}};
    for (int p = 0; p < 12; ++p) {
        regs(static_cast<uint16_t>(2 * p), 0, 0);
        xr_set_action_masks_preset();
        EXPECT_EQ(w(0x027D), expected[p][0]) << "preset " << p;
        EXPECT_EQ(w(0x027F), expected[p][1]) << "preset " << p;
    }
    regs(24, 0, 0);
    xr_set_action_masks_preset();
    EXPECT_EQ(w(0x027D), 0x4040) << "unchanged";
    EXPECT_EQ(w(0x027F), 0x8000);
    apply_key_assignment(4);
    EXPECT_EQ(w(0x027D), 0x8080);
    EXPECT_EQ(w(0x027F), 0x0040);
}

// Stream 5 at $0B:F600: the demo plays its pairs in pad 1's high byte with
// shot on bit 6 and jump on bit 7, the real pad silenced but for START, the
// Start bit of the stream removed; a count of 0 lasts 256 frames; the masks
// come back as they were.
TEST_F(PadsAndDemoTest, ADemoPlaysItsStreamWithFixedMasks) {
    rom_bytes(0x0B, 0xF600, {0x41, 3, 0x90, 2, 0x80, 0, 0x01, 1});
    cells::set_w(kShotMask, 0x1234);
    cells::set_w(kJumpMask, 0x5678);
    layout({1, 2, 1});
    b(kDemoModeCell) = 2;
    cells::set_w(kDemoIndex, 0x0500);
    b(kDemoFramesLeft) = 1;
    b(kDemoButtons) = 0;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 263; ++frame) {
        // The real pad: every button, START from frame 4 to 5.
        pads(0xFF, frame == 4 || frame == 5 ? 0xFF : 0xEF, 0xFF, 0xFF);
        xr_read_input();
        EXPECT_EQ(demo_playback_flag, 1u);
        EXPECT_EQ(b(0x02B7) | b(0x02B9) | b(0x02BA) | b(0x02BB) | b(0x02BD) | b(0x02BE), 0) << "frame " << frame;
        const std::string now = std::to_string(b(0x02B8)) + "/" + std::to_string(b(0x02BC)) + " " +
                                std::to_string(b(kShotHeld)) + std::to_string(b(kJumpHeld)) +
                                std::to_string(b(kShotPressed)) + std::to_string(b(kJumpPressed));
        if (seen.empty() || seen.back().substr(seen.back().find('x') + 1) != now)
            seen.push_back(std::to_string(frame) + "x" + now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "0x0/0 0000",     // the pair before the stream's first: nothing
                        "1x65/65 1010",   // 0x41 three frames: shot, newly pressed once
                        "2x65/0 1000",
                        "4x144/144 0101", // 0x90 without its Start bit, the real START on top: 0x90
                        "5x144/0 0100",   // (0x80 | 0x10), START held
                        "6x128/0 0100",   // 0x80 for 256 frames (count 0)
                        "262x1/1 0000"}));
    EXPECT_EQ(w(kDemoIndex), 0x050A) << "five pairs read, the fifth as the one-frame pair ends";
    EXPECT_EQ(w(kShotMask), 0x1234) << "the masks put back";
    EXPECT_EQ(w(kJumpMask), 0x5678);
}

// The index's low byte wraps inside its stream; a stream past the fifteen
// the bank holds reads as no buttons for 256 frames, not the bank behind.
TEST_F(PadsAndDemoTest, TheStreamWrapsAndEndsWithTheBank) {
    rom_bytes(0x0B, 0xF100 + 0x200, {0x01, 1});
    rom_bytes(0x0B, 0xF100 + 0x2FE, {0x02, 1});
    b(kDemoModeCell) = 2;
    cells::set_w(kDemoIndex, 0x02FE);
    b(kDemoFramesLeft) = 1;
    xr_read_input();
    EXPECT_EQ(b(kDemoButtons), 0x02);
    EXPECT_EQ(w(kDemoIndex), 0x0200) << "wrapped to the stream's start";
    xr_read_input();
    EXPECT_EQ(b(kDemoButtons), 0x01);

    for (uint32_t i = 0; i < 0x400; ++i) {
        *emu_at(paged_offset(0x0C, 0, i)) = 0x7F;
        *emu_at(paged_offset(0x0B, 0, i)) = 0x7F;
    }
    for (const uint8_t stream : {uint8_t{15}, uint8_t{16}, uint8_t{0xFF}}) {
        cells::set_w(kDemoIndex, static_cast<uint16_t>(stream << 8));
        b(kDemoFramesLeft) = 1;
        xr_read_input();
        EXPECT_EQ(b(kDemoButtons), 0) << "stream " << int{stream};
        EXPECT_EQ(b(kDemoFramesLeft), 0) << "a pair of 256 frames";
    }
}

// A segment's start: its stream (segment + 3), its stage, section and
// length from the table, preset 1's masks, the segment flag (0xFF for
// segment 10), segment 11's form and companions, then the new game and the
// stage set-up (mode 3).
TEST_F(PadsAndDemoTest, ASegmentStartsItsStreamAndStage) {
    struct Case {
        uint8_t segment, flag;
        bool carried;
    } const cases[] = {{0, 1, false}, {10, 0xFF, false}, {11, 1, true}, {7, 1, false}};
    for (const Case& c : cases) {
        RuntimeTest::fresh();
        rom_bytes(0, 0xB4FE + 4 * c.segment, {static_cast<uint8_t>(c.segment + 20), 1, 0x34, 0x12});
        b(kSegmentCell) = c.segment;
        b(0x0278) = 11;
        b(0x0279) = 2;
        cells::set_w(0x1FD6, 99);
        routine_log_clear();
        xr_new_game_segment();
        EXPECT_EQ(b(0x0292), c.flag) << int{c.segment};
        EXPECT_EQ(b(kDemoStream), c.segment + 3);
        EXPECT_EQ(b(kDemoIndex), 0);
        EXPECT_EQ(b(kDemoModeCell), 2);
        EXPECT_EQ(b(kDemoFramesLeft), 1);
        EXPECT_EQ(b(0x028D), c.segment + 20);
        EXPECT_EQ(b(0x028F), 1);
        EXPECT_EQ(w(0x1FD4), 0x1234);
        EXPECT_EQ(w(0x1FD6), 0);
        EXPECT_EQ(w(0x027D), 0x4080);
        EXPECT_EQ(w(0x027F), 0x8000);
        EXPECT_EQ(ram_bytes(0x02AF, 2), c.carried ? (std::vector<uint8_t>{27, 30}) : (std::vector<uint8_t>{0, 0}));
        if (c.carried) {
            EXPECT_EQ(b(0x02AE), 4);
        }
        EXPECT_EQ(b(0x0278), 3);
        EXPECT_EQ(b(0x0279), 0);
    }
}

}  // namespace
}  // namespace morevant::test
