/*
 * The title and the icon are worked out at compile time, so card_record_build only copies finished
 * parts and the backup image into one static buffer and adds the sum. card_record_intake goes the
 * other way and takes just the image out. Both use the same buffer, so a record to be loaded must
 * be in it before the intake, and a build in between overwrites it.
 */
#include "games/galvo/engine/backup/card_record.h"

#include <array>
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"

namespace galvo {

uint8_t card_record_buffer[kCardRecordSize];

namespace {

// Full-width Shift-JIS codes of the title's characters: capital letters from
// 0x8260, the full-width space 0x8140.
constexpr uint16_t sjis_wide(char c) { return c == ' ' ? 0x8140 : uint16_t(0x8260 + (c - 'A')); }

constexpr int kTitleChars = 27;
constexpr char kTitleText[kTitleChars + 1] = "GALVO OPTIONS AND RECORDS  ";

// Two bytes per character: 'G' is 0x8260 + 6 = 0x8266 and is stored as 0x82, 0x66. The 27
// characters fill 54 bytes.
constexpr std::array<uint8_t, 2 * kTitleChars + 1> card_title() {
    std::array<uint8_t, 2 * kTitleChars + 1> t{};
    for (int i = 0; i < kTitleChars; ++i) {
        const uint16_t code = sjis_wide(kTitleText[i]);
        t[2 * i] = uint8_t(code >> 8);  // lead byte first
        t[2 * i + 1] = uint8_t(code);
    }
    return t;  // the last byte stays 0
}

// The icon: 16 colours of 16 bits (index 0 clear), then 16 x 16 pixels of 4
// bits (low nibble first), one frame and its copy.
constexpr std::array<uint16_t, 16> kIconPalette = {
    0x0000, 0x7FFF, 0x001F, 0x03E0, 0x7C00, 0x03FF, 0x7C1F, 0x7FE0,
    0x4210, 0x0010, 0x0200, 0x4000, 0x0210, 0x4010, 0x4200, 0x2108};

constexpr uint8_t icon_pixel(int x, int y) {
    // The corners lie on the diagonals too, so the frame has to be tested before the cross.
    if (x == 0 || y == 0 || x == 15 || y == 15) return 1;  // frame
    if (x == y || x == 15 - y) return 2;                   // cross
    return 9;
}

// A frame takes 128 bytes. In row 1 the pixels at x 0 and 1 are 1 and 2, which pack to 0x21.
constexpr std::array<uint8_t, 256> icon_pixels() {
    std::array<uint8_t, 256> p{};
    for (int frame = 0; frame < 2; ++frame)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; x += 2)
                p[128 * frame + y * 8 + x / 2] = uint8_t(icon_pixel(x, y) | (icon_pixel(x + 1, y) << 4));
    return p;
}

static_assert(sizeof kTitleText - 1 == kTitleChars && kTitleText[kTitleChars - 1] == ' ');
constexpr auto kTitle = card_title();
constexpr auto kIconPixels = icon_pixels();

void put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}

}  // namespace

// The sum cannot overflow: 768 bytes of 255 make 195840.
uint32_t card_check_value(const uint8_t* image) {
    uint32_t sum = 0;
    for (size_t i = 0; i < kCardImageSize; ++i) sum += image[i];
    return sum;
}

void card_record_build() {
    uint8_t* r = card_record_buffer;
    r[0] = 'S';
    r[1] = 'C';
    r[2] = 0x11;  // one static icon frame
    r[3] = 1;     // card blocks used
    std::memset(r + 68, 0, 28);
    std::memcpy(r + kCardTitleOffset, kTitle.data(), kTitle.size());
    for (size_t i = 0; i < kIconPalette.size(); ++i) {
        r[kCardIconPaletteOffset + 2 * i] = uint8_t(kIconPalette[i]);
        r[kCardIconPaletteOffset + 2 * i + 1] = uint8_t(kIconPalette[i] >> 8);
    }
    std::memcpy(r + kCardIconPixelsOffset, kIconPixels.data(), kIconPixels.size());
    static_assert(sizeof(BackupImage) == kCardImageSize);
    std::memcpy(r + kCardImageOffset, &backup_image, kCardImageSize);
    // The sum is taken from the copy in the buffer, so the image must be copied first.
    put32(r + kCardCheckOffset, card_check_value(r + kCardImageOffset));
}

void card_record_intake() { std::memcpy(&backup_image, card_record_buffer + kCardImageOffset, kCardImageSize); }

}  // namespace galvo
