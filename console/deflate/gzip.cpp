// gzip decompression on zlib's inflate in its gzip-only mode, which checks the
// header, the CRC-32 and the length of the trailer.
#include "console/deflate/gzip.h"

#include <zlib.h>

#include "console/kernel/modules.h"

namespace console {

int32_t GzipDecompress(void* dest, uint32_t capacity, const void* src, uint32_t src_length) {
    if (!module_started(kDeflateModulePath)) return kErrorGzipNotStarted;
    if (dest == nullptr || capacity > kGzipOutputLimit || (src == nullptr && src_length != 0))
        return kErrorGzipArgument;
    if (src_length == 0) return kErrorGzipTruncated;

    z_stream s{};
    // 16 + 15: a gzip wrapper only, with the largest window.
    if (inflateInit2(&s, 16 + MAX_WBITS) != Z_OK) return kErrorGzipData;
    s.next_in = static_cast<Bytef*>(const_cast<void*>(src));
    s.avail_in = src_length;
    s.next_out = static_cast<Bytef*>(dest);
    s.avail_out = capacity;

    int32_t result;
    for (;;) {
        const int r = inflate(&s, Z_NO_FLUSH);
        if (r == Z_STREAM_END) {
            result = s.avail_in != 0 ? kErrorGzipTrailing : static_cast<int32_t>(s.total_out);
            break;
        }
        if (r == Z_OK) continue;
        if (r == Z_BUF_ERROR) {
            // No progress possible: either the input ran out before the end of
            // the member, or the output is full with more to come.
            result = s.avail_in == 0 ? kErrorGzipTruncated : kErrorGzipOverflow;
            if (s.avail_out == 0) result = kErrorGzipOverflow;
            break;
        }
        result = kErrorGzipData;  // Z_DATA_ERROR, Z_MEM_ERROR, Z_NEED_DICT, Z_STREAM_ERROR
        break;
    }
    inflateEnd(&s);
    return result;
}

}  // namespace console
