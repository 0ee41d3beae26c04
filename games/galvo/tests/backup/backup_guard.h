// Keeps the records, the image, the card buffer and the stand-ins' state as a
// test found them, and puts them back when it ends.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/card_record.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"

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
        restores_ = pending::game_mode_restores;
        std::memcpy(borders_, border_tiles, sizeof borders_);
        waited_ = pending::frames_waited;
        on_wait_ = pending::on_wait;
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
        pending::game_mode_restores = restores_;
        std::memcpy(border_tiles, borders_, sizeof borders_);
        pending::frames_waited = waited_;
        pending::on_wait = on_wait_;
    }

private:
    EngineRecords records_;
    BackupImage image_;
    uint8_t buffer_[kCardRecordSize];
    uint8_t edition_, edition_byte_, state_;
    int16_t ofs_x_, ofs_y_;
    const EngineScoreEntry* display_;
    PsxTile borders_[4];
    int restores_, waited_;
    void (*on_wait_)();
};

// The image's raw bytes.
inline uint8_t* image_bytes() { return reinterpret_cast<uint8_t*>(&backup_image); }

}  // namespace galvo
