// The roll call's actor read off the shown picture: at each frame of a
// vignette's hold (from its 64th frame, its fade-in done) the pixels where
// our figure (the packs' 64 x 96 cells, the feet on the object's position)
// has its head, body, legs and arms, compared with the character's colours
// of the fighters' colour file, which each vignette's start copies into set
// 6 from colour 16 (the actor's palette 1): colours 32 c of the file for
// characters 0-7, 256 for 8, 512 for 9, 32 c + 288 for 10 and 11. The roll
// call shows its colours a level below the file's in each channel.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "testing/harness/frames.h"

namespace galvo {

// The first colour of character c's colours in the colour file.
inline int roll_first_colour_word(int c) { return c < 8 ? 32 * c : c == 8 ? 256 : c == 9 ? 32 * 9 + 224 : 32 * c + 288; }

// Per channel, the shown 8-bit value within two levels of the 5-bit colour.
inline bool roll_pixel_shows(const uint8_t* p, uint16_t colour) {
    const int rgb[3] = {colour & 31, colour >> 5 & 31, colour >> 10 & 31};
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(p[i]) - rgb[i] * 255 / 31) > 2 * 255 / 31) return false;
    return true;
}

// What one shown frame of a vignette's hold showed at the actor's object.
struct RollActorSample {
    int position, character, x;
    uint16_t image;
    bool head, body, legs;  // colours 1, 2 and 3 where our figure has them
    bool clear;             // the box's lower left corner and the gap between the legs unlit
    bool arm_out;           // the act's arm (frames 3-5) in colour 3 on the side it faces
    bool arms_up;           // the closing poses' arms (frames 7-14) in colour 3 above the shoulders
    bool head_at_first;     // colour 1 where the head stood on the vignette's first sampled frame
};

class RollActorSampler {
public:
    // `colour_file`: the fighters' colour file's words.
    explicit RollActorSampler(std::vector<uint16_t> colour_file) : colours_(std::move(colour_file)) {}

    // Called once a frame: in a vignette's hold, the shown picture read at
    // the actor's object (when its box lies whole on the game's picture).
    void frame() {
        if (game_flow.step != 3 || game_flow.sub_step != 1) return;
        if (roll_call.position != position_) position_ = roll_call.position, frames_in_ = 0;
        if (++frames_in_ < 64 || game_flow.detail != 1) return;
        const int c = roll_call.character % 12;
        if (size_t(roll_first_colour_word(c) + 4) > colours_.size()) return;
        const console::Rgba shown = console::capture_shown();
        for (const EffectObject& o : effect_pool)
            if (o.in_use != 0 && o.type == 80 && o.state != 0) sample(shown, o, &colours_[size_t(roll_first_colour_word(c))]);
    }

    const std::vector<RollActorSample>& samples() const { return samples_; }

private:
    void sample(const console::Rgba& shown, const EffectObject& o, const uint16_t* colours) {
        // The game's 384 x 240 picture lies at (48, 16) of the shown 480 x
        // 272; y counts up from the picture's foot at 256.
        const ScrollRecord* layer = scroll_layer_record(o.scroll_layer);
        const int sx = 48 + o.x_px() - (layer != nullptr ? layer->x_px() : 0);
        const int top = 16 + 256 - o.y_px() + (layer != nullptr ? layer->y_px() : 0) - 96;
        if (sx < 48 + 32 || sx > 48 + 384 - 32 || top < 16 || top + 96 > 256) return;
        const auto at = [&](int x, int y) { return &shown.pixels[(size_t(y) * size_t(shown.width) + size_t(x)) * 4]; };
        // Unmirrored the figure's arm goes out to the left; facing 1 mirrors it.
        const int side = o.facing == 1 ? 1 : -1;
        if (frames_in_ == 64) first_x_ = sx, first_top_ = top;
        RollActorSample s{};
        s.position = roll_call.position, s.character = roll_call.character % 12, s.x = o.x_px();
        s.image = uint16_t(o.image & 0xFFF);
        s.head = roll_pixel_shows(at(sx, top + 13), colours[1]);
        s.body = roll_pixel_shows(at(sx, top + 32), colours[2]);
        s.legs = roll_pixel_shows(at(sx - 6, top + 80), colours[3]) && roll_pixel_shows(at(sx + 6, top + 80), colours[3]);
        s.clear = harness::lit_pixels(shown, sx - 30, top + 82, sx - 14, top + 96) == 0 &&
                  harness::lit_pixels(shown, sx - 1, top + 60, sx + 1, top + 96) == 0;
        s.arm_out = roll_pixel_shows(at(sx + 22 * side, top + 28), colours[3]);
        s.arms_up = roll_pixel_shows(at(sx - 15, top + 16), colours[3]) && roll_pixel_shows(at(sx + 15, top + 16), colours[3]);
        s.head_at_first = roll_pixel_shows(at(first_x_, first_top_ + 13), colours[1]);
        samples_.push_back(s);
    }

    std::vector<uint16_t> colours_;
    std::vector<RollActorSample> samples_;
    int position_ = -1, frames_in_ = 0, first_x_ = 0, first_top_ = 0;
};

// The share of a vignette's samples for which `seen` holds, and their count.
template <class Seen>
std::pair<double, int> roll_share(const std::vector<RollActorSample>& samples, int position, Seen seen) {
    int n = 0, yes = 0;
    for (const RollActorSample& s : samples)
        if (s.position == position) ++n, yes += seen(s) ? 1 : 0;
    return {n > 0 ? double(yes) / n : 0.0, n};
}

}  // namespace galvo
