// The ending scene of a one-player run and the staff roll:
//
// - `ending_scene_step`, by the flow's detail word: the set-up (the layer
//   order, the scene reset, the ending's file, the pose object, the ending
//   character's music, 900 frames), the 900 frames, the fade out and the
//   flow's next sub-step;
// - its objects: the picture in two parts (type 114), the character's pose
//   (type 87, driving the ending's fighter record through its pose
//   animation and the character's event routine) and the two companion
//   pictures (type 88); the ending's own runner calls them, the effect type
//   table leaves them empty;
// - `staff_roll_step`: the staff-roll script drawn into text entries 31-399
//   of the text layer, one line of scroll every 3 frames, one command every 8
//   lines.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

// ---- The ending scene ------------------------------------------------------

constexpr int16_t kEndingFrames = 900;
constexpr uint8_t kEndingScreen = 18;
constexpr uint8_t kEndingGatherScreen = 19;
constexpr int32_t kEndingFadeSpeed = 3;
constexpr int16_t kEndingPoseWait = 120;
constexpr uint8_t kTypeEndingPicture = 114, kTypeEndingPose = 87, kTypeEndingCompanion = 88;

// The ending character's music code and pose, by character.
constexpr uint8_t kEndingMusic[12] = {1, 2, 3, 5, 4, 6, 7, 8, 12, 11, 9, 10};
struct EndingPose {
    int16_t x, y;
    uint8_t animation, variant;
    char event;  // the pose's event routine, 'A' to 'F'
};
constexpr EndingPose kEndingPoses[12] = {
    {192, 92, 41, 1, 'A'}, {192, 88, 38, 0, 'B'}, {194, 88, 38, 0, 'B'}, {192, 93, 40, 0, 'B'},
    {192, 92, 41, 1, 'A'}, {192, 92, 40, 1, 'C'}, {192, 92, 39, 0, 'B'}, {190, 92, 39, 0, 'D'},
    {192, 92, 32, 1, 'A'}, {192, 92, 32, 1, 'E'}, {184, 92, 39, 1, 'F'}, {192, 94, 32, 0, 'B'},
};
// The bob of event routine D: 224 sin(2 pi k / 32 + pi / 2), rounded.
extern const int16_t kEndingBob[32];

// The ending's file and where its three blocks lie: the first offset from
// the file's start, the other two from the first block.
constexpr const char* kEndingFile = "host0:galvo\\char\\g_endh.dat";
constexpr uint32_t kEndingBlockOffsets[3] = {0x100, 0x100, 0x300};

struct EndingState {
    uint8_t second_side;      // set by the flow: the ending's fighter is side 1's record
    const uint8_t* blocks[3]; // the file's three blocks (null: not in the file)
    int32_t file_bytes;       // bytes of the file read
    uint8_t pending_sound;    // event routines E and F
    uint8_t bob_phase;        // event routine D
    uint8_t last_seen;        // the pose's last frame has been reached
};
extern EndingState ending_state;

// The ending's fighter record (side 1's when `second_side` is set).
FighterRecord& ending_fighter();

void ending_scene_step();
void ending_load();
void ending_palette_setup();
void ending_palette_gather();
void ending_pose_fighter_setup(uint8_t animation, uint8_t variant);
void ending_text_reset();
// The three types' routines on `current_effect()`.
void ending_effect87();
void ending_effect88();
void ending_effect114();
// The event routine `kind` ('A' to 'F') of the pose on the ending's fighter.
void ending_pose_event(char kind);

// ---- The staff roll --------------------------------------------------------

constexpr int kRollFirstEntry = 31;
constexpr int16_t kRollLineRow = 256;
constexpr int16_t kRollHideRow = 8;
constexpr uint8_t kRollDivider = 3;
constexpr uint8_t kRollLines = 8;
constexpr size_t kRollCommandBytes = 30;  // the "*", "$" and "^" commands
constexpr int kRollHeaderCells = 37;

struct StaffRoll {
    uint8_t reload;      // the frame divider's reload (3)
    int16_t scroll;      // counts down one a line of scroll
    uint8_t state, sub_state;
    uint8_t attribute;   // of the text lines
    uint8_t divider;     // frames to the next line of scroll
    uint8_t lines;       // lines of scroll to the next command
    uint8_t moved;       // set in the frames the text moved
    const uint8_t* script;
    size_t size;         // bytes of the script
    size_t at;           // the next command
    uint8_t used[kTextEntries];  // the entry is the roll's
};
extern StaffRoll staff_roll;
// Raised by the script's end.
extern uint8_t text_roll_done;

// The roll's script: ours by default. A script runs to its "@" or to the end
// of its bytes, whichever comes first.
void staff_roll_script_set(const uint8_t* script, size_t size);
const uint8_t* staff_roll_script();
size_t staff_roll_script_bytes();
extern const uint8_t staff_roll_header[kRollHeaderCells];
// The roll's message block (its "$" command) each edition's program gives
// (GALVO's in games/galvo/program/ending/): the codes drawn as 8x8 glyphs
// from (128, 248), 255 an empty cell, 254 the next line.
struct StaffRollMessage {
    const uint8_t* codes;
    size_t cells;
};
StaffRollMessage staff_roll_message();

void staff_roll_step();
// One command of the script at the roll's position.
void staff_roll_command();
// A glyph on the first free entry from 31 up; false when every one is taken.
bool staff_roll_glyph(int16_t x, int16_t row, uint16_t code, uint8_t attribute, int8_t page);

}  // namespace galvo
