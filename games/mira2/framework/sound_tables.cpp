// The module's sound tables for the shell's streamer and mixer: the game's
// music and effect files by name, with no track and no effect listed yet (no
// files of our own carry them), so the shell's streamer and mixer refuse
// every request while the game's requests still reach the sound back end.
// Tests may hand in tables of their own.
#include "games/mira2/framework/sound_tables.h"

namespace mira2 {
namespace {
const GameSoundTables* g_tables = nullptr;
}  // namespace

void sound_tables_use(const GameSoundTables* tables) { g_tables = tables; }

}  // namespace mira2

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables{"disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/BGM.DAT", nullptr, 0,
                                         "disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/SE.DAT",  nullptr, 0,
                                         nullptr, 0};
    return mira2::g_tables != nullptr ? *mira2::g_tables : kTables;
}
