// The card record: the game's options, key assignments and high-score table
// in the earlier edition's memory-card layout (main's card_record), and the
// copies between it and the game's variables.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kCardRecordSize = 440;

// The display layout as the first pass loaded it: what a store writes back,
// and what a later pass takes back.
extern uint8_t display_layout_saved;

// The first pass's load: options, key tables, the high-score table and the
// display layout from card_record.
void options_from_card_record();

}  // namespace vantrel
