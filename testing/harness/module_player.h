// A module's own main in the current console run, with a player beside it: a
// console thread (priority 8) that runs `player`, which waits for vertical
// blanks, reads the game's memory and acts only through the console's pad,
// the end-to-end pad players of the modules' tests. Call on "user_main" (the
// body of run_console); it returns when the module's main does, or never when
// the run ends first (the frame budget, the module's end). Header-only: only
// the test programs that link a module reach its entry.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/program.h"

namespace harness {

inline std::function<void()>*& module_player_function() {
    static std::function<void()>* player = nullptr;
    return player;
}

// The module's main gets the run's start words as the host front gives them:
// the start-argument block split at its 0 bytes (at most 20 words), none
// when the run has no start arguments (argc 0, argv[0] null).
inline void run_module_with_player(std::function<void()> player) {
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
    const console::StartArguments a = console::start_arguments();
    std::vector<std::string> words;
    for (uint32_t at = 0; a.data != nullptr && at < a.length && words.size() < 20;) {
        uint32_t end = at;
        while (end < a.length && a.data[end] != 0) ++end;
        words.emplace_back(reinterpret_cast<const char*>(a.data + at), end - at);
        at = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    module_main(static_cast<int>(words.size()), argv.data());
}

}  // namespace harness
