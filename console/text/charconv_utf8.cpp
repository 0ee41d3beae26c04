// UTF-8 to UTF-16, one character at a time through iconv, so that a
// character that does not fit is left out whole and every malformed byte
// becomes one replacement character.
#include <bit>
#include <cstring>

#include "console/text/charconv.h"
#include "console/text/charconv_iconv.h"

namespace console {

static_assert(std::endian::native == std::endian::little, "UTF-16LE units are stored as they come");

ConvResult utf8_to_utf16(const char* src, size_t length, uint16_t* dst, size_t capacity) {
    ConvResult result{0, false};
    if (dst == nullptr || capacity == 0) return result;
    dst[0] = 0;
    if (src == nullptr) return result;
    if (length == kToTerminator) length = std::strlen(src);
    charconv::Converter conv("UTF-16LE", "UTF-8");
    const size_t room = capacity - 1;  // units before the terminator
    size_t n = 0;
    const char* in = src;
    size_t in_left = length;
    while (in_left > 0) {
        // The longest sequence is 4 bytes; convert the first character alone.
        uint16_t units[2];
        char* out = reinterpret_cast<char*>(units);
        size_t out_left = sizeof units;
        const char* at = in;
        size_t take = 1;
        const auto lead = static_cast<unsigned char>(*in);
        if (lead >= 0xF0) take = 4; else if (lead >= 0xE0) take = 3; else if (lead >= 0xC0) take = 2;
        if (take > in_left) take = in_left;
        size_t left = take;
        const charconv::StepEnd end = conv.Step(&at, &left, &out, &out_left);
        size_t got = (sizeof units - out_left) / 2;
        size_t used = take - left;
        // A single unit in the surrogate range is an encoded surrogate, not a character.
        const bool lone_surrogate = got == 1 && units[0] >= 0xD800 && units[0] <= 0xDFFF;
        if (end != charconv::StepEnd::Done || got == 0 || left != 0 || lone_surrogate) {
            // Malformed: one replacement for the lead byte, then go on.
            conv.Restart();
            units[0] = kReplacementChar;
            got = 1;
            used = 1;
        }
        if (n + got > room) {
            result.truncated = true;
            break;
        }
        // Little-endian units as produced; the host is little-endian too.
        for (size_t i = 0; i < got; ++i) dst[n++] = units[i];
        in += used;
        in_left -= used;
    }
    dst[n] = 0;
    result.units = n;
    return result;
}

}  // namespace console
