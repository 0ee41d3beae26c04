// Stand-ins for what pending_g-files.h lists.
#include "games/galvo/engine/pending_g-files.h"

#include <cstring>

#include "console/io/io.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/psx/file.h"

namespace galvo {

uint8_t& draw_flip() {
    static uint8_t flip = 0;
    return flip;
}

}  // namespace galvo

namespace {
int g_descriptors[kAsyncFileSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
}

int async_file_open(const char* path, int, int) {
    if (path == nullptr || (std::strncmp(path, "host0:", 6) != 0 && std::strncmp(path, "disc0:", 6) != 0)) return -1;
    if (std::strlen(path) >= static_cast<size_t>(kAsyncFilePathSize)) return -1;
    for (int i = 0; i < kAsyncFileSlots; ++i) {
        if (g_descriptors[i] >= 0) continue;
        const int fd = console::io::Open(path, console::io::kReadOnly);
        if (fd < 0) return fd;
        g_descriptors[i] = fd;
        return i;
    }
    return -1;
}

int async_file_close(int slot) {
    if (slot < 0 || slot >= kAsyncFileSlots || g_descriptors[slot] < 0) return -1;
    console::io::Close(g_descriptors[slot]);
    g_descriptors[slot] = -1;
    return 0;
}

void psx_file_error_hook() {}
