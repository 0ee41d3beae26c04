// The panels' and the battle menu's messages, by number: text scripts of our
// own (the game's own texts are tile codes of its data), each written into
// the text entries of its side's panel or of the menu.
#pragma once
#include <cstdint>

namespace galvo {

// Message numbers.
enum PanelMessage : int {
    kMessageRest = 0,       // + side: the side's panel blanked
    kMessageJoin = 2,       // + side: the join prompt
    kMessageGameOver = 4,   // + side
    kMessageContinue = 10,  // + side
    kMessageMenuFirst = 20, // the menu's caption and its four items, the yes/no line
    kMessageMenuLast = 25,
    kMessageCounters0 = 44, // the counters' captions (play modes 0 and 1)
    kMessageCounters1 = 77,
};
constexpr int kPanelMessages = 80;

// The script of message n of table 0 or 1 (null for a number it has none
// of).
const uint8_t* panel_message_script(int32_t table, int32_t n);

// Text entries: each side's panel, the menu, the name entry.
constexpr int kPanelEntries[2] = {160, 176};
constexpr int kPanelEntryCount = 16;
constexpr int kMenuEntries = 192;
constexpr int kMenuEntryCount = 37;
constexpr int kNameEntries[2] = {306, 310};

}  // namespace galvo
