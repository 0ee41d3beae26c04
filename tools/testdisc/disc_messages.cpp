#include "tools/testdisc/disc_messages.h"

#include <string>

#include "tools/testdisc/disc_font.h"
#include "tools/testdisc/mes_writer.h"
#include "tools/testdisc/test_disc.h"

namespace testdisc {

namespace {

struct Known {
    int id;
    const char* text;
};

// The numbers no screen of the modules shows get this text, so that every
// message of a file reads as a word.
constexpr const char* kUnused = "Not used";

std::vector<std::string> numbered(int count, std::initializer_list<Known> known) {
    std::vector<std::string> texts(static_cast<size_t>(count), kUnused);
    for (const Known& k : known) texts.at(static_cast<size_t>(k.id)) = k.text;
    return texts;
}

}  // namespace

std::vector<std::string> menu_texts() {
    return numbered(kMenuMessages,
                    {// The pause menu's items, in the order of its list.
                     {0, "Resume"}, {1, "Display"}, {2, "Sound"}, {3, "Controls"}, {4, "End game"},
                     {5, "Quit game"},
                     // The play-mode menu's items. 27, 9, 28, 29 and 31 are
                     // only in the fighting games' list (GALVO's and QV2's),
                     // named as their title menu names the plays they start:
                     // arcade, the wireless versus, training, the special
                     // play and the edition program.
                     {7, "New game"}, {8, "Wireless game"}, {9, "Wireless versus"}, {10, "Continue"},
                     {27, "Arcade"}, {28, "Training"}, {29, "Special"}, {31, "Edition"},
                     // The button guide's captions.
                     {13, "OK"}, {14, "Decide"}, {15, "Back"}, {16, "Defaults"}, {33, "Next"}, {34, "Continue"},
                     {35, "Done"}, {53, "Change"}, {54, "Page"}, {81, "Start game"}, {118, "Close"},
                     {119, "Select"}, {120, "Confirm"}, {121, "Change"}, {122, "Delete"}, {123, "Info"},
                     // The display and sound settings: the rows and the values.
                     {17, "Normal"}, {18, "Uncropped"}, {19, "Rotated"}, {20, "Fit"}, {21, "Actual size"},
                     {22, "Full screen"}, {23, "Screen size"}, {24, "Display mode"}, {25, "BGM"}, {26, "SE"},
                     // The questions of the message box (the rotated display's
                     // forms in shorter lines).
                     {11, "Start a new game?\nThe saved game\nwill be lost."},
                     {12, "Start a new\ngame? The\nsaved game\nwill be lost."},
                     {37, "End the game?"}, {38, "End the\ngame?"}, {39, "End the shared\ngame?"},
                     {40, "Quit the game?"}, {41, "Quit the\ngame?"}, {42, "Are you sure?"},
                     {43, "Save over the\nsaved game?"}, {44, "Save over\nthe saved\ngame?"},
                     {45, "Save the game?"}, {46, "No memory stick.\nGo on without\nsaving?"},
                     // The wireless lobby and the network windows.
                     {69, "Host a game"}, {70, "Join a game"}, {71, "Quit"}, {72, "Hosts"}, {73, "Players"},
                     {74, "Start"}, {75, "Starting wireless play..."}, {76, "Connecting..."},
                     {77, "The options are agreed."}, {78, "[libfont]\nwants to join.\nLet them in?"},
                     {79, "Asking\n[libfont]..."}, {80, "[libfont]\nlet you in."}, {82, "Go on"},
                     {83, "Play again"}, {84, "Join in"}, {85, "Stop"}, {86, "Leave"}, {89, "Halt"},
                     {90, "The wireless switch\nis off."},
                     {92, "The wireless switch is off.\nThe wireless game ended."},
                     {93, "The switch\nis off. The\nwireless game\nended."}, {94, "There was no answer."},
                     {99, "The connection failed."},
                     {101, "The connection was lost.\nThe wireless game ended."},
                     {102, "The connection\nwas lost. The\nwireless game\nended."}, {104, "Leave the lobby?"},
                     {106, "Stop waiting?"}, {109, "Send the players\naway and leave\nthe lobby?"},
                     {112, "The other console\ndid not answer."}, {113, "Shared extras are on."}, {114, "EXTRAS"},
                     // The message box's answer buttons.
                     {116, "Yes"}, {117, "No"}});
}

std::vector<std::string> controls_texts() {
    std::vector<std::string> texts = numbered(
        kControlsMessages,
        {// The action rows the games name: VANTREL's loop and shot, PELLAM's
         // shot, FENNIMOR's fire.
         {0, "Loop"}, {1, "Shot"}, {5, "Fire"},
         // The rows after the actions and their values.
         {24, "Autofire"}, {25, "No action"}, {26, "On"}, {27, "Off"}, {30, "Set"}, {31, "Button lock"},
         {32, "Off"}, {33, "On"}, {34, "Stick"}, {35, "Shared"}, {36, "Own"}});
    // The other action labels, for a game that names more actions.
    for (int i = 0; i < 24; ++i)
        if (texts[static_cast<size_t>(i)] == kUnused) texts[static_cast<size_t>(i)] = "Action " + std::to_string(i);
    return texts;
}

// The save prompts, by what each number means to the save screens: the
// confirmed save of the system data (1-17, 30, 32, 34, 35, and 19 and 27 of
// its second form), the memory-stick and end-of-play save screens (13,
// 16-18, 20-25, 31, 33-35).
std::vector<std::string> save_texts(bool rotated) {
    if (!rotated)
        return numbered(kSaveMessages,
                        {{1, "No memory stick is inserted."},
                         {6, "There is no system data.\nCreate new data?"},
                         {7, "The system data is damaged.\nCreate new data?"},
                         {12, "There is not enough free space.\nDelete the old data?"},
                         {13, "The memory stick could not be read or written."},
                         {14, "The memory stick was removed.\nTry again?"},
                         {15, "The data could not be saved.\nGive up saving?"},
                         {16, "The memory stick is protected."},
                         {17, "The data was not saved.\nGive up saving?"},
                         {18, "Continue without saving?"},
                         {19, "Give up saving and turn auto-save off?"},
                         {20, "No memory stick is inserted."},
                         {21, "There is no data.\nCreate new data?"},
                         {22, "The data is damaged.\nCreate new data?"},
                         {23, "There is not enough free space.\nDelete the old data?"},
                         {24, "The memory stick was removed.\nTry again?"},
                         {25, "The data could not be saved.\nGive up saving?"},
                         {27, "Continue without saving?\nAuto-save will be turned off."},
                         {30, "Saving..."},
                         {31, "Saving. Do not remove the\nmemory stick."},
                         {32, "No memory stick is inserted.\nTry again?"},
                         {33, "The memory stick was changed.\nTry again?"},
                         {34, "Continue without saving?\nAuto-save will be turned off."},
                         {35, "Auto-save is now off."}});
    return numbered(kSaveMessages,
                    {{1, "No memory stick\nis inserted."},
                     {6, "There is no\nsystem data.\nCreate new data?"},
                     {7, "The system data\nis damaged.\nCreate new data?"},
                     {12, "Not enough\nfree space.\nDelete the\nold data?"},
                     {13, "The memory stick\ncould not be read\nor written."},
                     {14, "The memory stick\nwas removed.\nTry again?"},
                     {15, "The data could\nnot be saved.\nGive up saving?"},
                     {16, "The memory stick\nis protected."},
                     {17, "The data was\nnot saved.\nGive up saving?"},
                     {18, "Continue\nwithout saving?"},
                     {19, "Give up saving\nand turn\nauto-save off?"},
                     {20, "No memory stick\nis inserted."},
                     {21, "There is no data.\nCreate new data?"},
                     {22, "The data is\ndamaged. Create\nnew data?"},
                     {23, "Not enough\nfree space.\nDelete the\nold data?"},
                     {24, "The memory stick\nwas removed.\nTry again?"},
                     {25, "The data could\nnot be saved.\nGive up saving?"},
                     {27, "Continue\nwithout saving?\nAuto-save will\nbe turned off."},
                     {30, "Saving..."},
                     {31, "Saving.\nDo not remove\nthe memory stick."},
                     {32, "No memory stick\nis inserted.\nTry again?"},
                     {33, "The memory stick\nwas changed.\nTry again?"},
                     {34, "Continue\nwithout saving?\nAuto-save will\nbe turned off."},
                     {35, "Auto-save\nis now off."}});
}

// The fonts and message files of the message manager.
std::vector<PackMember> message_pack_members() {
    const std::string dir = "DATA/MESSAGE/USA/";
    std::vector<PackMember> members;
    members.push_back({dir + "FONT0.AIM", font_aim(0)});
    members.push_back({dir + "FONT1.AIM", font_aim(1)});
    members.push_back({dir + "MENU.MES", build_mes_texts(menu_texts())});
    members.push_back({dir + "CONTROLS.MES", build_mes_texts(controls_texts())});
    members.push_back({dir + "SAVEMES.MES", build_mes_texts(save_texts(false))});
    members.push_back({dir + "SAVEMES_V.MES", build_mes_texts(save_texts(true))});
    return members;
}

}  // namespace testdisc
