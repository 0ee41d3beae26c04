// The effect mixer's start-up, thread, volumes and shutdown.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "console/audio/audio.h"
#include "console/kernel/kernel.h"
#include "console/audio/sas.h"
#include "console/io/io.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/se_mixer_internal.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/shell_reset.h"

namespace {

namespace sas = console::sas;
namespace audio = console::audio;

// Starts the effect mixer, feeds its audio channel and takes it down again. se_init clears the
// voice records, sets up the mixer core, fills both bank images and only then starts
// se_thread_main, which mixes a block, writes it out and steps the voices until `stop` is set.
// That thread and the calling side meet in g_state: the volume setters and `stop` are picked up
// once per block. se_shutdown ends the thread before it closes the mixer core, and se_reset puts
// state and images back to their start values.
SeMixerState initial_state() {
    SeMixerState s = {};
    s.output_volume = audio::kMaxVolume;
    for (SeVoice& v : s.voices) v = {-1, kSeVoiceFree, 0, kSeBankNone, kSeFadeNone, 0.0f};
    return s;
}

SeMixerState g_state = initial_state();
alignas(64) uint8_t g_game_image[kSeGameBankCapacity];
alignas(64) uint8_t g_common_image[kSeCommonBankCapacity];
// Two stereo blocks that take turns, so a new mix does not overwrite the block handed to the
// channel just before.
alignas(64) int16_t g_mix[2][kSeBlockFrames * 2];

constexpr int kThreadPriority = 16;
constexpr int kThreadStack = 2048;

// Reads a whole bank file into its image. A file larger than the image is a
// data error: it is not read at all (its effects then play silence), so the
// image is never overrun. A missing file leaves the image as it is.
int32_t sound_file_read_all(const char* path, uint8_t* image, int32_t capacity) {
    const int slot = async_file_open(path);
    if (slot < 0) {
        debug_printf("sound bank %s not found\n", path);
        return 0;
    }
    // Seeking to the end yields the length but also moves the file position, so the next line must
    // go back to the start before the read.
    const int64_t length = async_file_seek(slot, 0, 2);
    async_file_seek(slot, 0, 0);
    int32_t read = 0;
    if (length > capacity) {
        debug_printf("sound bank %s is larger than its image\n", path);
        const std::string what = "a sound bank of " + std::to_string(length) + " bytes, larger than the " +
                                 std::to_string(capacity) + " the shell holds; its effects play silence";
        console::io::DiscFileRefused(path, what.c_str());
    } else if (length > 0) {
        // The length has passed the capacity test, so it fits 32 bits. An empty file or a failed
        // seek (length 0 or less) never gets here and reports 0 bytes.
        read = async_file_read(slot, image, static_cast<int32_t>(length));
        if (read < 0) read = 0;
    }
    async_file_close(slot);
    return read;
}

// A bank whose effects reach past the bytes it holds was cut short: named on
// the terminal (the effects past its end play what the image holds there).
void check_bank_length(const char* path, int32_t loaded, const SeBankEntry* entries, int32_t count) {
    // Nothing loaded means that the file was missing, empty, refused or unreadable, which is not a
    // cut file.
    if (loaded <= 0 || entries == nullptr) return;
    int64_t needed = 0;
    // The furthest end of any sample, summed in 64 bits so that offset plus size cannot overflow.
    // In the common bank the last entry decides: 83504 + 21024 = 104528 bytes needed.
    for (int32_t i = 0; i < count; ++i) needed = std::max<int64_t>(needed, int64_t{entries[i].offset} + entries[i].size);
    if (needed <= loaded) return;
    const std::string what = "cut short: the sound bank holds " + std::to_string(loaded) + " bytes where its effects need " +
                             std::to_string(needed);
    console::io::DiscFileRefused(path, what.c_str());
}

int32_t clamp_output(int32_t v) { return v < 0 ? 0 : (v > audio::kMaxVolume ? audio::kMaxVolume : v); }

// Truncates before the callers multiply: a product of 1.5 becomes 1, which se_set_volume turns
// into 258, not 387.
int32_t master_scaled(int volume) {
    return static_cast<int32_t>(std::trunc(static_cast<float>(volume) * static_cast<float>(sound_api_se_master_volume())));
}

int se_thread_main(uint32_t, void*) {
    SeMixerState& s = g_state;
    int buffer = 0;
    while (s.stop == 0) {
        // `buffer` flips between 0 and 1 at the end of each pass.
        sas::Mix(g_mix[buffer]);
        audio::OutputPannedBlocking(kSeChannel, s.output_volume, s.output_volume, g_mix[buffer]);
        // Runs after the mix, so the end flags it reads take in the block just mixed, and a voice
        // it restarts is heard from the next one.
        se_voice_update();
        buffer ^= 1;
    }
    while (audio::GetRestLength(kSeChannel) > 0) console::DelayThread(1000);
    // Exits without deleting itself: se_shutdown still needs the id to wait on and then deletes
    // the thread.
    console::ExitThread(0);
}

}  // namespace

