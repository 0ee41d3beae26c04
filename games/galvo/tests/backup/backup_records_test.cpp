// The stored and working records of the editions and their copying to and
// from the card record's image.
#include "games/galvo/engine/backup/backup_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/tests/backup/backup_guard.h"

namespace galvo {
namespace {

using BackupRecordsTest = BackupGuard;

// Fills a block with a byte of its own, so that where it lands shows.
void mark(EditionRecords& e, uint8_t v) { std::memset(&e, v, sizeof e); }

// Holds for `n` bytes from `p`, and for `n` = 0 as well, so the length a caller passes has to be
// the real size of the area it checks.
bool all_bytes(const void* p, size_t n, uint8_t v) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != v) return false;
    return true;
}

// Stores each edition in turn and looks for its mark in the raw image. Blocks of 204 bytes lie in
// falling order of edition, so edition e starts at (2 - e) * 204: edition 2 at 0, edition 1 at
// 204, edition 0 at 408. The spares follow at 612 = 3 * 204 and at 664 = 612 + 52, and the last
// 104 bytes end at 768.
TEST_F(BackupRecordsTest, ImageHoldsEditionsTwoOneZeroThenTheSpares) {
    struct Case {
        int edition;
        size_t offset;
    } const cases[] = {{2, 0}, {1, 204}, {0, 408}};
    for (const Case& c : cases) {
        // Cleared in every round, because the blocks that must stay unwritten are recognised by
        // reading 0. The marks 0x10 to 0x12, 0x61 and 0x62 are all different from that.
        std::memset(&backup_image, 0, sizeof backup_image);
        mark(engine_records.stored[c.edition], uint8_t(0x10 + c.edition));
        std::memset(&engine_records.spare_options, 0x61, sizeof engine_records.spare_options);
        std::memset(&engine_records.spare_wireless, 0x62, sizeof engine_records.spare_wireless);
        backup_edition = uint8_t(c.edition);
        backup_image_store();
        const uint8_t* b = image_bytes();
        EXPECT_TRUE(all_bytes(b + c.offset, 204, uint8_t(0x10 + c.edition))) << "edition " << c.edition;
        EXPECT_TRUE(all_bytes(b + 612, 52, 0x61));
        EXPECT_TRUE(all_bytes(b + 664, 104, 0x62));
        // Only the backup edition's block is written.
        for (size_t other : {size_t(0), size_t(204), size_t(408)}) {
            if (other != c.offset) {
                EXPECT_TRUE(all_bytes(b + other, 204, 0)) << "edition " << c.edition;
            }
        }
    }
}

// Apply is called straight from the test here, outside a game task. That works because with
// `backup_state` 0 it hands back no frames; in states 2 to 4 it waits and needs `in_task`.
TEST_F(BackupRecordsTest, ApplyCopiesTheRunningEditionIntoTheWorkingCopies) {
    edition_byte = 1;
    backup_state = 0;
    EditionRecords& running = engine_records.stored[1];
    running.options.bytes[kOptionDifficulty] = 6;
    running.options.bytes[kOptionScreenX] = 5;
    // The option bytes hold signed positions, so -3 is stored as 0xFD. X goes to the drawing
    // offset as it is and Y with its sign turned: 5 and -3 give the offsets 5 and 3 expected
    // below.
    running.options.bytes[kOptionScreenY] = uint8_t(-3);
    running.scores[0].score = 77777;
    running.wireless.bytes[0] = 9;
    game_type = 3;
    game_type_saved = 10;  // the game-type word a restart puts back
    // A fill that no expected border value matches, so the tiles can only pass if apply builds
    // them again.
    std::memset(border_tiles, 0x55, sizeof border_tiles);

    edition_records_apply();

    EXPECT_EQ(engine_records.current_options.bytes[kOptionDifficulty], 6);
    EXPECT_EQ(engine_records.current_scores[0].score, 77777);
    EXPECT_EQ(engine_records.running_wireless.bytes[0], 9);
    EXPECT_EQ(high_score_display, engine_records.current_scores);
    EXPECT_EQ(game_type, 10) << "the game-type word back from its copy";
    // The border is built again, set 0 at the new offsets (5, 3).
    EXPECT_EQ(border_tiles[0].x, -32 + 5);
    EXPECT_EQ(border_tiles[0].y, -24 + 3);
    EXPECT_EQ(border_tiles[3].x, 384 + 5);
    EXPECT_EQ(border_tiles[3].h, 320);
    EXPECT_EQ(draw_state().draw_ofs_x, 5);
    EXPECT_EQ(draw_state().draw_ofs_y, 3);
    // The position is shared by the editions: apply writes the running edition's X and Y into
    // every stored block, while a byte such as the difficulty stays with its own edition.
    for (int e = 0; e < kEditionCount; ++e) {
        EXPECT_EQ(engine_records.stored[e].options.bytes[kOptionScreenX], 5) << "edition " << e;
        EXPECT_EQ(engine_records.stored[e].options.bytes[kOptionScreenY], uint8_t(-3)) << "edition " << e;
    }
    // The other editions' own values stay.
    EXPECT_EQ(engine_records.stored[0].options.bytes[kOptionDifficulty], 3);
}

