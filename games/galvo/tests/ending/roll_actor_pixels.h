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
#include <utility>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/draw/draw_state.h"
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

// Where the game's picture lies on the shown 480 x 272 screen: a picture
// column and line (the engine's screen position with the draw offsets) to a
// shown column and line, and the picture's lines that are shown.
// `lag`: the most frames by which the shown picture may follow the objects'
// state when it is read (the sample takes the state of those frames that
// the picture shows best).
struct ShownPlacement {
    int (*column)(int);
    int (*line)(int);
    int first_line, end_line;
    int lag;
};
// The picture at (48, 16) of the screen, as the engine's tests set the
// display, read before the frame that moves the objects again.
inline constexpr ShownPlacement kPictureAt48And16{[](int x) { return 48 + x; }, [](int y) { return 16 + y; }, 0, 240, 0};

// What one shown frame of a vignette's hold showed at the actor's object.
struct RollActorSample {
    int position, character, x;
    uint16_t image;
    bool head, body, legs;  // colours 1, 2 and 3 where our figure has them
    bool clear;             // the box's lower left corner and the gap between the legs unlit
    bool arm_out;           // the act's arm (frames 3-5) in colour 3 on the side it faces
    bool arms_up;           // the closing poses' arms (frames 7-14) in colour 3 above the shoulders
    bool head_at_first;     // colour 1 where the head stood on the vignette's first sampled frame
    bool caption;           // the caption's text shown (its line passes in front of the legs)
};

class RollActorSampler {
public:
    // `colour_file`: the fighters' colour file's words.
    RollActorSampler(std::vector<uint16_t> colour_file, const ShownPlacement& placement)
        : colours_(std::move(colour_file)), place_(placement) {}

    // Called once a frame: in a vignette's hold, the shown picture read at
    // the actor's object (when its box lies whole on the shown picture).
    void frame() {
        if (game_flow.step != 3 || game_flow.sub_step != 1) return;
        if (roll_call.position != position_) position_ = roll_call.position, frames_in_ = 0, states_.clear();
        if (++frames_in_ < 64 || game_flow.detail != 1) return;
        const int c = roll_call.character % 12;
        if (size_t(roll_first_colour_word(c) + 4) > colours_.size()) return;
        const EffectObject* actor = nullptr;
        for (const EffectObject& o : effect_pool)
            if (o.in_use != 0 && o.type == 80 && o.state != 0) actor = &o;
        if (actor == nullptr) return;
        // The actor as the shown picture has it: up to `lag` frames back.
        states_.push_back(*actor);
        if (frames_in_ == 64) box_of(*actor, &first_cx_, &first_top_);
        if (states_.size() > size_t(place_.lag) + 1) states_.erase(states_.begin());
        const console::Rgba shown = console::capture_shown();
        RollActorSample best{};
        int best_score = -1;
        for (size_t i = states_.size(); i-- > 0;) {
            const RollActorSample s = sample(shown, states_[i], &colours_[size_t(roll_first_colour_word(c))]);
            const int score = int(s.head) + int(s.body) + int(s.legs);
            if (s.position >= 0 && score > best_score) best = s, best_score = score;
        }
        if (best_score >= 0) samples_.push_back(best);
    }

    const std::vector<RollActorSample>& samples() const { return samples_; }

private:
    // The top centre of the figure's box on the picture: y counts up from
    // the picture's foot at 256, both through the draw offsets.
    static void box_of(const EffectObject& o, int* cx, int* top) {
        const DrawState& ds = draw_state();
        const ScrollRecord* layer = scroll_layer_record(o.scroll_layer);
        *cx = o.x_px() - (layer != nullptr ? layer->x_px() : 0) + ds.draw_ofs_x;
        *top = 256 - o.y_px() + (layer != nullptr ? layer->y_px() : 0) - 96 + ds.draw_ofs_y + ds.draw_ofs_y2;
    }

    // The sample of the shown picture for the actor's state `o` (position
    // -1 when its box does not lie whole on the shown picture).
    RollActorSample sample(const console::Rgba& shown, const EffectObject& o, const uint16_t* colours) {
        int cx = 0, top = 0;
        box_of(o, &cx, &top);
        RollActorSample s{};
        s.position = -1;
        if (cx < 32 || cx > 384 - 32 || top < place_.first_line || top + 96 > place_.end_line) return s;
        // The shown pixel of the figure's point (dx, dy) from its box's top
        // centre, and the lit pixels of a piece of the box.
        const auto at = [&](int dx, int dy) {
            const int x = place_.column(cx + dx), y = place_.line(top + dy);
            return &shown.pixels[(size_t(y) * size_t(shown.width) + size_t(x)) * 4];
        };
        const auto lit = [&](int dx0, int dy0, int dx1, int dy1) {
            return harness::lit_pixels(shown, place_.column(cx + dx0), place_.line(top + dy0), place_.column(cx + dx1),
                                       place_.line(top + dy1));
        };
        // Unmirrored the figure's arm goes out to the left; facing 1 mirrors it.
        const int side = o.facing == 1 ? 1 : -1;
        s.position = roll_call.position, s.character = roll_call.character % 12, s.x = o.x_px();
        s.image = uint16_t(o.image & 0xFFF);
        s.head = roll_pixel_shows(at(0, 13), colours[1]);
        s.body = roll_pixel_shows(at(0, 32), colours[2]);
        s.legs = roll_pixel_shows(at(-6, 80), colours[3]) && roll_pixel_shows(at(6, 80), colours[3]);
        for (const EffectObject& e : effect_pool) s.caption |= e.in_use != 0 && e.type == 82 && e.state >= 2;
        s.clear = lit(-30, 82, -14, 96) == 0 && lit(-1, 60, 1, 96) == 0;
        s.arm_out = roll_pixel_shows(at(22 * side, 28), colours[3]);
        s.arms_up = roll_pixel_shows(at(-15, 16), colours[3]) && roll_pixel_shows(at(15, 16), colours[3]);
        s.head_at_first = roll_pixel_shows(at(first_cx_ - cx, first_top_ - top + 13), colours[1]);
        return s;
    }

    std::vector<uint16_t> colours_;
    ShownPlacement place_;
    std::vector<RollActorSample> samples_;
    std::vector<EffectObject> states_;
    int position_ = -1, frames_in_ = 0, first_cx_ = 0, first_top_ = 0;
};

// The share of a vignette's samples for which `seen` holds, and their count;
// of those without the caption's text when `without_caption`.
template <class Seen>
std::pair<double, int> roll_share(const std::vector<RollActorSample>& samples, int position, Seen seen,
                                  bool without_caption = false) {
    int n = 0, yes = 0;
    for (const RollActorSample& s : samples)
        if (s.position == position && !(without_caption && s.caption)) ++n, yes += seen(s) ? 1 : 0;
    return {n > 0 ? double(yes) / n : 0.0, n};
}

}  // namespace galvo
