// The sides' panel state outside the fighter records: who plays and who may
// join, the credits, the battle menu's bytes and the ranking table.
#pragma once
#include <cstdint>

namespace galvo {

// Bit 0 side 0, bit 1 side 1 (the side-enable mask `active_sides` is the
// engine's, modes/mode_state.h, and the join requests the fight task's
// `join_request`, fight/fight_state.h).
extern uint8_t continue_sides;
extern uint8_t player_count;
extern uint8_t credits;
extern uint8_t credit_cost;
extern uint8_t free_play;
// The flow's flags the panels read: panels switched off (a round starts),
// attract or demonstration, a continue offered, the ranking allowed; the
// text-hold byte that keeps a side's resting message; a join waits while set.
extern uint8_t panels_off;
extern uint8_t continue_offered;
extern uint8_t ranking_allowed;
extern uint8_t text_hold;
extern uint8_t joins_deferred;
// The option byte that also chooses the select screen (the name list).
extern uint8_t list_select;
// Continues taken, joins' credit checks.
extern uint8_t continues_taken;
extern uint8_t credit_checks;

// The battle menu: its state, cursor, yes/no sub-menu and practice mark.
extern uint8_t menu_state;
extern uint8_t menu_cursor;
extern uint8_t menu_confirm;
extern uint8_t practice;
// Set when the menu was last closed by its resume item.
extern uint8_t menu_resumed;

// The ranking table: five entries and a scratch one, and its saved copy.
struct RankEntry {
    uint32_t score;
    uint8_t name[3];
    uint8_t spare;
};
static_assert(sizeof(RankEntry) == 8);
constexpr int kRankEntries = 5;
extern RankEntry ranking[kRankEntries + 1];
extern RankEntry ranking_saved[kRankEntries];

}  // namespace galvo
