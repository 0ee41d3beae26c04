#include "testing/player/programs.h"

#include "testing/harness/build_paths.h"

#include <stdexcept>

namespace player {

// VANTREL's play and quit is PELLAM's: START on the title, a new game, the
// shell's pause menu and its quit with the automatic save, at the same frames.
// MIRA2's: START on the title after the opening, a new game, the pause
// menu's quit with the automatic save.
const Program kPrograms[5] = {
    {"pellam", build_paths::pellam, "games/pellam/tests/new_game_and_quit.txt", 1600},
    {"fennimor", build_paths::fennimor, "games/fennimor/tests/port/new_game_and_quit.txt", 1600},
    {"vantrel", build_paths::vantrel, "games/pellam/tests/new_game_and_quit.txt", 1600},
    {"mira2", build_paths::mira2, "testing/pad_scripts/mira2_play_and_quit.txt", 5000},
    {"fakegame", build_paths::fakegame, "testing/pad_scripts/play_and_quit.txt", 3000},
};

const Program kAllPrograms[9] = {
    kPrograms[0],
    kPrograms[1],
    kPrograms[2],
    kPrograms[3],
    kPrograms[4],
    {"galvo", build_paths::galvo, nullptr, 0},
    {"qv2", build_paths::qv2, nullptr, 0},
    {"tallowmere", build_paths::tallowmere, nullptr, 0},
    {"morevant", build_paths::morevant, nullptr, 0},
};

const Program& program(const std::string& name) {
    for (const Program& p : kPrograms)
        if (name == p.name) return p;
    throw std::invalid_argument("no program " + name);
}

std::string source(const std::string& relative) {
    return (std::filesystem::path(build_paths::source_dir) / relative).string();
}

}  // namespace player
