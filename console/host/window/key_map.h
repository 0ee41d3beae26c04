// The keyboard map of the window back end: which host key stands for which
// pad button, and the keys of the window itself (fullscreen, screenshot,
// quit). Keys are named as SDL names them ("Up", "Return", "Left Shift", "Z").
//
// A key-map file (--keys FILE) changes the default map, one binding a line:
//
//     # comment (a '#' starts one anywhere on a line)
//     CROSS     Z
//     CIRCLE    X
//     START     Return
//     fullscreen F11
//
// The first word is a pad button (SELECT START UP RIGHT DOWN LEFT L R TRIANGLE
// CIRCLE CROSS SQUARE) or an action (fullscreen, screenshot, quit); the rest
// of the line is the key's name. A target the file names loses its default
// keys and has the file's (several lines give it several keys); the targets
// the file does not name keep theirs. A key may stand for one target only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace console::host {

enum class KeyAction { Button, Fullscreen, Screenshot, Quit };

struct KeyBinding {
    std::string key;      // the key's name, as SDL names it
    KeyAction action = KeyAction::Button;
    uint32_t buttons = 0; // console::ctrl bits, for KeyAction::Button
    bool operator==(const KeyBinding&) const = default;
};

using KeyMap = std::vector<KeyBinding>;

// Whether a key name is known (the back end asks SDL).
using KnownKey = std::function<bool(const std::string& name)>;

// The map a person expects: the arrows, Z X A S for CROSS CIRCLE SQUARE
// TRIANGLE, Q and W for L and R, Return for START, Right Shift for SELECT,
// F11 fullscreen, F12 screenshot, Escape quit.
KeyMap default_key_map();

// Applies a key-map file's text to *map. False, with "line N: ..." in *error,
// for a line that is not a binding, names an unknown target or key, or binds
// a key twice; *map is then unchanged.
bool parse_key_map(const std::string& text, const KnownKey& known, KeyMap* map, std::string* error);
// The same for a file; a file that cannot be read is refused too.
bool load_key_map(const std::string& path, const KnownKey& known, KeyMap* map, std::string* error);

// The map as text, one binding a line, in the file's own format (for --help).
std::string format_key_map(const KeyMap& map);

}  // namespace console::host
