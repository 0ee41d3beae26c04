// The screens of the attract cycle that are not fights: the title sequence
// (attract mode 1), the title screen that waits for START (also behind the
// title menu), and the high-score screen (attract mode 7), with their files,
// objects and the prompt's blink.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int16_t kTitleScreenFrames = 1500;
constexpr int16_t kHighScoreFrames = 180;
constexpr uint8_t kTitleLightType = 113;

// The title list ("host0:galvo\char\g_titleu.rom") and the high-score list
// ("host0:galvo\char\g_rank.dat") load into the first side buffer.
constexpr const char* kTitleFileName = "host0:galvo\\char\\g_titleu.rom";
constexpr const char* kRankFileName = "host0:galvo\\char\\g_rank.dat";

// 2: the high-score list and the palettes; 0: the sound banks refreshed
// (with the sound-bank byte 0 during the call), the title list, the
// palettes, the title data and images; any other kind loads nothing. The
// screen-object data pointers are set in every case.
void flow_screen_files_load(int32_t kind);
// Colour `index` (0-15, 0 clear) of every 16-colour row of layer 2's palette
// sets on the title and high-score screens: the backdrop block's colours.
uint16_t backdrop_colour(int index);

// The title screen: display off, the attract reset, the scroll origins,
// scene reset, and by the edition's title form (screen_forms.h) the two
// lights (sub-types 2 and 3), the three type-18 lights, unless kind 1 the
// type-41 objects; the title caption, layer order 0x3120, text slot 8, three
// frames, display on.
void title_screen_setup(int32_t kind);
// The title screen for 1500 frames: START after the first four frames opens
// the shell's play-mode scene while the exit request is set (a choice hands
// the task to the title menu; none sets the request again) and raises the
// quit request while it is clear. At the end mode 4, phase 0. Kind 9 sets
// the exit request first. The edition's form may add a fast fade-in after
// the set-up.
void title_screen_run(int32_t kind);
// The title screen's objects, the scene drawn, one frame slept.
void title_screen_frame();
// The title screen's objects and the scene, without the sleep.
void title_screen_draw();
// The prompt: shown 60 frames, hidden 30; its script written every call.
void prompt_blink();

// Attract mode 1: the title sequence's phase of this frame.
void title_sequence_step();
// Attract mode 7: the high-score screen's phase of this frame.
void high_score_step();
// The caption and the first five entries of the high-score table shown.
void high_score_table_draw();
// The scroll words of the three scrolling layers to 0, then three frames.
void scroll_origins_reset();

// Every live record of the effect pool whose type is one of the `count`
// types, each made current before its routine runs (the title light's, a
// title object's or the type table's): the body of each edition's title
// runners (screen_forms.h).
void title_types_run(const uint8_t* types, int count);
// An object of the effect pool for the title: in use, its type, sub-type and
// draw layer, fixed to the screen at (x, y); null when the pool is full.
EffectObject* title_object_spawn(uint8_t type, uint8_t sub_type, int16_t x, int16_t y, uint8_t layer);
// The routine of type 113, the title light (on the current effect object).
void title_light_object();

// The prompt's blink counter and whether it is shown.
struct PromptBlink {
    int8_t counter;
    uint8_t shown;
};
extern PromptBlink prompt_state;

// The three type-18 lights of the title (null when a spawn failed).
extern EffectObject* title_light_table[3];
// What the editions' title forms share: the three type-18 lights at
// (192, 420) in one colour drawn from `colours` by a random byte, kept in
// `title_light_table`; and their stand: the step flag 255, the 16 colours
// of their palette row cleared, each on sub-type 255 with its y cut to its
// low byte.
void title_type18_spawn(const uint8_t colours[16]);
void title_type18_stand();
// The title's spawn list: the backdrop's two placed pictures.
void title_backdrop_spawn();
// The title's data (our own): the first `words_a` words of `title_data_a`
// (the rest 0) and the whole of `title_data_b`.
void title_data_fill(int words_a);

// The table the high-score screen shows (six entries, the best first).
extern const EngineScoreEntry* high_score_display;

// The title's data (our own, filled by the GALVO form of the title data
// copy) and its two palette tables.
constexpr int kTitleDataWordsA = 2410;
constexpr int kTitleDataWordsB = 7104;
extern uint32_t title_data_a[kTitleDataWordsA];
extern uint32_t title_data_b[kTitleDataWordsB];

}  // namespace galvo
