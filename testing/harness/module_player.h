// A module's own main in the current console run, with a player beside it: a
// console thread (priority 8) that runs `player`, which waits for vertical
// blanks, reads the game's memory and acts only through the console's pad,
// the end-to-end pad players of the modules' tests. Call on "user_main" (the
// body of run_console); it returns when the module's main does, or never when
// the run ends first (the frame budget, the module's end). Header-only: only
// the test programs that link a module reach its entry.
#pragma once
#include <functional>

#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"

namespace harness {

inline std::function<void()>*& module_player_function() {
    static std::function<void()>* player = nullptr;
    return player;
}

// `name` becomes the program's argv[0].
inline void run_module_with_player(const char* name, std::function<void()> player) {
    module_player_function() = &player;
    const int id = console::CreateThread(
        "player",
        [](uint32_t, void*) -> int {
            (*module_player_function())();
            return 0;
        },
        8, 0x10000);
    if (id <= 0) return;
    console::StartThread(id);
    char program[32] = {};
    for (int i = 0; i < 31 && name[i] != '\0'; ++i) program[i] = name[i];
    char* argv[] = {program, nullptr};
    module_main(1, argv);
}

}  // namespace harness
