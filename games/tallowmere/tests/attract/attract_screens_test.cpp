// The attract sequence's pieces one step at a time: title screen B's colour
// cycle, the third story's sprite list, leaving the sequence (its sleep for
// the running fade, the sound stopped, the record, cameras and texts cleared,
// the title sprites by the random word when the opening's first-time flag is
// clear), and the ending's closing-picture places by the number of players.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/data/attract_data.h"
#include "games/tallowmere/data/ending_data.h"
#include "games/tallowmere/data/slide_in.h"
#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/ending/ending.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere_test {
namespace {

using AttractStep = MachineTest;

// Copies n words out of the image into a vector, so that whole tables compare in one check. The
// offset counts bytes from the start of the image, not from A5.
std::vector<uint16_t> words_at(uint32_t offset, int n) {
    std::vector<uint16_t> out(static_cast<size_t>(n));
    std::memcpy(out.data(), image_ptr(offset), 2u * n);
    return out;
}

TEST_F(AttractStep, TitleScreenBCyclesItsColoursEvery16Frames) {
    // Title screen B after its picture started: the first row at once, the
    // next every 16 frames, the first again after the last (the row that
    // begins with 0 ends the table).
    a5_wb(kAttractRecord, 2);
    // Phase 14 at step 4 is entered directly, without playing the phases before it.
    a5_wb(kAttractRecord + 1, 14);
    a5_wb(kAttractRecord + 2, 4);
    // The frame count starts one short of 16, so the very first step is due to show a row; the
    // long at +24 starts the cycle at row 0.
    a5_wb(kAttractRecord + 23, 15);
    a5_wl(kAttractRecord + 24, 0);
    // While this word is 0 the picture counts as still being typed, which holds the phase at 14
    // for the whole loop.
    a5_ww(kTypewriterDone, 0);
    int rows = 0;
    while (kAttractColourCycle[rows][0] != 0) ++rows;
    // Two more turns than there are rows take the cycle past its end: frame 16 * rows must show
    // row 0 again, and the 16 frames after that turn row 1.
    for (int frame = 0; frame < 16 * (rows + 2); ++frame) {
        attract_step();
        const int row = (frame / 16) % rows;
        const std::vector<uint16_t> want(kAttractColourCycle[row], kAttractColourCycle[row] + 5);
        ASSERT_EQ(words_at(0x34CC0, 5), want) << "frame " << frame;
    }
    EXPECT_EQ(a5_b(kAttractRecord + 1), 14) << "the timer waits for the picture to be typed";
}

TEST_F(AttractStep, ThirdStoryShowsItsSpriteListWithoutTheEndWord) {
    // The filler makes stale memory visible: the word after the list must read 0, neither 0x3333
    // from here nor the 0xFFFF that ends the source list.
    std::memset(image_ptr(kImageSpareSprites0), 0x33, kSpriteTableBytes);
    a5_wb(kAttractRecord, 2);
    a5_wb(kAttractRecord + 1, 26);
    a5_wb(kAttractRecord + 2, 8);
    a5_ww(kCameraY, 248);  // one more scroll step ends the scroll out
    attract_step();
    EXPECT_EQ(a5_b(kAttractRecord + 2), 10);
    EXPECT_EQ(a5_rw(kAttractRecord + 16), 100);
    // The finished-table pointer has to name the table just filled.
    EXPECT_EQ(a5_rl(kSpriteTableDone), image_address(kImageSpareSprites0));
    int n = 0;
    while (kAttractStorySprites[n] != 0xFFFF) ++n;
    const std::vector<uint16_t> want(kAttractStorySprites, kAttractStorySprites + n);
    EXPECT_EQ(words_at(kImageSpareSprites0, n), want);
    EXPECT_EQ(words_at(kImageSpareSprites0 + 2u * n, 1)[0], 0) << "the end word is not copied";
}

TEST(AttractStory, PaletteLiesOutsideThePaletteMemoryAndTheSlideTurnsLineScrollOn) {
    const ProgramState kept;
    std::vector<uint16_t> copied, colours, after;
    uint16_t copy_on = 0, register_on = 0, copy_off = 0, offset_off = 0xFFFF;
    int sub_after_setup = -1, frames = -1;
    // The step runs inside a task because the slide sleeps between frames. Results are stored in
    // locals there and compared once the task is over.
    run_in_task(
        [&] {
            m68k_load_a5();
            // The palette is copied before the set-up step, as the check below needs the colours
            // as they were.
            colours = words_at(kImagePalette, kPaletteBytes / 2);
            a5_wb(kAttractRecord, 2);
            a5_wb(kAttractRecord + 1, 6);
            // Bit 0 is clear at the start. The set-up must turn it on in both the copy and the
            // register, 0x000E to 0x000F, and the end of the slide must clear it in the copy
            // again.
            a5_ww(kVideoControlCopy, 0x000E);
            attract_step();
            copied = words_at(kImageLineScroll, kSlideInTableWords);
            after = words_at(kImagePalette, kPaletteBytes / 2);
            copy_on = a5_rw(kVideoControlCopy), register_on = M68kIo.video_control;
            sub_after_setup = a5_b(kAttractRecord + 2);
            // The slide: 4 a frame up to 176, then line scroll off and the text typed.
            frames = 0;
            // The slide is over when the step byte leaves 2. The limit of 100 frames ends the loop
            // if it never does.
            while (a5_b(kAttractRecord + 2) == 2 && frames < 100) {
                sleep_frames(1);
                attract_step();
                ++frames;
            }
            copy_off = a5_rw(kVideoControlCopy), offset_off = a5_rw(kSlideOffset);
        },
        200);
    EXPECT_EQ(copied, std::vector<uint16_t>(slide_in_line_table(), slide_in_line_table() + kSlideInTableWords))
        << "the slide-in's line offsets in layer 2's line-scroll table";
    // The palette memory's colours (below the brightness nibble) are untouched
    // but for the class palettes' 1 KB the set-up loads at A5+0x2C800.
    ASSERT_EQ(after.size(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        // The 1 KB left out is bytes 0x800 to 0xBFF, which are words 0x400 to 0x5FF.
        if (i >= 0x800 / 2 && i < 0xC00 / 2) continue;
        ASSERT_EQ(after[i] & 0x0FFF, colours[i] & 0x0FFF) << i;
    }
    EXPECT_EQ(copy_on, 0x000F);
    EXPECT_EQ(register_on, 0x000F);
    EXPECT_EQ(sub_after_setup, 2);
    // 176 / 4 is 44 frames of movement, and one more step ends the slide, 45 in all.
    EXPECT_EQ(frames, 176 / 4 + 1);
    EXPECT_EQ(copy_off, 0x000E);
    EXPECT_EQ(offset_off, 0);
}

TEST_F(AttractStep, APhaseByteOffTheTableStartsAgainAtTheOpening) {
    // Both ways of missing the table are covered: odd values such as 1 and 29, and even ones past
    // its end, 30 and 200.
    for (uint8_t phase : {1, 29, 30, 31, 200}) {
        a5_wb(kAttractRecord, 2);
        a5_wb(kAttractRecord + 1, phase);
        // A step other than 0 shows that the restart resets the step along with the phase.
        a5_wb(kAttractRecord + 2, 6);
        attract_step();
        EXPECT_EQ(a5_b(kAttractRecord + 1), 0) << int{phase};
        EXPECT_EQ(a5_b(kAttractRecord + 2), 0) << int{phase};
    }
}

// The sound API as the leave calls it.
int g_se_stops = 0, g_bgm_stops = 0;

// Swaps the sound output's stop calls for counters, so a test can see that the sound was stopped
// directly and not only through the ring. The lambdas capture nothing, which is why the counters
// stand outside the class.
class AttractLeave : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = sound_output;
        sound_output.se_stop_all = [] { ++g_se_stops; };
        sound_output.bgm_stop = [] { return ++g_bgm_stops, 0; };
        g_se_stops = g_bgm_stops = 0;
    }
    void TearDown() override {
        // The sound output and the first-time flag are shared by the whole program, so both are
        // put back for the tests that follow.
        sound_output = saved_;
        attract_first_time = 0;
    }
    const ProgramState kept_;

private:
    SoundOutput saved_{};
};

