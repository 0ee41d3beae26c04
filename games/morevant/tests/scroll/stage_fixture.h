// The scrolling stage's routines on a fresh machine with our program image in
// its ROM (the data writer's, as the test disc carries it), and the checks
// they share: the VRAM image's layer-1 tile map against the tiles our stage
// data puts under the view, and a stage's map layers started at a camera
// position.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {

inline void load_our_program_image() {
    const std::vector<uint8_t> image = writer::program_image();
    std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
}

// The VRAM word of layer 1's 64 x 64 tile map (base 0) for tile (tx, ty).
inline uint32_t layer1_word(uint32_t tx, uint32_t ty) {
    return (tx & 31) | (ty & 31) << 5 | (tx & 32) << 5 | (ty & 32) << 6;
}
// The first tile of the view at (x, y) whose VRAM word is not the stage's
// tile there, as text ("" when every tile of the 256 x 224 view is right).
inline std::string layer1_window_fault(uint32_t stage, uint16_t x, uint16_t y) {
    for (uint32_t ty = y / 8; ty <= (y + 223u) / 8; ++ty)
        for (uint32_t tx = x / 8; tx <= (x + 255u) / 8; ++tx) {
            const uint16_t want = writer::stage_tile(stage, 0, tx, ty);
            const uint16_t got = vram_word(layer1_word(tx, ty));
            if (got != want)
                return "tile (" + std::to_string(tx) + ", " + std::to_string(ty) + ") is " + std::to_string(got) +
                       ", not " + std::to_string(want);
        }
    return "";
}

class OurStageTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
    }
};

}  // namespace morevant::test
