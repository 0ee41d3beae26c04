// The battle engine's timing of the round's intro and opening announcement
// (the round-start banner, the flow objects' type 34, shows over them): each
// frame of the battle screen counts them by their lengths (the intro-done
// flag rises after the intro's frames, the first round-start flag falls after
// the announcement's).
#pragma once
#include <cstdint>

namespace galvo {

constexpr int32_t kIntroFrames = 30;         // battle frames of the round intro
constexpr int32_t kAnnouncementFrames = 60;  // battle frames of "round n, fight"

// Called at the end of every battle screen frame.
void round_intro_frame();
// The intro's and announcement's frame counts back to 0.
void round_intro_reset();

}  // namespace galvo
