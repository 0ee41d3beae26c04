// What the lobby's screen tests share: a console run over the test disc's
// pack with the fake module attached, the window resources and "MENU.MES"
// loaded, the font module started and the system font open; pad 0's words
// for one update; the records a draw writes; and the picture of the sprite
// manager's layers (a PNG when SHELF_PICTURES_DIR names a folder).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "console/kernel/modules.h"
#include "console/text/font.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/text/system_font.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "tools/testdisc/test_disc.h"

namespace lobbytest {

inline void start_font_module() {
    const int id = console::LoadModule(console::font::kFontModulePath, 0, nullptr);
    ASSERT_GE(id, 0);
    int status = 0;
    ASSERT_GE(console::StartModule(id, 0, nullptr, &status, nullptr), 0);
}

// The body runs with everything the lobby's screens draw with.
inline void with_lobby_screen(int32_t display_mode, const std::function<void()>& body) {
    window_test::with_windows(display_mode, [&](CWindowMng&) {
        fake_game::reset();
        game_interface_attach();
        settings_set_display_mode(display_mode);
        start_font_module();
        CSharedRef<CSystemFont> font;
        font->Open();
        ASSERT_TRUE(font->IsOpen());
        CSharedRef<CMessageManager> mm;
        mm->display_mode = display_mode == 2 ? kMesDisplayRotated : kMesDisplayNormal;
        SystemDataRef sd;
        sd->localPlayer = 0;
        body();
        font->Close();
    });
}

// Pad 0 for the next update: newly pressed and repeating bits.
inline void pad(int32_t pressed, int32_t repeat = 0) {
    key_states[0].pressed = pressed;
    key_states[0].repeat = repeat;
}

inline std::u16string u16(const uint16_t* s) {
    std::u16string out;
    for (; s != nullptr && *s != 0; ++s) out.push_back(static_cast<char16_t>(*s));
    return out;
}

inline std::u16string ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

}  // namespace lobbytest
