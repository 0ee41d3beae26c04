// The earlier console's sound-bank headers: the input is a bank header as a
// module reads it into memory (zero-padded to the tone table its program
// count names, as a header file of that length would be). It is registered
// in every bank slot, and every program and tone is keyed on through the
// effect mixer's voices, then released.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz/support/console_session.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/sound/tests/sound_test_files.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/fake_game/fake_sound_tables.h"

namespace {

constexpr size_t kLargestHeader = kPsxToneTable + 255 * kPsxTonesPerProgram * kPsxToneBytes;
constexpr size_t kBufferBytes = kLargestHeader + 4096;
alignas(16) uint8_t g_buffer[kBufferBytes];  // the header at its end, so a read past it is seen

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool disc_written = [] {
        const GameSoundTables& t = fake_game::sound_tables();
        const std::string& disc = fuzz::session_config().disc_dir;
        sound_test::write_music_file(disc, t);
        sound_test::write_bank(sound_test::disc_path(disc, t.se_path), t.se_entries, t.se_entry_count);
        sound_test::write_bank(sound_test::disc_path(disc, kCommonSePath), kCommonSeBank, kCommonSeBankCount);
        return true;
    }();
    (void)disc_written;
    if (size > kBufferBytes) return 0;
    const size_t programs = size > 18 ? data[18] : 0;
    const size_t length = std::max(size, kPsxToneTable + programs * kPsxTonesPerProgram * kPsxToneBytes);
    uint8_t* header = g_buffer + (kBufferBytes - length);
    std::memset(header, 0, length);
    std::memcpy(header, data, size);
    fuzz::run_in_console([&] {
        umd_io_sema_create();
        load_system_modules();
        sound_api_init();
        int banks = 0;
        while (banks < kPsxSoundBanks + 1 && psx_sound_bank_open(header) >= 0) ++banks;
        for (int bank = 0; bank < banks; bank += 3)
            for (int program = 0; program < kPsxBankPrograms; ++program)
                for (int tone = 0; tone < kPsxTonesPerProgram; ++tone) {
                    psx_voice_key_on_free(bank, program, tone, 60, 0, (program * 7) & 127, (tone * 9) & 127);
                    if ((program + tone) % 5 == 0) psx_voice_key_off_all();
                }
        psx_voice_key_on(3, 0, 0, 0, 60, 0, 127, 127);
        psx_voice_key_off(3);
        psx_voice_key_off_all();
    });
    return 0;
}
