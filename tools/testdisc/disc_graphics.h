// The test disc's pictures for the platform layer and the sprite manager: the
// wallpapers of the 19 titles in both sets, each a 32 x 32 checkerboard of 8 x 8
// cells whose first colour tells the table row it belongs to, so a frame shows
// which member was drawn.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

constexpr int kWallpaperTitles = 19;
// Title names in title-index order.
extern const char* const kWallpaperTitleNames[kWallpaperTitles];

// The two colours of wallpaper row 0-37 (rows 19-37 are the "_2" set).
uint32_t wallpaper_colour_a(int row);
uint32_t wallpaper_colour_b(int row);

// The thank-you picture of game sharing ("DATA/SHARING/USA/COM_THANKYOU.AIM"):
// 480 x 272, 4-bit, a checkerboard of 16-pixel squares in these two colours.
constexpr uint32_t kThankYouA = 0xFF30C0F0, kThankYouB = 0xFFF04090;

// A picture file for sprites: uint16 x, y, width, height, then the AIM image.
std::vector<uint8_t> bg_picture(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                                const std::vector<uint8_t>& aim);

}  // namespace testdisc
