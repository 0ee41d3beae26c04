// Keeps the random state, the layers, the layer objects, the running object,
// the screen pool's free count and the engine's bytes as a test found them, and puts them back when it ends.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "shell/save/system_data.h"
#include "games/galvo/engine/frame/frame.h"

namespace galvo {

class CoreGuard : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<Saved>(Saved{random_state, random_count_flag, random_call_count,
                                               SystemDataRef()->playMode, display_buffer_index,
                                               hot_state().current_effect.get(), screen_free, {}, cell_layer_a,
                                               cell_layer_b});
        for (int i = 0; i < kLayerObjectCount; ++i) saved_->objects[i] = layer_objects[i];
    }
    void TearDown() override {
        random_state = saved_->state;
        random_count_flag = saved_->flag;
        random_call_count = saved_->count;
        SystemDataRef()->playMode = saved_->session;
        display_buffer_index = saved_->buffer;
        hot_state().current_effect = saved_->effect;
        screen_free = saved_->screen_free;
        for (int i = 0; i < kLayerObjectCount; ++i) layer_objects[i] = saved_->objects[i];
        cell_layer_a = saved_->a;
        cell_layer_b = saved_->b;
    }

private:
    struct Saved {
        uint16_t state;
        uint8_t flag;
        uint32_t count;
        int32_t session, buffer;
        EffectObject* effect;
        uint8_t screen_free;
        LayerObjectEntry objects[kLayerObjectCount];
        CellLayerA a;
        CellLayerB b;
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace galvo