// Apply copies the stored block over the working copies. In states 2, 3 and 4 it then waits two
// frames and puts a few noted bytes back as they were before the copy: one option byte, and bytes
// 6 and 7 in either half of the wireless block. In state 0 the stored values simply stay.
TEST_F(BackupRecordsTest, ApplyPutsNotedBytesBackOnlyWhileTheCardScreenIsOpen) {
    struct Case {
        uint8_t state;
        int frames;
        bool put_back;
    } const cases[] = {{0, 0, false}, {2, 2, true}, {3, 2, true}, {4, 2, true}};
    for (const Case& c : cases) {
        // The rounds share the records, so they start from the defaults again; otherwise bytes put
        // back in one round would still be there in the next.
        engine_records_init();
        edition_byte = 0;
        backup_state = c.state;
        engine_records.current_options.bytes[kOptionNoted] = 0x71;
        engine_records.current_options.bytes[kOptionNoted + 1] = 0x72;  // not noted
        for (int half = 0; half < 2; ++half) {
            // The wireless block is two halves of 52 bytes, which places the noted bytes at 6 and
            // 7 and at 58 and 59. Their values differ by half, so a mix-up between the halves
            // shows.
            engine_records.running_wireless.bytes[52 * half + 6] = uint8_t(0xA0 + half);
            engine_records.running_wireless.bytes[52 * half + 7] = uint8_t(0xB0 + half);
            engine_records.running_wireless.bytes[52 * half + 8] = 0xCC;  // not noted
        }
        // `in_task` leaves its loop before counting the pass in which the slot comes free, so the
        // result is the number of frames waited. A body that ends in its first pass gives 0, and
        // one that waits twice ends in the third pass and gives 2.
        const int passes = in_task([] {
            edition_records_apply();
            task_end();
        });

        const EngineRecords& r = engine_records;
        const EditionRecords& stored = r.stored[0];
        EXPECT_EQ(passes, c.frames) << "state " << int(c.state) << ": the frames waited";
        EXPECT_EQ(r.current_options.bytes[kOptionNoted], c.put_back ? 0x71 : stored.options.bytes[kOptionNoted]);
        EXPECT_EQ(r.current_options.bytes[kOptionNoted + 1], stored.options.bytes[kOptionNoted + 1]);
        for (int half = 0; half < 2; ++half) {
            const uint8_t* w = r.running_wireless.bytes + 52 * half;
            const uint8_t* s = stored.wireless.bytes + 52 * half;
            EXPECT_EQ(w[6], c.put_back ? 0xA0 + half : s[6]) << "state " << int(c.state) << " half " << half;
            EXPECT_EQ(w[7], c.put_back ? 0xB0 + half : s[7]) << "state " << int(c.state) << " half " << half;
            EXPECT_EQ(w[8], s[8]);
        }
    }
}

// What the working bytes held while the card screen's frames were waited.
uint8_t byte39_during_wait = 0;
uint8_t wireless6_during_wait = 0;

