// The checkpoint file ("U001", file "SAVE.DAT"): at most 4096 bytes, held in
// memory in the CheckpointBlock. Little-endian:
//
//   0     19 x 16  title records, title 0 first
//   304   19 x 28  per title the seven int32 of the custom option row kept with its block
//   836   4        int32 total length of the file, header included
//   840   2        uint16 checksum16 of the bytes from 844 to the total length
//   842   2        pad
//   844   ...      the title blocks, back to back in title order
//
// Title record: 0 used (1 when the block holds a checkpoint of the title),
// 4 int32 offset of the block from the start of the file, 8 int32 size,
// 12 game level when it was saved (0 normal, 1 hard, 2 custom).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kCheckpointRecordSize = 16;
constexpr size_t kCheckpointRowsOffset = 304;
constexpr size_t kCheckpointRowSize = 28;
constexpr size_t kCheckpointTotalOffset = 836;
constexpr size_t kCheckpointChecksumOffset = 840;
constexpr size_t kCheckpointHeaderSize = 844;
constexpr size_t kCheckpointFileMax = 4096;
constexpr int kCheckpointTitles = 19;
constexpr int kCheckpointRowValues = 7;

struct CheckpointRecord {
    uint8_t used = 0;
    int32_t offset = 0;
    int32_t size = 0;
    uint8_t level = 0;
};

// Fields of a header (the first 844 bytes of an image). Titles outside 0..18
// read as an empty record and write nothing.
CheckpointRecord checkpoint_record(const uint8_t* header, int title);
void checkpoint_set_record(uint8_t* header, int title, const CheckpointRecord& record);
int32_t checkpoint_row_value(const uint8_t* header, int title, int value);
void checkpoint_set_row_value(uint8_t* header, int title, int value, int32_t v);
int32_t checkpoint_total(const uint8_t* header);
void checkpoint_set_total(uint8_t* header, int32_t total);
uint16_t checkpoint_checksum(const uint8_t* header);
void checkpoint_set_checksum(uint8_t* header, uint16_t checksum);

// True when the record's bytes lie inside [844, limit) and its size is not
// negative (a size of 0 always lies inside).
bool checkpoint_record_inside(const CheckpointRecord& record, int64_t limit);

// Whether an image holds together. `length` is how many bytes of it are
// there. A whole image has a total length of 844..4096 that the bytes cover
// and every record inside it; the image of no checkpoint at all (total 0 and
// every record's size 0) holds together too. With `with_checksum` the
// checksum at 840 must also match the bytes it covers.
bool checkpoint_image_whole(const uint8_t* image, size_t length, bool with_checksum);

// Recomputes the checksum at 840 over the blocks of a 4096-byte image whose
// total length is 844..4096; other images keep theirs.
void checkpoint_refresh_checksum(uint8_t* image);
