// Keeps what the special stages' objects read and write as a test found it
// (beside what EffectsGuard keeps): their bytes and tables, the round's work,
// the flow's signal and freeze bytes, the text layer, the high score and the
// working palettes; each test starts on cleared special-stage bytes with play kind 1 (no score bar).
#pragma once
#include <cstring>
#include <memory>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {

// Layers a second save and restore over EffectsGuard's for the globals the special stages' objects
// touch, and adds helpers for stepping and counting those objects. SetUp runs the base first,
// copies the globals into Kept and only then clears some of them, so a test begins from known
// values while TearDown still has the old ones. Tests advance the objects with pools_frame and
// look at the outcome through first_live and live, which read effect_pool directly.
class SpecialGuard : public EffectsGuard {
protected:
    void SetUp() override {
        EffectsGuard::SetUp();
        kept_ = std::make_unique<Kept>();
        Kept& k = *kept_;
        k.dx = motion_dx, k.dy = motion_dy, k.final_ = target_final, k.event = scene_event_flag;
        k.to_release = creatures_to_release, k.remaining = creatures_remaining;
        std::memcpy(k.kills, kill_count, 2), std::memcpy(k.flash, kill_flash, 2);
        // The entries are references to effect objects, so this keeps which objects the table
        // named, not what those objects held.
        for (int i = 0; i < kCrateTableEntries; ++i) k.crates[i] = crate_table[i];
        for (int i = 0; i < 8; ++i) k.creatures[i] = creature_table[i];
        k.crates_left = crates_left, k.gaps_on = creature_gaps_on;
        k.hx = hit_point_x, k.hy = hit_point_y;
        // Three separate variables share one array, and TearDown must read them back in the same
        // order; the next line does likewise for the palette mode, kind and set.
        k.debris[0] = debris_x, k.debris[1] = debris_y, k.debris[2] = debris_count;
        k.modes[0] = debris_palette_mode, k.modes[1] = debris_kind, k.modes[2] = debris_set;
        k.round = round_work, k.signal = flow_signal, k.frozen = fighters_frozen;
        std::memcpy(k.text, text_entries, sizeof k.text);
        k.high = high_score;
        std::memcpy(k.palettes, working_palettes, sizeof k.palettes);
        k.dirty = palette_dirty_count;
        // The copies are complete by now; clearing earlier would store the cleared values as the
        // state to restore.
        special_state_clear();
        round_work = RoundWork{};
        flow_signal = 0;
        fighters_frozen = 0;
        play_kind = 1;
    }
    void TearDown() override {
        Kept& k = *kept_;
        motion_dx = k.dx, motion_dy = k.dy, target_final = k.final_, scene_event_flag = k.event;
        creatures_to_release = k.to_release, creatures_remaining = k.remaining;
        std::memcpy(kill_count, k.kills, 2), std::memcpy(kill_flash, k.flash, 2);
        for (int i = 0; i < kCrateTableEntries; ++i) crate_table[i] = k.crates[i];
        for (int i = 0; i < 8; ++i) creature_table[i] = k.creatures[i];
        crates_left = k.crates_left, creature_gaps_on = k.gaps_on;
        hit_point_x = k.hx, hit_point_y = k.hy;
        debris_x = k.debris[0], debris_y = k.debris[1], debris_count = k.debris[2];
        debris_palette_mode = k.modes[0], debris_kind = k.modes[1], debris_set = k.modes[2];
        round_work = k.round, flow_signal = k.signal, fighters_frozen = k.frozen;
        std::memcpy(text_entries, k.text, sizeof k.text);
        high_score = k.high;
        std::memcpy(working_palettes, k.palettes, sizeof k.palettes);
        palette_dirty_count = k.dirty;
        // Last, the reverse of SetUp: where both guards keep the same variable, the base's older
        // copy wins.
        EffectsGuard::TearDown();
    }

    // One fight frame of the pools the special stages use: the 16-slot pool,
    // then the effect pool (the frame's order), the draw lists emptied first.
    static void pools_frame() {
        std::memset(draw_count8, 0, sizeof draw_count8);
        std::memset(draw_count6, 0, sizeof draw_count6);
        pool16_run();
        effects_run();
        game_frame_close();
    }
    // Scans from slot 0 and returns a pointer into the pool itself, so changes through it reach
    // the object. Null when no live object has the type.
    static EffectObject* first_live(uint8_t type) {
        for (EffectObject& o : effect_pool)
            if (o.in_use && o.type == type) return &o;
        return nullptr;
    }
    static int live(uint8_t type) {
        int n = 0;
        // Adds 0 or 1 for each slot. Testing in_use as well keeps out free slots whose type byte
        // is still set: with type 5 in three slots, one of them free, the result is 2.
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
        return n;
    }

private:
    // Signed counts are kept in signed members, so a value of -1 comes back as -1.
    struct Kept {
        int16_t dx, dy;
        uint8_t final_, event;
        int8_t to_release;
        uint8_t remaining, kills[2], flash[2];
        console::Ref32<EffectObject> crates[kCrateTableEntries], creatures[8];
        int8_t crates_left;
        uint8_t gaps_on;
        int16_t hx, hy, debris[3];
        int32_t modes[3];
        RoundWork round;
        int8_t signal;
        uint8_t frozen;
        TextEntry text[kTextEntries];
        int32_t high;
        uint16_t palettes[kPaletteColours];
        uint8_t dirty;
    };
    std::unique_ptr<Kept> kept_;
};

}  // namespace galvo
