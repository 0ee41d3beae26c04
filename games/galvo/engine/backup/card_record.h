// The earlier edition's memory-card file record (1156 bytes, little-endian):
// the "SC" head, the title, the icon, the 768-byte backup image and its check
// value. It is assembled in, and read back into, one static buffer.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

constexpr size_t kCardRecordSize = 1156;
constexpr size_t kCardTitleOffset = 4;
constexpr size_t kCardIconPaletteOffset = 96;
constexpr size_t kCardIconPixelsOffset = 128;
constexpr size_t kCardImageOffset = 384;
constexpr size_t kCardCheckOffset = 1152;
constexpr size_t kCardImageSize = 768;

extern uint8_t card_record_buffer[kCardRecordSize];

// The 32-bit sum of the image bytes, each taken as an unsigned byte.
uint32_t card_check_value(const uint8_t* image);

// Builds the record for a write: head, title, icon, the backup image and its
// check value.
void card_record_build();

// Takes bytes 384-1151 of the buffer into the backup image as they are; the
// head and the check value are not tested.
void card_record_intake();

}  // namespace galvo
