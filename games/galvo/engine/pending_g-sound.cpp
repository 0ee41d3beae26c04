// Minimal stand-ins for what pending_g-sound.h declares.
#include "games/galvo/engine/pending_g-sound.h"

#include "games/galvo/engine/files/host_path.h"
#include "shell/platform/psx/file.h"

namespace galvo {

int32_t engine_file_load(const char* name, uint8_t* destination, int32_t capacity) {
    const int32_t slot = host_path_map(name, 0);
    if (slot < 0) return -1;
    const int64_t size = psx_file_seek(slot, 0, 2);
    int32_t got = -1;
    if (size >= 0 && size <= capacity) {
        psx_file_seek(slot, 0, 0);
        got = psx_file_read(slot, destination, static_cast<int32_t>(size));
    }
    psx_file_close(slot);
    return got == size ? got : -1;
}

uint8_t play_kind = 0;
uint8_t play_sub_kind = 0;

}  // namespace galvo

