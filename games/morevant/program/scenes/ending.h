// The ending (game mode 11): twelve scripted segments of recorded play, each
// followed by an interlude screen (a picture, a text, a fade), then the
// final sequence, which never returns. At the ending's start the shell's
// play recorder takes the final score and the game's end; on every call the
// shell is asked to save the system data and told of game event 5.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kEndingSegment = 0x1FC7;
constexpr uint8_t kEndingSegments = 12;
// ROM bank 00, by segment: the interlude task's parameter, its picture and
// its main-screen designation.
constexpr uint32_t kInterludeParameters = 0xB52E, kInterludePictures = 0xB53A, kInterludeScreens = 0xB546;
// The eight map words written at $7F:9614 in the interlude after segment 8:
// "THE END?" in the text tiles (ASCII code + 0x2000, palette 0 of BG3).
extern const uint16_t kSegment8Words[8];

// The shell calls of the ending (a test puts its own).
struct EndingShellCalls {
    void (*request_save)();
    void (*event)(int32_t event, int32_t value);
    void (*note_score)(int32_t player);
    void (*note_game_end)();
};
extern EndingShellCalls ending_shell;

void xr_ending_mode();

}  // namespace morevant
