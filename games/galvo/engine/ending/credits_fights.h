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
// The credits' files read and stored: the font (uploaded at (640, 256)), the
// edition's colour file and its four stages, each stored into its slot
// (credits_stage_store); the stage buffer is zeroed before each stage, so a
// short file stores zeros past its end. Nothing waits (the screen is made
// ready before).
void credits_files_load();
// Slot n's stage shown with stage number `stage`: both layers built from
// its maps on both buffers, its 2048 bytes of colours from colour 512 on.
void credits_slot_show(int32_t n, uint8_t stage);
// Slot n's stored cells and maps (768 + 4096 + 1024 bytes).
const uint8_t* credits_slot(int32_t n);
constexpr uint32_t kCreditsSlotBytes = 768 + 4096 + 1024;
// Slot n's 1024 stored colours (2048 bytes of the credits' colour file).
const uint16_t* credits_slot_colours(int32_t n);
constexpr int kCreditsSlotColours = 1024;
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
