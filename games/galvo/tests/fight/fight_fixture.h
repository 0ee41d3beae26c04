// Keeps what the movement helpers and the fight task touch as a test found
// it: the score fixture's state (fighters, round and match, records, the
// palettes, flow words, run and text layer), and byte copies of the hot
// state, the pads, the battle screen, the effect pool, the 16-slot and
// 20-slot pools (the stage props' of the round intro), the fight's flags,
// the training record and the engine's bytes. Each test starts from two
// fighters of full vitality, 200 pixels apart on the ground.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/tests/battle/battle_state_kept.h"
#include "games/galvo/tests/scores/score_fixture.h"

namespace galvo {

class FightTest : public ScoreTest {
protected:
    void SetUp() override {
        ScoreTest::SetUp();
        keep(&hot_state(), sizeof(HotState));
        keep(pad_states, sizeof pad_states);
        galvo_test::keep_battle_state([this](void* where, size_t bytes) { keep(where, bytes); });
        keep(effect_pool, sizeof effect_pool);
        keep(&effect_free, sizeof effect_free);
        // The round intro's stage set-up spawns the stage's props into the
        // 16-slot pool and the 20-slot pool.
        keep(screen_pool, sizeof screen_pool), keep(&screen_free, sizeof screen_free);
        keep(pool128, sizeof pool128), keep(&free128, sizeof free128);
        keep(&extra_pass, sizeof extra_pass);
        keep(&round_entrance, 1);  // a first round's intro raises it
        keep(&skip_flag, 1), keep(&speed_pattern_pos, 1), keep(&join_request, 1);
        keep(round_start_flags, sizeof round_start_flags);
        for (uint8_t* b : {&round_intro_active, &intro_done, &opponent_marks, &no_player, &stage_order_taken,
                           &loaded_select, &all_clear_flag, &round_active, &last_opponent, &continue_over,
                           &game_over_mark, &game_over_flag, &challenger_music_pending, &training_dummy_stance,
                           &training_player_side, &training_idle_count, &active_sides, &demo_flag,
                           &no_damage, &fighters_frozen, &throw_side_bits, &select_finished, &versus_finished,
                           &slowmo_frames, &slowmo_period, &slowmo_divider, &slowmo_pending,
                           &text_slot, &menu_hold, &palette_fade_running})
            keep(b, 1);
        keep(challenger_caption, sizeof challenger_caption);
        keep(training_buffer, sizeof training_buffer);
        keep(&training_count, sizeof training_count);
        keep(training_seen_hit, sizeof training_seen_hit);
        keep(&training_guard_countdown, sizeof training_guard_countdown);
        keep(guard_marks, sizeof guard_marks), keep(guard_heights, sizeof guard_heights);
        keep(&paused_side, 1);
        // The side buffers the fighters' sound banks are staged in.
        keep(side_graphics, sizeof side_graphics), keep(side_graphics_state, sizeof side_graphics_state);
        keep(&side_mode, sizeof side_mode);
        // The computer's level points, which the fighters' special moves raise.
        keep(&run_state, sizeof run_state);
        // The random numbers, which the fighters' command windows draw.
        keep(&random_state, sizeof random_state), keep(&random_call_count, sizeof random_call_count);
        keep(&round_word_b, sizeof round_word_b);
        keep(&music_state, sizeof music_state);
        keep(&sound_state, sizeof sound_state);
        keep(&frame_swap_flag, sizeof frame_swap_flag);

        std::memset(hot_state().fighter_table, 0, sizeof hot_state().fighter_table);
        std::memset(pad_states, 0, sizeof pad_states);
        fg_scroll = camera = bg2_scroll = ScrollRecord{};
        // The stage's planes are built: a round's set-up neither builds them
        // nor loads the fighters' files.
        planes_built = 1;
        extra_pass = 0;
        skip_flag = speed_pattern_pos = join_request = 0;
        training_count = 0;
        training_seen_hit[0] = training_seen_hit[1] = 0;
        training_guard_countdown = 0;
        training_idle_count = 0;
        training_dummy_action = training_dummy_stance = training_player_side = 0;
        active_sides = demo_flag = no_damage = fighters_frozen = throw_side_bits = 0;
        slowmo_frames = slowmo_period = slowmo_divider = slowmo_pending = 0;
        palette_fade_running = 0;
        paused_side = 0;
        round_intro_reset();
        small_objects_probe();
        for (int s = 0; s < 2; ++s) {
            FighterRecord& f = fighters[s];
            f.vitality = f.vitality_seen = kFullVitality;
            f.set_x_px(s == 0 ? 100 : 300);
            f.set_y_px(40);
            std::memset(frames_[s], 0, sizeof frames_[s]);
            f.anim = frames_[s];
            f.box_tables[5] = console::Ref32<const int8_t>(push_boxes_).raw();
        }
        hot_state().current_fighter = &fighters[0];
    }
    void TearDown() override {
        for (Kept& k : kept_) std::memcpy(k.where, k.bytes.data(), k.bytes.size());
        kept_.clear();
        ScoreTest::TearDown();
    }

    // A key-frame palette animator in the 20-slot pool whose key lasts far
    // longer than a test: each run of the small objects counts it down once,
    // so small_object_runs() tells how often the pool ran.
    static constexpr int16_t kProbeKeyFrames = 30000;
    static void small_objects_probe() {
        static const PaletteKey keys[2] = {{kProbeKeyFrames, 0, {}}, {0, 0, {}}};
        Record128& r = pool128[0];
        r = Record128{};
        r.in_use = 1, r.type = 1, r.state = 1;
        key_frame_fields(r).key = keys;
        key_frame_fields(r).countdown = kProbeKeyFrames;
    }
    static int small_object_runs() { return kProbeKeyFrames - key_frame_fields(pool128[0]).countdown; }

    // Both sides' button maps in the current option block: the defaults.
    static void default_button_maps() {
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kButtonMapEntries; ++i)
                engine_records.current_options.SetMask(side, i, int16_t(kDefaultButtonMap[i]));
    }

    // Keeps `size` bytes at `where` as they are, put back at the end of the
    // test (a fixture built on this one keeps its own blocks here too).
    void keep(void* where, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(where);
        kept_.push_back({where, std::vector<uint8_t>(p, p + size)});
    }

private:
    // A blank animation frame per side and a push-box table of one empty box.
    static inline uint8_t frames_[2][24];
    static inline const int8_t push_boxes_[4] = {};
    struct Kept {
        void* where;
        std::vector<uint8_t> bytes;
    };
    std::vector<Kept> kept_;
};

}  // namespace galvo
