// The earlier edition's memory-card service, kept as the interface its card
// screens were written against. The game saves through the shell's save
// data, so the service stays not ready: every status, create, delete, format
// and file test answers -2, the directory is empty, a transfer fails when it
// starts and never completes when polled. The one part that works is the
// builder of a card file header in the published card save format:
//
//   0  'S' 'C'     2  icon flag 0x11-0x13 (1-3 icon frames)   3  card blocks
//   4  title, up to and with its terminating 0, at most 64 bytes
//   68 28 zero bytes   96 16 palette colours (uint16)   128 the icon frames,
//   128 bytes each (16 x 16 pixels of 4 bits)
//
// Card file names: "buXY:" and the file name, X the port digit, Y the slot
// digit; channel = X x 16 + Y. Main thread only.
#pragma once
#include <cstdint>

#include "shell/platform/psx/inert.h"

namespace morevant {

constexpr int32_t kCardNotReady = -2;
constexpr int kCardDirEntries = 15;
constexpr int kCardTitleBytes = 64;
constexpr int kCardHeaderHead = 128;
constexpr int kCardIconFrameBytes = 128;
constexpr int kCardPaletteColours = 16;
constexpr uint8_t kCardIconFlagFirst = 0x11, kCardIconFlagLast = 0x13;
constexpr int kCardHeaderMaxBytes = kCardHeaderHead + 3 * kCardIconFrameBytes;

void card_init();
int32_t card_status_step(int32_t phase, int32_t channel);
int32_t card_check(int32_t channel);
int32_t card_file_exists(int32_t phase, const char* name);
int32_t card_create_file(int32_t phase, const char* name, int32_t blocks);
int32_t card_format(int32_t phase, int32_t channel);
int32_t card_delete_file(int32_t phase, const char* name);
// Up to 15 entries of the pattern's files; their number (0 here).
int32_t card_list_files(const char* pattern, PsxDirEntry* entries);
// Phase 0 starts the transfer (0, or -1 when the open, seek or start fails),
// phase 1 polls it (0 while busy).
int32_t card_read_file(int32_t phase, const char* name, uint8_t* buffer, int32_t length, int32_t block);
int32_t card_write_file(int32_t phase, const char* name, const uint8_t* buffer, int32_t length, int32_t block);
// -1 when no card event has fired (wait 1 is taken as 0: nothing would fire).
int32_t card_wait_event(int32_t wait);
// The channel of a card file name, -1 when the name is not "buXY:..." with
// two digits.
int32_t card_channel_of(const char* name);
// Builds the header into `buffer` (at least 128 + 128 x frames bytes) and
// returns its size; an icon flag outside 0x11-0x13 builds nothing and
// returns -1.
int32_t card_build_save_header(uint8_t* buffer, uint8_t icon_flag, uint8_t blocks, const char* title,
                               const uint16_t* palette, const uint8_t* frame1, const uint8_t* frame2,
                               const uint8_t* frame3);

}  // namespace morevant
