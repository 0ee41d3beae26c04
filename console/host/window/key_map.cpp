/*
 * Holds the built-in key bindings and merges a text file's bindings over them. Loading reads the
 * file and passes its text to the parser, which checks every line before it touches the caller's
 * map, so a refused file leaves the map as it was. One table of names serves both directions, from
 * text to binding and back for messages and listings.
 */
#include "console/host/window/key_map.h"

#include <fstream>
#include <sstream>

#include "console/input/pad.h"

namespace console::host {

namespace {

struct Target {
    const char* name;
    KeyAction action;
    uint32_t buttons;
};

constexpr Target kTargets[] = {
    {"SELECT", KeyAction::Button, ctrl::kSelect},     {"START", KeyAction::Button, ctrl::kStart},
    {"UP", KeyAction::Button, ctrl::kUp},             {"RIGHT", KeyAction::Button, ctrl::kRight},
    {"DOWN", KeyAction::Button, ctrl::kDown},         {"LEFT", KeyAction::Button, ctrl::kLeft},
    {"L", KeyAction::Button, ctrl::kL},               {"R", KeyAction::Button, ctrl::kR},
    {"TRIANGLE", KeyAction::Button, ctrl::kTriangle}, {"CIRCLE", KeyAction::Button, ctrl::kCircle},
    {"CROSS", KeyAction::Button, ctrl::kCross},       {"SQUARE", KeyAction::Button, ctrl::kSquare},
    {"fullscreen", KeyAction::Fullscreen, 0},         {"screenshot", KeyAction::Screenshot, 0},
    {"quit", KeyAction::Quit, 0},
};

// The match is case-sensitive, and the pointer leads into the static table, so it stays valid.
const Target* find_target(const std::string& name) {
    for (const Target& t : kTargets)
        if (name == t.name) return &t;
    return nullptr;
}

bool same_target(const KeyBinding& b, const Target& t) {
    return b.action == t.action && b.buttons == t.buttons;
}

const char* target_name(const KeyBinding& b) {
    for (const Target& t : kTargets)
        if (same_target(b, t)) return t.name;
    return "?";
}

// Stripping "\r" lets files with CRLF line ends parse, as the file is opened in binary mode and
// getline removes only the "\n".
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

KeyMap default_key_map() {
    auto b = [](const char* key, uint32_t buttons) { return KeyBinding{key, KeyAction::Button, buttons}; };
    return {
        b("Up", ctrl::kUp),          b("Down", ctrl::kDown),         b("Left", ctrl::kLeft),
        b("Right", ctrl::kRight),    b("Z", ctrl::kCross),           b("X", ctrl::kCircle),
        b("A", ctrl::kSquare),       b("S", ctrl::kTriangle),        b("Q", ctrl::kL),
        b("W", ctrl::kR),            b("Return", ctrl::kStart),      b("Right Shift", ctrl::kSelect),
        {"F11", KeyAction::Fullscreen, 0}, {"F12", KeyAction::Screenshot, 0}, {"Escape", KeyAction::Quit, 0},
    };
}

// The map goes in holding the bindings to start from and comes out merged; error is written
// without a null check, so it must point to a string.
bool parse_key_map(const std::string& text, const KnownKey& known, KeyMap* map, std::string* error) {
    KeyMap from_file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto refuse = [&](const std::string& why) {
        *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // A '#' cuts the line wherever it stands, even inside a key name.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        line = trim(line);
        if (line.empty()) continue;
        // Only the first gap separates, so key names may contain spaces: "START  Right Shift"
        // gives the target START and the key "Right Shift".
        const size_t gap = line.find_first_of(" \t");
        if (gap == std::string::npos) return refuse("'" + line + "' names no key");
        const std::string target = line.substr(0, gap);
        const std::string key = trim(line.substr(gap));
        const Target* t = find_target(target);
        if (t == nullptr) return refuse("unknown button or action '" + target + "'");
        if (!known(key)) return refuse("unknown key '" + key + "'");
        // Only a repeated key is refused. Two lines may give the same target different keys, and
        // both bindings are kept.
        for (const KeyBinding& b : from_file)
            if (b.key == key) return refuse("the key '" + key + "' is already bound to " + target_name(b));
        from_file.push_back({key, t->action, t->buttons});
    }
    KeyMap out;
    for (const KeyBinding& d : *map) {
        bool replaced = false;
        // An existing binding goes if the file reuses its key or its target. With the defaults,
        // "CROSS X" removes both Z for CROSS and X for CIRCLE, which leaves CIRCLE without a key
        // until the file binds it.
        for (const KeyBinding& f : from_file)
            if (f.key == d.key || (f.action == d.action && f.buttons == d.buttons)) replaced = true;
        if (!replaced) out.push_back(d);
    }
    out.insert(out.end(), from_file.begin(), from_file.end());
    *map = std::move(out);
    return true;
}

bool load_key_map(const std::string& path, const KnownKey& known, KeyMap* map, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the key map '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse_key_map(text.str(), known, map, error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

std::string format_key_map(const KeyMap& map) {
    std::string out;
    for (const KeyBinding& b : map) {
        std::string name = target_name(b);
        // The longest names in the table have 10 letters, so a width of 11 lines up the keys and
        // leaves at least one space, which the parser needs as the gap.
        name.resize(std::max<size_t>(name.size(), 11), ' ');
        out += name + b.key + "\n";
    }
    return out;
}

}  // namespace console::host
