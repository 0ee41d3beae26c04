// The fake module's version of a shell function, as a real module brings its
// own: the voice start of the platform layer (psx_voice_key_on), which this
// module plays at full volume for the pan whatever levels the game passes (the
// shell's own effect volume still applies). It sits alone in its file, so that
// only linking the game as object files puts it in the program.
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"

namespace {

constexpr int kFullLevel = 127;
constexpr int kProgramCount = 18;   // bank header: programs
constexpr int kMasterVolume = 24;   // bank header: master volume
constexpr int kToneSample = 22;     // tone record: sample number

}  // namespace

int psx_voice_key_on(int voice, int bank, int program, int tone, int, int, int, int) {
    if (voice < 0 || voice >= kSeVoices || bank < 0 || bank >= kPsxSoundBanks) return 0;
    const PsxSoundBank& b = psx_sound_bank(bank);
    if (b.header == nullptr || program < 0 || program >= kPsxBankPrograms || tone < 0 ||
        tone >= kPsxTonesPerProgram)
        return 0;
    const int index = b.program_map[program];
    if (index >= b.header[kProgramCount]) return 0;
    const uint8_t* record =
        b.header + kPsxToneTable + (index * kPsxTonesPerProgram + tone) * kPsxToneBytes;
    int left = 0, right = 0;
    psx_voice_volume_from_pan(&left, &right, kFullLevel, kFullLevel, static_cast<int8_t>(b.header[kMasterVolume]),
                              record);
    sound_api_se_volume_direct(left);
    sound_api_se_play_on_voice(voice, (record[kToneSample] | record[kToneSample + 1] << 8) - 1);
    return 0;
}
