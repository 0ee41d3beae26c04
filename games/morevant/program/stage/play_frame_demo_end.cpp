/*
 * Decides after each demo frame whether the demo is over. A scripted segment runs on its frame
 * counters and returns before START is looked at; an attract demo has no counter here and ends on
 * START alone.
 */
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/stage/play_frame.h"

namespace morevant {

int32_t port_front_menu_count = 0;
int32_t port_front_menu_phase = 0;

namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kScriptedSegment = 0x0292, kAttractsLeft = 0x1FEE;
constexpr uint32_t kMode = 0x0278, kSubState = 0x0279;

}  // namespace

void port_front_menu_leave_if_counted() {
    if (port_front_menu_count == 0) return;
    // Raised before the abort, which does not return.
    port_front_menu_phase += 3;
    abort_to_main();
}

void play_frame_demo_end() {
    if (b(kScriptedSegment) != 0) {
        set_w(kSegmentFramesPlayed, w(kSegmentFramesPlayed) + 1);
        set_w(kSegmentFramesLeft, w(kSegmentFramesLeft) - 1);
        if (w(kSegmentFramesLeft) == 0) {
            b(kMode) = 11;
            b(kSubState) = 2;
        }
        return;
    }
    if ((video.pad_words & kPadStart) == 0) return;
    xr_force_blank();
    // With a non-zero count control leaves here, after the screen is blanked, and the mode change
    // below is not reached.
    port_front_menu_leave_if_counted();
    b(kMode) = 0;
    b(kSubState) = 3;
    ++b(kAttractsLeft);
}


}  // namespace morevant
