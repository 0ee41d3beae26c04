// The camera's follow and the foreground's and layer 2's behaviours.
#include "games/galvo/engine/battle/camera/camera.h"

#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

// Moves the camera after the two fighters, and the foreground and layer 2 after the camera. Each
// of the three records passes four set-up steps in state 0 and then runs in state 1. The camera
// has to step first in a frame, since the planes read its position, its directions and its last
// vertical move.
constexpr int16_t kSpanCentred = 256, kSpanHeld = 384;
constexpr int16_t kFollowRight = 320, kFollowLeft = 64, kCentre = 192;
constexpr int16_t kStepX = 6, kStepY = 2;
constexpr int16_t kHeightCap = 168, kGround = 40;
constexpr uint8_t kMovedRight = 4, kMovedLeft = 12, kMovedDown = 8;
constexpr int32_t kQuarterPixel = 0x4000;

void control_clear(ScrollRecord& r) {
    for (uint8_t& c : r.control) c = 0;
}

// Expects d of 0 or more. last_x_move gets the distance really covered: with d 30 and the limit 2
// pixels away, the step is cut to 6 and then to 2.
void move_right(int32_t d) {
    const int32_t x = camera.x_px();
    const int32_t step = d < kStepX ? d : kStepX;
    if (x + step > camera_max_x) {
        camera.set_x_px(camera_max_x);
        camera.last_x_move = int16_t(camera_max_x - x);
    } else {
        camera.set_x_px(x + step);
        camera.last_x_move = int16_t(step);
    }
    camera.x_dir() = kMovedRight;
}

void move_left(int32_t d) {
    const int32_t x = camera.x_px();
    // Both values are negative, so the larger one is the shorter move.
    const int32_t step = d > -kStepX ? d : -kStepX;
    if (x + step > camera_min_x) {
        camera.set_x_px(x + step);
    } else {
        camera.set_x_px(camera_min_x);
    }
    camera.last_x_move = int16_t(camera.x_px() - x);
    camera.x_dir() = kMovedLeft;
}

// The record's set-up states of the foreground and layer 2.
void plane_setup(ScrollRecord& r, bool foreground) {
    // Substates 0 and 2 just wait a frame. If the plane starts together with the camera, its
    // copies in substate 1 come one frame after camera_setup has built the planes.
    switch (r.substate) {
    case 1:
        control_clear(r);
        if (foreground) {
            r.frame_x = r.x_px();
            r.frame_y = r.y_px();
            cell_origin_x = int16_t(r.x_px() - 256);
            cell_origin_y = int16_t(-r.y_px());
        } else {
            r.hold = 0;
        }
        ++r.substate;
        break;
    case 3:
        r.state = 1;
        r.substate = 0;
        break;
    default:
        ++r.substate;
        break;
    }
}

void camera_setup() {
    switch (camera.substate) {
    case 0:
        battle_planes_setup();
        ++camera.substate;
        break;
    case 3:
        camera.state = 1;
        camera.substate = 0;
        camera.hold = 0;
        scenery_ready = 1;
        break;
    default:
        ++camera.substate;
        break;
    }
}

// The vertical behaviours take the camera's last y move as a 16.16 amount;
// divisions are arithmetic shifts.
int32_t fg_y_move(const ScrollRecord& r, int32_t a) {
    // For a camera move of 2 pixels a is 0x20000, and cases 2 to 6 give 1, 2.5, 2.25, 1.75 and 1.5
    // pixels. The fraction stays in r.y and is not lost between frames.
    switch (r.y_behaviour) {
    case 2: return a >> 1;
    case 3: return a + (a >> 2);
    case 4: return a + (a >> 3);
    case 5: return a - (a >> 3);
    case 6: return (a >> 1) + (a >> 2);
    default: return 0;
    }
}

int32_t bg2_y_move(const ScrollRecord& r, int32_t a) {
    // The numbers do not match those of fg_y_move: case 2 is three quarters here and a half there.
    switch (r.y_behaviour) {
    case 2: return (a >> 1) + (a >> 2);
    case 3: return a >> 1;
    case 4: return a - (a >> 3);
    case 5: return a + (a >> 2);
    default: return 0;
    }
}

