#include "games/morevant/data/writer/program_image.h"

#include <cstring>

#include "games/morevant/data/data_file_parts.h"

namespace morevant::writer {

const char kRomTitle[22] = "MOREVANT TEST IMAGE  ";

std::vector<uint8_t> program_image() {
    std::vector<uint8_t> image(part_bytes(kPartProgramImage), 0);
    std::memcpy(image.data() + rom_offset(0, 0xFFC0), kRomTitle, 21);
    return image;
}

}  // namespace morevant::writer
