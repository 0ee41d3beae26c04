// The players' tests: the work block cleared for each test and put back after
// it (objects_fixture.h), and with it what the players' code writes outside
// the block: plane A's window (the collision map), the palettes, the text
// planes, the saved options, the join requests and the stand-ins' words. A
// test gets a SaveImage of main's defaults, empty request rings, and helpers
// to put walls and water into the map and players on the screen.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace mira2_test {

class PlayersTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        saved_window_.assign(mira2::plane_a_window, mira2::plane_a_window + mira2::kPlaneWindowBytes);
        std::memset(mira2::plane_a_window, 0, mira2::kPlaneWindowBytes);
        std::memcpy(saved_palettes_, mira2::palette_memory, sizeof saved_palettes_);
        std::memcpy(saved_changed_, mira2::palette_changed, sizeof saved_changed_);
        saved_text_ = std::make_unique<TextPlanes>();
        std::memcpy(saved_text_->words, mira2::text_planes, sizeof saved_text_->words);
        saved_image_ = mira2::save_image;
        mira2::save_image_defaults(image_);
        mira2::save_image = &image_;
        std::memcpy(saved_requests_, mira2::start_marks, sizeof saved_requests_);
        saved_words_ = {mira2::game_state.flow.start_fade, mira2::game_state.flow.stage_running,
                        mira2::game_state.stage.scroll_scripted_b, mira2::missile_count};
        mira2::request_rings_reset();
    }
    void TearDown() override {
        // A blast's flash runs out in a few steps.
        for (int i = 0; i < 64 && mira2::crash_flash_active(); ++i) mira2::crash_flash_step();
        mira2::game_state.flow.start_fade = saved_words_[0];
        mira2::game_state.flow.stage_running = saved_words_[1];
        mira2::game_state.stage.scroll_scripted_b = saved_words_[2];
        mira2::missile_count = saved_words_[3];
        std::memcpy(mira2::start_marks, saved_requests_, sizeof saved_requests_);
        mira2::save_image = saved_image_;
        std::memcpy(mira2::text_planes, saved_text_->words, sizeof saved_text_->words);
        std::memcpy(mira2::palette_changed, saved_changed_, sizeof saved_changed_);
        std::memcpy(mira2::palette_memory, saved_palettes_, sizeof saved_palettes_);
        std::memcpy(mira2::plane_a_window, saved_window_.data(), saved_window_.size());
        ObjectsTest::TearDown();
    }

    // The cell of plane A under screen pixel (x, y) (scroll 0) becomes the
    // fully solid shape 30 of bank 0 (a wall) or bank 1 (water).
    static void map_cell(int x, int y, bool water) {
        const int px = x + 64, py = y;
        const int at = ((py / 256) % 4) * 4096 + ((px / 16) % 64) * 64 + ((py / 16) % 16) * 4 + 2;
        const uint16_t attr = static_cast<uint16_t>((water ? 0x8000 : 0) | 30 << 10);
        mira2::plane_a_window[at] = static_cast<uint8_t>(attr);
        mira2::plane_a_window[at + 1] = static_cast<uint8_t>(attr >> 8);
    }
    static void wall(int x, int y) { map_cell(x, y, false); }
    static void water(int x, int y) { map_cell(x, y, true); }
    // Walls over the cells of the pixels x0..x1, y0..y1.
    static void walls(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; y += 16)
            for (int x = x0; x <= x1; x += 16) wall(x, y);
    }

    // Player i in play at (x, y) with its template's boxes and frame sets.
    static mira2::PlayerState& put_player(int i, int x, int y) {
        mira2::PlayerState& p = mira2::game_state.players[i];
        const mira2::PlayerTemplate& t = mira2::player_templates[i];
        p.head.state = mira2::kPlayerNormal;
        p.head.x = fixed(x);
        p.head.y = fixed(y);
        p.player_index = static_cast<uint8_t>(i);
        mira2::player_boxes_from_template(p, t);
        p.layer = 4;
        p.anim_set[0] = t.frame_set;
        p.anim_set[1] = t.hurt_set;
        return p;
    }

    // The sound codes queued so far, in order.
    static std::vector<int> sounds() {
        std::vector<int> codes;
        const mira2::SoundPadState& r = mira2::game_state.sound_pads;
        for (int i = r.sound_read; r.sound_ring[i] != mira2::kRequestRingFree; i = (i + 1) % mira2::kRequestRingSlots)
            codes.push_back(r.sound_ring[i]);
        return codes;
    }

    mira2::SaveImage image_{};

private:
    struct TextPlanes {
        uint16_t words[mira2::kTextPlanes][mira2::kTextPlaneWords];
    };
    std::vector<uint8_t> saved_window_;
    uint16_t saved_palettes_[4][mira2::kBankColours];
    uint8_t saved_changed_[4];
    std::unique_ptr<TextPlanes> saved_text_;
    mira2::SaveImage* saved_image_ = nullptr;
    int32_t saved_requests_[3];
    std::array<uint8_t, 4> saved_words_{};
};

}  // namespace mira2_test
