// Data files and DEE pictures: the module's numbered file table in its
// PSX_DATA folder, the whole-file loader, the DEE container and its LZ
// decompressor, and the picture loader that puts a decompressed TIM into the
// platform layer's emulated video memory and colour tables.
//
// Files come from the disc, so every length in them is checked: a file larger
// than the buffer it is loaded into, a DEE whose length does not fit its
// output, a back-reference before the start of the output or a stream that
// ends early is refused, and nothing is written outside the buffers.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace vantrel {

constexpr int kFileTableSize = 22;
constexpr int32_t kFileBufferSize = 65536;
constexpr int32_t kPictureBufferSize = 851968;

// The DEE header: u32 decompressed length at 0, s16 method at 8 (0 stored,
// any other value LZ coded), data from 12.
constexpr int32_t kDeeHeaderSize = 12;
// File 1's pictures always decompress to this length, whatever its header says.
constexpr int kForcedLengthFile = 1;
constexpr uint32_t kForcedLength = 33312;

// Colour-table rows the pictures and the built-in palettes use.
constexpr int kNoClutRow = -1;
constexpr int kPaletteRowFirst = 480;
constexpr int kBuiltInPalettes = 7;  // rows 480-486
constexpr int kPaletteRowPairA = 484;
constexpr int kPaletteRowPairB = 485;

// Full paths by file index; indices 8-10 and 18 are the earlier edition's
// development paths of its music streams, which are never loaded.
extern const char* const kFileTable[kFileTableSize];

// The static buffers every load goes through.
extern uint8_t file_buffer[kFileBufferSize];
extern uint8_t picture_buffer[kPictureBufferSize];

// Selects the palette pair (AND 3) that palette_pair_reload uploads; written by
// the game flow and the map streamer.
extern uint8_t palette_selector;
// The selector the stage set up, which a stage restart takes back.
extern uint8_t palette_selector_copy;

// Reads table file `index` into `destination` (`capacity` bytes), from sector
// `sector` (2048 bytes each); `length` 0 or less means the whole file from
// there on. Returns the bytes read, or -1, leaving the destination as it was,
// when the file does not open or does not fit.
int32_t psx_file_load(int index, void* destination, int32_t capacity, int32_t sector, int32_t length);

// Decompresses the DEE of `source_size` bytes into `destination` (`capacity`
// bytes). `forced_length` >= 0 replaces the header's length. Returns the
// decompressed length, or -1 for a damaged file: a length that does not fit,
// a back-reference before the output's start, data that ends early.
int32_t dee_decompress(uint8_t* destination, int32_t capacity, const uint8_t* source, int32_t source_size,
                       int64_t forced_length = -1);

// Loads, decompresses and uploads one picture as a texture page at `rect`
// (x, y and height in video-memory units, w in units of 4 pixels); its TIM's
// 256-colour table goes to colour-table row `clut_row` (black marked opaque
// made transparent) unless the row is kNoClutRow. 0, or -1 when the file
// does not load, does not decompress or holds no TIM with the picture the
// rectangle asks for: video memory is left as it was.
int32_t dee_image_load(int index, const PsxRect& rect, int clut_row);

// The first pass's pictures and the seven built-in palettes (rows 480-486).
// Returns the number of pictures that could not be loaded (each reported).
int32_t startup_images_load();

// Rows 484 and 485 from the palette pair chosen by palette_selector.
void palette_pair_reload();

}  // namespace vantrel
