// The card operations of the memory-card screen: the write (the record
// assembled, up to ten tries), the file's creation, the merge read before a
// save (the other editions' blocks come from the card), the save, the load,
// the reset to defaults and the format question. Results: 0 done, -1 no
// card, -2 a read or write failure, -3 the file could not be made or
// opened, -4 an unformatted card; the save gives 254 when the format was
// declined.
#pragma once
#include <cstdint>

namespace galvo {

int32_t backup_write(int32_t port);
int32_t backup_create(int32_t port);
int32_t backup_read_merge();
int32_t backup_save();
int32_t backup_format_dialog();
int32_t backup_read_apply();
void backup_load();
void backup_reset();

// The screen's 96 colours (our data), colours 96-191 of source set 8.
uint16_t backup_screen_colour(int32_t i);

}  // namespace galvo
