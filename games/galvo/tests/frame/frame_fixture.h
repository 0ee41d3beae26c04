// The frame end's state, the palette stores and the engine's bytes kept as
// a test found them, on the display of the ordering-table tests.
#pragma once
#include <cstring>
#include <vector>

#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/tests/ot/ot_fixture.h"

namespace galvo {

class FrameTest : public OtTest {
protected:
    void SetUp() override {
        OtTest::SetUp();
        keep(display_buffers), keep(display_buffer_index), keep(display_buffer_cur), keep(clear_colour);
        keep(border_tiles), keep(upload_queue), keep(upload_count), keep(pad_buffers);
        keep(pad_states), keep(vibration_records), keep(vibration_skip_mark), keep(palette_dirty_count);
        keep(working_palettes), keep(game_flow), keep(sound_state), keep(backup_reload_flag);
        keep(draw_buffers), keep(draw_state()), keep(play_kind);
        keep(play_sub_kind), keep(active_sides), keep(cpu_versus_cpu), keep(ending_flag);
        keep(fighters), keep(throw_side_bits);
        keep(engine_records.current_options);
    }
    void TearDown() override {
        for (const Kept& k : kept_) std::memcpy(k.at, k.bytes.data(), k.bytes.size());
        OtTest::TearDown();
    }

    // Present digital pads in both buffers, nothing pressed.
    static void pads_present() {
        for (auto& b : pad_buffers) {
            std::memset(b, 0xFF, sizeof b);
            b[0] = 0;
            b[1] = 0x41;
        }
    }

    // Present pads, every vibration record idle and its actuators aligned
    // (the first step of a record not aligned aligns it and resets the
    // first records of both groups).
    static void vibration_idle() {
        pads_present();
        std::memset(vibration_records, 0, sizeof vibration_records);
        for (auto& group : vibration_records)
            for (VibrationRecord& r : group) r.aligned = 1;
        vibration_skip_mark = 0;
    }

    // Puts `v` back as it is now when the test ends.
    template <typename T>
    void keep(T& v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        kept_.push_back({&v, std::vector<uint8_t>(p, p + sizeof v)});
    }

private:
    struct Kept {
        void* at;
        std::vector<uint8_t> bytes;
    };
    std::vector<Kept> kept_;
};

}  // namespace galvo
