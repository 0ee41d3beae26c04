// Character-code conversion, UTF-8 to UTF-16, against a small decoder of its
// own: every valid sequence one character (a pair above U+FFFF), every other
// byte one U+FFFD; the output always ends with a 0 unit, and a character that
// does not fit is left out whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/text/charconv.h"

namespace {

// The length of the valid sequence at `p` (0 when none starts there) and its
// code point.
size_t sequence(const uint8_t* p, size_t left, uint32_t* cp) {
    const uint8_t b = p[0];
    size_t n;
    uint32_t v, min;
    if (b < 0x80) { *cp = b; return 1; }
    if (b >= 0xC2 && b <= 0xDF) { n = 2; v = b & 0x1F; min = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; v = b & 0x0F; min = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; v = b & 0x07; min = 0x10000; }
    else return 0;
    if (n > left) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        v = v << 6 | (p[i] & 0x3F);
    }
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    *cp = v;
    return n;
}

// Every character's units, in turn.
std::vector<std::vector<uint16_t>> reference(const uint8_t* p, size_t size) {
    std::vector<std::vector<uint16_t>> chars;
    for (size_t i = 0; i < size;) {
        uint32_t cp = 0;
        const size_t n = sequence(p + i, size - i, &cp);
        if (n == 0) {
            chars.push_back({console::kReplacementChar});
            ++i;
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            chars.push_back({static_cast<uint16_t>(0xD800 + (cp >> 10)), static_cast<uint16_t>(0xDC00 + (cp & 0x3FF))});
            i += n;
        } else {
            chars.push_back({static_cast<uint16_t>(cp)});
            i += n;
        }
    }
    return chars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the output's room; the rest is the text.
    const size_t capacity = data[0] < 0xF0 ? data[0] : 4096;
    const uint8_t* text = data + 1;
    const size_t length = size - 1;
    const auto chars = reference(text, length);

    std::vector<uint16_t> out(capacity + 1, 0xAAAA);  // one guard unit past the room
    const console::ConvResult r =
        console::utf8_to_utf16(reinterpret_cast<const char*>(text), length, out.data(), capacity);
    if (out[capacity] != 0xAAAA) std::abort();
    if (capacity == 0) {
        if (r.units != 0) std::abort();
        return 0;
    }
    std::vector<uint16_t> expected;
    bool truncated = false;
    for (const auto& c : chars) {
        if (expected.size() + c.size() > capacity - 1) {
            truncated = true;
            break;
        }
        expected.insert(expected.end(), c.begin(), c.end());
    }
    if (r.units != expected.size() || r.truncated != truncated) std::abort();
    if (!expected.empty() && std::memcmp(out.data(), expected.data(), expected.size() * 2) != 0) std::abort();
    if (out[r.units] != 0) std::abort();

    // Up to the first 0, when the text has one: the same as the bytes before it.
    if (std::memchr(text, 0, length) != nullptr) {
        std::vector<uint16_t> upto(capacity + 1, 0xAAAA);
        const size_t n = std::strlen(reinterpret_cast<const char*>(text));
        const console::ConvResult t = console::utf8_to_utf16(reinterpret_cast<const char*>(text),
                                                             console::kToTerminator, upto.data(), capacity);
        const console::ConvResult u =
            console::utf8_to_utf16(reinterpret_cast<const char*>(text), n, out.data(), capacity);
        if (t.units != u.units || t.truncated != u.truncated ||
            std::memcmp(upto.data(), out.data(), (t.units + 1) * 2) != 0)
            std::abort();
    }
    return 0;
}
