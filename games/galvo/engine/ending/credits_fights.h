// The credits over four computer fights on the ending stages (the round-lost
// flag set): the ending character and one opponent on each stage for 1128
// frames with the staff roll over them.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kCreditsStages = 4;
constexpr int16_t kCreditsStageFrames = 1128;

// The credits area (font, colours and the four stage slots) zeroed.
void credits_area_clear();

struct CreditsState {
    int16_t stage;     // 0-3, 4 when done
    uint8_t opponent;
    uint8_t fade_flag;
};
extern CreditsState credits_state;

void credits_fights_frame();
void credits_skip_check();
void credits_stage_store(int32_t slot);
void credits_stage_start();
void credits_fight_step();
void credits_fighters_setup(uint8_t side0, uint8_t side1);
// The ending character's partner in the credits' fights, drawn on the first
// stage. Each edition's program gives it (GALVO's in
// games/galvo/program/ending/).
uint8_t credits_partner_pick(uint8_t character);
// The credits' colour file (2048 bytes a stage) and the four stage files of
// slots 0 to 3, by development name; each edition's program gives them.
struct CreditsFiles {
    const char* colours;
    const char* stages[4];
};
const CreditsFiles& credits_files();

}  // namespace galvo