// Rounds down, so -0x8000 gives -1 and not 0.
int32_t depth_integer(int32_t depth) { return depth >> 16; }

void fg_x_behaviour(ScrollRecord& r) {
    switch (r.x_behaviour) {
    case 0: r.set_x_px(camera.x_px() + depth_integer(line_scroll.depth_offset_a) - kCentre); break;
    case 1:
        // Drifts right by a quarter pixel a run and jumps from 1280 back to 768, so a lap takes
        // 2048 runs.
        r.x += kQuarterPixel;
        if (r.x_px() >= 1280) r.set_x_px(r.x_px() - 512);
        break;
    case 2:
        r.x += kQuarterPixel;
        if (r.x_px() >= 768) r.set_x_px(r.x_px() - 512);
        // Replaces the camera's direction, which plane_record_run has just copied in.
        r.x_dir() = kMovedRight;
        break;
    case 3:
        if (!run_state.special_stage) r.set_x_px(704);
        break;
    case 4:
        r.set_x_px(camera.x_px() + depth_integer(line_scroll.depth_offset_a) - kCentre + (r.option[0] != 0 ? 768 : 0));
        break;
    default: break;
    }
}

void fg_y_behaviour(ScrollRecord& r, int32_t a) {
    switch (r.y_behaviour) {
    case 0: break;
    case 1: r.y = camera.y; break;
    case 7:
        // With option 1 set the plane is pinned at -8 or 0; without it, it moves exactly as far as
        // the camera.
        if (r.option[1] != 0) {
            r.y = r.option[0] != 0 ? int32_t(uint32_t(-8) << 16) : 0;
        } else {
            r.y += a;
        }
        break;
    default: r.y += fg_y_move(r, a); break;
    }
}

void bg2_x_behaviour(ScrollRecord& r) {
    switch (r.x_behaviour) {
    case 0: r.set_x_px(camera.x_px() + depth_integer(line_scroll.depth_offset_b) - kCentre); break;
    case 1:
        if (!run_state.special_stage) r.set_x_px(448);
        break;
    default: break;
    }
}

void bg2_y_behaviour(ScrollRecord& r, int32_t a) {
    switch (r.y_behaviour) {
    case 0: break;
    case 1: r.y = camera.y; break;
    // The unsigned arithmetic wraps, so a negative last_y_move works too: -3 becomes 0xFFFD0000,
    // and subtracting that adds 3 pixels.
    case 6: r.y = int32_t(uint32_t(camera.y) - (uint32_t(uint16_t(r.last_y_move)) << 16)); break;
    default: r.y += bg2_y_move(r, a); break;
    }
}

template <class Run>
void record_step(ScrollRecord& r, Run run) {
    run();
    r.saved_x = r.frame_x;
    r.saved_y = r.frame_y;
}

}  // namespace

void camera_follow_x() {
    const FighterRecord& f0 = fighters[0];
    const FighterRecord& f1 = fighters[1];
    // On equal x side 1 counts as the left fighter.
    const FighterRecord& left = f0.x_px() < f1.x_px() ? f0 : f1;
    const FighterRecord& right = &left == &f0 ? f1 : f0;
    const int32_t left_edge = left.x_px() - left.half_width;
    const int32_t right_edge = right.x_px() + right.half_width;
    const int32_t span = right_edge - left_edge;
    const int32_t x = camera.x_px();
    // 256 is the distance from 64 to 320, so the two edge tests below cannot both ask for a move.
    // With the camera at 400 and the right edge at 723, d is 3 and the camera goes to 403.
    if (span < kSpanCentred) {
        int32_t d = right_edge - x - kFollowRight;
        if (d >= 0) {
            move_right(d);
            return;
        }
        d = left_edge - x - kFollowLeft;
        if (d < 0) move_left(d);
    } else if (span < kSpanHeld) {
        // From 256 to 383 pixels the pair's middle is brought to the view's middle. At 384 or more
        // the camera keeps its x.
        const int32_t d = ((left_edge + right_edge) >> 1) - x - kCentre;
        if (d > 0) {
            move_right(d);
        } else if (d < 0) {
            move_left(d);
        }
    }
}

