// The QZ3 edition's fighter graphics and colours: one character file per id
// ("host0:qz3\char\ZL0n.chr", n the id as one upper-case hexadecimal digit)
// with three blocks at fixed offsets, and the colour file's layout.
#pragma once
#include <cstdint>

namespace qv2 {

constexpr int kCharacters = 12;

// Byte offsets into a character file: blocks A, B and C.
struct CharFileOffsets {
    uint32_t a, b, c;
};
extern const CharFileOffsets kCharFileOffsets[kCharacters];

// The shortest file of character id that holds its three blocks: one that
// reaches past offset C (0 for an id outside 0-11).
uint32_t char_file_least_bytes(int id);

// The development name of character id's file into name (at least 32 bytes);
// false for an id outside 0-11.
bool char_file_name(int id, char* name, int size);

// The colour file (plxxq.col): per character a 64-byte row of two 16-colour
// variants; character 8 takes 128 colours a variant (stride 256 bytes),
// character 9 48 (stride 96), characters 10 and 11 16 from a third block.
// Each is block start + id x 64 + variant x stride.
struct ColourSource {
    uint32_t offset;  // bytes into the colour file
    int count;        // colours
};
ColourSource colour_source(int id, int variant);
// The colour file's bytes that the layout reads for the variants 0 and 1.
constexpr uint32_t kColourFileLayoutBytes = 1344;

}  // namespace qv2
