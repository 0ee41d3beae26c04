// A player at pad 1 who looks at the screen (the program's memory) and
// answers with the pad, as a person would: in play he keeps a barrel in his
// hands, throws it down a lane the moment a pirate walks into it, and fetches
// the next barrel from beside the cell he stands on, or from the nearest cell
// that has one beside it, the way round the pirates. Every action goes through
// the pad (the console's pad bits); the program is never written to.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor_test {

// The console's pad bits.
constexpr uint32_t kPadStart = 0x0008, kPadUp = 0x0010, kPadRight = 0x0020, kPadDown = 0x0040, kPadLeft = 0x0080;
constexpr uint32_t kPadCircle = 0x2000, kPadCross = 0x4000;

class PadPlayer {
public:
    // The pad buttons to hold this frame while the hero is in play (0 outside).
    uint32_t play() {
        using namespace fennimor;
        if (m(kHeroRecord + kHeroState) != kHeroInPlay) return none();
        hx_ = m(kHeroSprite + kSpriteX);
        hy_ = m(kHeroSprite + kSpriteY);
        cell_ = nearest_cell(hx_, hy_);
        const int facing = m(kHeroRecord + kHeroFacing) & 3;
        if (holding()) {
            const int d = lane_with_pirates();
            if (d >= 0) return facing == d ? fire() : dir(d);
            if (!centred()) return to_centre();
            return none();
        }
        if (m(kThrownBarrel1) == kBarrelFlying || m(kThrownBarrel2) == kBarrelFlying) {
            // Watch the throw unless a pirate comes near.
            if (threat(cx(cell_), cy(cell_)) > 40) return centred() ? none() : to_centre();
        }
        const int near = threat(hx_, hy_);
        if (centred() && near > 14) {
            for (int d = 0; d < 4; ++d)
                if (liftable(cell_ + kStep[d])) return facing == d ? fire() : dir(d);
        }
        if (near < 40) return flee();
        const int next = path_step();
        if (next < 0) return centred() ? none() : to_centre();
        return steer(next);
    }

    // A fire press (the button down one frame and up the next).
    uint32_t fire() {
        if (fire_down_) return none();
        fire_down_ = true;
        return kPadCross;
    }
    uint32_t none() {
        fire_down_ = false;
        return 0;
    }

private:
    static constexpr uint32_t kDirButton[4] = {kPadRight, kPadUp, kPadLeft, kPadDown};
    static constexpr int kStep[4] = {1, -16, -1, 16};

    static uint8_t m(int a) { return fennimor::Z80Memory[static_cast<uint16_t>(a)]; }
    static bool on_deck(int cell) { return cell >= 0 && (cell >> 4) < 12 && (cell & 15) < 15; }
    static uint8_t deck(int cell) { return m(fennimor::kDeckMap + cell); }
    static bool free_cell(int cell) { return on_deck(cell) && deck(cell) == 0; }
    static bool liftable(int cell) { return on_deck(cell) && (deck(cell) & 15) >= 1 && (deck(cell) & 15) <= 5; }
    static int cx(int cell) { return (cell >> 4) * 16 + 0x28; }
    static int cy(int cell) { return (cell & 15) * 16 + 8; }
    static int nearest_cell(int x, int y) {
        const int row = std::clamp((x - 0x28 + 8) >> 4, 0, 11), col = std::clamp((y - 8 + 8) >> 4, 0, 14);
        return row << 4 | col;
    }

    struct Foe {
        int x, y;
    };
    // What catches the hero: active pirates on the deck, the roamer, the hazards.
    static std::vector<Foe> foes() {
        using namespace fennimor;
        std::vector<Foe> out;
        for (int p = 0; p < kActorRecords; ++p) {
            const uint16_t r = static_cast<uint16_t>(kPirateRecords + 16 * p);
            const uint16_t s = static_cast<uint16_t>(kPirateSprites + 4 * p);
            if (m(r) != 0xFF || m(s + kSpriteX) == 0) continue;
            out.push_back({m(s + kSpriteX), m(s + kSpriteY)});
        }
        for (int h = 0; h < kHazardCount; ++h) {
            const uint16_t s = static_cast<uint16_t>(kHazardSprites + 4 * h);
            if (m(kHazardRecords + 16 * h) != 0 && m(s + kSpriteX) != 0) out.push_back({m(s + kSpriteX), m(s + kSpriteY)});
        }
        return out;
    }
    static bool holding() {
        using namespace fennimor;
        return m(kThrownBarrel1) == kBarrelHeld || m(kThrownBarrel2) == kBarrelHeld;
    }
    bool centred() const { return hx_ == cx(cell_) && hy_ == cy(cell_); }
    uint32_t dir(int d) {
        fire_down_ = false;
        return kDirButton[d];
    }
    int threat(int x, int y) const {
        int best = 999;
        for (const Foe& f : foes()) best = std::min(best, std::abs(f.x - x) + std::abs(f.y - y));
        return best;
    }

