// The stage profiles of the line scroll and the record's routine.
#include "games/galvo/engine/battle/planes/line_scroll.h"

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

namespace galvo {

namespace {

constexpr int32_t kCentre = 0xC00000;  // 192 in 16.16

// A run of lines whose depth k is mul x line + add.
struct Segment {
    int16_t first, last;
    int8_t mul;
    int16_t add;
};
// A stage's segments, with the two depths ka and kb that give depth_offset_a and depth_offset_b by
// the same formula as the lines.
struct Profile {
    const Segment* segments;
    int count;
    int16_t ka, kb;
};

constexpr Segment kStage0[] = {{0, 15, 0, 40}, {16, 16, 0, 57}, {17, 191, 0, 40}, {192, 228, -1, 216}, {229, 255, 0, -12}};
constexpr Segment kStage1[] = {{0, 48, 1, -8},    {49, 139, 0, 40},  {140, 155, -1, 179},
                               {156, 160, 0, 24}, {161, 176, 0, 40}, {177, 256, -1, 216}};
constexpr Segment kStage2[] = {{0, 191, 0, 40}, {192, 255, -1, 216}};
constexpr Segment kStage3[] = {{0, 64, 1, -38}, {65, 190, 0, 26}, {191, 255, -1, 216}};
constexpr Segment kStage4[] = {{0, 175, 0, 56}, {176, 232, -1, 216}, {233, 255, 0, -16}};
constexpr Segment kStage5[] = {{0, 176, 0, 40}, {177, 255, -1, 216}};
constexpr Segment kStage6[] = {{0, 182, 0, 34}, {183, 255, -1, 216}};
constexpr Segment kStage7[] = {{0, 176, 0, 40}, {177, 255, -1, 216}};
constexpr Segment kStage8[] = {{0, 47, 1, -8}, {48, 175, 0, 72}, {176, 255, -1, 216}};
constexpr Segment kStage9[] = {{0, 192, 0, 24}, {193, 255, -1, 216}};
constexpr Segment kStage10[] = {{0, 191, 0, 57}, {192, 203, 0, 13}, {204, 255, -1, 216}};
constexpr Segment kStage11[] = {{0, 140, 0, 48}, {141, 200, 0, 16}, {201, 255, -1, 216}};

// Takes the segment count from the array itself, so a profile cannot disagree with its list.
template <int N>
constexpr Profile profile(const Segment (&s)[N], int16_t ka, int16_t kb) {
    return Profile{s, N, ka, kb};
}
constexpr int kProfiles = 12;
constexpr Profile kProfileTable[kProfiles] = {
    profile(kStage0, 72, 56),  profile(kStage1, 24, 40),  profile(kStage2, 40, 24),  profile(kStage3, 42, 8),
    profile(kStage4, -16, 40), profile(kStage5, -24, 40), profile(kStage6, -18, 66), profile(kStage7, 0, 24),
    profile(kStage8, 8, 24),   profile(kStage9, 24, -24), profile(kStage10, 93, 35), profile(kStage11, 4, 32),
};
constexpr int32_t kHorizonStage = 10;
constexpr int16_t kHorizonDepth = 35;
constexpr int16_t kEndingMode = 3;

// 0xC00000 + k x s in the 32 bits the profile accumulates it in.
int32_t depth(int32_t k, int32_t s) { return int32_t(uint32_t(kCentre) + uint32_t(k) * uint32_t(s)); }

}  // namespace

// Zero at camera x 448, positive to the left of it and negative to the right. The unsigned product
// wraps instead of overflowing.
int32_t line_scroll_slope(int32_t camera_x) { return int32_t(uint32_t(448 - camera_x) * 630u); }

void line_scroll_profile(int32_t stage, int32_t camera_x, int32_t buffer) {
    // A stage without a profile leaves the table and the depth offsets at their previous values.
    if (stage < 0 || stage >= kProfiles) return;
    const Profile& p = kProfileTable[stage];
    const int32_t s = line_scroll_slope(camera_x);
    int16_t* table = line_scroll_table[buffer & 1];
    for (int i = 0; i < p.count; ++i) {
        const Segment& seg = p.segments[i];
        // At camera x 348 the slope is 100 x 630 = 63000, so a line of depth 40 gets 0xC00000 +
        // 2520000, whose whole part is 230. At camera x 448 every line gets 192, the value for no
        // shift.
        for (int line = seg.first; line <= seg.last; ++line)
            table[line] = int16_t(depth(seg.mul * line + seg.add, s) >> 16);
    }
    line_scroll.depth_offset_a = depth(p.ka, s);
    line_scroll.depth_offset_b = depth(p.kb, s);
    // Read by stage_cells_place for the rows below stage 10's threshold. At camera x 348 it is 225
    // - 256 = -31. Other stages leave it as it was.
    if (stage == kHorizonStage) line_scroll.horizon_line_offset = int16_t((depth(kHorizonDepth, s) >> 16) - 256);
}

void line_scroll_profile_run() { line_scroll_profile(int16_t(run_state.stage), camera.x_px(), plane_buffer()); }

void line_scroll_update() {
    LineScrollRecord& r = line_scroll;
    // The ring keeps the last four camera x values; the mask holds the write inside it whatever
    // the index was.
    r.ring[r.ring_index & 3] = camera.x_px();
    r.ring_index = int16_t((r.ring_index + 1) & 3);
    r.camera_y = camera.y_px();
    line_scroll_profile_run();
    stage_overlays_update();
}

void line_scroll_step() {
    // Returning here freezes the table and the offsets at their last values.
    if (run_complete != 0 && game_flow.mode == kEndingMode && game_flow.phase != 0) return;
    // The first call only readies the ring; the table is first written by the call after it.
    if (line_scroll.state == 0) {
        line_scroll.ring_index = 0;
        line_scroll.state = 1;
        return;
    }
    line_scroll_update();
}

}  // namespace galvo