// A task that never ends by itself. Placed in the typewriter's slot, it can be gone afterwards
// only if the leave removed it.
[[noreturn]] void sleeper() {
    for (;;) sleep_frames(1);
}

TEST_F(AttractLeave, LeavingWaitsForTheFadeStopsTheSoundAndClears) {
    int slept = -1;
    bool stop_code = false;
    int se_stops = -1, bgm_stops = -1;
    run_in_task(
        [&] {
            m68k_load_a5();
            // The record, the words and the text layer are filled with values other than the
            // expected ones, so each later check proves a write.
            std::memset(a5_ptr(kAttractRecord), 0x5A, kAttractRecordBytes);
            a5_ww(kSlideOffset, 120);
            a5_ww(kVideoControlCopy, 0x000F);
            a5_wb(0x9181, 5);  // steps left of a running fade
            for (uint16_t w : {0x920A, 0x920E, 0x928A, 0x928E, 0x930A, 0x930E}) a5_ww(w, 0x1234);
            std::memset(image_ptr(0x28000), 0x11, 0x4000);
            // task_create takes the slot in D0 and the entry address in A0.
            M68kRegs.D0 = kTypewriterSlot;
            M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(sleeper));
            task_create();
            // One frame of sleep lets the new task start, so the leave meets a sleeping task and
            // not one just created.
            sleep_frames(1);
            attract_first_time = 1;
            // The ring is emptied first, so a stop code found in it later was queued by the leave.
            sound_ring_reset();
            const uint32_t table = a5_rl(kSpriteTableDone);
            const int before = a5_rw(kFrameCounter);
            attract_leave();
            slept = a5_rw(kFrameCounter) - before;
            se_stops = g_se_stops, bgm_stops = g_bgm_stops;
            // The whole ring is searched, because the test depends on the code being queued and
            // not on its place.
            for (int i = 0; i < kRingEntries; ++i)
                stop_code = stop_code || a5_rw(static_cast<uint16_t>(kSoundRing.entries + 2 * i)) == kStopAllCode;
            EXPECT_EQ(a5_rl(kSpriteTableDone), table) << "no title sprites after the first phase";
        },
        20);
    // The 5 steps left of the fade take 5 frames, and the leave sleeps one more.
    EXPECT_EQ(slept, 6);
    // Stopped at once, before the ring's code 0xF0 plays.
    EXPECT_EQ(se_stops, 1);
    EXPECT_EQ(bgm_stops, 1);
    EXPECT_EQ(task_slot(kTypewriterSlot).state, kTaskFree);
    for (uint32_t i = 0; i < kAttractRecordBytes; ++i) ASSERT_EQ(a5_b(static_cast<uint16_t>(kAttractRecord + i)), 0) << i;
    for (uint16_t w : {0x920A, 0x920E, 0x928A, 0x928E, 0x930A, 0x930E}) EXPECT_EQ(a5_rw(w), 0) << std::hex << w;
    EXPECT_EQ(a5_rw(kSlideOffset), 0);
    EXPECT_EQ(a5_rw(kVideoControlCopy), 0x000E);
    uint16_t code;
    std::memcpy(&code, image_ptr(0x28000), 2);
    EXPECT_EQ(code, 0xC020) << "the text layer cleared";
    EXPECT_TRUE(stop_code) << "code 0xF0 queued: all sound off";
}

