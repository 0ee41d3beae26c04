// Our own tile graphics for the test disc: the two files the module unpacks
// into its 128 texture pages, each one gzip member of exactly 2 MB of 4-bit
// tiles in the module's tile order. The tiles of the text layer's font hold
// our letters (text_font.h); every other tile shows its page number over its
// tile number in small digits on a frame, so a picture shows which tile a
// layer or sprite drew. A user's own files take their place on a disc of theirs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tallowmere {

constexpr uint32_t kGraphicsFileBytes = 0x200000;
constexpr const char* kGraphicsFileNames[2] = {"PSX_DATA/QT01_BIN.GZ", "PSX_DATA/QT02_BIN.GZ"};

// The decompressed bytes of file 0 (pages 0-63) or file 1 (pages 64-127).
std::vector<uint8_t> graphics_file_tiles(int file);
// One gzip member of `data`.
std::vector<uint8_t> gzip_member(const std::vector<uint8_t>& data);

}  // namespace tallowmere
