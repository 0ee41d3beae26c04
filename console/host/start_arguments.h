// The command line's form of a start-argument block: each word is one
// NUL-terminated string of the block, with \xHH for any byte and \\ for a
// backslash. "Return" "\x3b\x9d" is the 10-byte block
// 'R' 'e' 't' 'u' 'r' 'n' 0 0x3b 0x9d 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::host {

// False when a word holds a malformed escape.
bool parse_start_arguments(const std::vector<std::string>& words, std::vector<uint8_t>* block);
// The block in the same form, ready to paste after "--".
std::string format_start_arguments(const std::vector<uint8_t>& block);

}  // namespace console::host
