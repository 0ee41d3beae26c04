// A careful player on the pad, for tests that play a stage as a person would:
// CROSS held (rapid shot with the autofire switch on), and every frame a
// choice of the eight directions or none. Each choice is flown ahead a
// number of frames against every enemy shot (on its own speed) and every
// aircraft (on the move it made since the last frame, with a margin that
// grows with the time ahead); of the choices that touch nothing the one that
// brings the ship nearest under its target is taken: the aircraft that a
// shot fired now would meet first, squadron members and bombers before the
// others, or an item the enemies left. With no safe choice the one that is hit latest is taken.
#pragma once
#include <algorithm>
#include <array>
#include <cstdlib>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel_test {

class Pilot {
public:
    // Steers for this frame; the first call also takes hold of CROSS.
    void fly() {
        using namespace console::ctrl;
        using namespace vantrel;
        if (!holding_) {
            holding_ = true;
            console::test::pad_hold(kCross);
        }
        see();
        const Target t = target();
        int best = -1;
        long best_cost = 0;
        for (int d = 0; d < 9; ++d) {
            for (int hold : {4, kAhead}) {
                if (d == 4 && hold != kAhead) continue;
                const int hit_at = first_touch(d, hold);
                const auto [x, y] = fly_to(d, hold, kAhead);
                long cost = std::abs(x - t.x) * 4 + std::abs(y - t.y);
                if (hit_at <= kAhead) cost = 1000000L - hit_at * 10000L + cost;
                if (best < 0 || cost < best_cost) {
                    best = d;
                    best_cost = cost;
                }
            }
        }
        console::test::pad_release(kLeft | kRight | kUp | kDown);
        const int dx = best % 3 - 1, dy = best / 3 - 1;
        if (dx > 0) console::test::pad_hold(kRight);
        if (dx < 0) console::test::pad_hold(kLeft);
        if (dy > 0) console::test::pad_hold(kUp);
        if (dy < 0) console::test::pad_hold(kDown);
    }

private:
    static constexpr int kAhead = 14;
    struct Target {
        int x, y;
    };
    struct Seen {
        bool live = false;
        int x = 0, y = 0, vx = 0, vy = 0;
    };

    // Where each aircraft is (signed y) and how it moved since the last frame.
    void see() {
        using namespace vantrel;
        for (int i = 0; i < kEnemyObjects; ++i) {
            const EnemyObject& o = enemy_objects[i];
            Seen& s = seen_[i];
            const bool live = (o.status & kObjActive) != 0 && (o.status & (kObjHit | kObjDestroying)) == 0 &&
                              object_kind(o) != kKindItem;
            const int x = o.sprite.x, y = object_y_signed(o);
            if (live && s.live && std::abs(x - s.x) < 12 && std::abs(y - s.y) < 12) {
                s.vx = x - s.x;
                s.vy = y - s.y;
            } else {
                s.vx = s.vy = 0;
            }
            s.live = live;
            s.x = x;
            s.y = y;
        }
    }

    // The ship's place after `t` frames of direction d held for `hold` frames.
    static std::pair<int, int> fly_to(int d, int hold, int t) {
        using namespace vantrel;
        const int dx = d % 3 - 1, dy = d / 3 - 1;
        const int step = dx != 0 && dy != 0 ? 3 : 4;  // half pixels a frame
        const int n = std::min(t, hold);
        const int x = std::clamp(player_x + dx * step * n / 2, 30, 195);
        const int y = std::clamp(player_y + dy * step * n / 2, 29, 160);
        return {x, y};
    }

    // The first frame ahead at which the ship, flown so, touches a shot or an
    // aircraft; kAhead + 1 when none.
    int first_touch(int d, int hold) const {
        using namespace vantrel;
        for (int t = 1; t <= kAhead; ++t) {
            const auto [px, py] = fly_to(d, hold, t);
            for (const EnemyShot& s : enemy_shots) {
                if ((s.status & kShotActive) == 0 || (s.status & (kShotCancelled | kShotExploding)) != 0) continue;
                const int vx = (s.dir & 1) != 0 ? -s.x_speed : s.x_speed;
                const int vy = (s.dir & 2) != 0 ? -s.y_speed : s.y_speed;
                const int x = s.sprite.x + 8 + vx * t / 256, y = s.sprite.y + 1 + vy * t / 256;
                const int m = 3 + t / 4;
                if (y >= py + 5 - m && y <= py + 12 + m && x >= px + 8 - m && x <= px + 24 + m) return t;
            }
            for (int i = 0; i < kEnemyObjects; ++i) {
                const Seen& s = seen_[i];
                if (!s.live) continue;
                const EnemyObject& o = enemy_objects[i];
                const int x = s.x + s.vx * t, y = s.y + s.vy * t;
                int top = y, bottom = y + 15, left = x, right = x + 15;
                if (object_kind(o) == kKindPlane && object_family(o) == kFamilyBomber) {
                    top = y + 3, bottom = y + 25, left = x + 8, right = x + 23;
                } else if (object_kind(o) == kKindLargeBomber) {
                    top = y, bottom = y + 56, left = x - 24, right = x + 48;
                }
                const int m = 4 + t / 2;
                if (top - m <= py + 11 && py + 5 <= bottom + m && left - m <= px + 18 && px + 12 <= right + m) return t;
            }
        }
        return kAhead + 1;
    }

    // Under the aircraft that a shot fired now would meet first, squadron
    // members and bombers first, after any item to pick up; else the middle,
// low.
    Target target() const {
        using namespace vantrel;
        Target best{112, 40};
        int best_rank = 1 << 30;
        // An item the enemies left comes first: the ship flies onto it.
        for (const EnemyObject& o : enemy_objects) {
            const int y = object_y_signed(o);
            if ((o.status & kObjActive) == 0 || object_kind(o) != kKindItem || y < 0 || y > 170) continue;
            const int rank = -1000 + std::abs(o.sprite.x - 8 - player_x);
            if (rank < best_rank) {
                best_rank = rank;
                best = Target{o.sprite.x - 8, std::clamp(y, 29, 150)};
            }
        }
        for (int i = 0; i < kEnemyObjects; ++i) {
            const Seen& s = seen_[i];
            const EnemyObject& o = enemy_objects[i];
            if (!s.live || object_kind(o) == kKindBonusPlane || s.y <= player_y + 24 || s.y > 220) continue;
            const int frames = (s.y - player_y - 11) / 8;
            const int at = s.x + s.vx * frames - (object_kind(o) == kKindLargeBomber ? 0 : 7) +
                           (object_family(o) == kFamilyBomber ? 8 : 0);
            if (at < 30 || at > 195) continue;
            const bool first = o.group >= 32 || object_family(o) == kFamilyBomber || object_kind(o) != kKindPlane;
            const int rank = (first ? 0 : 1000) + std::abs(at - player_x) + s.y;
            if (rank < best_rank) {
                best_rank = rank;
                best = Target{at, std::clamp(s.y - 72, 29, 90)};
            }
        }
        return best;
    }

    bool holding_ = false;
    std::array<Seen, vantrel::kEnemyObjects> seen_{};
};

}  // namespace vantrel_test
