// The power-on screen, the attract's steps with no input, the bridge of its
// first step after a restart and after a game over, the credit check and the
// port's start of a game.
#include <gtest/gtest.h>

#include <map>

#include "games/fennimor/port/attract_bridge.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/program/flow/attract.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/bgm.h"
#include "shell/save/system_update.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorAttract = ProgramTest;

bool prompt_drawn() { return text_drawn(kStartPromptColour, kStartPromptEntry) == 1; }

// The copy of the tile layer the bridge keeps at Z80 0x8000-0x87FF.
std::vector<uint8_t> tile_copy() { return {&Z80Memory.bytes[0x8000], &Z80Memory.bytes[0x8800]}; }

TEST_F(FennimorAttract, PowerOnQueuesTheStartUpScreenAndMovesOn) {
    z80_vblank_work();
    const std::vector<std::pair<int, int>> want = {{12, 0}, {0, 0}, {0, 2}, {0, 1}, {0, 3},
                                                   {0, 15}, {2, 15}, {3, 15}, {6, 15}};
    EXPECT_EQ(pending_commands(), want);
    EXPECT_EQ(Z80Memory[kGameMode], 1);
    EXPECT_EQ(Z80Memory[kGameSubstate], 0);
}

TEST(FennimorAttractLoop, WalksItsStepsWithNoInput) {
    in_console([] {
        program_start();
        restart_mark = 255;  // as game_restart leaves it
        frame();             // power-on
        ASSERT_EQ(Z80Memory[kGameMode], 1);

        std::vector<int> order;      // the steps in the order they ran
        std::map<int, int> frames;   // frames spent in each step
        int max_fade = 0, wrong_prompts = 0, flipped = 0, wrong_notices = 0;
        std::vector<int> copies;  // the steps whose frame copied the tile layer aside
        bool wrapped = false;
        std::fill(&Z80Memory.bytes[0x8000], &Z80Memory.bytes[0x8800], 0xEE);
        for (int f = 0; f < 20000 && !wrapped; ++f) {
            const int step = Z80Memory[kGameSubstate];
            if (order.empty() || order.back() != step) order.push_back(step);
            ++frames[step];
            texts_clear();
            // The frame's count as the step sees it (the demo's start sets it to 0 later in the frame).
            const bool bit4 = ((Z80Memory[kFrameCount] + 1) & 0x10) != 0;
            const std::vector<uint8_t> copy_before = tile_copy();
            frame();
            ASSERT_EQ(Z80Memory[kGameMode], 1) << "frame " << f;
            if (tile_copy() != copy_before) copies.push_back(step);
            const bool prompt = prompt_drawn();
            // Drawn in step 7, on the frames whose count has bit 4 set.
            wrong_prompts += prompt != (step == 7 && bit4);
            flipped += (Z80Memory[kVideoControl] & 0x80) != 0;
            // The notice lines stand under the title and the score screens.
            const bool notices = text_drawn(kNoticeColour, kNoticeLines[0]) == 1 &&
                                 text_drawn(kNoticeColour, kNoticeLines[2]) == 1;
            wrong_notices += notices != (step == 2 || step == 3 || step == 8 || step == 9);
            max_fade = std::max(max_fade, fade_level);
            wrapped = order.size() > 11 && order.back() == 0 && step == 0;
        }
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
        EXPECT_EQ(frames[2], 256);
        EXPECT_EQ(frames[3], 256);
        EXPECT_EQ(frames[9], 256);
        EXPECT_EQ(frames[8], 256);  // the demo play left step_timer at 0
        EXPECT_EQ(frames[10], 1);
        EXPECT_EQ(max_fade, 128);
        EXPECT_EQ(wrong_prompts, 0);
        EXPECT_EQ(wrong_notices, 0);
        EXPECT_EQ(flipped, 0);
        // The attract came round again: its first step ran the whole bridge,
        // which leaves the picture dark for the next fade.
        EXPECT_EQ(copies, std::vector<int>{0});
        EXPECT_EQ(fade_level, 0);
    });
}

