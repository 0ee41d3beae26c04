#include "games/morevant/data/writer/option_parts.h"

#include "games/morevant/data/tim_images.h"

namespace morevant::writer {

constexpr int kPartOptionPictures = 15, kPartOptionVram = 17;

std::vector<uint8_t> option_part_contents(int part) {
    if (part == kPartOptionPictures) return option_pictures_part();
    if (part == kPartOptionVram) return option_vram_part();
    return {};
}

}  // namespace morevant::writer
