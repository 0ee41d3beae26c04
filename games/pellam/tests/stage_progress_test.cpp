// Stage progress: the game's section table and resume positions, the
// scroll building a column every 8 pixels, a section of length n repeating
// its block, the wall section holding the scroll and asking for the
// checkpoint scene, walls in view keeping the hold and their clearing
// resuming it with the tile sequence and an item, a hold that times out,
// the last section leading to the loop end, the ground refill, the map-screen
// and ground-list commands, and a stored checkpoint resuming its section at
// its resume position (never in a demonstration or a wireless game, and a
// damaged section number held to the table).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/data/level_data.h"
#include "games/pellam/interfaces/save_block.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/play_sequence.h"
#include "games/pellam/program/stage/stage_scroll.h"
#include "games/pellam/tests/flow_driver.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

// The save content lives while a reference to it does: the tests hold one.
CSharedRef<CSaveContent>* g_content = nullptr;

void set_dirty(uint8_t v) { (*g_content)->changed = v; }

class StageProgress : public ::testing::Test {
protected:
    void SetUp() override {
        g_content = &content_;
        set_dirty(0);
        pellam_test::machine_started();
        mem.in_play = 1;
        mem.lives_setting = 3;
    }
    void TearDown() override {
        set_dirty(0);
        g_content = nullptr;
    }
    CSharedRef<CSaveContent> content_;
};

// The stage loaded as the play sequence does it, from the section's start in
// the world, then its commands run.
void load_section(uint8_t n) {
    mem.stage_number = n;
    set_be16(mem.stage_scroll_start, static_cast<uint16_t>(section_resume_scroll[n < 26 ? n : 25] << 8));
    tr_stage_load();
    for (int i = 0; i < 32; ++i) tr_command_drain_one();
}

void add_frame() { set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1)); }

// One frame of the stage routine as the object pass runs it.
void stage_frame() {
    add_frame();
    tr_stage_update();
    tr_tile_sequence_update();
}

