// The game opening (game mode 2, phase 0): six figures (one large figure, the
// two crafts and three small figures, in the first six records of `wave_a`)
// fly in along path scripts for 312 frames before play begins. A game that
// resumes a checkpoint skips it.
#pragma once
#include <cstdint>

namespace pellam {

constexpr uint16_t kOpeningFrames = 312;
constexpr int kOpeningFigures = 6;
// Figure 0's height band in which the others form on it.
constexpr uint8_t kFormBandLow = 54, kFormBandHigh = 58;

// Figure record fields beyond the object record's: byte 0 active (1, then 2
// once formed), byte 1 its state (0 set-up, 1 flying, 2 formed), byte 2 the
// formed state's step, byte 4 the figure's number.
namespace figure {
constexpr int kActive = 0;
constexpr int kState = 1;
constexpr int kFormStep = 2;
constexpr int kNumber = 4;
}  // namespace figure

// The figures' constant tables, one entry per figure.
extern const uint8_t* const opening_velocity[kOpeningFigures];
extern const uint8_t* const opening_start[kOpeningFigures];
extern const uint8_t* const opening_anim[kOpeningFigures];
extern const uint8_t* const opening_path[kOpeningFigures];
extern const uint8_t* const opening_form_anim[3];
extern const uint8_t opening_form_codes[4];

void tr_opening_start();
void tr_opening_setup();
void tr_opening_run();
void tr_opening_timer();
void tr_opening_figures();
void tr_opening_sprites();
// The figure in x.
void tr_figure_setup();
void tr_figure_fly();
void tr_opening_form();
void tr_figure_form();
void tr_figure_follow();

}  // namespace pellam
