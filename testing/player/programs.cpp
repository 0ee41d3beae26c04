#include "testing/player/programs.h"

#include <stdexcept>

namespace player {

// VANTREL's play and quit is PELLAM's: START on the title, a new game, the
// shell's pause menu and its quit with the automatic save, at the same frames.
const Program kPrograms[4] = {
    {"pellam", SHELF_PELLAM, "games/pellam/tests/new_game_and_quit.txt", 1600},
    {"fennimor", SHELF_FENNIMOR, "games/fennimor/tests/port/new_game_and_quit.txt", 1600},
    {"vantrel", SHELF_VANTREL, "games/pellam/tests/new_game_and_quit.txt", 1600},
    {"fakegame", SHELF_FAKEGAME, "testing/pad_scripts/play_and_quit.txt", 3000},
};

const Program& program(const std::string& name) {
    for (const Program& p : kPrograms)
        if (name == p.name) return p;
    throw std::invalid_argument("no program " + name);
}

std::string source(const std::string& relative) {
    return (std::filesystem::path(SHELF_SOURCE_DIR) / relative).string();
}

}  // namespace player
