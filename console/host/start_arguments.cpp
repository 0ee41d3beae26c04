/*
 * Converts between command-line words and a block of NUL-terminated byte strings. Parsing decodes
 * each word and adds its NUL; formatting walks the block, quotes each string and escapes what a
 * quoted word cannot carry.
 */
#include "console/host/start_arguments.h"

#include <cstdio>

namespace console::host {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// The block is cleared first and filled along the way, so after a false return it holds whatever
// was decoded before the bad escape.
bool parse_start_arguments(const std::vector<std::string>& words, std::vector<uint8_t>* block) {
    block->clear();
    for (const std::string& w : words) {
        for (size_t i = 0; i < w.size(); ++i) {
            if (w[i] != '\\') {
                block->push_back(static_cast<uint8_t>(w[i]));
                continue;
            }
            if (i + 1 < w.size() && w[i + 1] == '\\') {
                block->push_back('\\');
                ++i;
                continue;
            }
            // The length test comes first, so the digits are read only when both exist: "\x4" has
            // size 3 and stops here.
            if (i + 3 >= w.size() || w[i + 1] != 'x') return false;
            const int hi = hex_digit(w[i + 2]), lo = hex_digit(w[i + 3]);
            if (hi < 0 || lo < 0) return false;
            block->push_back(static_cast<uint8_t>(hi * 16 + lo));
            i += 3;
        }
        block->push_back(0);
    }
    return true;
}

std::string format_start_arguments(const std::vector<uint8_t>& block) {
    std::string out;
    bool open = false;
    for (size_t i = 0; i < block.size(); ++i) {
        // The quote opens at a string's first byte, even when that is its NUL, so an empty string
        // appears as ''.
        if (!open) {
            if (!out.empty()) out += ' ';
            out += '\'';
            open = true;
        }
        const uint8_t b = block[i];
        if (b == 0) {
            out += '\'';
            open = false;
        } else if (b == '\\') {
            out += "\\\\";
        } else if (b >= 0x20 && b < 0x7F && b != '\'') {
            out += static_cast<char>(b);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        }
    }
    // A block that does not end with a NUL cannot be given on the command line
    // exactly; show where it stops.
    if (open) out += "' (no final NUL)";
    return out;
}

}  // namespace console::host
