// The deflate module's gzip decompressor: one RFC 1952 member into a caller's
// buffer of at most 0x200000 bytes. It answers only once the deflate module
// (LIBDEFLT.PRX) has been loaded and started.
#pragma once
#include <cstdint>

#include "console/errors.h"

namespace console {

constexpr const char* kDeflateModulePath = "disc0:/PSP_GAME/USRDIR/MODULE/LIBDEFLT.PRX";
// The most a decompression may write, whatever the caller's buffer.
constexpr uint32_t kGzipOutputLimit = 0x200000;

// The decompressor's result codes (our own).
constexpr int32_t kErrorGzipNotStarted = code(0x80530001);  // the deflate module has not started
constexpr int32_t kErrorGzipArgument = code(0x80530002);    // no buffer, or a capacity over the limit
constexpr int32_t kErrorGzipData = code(0x80530003);        // not a gzip member, damaged data or a CRC/size mismatch
constexpr int32_t kErrorGzipTruncated = code(0x80530004);   // the member ends before its trailer
constexpr int32_t kErrorGzipOverflow = code(0x80530005);    // the output does not fit the buffer
constexpr int32_t kErrorGzipTrailing = code(0x80530006);    // bytes after the member (a second member)

// Decompresses the gzip member of `src_length` bytes at `src` into `dest`,
// which holds `capacity` bytes (at most kGzipOutputLimit). Returns the number
// of bytes written, or one of the negative codes above; after an error the
// contents of `dest` are undefined up to `capacity`, and nothing past it is
// touched.
int32_t GzipDecompress(void* dest, uint32_t capacity, const void* src, uint32_t src_length);

}  // namespace console
