// Pad scripts: a small text of frame numbers and pad changes that the headless
// back end plays from the first frame of a run (console/README.md, "Pad scripts").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console {

// One change of the pad at a vertical blank (counted from the start of the run;
// 0 = before the first one).
struct PadEvent {
    enum class Kind : uint8_t { Hold, Release, Stick, ReleaseAll };
    uint32_t vblank = 0;
    Kind kind = Kind::Hold;
    uint32_t buttons = 0;  // Hold, Release
    uint8_t x = 128;       // Stick
    uint8_t y = 128;
};

// Parses a script into its changes, in the order they apply; the last one is
// the script's end (every button up, the stick centred). False, with a message
// naming the line, for a script that is not well formed; `events` is then
// left empty.
bool parse_pad_script(const std::string& text, std::vector<PadEvent>* events, std::string* error);
// The same for a file.
bool load_pad_script(const std::string& path, std::vector<PadEvent>* events, std::string* error);

// The button bits of a name ("CROSS"), or of a number ("0x10000"); 0 when the
// word names no button.
uint32_t pad_button_bits(const std::string& word);

}  // namespace console