TEST(FennimorAttractLoop, TheFadeRisesBySixteenInStepTwo) {
    in_console([] {
        program_start();
        restart_mark = 255;
        frame();
        std::vector<int> fades;
        while (Z80Memory[kGameSubstate] < 3) {
            const bool in_step_2 = Z80Memory[kGameSubstate] == 2;
            frame();
            if (in_step_2 && fades.size() < 9) fades.push_back(fade_level);
        }
        EXPECT_EQ(fades, (std::vector<int>{16, 32, 48, 64, 80, 96, 112, 128, 128}));
    });
}

TEST(FennimorAttractLoop, TheBridgeAfterARestartAndAfterAGameOver) {
    in_console([] {
        program_start();
        Z80Memory[kGameMode] = 1;
        // After a restart: START is let through, nothing else.
        restart_mark = 255;
        fade_level = 0;
        Z80Memory[0x8123] = 0xEE;
        z80_vblank_work();
        EXPECT_EQ(restart_mark, 0);
        EXPECT_EQ(start_enabled, 255);
        EXPECT_EQ(Z80Memory[0x8123], 0xEE);  // no tile layer kept aside
        EXPECT_EQ(queued_scenes(), std::vector<int32_t>{});
        EXPECT_FALSE(saved_on_memstick());

        // After a game over: the end-of-play scenes over a blank picture.
        program_start();
        Z80Memory[kGameMode] = 1;
        fade_level = 96;
        settings_set_auto_save(1);
        shell_request_save();
        Z80Memory[0xD123] = 0x41;
        Z80Memory[0x8123] = 0xEE;
        tile_map.gs.r = 128;
        z80_vblank_work();
        EXPECT_EQ(Z80Memory[0x8123], 0x41);  // the tile layer kept aside
        // The save scene of the end of play opened on the frame shown and
        // saved; the picture is left dark.
        EXPECT_TRUE(saved_on_memstick());
        EXPECT_EQ(queued_scenes(), std::vector<int32_t>{});
        EXPECT_EQ(tile_map.gs.r, 0);
        ASSERT_NE(scene_manager(), nullptr);
        EXPECT_EQ(scene_manager()->MenuLock() & 1, 1u);  // pad 0's pause button held
        EXPECT_EQ(start_enabled, 255);
        EXPECT_EQ(fade_level, 0);
        EXPECT_EQ(Z80Memory[0xD123], 0x41);  // the picture came back
        EXPECT_EQ(Z80Memory[kGameSubstate], 1);
    });
}

