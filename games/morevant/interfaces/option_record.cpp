/*
 * Holds the one option record, zeroed at start, and reaches its progress word through the record's
 * own accessors.
 */
#include "games/morevant/interfaces/option_record.h"

#include "games/morevant/port/machine/port_calls.h"

namespace morevant {

OptionRecord option_record = {};

int16_t option_progress_word() { return option_record.progress(); }
void option_progress_word_set(int16_t value) { option_record.set_progress(value); }

}  // namespace morevant