SeMixerState& se_state() { return g_state; }

uint8_t* se_bank_image(int bank) { return bank == kSeBankGame ? g_game_image : g_common_image; }

int se_init() {
    SeMixerState& s = g_state;
    se_voices_clear();
    // Must be cleared before the thread starts; left at 1 by an earlier se_shutdown, it would end
    // the loop before the first block.
    s.stop = 0;
    s.initialised = 1;
    audio::SetBlockLength(kSeChannel, kSeBlockFrames);
    if (sas::Init(kSeBlockFrames, kSeVoices, sas::kOutputStereo, audio::kSampleRate) < 0) return -1;
    sas::SetEffectType(4);
    for (int v = 0; v < kSeVoices; ++v) sas::SetVoiceEffect(v, 1, 0);
    // Both images are filled before the thread exists, so it never mixes from a half-read bank. A
    // bank that fails to load does not fail se_init.
    s.loaded[kSeBankGame] = sound_file_read_all(game_sound_tables().se_path, g_game_image, kSeGameBankCapacity);
    s.loaded[kSeBankCommon] = sound_file_read_all(kCommonSePath, g_common_image, kSeCommonBankCapacity);
    check_bank_length(game_sound_tables().se_path, s.loaded[kSeBankGame], game_sound_tables().se_entries,
                      game_sound_tables().se_entry_count);
    check_bank_length(kCommonSePath, s.loaded[kSeBankCommon], kCommonSeBank, kCommonSeBankCount);
    const int id = console::CreateThread("se thread", se_thread_main, kThreadPriority, kThreadStack, 0);
    if (id < 0) return -1;
    if (console::StartThread(id) < 0) {
        // The created thread would otherwise stay behind with no record of its id, since thread_id
        // is set only after a successful start.
        console::DeleteThread(id);
        return -1;
    }
    s.thread_id = id;
    return 0;
}

// With a master volume of 1, a volume of 100 gives 25800 here and 200 in se_set_volume_direct,
// each before the clamp.
void se_set_volume(int volume) { g_state.output_volume = clamp_output(258 * master_scaled(volume)); }

void se_set_volume_direct(int volume) { g_state.output_volume = clamp_output(2 * master_scaled(volume)); }

void se_shutdown() {
    SeMixerState& s = g_state;
    if (s.initialised == 0) return;
    se_stop_all_voices();
    s.stop = 1;
    if (s.thread_id > 0) {
        // The thread sees `stop` at its next pass and then drains the channel, so this can wait
        // for several blocks. It must be over before sas::Exit takes the mixer core away from it.
        console::WaitThreadEnd(s.thread_id);
        console::DeleteThread(s.thread_id);
    }
    s.thread_id = 0;
    // If the exit fails, `initialised` stays set and a later se_shutdown tries again.
    if (sas::Exit() >= 0) s.initialised = 0;
}

// Ends the thread at once, wherever it stands, and leaves the voices and `initialised` alone.
// Clearing thread_id keeps a later se_shutdown from waiting on a deleted thread.
void se_kill_thread() {
    SeMixerState& s = g_state;
    if (s.thread_id <= 0) return;
    console::TerminateDeleteThread(s.thread_id);
    s.thread_id = 0;
}

int se_output_volume() { return g_state.output_volume; }
bool se_initialised() { return g_state.initialised != 0; }
// The bank test also keeps the index inside loaded[2]; kSeBankNone is 2 and yields 0.
int32_t se_bank_loaded(int bank) { return bank == kSeBankGame || bank == kSeBankCommon ? g_state.loaded[bank] : 0; }

// Forgets thread_id without ending the thread, so the thread has to be gone before this is called.
void se_reset() {
    g_state = initial_state();
    std::memset(g_game_image, 0, sizeof g_game_image);
    std::memset(g_common_image, 0, sizeof g_common_image);
}