void camera_follow_y() {
    if (bg2_scroll.hold || throw_side_bits || shake_lock) return;
    // Starting at the ground keeps the height wanted below from going under 0.
    int32_t h = kGround;
    for (const FighterRecord& f : fighters) {
        const int32_t fy = f.ignore_height ? kGround : f.y_px();
        if (fy > h) h = fy;
    }
    if (h > kHeightCap) h = kHeightCap;
    const int32_t y = camera.y_px();
    // The camera wants an eighth of the height above the ground, at most (168 - 40) >> 3 = 16. A
    // fighter at 120 asks for 10, reached from 0 in five runs of 2 pixels.
    const int32_t f = ((h - kGround) >> 3) - y;
    int32_t to;
    if (f >= 0) {
        camera.y_dir() = 0;
        to = y + (f < kStepY ? f : kStepY);
        if (to > camera_max_y) to = camera_max_y;
    } else {
        camera.y_dir() = kMovedDown;
        to = y + (f > -kStepY ? f : -kStepY);
        if (to <= camera_min_y) to = camera_min_y;
    }
    camera.set_y_px(to);
    camera.last_y_move = int16_t(to - y);
}

void camera_run() {
    // Cleared first, because the planes add last_y_move on each run and an old value would keep
    // them drifting while the camera stands still.
    camera.last_x_move = camera.last_y_move = 0;
    // camera.hold counts just in a run with camera_hold_once set, and that flag is cleared below;
    // otherwise a pause decides.
    const bool run = camera_hold_once ? camera.hold == 0 : paused_side == 0;
    if (run) {
        if (camera.x_behaviour == 0) camera_follow_x();
        if (camera.y_behaviour == 0) camera_follow_y();
    }
    camera_hold_once = 0;
    camera.frame_x = camera.x_px();
    camera.frame_y = camera.y_px();
    bg1_origin_x = int16_t(camera.x_px() - 256);
    bg1_origin_y = int16_t(-camera.y_px());
}

namespace {

// A plane's record after the camera's: its behaviours (while no side pauses;
// the vertical one only while the shake does not lock it), then, unless it
// is held, this frame's copies and the plane's origin.
void plane_record_run(ScrollRecord& r, void (*x_behaviour)(ScrollRecord&), void (*y_behaviour)(ScrollRecord&, int32_t),
                      int16_t& origin_x, int16_t& origin_y) {
    if (paused_side == 0) {
        r.x_dir() = camera.x_dir();
        x_behaviour(r);
        if (!shake_lock) {
            r.y_dir() = camera.y_dir();
            y_behaviour(r, int32_t(uint32_t(int32_t(camera.last_y_move)) << 16));
        }
    }
    // Behaviours have already moved r.x and r.y by now. A hold freezes the copies and the origin
    // alone, so the plane can jump when it ends.
    if (r.hold) return;
    r.frame_x = r.x_px();
    r.frame_y = r.y_px();
    origin_x = int16_t(r.x_px() - 256);
    origin_y = int16_t(-r.y_px());
}

}  // namespace

void fg_scroll_run() { plane_record_run(fg_scroll, fg_x_behaviour, fg_y_behaviour, cell_origin_x, cell_origin_y); }

void bg2_scroll_run() { plane_record_run(bg2_scroll, bg2_x_behaviour, bg2_y_behaviour, bg2_origin_x, bg2_origin_y); }

// The call that ends the set-up does not follow the fighters yet; the next one does.
void camera_step() {
    record_step(camera, [] { camera.state == 0 ? camera_setup() : camera_run(); });
}

void fg_scroll_step() {
    record_step(fg_scroll, [] { fg_scroll.state == 0 ? plane_setup(fg_scroll, true) : fg_scroll_run(); });
}

void bg2_scroll_step() {
    record_step(bg2_scroll, [] { bg2_scroll.state == 0 ? plane_setup(bg2_scroll, false) : bg2_scroll_run(); });
}

}  // namespace galvo