// Fixes the order inside apply: the copy comes first, then the wait, then the noted bytes return.
// The stored and working bytes start out different (0x05 and 0x71, 0x06 and 0x72), so the sample
// taken during the wait tells which of them was in place.
TEST_F(BackupRecordsTest, ApplyWaitsWithTheCopiedBytesThenPutsTheNotedOnesBack) {
    edition_byte = 0;
    backup_state = 3;
    engine_records.stored[0].options.bytes[kOptionNoted] = 0x05;
    engine_records.stored[0].wireless.bytes[6] = 0x06;
    engine_records.current_options.bytes[kOptionNoted] = 0x71;
    engine_records.running_wireless.bytes[6] = 0x72;
    in_task(
        [] {
            edition_records_apply();
            task_end();
        },
        [] {
            // Sampled before every scheduler pass, each sample replacing the one before. The first
            // still sees 0x71, as the task has not run yet; the later ones fall into the wait and
            // see 0x05, and the last of those is what remains for the checks.
            byte39_during_wait = engine_records.current_options.bytes[kOptionNoted];
            wireless6_during_wait = engine_records.running_wireless.bytes[6];
        });
    EXPECT_EQ(byte39_during_wait, 0x05);
    EXPECT_EQ(wireless6_during_wait, 0x06);
    EXPECT_EQ(engine_records.current_options.bytes[kOptionNoted], 0x71);
    EXPECT_EQ(engine_records.running_wireless.bytes[6], 0x72);
}

// Save has two targets. The working copies go into the stored block of `backup_edition`, and the
// screen position and the mono byte go directly into the image blocks of the other two editions.
TEST_F(BackupRecordsTest, SaveWritesTheWorkingCopiesAndThePositionIntoTheOtherEditionsImage) {
    backup_edition = 2;
    std::memset(&backup_image, 0x33, sizeof backup_image);
    engine_records.current_options.bytes[kOptionDifficulty] = 5;
    engine_records.current_options.bytes[kOptionScreenX] = 7;
    engine_records.current_options.bytes[kOptionScreenY] = 8;
    engine_records.current_options.bytes[kOptionMono] = 1;
    engine_records.current_scores[5].score = 123;
    // Byte 103 is the last of the 104 wireless bytes, so a copy that stops short would miss it.
    engine_records.running_wireless.bytes[103] = 44;

    edition_records_save();

    const EditionRecords& saved = engine_records.stored[2];
    EXPECT_EQ(saved.options.bytes[kOptionDifficulty], 5);
    EXPECT_EQ(saved.scores[5].score, 123);
    EXPECT_EQ(saved.wireless.bytes[103], 44);
    EXPECT_EQ(engine_records.stored[0].options.bytes[kOptionDifficulty], 3);  // others untouched
    const uint8_t* b = image_bytes();
    // Three bytes change in these blocks and the difficulty keeps the 0x33 fill, although the
    // working copy holds 5: the other editions must not take over this edition's settings.
    for (size_t block : {size_t(204), size_t(408)}) {  // editions 1 and 0
        EXPECT_EQ(b[block + kOptionScreenX], 7);
        EXPECT_EQ(b[block + kOptionScreenY], 8);
        EXPECT_EQ(b[block + kOptionMono], 1);
        EXPECT_EQ(b[block + kOptionDifficulty], 0x33);
    }
    EXPECT_TRUE(all_bytes(b, 204, 0x33));  // the backup edition's block waits for the store
}

