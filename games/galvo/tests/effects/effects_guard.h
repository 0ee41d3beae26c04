// Keeps what the effect objects read and write as a test found them (the
// pools, fighters, draw lists and hot state through ObjectsGuard; the rules
// switch, the random numbers, the play and clock bytes, the slow motion, the
// shake, the scroll records, the text-cleared byte and the sound state), and
// starts each test on empty pools with two plain fighters of character 0.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/loop/game_frames.h"
#include "games/galvo/tests/objects/objects_guard.h"
#include "testing/harness/run_console.h"
#include "shell/platform/sound/bgm.h"

namespace galvo {

class EffectsGuard : public ObjectsGuard {
public:
    static EffectObject* spawn(uint8_t type, uint8_t subtype = 0) {
        EffectObject* o = obj_alloc();
        if (o == nullptr) return nullptr;
        o->in_use = 1;
        o->type = type;
        o->sub_type = subtype;
        return o;
    }

protected:
    void SetUp() override {
        ObjectsGuard::SetUp();
        std::memcpy(rules_, rules_edition, sizeof rules_);
        random_ = random_state, random_calls_ = random_call_count, count_flag_ = random_count_flag;
        bytes_ = {play_kind, play_sub_kind, training_dummy_action, attract_flag, text_cleared,
                  slowmo_frames, slowmo_divider, slowmo_period, slowmo_pending, shake_active, sound_bank_mode};
        options_ = engine_records.current_options;
        frame_counter_ = frame_counter;
        music_ = music_state;
        bgm_volume_ = bgm_stored_volume();
        sound_ = std::make_unique<SoundState>(sound_state);

        obj_pools_reset();
        for (int i = 0; i < 2; ++i) {
            fighters[i] = FighterRecord{};
            fighters[i].side = uint8_t(i);
            fighters[i].vitality = 144;
        }
        fg_scroll.x = camera.x = bg2_scroll.x = 0;
        std::memset(draw_count8, 0, sizeof draw_count8);
        run_state.stage = 0;
        run_state.special_stage = 0;
        play_kind = 0;
        attract_flag = 0;
        engine_records.current_options.bytes[kOptionTimeLimit] = 1;
        text_cleared = 0;
        slowmo_frames = slowmo_divider = slowmo_period = slowmo_pending = 0;
        shake_active = 0;
        quake_offset = 0;
        random_state = kRandomStart;
        random_count_flag = 0;
    }
    void TearDown() override {
        std::memcpy(rules_edition, rules_, sizeof rules_);
        random_state = random_, random_call_count = random_calls_, random_count_flag = count_flag_;
        play_kind = bytes_[0], play_sub_kind = bytes_[1], training_dummy_action = bytes_[2];
        attract_flag = bytes_[3], text_cleared = bytes_[4];
        slowmo_frames = bytes_[5], slowmo_divider = bytes_[6], slowmo_period = bytes_[7];
        slowmo_pending = bytes_[8], shake_active = bytes_[9], sound_bank_mode = bytes_[10];
        engine_records.current_options = options_;
        frame_counter = frame_counter_;
        music_state = music_;
        bgm_set_volume(bgm_volume_);
        sound_state = *sound_;
        ObjectsGuard::TearDown();
    }

    // A live record of the effect pool at `slot` with its type and sub-type.
    static EffectObject& spawn_at(int slot, uint8_t type, uint8_t subtype = 0) {
        EffectObject& o = effect_pool[slot];
        o.in_use = 1;
        o.type = type;
        o.sub_type = subtype;
        --effect_free;
        return o;
    }
    // A fresh live record of the 16-slot pool at `slot` with its type and
    // sub-type (its pool's draw class).
    static EffectObject& screen_object(int slot, uint8_t type, uint8_t sub_type) {
        EffectObject& o = screen_pool[slot];
        o = EffectObject{};
        o.in_use = 1;
        o.type = type;
        o.sub_type = sub_type;
        o.draw_class = 6;
        return o;
    }
    // Whether the object is in the draw list of its layer.
    static bool listed(const EffectObject& o) {
        if (o.layer >= 8) return false;
        for (int i = 0; i < draw_count8[o.layer]; ++i)
            if (draw_list8[o.layer][i].get() == &o) return true;
        return false;
    }
    // One frame: the draw lists emptied, then the runner.
    static void frame() {
        std::memset(draw_count8, 0, sizeof draw_count8);
        effects_run();
        game_frame_close();
    }
    // Runs the body on the console, where music requests reach the shell's
    // music player; the music is stopped after it.
    static void on_console(const std::function<void()>& body) {
        const auto r = harness::run_console([&] {
            body();
            bgm_stop();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

private:
    uint8_t rules_[3]{};
    uint16_t random_ = 0;
    uint32_t random_calls_ = 0;
    uint8_t count_flag_ = 0;
    std::array<uint8_t, 11> bytes_{};
    EngineOptionBlock options_{};
    uint32_t frame_counter_ = 0;
    MusicState music_{};
    int bgm_volume_ = 0;
    std::unique_ptr<SoundState> sound_;
};

}  // namespace galvo
