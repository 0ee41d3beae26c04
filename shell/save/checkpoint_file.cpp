/*
 * Reads and writes the fields of a checkpoint image kept as plain bytes, and judges whether such
 * an image holds together. The field functions work through get32 and put32 at fixed offsets, so
 * neither host byte order nor alignment matters. The checksum does not follow edits by itself:
 * after changing the blocks or the total, set the total first and then refresh the checksum,
 * because the total decides how many bytes it covers. The checksum covers nothing in the header,
 * so records are checked by their ranges instead.
 */
#include "shell/save/checkpoint_file.h"

#include "shell/save/checksum16.h"

namespace {

// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more never shifts
// into the sign bit of an int.
int32_t get32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void put32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

bool title_ok(int title) { return title >= 0 && title < kCheckpointTitles; }

}  // namespace

CheckpointRecord checkpoint_record(const uint8_t* header, int title) {
    CheckpointRecord r;
    if (!title_ok(title)) return r;
    // Title 2 starts at 32, which puts its offset field at 36, its size at 40 and its level at 44.
    const uint8_t* p = header + kCheckpointRecordSize * title;
    r.used = p[0];
    r.offset = get32(p + 4);
    r.size = get32(p + 8);
    r.level = p[12];
    return r;
}

void checkpoint_set_record(uint8_t* header, int title, const CheckpointRecord& record) {
    if (!title_ok(title)) return;
    // Bytes 1 to 3 and 13 to 15 of the record are not written and keep what they held.
    uint8_t* p = header + kCheckpointRecordSize * title;
    p[0] = record.used;
    put32(p + 4, record.offset);
    put32(p + 8, record.size);
    p[12] = record.level;
}

int32_t checkpoint_row_value(const uint8_t* header, int title, int value) {
    if (!title_ok(title) || value < 0 || value >= kCheckpointRowValues) return 0;
    // Title 1, value 2 is read at 304 + 28 + 8 = 340.
    return get32(header + kCheckpointRowsOffset + kCheckpointRowSize * title + 4 * value);
}

void checkpoint_set_row_value(uint8_t* header, int title, int value, int32_t v) {
    if (!title_ok(title) || value < 0 || value >= kCheckpointRowValues) return;
    put32(header + kCheckpointRowsOffset + kCheckpointRowSize * title + 4 * value, v);
}

int32_t checkpoint_total(const uint8_t* header) { return get32(header + kCheckpointTotalOffset); }
void checkpoint_set_total(uint8_t* header, int32_t total) { put32(header + kCheckpointTotalOffset, total); }

uint16_t checkpoint_checksum(const uint8_t* header) {
    return static_cast<uint16_t>(header[kCheckpointChecksumOffset] | header[kCheckpointChecksumOffset + 1] << 8);
}

void checkpoint_set_checksum(uint8_t* header, uint16_t checksum) {
    header[kCheckpointChecksumOffset] = static_cast<uint8_t>(checksum & 0xFF);
    header[kCheckpointChecksumOffset + 1] = static_cast<uint8_t>(checksum >> 8);
}

bool checkpoint_record_inside(const CheckpointRecord& record, int64_t limit) {
    if (record.size < 0) return false;
    // An empty record passes whatever its offset says, since no byte is read through it.
    if (record.size == 0) return true;
    // The end is computed in 64 bits, so a large offset plus a large size cannot overflow. With
    // offset 844 and size 100, a limit of 944 passes and 943 does not.
    const int64_t start = record.offset;
    return start >= static_cast<int64_t>(kCheckpointHeaderSize) && start + record.size <= limit;
}

bool checkpoint_image_whole(const uint8_t* image, size_t length, bool with_checksum) {
    if (length < kCheckpointHeaderSize) return false;
    const int32_t total = checkpoint_total(image);
    // The image without checkpoints is accepted on its sizes alone; its used bytes and checksum
    // are not looked at.
    if (total == 0) {
        for (int t = 0; t < kCheckpointTitles; ++t)
            if (checkpoint_record(image, t).size != 0) return false;
        return true;
    }
    // The lower bound also keeps the subtraction for the covered length below from wrapping.
    if (total < static_cast<int32_t>(kCheckpointHeaderSize) || total > static_cast<int32_t>(kCheckpointFileMax) ||
        static_cast<size_t>(total) > length)
        return false;
    for (int t = 0; t < kCheckpointTitles; ++t)
        if (!checkpoint_record_inside(checkpoint_record(image, t), total)) return false;
    if (!with_checksum) return true;
    // A total of exactly 844 covers no bytes, and the checksum of nothing is 0xFFFF, so that value
    // must be stored.
    const uint32_t covered = static_cast<uint32_t>(total) - kCheckpointHeaderSize;
    return checksum16(image + kCheckpointHeaderSize, covered) == checkpoint_checksum(image);
}

void checkpoint_refresh_checksum(uint8_t* image) {
    const int32_t total = checkpoint_total(image);
    if (total < static_cast<int32_t>(kCheckpointHeaderSize) || total > static_cast<int32_t>(kCheckpointFileMax))
        return;
    checkpoint_set_checksum(image, checksum16(image + kCheckpointHeaderSize,
                                              static_cast<uint32_t>(total) - kCheckpointHeaderSize));
}