TEST_F(AttractLeave, TitleSpritesByTheRandomWordWhileTheFirstPhaseRuns) {
    // The four words end in the bits 0, 1, 2 and 3, so each title list is chosen once.
    for (uint16_t word : {0x0000, 0x1235, 0xFFFE, 0x8003}) {
        run_in_task(
            [&] {
                m68k_load_a5();
                attract_first_time = 0;
                a5_ww(kRandom16, word);
                a5_ww(kFadeFrames, 1);
                // With all colours at 0, the 0xF000 expected below can only come from the
                // brightness nibble being raised.
                std::memset(image_ptr(kImagePalette), 0, kPaletteBytes);
                attract_leave_cleanup();
            },
            5);
        const uint16_t* list = kAttractTitleSprites[word & 3];
        // Entries are four words long, so n counts sprites: the list takes 8 * n bytes, and the
        // four words after it must be 0.
        int n = 0;
        while (list[4 * n] != 0xFFFF) ++n;
        EXPECT_EQ(a5_rl(kSpriteTableDone), image_address(kImageSpareSprites1)) << word;
        EXPECT_EQ(words_at(kImageSpareSprites1, 4 * n), std::vector<uint16_t>(list, list + 4 * n)) << word;
        EXPECT_EQ(words_at(kImageSpareSprites1 + 8u * n, 4), std::vector<uint16_t>(4, 0)) << word;
        // The random word moves on by 10330 and wraps at 16 bits: 0xFFFE becomes 10328.
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(word + 10330)) << word;
        for (int bank = 0; bank < 4; ++bank)
            EXPECT_EQ(words_at(kImagePalette + 0x400u * bank, 1)[0], 0xF000) << "bank " << bank << " at full brightness";
    }
}

TEST_F(AttractStep, ClosingPicturePlacesByTheNumberOfPlayers) {
    struct Case {
        bool active[3];
    };
    const Case cases[] = {{{false, true, false}}, {{true, false, true}}, {{true, true, true}}};
    // The places are relative to the camera: its X of 10 is added to the place's X and its Y of 20
    // to the depth.
    a5_ww(kCameraX, 10);
    a5_ww(kCameraY, 20);
    for (const Case& c : cases) {
        int count = 0;
        for (int n = 0; n < 3; ++n) {
            std::memset(a5_ptr(player_record(n)), 0, kPlayerRecordBytes);
            a5_wb(player_record(n), c.active[n] ? 1 : 0);
            // The link starts at 9, so the 0 expected for active players shows that placing them
            // clears it.
            a5_wb(static_cast<uint16_t>(player_record(n) + obj::draw_link), 9);
            count += c.active[n] ? 1 : 0;
        }
        ending_players_place();
        // The first active record takes the last place of its count's row.
        int index = count - 1;
        for (int n = 0; n < 3; ++n) {
            const uint16_t r = player_record(n);
            if (!c.active[n]) {
                EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + obj::x_pixel)), 0) << n;
                continue;
            }
            const EndingPlace& p = kEndingPlaces[count - 1][index--];
            EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + obj::x_pixel)), p.x + 10) << count << " players, " << n;
            EXPECT_EQ(a5_rw(static_cast<uint16_t>(r + obj::z_pixel)), p.depth + 20) << count << " players, " << n;
            EXPECT_EQ(a5_b(static_cast<uint16_t>(r + obj::draw_link)), 0);
        }
    }
}

}  // namespace
}  // namespace tallowmere_test
