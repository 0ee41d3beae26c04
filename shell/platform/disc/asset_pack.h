// The asset pack DATA.DPC: the shell's pictures, fonts, message files and
// layouts in one read-only archive in the disc's data folder. The pack is
// opened once; its directory stays in memory, so a lookup costs no disc
// access, and members are read through the FileLoader on one handle kept open
// for the run. A member is loaded whole, or in consecutive pieces by repeating
// `pack_load` with the same file name (each piece continues where the last
// one stopped). Callers that switch members call `pack_forget_current` first.
//
// All lookups and reads run under the pack lock, a semaphore named
// "CALLBACK_SEMA" (unrelated to the callback thread's semaphore of that name);
// inside it each read takes the drive lock.
#pragma once
#include <cstdint>

#include "shell/platform/disc/pack_directory.h"

// First call only: opens the file (relative to the disc's data folder),
// checks and keeps its directory, and creates the pack lock. A directory that
// does not hold together leaves the pack closed.
void pack_open(const char* name);

// Loads from the member the path names (any case, '\' or '/'): with a buffer
// the bytes read, without one the member size; 0 when the pack is closed or
// the path is not found. A path whose file name equals the current member's
// continues reading that member at the present position.
int32_t pack_load(const char* path, void* buffer, int32_t size);

// Makes the member current and moves the read position to `offset` bytes into
// it; the new file position, 0 when the pack is closed, the path is not found
// or the position would lie outside the file.
int32_t pack_seek(const char* path, int32_t offset);

// Clears the current member, so the next load looks its path up again.
void pack_forget_current();

// Looks a normalised path up from a table (0 = the root) and, on a hit,
// selects the member and reads `size` bytes into the buffer (0 = the member
// size), or without a buffer returns the member size; 0 when not found.
int32_t pack_find(const char* path, void* buffer, int32_t size, int32_t table_offset);

// Seeks the pack handle to the member's data and makes it current.
void pack_select_member(const PackFileEntry* entry);
// Seeks the pack handle to the member's data plus `offset`; the new position,
// 0 when it would lie outside the file.
int32_t pack_seek_member(const PackFileEntry* entry, int32_t offset);
// Reads `size` bytes (0 = the member size) at the present position; the count.
// A size beyond the member reads on into the bytes that follow it in the file,
// but never past the end of the file.
int32_t LoadfromPackFile(const PackFileEntry* entry, void* buffer, int32_t size);

bool pack_is_open();
