// The section transition (list-D type 20) a crate's content 38-40 starts:
// its start delay, the wait while a player is not moving freely, the whole
// change in one frame (the fade-out, players and camera placed, the section's
// sound, number, palette set and tile-group masks, the pools reset, the
// fade-in task started), section row 1's camera limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/tallowmere/data/palette_sets.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"

namespace tallowmere_test {
namespace {

constexpr uint16_t kSectionType = 20;
constexpr uint16_t kFadeSteps = 0x9181;
constexpr uint32_t kBankWords = 512;
constexpr uint16_t kFullColour = 0xF123;  // brightness 15 over colour 0x123

uint16_t* bank(int k) { return reinterpret_cast<uint16_t*>(image_ptr(kImagePalette + 0x400u * static_cast<uint32_t>(k))); }
void banks_fill(uint16_t colour) {
    for (int k = 0; k < 4; ++k) std::fill(bank(k), bank(k) + kBankWords, colour);
}
bool bank_is(int k, const uint16_t* words) { return std::equal(bank(k), bank(k) + kBankWords, words); }
bool bank_all(int k, uint16_t colour) {
    return std::all_of(bank(k), bank(k) + kBankWords, [colour](uint16_t w) { return w == colour; });
}
std::vector<uint16_t> masks() { return std::vector<uint16_t>(M68kIo.priority_masks, M68kIo.priority_masks + 4); }

// The palette banks and the tile-group masks, put back after a test.
class Section : public StageObjectsTest {
protected:
    void SetUp() override {
        StageObjectsTest::SetUp();
        palette_.assign(image_ptr(kImagePalette), image_ptr(kImagePalette) + kPaletteBytes);
        std::memcpy(masks_, M68kIo.priority_masks, sizeof masks_);
    }
    void TearDown() override {
        std::copy(palette_.begin(), palette_.end(), image_ptr(kImagePalette));
        std::memcpy(M68kIo.priority_masks, masks_, sizeof masks_);
        StageObjectsTest::TearDown();
    }

private:
    std::vector<uint8_t> palette_;
    uint16_t masks_[4];
};

void state(uint32_t player, uint8_t routine, uint8_t sub_state) {
    obj_set_b(player, obj::routine, routine);
    obj_set_b(player, obj::sub_state, sub_state);
}

// A crate of content 38 + row opened: the transition it starts.
uint32_t transition_from_crate(int row) {
    const uint32_t c = StageObjectsTest::spawn_d(crate::kType, 0, 200, 0, 80);
    obj_set_w(c, crate::content, static_cast<uint16_t>(38 + row));
    StageObjectsTest::frame_d();
    obj_set_b(c, obj::routine, 4);
    obj_set_b(c, crate::step, 0);
    StageObjectsTest::frame_d();
    return StageObjectsTest::find_type(kListDSlots, 20, kSectionType);
}

TEST_F(Section, WaitsWhileAPlayerIsNotFreeThenChangesTheSectionInOneFrame) {
    const uint32_t p1 = player_in_play(0, 500, 90), p2 = player_in_play(1, 520, 100);
    const uint32_t p3 = a5_address(player_record(2));
    place(p3, 7, 0, 7);  // not in play: stays where it is
    camera_at(3300, 40);
    const uint32_t t = transition_from_crate(1);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(obj_b(t, section::row), 1);
    EXPECT_EQ(obj_w(t, section::wait), 120);
    frames_d(119);
    EXPECT_EQ(obj_w(t, section::wait), 1);

    // Routine 2 with sub-state 12 or more, or another routine: it waits.
    struct Case {
        uint8_t routine, sub_state;
        bool waits;
    };
    const Case cases[] = {{2, 12, true}, {2, 0x20, true}, {4, 0, true}, {0, 11, true}, {3, 0, true}, {2, 11, false}};
    frame_d();  // the delay runs out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine * 256 + c.sub_state);
        state(p1, 2, 0);
        state(p2, c.routine, c.sub_state);
        if (c.waits) {
            frame_d();
            EXPECT_EQ(obj_b(t, obj::active), 1);
            EXPECT_EQ(a5_b(kFreezeByte), 0);
        }
    }
    obj_set_w(p1, obj::vx, 300);
    obj_set_b(p1, obj::flip, 32);
    obj_set_l(p1, obj::y, 5u << 16);
    const std::vector<uint16_t> before = ring(kSoundRing);
    banks_fill(kFullColour);
    for (uint16_t& m : M68kIo.priority_masks) m = 0x5555;
    frame_d();
    // The fade-out ran its 16 steps over the four banks, to brightness 0 (the
    // third and fourth banks, which the section does not load, show it).
    EXPECT_EQ(a5_b(kFadeSteps), 0);
    EXPECT_TRUE(bank_all(2, kFullColour & 0x0FFF));
    EXPECT_TRUE(bank_all(3, kFullColour & 0x0FFF));
    // Section 2's palette set in the first bank; the second bank has sets 0
    // and 1 only and keeps its colours (faded out); the tile-group masks of
    // entry 2.
    EXPECT_TRUE(bank_is(0, palette_set(0, 2)));
    EXPECT_TRUE(bank_all(1, kFullColour & 0x0FFF));
    EXPECT_EQ(masks(), (std::vector<uint16_t>{0x0000, 0x7C01, 0x7FFF, 0x0000}));
    // Row 1: players to (3232, 96), (3248, 112); the camera to (3200, 0) and
    // the layer to (1600, 0); section 2; sound 10.
    EXPECT_EQ(obj_ws(p1, obj::x_pixel), 3232);
    EXPECT_EQ(obj_ws(p1, obj::z_pixel), 96);
    EXPECT_EQ(obj_ws(p2, obj::x_pixel), 3248);
    EXPECT_EQ(obj_ws(p2, obj::z_pixel), 112);
    EXPECT_EQ(obj_ws(p3, obj::x_pixel), 7);
    EXPECT_EQ(obj_b(p2, obj::sub_state), 0);
    EXPECT_EQ(obj_b(p1, obj::flip), 0);
    EXPECT_EQ(obj_l(p1, obj::y), 0u);
    EXPECT_EQ(obj_l(p1, obj::vx), 0u);
    EXPECT_EQ(a5_rw(kCameraX), 3200);
    EXPECT_EQ(a5_rw(kCameraY), 0);
    EXPECT_EQ(a5_rw(kCamera2X), 1600);
    EXPECT_EQ(count_of(ring(kSoundRing), 10), count_of(before, 10) + 1);
    // Every pool reset (this object too), play resumed, the fade-in started.
    EXPECT_EQ(count_active(kListDSlots, 20), 0);
    EXPECT_EQ(a5_rw(0x1100 + 2 * kPoolDLow), 10);
    EXPECT_EQ(a5_b(kFreezeByte), 0);
    EXPECT_EQ(a5_b(kPlayersHidden), 0);
    EXPECT_EQ(a5_b(kFadeMask), 15);
    EXPECT_EQ(a5_rw(kFadeFrames), 1);
    EXPECT_EQ(task_slot(16).state, kTaskNew);
    EXPECT_EQ(task_slot(16).entry, m68k_routine_address(palette_fade_in_task));

