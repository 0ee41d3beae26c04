// The fake module's answer to game_sound_tables(): its own tables, or a
// test's (fake_sound_tables.h).
#include "testing/fake_game/fake_sound_tables.h"

namespace fake_game {
namespace {
const GameSoundTables* g_tables = nullptr;
}  // namespace

void use_sound_tables(const GameSoundTables* tables) { g_tables = tables; }

}  // namespace fake_game

const GameSoundTables& game_sound_tables() {
    return fake_game::g_tables != nullptr ? *fake_game::g_tables : fake_game::sound_tables();
}
