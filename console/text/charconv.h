// Character-code conversion between the encodings the console's text comes
// in. Output strings are always terminated with a 0 unit and never cut inside
// a character (a surrogate pair stays whole).
//
// Malformed input has one result: every byte that does not belong to a valid
// sequence (a stray continuation byte, a truncated or overlong sequence, an
// encoded surrogate, a value above U+10FFFF) becomes one U+FFFD, and the
// conversion goes on with the next byte.
//
// Further conversions (Shift-JIS, JIS, UCS-2) take their place beside this one,
// on the same converter (charconv_iconv.h).
#pragma once
#include <cstddef>
#include <cstdint>

namespace console {

constexpr uint16_t kReplacementChar = 0xFFFD;

struct ConvResult {
    size_t units;    // code units written, the terminating 0 not counted
    bool truncated;  // the output ran out of room before the input did
};

// UTF-8 (`length` bytes, or up to its first 0 when `length` is npos) to
// UTF-16 in host byte order. `capacity` counts units including the 0; with 0
// nothing is written.
constexpr size_t kToTerminator = static_cast<size_t>(-1);
ConvResult utf8_to_utf16(const char* src, size_t length, uint16_t* dst, size_t capacity);

}  // namespace console