TEST(FennimorAttractLoop, ACreditStartsAGameOnceTheFadeHasBegun) {
    struct Case {
        const char* name;
        int fade;
        uint8_t step, credits;
        int32_t request;
        uint8_t remix_on;
        bool starts;
        uint8_t credits_after;
        int volume_after;  // -1: not set
    };
    const Case cases[] = {
        {"no fade yet", 0, 3, 0x01, 0, 0, false, 0x01, -1},
        {"no credit", 64, 2, 0x00, 0, 0, false, 0x00, -1},
        {"credit in a scene", 64, 5, 0x10, -1, 0, true, 0x09, -1},
        // A pending request still counts a coin on each slot in the start's frame.
        {"continue asked for", 128, 8, 0x01, 6, 0, true, 0x02, 127},
        {"continue, remixed music", 128, 8, 0x01, 6, 1, true, 0x02, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_console([&] {
            program_start();
            restart_mark = 255;
            Z80Memory[kGameMode] = 1;
            Z80Memory[kGameSubstate] = c.step;
            Z80Memory[kStepTimer] = 100;
            Z80Memory[kSceneStep] = 1;
            Z80Memory[kCredits] = c.credits;
            fade_level = c.fade;
            remix = c.remix_on;
            bgm_set_volume(40);
            sprite_byte(2, 2) = 0x50;
            music.last_track = remix_track(1, 2);
            z80_vblank_work();
            EXPECT_EQ(Z80Memory[kGameMode], c.starts ? 2 : 1);
            if (!c.starts) return;
            EXPECT_EQ(sprite_byte(2, 2), 0);  // sprites hidden
            EXPECT_EQ(music.last_track, kNoTrack);  // all sound stopped
            play_mode_request = c.request;  // the scene's choice that brought the credit
            scene_set_menu_lock(0, -1);
            z80_vblank_work();
            EXPECT_EQ(Z80Memory[kGameMode], 3);
            EXPECT_EQ(Z80Memory[kGameSubstate], 0);
            EXPECT_EQ(Z80Memory[kCredits], c.credits_after);
            EXPECT_EQ(fade_level, 128);
            EXPECT_EQ(play_mode_request, kPlayRequestNone);
            EXPECT_EQ(scene_manager()->MenuLock() & 1, 0u);  // pad 0's pause button free
            EXPECT_EQ(bgm_stored_volume(), c.volume_after < 0 ? 40 : c.volume_after);
        });
    }
}

TEST_F(FennimorAttract, TheStartPromptBlinksOverTheDemoPlay) {
    restart_mark = 255;
    Z80Memory[kGameMode] = 1;
    Z80Memory[kGameSubstate] = 7;
    Z80Memory[kSceneStep] = 3;        // the demo play under way
    Z80Memory[kPlayerObject] = 0xFF;  // the player in play,
    Z80Memory[0xE130] = 0xFF;         // a pirate on the deck (record 0), waiting in its barrel
    Z80Memory[0xE130 + 10] = 0x10;
    Z80Memory[0xE130 + 11] = 0xFF;
    std::string shown;
    for (int f = 0; f < 64; ++f) {
        texts_clear();
        const bool bit4 = ((Z80Memory[kFrameCount] + 1) & 0x10) != 0;
        frame();
        shown += prompt_drawn() ? (bit4 ? 'P' : '!') : (bit4 ? '?' : '.');
    }
    EXPECT_EQ(shown, std::string(15, '.') + std::string(16, 'P') + std::string(16, '.') + std::string(16, 'P') + ".");
    EXPECT_EQ(Z80Memory[kGameSubstate], 7);
}

TEST_F(FennimorAttract, TheTitlePictureSteps) {
    // Step 8: the coin prompt blinks every 16 frames; at its end the title.
    restart_mark = 255;
    Z80Memory[kGameMode] = 1;
    Z80Memory[kGameSubstate] = 8;
    Z80Memory[kStepTimer] = 0;
    std::vector<std::pair<int, int>> prompts;
    for (int f = 0; f < 256; ++f) {
        z80_vblank_work();
        for (const auto& p : pending_commands()) {
            if (p.second == 63) prompts.push_back({Z80Memory[kFrameCount], p.first});
        }
        if (f < 255) z80_command_drain();
    }
    ASSERT_EQ(prompts.size(), 16u);
    for (const auto& p : prompts) EXPECT_EQ(p.second, (p.first & 0x10) == 0 ? 0 : 1) << p.first;
    EXPECT_EQ(Z80Memory[kGameSubstate], 9);
    auto pending = pending_commands();
    const std::vector<std::pair<int, int>> title = {{12, 0}, {0, 64}, {0, 65}, {0, 66}, {0, 17}, {0, 29}};
    EXPECT_TRUE(std::search(pending.begin(), pending.end(), title.begin(), title.end()) != pending.end());
    const int sprites[4] = {2, 14, 5, 6};
    const uint8_t ys[4] = {0x70, 0x30, 0xB0, 0xD0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sprite_byte(sprites[i], 2), 0x90);
        EXPECT_EQ(sprite_byte(sprites[i], 3), ys[i]);
    }
    // Step 9: the four sprites walk through their cycles every 8 frames.
    z80_command_drain();
    const uint8_t cycles[4][4] = {
        {0x82, 0x83, 0x82, 0x83}, {0xB8, 0xB9, 0xBA, 0xB9}, {0xA0, 0xA1, 0xA2, 0xA1}, {0xC5, 0xC6, 0xC5, 0xC7}};
    for (int f = 0; f < 32; ++f) {
        frame();
        const int phase = (Z80Memory[kFrameCount] >> 3) & 3;
        for (int i = 0; i < 4; ++i) ASSERT_EQ(sprite_byte(sprites[i], 0), cycles[i][phase]) << f;
    }
}

}  // namespace
