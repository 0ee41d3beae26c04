/*
 * Carries an object through one frame's movement: the scroll step if flagged, the velocity, then
 * one of five outcomes. post_move_step only decides and changes nothing; obj_post_move acts on the
 * decision and may free the object, so a caller must not count on it afterwards.
 */
#include "games/mira2/objects/motion/object_motion.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/hits/hit_tests.h"

namespace mira2 {

namespace {

// A 16.16 position with its whole pixels replaced.
int32_t with_pixels(int32_t fixed, int32_t pixels) {
    // The shift is unsigned, so the pixels wrap to 16 bits, and the fraction stays: 5.5 with
    // pixels 7 becomes 7.5.
    return static_cast<int32_t>((static_cast<uint32_t>(pixels) << 16) | (static_cast<uint32_t>(fixed) & 0xFFFF));
}

}  // namespace

void obj_follow_scroll(GameObject& o) {
    const PlanePosition& a = game_state.world.plane_a;
    // The step is a difference of whole pixels: a plane going from 10.75 to 11.25 moves the object
    // by 1.
    o.head.x = with_pixels(o.head.x, whole_pixels(o.head.x) - (whole_pixels(a.x) - whole_pixels(a.prev_x)));
    o.head.y = with_pixels(o.head.y, whole_pixels(o.head.y) - (whole_pixels(a.y) - whole_pixels(a.prev_y)));
}

void obj_move(GameObject& o) {
    if (o.flags & kObjFollowsMap) obj_follow_scroll(o);
    // Velocities count 1/256 pixel: 256 becomes 65536, one whole pixel a move.
    o.head.x = static_cast<int32_t>(static_cast<uint32_t>(o.head.x) + (static_cast<uint32_t>(o.vx) << 8));
    o.head.y = static_cast<int32_t>(static_cast<uint32_t>(o.head.y) + (static_cast<uint32_t>(o.vy) << 8));
    obj_post_move(o);
}

bool obj_in_visible_area(const GameObject& o) {
    const int32_t m = game_state.flow.chain_stop != 0 ? 0 : 64;
    const int32_t w = (attr_width_class(o.frame_attr) + 1) * 16;
    const int32_t h = (attr_height_class(o.frame_attr) + 1) * 16 % 256;
    // One unsigned comparison checks both edges, as a value past the left edge wraps to a large
    // number. A width of 32 with m 64 allows x from -80 to 463.
    const uint16_t x = static_cast<uint16_t>(whole_pixels(o.head.x) + w / 2 + m);
    const uint16_t y = static_cast<uint16_t>(whole_pixels(o.head.y) + h / 2 + 64);
    return x < static_cast<uint16_t>(w + 384 + 2 * m) && y < static_cast<uint16_t>(h + 384);
}

PostMove post_move_step(const GameObject& o) {
    if (!obj_in_visible_area(o)) return (o.flags & kObjKeptOffscreen) ? PostMove::kKept : PostMove::kRemoved;
    if (game_state.flow.collisions_off != 0) return PostMove::kDrawOnly;
    // Objects met at different countdowns are tested on different frames: at 3, when frame_counter
    // mod 4 is 1.
    if (o.is_item == 0 && (game_state.frame_counter + game_state.objects.pass_countdown) % 4 != 0)
        return PostMove::kDrawOnly;
    const bool untested = (o.flags & kObjNoShotTest) && (o.flags & kObjNoCrashTest);
    return o.head.state == kObjActive && !untested ? PostMove::kShotTests : PostMove::kContact;
}

void obj_post_move(GameObject& o) {
    switch (post_move_step(o)) {
        case PostMove::kRemoved: obj_free_offscreen(o); return;
        case PostMove::kKept: return;
        case PostMove::kDrawOnly: obj_draw_add(o); return;
        case PostMove::kShotTests: obj_shot_tests(o); return;
        case PostMove::kContact: obj_touch_players(o); return;
    }
}

}  // namespace mira2
