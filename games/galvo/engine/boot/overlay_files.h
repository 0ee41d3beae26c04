// The earlier console edition's program files that the engine loads as data:
// the overlay-file table of 16 rows (development name and fixed buffer), the
// palette-file table, and the three editions they belong to.
#pragma once
#include <cstdint>

namespace galvo {

constexpr uint32_t kDemonstrationBytes = 471040;
constexpr uint32_t kGameBytes = 231424;
constexpr uint32_t kSecondGameBytes = 133120;
constexpr uint32_t kBackupBytes = 712704;
constexpr uint32_t kTestBytes = 0x10000;

// The overlay buffers, one after another in this order.
struct OverlayBuffers {
    alignas(8) uint8_t demonstration[kDemonstrationBytes];
    uint8_t game[kGameBytes];
    uint8_t second_game[kSecondGameBytes];
    uint8_t backup[kBackupBytes];
    uint8_t test[kTestBytes];
};
extern OverlayBuffers overlay_buffers;
// The game-overlay buffer is the overlay buffers as one block; the engine's
// reset zeroes its first kGameOverlayArea bytes.
constexpr uint32_t kGameOverlayArea = 536576;
static_assert(sizeof(OverlayBuffers) >= kGameOverlayArea);
inline uint8_t* game_overlay_buffer() { return reinterpret_cast<uint8_t*>(&overlay_buffers); }

constexpr int kOverlayRows = 16;
constexpr int kOverlayNameSize = 48;
struct OverlayFileRow {
    char name[kOverlayNameSize];
    uint8_t* buffer;
    uint32_t bytes;
};
extern const OverlayFileRow overlay_file_table[kOverlayRows];
// The row of the test file, which the disc does not carry: never loaded.
constexpr int kOverlayTestRow = 9;

constexpr int kPaletteFileRows = 4;
constexpr int kPaletteNameSize = 38;
extern const char palette_file_names[kPaletteFileRows][kPaletteNameSize];

// Loads a row's file whole into its buffer (at most the buffer's size); the
// close result. A row out of 0-15, the test row and a file that cannot be
// opened load nothing (the buffer stays as it was) and give -1.
int32_t overlay_file_load(int32_t row);
// Loads palette-file row 0-3 whole into the palette-file buffer; the close
// result, -1 when nothing was loaded.
int32_t palette_file_load(int32_t row);

}  // namespace galvo
