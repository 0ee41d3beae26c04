#include "games/mira2/objects/camera/camera.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

namespace {

constexpr int32_t kPixel = 1 << 16;
constexpr int32_t kMaxStep = 3 * kPixel;         // the camera's largest step a frame
constexpr int32_t kTargetLeftmost = 96 * kPixel;  // camera_centre 0: the leftmost player
constexpr int32_t kTargetMidpoint = 192 * kPixel; // camera_centre set: the players' midpoint
constexpr int32_t kDeadZoneX = 32 * kPixel;
constexpr int32_t kTargetY = 128 * kPixel;
constexpr int32_t kDeadZoneY = 40 * kPixel;
constexpr int32_t kPlaneTopY = 0, kPlaneBottomY = 512 * kPixel;

int16_t half(int16_t v) { return static_cast<int16_t>(v / 2); }

// The players' reference positions: none for a player out of play or in a
// passenger seat, the death position while dying, else the position.
struct Span {
    int32_t min_x, max_x, min_y, max_y;
    bool any;
};

Span players_span() {
    Span s{0, 0, 0, 0, false};
    for (const PlayerState& p : game_state.players) {
        if (p.head.state == kPlayerOut) continue;
        if (p.riding == kPlayerRiding && p.seat != 0) continue;
        const bool dying = p.head.state == kPlayerDying;
        const int32_t x = dying ? p.death_x : p.head.x, y = dying ? p.death_y : p.head.y;
        if (!s.any) {
            s = {x, x, y, y, true};
            continue;
        }
        s.min_x = std::min(s.min_x, x), s.max_x = std::max(s.max_x, x);
        s.min_y = std::min(s.min_y, y), s.max_y = std::max(s.max_y, y);
    }
    return s;
}

int32_t midpoint(int32_t a, int32_t b) {
    return static_cast<int32_t>((static_cast<int64_t>(a) + b) >> 1);
}

// Moves the velocity toward the reference: past the dead zone, a step of up
// to 3 pixels a frame (in 1/256 pixel) that the velocity is raised or
// lowered to; the camera never slows the scroll down.
void follow(int16_t& velocity, int32_t reference, int32_t target, int32_t dead_zone) {
    const int64_t d = static_cast<int64_t>(reference) - target;
    const int64_t distance = d < 0 ? -d : d;
    if (distance < dead_zone) return;
    const int16_t step = static_cast<int16_t>(std::min<int64_t>(distance - dead_zone, kMaxStep) >> 8);
    if (step == 0) return;  // at the zone's edge: neither a raise nor a lowering
    if (d < 0)
        velocity = std::min<int16_t>(velocity, static_cast<int16_t>(-step));
    else
        velocity = std::max<int16_t>(velocity, step);
}

void limits_apply(int16_t& vx, int16_t& vy, uint8_t limits) {
    if ((limits & kScrollNoDown) && vy >= 0) vy = 0;
    if ((limits & kScrollNoUp) && vy < 0) vy = 0;
    if ((limits & kScrollNoRight) && vx >= 0) vx = 0;
    if ((limits & kScrollNoLeft) && vx < 0) vx = 0;
}

void advance(PlanePosition& p, int16_t vx, int16_t vy) {
    p.prev_x = p.x, p.prev_y = p.y;
    p.x = static_cast<int32_t>(static_cast<uint32_t>(p.x) + (static_cast<uint32_t>(vx) << 8));
    p.y = static_cast<int32_t>(static_cast<uint32_t>(p.y) + (static_cast<uint32_t>(vy) << 8));
}

// Holds a plane's y within 0..512 pixels; true when it had to.
bool y_held(PlanePosition& p) {
    if (p.y < kPlaneTopY) {
        p.y = kPlaneTopY;
        return true;
    }
    if (p.y >= kPlaneBottomY) {
        p.y = kPlaneBottomY;
        return true;
    }
    return false;
}

using BgModeRoutine = void (*)();
constexpr std::array<BgModeRoutine, 8> kBgModes = {bg_mode_0, bg_mode_1, bg_mode_2, bg_mode_3,
                                                    bg_mode_4, bg_mode_5, bg_mode_6, bg_mode_7};

}  // namespace

void bg_mode_0() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = w.scroll_vel_x, w.bg_vel_y = w.scroll_vel_y;
}
void bg_mode_1() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = half(w.scroll_vel_x), w.bg_vel_y = w.scroll_vel_y;
}
void bg_mode_2() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = w.scroll_vel_x, w.bg_vel_y = half(w.scroll_vel_y);
}
void bg_mode_3() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = half(w.scroll_vel_x), w.bg_vel_y = half(w.scroll_vel_y);
}
void bg_mode_4() {}
void bg_mode_5() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = 0, w.bg_vel_y = w.scroll_vel_y;
}
void bg_mode_6() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = w.scroll_vel_x, w.bg_vel_y = 0;
}
void bg_mode_7() {
    WorldWords& w = game_state.world;
    w.bg_vel_x = 0, w.bg_vel_y = 0;
}

void bg_velocity_step() {
    // A mode past the table (the stage events' byte) leaves the velocity as mode 4 does.
    const uint8_t mode = game_state.world.bg_mode;
    if (mode < kBgModes.size()) kBgModes[mode]();
}

void camera_step() {
    WorldWords& w = game_state.world;
    const bool hold = w.bg_scroll_hold != 0;
    int16_t& vx = hold ? w.bg_vel_x : w.scroll_vel_x;
    int16_t& vy = hold ? w.bg_vel_y : w.scroll_vel_y;
    if (hold || w.scroll_enabled == 0) {
        const bool someone_alive = std::any_of(std::begin(game_state.players), std::end(game_state.players),
                                               [](const PlayerState& p) { return p.head.state > kPlayerDying; });
        const Span s = players_span();
        if (someone_alive && s.any) {
            if (w.camera_centre == 0)
                follow(vx, s.min_x, kTargetLeftmost, kDeadZoneX);
            else
                follow(vx, midpoint(s.min_x, s.max_x), kTargetMidpoint, kDeadZoneX);
            follow(vy, midpoint(s.min_y, s.max_y), kTargetY, kDeadZoneY);
        }
        limits_apply(vx, vy, w.scroll_limits);
    }
    if (!hold) bg_velocity_step();
    advance(w.plane_a, w.scroll_vel_x, w.scroll_vel_y);
    advance(w.plane_b, w.bg_vel_x, w.bg_vel_y);
    if (hold) return;
    if (y_held(w.plane_a)) {
        w.scroll_vel_y = 0;
        if (w.bg_mode >= 1 && w.bg_mode <= 3) w.bg_vel_y = 0;
    }
    if (w.bg_mode == 0 && y_held(w.plane_b)) w.bg_vel_y = 0;
}

}  // namespace mira2
