// Our own tables for the stage's screens: the spawn scripts of the sixteen
// stages, the GO prompt's script and texts, the route map's picture, label
// and caption, the stage-clear panel's texts, and the status panels' frame
// texts, extend banners and equipment icons beyond the rows the program
// gives. Texts are records of a column byte, a row byte and an attribute word
// followed by a word text (words are tile numbers; 0x4040 ends, 0x2F2F starts
// a new line), kept as 16-bit words in host order.
#pragma once
#include <cstdint>

namespace tallowmere {

// One 16-byte entry of a stage's spawn script, as the interpreter reads it.
// For a routine call (kind 24) the last four bytes hold the routine's id.
struct SpawnEntryData {
    uint16_t position;  // camera X that takes the entry; negative ends the script
    uint16_t x, y, depth;
    uint16_t type;
    uint8_t kind, camera, parameter, condition;
    uint16_t word72;
};
static_assert(sizeof(SpawnEntryData) == 16);

// Routine ids of the kind-24 entries (the program's table of them).
constexpr uint16_t kSpawnRoutineTimerRaise = 0;  // the stage time raised to the entry's X low byte
constexpr uint16_t kSpawnRoutinePromptOff = 1;   // the GO prompt held off for the rest of the stage

// The script of stage 0-15, ending with a negative position; a number past
// the stages takes the short stages' script (kDemonstrationScript, the
// second and third demonstrations'), but kFirstDemonstrationScript, the
// first demonstration's own on stage 4's ground.
const SpawnEntryData* spawn_script_data(int32_t stage);
constexpr int32_t kDemonstrationScript = 16;
constexpr int32_t kFirstDemonstrationScript = 17;

// The GO prompt: steps of 8 bytes (frames, three unused bytes, the text
// record's address as a long, filled in at start-up by the program), and the
// clearing record. The frame counts are the program's; texts ours.
const uint16_t* go_prompt_text(int32_t step);  // the record shown by step n, null past the last
const uint16_t* go_prompt_clear_text();

// The route map: a 6 x 5 picture of word codes (row by row), the label's
// eight cell codes (two a column, four columns), the caption record and the
// caption of stage 0-15 (each a 2x2 word-text record).
extern const uint16_t kRouteMapPicture[5][6];
extern const uint16_t kRouteMapLabel[8];
const uint16_t* route_map_caption();
const uint16_t* route_map_stage_caption(int32_t stage);

// The stage-clear panel: the caption of stage 0-15, the fixed text, the
// class name of class 0-7 (each a 2x2 word-text record).
const uint16_t* bonus_stage_caption(int32_t stage);
const uint16_t* bonus_panel_text();
const uint16_t* bonus_class_name(int32_t cls);

// The status panels: the two-player frame record, each player's frame
// record (0-2, with three panels or two), the nine banner code words of each
// player (the cell below each takes the code + 16), and the first tiles and attributes of the weapon and armour icons
// by class and level (the program's class 0 weapon row included).
const uint16_t* panel_two_player_frame();
const uint16_t* panel_player_frame(int32_t player, bool three_panels);
extern const uint16_t kExtendBanner[3][9];
extern const uint16_t kWeaponIconTiles[5][8], kWeaponIconAttributes[5][8];
extern const uint16_t kArmourIconTiles[5][8], kArmourIconAttributes[5][8];

}  // namespace tallowmere