// Restore copies the image block of `backup_edition` into its stored block in every state tried
// here. The spares are taken along in states 2 and 3, but in state 4, the merge read, the engine
// keeps its own.
TEST_F(BackupRecordsTest, RestoreTakesTheSparesExceptDuringAMergeRead) {
    struct Case {
        uint8_t state;
        bool spares;
    } const cases[] = {{3, true}, {4, false}, {2, true}};
    for (const Case& c : cases) {
        // Needed before the state 4 round in particular: the round before it has put 0x41 and 0x42
        // into the spares, and left there they would look like a restore.
        engine_records_init();
        backup_edition = 1;
        backup_state = c.state;
        std::memset(&backup_image, 0, sizeof backup_image);
        image_bytes()[204 + 52] = 0x40;  // edition 1's first score, low byte
        image_bytes()[612 + 1] = 0x41;
        image_bytes()[664 + 2] = 0x42;

        backup_image_restore();

        EXPECT_EQ(engine_records.stored[1].scores[0].score, 0x40) << "state " << int(c.state);
        EXPECT_EQ(engine_records.stored[1].options.bytes[0], 0);
        // Edition 0 still has its default top score, so restore touched only the block of
        // `backup_edition`.
        EXPECT_EQ(engine_records.stored[0].scores[0].score, 50000);
        EXPECT_EQ(engine_records.spare_options.bytes[1] == 0x41, c.spares) << "state " << int(c.state);
        EXPECT_EQ(engine_records.spare_wireless.bytes[2] == 0x42, c.spares) << "state " << int(c.state);
    }
}

