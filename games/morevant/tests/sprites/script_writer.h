// Animation scripts written into work RAM as the sprite frame builder leaves
// them: a script of frames, each a piece count, its pieces (x, mirrored x, y,
// tile word), a trailer (duration, jump flag, graphics frame id) and, with
// the jump flag, the offset of the frame that follows.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/program/runtime/cells.h"

namespace morevant::test {

struct Piece {
    int16_t x = 0, mirrored_x = 0, y = 0;
    uint16_t tile = 0;
};

struct ScriptFrame {
    std::vector<Piece> pieces;
    uint8_t duration = 1;      // bits 0-6
    uint8_t gfx = 0;
    int jump_to = -1;          // a frame index: the jump flag set, its offset stored
    uint16_t count_word = 0xFFFF;  // the stored piece count when not the pieces' number
};

// The frames' offsets from the script's start.
inline std::vector<uint32_t> frame_offsets(const std::vector<ScriptFrame>& frames) {
    std::vector<uint32_t> offsets;
    uint32_t at = 0;
    for (const ScriptFrame& f : frames) {
        offsets.push_back(at);
        at += 2 + 8 * static_cast<uint32_t>(f.pieces.size()) + 2 + (f.jump_to >= 0 ? 2 : 0);
    }
    return offsets;
}

// Writes the script at `address` of bank $7E; its frames' offsets.
inline std::vector<uint32_t> write_script(uint32_t address, const std::vector<ScriptFrame>& frames) {
    const std::vector<uint32_t> offsets = frame_offsets(frames);
    for (size_t i = 0; i < frames.size(); ++i) {
        const ScriptFrame& f = frames[i];
        uint32_t at = address + offsets[i];
        cells::set_w(at, f.count_word != 0xFFFF ? f.count_word : f.pieces.size());
        at += 2;
        for (const Piece& p : f.pieces) {
            cells::set_w(at, static_cast<uint16_t>(p.x));
            cells::set_w(at + 2, static_cast<uint16_t>(p.mirrored_x));
            cells::set_w(at + 4, static_cast<uint16_t>(p.y));
            cells::set_w(at + 6, p.tile);
            at += 8;
        }
        const uint32_t low = (f.duration & 0x7F) | (f.jump_to >= 0 ? 0x80 : 0);
        cells::set_w(at, low | static_cast<uint32_t>(f.gfx) << 8);
        if (f.jump_to >= 0) cells::set_w(at + 2, offsets[static_cast<size_t>(f.jump_to)]);
    }
    return offsets;
}

}  // namespace morevant::test
