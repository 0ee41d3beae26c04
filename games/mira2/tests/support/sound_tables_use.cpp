#include "games/mira2/tests/support/sound_tables_use.h"

namespace mira2 {
namespace {

const GameSoundTables* g_tables = nullptr;

}  // namespace

void sound_tables_use(const GameSoundTables* tables) { g_tables = tables; }

}  // namespace mira2

extern "C" const GameSoundTables& __real__Z17game_sound_tablesv();

// The tables in force: the test's while it has set them, the module's otherwise.
extern "C" const GameSoundTables& __wrap__Z17game_sound_tablesv() {
    return mira2::g_tables != nullptr ? *mira2::g_tables : __real__Z17game_sound_tablesv();
}
