// Our flow screens' plane: the select file's graphics block (layer 2 of the
// select, continue and between-match screens), a backdrop of two tiles in a
// checker in the engine's stage-block format.
#include <cstdint>
#include <vector>

#include "games/galvo/data/writer/stage_blocks.h"

namespace galvo::writer {

std::vector<uint8_t> screen_backdrop_block() {
    StageBlockWriter w;
    // The pages the stages' blocks take: cells 6-11, layer 1 18-19, layer 2
    // 20-21 (clear of the text layer's font pages 28 and 29).
    w.pages = BlockPages{6, 18, 20};
    // Two tiles in a checker: diagonal bands in each, a frame on its edges
    // (two tiles keep the block small).
    w.layer2_picture([](int x, int y) {
        const int tx = x % 32, ty = y % 32;
        const bool other = ((x / 32 + y / 32) & 1) != 0;
        const bool frame = tx == 0 || ty == 0;
        const int band = ((tx + ty) / 8) & 3;
        return PicturePixel{uint8_t(frame ? 15 : (other ? 6 : 2) + band), uint8_t(1)};
    });
    return w.build();
}

}  // namespace galvo::writer
