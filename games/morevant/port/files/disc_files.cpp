/*
 * Reads data files named by a four-byte disc position and passes music and mix requests on to the
 * sound layer. A read looks the position up in disc_file_table, turns sectors into byte offsets,
 * measures the opened file and then copies no more than the buffer's capacity. A request is
 * finished when its call returns, so there is no queue or completion state. What lasts between
 * calls is the ending-music flag, which blocks pausing and resuming, and the last mix record.
 */
#include "games/morevant/port/files/disc_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/io/io.h"
#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "shell/platform/psx/file.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/sound/sound_api.h"

namespace morevant {

const char kDataFilePath[] = "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/MOREVA_P.BIN";

const DiscFileRow disc_file_table[kDiscFileRows] = {
    {{0x00, 0x02, 0x24, 0x00}, nullptr}, {{0x00, 0x02, 0x25, 0x00}, nullptr}, {{0x00, 0x03, 0x36, 0x00}, nullptr},
    {{0x00, 0x18, 0x61, 0x00}, nullptr}, {{0x00, 0x52, 0x13, 0x00}, nullptr}, {{0x01, 0x04, 0x08, 0x00}, nullptr},
    {{0x01, 0x11, 0x69, 0x00}, nullptr}, {{0x01, 0x13, 0x03, 0x00}, nullptr}, {{0x01, 0x15, 0x45, 0x00}, nullptr},
    {{0x01, 0x24, 0x34, 0x00}, nullptr}, {{0x01, 0x31, 0x38, 0x00}, nullptr}, {{0x02, 0x04, 0x35, 0x00}, nullptr},
    {{0x02, 0x12, 0x15, 0x00}, nullptr}, {{0x02, 0x24, 0x24, 0x00}, nullptr}, {{0x02, 0x24, 0x30, 0x00}, nullptr},
    {{0x02, 0x24, 0x37, 0x00}, nullptr}, {{0x02, 0x24, 0x44, 0x00}, nullptr}, {{0x02, 0x25, 0x07, 0x00}, nullptr},
    {{0x02, 0x25, 0x45, 0x00}, nullptr}, {{0x02, 0x26, 0x08, 0x00}, nullptr}, {{0x02, 0x37, 0x66, 0x00}, nullptr},
    {{0x04, 0x11, 0x35, 0x00}, nullptr}, {{0x05, 0x10, 0x56, 0x00}, kDataFilePath},
    {{0x05, 0x33, 0x07, 0x00}, nullptr}, {{0x05, 0x34, 0x35, 0x00}, nullptr}, {{0x05, 0x36, 0x73, 0x00}, nullptr},
    {{0x05, 0x42, 0x56, 0x00}, nullptr}, {{0x05, 0x43, 0x05, 0x00}, nullptr}, {{0x05, 0x43, 0x54, 0x00}, nullptr},
    {{0x05, 0x44, 0x09, 0x00}, nullptr}, {{0x05, 0x44, 0x41, 0x00}, nullptr}, {{0x05, 0x45, 0x26, 0x00}, nullptr},
    {{0x05, 0x46, 0x11, 0x00}, nullptr}, {{0x05, 0x51, 0x50, 0x00}, nullptr}, {{0x06, 0x17, 0x20, 0x00}, nullptr},
    {{0x16, 0x17, 0x28, 0x00}, nullptr}, {{0x19, 0x57, 0x24, 0x00}, nullptr}, {{0x30, 0x07, 0x26, 0x00}, nullptr},
};

int32_t ending_music_flag = 0;

namespace {

constexpr int32_t kRequestNumber = 0;
uint8_t g_mix_record[4];

// Does not return, so the code after a call may rely on the condition that was tested, such as a
// valid descriptor after the open.
[[noreturn]] void required(const char* path, const char* what) { console::io::DiscFileRequired(path, what); }

}  // namespace

// All four bytes must match, the trailing 0 included, so `position` needs four readable bytes
// unless it is null.
int disc_file_row_of(const void* position) {
    if (position == nullptr) return -1;
    for (int row = 0; row < kDiscFileRows; ++row)
        if (std::memcmp(disc_file_table[row].position, position, 4) == 0) return row;
    return -1;
}

int32_t read_file_by_code_into(void* buffer, uint32_t capacity, int32_t sectors, const void* position,
                               int32_t first) {
    // Tested before the look-up: a count of 0 gives -1 even for a row without a path.
    if (disc_request_busy(48) != 0 || sectors <= 0) return -1;
    const int row = disc_file_row_of(position);
    if (row < 0 || disc_file_table[row].path == nullptr) return kRequestNumber;
    const char* path = disc_file_table[row].path;
    // Widened before multiplying, as the seek takes 32 bits: sector 1048575 starts at 2147481600
    // and passes, sector 1048576 starts at 2147483648 and stops the run.
    const int64_t offset = int64_t{first} * kSectorBytes;
    const int64_t length = int64_t{sectors} * kSectorBytes;
    if (first < 0 || offset > 0x7FFFFFFF) required(path, "a read before its start or past 2 GB");
    const int fd = psx_file_open(path, 0);
    if (fd < 0) required(path, "the file cannot be opened");
    const int64_t size = psx_file_seek(fd, 0, 2);
    // Measured against the full sector count, not the capacity: a file too short for the request
    // stops the run even if the buffer would take less.
    if (size < offset + length) {
        psx_file_close(fd);
        char what[96];
        std::snprintf(what, sizeof what, "the file is %lld bytes, too short for sectors %d-%d", static_cast<long long>(size),
                      first, first + sectors - 1);
        required(path, what);
    }
    // Three sectors are 6144 bytes; with room for 5120 the read takes 5120 and still counts as
    // complete. A capacity of 0 skips the read and succeeds.
    const auto count = static_cast<int32_t>(std::min<int64_t>(length, capacity));
    psx_file_seek(fd, static_cast<int32_t>(offset), 0);
    const int32_t n = count > 0 ? psx_file_read(fd, buffer, count) : 0;
    psx_file_close(fd);
    if (n != count) required(path, "the file cannot be read");
    return kRequestNumber;
}

int32_t read_file_by_code_at(void* buffer, int32_t sectors, const void* position, int32_t first) {
    const uint32_t capacity = emu_region_room(buffer);
    return read_file_by_code_into(buffer, capacity, sectors, position, first);
}

int32_t disc_request_busy(int32_t) { return 0; }

int32_t disc_music_play(int32_t, int32_t track) {
    // Masked before the range test: 0x105 plays track 5, and -1 becomes 255 and is ignored.
    track &= 0xFF;
    if (track >= 20) return kRequestNumber;
    sound_api_bgm_play(track);
    return kRequestNumber;
}

int32_t disc_music_pause(int32_t mode) {
    if (ending_music_flag != 0) return -1;
    if (mode == 0) sound_api_bgm_pause();
    else if (mode == 1) sound_api_bgm_resume();
    return 0;
}

int32_t disc_audio_mix(int32_t left_left, int32_t left_right, int32_t right_right, int32_t right_left) {
    g_mix_record[0] = static_cast<uint8_t>(left_left);
    g_mix_record[1] = static_cast<uint8_t>(left_right);
    g_mix_record[2] = static_cast<uint8_t>(right_right);
    g_mix_record[3] = static_cast<uint8_t>(right_left);
    psx_cd_set_mix(g_mix_record);
    // Takes the stored byte, not the argument, so a left_left of 256 sets volume 0.
    sound_api_bgm_volume(g_mix_record[0]);
    return 0;
}

const uint8_t* disc_audio_mix_record() { return g_mix_record; }

}  // namespace morevant
