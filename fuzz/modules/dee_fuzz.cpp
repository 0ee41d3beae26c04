// DEE pictures (VANTREL's data files): the input is an output capacity (two
// bytes, little-endian), a length choice (one byte: 0 the file's own length,
// 1 the capacity, any other value that value x 256) and the file. The file
// and the output lie in buffers of their exact sizes, so a read or a write
// past either is caught; the decoder's answer must be a refusal or a length
// within the capacity, and must agree with a plain reference decoder's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "games/vantrel/program/media/data_files.h"
#include "fuzz/support/require.h"

namespace {

// The format read the plain way: the whole stream into a growing vector,
// then cut to the length. -1 for a refused file.
int64_t reference(const uint8_t* file, size_t size, int64_t capacity, int64_t forced, std::vector<uint8_t>* out) {
    if (size < 12) return -1;
    const int64_t header = file[0] | file[1] << 8 | file[2] << 16 | int64_t{file[3]} << 24;
    const int64_t length = forced >= 0 ? forced : header;
    if (length > capacity) return -1;
    const bool stored = (file[8] | file[9]) == 0;
    std::vector<uint8_t> data(file + 12, file + size);
    out->clear();
    if (stored) {
        if (static_cast<int64_t>(data.size()) < length) return -1;
        out->assign(data.begin(), data.begin() + length);
        return length;
    }
    size_t at = 0;
    while (static_cast<int64_t>(out->size()) < length) {
        if (at >= data.size()) return -1;
        const uint8_t flags = data[at++];
        for (int bit = 0; bit < 8 && static_cast<int64_t>(out->size()) < length; ++bit) {
            if (flags & (1 << bit)) {
                if (at >= data.size()) return -1;
                out->push_back(data[at++]);
            } else {
                if (at + 1 >= data.size()) return -1;
                const unsigned w = data[at] | data[at + 1] << 8;
                at += 2;
                const size_t distance = (w >> 4) + 1;
                if (distance > out->size()) return -1;
                for (unsigned n = 0; n < (w & 15) + 2; ++n) out->push_back((*out)[out->size() - distance]);
            }
        }
    }
    out->resize(static_cast<size_t>(length));
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || size > (1u << 20)) return 0;
    const int32_t capacity = data[0] | data[1] << 8;
    const int64_t forced = data[2] == 0 ? -1 : data[2] == 1 ? capacity : int64_t{data[2]} * 256;
    const size_t file_size = size - 3;
    std::unique_ptr<uint8_t[]> file(new uint8_t[file_size == 0 ? 1 : file_size]);
    std::memcpy(file.get(), data + 3, file_size);
    std::unique_ptr<uint8_t[]> out(new uint8_t[capacity == 0 ? 1 : capacity]);

    const int32_t got = vantrel::dee_decompress(out.get(), capacity, file.get(), static_cast<int32_t>(file_size), forced);
    require(got == -1 || (got >= 0 && got <= capacity), "a length outside the output");
    std::vector<uint8_t> expected;
    const int64_t want = reference(file.get(), file_size, capacity, forced, &expected);
    require(got == want, "the decoder and the reference disagree on the length");
    if (got > 0) require(std::memcmp(out.get(), expected.data(), static_cast<size_t>(got)) == 0, "the bytes differ");
    return 0;
}