    // The section number +98, which the pools' reset clears with the slot,
    // seen on a transition of row 1 run outside the lists.
    const uint32_t outside = image_address(0x1E000);
    std::memset(image_ptr(0x1E000), 0, kObjectBytes);
    obj_set_b(outside, obj::active, 1);
    obj_set_w(outside, obj::type, kSectionType);
    obj_set_b(outside, section::row, 1);
    state(p1, 2, 0);
    M68kRegs.A0 = outside;
    section_update();
    EXPECT_EQ(obj_b(outside, obj::routine), 2);
    EXPECT_EQ(obj_w(outside, section::number), 2);
    std::memset(image_ptr(0x1E000), 0, kObjectBytes);
}

TEST_F(Section, Row1WaitsForTheCameraToReach3172) {
    player_in_play(0, 500, 90);
    camera_at(3171);
    const uint32_t t = transition_from_crate(1);
    frames_d(130);
    EXPECT_EQ(obj_b(t, obj::active), 1);
    camera_at(3172);
    frame_d();
    EXPECT_EQ(count_active(kListDSlots, 20), 0);
    EXPECT_EQ(a5_rw(kCameraX), 3200);
}

TEST_F(Section, EachRowHasItsSoundAndPlaces) {
    struct Case {
        int row;
        int16_t x, z;
        uint16_t camera_y;
        int sound;  // -1: none
    };
    const Case cases[] = {{0, 48, 96, 0, 11}, {2, 32, 100, 256, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        obj_pools_init_all();
        sound_ring_reset();
        const uint32_t p = player_in_play(0, 500, 90);
        const uint32_t t = transition_from_crate(c.row);
        ASSERT_NE(t, 0u);
        banks_fill(kFullColour);
        frames_d(121);
        // Section 1 (row 0) loads its set into both banks; section 3 (row 2)
        // only into the first, the second having sets 0 and 1.
        const int section = c.row + 1;
        EXPECT_TRUE(bank_is(0, palette_set(0, section)));
        if (section == 1) {
            EXPECT_TRUE(bank_is(1, palette_set(1, 1)));
        } else {
            EXPECT_TRUE(bank_all(1, kFullColour & 0x0FFF));
        }
        EXPECT_EQ(obj_ws(p, obj::x_pixel), c.x);
        EXPECT_EQ(obj_ws(p, obj::z_pixel), c.z);
        EXPECT_EQ(a5_rw(kCameraY), c.camera_y);
        const std::vector<uint16_t> sounds = ring(kSoundRing);
        EXPECT_EQ(count_of(sounds, 10) + count_of(sounds, 11), c.sound < 0 ? 0 : 1);
        if (c.sound >= 0) { EXPECT_EQ(count_of(sounds, static_cast<uint16_t>(c.sound)), 1); }
    }
}

TEST_F(Section, NoPlayerOrTheFreezeByteHoldsIt) {
    const uint32_t t = transition_from_crate(0);
    frames_d(200);
    EXPECT_EQ(obj_b(t, obj::active), 1);
    const uint32_t p = player_in_play(0, 500, 90);
    a5_wb(kFreezeByte, 1);
    frames_d(5);
    EXPECT_EQ(obj_b(t, obj::active), 1);
    a5_wb(kFreezeByte, 0);
    frame_d();
    EXPECT_EQ(obj_ws(p, obj::x_pixel), 48);
}

TEST_F(Section, AFullListDMakesNoTransition) {
    fill(obj_alloc_d_low, 200);
    fill(obj_alloc_d_high, 200);
    m68k_set_low_b(M68kRegs.D3, 1);
    spawn_d_type20();
    EXPECT_EQ(count_type(kListDSlots, 20, 200), 20);
    EXPECT_EQ(count_type(kListDSlots, 20, kSectionType), 0);
}

}  // namespace
}  // namespace tallowmere_test
