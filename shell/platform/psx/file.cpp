// The platform layer's file calls on the asynchronous reader.
#include "shell/platform/psx/file.h"

#include "shell/platform/disc/disc_access.h"

void psx_file_error_hook() {}

int psx_file_open(const char* name, int mode) {
    if (mode != 0) return -1;  // no file of the disc is written
    const int slot = async_file_open(name);
    if (slot < 0) {
        psx_file_error_hook();
        return -1;
    }
    return slot;
}

int32_t psx_file_read(int fd, void* buffer, int32_t count) {
    if (fd < 0) return -1;
    const int32_t n = async_file_read(fd, buffer, count);
    if (n < 0 && n != count) psx_file_error_hook();
    return n;
}

int64_t psx_file_seek(int fd, int32_t offset, int whence) {
    if (whence < 0 || whence > 2) return 0;
    return async_file_seek(fd, static_cast<int64_t>(offset), whence);
}

int psx_file_close(int fd) {
    if (fd != -1) async_file_close(fd);
    return 0;
}
