// Keeps the records, the image, the card buffer and the engine's bytes as a
// test found them, and puts them back when it ends.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/card_record.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "testing/harness/run_console.h"

namespace galvo {

class BackupGuard : public ::testing::Test {
protected:
    void SetUp() override {
        records_ = engine_records;
        image_ = backup_image;
        std::memcpy(buffer_, card_record_buffer, sizeof buffer_);
        edition_ = backup_edition;
        edition_byte_ = edition_byte;
        state_ = backup_state;
        ofs_x_ = draw_state().draw_ofs_x;
        ofs_y_ = draw_state().draw_ofs_y;
        display_ = high_score_display;
        game_types_[0] = game_type, game_types_[1] = game_type_saved;
        std::memcpy(borders_, border_tiles, sizeof borders_);
        engine_records_init();
    }
    void TearDown() override {
        engine_records = records_;
        backup_image = image_;
        std::memcpy(card_record_buffer, buffer_, sizeof buffer_);
        backup_edition = edition_;
        edition_byte = edition_byte_;
        backup_state = state_;
        draw_state().draw_ofs_x = ofs_x_;
        draw_state().draw_ofs_y = ofs_y_;
        high_score_display = display_;
        game_type = game_types_[0], game_type_saved = game_types_[1];
        std::memcpy(border_tiles, borders_, sizeof borders_);
    }

private:
    EngineRecords records_;
    BackupImage image_;
    uint8_t buffer_[kCardRecordSize];
    uint8_t edition_, edition_byte_, state_;
    int16_t ofs_x_, ofs_y_;
    const EngineScoreEntry* display_;
    PsxTile borders_[4];
    int16_t game_types_[2];
};

// Runs `body` as the task of game-task slot 0 on the console until it ends;
// `frame` runs before each scheduler pass. The passes the task took.
inline int in_task(void (*body)(), const std::function<void()>& frame = {}) {
    int passes = 0;
    harness::run_console([&] {
        game_threads_init();
        game_thread_set(0, body);
        for (; passes < 1000; ++passes) {
            if (frame) frame();
            game_thread_scheduler();
            if (game_thread_slots[0].state == kSlotFree) break;
        }
        game_threads_kill();
        game_threads_init();
    });
    return passes;
}

// The image's raw bytes.
inline uint8_t* image_bytes() { return reinterpret_cast<uint8_t*>(&backup_image); }

}  // namespace galvo
