// The deflate module's gzip: the input is three bytes for the buffer's
// capacity (taken modulo 0x200001), then the member. What must hold of any
// input: the answer is a length within the capacity or one of the module's
// codes, nothing past the buffer is written, and the same member decompressed
// into the largest buffer agrees (the same bytes, or an overflow only where the
// small buffer was too small); an accepted output gzipped again comes back whole.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/deflate/gzip.h"
#include "console/kernel/modules.h"
#include "fuzz/support/console_session.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint8_t kGuard = 0x5A;

bool known_code(int32_t r) {
    return r == console::kErrorGzipData || r == console::kErrorGzipTruncated || r == console::kErrorGzipOverflow ||
           r == console::kErrorGzipTrailing;
}

int32_t decompress(const Bytes& in, uint32_t capacity, Bytes* out) {
    out->assign(capacity + 32, kGuard);
    const int32_t r = console::GzipDecompress(out->data(), capacity, in.data(), static_cast<uint32_t>(in.size()));
    for (uint32_t i = capacity; i < capacity + 32; ++i)
        if ((*out)[i] != kGuard) std::abort();
    if (r >= 0 ? static_cast<uint32_t>(r) > capacity : !known_code(r)) std::abort();
    return r;
}

Bytes regzip(const uint8_t* data, uint32_t size) {
    z_stream s{};
    if (deflateInit2(&s, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    Bytes out(deflateBound(&s, size) + 64);
    s.next_in = const_cast<Bytef*>(data);
    s.avail_in = size;
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    if (deflate(&s, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint32_t capacity = (uint32_t{data[0]} | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16) %
                              (console::kGzipOutputLimit + 1);
    const Bytes member(data + 3, data + size);
    fuzz::run_in_console([&] {
        const int id = console::LoadModule(console::kDeflateModulePath, 0, nullptr);
        int status = 0;
        if (id < 0 || console::StartModule(id, 0, nullptr, &status, nullptr) < 0) std::abort();
        Bytes small, large;
        const int32_t r = decompress(member, capacity, &small);
        const int32_t all = decompress(member, console::kGzipOutputLimit, &large);
        if (r >= 0) {
            if (all != r || std::memcmp(small.data(), large.data(), static_cast<size_t>(r)) != 0) std::abort();
            Bytes back;
            const Bytes again = regzip(small.data(), static_cast<uint32_t>(r));
            if (decompress(again, console::kGzipOutputLimit, &back) != r) std::abort();
            if (std::memcmp(back.data(), small.data(), static_cast<size_t>(r)) != 0) std::abort();
        } else if (r == console::kErrorGzipOverflow) {
            if (all >= 0 && static_cast<uint32_t>(all) <= capacity) std::abort();
        } else if (all != r) {
            // Any other fault lies before the small buffer's end, where the
            // large buffer meets it too.
            std::abort();
        }
    });
    return 0;
}
