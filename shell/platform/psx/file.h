// The platform layer's file calls: the earlier console's open, seek, read and
// close by name, on the shell's asynchronous reader. Descriptors are the
// reader's slots. Reading only: an open for writing fails.
#pragma once
#include <cstdint>

int psx_file_open(const char* name, int mode);
int32_t psx_file_read(int fd, void* buffer, int32_t count);
// whence 0 from the start, 1 from the current position, 2 from the end; any
// other whence returns 0 and leaves the position.
int64_t psx_file_seek(int fd, int32_t offset, int whence);
int psx_file_close(int fd);

// Runs when an open or a read fails; empty, a module may define its own.
void psx_file_error_hook();
