// The window's key map (--keys FILE): any text applied to the default map is
// a map or is refused with a message naming the line, and a refusal leaves
// the map as it was. A map taken binds each key once and only known keys,
// and its own text (the form --help prints) read onto the default map gives
// the same map back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "console/host/window/key_map.h"
#include "fuzz/support/require.h"

namespace {

using console::host::KeyBinding;
using console::host::KeyMap;

// The keys the back end's key library knows, as far as these inputs go: the
// default map's, the function keys, a few named ones and every printable
// character.
bool known(const std::string& name) {
    static const std::set<std::string> names = [] {
        std::set<std::string> s = {"Space", "Tab", "Backspace", "Left Shift", "Left Ctrl", "Right Ctrl",
                                   "Keypad 8", "Keypad 2", "Keypad 4", "Keypad 6", "Page Up", "Page Down"};
        for (const KeyBinding& b : console::host::default_key_map()) s.insert(b.key);
        for (int i = 1; i <= 12; ++i) s.insert("F" + std::to_string(i));
        return s;
    }();
    if (name.size() == 1) return name[0] > ' ' && name[0] < 0x7F;
    return names.count(name) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const KeyMap defaults = console::host::default_key_map();
    KeyMap map = defaults;
    std::string error;
    if (!console::host::parse_key_map(text, known, &map, &error)) {
        require(map == defaults, "a refused key map changed the map");
        require(error.rfind("line ", 0) == 0, "a refusal names no line");
        return 0;
    }
    std::set<std::string> keys;
    for (const KeyBinding& b : map) {
        require(!b.key.empty() && known(b.key), "a binding of an unknown key");
        require(keys.insert(b.key).second, "a key bound twice");
    }

    KeyMap again = defaults;
    require(console::host::parse_key_map(console::host::format_key_map(map), known, &again, &error),
            "the map's own text is refused");
    require(again == map, "the map's own text reads back as another map");
    return 0;
}
