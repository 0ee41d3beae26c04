/*
 * Moves option, score and wireless records between three places: the working copies of the running
 * edition, the stored block of each edition, and the 768-byte image that the card file carries.
 * Towards the card, edition_records_save fills a stored block and backup_image_store puts it into
 * the image; on the way back, backup_image_restore fills the stored block and
 * edition_records_apply makes it the working set. The order matters, as each step reads what the
 * one before it wrote. backup_edition picks the block for a save or load, while edition_byte picks
 * the one that is applied.
 */
#include "games/galvo/engine/backup/backup_records.h"

#include <cstddef>
#include <cstring>

#include "games/galvo/engine/backup/card_record.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"

namespace galvo {

EngineRecords engine_records;
BackupImage backup_image;
uint8_t backup_edition = 0;

namespace {

constexpr EngineOptionBlock default_options() {
    EngineOptionBlock b{};
    const uint8_t player1[8] = {0x80, 0x10, 0x04, 0x00, 0x40, 0x20, 0x08, 0x00};
    const uint8_t player2[8] = {128, 16, 4, 0, 64, 32, 8, 0};
    for (int i = 0; i < 8; ++i) {
        b.bytes[2 * i] = player1[i];
        b.bytes[16 + 2 * i] = player2[i];
    }
    b.bytes[kOptionDifficulty] = 3;
    b.bytes[35] = 1;  // time limit on
    b.bytes[36] = 4;
    b.bytes[kOptionNoted] = 2;
    b.bytes[48] = 4;
    b.bytes[49] = 4;
    b.bytes[kOptionVibration] = 1;  // vibration on until the player turns it off
    return b;
}

constexpr WirelessRecordBlock default_wireless() {
    WirelessRecordBlock b{};
    b.bytes[6] = 3;  // int16 number 3 of the first half: 3
    b.bytes[52 + 6] = 0x03;  // and of the second: 0x0403
    b.bytes[52 + 7] = 0x04;
    return b;
}

// Each letter is stored 64 above its character code: 'G' is 71 and becomes 135.
constexpr EngineScoreEntry score_entry(int32_t score, char a, char b, char c) {
    return EngineScoreEntry{score, {uint8_t(a + 64), uint8_t(b + 64), uint8_t(c + 64)}, 0};
}

constexpr EditionRecords default_edition() {
    return EditionRecords{
        default_options(),
        {score_entry(50000, 'G', 'L', 'V'), score_entry(45000, 'A', 'L', 'V'),
         score_entry(40000, 'L', 'V', 'O'), score_entry(35000, 'V', 'O', 'G'),
         score_entry(30000, 'O', 'G', 'A'), score_entry(25000, 'G', 'A', 'L')},
        default_wireless()};
}

// The byte is read as signed, so a stored 0xFE is -2, not 254.
int16_t screen_pos(const EngineOptionBlock& b, int place) { return int8_t(b.bytes[place]); }

// Draw offsets from the screen position of the current options, and the border.
void screen_position_apply() {
    draw_state().draw_ofs_x = screen_pos(engine_records.current_options, kOptionScreenX);
    // The vertical offset is the option value negated: a stored 5 gives -5.
    draw_state().draw_ofs_y = int16_t(-screen_pos(engine_records.current_options, kOptionScreenY));
    screen_border_set(0);
}

void keep_position_and_mono(EngineOptionBlock& to) {
    const EngineOptionBlock& cur = engine_records.current_options;
    to.bytes[kOptionScreenX] = cur.bytes[kOptionScreenX];
    to.bytes[kOptionScreenY] = cur.bytes[kOptionScreenY];
    to.bytes[kOptionMono] = cur.bytes[kOptionMono];
}

// An edition outside 0-2 falls back to 0, so an index built from it stays inside the three blocks.
int bounded_edition(int edition) { return edition >= 0 && edition < kEditionCount ? edition : 0; }

}  // namespace

const EditionRecords kEditionDefaults = default_edition();
const EngineOptionBlock kSpareOptionDefaults = default_options();
const WirelessRecordBlock kSpareWirelessDefaults = default_wireless();

EditionRecords& backup_image_block(BackupImage& image, int edition) {
    // The image is reversed while stored[] is not: stored[0] belongs to image index 3 - 1 - 0 = 2.
    return image.edition[kEditionCount - 1 - bounded_edition(edition)];
}

void engine_records_init() {
    for (EditionRecords& e : engine_records.stored) e = kEditionDefaults;
    engine_records.spare_options = kSpareOptionDefaults;
    engine_records.spare_wireless = kSpareWirelessDefaults;
    engine_records.current_options = kEditionDefaults.options;
    std::memcpy(engine_records.current_scores, kEditionDefaults.scores, sizeof kEditionDefaults.scores);
    engine_records.running_wireless = kEditionDefaults.wireless;
    std::memset(&backup_image, 0, sizeof backup_image);
    backup_edition = 0;
}

void edition_records_apply() {
    EngineRecords& r = engine_records;
    // These bytes are taken before the copies below overwrite them. With the screen open they are
    // put back at the end, so a load does not replace them.
    const uint8_t noted_option = r.current_options.bytes[kOptionNoted];
    uint8_t noted_wireless[2][2];
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k < 2; ++k) noted_wireless[half][k] = r.running_wireless.bytes[52 * half + 6 + k];

