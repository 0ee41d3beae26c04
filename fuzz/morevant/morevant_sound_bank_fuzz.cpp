// MOREVANT's sound-bank headers: the input is a bank header as a loader
// finds it (in host memory of its exact size), opened on the earlier
// edition's driver and every tone keyed on, on every kind of voice, in every
// bank index. A header is refused when its tone records would pass its end;
// an opened one keeps its slot, its offset table lies after its records, and
// a key-on plays only an effect the bank's base gives below 119, or nothing.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "shell/platform/sound/se_mixer.h"

namespace {

using namespace morevant;

constexpr size_t kMaxInput = 1 << 14;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    fuzz::run_in_console([&] {
        sound_driver_init();
        std::vector<uint8_t> header(data, data + size);
        const int16_t slot = snd_bank_open(header.data(), header.size());
        const size_t tones = size >= 10 ? static_cast<size_t>(header[8] | header[9] << 8) : 0;
        if (size < 16 || 16 + 16 * tones > size) {
            require(slot == -1, "a header too short for its tones was opened");
            return;
        }
        require(slot == 0, "the first open takes slot 0");
        const SoundBankSlot& s = snd_bank_slot(slot);
        require(s.header == header.data() && s.offset_table == header.data() + 16 + 16 * tones,
                "the slot keeps the header and its offset table");
        const int voices[] = {0, 17, 18, 19, 20, 22, 23, 24, -1};
        for (int index = -1; index <= kEffectBaseEntries; ++index) {
            snd_set_effect_base(index);
            for (size_t tone = 0; tone < tones + 2 && tone < 40; ++tone)
                for (const int voice : voices) {
                    snd_voice_play(voice, slot, static_cast<int>(tone), 60, 0, 127, 127);
                    snd_voice_key_on(voice, slot, static_cast<int>(tone), 60, 0, -1, 200);
                    for (int v = 0; v < 24; ++v) {
                        const int effect = se_voice(v).effect;
                        require(effect < 0 || effect < kEffectIdLimit, "an effect past the module's 119");
                    }
                }
        }
        snd_bank_close(slot);
        require(snd_bank_slot(slot).header == nullptr, "closed");
        sound_driver_init();
    });
    return 0;
}
