// The first edition's opponent of a stage: stage n is character n's, but
// never the player's own character. At a game's start the side that is not
// played takes the current stage's character, unless in the demonstration,
// on a bonus stage or in two-player play; the final character raises the
// final-stage flag.
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/qv2/program/flow/run_flow.h"

namespace galvo {
namespace {

constexpr uint8_t kFinalCharacter = 8;

// The computer side's character against `player` on the current stage: the
// stage's, or when that is the player's own, the player's kept character,
// else the other side's kept one. A kept character that is none or the
// player's own again gives the next playable character, so the two sides
// never meet as one character.
uint8_t opponent_for(const FighterRecord& player, const FighterRecord& computer) {
    uint8_t c = uint8_t(run_state.stage);
    if (c != player.character) return c;
    c = player.last_character < kCharacters ? player.last_character : computer.last_character;
    if (c >= kCharacters || c == player.character) c = uint8_t((player.character + 1) % kQz3Playable);
    return c;
}

void assign(const FighterRecord& player, FighterRecord& computer) {
    computer.character = opponent_for(player, computer);
    if (computer.character == kFinalCharacter) run_state.stage8_reached = 1;
}

}  // namespace

void opponent_assign() {
    RunState& r = run_state;
    // A stage past the twelve (a bonus stage restored without its flag)
    // names no opponent.
    if (demo_flag || r.special_stage || players_byte == 3 || r.stage >= kCharacters) return;
    if (players_byte & 1) assign(fighters[0], fighters[1]);
    if (players_byte & 2) assign(fighters[1], fighters[0]);
}

}  // namespace galvo