    const EditionRecords& running = r.stored[bounded_edition(edition_byte)];
    r.current_options = running.options;
    std::memcpy(r.current_scores, running.scores, sizeof running.scores);
    r.running_wireless = running.wireless;
    high_score_display = r.current_scores;
    game_mode_restore();
    screen_position_apply();
    // The running edition's screen position is spread over all stored blocks, so applying another
    // edition's block later keeps the picture in place.
    for (EditionRecords& e : r.stored) {
        e.options.bytes[kOptionScreenX] = r.current_options.bytes[kOptionScreenX];
        e.options.bytes[kOptionScreenY] = r.current_options.bytes[kOptionScreenY];
    }
    if (backup_state < 2) return;
    // With the screen closed the function has already returned; from here on it needs a task that
    // can sleep for two frames.
    backup_wait(2);
    r.current_options.bytes[kOptionNoted] = noted_option;
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k < 2; ++k) r.running_wireless.bytes[52 * half + 6 + k] = noted_wireless[half][k];
}

void edition_records_save() {
    EngineRecords& r = engine_records;
    EditionRecords& to = r.stored[bounded_edition(backup_edition)];
    to.options = r.current_options;
    std::memcpy(to.scores, r.current_scores, sizeof to.scores);
    to.wireless = r.running_wireless;
    // The other editions get the position and mono setting in their image blocks, not in stored[],
    // so the image must already hold their records when this runs.
    for (int e = 0; e < kEditionCount; ++e)
        if (e != bounded_edition(backup_edition)) keep_position_and_mono(backup_image_block(backup_image, e).options);
}

void backup_image_store() {
    // The other two editions' blocks in the image stay as they are.
    backup_image_block(backup_image, backup_edition) = engine_records.stored[bounded_edition(backup_edition)];
    backup_image.spare_options = engine_records.spare_options;
    backup_image.spare_wireless = engine_records.spare_wireless;
}

void option_block_bound(EngineOptionBlock& block) {
    uint8_t* b = block.bytes;
    // The bytes are unsigned, so an upper limit is enough: 200 becomes 7 and 0 stays 0.
    if (b[kOptionDifficulty] > 7) b[kOptionDifficulty] = 7;
    if (b[kOptionScreenStyle] > 1) b[kOptionScreenStyle] = 1;
    if (b[kOptionRemix] > 1) b[kOptionRemix] = 1;
    if (b[48] > 8) b[48] = 8;
    if (b[49] > 8) b[49] = 8;
}

void backup_image_restore() {
    EditionRecords& to = engine_records.stored[bounded_edition(backup_edition)];
    to = backup_image_block(backup_image, backup_edition);
    // Bounded after the copy and in the stored block; the image keeps the bytes as they were read.
    option_block_bound(to.options);
    if (backup_state == 4) return;
    engine_records.spare_options = backup_image.spare_options;
    engine_records.spare_wireless = backup_image.spare_wireless;
    option_block_bound(engine_records.spare_options);
}

void backup_defaults_edition(int edition) {
    EditionRecords& image_block = backup_image_block(backup_image, edition);
    image_block = kEditionDefaults;
    keep_position_and_mono(image_block.options);
    // The block's index in the image gives its offset: edition 0 is block 2, so it lands 408 bytes
    // past kCardImageOffset.
    const size_t at = kCardImageOffset + size_t(&image_block - backup_image.edition) * sizeof(EditionRecords);
    std::memcpy(card_record_buffer + at, &image_block, sizeof image_block);
}

void backup_defaults_spare() {
    backup_image.spare_options = kSpareOptionDefaults;
    backup_image.spare_wireless = kSpareWirelessDefaults;
    const size_t at = kCardImageOffset + offsetof(BackupImage, spare_options);
    // The two spare blocks lie next to each other, 612 bytes into the image, so one copy of 156
    // bytes takes both.
    std::memcpy(card_record_buffer + at, &backup_image.spare_options,
                sizeof backup_image.spare_options + sizeof backup_image.spare_wireless);
}

// Changes the image and the card record, not the stored or working records; the draw offsets are
// set again from the current options.
void backup_defaults_apply() {
    backup_defaults_edition(backup_edition);
    backup_defaults_spare();
    screen_position_apply();
}

}  // namespace galvo
