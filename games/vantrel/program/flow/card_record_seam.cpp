// Placeholders of the card record until it is built.
#include "games/vantrel/program/flow/card_record.h"

namespace vantrel {

uint8_t display_layout_saved = 0;

void options_from_card_record() {}

}  // namespace vantrel
