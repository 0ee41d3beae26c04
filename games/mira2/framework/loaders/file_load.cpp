/*
 * Reads a file through one descriptor: open, seek to the end for the size, seek back, read in
 * pieces, close. Each return after a successful open closes the descriptor first. Both loaders
 * give 0 on failure, so a caller tests for a positive size.
 */
#include "games/mira2/framework/loaders/file_load.h"

#include <algorithm>

#include "console/io/io.h"
#include "shell/platform/psx/file.h"

namespace mira2 {

namespace {
constexpr int32_t kPiece = 65535;

// Reads count bytes in pieces; false when a piece comes back short.
bool read_pieces(int fd, uint8_t* to, int32_t count) {
    // A count of 100000 is read as 65535 and then 34465 bytes; a count of 0 makes no read and
    // succeeds.
    for (int32_t done = 0; done < count;) {
        const int32_t piece = std::min(kPiece, count - done);
        if (psx_file_read(fd, to + done, piece) != piece) return false;
        done += piece;
    }
    return true;
}
}  // namespace

std::string data_path(const std::string& name) { return std::string(kDataFolder) + name; }

void data_file_refused(const std::string& path, const std::string& what) {
    console::io::DiscFileRefused(path.c_str(), what.c_str());
}

int32_t file_load(const char* path, void* destination, uint32_t capacity) {
    const int fd = psx_file_open(path, 0);
    if (fd < 0) return 0;
    const int64_t size = psx_file_seek(fd, 0, 2);
    psx_file_seek(fd, 0, 0);
    if (size <= 0) {
        psx_file_close(fd);
        return 0;
    }
    // Compared in 64 bits, before the size is narrowed to int32 for the read.
    if (size > static_cast<int64_t>(capacity)) {
        psx_file_close(fd);
        data_file_refused(path, "the file is " + std::to_string(size) + " bytes, more than the " +
                                    std::to_string(capacity) + " the game reads");
        return 0;
    }
    const bool whole = read_pieces(fd, static_cast<uint8_t*>(destination), static_cast<int32_t>(size));
    psx_file_close(fd);
    if (!whole) {
        data_file_refused(path, "the file cannot be read whole");
        return 0;
    }
    return static_cast<int32_t>(size);
}

int32_t file_load_head(const char* path, void* destination, uint32_t capacity) {
    const int fd = psx_file_open(path, 0);
    if (fd < 0) return 0;
    const int64_t size = psx_file_seek(fd, 0, 2);
    psx_file_seek(fd, 0, 0);
    // A negative size becomes 0, so nothing is read; a larger file is cut to capacity without a
    // diagnostic. A short read also gives 0, though destination may already hold some bytes.
    const int32_t count = static_cast<int32_t>(std::clamp<int64_t>(size, 0, capacity));
    const bool whole = read_pieces(fd, static_cast<uint8_t*>(destination), count);
    psx_file_close(fd);
    return whole ? count : 0;
}

}  // namespace mira2