    // The direction whose free lane from the hero holds a pirate (the most,
    // then the nearest), -1 for none. Only lanes the hero can face from where
    // he stands count: the hero turns only on the axis he is centred on.
    int lane_with_pirates() const {
        int best = -1, most = 0, nearest = 999;
        const std::vector<Foe> fs = foes();
        for (int d = 0; d < 4; ++d) {
            const bool along_y = (d & 1) == 0;
            if (along_y ? hx_ != cx(cell_) : hy_ != cy(cell_)) continue;
            if (!free_cell(cell_ + kStep[d])) continue;
            int length = 0;
            for (int c = cell_ + kStep[d]; free_cell(c) && length < 16; c += kStep[d]) ++length;
            const int sign = (d == 0 || d == 3) ? 1 : -1;
            int n = 0, near = 999;
            for (const Foe& f : fs) {
                const int across = along_y ? f.x - hx_ : f.y - hy_;
                const int along = sign * (along_y ? f.y - hy_ : f.x - hx_);
                if (std::abs(across) <= 10 && along > 0 && along <= 16 * length + 6) {
                    ++n;
                    near = std::min(near, along);
                }
            }
            if (n > most || (n == most && n > 0 && near < nearest)) best = d, most = n, nearest = near;
        }
        return best;
    }

    // The move that leaves the hero furthest from the nearest foe, eight
    // pixels on; staying put when no move gains.
    uint32_t flee() {
        int best = -1, best_gap = threat(hx_, hy_);
        for (int d = 0; d < 4; ++d) {
            const bool along_y = (d & 1) == 0;
            const bool on_axis = along_y ? hx_ == cx(cell_) : hy_ == cy(cell_);
            if (!on_axis) {
                // Off the axis: only the moves along the axis he is on.
                const bool moving_y = hx_ == cx(cell_);
                if (along_y != moving_y) continue;
            }
            const int dx = d == 1 ? -8 : d == 3 ? 8 : 0, dy = d == 0 ? 8 : d == 2 ? -8 : 0;
            const int tx = hx_ + dx, ty = hy_ + dy;
            const int tc = nearest_cell(tx + (dx > 0 ? 7 : dx < 0 ? -7 : 0), ty + (dy > 0 ? 7 : dy < 0 ? -7 : 0));
            if (tc != cell_ && !free_cell(tc)) continue;
            if (along_y ? (dy > 0 ? !free_cell(cell_ + 1) && hy_ >= cy(cell_) : !free_cell(cell_ - 1) && hy_ <= cy(cell_))
                        : (dx > 0 ? !free_cell(cell_ + 16) && hx_ >= cx(cell_) : !free_cell(cell_ - 16) && hx_ <= cx(cell_)))
                continue;
            const int gap = threat(tx, ty);
            if (gap > best_gap) best = d, best_gap = gap;
        }
        if (best < 0) return centred() ? none() : to_centre();
        return dir(best);
    }

    uint32_t to_centre() {
        if (hx_ != cx(cell_)) return dir(hx_ < cx(cell_) ? 3 : 1);
        return dir(hy_ < cy(cell_) ? 0 : 2);
    }
    uint32_t steer(int next) {
        int nd = -1;
        for (int d = 0; d < 4; ++d)
            if (cell_ + kStep[d] == next) nd = d;
        if (nd < 0) return to_centre();
        const bool along_y = (nd & 1) == 0;
        if (along_y ? hx_ == cx(cell_) : hy_ == cy(cell_)) return dir(nd);
        return to_centre();
    }

    // The first cell of the cheapest way to a cell with a barrel beside it,
    // cells near a foe costing more; -1 when there is none.
    int path_step() const {
        std::vector<int> cost(256, 1 << 30), from(256, -1);
        std::vector<int> open{cell_};
        cost[cell_] = 0;
        const std::vector<Foe> fs = foes();
        auto danger = [&](int c) {
            int t = 999;
            for (const Foe& f : fs) t = std::min(t, std::abs(f.x - cx(c)) + std::abs(f.y - cy(c)));
            return t < 20 ? 200 : t < 36 ? 30 : t < 52 ? 6 : 0;
        };
        int goal = -1;
        while (!open.empty()) {
            size_t bi = 0;
            for (size_t i = 1; i < open.size(); ++i)
                if (cost[open[i]] < cost[open[bi]]) bi = i;
            const int c = open[bi];
            open.erase(open.begin() + static_cast<long>(bi));
            bool beside = false;
            for (int d = 0; d < 4; ++d) beside = beside || liftable(c + kStep[d]);
            if (beside && c != cell_) {
                goal = c;
                break;
            }
            for (int d = 0; d < 4; ++d) {
                const int n = c + kStep[d];
                if (!free_cell(n)) continue;
                const int nc = cost[c] + 1 + danger(n);
                if (nc < cost[n]) {
                    cost[n] = nc;
                    from[n] = c;
                    open.push_back(n);
                }
            }
        }
        if (goal < 0) return -1;
        int c = goal;
        while (from[c] != cell_ && from[c] >= 0) c = from[c];
        return c;
    }

    int hx_ = 0, hy_ = 0, cell_ = 0;
    bool fire_down_ = false;
};

}  // namespace fennimor_test
