// The keyboard map: the default a person expects, the --keys file's format,
// the refusal of a bad line with its number, and the map as --help lists it.
#include "console/host/window/key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "console/input/pad.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::host;
namespace ctrl = console::ctrl;

// The KnownKey handed to the parser in these tests. SDL answers SDLK_UNKNOWN for a name it cannot
// resolve, and that turns a line such as "START NoSuchKey" into a refused one.
bool sdl_knows(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

// Takes the first Button binding with exactly this key name. 0 means that no button has the key,
// which is also the answer for a key bound to fullscreen, screenshot or quit.
uint32_t buttons_of(const KeyMap& map, const std::string& key) {
    for (const KeyBinding& b : map)
        if (b.key == key && b.action == KeyAction::Button) return b.buttons;
    return 0;
}

// Both fields must match exactly, so the window actions are asked for with buttons 0, the value
// the field has by default.
int keys_for(const KeyMap& map, KeyAction action, uint32_t buttons) {
    int n = 0;
    for (const KeyBinding& b : map) n += b.action == action && b.buttons == buttons;
    return n;
}

TEST(KeyMap, DefaultMapsEveryButtonOnceToAKeySdlKnows) {
    const KeyMap map = default_key_map();
    // Because keys_for compares the whole bit set, a binding that joined two buttons would count
    // for neither of them here.
    const uint32_t all[] = {ctrl::kSelect, ctrl::kStart,    ctrl::kUp,     ctrl::kRight, ctrl::kDown,  ctrl::kLeft,
                            ctrl::kL,      ctrl::kR,        ctrl::kTriangle, ctrl::kCircle, ctrl::kCross, ctrl::kSquare};
    for (uint32_t b : all) EXPECT_EQ(keys_for(map, KeyAction::Button, b), 1) << std::hex << b;
    for (KeyAction a : {KeyAction::Fullscreen, KeyAction::Screenshot, KeyAction::Quit})
        EXPECT_EQ(keys_for(map, a, 0), 1);
    for (const KeyBinding& b : map) EXPECT_TRUE(sdl_knows(b.key)) << b.key;
    EXPECT_EQ(buttons_of(map, "Up"), ctrl::kUp);
    EXPECT_EQ(buttons_of(map, "Return"), ctrl::kStart);
}

TEST(KeyMap, FileRebindsTheTargetsItNamesAndKeepsTheRest) {
    KeyMap map = default_key_map();
    std::string error;
    // Two CROSS lines add up instead of the second replacing the first. "Left Shift" shows that a
    // key name may contain blanks, and "Space   # jump" that the blanks before a comment are not
    // part of it. A default key gives way to the file without an error, unlike a key the file
    // itself binds twice.
    ASSERT_TRUE(parse_key_map("# my keys\n"
                              "CROSS  Space   # jump\n"
                              "CROSS  K\n"
                              "\n"
                              "SELECT Left Shift\n"
                              "CIRCLE Z\n"      // Z was CROSS's default key
                              "quit   Q\n",     // Q was L's default key
                              sdl_knows, &map, &error))
        << error;
    EXPECT_EQ(buttons_of(map, "Space"), ctrl::kCross);
    EXPECT_EQ(buttons_of(map, "K"), ctrl::kCross);
    EXPECT_EQ(keys_for(map, KeyAction::Button, ctrl::kCross), 2);
    EXPECT_EQ(buttons_of(map, "Left Shift"), ctrl::kSelect);
    EXPECT_EQ(buttons_of(map, "Right Shift"), 0u);     // SELECT's default key is gone
    EXPECT_EQ(buttons_of(map, "Z"), ctrl::kCircle);
    EXPECT_EQ(buttons_of(map, "X"), 0u);              // CIRCLE's default key is gone
    // A target can end up with no key at all: L gets no substitute for Q, and the parse still
    // succeeds.
    EXPECT_EQ(keys_for(map, KeyAction::Button, ctrl::kL), 0);  // its only key went to quit
    EXPECT_EQ(keys_for(map, KeyAction::Quit, 0), 1);
    EXPECT_EQ(buttons_of(map, "Up"), ctrl::kUp);       // not named: kept
    EXPECT_EQ(keys_for(map, KeyAction::Fullscreen, 0), 1);
}

struct BadFile {
    const char* text;
    const char* error;  // the message starts so
};

TEST(KeyMap, BadLineIsRefusedWithItsNumberAndChangesNothing) {
    const BadFile cases[] = {
        {"CROSS Z\nCROSS\n", "line 2: 'CROSS' names no key"},
        {"# c\n\nJUMP Space\n", "line 3: unknown button or action 'JUMP'"},
        {"cross Space\n", "line 1: unknown button or action 'cross'"},
        {"START NoSuchKey\n", "line 1: unknown key 'NoSuchKey'"},
        {"CROSS Space\nCIRCLE Space\n", "line 2: the key 'Space' is already bound to CROSS"},
        {"UP Up\r\nDOWN Down\r\nLEFT\r\n", "line 3: 'LEFT' names no key"},
    };
    for (const BadFile& c : cases) {
        KeyMap map = default_key_map();
        std::string error;
        EXPECT_FALSE(parse_key_map(c.text, sdl_knows, &map, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(map, default_key_map()) << c.text;
    }
}

TEST(KeyMap, LoadNamesTheFileAndTheLine) {
    const std::string dir = harness::temp_dir("keys");
    const std::string path = dir + "/keys.txt";
    const std::string text = "CROSS Space\nSTART Bogus Key\n";
    harness::write_file(path, text.data(), text.size());
    KeyMap map = default_key_map();
    std::string error;
    EXPECT_FALSE(load_key_map(path, sdl_knows, &map, &error));
    EXPECT_EQ(error, path + ": line 2: unknown key 'Bogus Key'");
    // For a file that cannot be read only the name is looked for in the message, which leaves the
    // rest of the wording free.
    EXPECT_FALSE(load_key_map(dir + "/none.txt", sdl_knows, &map, &error));
    EXPECT_NE(error.find("none.txt"), std::string::npos);
    EXPECT_EQ(map, default_key_map());
}

TEST(KeyMap, ListedMapReadsBackAsTheSameMap) {
    KeyMap changed = default_key_map();
    std::string error;
    ASSERT_TRUE(parse_key_map("SELECT Left Shift\nscreenshot P\n", sdl_knows, &changed, &error)) << error;
    const std::string listed = format_key_map(changed);
    // The key names line up in one column: the target is padded to ten characters, the length of
    // "fullscreen" and "screenshot", and a blank follows.
    EXPECT_NE(listed.find("SELECT     Left Shift\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("CROSS      Z\n"), std::string::npos) << listed;
    KeyMap again;  // every target is named by the list, so nothing of the start map stays
    ASSERT_TRUE(parse_key_map(listed, sdl_knows, &again, &error)) << error;
    // The order of the bindings may differ after reading back, so the maps are compared by size
    // and membership. As a key stands for one target only, no binding occurs twice and the two
    // checks together mean equal content.
    EXPECT_EQ(again.size(), changed.size());
    for (const KeyBinding& b : changed) {
        bool found = false;
        for (const KeyBinding& a : again) found = found || a == b;
        EXPECT_TRUE(found) << b.key;
    }
}

}  // namespace
