// Stand-ins of the other parts' members the sound layer calls, until those
// parts land (sound_links.h): the ending count, the disc reads by position,
// disc music over the shell's music, the latched BG1 scroll at 0.
#include <cstring>

#include "games/morevant/port/sound/sound_links.h"
#include "shell/platform/psx/file.h"
#include "shell/platform/sound/sound_api.h"

namespace morevant {

int32_t ending_started = 0;
const uint8_t kDataFilePosition[4] = {0x05, 0x10, 0x56, 0x00};

int32_t read_file_by_code_at(void* buffer, int32_t sectors, const uint8_t* position, int32_t first_sector) {
    if (sectors <= 0) return -1;
    if (position == nullptr || std::memcmp(position, kDataFilePosition, 4) != 0) return 0;
    const int fd = psx_file_open("disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/MOREVA_P.BIN", 0);
    psx_file_seek(fd, first_sector * 2048, 0);
    psx_file_read(fd, buffer, sectors * 2048);
    psx_file_close(fd);
    return 0;
}

int32_t disc_music_play(int32_t, int32_t track) {
    track &= 0xFF;
    if (track < 20) sound_api_bgm_play(track);
    return 0;
}

int32_t disc_music_pause(int32_t mode) {
    if (ending_started != 0) return -1;
    if (mode == 0) sound_api_bgm_pause();
    if (mode == 1) sound_api_bgm_resume();
    return 0;
}

uint16_t latched_bg1_h() { return 0; }
uint16_t latched_bg1_v() { return 0; }

}  // namespace morevant
