// The module's start-up: the shell, the loading screen while the two graphics
// files become the 128 texture pages, the graphics engine, the input ports,
// the sound and the switches, then the translated program's reset.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr const char* kGraphicsFile1 = "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/QT01_BIN.GZ";
constexpr const char* kGraphicsFile2 = "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/QT02_BIN.GZ";
constexpr uint32_t kCompressedBufferBytes = 0xD8000;
constexpr uint32_t kDecompressedBytes = 0x200000;  // each file, exactly
constexpr float kLoadingStep = 0.06f;

// The program's entry after the host front; does not return in normal play.
int tallowmere_main(int argc, char** argv);
// The kernel and the start-up as the program loads them: no task threads, the
// graphics engine not set up, the input ports and bridge not attached, the
// attract sequence's opening not yet shown.
void startup_reset();

// Reads `length` bytes of the file from `offset` into `buffer` through the
// shell's disc reader; a length of 0 reads from `offset` to the end. Returns
// the bytes read, or a negative value when the file cannot be opened or what
// is asked for does not fit the buffer's `capacity`.
int32_t file_read_at(const char* path, void* buffer, uint32_t capacity, int32_t offset, int32_t length);

// Reads one graphics file whole, decompresses it and fills its pages. A file
// that cannot be read, does not decompress or does not give exactly 2 MB ends
// the run with a message naming the file.
void graphics_file_load(const char* path, int first_page, int end_page);

// The graphics engine's set-up, once: 0, or -1 when it has run before.
int32_t video_init();
// The address of the game picture in video memory (512 x 256, 16 bits a pixel).
uint32_t game_target_address();

// The three scroll layers' empty-tile codes (low 16 bits of each).
void empty_tiles_set(uint32_t layer1, uint32_t layer2, uint32_t layer3);
uint16_t empty_tile_code(int layer);  // layer 1 to 3

}  // namespace tallowmere