// Option bytes above their limit are cut down to it: 7 for the difficulty, 1 for the screen style
// and the remix byte, 8 for bytes 48 and 49. The comparison is unsigned, so 255 becomes 7 and not
// 0. The noted byte and byte 0 have no limit and pass through unchanged.
TEST_F(BackupRecordsTest, RestoreBringsIndexingOptionBytesIntoRange) {
    struct Case {
        int place;
        uint8_t from, to;
    } const cases[] = {
        {kOptionDifficulty, 7, 7},   {kOptionDifficulty, 8, 7},   {kOptionDifficulty, 255, 7},
        {kOptionScreenStyle, 1, 1},  {kOptionScreenStyle, 2, 1},  {kOptionRemix, 0, 0},
        {kOptionRemix, 9, 1},        {48, 8, 8},                  {48, 9, 8},
        {49, 200, 8},                {kOptionNoted, 200, 200},    {0, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        engine_records_init();
        backup_edition = 0;
        // With state 4 the spares would be left alone and the check on the spare byte could not
        // hold.
        backup_state = 3;
        std::memset(&backup_image, 0, sizeof backup_image);
        // The same value goes into edition 0's block at 408 and the spare options at 612, since
        // both are held to the same limits.
        image_bytes()[408 + c.place] = c.from;
        image_bytes()[612 + c.place] = c.from;
        backup_image_restore();
        EXPECT_EQ(engine_records.stored[0].options.bytes[c.place], c.to) << "byte " << c.place << " = " << int(c.from);
        EXPECT_EQ(engine_records.spare_options.bytes[c.place], c.to) << "spare byte " << c.place;
    }
}

// Runs the steps of a merging save without a card, with the buffer standing for the file just
// read. The order matters: the restore puts the card's 0x55 bytes into edition 0's stored block
// too, and only the save after it brings the working values back there before the image is stored.
TEST_F(BackupRecordsTest, SaveMergesTheOtherEditionsFromTheCardFile) {
    // The card file holds its own blocks of every edition.
    std::memset(card_record_buffer, 0, kCardRecordSize);
    for (size_t i = 0; i < kCardImageSize; ++i) card_record_buffer[kCardImageOffset + i] = 0x55;
    backup_edition = 0;
    engine_records.current_options.bytes[kOptionScreenX] = 2;
    engine_records.current_options.bytes[kOptionScreenY] = 4;
    engine_records.current_options.bytes[kOptionMono] = 1;
    engine_records.current_scores[0].score = 99990;
    std::memset(&engine_records.spare_wireless, 0x66, sizeof engine_records.spare_wireless);

    // The merge read, then the save's copies and the record for the write.
    card_record_intake();
    // State 4 keeps the engine's 0x66 spares through the restore; in state 3 the card's 0x55 would
    // replace them and end up in the new record.
    backup_state = 4;
    backup_image_restore();
    backup_state = 3;
    edition_records_save();
    backup_image_store();
    card_record_build();

    const uint8_t* img = card_record_buffer + kCardImageOffset;
    for (size_t block : {size_t(0), size_t(204)}) {  // editions 2 and 1: the card's, with position and mono
        for (size_t i = 0; i < 204; ++i) {
            const uint8_t want = i == kOptionScreenX ? 2 : i == kOptionScreenY ? 4 : i == kOptionMono ? 1 : 0x55;
            ASSERT_EQ(img[block + i], want) << "block at " << block << " byte " << i;
        }
    }
    // Copied out with memcpy because `img` is a plain byte pointer, with no promise that it is
    // aligned for the record type.
    EditionRecords edition0;
    std::memcpy(&edition0, img + 408, sizeof edition0);
    EXPECT_EQ(edition0.scores[0].score, 99990);
    EXPECT_EQ(edition0.options.bytes[kOptionDifficulty], 3);
    EXPECT_TRUE(all_bytes(img + 664, 104, 0x66));
    // Puts three bytes together, low byte first: 0x01, 0x02, 0x03 would read as 0x030201. The
    // comparison also requires that the check value fits in 24 bits.
    EXPECT_EQ(card_record_buffer[1152] | card_record_buffer[1153] << 8 | card_record_buffer[1154] << 16,
              int(card_check_value(img)));
}

// The defaults go to the image block of `backup_edition`, to the spares and then into the card
// buffer, with position and mono taken from the working options. The stored blocks are left as
// they are, but the drawing offsets are set at once.
TEST_F(BackupRecordsTest, DefaultsGoIntoTheImageAndTheRecordKeepingPositionAndMono) {
    backup_edition = 2;
    // Image and buffer get the same fill, so whatever still reads 0x77 afterwards was not written.
    std::memset(&backup_image, 0x77, sizeof backup_image);
    std::memset(card_record_buffer, 0x77, kCardRecordSize);
    engine_records.current_options.bytes[kOptionScreenX] = uint8_t(-6);
    engine_records.current_options.bytes[kOptionScreenY] = 9;
    engine_records.current_options.bytes[kOptionMono] = 1;
    engine_records.stored[2].scores[0].score = 1;  // stored blocks are not touched

    backup_defaults_apply();

    const EditionRecords& block = backup_image_block(backup_image, 2);
    const int32_t scores[kScoreTableSize] = {50000, 45000, 40000, 35000, 30000, 25000};
    for (int i = 0; i < kScoreTableSize; ++i) EXPECT_EQ(block.scores[i].score, scores[i]) << "entry " << i;
    EXPECT_EQ(block.options.bytes[kOptionDifficulty], 3);
    EXPECT_EQ(block.options.bytes[kOptionScreenX], uint8_t(-6));
    EXPECT_EQ(block.options.bytes[kOptionScreenY], 9);
    EXPECT_EQ(block.options.bytes[kOptionMono], 1);
    EXPECT_EQ(backup_image.spare_options.bytes[kOptionDifficulty], 3);
    // Wireless template: int16 number 3 is 3 in the first half and 0x0403 in the second.
    EXPECT_EQ(block.wireless.bytes[6] | block.wireless.bytes[7] << 8, 3);
    EXPECT_EQ(block.wireless.bytes[58] | block.wireless.bytes[59] << 8, 0x0403);
    // 408 bytes from 204 on cover the two blocks of editions 1 and 0.
    EXPECT_TRUE(all_bytes(image_bytes() + 204, 408, 0x77));  // editions 1 and 0 stay
    // The image goes over as a whole, including the blocks that took no defaults.
    EXPECT_EQ(0, std::memcmp(card_record_buffer + kCardImageOffset, &backup_image, kCardImageSize));
    EXPECT_EQ(card_record_buffer[0], 0x77);  // only the image area is written
    EXPECT_EQ(engine_records.stored[2].scores[0].score, 1);
    // X is used as stored and Y is negated, as in apply: -6 stays -6 and 9 becomes -9.
    EXPECT_EQ(draw_state().draw_ofs_x, -6);
    EXPECT_EQ(draw_state().draw_ofs_y, -9);
}

}  // namespace
}  // namespace galvo
