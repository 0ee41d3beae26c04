// The fake module stands for title 7, so it answers the shell with PELLAM's
// sound tables, or with a test's own.
#include "testing/fake_game/fake_sound_tables.h"

#include "games/pellam/data/sound_tables.h"

namespace fake_game {
namespace {
const GameSoundTables* g_tables = nullptr;
}  // namespace

void use_sound_tables(const GameSoundTables* tables) { g_tables = tables; }

}  // namespace fake_game

const GameSoundTables& game_sound_tables() {
    return fake_game::g_tables != nullptr ? *fake_game::g_tables : pellam::sound_tables();
}
