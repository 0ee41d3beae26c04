// Our tables of the prizes, forms and companions in bank 00: the prizes'
// sprite pool kind by stage ($8086), the random kind sets ($C3D9, eight of
// 128: row the held kind, column the frame), the containers' offsets by
// layout ($C2DD, $C35D) and their content rows ($8010: row, number -> index;
// $8080: index -> type), the next forms and final-form bytes ($C2A4, $C2B2),
// the guard's hit points, classes, flags and offsets ($BF22-$BF61), the pose
// chain, its draw bits and offsets ($C7F8-$C844, every entry final), the
// pickup limits by difficulty ($C8D6), the bonus pickups' scripts ($CEBF)
// and the attached effect's frames ($CEBA); the graphics-list words of the
// prize, the guard, the overlay, the attachment and the following overlay
// ($ED1A, $ED1C, $ED20, $ED22, $ED36) with their graphics tables.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint8_t kPrizePoolKind = 1;
constexpr uint32_t kContainerLayouts = 4;
constexpr uint8_t kPickupLimitByLevel[4] = {0x30, 0x25, 0x20, 0x15};

// The random kind byte of set s at row (held kind) r, column c: never the
// held kind.
uint8_t prize_kind_byte(uint32_t s, uint32_t r, uint32_t c);
// The content index of row r, container number n: a form pickup every
// fourth container, a companion pickup every eighth, a prize otherwise.
uint8_t container_content(uint32_t r, uint32_t n);

// The graphics lists: word kPrizeGraphicsWords[k] names the table at
// kPrizeGraphicsTables + kPrizeGraphicsTableBytes k, kPrizeGraphicsIds words
// (a word a graphics frame id), each naming the object's one chunk list: a
// 16 x 16 sprite (kPrizeGraphicsBytes) of the transfer data in bank 01 at
// prize_graphics_source(k), then the end byte 0xFF.
constexpr uint32_t kPrizeGraphicsObjects = 5;
constexpr uint32_t kPrizeGraphicsWords[kPrizeGraphicsObjects] = {0xED1A, 0xED1C, 0xED20, 0xED22, 0xED36};
constexpr uint32_t kPrizeGraphicsTables = 0xF800;
constexpr uint32_t kPrizeGraphicsIds = 32;
constexpr uint32_t kPrizeGraphicsChunkBytes = 6;
constexpr uint32_t kPrizeGraphicsTableBytes = 2 * kPrizeGraphicsIds + kPrizeGraphicsChunkBytes;
constexpr uint32_t kPrizeGraphicsBank = 1;
constexpr uint16_t kPrizeGraphicsBytes = 0x80;
constexpr uint16_t prize_graphics_source(uint32_t k) { return static_cast<uint16_t>(0x8000 + 0x200 * k); }

void put_prize_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
