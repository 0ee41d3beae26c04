// Keeps the pools, the fighter records, the draw lists, the tile-patch list,
// the hot state and the engine's bytes as a test found them, and puts them
// back when it ends.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/battle/scroll_state_kept.h"

namespace galvo {

// Copies the engine's global object state into a heap block before each test body and writes it
// back after it, so tests built on this fixture can overwrite those globals freely. SetUp fills
// Saved and TearDown reads it back field by field, so a global added to one needs its mirror line
// in the other. TearDown dereferences the block without a check, so a derived fixture that
// overrides SetUp must still call this one. GoogleTest runs TearDown after a failed ASSERT in the
// body too, so a test that stops early still restores the state.
class ObjectsGuard : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<Saved>();
        Saved& s = *saved_;
        copy(s.effect, effect_pool);
        copy(s.screen, screen_pool);
        copy(s.projectile, projectile_pool);
        copy(s.single, single_records);
        copy(s.part, part_pool);
        copy(s.r128, pool128);
        copy(s.fighters, fighters);
        copy(s.list8, draw_list8);
        copy(s.list6, draw_list6);
        copy(s.list4, draw_list4);
        copy(s.tile, tile_patch_list);
        // Scroll state has no copy lines here: making this object and destroying it in TearDown
        // stand in for them.
        s.scrolls = std::make_unique<galvo_test::ScrollStateKept>();
        // For the memcpy group the size comes from the Saved member, and the compiler does not
        // compare it with the global. A changed length must be carried into Saved by hand.
        std::memcpy(s.counts8, draw_count8, sizeof s.counts8);
        std::memcpy(s.counts6, draw_count6, sizeof s.counts6);
        std::memcpy(s.counts4, draw_count4, sizeof s.counts4);
        std::memcpy(s.phase, screen_phase, sizeof s.phase);
        std::memcpy(s.scroll, stage_scroll_words, sizeof s.scroll);
        std::memcpy(s.work_a, stage_work_a, sizeof s.work_a);
        std::memcpy(s.work_b, stage_work_b, sizeof s.work_b);
        std::memcpy(s.hot, &hot_state(), sizeof s.hot);
        // The index is the only link between a count and its global, so TearDown has to use the
        // same order: 0 effect, 1 screen, 2 projectile, 3 part, 4 the 128-byte pool.
        s.frees[0] = effect_free, s.frees[1] = screen_free, s.frees[2] = projectile_free;
        s.frees[3] = part_free, s.frees[4] = free128;
        s.bytes[0] = stage_work_flag, s.bytes[1] = game_task_latch, s.bytes[2] = fighter_order;
        s.tile_last = tile_patch_last;
        s.run = run_state;
        s.game_types[0] = game_type, s.game_types[1] = game_type_saved;
    }
    void TearDown() override {
        Saved& s = *saved_;
        copy(effect_pool, s.effect);
        copy(screen_pool, s.screen);
        copy(projectile_pool, s.projectile);
        copy(single_records, s.single);
        copy(part_pool, s.part);
        copy(pool128, s.r128);
        copy(fighters, s.fighters);
        copy(draw_list8, s.list8);
        copy(draw_list6, s.list6);
        copy(draw_list4, s.list4);
        copy(tile_patch_list, s.tile);
        s.scrolls.reset();
        std::memcpy(draw_count8, s.counts8, sizeof s.counts8);
        std::memcpy(draw_count6, s.counts6, sizeof s.counts6);
        std::memcpy(draw_count4, s.counts4, sizeof s.counts4);
        std::memcpy(screen_phase, s.phase, sizeof s.phase);
        std::memcpy(stage_scroll_words, s.scroll, sizeof s.scroll);
        std::memcpy(stage_work_a, s.work_a, sizeof s.work_a);
        std::memcpy(stage_work_b, s.work_b, sizeof s.work_b);
        std::memcpy(&hot_state(), s.hot, sizeof s.hot);
        effect_free = s.frees[0], screen_free = s.frees[1], projectile_free = s.frees[2];
        part_free = s.frees[3], free128 = s.frees[4];
        stage_work_flag = s.bytes[0], game_task_latch = s.bytes[1], fighter_order = s.bytes[2];
        tile_patch_last = s.tile_last;
        run_state = s.run;
        game_type = s.game_types[0], game_type_saved = s.game_types[1];
    }

private:
    // Assigns element by element, so a record's own assignment operator runs. Both arrays share N,
    // so a Saved array whose length differs from its global's does not compile.
    template <typename T, size_t N>
    static void copy(T (&to)[N], const T (&from)[N]) {
        for (size_t i = 0; i < N; ++i) to[i] = from[i];
    }
    // Chosen for two-dimensional arrays as the more specialised overload. It hands each row to the
    // one above: list8 becomes 8 copies of 86 references.
    template <typename T, size_t N, size_t M>
    static void copy(T (&to)[N][M], const T (&from)[N][M]) {
        for (size_t i = 0; i < N; ++i) copy(to[i], from[i]);
    }
    struct Saved {
        EffectObject effect[kEffectCount], screen[kScreenCount], projectile[kProjectileCount],
            single[kSingleCount];
        SmallRecord part[kPartCount];
        Record128 r128[kRecord128Count];
        FighterRecord fighters[2];
        console::Ref32<EffectObject> list8[8][86], list6[2][16], list4[1][8];
        uint8_t counts8[8], counts6[2], counts4[1];
        TilePatchEntry tile[kTilePatchCount];
        std::unique_ptr<galvo_test::ScrollStateKept> scrolls;
        uint8_t phase[32];
        int16_t scroll[6];
        uint8_t work_a[36], work_b[48];
        uint8_t hot[sizeof(HotState)];
        uint8_t frees[5], bytes[3];
        // A plain address is enough, since the tile-patch entries are written back in place and do
        // not move.
        TilePatchEntry* tile_last;
        RunState run;
        int16_t game_types[2];
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace galvo