TEST_F(StageProgress, SectionTableAndResumePositionsAsGiven) {
    struct Row {
        int length, kind, hold;
    };
    const Row rows[26] = {{5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {1, 1, 20}, {3, 0, 0}, {5, 0, 0}, {5, 0, 0},
                          {5, 0, 0}, {1, 1, 20}, {3, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {1, 1, 20},
                          {3, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {1, 1, 20}, {3, 0, 0}, {1, 1, 20},
                          {3, 0, 0}, {1, 1, 20}, {3, 0, 0}, {2, 0, 0}, {1, 2, 15}};
    const uint8_t resume[26] = {0x00, 0x05, 0x0A, 0x0F, 0x10, 0x13, 0x18, 0x1D, 0x22, 0x23, 0x26, 0x2B, 0x30,
                                0x35, 0x36, 0x39, 0x3E, 0x43, 0x48, 0x49, 0x4C, 0x4D, 0x50, 0x51, 0x54, 0x56};
    int start = 0;
    for (int s = 0; s < 26; ++s) {
        EXPECT_EQ(kSectionTable[s].length, rows[s].length) << s;
        EXPECT_EQ(kSectionTable[s].kind, rows[s].kind) << s;
        EXPECT_EQ(kSectionTable[s].hold, rows[s].hold) << s;
        EXPECT_EQ(section_resume_scroll[s], resume[s]) << s;
        // The resume position is the section's start in the world, where our
        // ground lists put its walls; the level data lays its lists out by
        // the same lengths and kinds.
        EXPECT_EQ(start, resume[s]) << s;
        EXPECT_EQ(level_section_world_block(s), start) << s;
        EXPECT_EQ(kLevelSectionLengths[s], rows[s].length) << s;
        EXPECT_EQ(kLevelSectionKinds[s], rows[s].kind) << s;
        start += rows[s].length;
    }
    // A section number past the table reads the last row.
    EXPECT_EQ(&section_row(26), &kSectionTable[25]);
    EXPECT_EQ(&section_row(255), &kSectionTable[25]);
}

TEST_F(StageProgress, AColumnEveryEightPixelsFromTheSectionsBlocks) {
    harness::run_console([&] {
        load_section(0);
        EXPECT_EQ(mem.stage_sections_left, 4);
        std::vector<int> gaps;
        int last = 0;
        for (int f = 1; f <= 200; ++f) {
            stage_frame();
            if (mem.column_pending) {
                gaps.push_back(f - last);
                last = f;
                const uint8_t* cell = mem.column_cell.get();
                EXPECT_EQ(cell - tile_codes(), 31 * 32 + ((mem.map_column - 1) & 31));
            }
        }
        ASSERT_GE(gaps.size(), 12u);
        for (size_t i = 1; i < gaps.size(); ++i) EXPECT_TRUE(gaps[i] == 14 || gaps[i] == 15) << i << ": " << gaps[i];
        // The last built column's cells come from its block's left or right half.
        const uint8_t* map = level_map_block(0);
        const int col = mem.map_column - 1;
        const uint8_t* block = level_data().block_table + map[(col / 2) * 13] * 8;
        EXPECT_EQ(mem.column_list[1], block[(col & 1) ? 2 : 0]);
        EXPECT_EQ(mem.column_list[33], block[(col & 1) ? 6 : 4]);
        EXPECT_EQ(std::memcmp(mem.terrain_ring + col * 4, level_terrain_block(0) + col * 4, 4), 0);
    });
}

// Scrolls until the stage routine leaves scroll_mode 0 or the frames run out.
int scroll_until_held(int max_frames) {
    for (int f = 0; f < max_frames; ++f) {
        stage_frame();
        if (mem.scroll_mode != 0) return f;
    }
    return -1;
}

TEST_F(StageProgress, WallSectionHoldsUntilTheWallsInViewAreGone) {
    harness::run_console([&] {
        settings_set_auto_save(1);
        load_section(2);
        mem.stage_level = 5;
        // Section 2's remaining four blocks, then section 3's one block.
        ASSERT_GE(scroll_until_held(20000), 0);
        EXPECT_EQ(mem.scroll_mode, 1);
        EXPECT_EQ(mem.stage_number, 4);       // the wall section was passed
        EXPECT_EQ(mem.hold_timer, 20);        // its hold time runs
        EXPECT_EQ(mem.stage_level, 7);        // one step per section
        EXPECT_EQ(mem.aggression[0], 7);
        EXPECT_EQ(be16(mem.stage_scroll_start) >> 8, 0x0F) << "where section 3 ended";
        // The wall section asked for the checkpoint scene when it began.
        ASSERT_NE(scene_manager(), nullptr);
        int asked = 0;
        for (int i = 0; i < 10; ++i) asked += scene_manager()->Request(i) == 11;
        EXPECT_EQ(asked, 1);
        // Section 3's walls lie in view.
        std::vector<uint8_t*> walls;
        for (int i = 0; i < kGroundObjects; ++i) {
            uint8_t* r = mem.ground_objects + i * kGroundRecordSize;
            if (r[ground::kFlags] != 0 && r[ground::kType] == 2) walls.push_back(r);
        }
        ASSERT_EQ(walls.size(), 2u);
        for (int f = 0; f < 200; ++f) stage_frame();
        EXPECT_EQ(mem.scroll_mode, 1) << "held while a wall stands";
        // A wall further than 256 pixels right of the view does not hold it.
        walls[0][ground::kFlags] = 0;
        set_be16(walls[1] + ground::kX, static_cast<uint16_t>(be16(mem.camera_x) + 257));
        const uint8_t count = mem.release_count;
        stage_frame();
        EXPECT_EQ(mem.scroll_mode, 0);
        EXPECT_EQ(mem.tile_seq_on, 1);
        // The item is released.
        EXPECT_EQ(mem.release_a[0], 1);
        EXPECT_EQ(mem.release_a[4], 104);
        EXPECT_EQ(mem.items[obj::kFlag3], 10);
        EXPECT_EQ(mem.items[28], count);
        EXPECT_EQ(mem.release_count, count + 1);
        // The tile sequence draws its eight frames at its six places, every
        // fourth frame, then ends.
        std::vector<uint8_t> drawn;
        for (int f = 0; f < 40 && mem.tile_seq_on; ++f) {
            const uint8_t before = tile_codes()[0x39E];
            stage_frame();
            if (tile_codes()[0x39E] != before) drawn.push_back(tile_codes()[0x39E]);
        }
        EXPECT_EQ(mem.tile_seq_on, 0);
        EXPECT_EQ(drawn, (std::vector<uint8_t>{0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE}));
        for (int cell : {0x39E, 0x31E, 0x29E, 0x21E, 0x19E, 0x11E}) {
            EXPECT_EQ(tile_codes()[cell], 0xDE);
            EXPECT_EQ(tile_codes()[cell - 32], 0xCE);
            EXPECT_EQ(tile_codes()[cell + 1], 0xDF);
            EXPECT_EQ(tile_colours()[cell - 31], 0x4E);
        }
    });
}

// One pass of the scroll through the world from section 0: every section
// begins one block before its start in the world, each wall section holds
// with its two walls in view until they are gone, and the last ends it.
TEST_F(StageProgress, AllSectionsInTurnAtTheirPlaces) {
    harness::run_console([&] {
        load_section(0);
        std::vector<int> began(26, -1);
        std::vector<int> walls_held;
        int frames = 0;
        while (mem.scroll_mode != 2 && frames < 200000) {
            const uint8_t section = mem.stage_number;
            stage_frame();
            ++frames;
            if (mem.stage_number != section) began[mem.stage_number] = mem.stage_scroll_start[0];
            if (mem.scroll_mode == 1) {
                int walls = 0;
                for (int i = 0; i < kGroundObjects; ++i) {
                    uint8_t* r = mem.ground_objects + i * kGroundRecordSize;
                    if (r[ground::kFlags] != 0 && r[ground::kType] == 2) {
                        ++walls;
                        r[ground::kFlags] = 0;  // shot down
                    }
                }
                walls_held.push_back(walls);
            }
        }
        ASSERT_EQ(mem.scroll_mode, 2);
        EXPECT_EQ(mem.stage_number, 0);
        for (int s = 1; s < 26; ++s) EXPECT_EQ(began[s], section_resume_scroll[s] - 1) << "section " << s;
        // Sections 3, 8, 13, 18, 20 and 22 held, each with its two walls.
        EXPECT_EQ(walls_held, (std::vector<int>{2, 2, 2, 2, 2, 2}));
        EXPECT_EQ(mem.release_count, 6);
    });
}

TEST_F(StageProgress, AHoldThatTimesOutReleasesNoItem) {
    harness::run_console([&] {
        load_section(3);  // a wall section loads straight into its hold
        EXPECT_EQ(mem.scroll_mode, 1);
        EXPECT_EQ(mem.stage_number, 4);
        EXPECT_EQ(mem.hold_timer, 20);
        int frames = 0;
        while (mem.scroll_mode == 1 && frames < 5000) {
            stage_frame();
            ++frames;
        }
        EXPECT_EQ(mem.scroll_mode, 0);
        EXPECT_LE(frames, 20 * 64);
        EXPECT_GT(frames, 19 * 64);
        EXPECT_EQ(mem.release_a[0], 0);
        EXPECT_EQ(mem.items[obj::kFlag3], 0);
        EXPECT_EQ(mem.tile_seq_on, 1);
    });
}

TEST_F(StageProgress, TheLastSectionEndsTheStageIntoTheLoopEnd) {
    harness::run_console([&] {
        mem.game_mode = 2;
        mem.game_phase = 1;
        mem.game_state = 2;
        load_section(24);
        ASSERT_GE(scroll_until_held(20000), 0);
        EXPECT_EQ(mem.scroll_mode, 2);
        EXPECT_EQ(mem.stage_number, 0) << "after 25 comes 0";
        EXPECT_EQ(mem.stage_layout.get(), level_map_block(0));
        EXPECT_EQ(mem.hold_timer, 15);
        mem.stage_end_player = 2;
        int frames = 0;
        while (mem.game_state == 2 && frames < 2000) {
            stage_frame();
            ++frames;
            EXPECT_EQ(mem.scroll_mode, 2);
        }
        EXPECT_EQ(mem.game_state, 4);
        EXPECT_EQ(mem.game_substate, 0);
        EXPECT_EQ(mem.stage_end_player, 0);
        EXPECT_LE(frames, 15 * 64);
        // The blinking mark at row 7, column 20.
        EXPECT_EQ(tile_codes()[244], 0xC6);
        EXPECT_EQ(tile_codes()[244 - 32], 0xC4);
    });
}

TEST_F(StageProgress, StageLevelStopsAt28AndSetsTheAggression) {
    harness::run_console([&] {
        load_section(0);
        mem.stage_level = 27;
        mem.aggression[0] = 0x30;
        mem.stage_sections_left = 1;
        mem.map_column = 32;
        tr_section_step();
        EXPECT_EQ(mem.stage_level, 28);
        EXPECT_EQ(mem.aggression[0], 28);
        EXPECT_EQ(mem.stage_number, 1);
        mem.aggression[0] = 0x30;
        mem.stage_sections_left = 1;
        mem.map_column = 32;
        tr_section_step();
        EXPECT_EQ(mem.stage_level, 28);
        EXPECT_EQ(mem.aggression[0], 28);
    });
}

TEST_F(StageProgress, GroundListLoadRefillAndTheEndOfTheLists) {
    const int rec = kGroundRecordSize;
    cpu.b = 3;
    tr_cmd_load_ground_list();
    const uint8_t* list = level_ground_list(3);
    EXPECT_EQ(std::memcmp(mem.ground_objects, list, 16 * rec), 0);
    EXPECT_EQ(mem.ground_read.get(), list + 16 * rec);
    EXPECT_EQ(mem.ground_write.get(), mem.ground_objects + 16 * rec);
    // Four records a refill; the write place wraps after the twentieth.
    tr_ground_refill();
    EXPECT_EQ(std::memcmp(mem.ground_objects + 16 * rec, list + 16 * rec, 4 * rec), 0);
    EXPECT_EQ(mem.ground_write.get(), mem.ground_objects);
    tr_ground_refill();
    EXPECT_EQ(std::memcmp(mem.ground_objects, list + 20 * rec, 4 * rec), 0);
    EXPECT_EQ(mem.ground_write.get(), mem.ground_objects + 4 * rec);
    // After the last list nothing more comes and what is there stays; a
    // place never set reads nothing either.
    uint8_t before[sizeof mem.ground_objects];
    std::memcpy(before, mem.ground_objects, sizeof before);
    mem.ground_read = level_ground_end();
    tr_ground_refill();
    mem.ground_read = nullptr;
    tr_ground_refill();
    EXPECT_EQ(std::memcmp(before, mem.ground_objects, sizeof before), 0);
    // A list number past the sections loads nothing.
    cpu.b = 26;
    tr_cmd_load_ground_list();
    EXPECT_EQ(std::memcmp(before, mem.ground_objects, sizeof before), 0);
}

TEST_F(StageProgress, MapScreenCommandDrawsTheSectionsFirstScreen) {
    mem.screen_busy = 1;
    cpu.b = 5;
    tr_cmd_draw_map_screen();
    EXPECT_EQ(mem.screen_busy, 0);
    const uint8_t* map = level_map_block(5);
    for (int p : {0, 7, 15}) {
        for (int i : {0, 1, 5, 12}) {
            const uint8_t* block = level_data().block_table + map[p * 13 + i] * 8;
            const int low = (30 - 2 * i) * 32 + 2 * p;
            EXPECT_EQ(tile_codes()[low], block[0]) << p << "," << i;
            EXPECT_EQ(tile_codes()[low - 32], block[1]);
            EXPECT_EQ(tile_codes()[low + 1], block[2]);
            EXPECT_EQ(tile_codes()[low - 31], block[3]);
            EXPECT_EQ(tile_colours()[low - 31], block[7]);
        }
    }
}

// A stored checkpoint puts its section back at its resume position; a
// demonstration game leaves it alone.
TEST_F(StageProgress, CheckpointResumesAtTheSectionsResumePosition) {
    harness::run_console([&] {
        struct Case {
            const char* what;
            uint8_t in_play, dirty, section;
            int camera_high, section_after;
            int32_t play_mode = 0;  // 1: a wireless game
        };
        const Case cases[] = {
            {"section 9 resumes at 0x23", 1, 1, 9, 0x23, 9},
            {"wall section 8 resumes held", 1, 1, 8, 0x22, 9},
            {"no checkpoint: the start position", 1, 0, 9, 0x05, 9},
            {"the demonstration takes none", 0, 1, 9, 0x05, 9},
            {"a section past the table is the last", 1, 1, 26, 0x56, 0},
            {"a wireless game resumes on no console", 1, 1, 9, 0x05, 9, 1},
        };
        SystemDataRef sd;
        for (const Case& c : cases) {
            pellam_test::machine_started();
            mem.in_play = c.in_play;
            set_dirty(c.dirty);
            sd->playMode = c.play_mode;
            mem.stage_number = c.section;
            set_be16(mem.stage_scroll_start, 0x0540);
            tr_stage_load();
            for (int i = 0; i < 32; ++i) tr_command_drain_one();
            EXPECT_EQ(mem.camera_x[0], c.camera_high) << c.what;
            EXPECT_EQ(mem.camera_x[1], 0x40) << c.what << ": the low byte stays";
            EXPECT_EQ(mem.stage_number, c.section_after) << c.what;
            // The go step clears the checkpoint it resumed, and only that.
            tr_stage_go();
            const bool resumed = c.in_play != 0 && c.play_mode != 1;
            EXPECT_EQ((*g_content)->changed, resumed ? 0 : c.dirty) << c.what;
        }
        sd->playMode = 0;
    });
}

TEST_F(StageProgress, RestoredCheckpointCellsStayInTheirRanges) {
    harness::run_console([&] {
        CSaveBlock* b = game_save_block_create();
        ASSERT_NE(b, nullptr);
        b->Init();
        auto* block = static_cast<CSaveBlockImpl*>(b);
        CheckpointPayload* p = block->Payload();
        struct Case {
            uint8_t stage, release, kind10, level;
            int stage_after, release_after, kind10_after, level_after;
        };
        const Case cases[] = {
            {25, 6, 7, 28, 25, 6, 7, 28},
            {26, 7, 8, 29, 25, 6, 7, 28},
            {255, 255, 255, 255, 25, 6, 7, 28},
        };
        for (const Case& c : cases) {
            p->stage_number = c.stage;
            p->release_count = c.release;
            p->kind10_level = c.kind10;
            p->stage_level = c.level;
            b->Restore();
            EXPECT_EQ(mem.stage_number, c.stage_after) << int(c.stage);
            EXPECT_EQ(mem.release_count, c.release_after);
            EXPECT_EQ(mem.kind10_level, c.kind10_after);
            EXPECT_EQ(mem.stage_level, c.level_after);
        }
        b->Release();
    });
}

}  // namespace
