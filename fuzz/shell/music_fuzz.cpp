// The music decoder on any track file, fed the way the shell's music thread
// feeds it (shell/platform/sound/bgm_thread.cpp): the ring filled with the
// file's first bytes, SetData with what was read, the loop count, then
// Decode, and whenever the decoder wants data the bytes at the file position
// it names, AddStreamData with what was read. The input: a byte for the loop
// count, two for the ring's size, then the file.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/audio/music.h"
#include "console/kernel/modules.h"
#include "fuzz/support/console_session.h"

namespace {

using namespace console;

constexpr uint32_t kRingMax = 32768;
// The ring lies at the end of this console-memory block, so that a read past
// the ring's end is a read past the block.
uint8_t g_ring_space[kRingMax];
int16_t g_pcm[music::kFramesPerDecode * 2];

void start_module(const char* path) {
    ModuleLoadOption option{20, 1, 0, 0, 0, 1, {}};
    const int id = LoadModule(path, 0, &option);
    int status = 0;
    if (id <= 0 || StartModule(id, 0, nullptr, &status, nullptr) < 0) std::abort();
}

void play(const std::vector<uint8_t>& file, uint32_t ring_size, int loops) {
    start_module("disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX");
    start_module("disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX");
    const int id = music::GetId(music::kCodecMusic);
    if (id < 0) std::abort();
    uint8_t* ring = g_ring_space + kRingMax - ring_size;
    const uint32_t first = file.size() < ring_size ? static_cast<uint32_t>(file.size()) : ring_size;
    if (first < 1) return;
    std::memcpy(ring, file.data(), first);
    if (music::SetData(id, ring, first) < 0) return;
    if (music::SetLoopNum(id, loops) < 0) return;
    for (int step = 0; step < 64; ++step) {
        int frames = -1, end = 0, remain = 0;
        const int r = music::Decode(id, g_pcm, &frames, &end, &remain);
        if (r < 0 && r != music::kAllDataDecoded) return;
        if (frames < 0 || frames > music::kFramesPerDecode) std::abort();
        if (end != 0) return;
        if (remain < 0) continue;
        uint8_t* write = nullptr;
        uint32_t writable = 0, position = 0;
        if (music::GetStreamDataInfo(id, &write, &writable, &position) < 0) return;
        if (writable == 0) continue;
        // The write pointer lies in the ring, and so does what it may write.
        if (write < ring || write + writable > ring + first) std::abort();
        uint32_t got = 0;
        if (position < file.size()) {
            got = static_cast<uint32_t>(file.size()) - position;
            if (got > writable) got = writable;
            std::memcpy(write, file.data() + position, got);
        }
        if (music::AddStreamData(id, got) < 0) std::abort();
    }
    music::ReleaseId(id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int loops = static_cast<int8_t>(data[0]) < -1 ? -1 : static_cast<int8_t>(data[0]);
    uint32_t ring = (uint32_t{data[1]} | uint32_t{data[2]} << 8) % kRingMax + 1;
    const std::vector<uint8_t> file(data + 3, data + size);
    fuzz::run_in_console([&] { play(file, ring, loops); });
    return 0;
}
