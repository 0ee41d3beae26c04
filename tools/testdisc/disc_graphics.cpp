#include "tools/testdisc/disc_graphics.h"

#include <string>

#include "tools/testdisc/test_disc.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {

const char* const kWallpaperTitleNames[kWallpaperTitles] = {
    "VANTREL", "WESTRAL",  "ORBENTH",  "PRILLON", "MANTIRE",  "DOVERIK", "TESSLOR",
    "PELLAM",  "FENNIMOR", "QUINDARO", "FELDRISS", "BRASK",   "HARROWIN", "QZ3",
    "QZ3W",    "QZ3G",     "BELMOTH",  "OLM",     "SARNETH",
};

// Red counts the title, green tells the set, blue is fixed: every row differs
// in a way that survives the screen's 5 bits per channel.
uint32_t wallpaper_colour_a(int row) {
    const uint32_t title = static_cast<uint32_t>(row % kWallpaperTitles);
    const uint32_t set = static_cast<uint32_t>(row / kWallpaperTitles);
    return 0xFF000000u | (0x80u << 16) | ((set ? 0xC0u : 0x40u) << 8) | (0x10u + title * 0x0Cu);
}
uint32_t wallpaper_colour_b(int) { return 0xFF202020u; }

std::vector<uint8_t> bg_picture(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                                const std::vector<uint8_t>& aim) {
    std::vector<uint8_t> out;
    for (uint16_t v : {x, y, width, height}) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    out.insert(out.end(), aim.begin(), aim.end());
    return out;
}

// The pictures the platform layer and the sprite manager load by name.
std::vector<PackMember> graphics_pack_members() {
    std::vector<PackMember> members;
    for (int row = 0; row < 2 * kWallpaperTitles; ++row) {
        const std::string name = std::string("DATA/WALL/USA/") + kWallpaperTitleNames[row % kWallpaperTitles] +
                                 (row < kWallpaperTitles ? ".AIM" : "_2.AIM");
        members.push_back({name, checker_aim(AimFormat::k8888, 32, 32, wallpaper_colour_a(row),
                                             wallpaper_colour_b(row), 8)});
    }
    members.push_back({"DATA/SHARING/USA/COM_THANKYOU.AIM",
                       checker_aim(AimFormat::kIndex4, 480, 272, kThankYouA, kThankYouB, 16)});
    return members;
}

}  // namespace testdisc
