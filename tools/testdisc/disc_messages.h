// The test disc's message files: the four fixed files of the message manager
// with texts of our own at the message numbers the menus use, and "Not used"
// at the numbers no screen shows. The fonts they are drawn with are
// disc_font.h's.
#pragma once
#include <string>
#include <vector>

#include "tools/testdisc/disc_font.h"

namespace testdisc {

// Message counts of the files: the menus' (the button guide names numbers up
// to 123), the key configuration's and the save prompts'.
constexpr int kMenuMessages = 124;
constexpr int kControlsMessages = 37;
constexpr int kSaveMessages = 40;

// The texts of "MENU.MES", "CONTROLS.MES" and "SAVEMES.MES" (or, rotated,
// "SAVEMES_V.MES"), in message order, in the form mes_codes takes.
std::vector<std::string> menu_texts();
std::vector<std::string> controls_texts();
std::vector<std::string> save_texts(bool rotated);

}  // namespace testdisc
