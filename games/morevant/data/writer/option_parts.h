// The data file's parts the option screen reads, as our data has them
// (../tim_images.h): part 15 its pictures (a count, the offsets, the TIM
// images), part 17 the 64 KB it reads into the VRAM image.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

// The bytes our data puts at the start of part 15 or 17, empty for another
// part; the part's writer fills the rest.
std::vector<uint8_t> option_part_contents(int part);

}  // namespace morevant::writer
