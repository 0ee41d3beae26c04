// The room each load may fill: the engine's fixed buffers that loads go
// into, and the bytes from a destination to the end of the buffer holding it.
#pragma once
#include <cstdint>

namespace galvo {

// Makes a fixed buffer known to the loaders (the engine's own are known from
// the start). Registering the same buffer again changes nothing.
void engine_buffer_register(void* start, uint32_t bytes);
// The bytes from destination to the end of the known buffer that holds it;
// 0 for an address inside none.
uint32_t engine_buffer_room(const void* destination);

// Reads the file behind an open reader slot whole into destination, at most
// `room` bytes (the reader's position is left at the end of what was read);
// a file longer than room is cut and named. The close result; -1 for slot
// -1 (nothing opened). With `bytes`, the bytes the destination received go
// there (-1 when nothing was opened or the read failed).
int32_t whole_file_read(int slot, void* destination, uint32_t room, const char* name, int32_t* bytes = nullptr);

}  // namespace galvo
