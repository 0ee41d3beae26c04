// Music streaming, the music thread's side: "bgm_thread" takes the posted
// request, streams its track (and the tracks chained after it) from the file
// through the decoder and writes the PCM to audio channel 1.
#include <cmath>
#include <cstring>
#include <string>

#include "console/audio/audio.h"
#include "console/kernel/kernel.h"
#include "console/audio/music.h"
#include "console/io/io.h"
#include "shell/platform/sound/bgm_internal.h"
#include "shell/platform/disc/disc_access.h"

namespace {

namespace music = console::music;
namespace audio = console::audio;

alignas(64) uint8_t g_stream_buffer[kBgmStreamBufferSize];
alignas(64) uint8_t g_prefetch_buffer[kBgmRingSize];
alignas(64) int16_t g_pcm[kBgmPcmFrames * 2];

const BgmTrack& current_track() {
    BgmState& s = bgm_state();
    return s.table[s.current];
}

bool in_table(int32_t track) {
    const BgmState& s = bgm_state();
    return track >= 0 && track < s.table_count;
}

// A block to channel 1; the write blocks for the block's playing time, which
// paces the thread. A channel that refuses it (the audio output not started,
// or stopped under the thread) returns at once: false, and the thread must
// not write again, or it would run without ever waiting.
bool write_block(int frames, int volume, const int16_t* pcm) {
    BgmState& s = bgm_state();
    if (audio::SetBlockLength(kBgmChannel, frames) < 0 ||
        audio::OutputPannedBlocking(kBgmChannel, volume, volume, pcm) < 0) {
        s.channel_refused = 1;
        return false;
    }
    return true;
}

// Where the decoder wants its next bytes, at most the refill cap; seeks the
// file there when it is not where the stream stands. 0 bytes = none wanted.
uint32_t stream_request(uint8_t** write_pointer) {
    BgmState& s = bgm_state();
    uint32_t writable = 0;
    uint32_t position = 0;
    *write_pointer = nullptr;
    if (music::GetStreamDataInfo(s.decoder_id, write_pointer, &writable, &position) < 0) return 0;
    if (writable > static_cast<uint32_t>(kBgmRefillCap)) writable = kBgmRefillCap;
    if (static_cast<int64_t>(position) != s.stream_position) {
        async_file_seek(s.reader_slot, static_cast<int64_t>(current_track().offset) + position, 0);
        s.stream_position = position;
    }
    return writable;
}

void start_refill() {
    BgmState& s = bgm_state();
    uint8_t* at = nullptr;
    const uint32_t bytes = stream_request(&at);
    if (bytes == 0 || at == nullptr) return;
    async_file_read_async(s.reader_slot, at, static_cast<int32_t>(bytes));
    s.read_state = kBgmReadRunning;
    s.read_is_prefetch = 0;
}

void start_prefetch() {
    BgmState& s = bgm_state();
    async_file_seek(s.reader_slot, s.table[s.next].offset, 0);
    async_file_read_async(s.reader_slot, g_prefetch_buffer, kBgmRingSize);
    s.read_state = kBgmReadRunning;
    s.read_is_prefetch = 1;
    s.prefetch = 1;
}

// The asynchronous read failed: the same bytes are read synchronously.
void read_synchronously() {
    BgmState& s = bgm_state();
    if (s.read_is_prefetch != 0) {
        async_file_seek(s.reader_slot, s.table[s.next].offset, 0);
        s.read_result = async_file_read(s.reader_slot, g_prefetch_buffer, kBgmRingSize);
        return;
    }
    uint8_t* at = nullptr;
    const uint32_t bytes = stream_request(&at);
    s.read_result = (bytes == 0 || at == nullptr) ? 0 : async_file_read(s.reader_slot, at, static_cast<int32_t>(bytes));
}

void poll_read() {
    BgmState& s = bgm_state();
    int64_t result = 0;
    const int status = async_file_poll(s.reader_slot, &result);
    if (status == 0) {
        s.read_result = result;
        s.read_state = kBgmReadDone;
    } else if (status == 1) {
        if (s.remain == 0) {  // the decoder is starved: wait for the data
            console::DelayThread(500000);
            s.read_result = async_file_wait(s.reader_slot, &result) == 0 ? result : -1;
            s.read_state = kBgmReadDone;
        }
    } else {
        read_synchronously();
        s.read_state = kBgmReadDone;
    }
}

void finish_read() {
    BgmState& s = bgm_state();
    if (s.read_result >= 0) {
        if (s.read_is_prefetch != 0) {
            s.prefetched = static_cast<int32_t>(s.read_result);
        } else if (s.read_result > 0) {
            music::AddStreamData(s.decoder_id, static_cast<uint32_t>(s.read_result));
            s.stream_position += s.read_result;
        }
    }
    // The decoder asked for bytes the file does not have: without them it
    // decodes nothing more, and the thread would run on without waiting.
    if (s.read_is_prefetch == 0 && s.read_result <= 0) {
        uint8_t* at = nullptr;
        uint32_t writable = 0;
        uint32_t position = 0;
        if (music::GetStreamDataInfo(s.decoder_id, &at, &writable, &position) >= 0 && writable > 0 && at != nullptr)
            s.stream_dry = 1;
    }
    s.read_state = kBgmReadIdle;
}

void wait_for_read() {
    BgmState& s = bgm_state();
    if (s.read_state != kBgmReadRunning) return;
    int64_t result = 0;
    s.read_result = async_file_wait(s.reader_slot, &result) == 0 ? result : -1;
    s.read_state = kBgmReadDone;
}

void close_reader() {
    BgmState& s = bgm_state();
    if (s.reader_slot >= 0) async_file_close(s.reader_slot);
    s.reader_slot = -1;
}

// False when the channel refused the frames.
bool send_waiting_frames() {
    BgmState& s = bgm_state();
    const int waiting = s.pcm_write - s.pcm_read;
    if (waiting < kBgmOutputThreshold) return true;
    const int frames = waiting & ~(audio::kBlockGranule - 1);
    int volume = 0;
    if (s.request_pending == 0) {
        const float v = std::trunc(s.output_volume * current_track().volume * s.scale);
        volume = v < 0.0f ? 0 : (v > 32768.0f ? 32768 : static_cast<int>(v));
    }
    if (!write_block(frames, volume, &g_pcm[s.pcm_read * 2])) return false;
    s.pcm_read += frames;
    return true;
}

void compact_pcm() {
    BgmState& s = bgm_state();
    if (s.pcm_write < kBgmCompactAt) return;
    const int waiting = s.pcm_write - s.pcm_read;
    std::memmove(g_pcm, &g_pcm[s.pcm_read * 2], static_cast<size_t>(waiting) * 4);
    s.pcm_read = 0;
    s.pcm_write = waiting;
}

// The end flag is set: the chained track starts without leaving the decode
// loop, from the prefetched bytes (or afresh from the file when none came).
int chain_to_next() {
    BgmState& s = bgm_state();
    if (s.prefetch == 0 || s.request_pending != 0 || !in_table(s.next)) return 2;
    wait_for_read();
    if (s.read_state == kBgmReadDone) finish_read();
    s.current = s.next;
    s.next = s.table[s.current].next;
    s.thread_track = s.current;
    const int32_t bytes = s.prefetched;
    if (bytes > 0) return bgm_track_setup(bytes) != 0 ? 1 : 0;
    close_reader();
    return bgm_track_setup(0) != 0 ? 1 : 0;
}

}  // namespace

int bgm_track_setup(int32_t prefetched_bytes) {
    BgmState& s = bgm_state();
    s.end_flag = 0;
    s.stream_dry = 0;
    s.read_state = kBgmReadIdle;
    s.read_is_prefetch = 0;
    s.prefetch = 0;
    s.prefetched = 0;
    const BgmTrack& track = current_track();
    int32_t bytes = 0;
    if (prefetched_bytes <= 0) {
        s.pcm_write = s.pcm_read = 0;
        s.reader_slot = async_file_open(s.path);
        if (s.reader_slot < 0) {
            s.reader_slot = -1;
            return 0;
        }
        async_file_seek(s.reader_slot, track.offset, 0);
        bytes = async_file_read(s.reader_slot, g_stream_buffer, kBgmRingSize);
        if (bytes < 1) {
            const std::string what = "cut short: the file ends before music track " + std::to_string(s.current);
            console::io::DiscFileRefused(s.path, what.c_str());
            return 0;
        }
    } else {
        bytes = prefetched_bytes > kBgmRingSize ? kBgmRingSize : prefetched_bytes;
        std::memcpy(g_stream_buffer, g_prefetch_buffer, static_cast<size_t>(bytes));
    }
    s.stream_position = bytes;
    if (music::SetData(s.decoder_id, g_stream_buffer, static_cast<uint32_t>(bytes)) < 0) {
        const std::string what = "music track " + std::to_string(s.current) + " is not music the console decodes";
        console::io::DiscFileRefused(s.path, what.c_str());
        return 0;
    }
    const int loops = track.loop < 2 ? -track.loop : track.loop;
    if (music::SetLoopNum(s.decoder_id, loops) < 0) return 0;
    return 1;
}

int bgm_decode_step() {
    BgmState& s = bgm_state();
    int frames = 0;
    int end = 0;
    int remain = 0;
    const int r = music::Decode(s.decoder_id, &g_pcm[s.pcm_write * 2], &frames, &end, &remain);
    if (r < 0 && r != music::kAllDataDecoded) return 0;
    if (frames < 0 || frames > music::kFramesPerDecode) frames = 0;
    s.end_flag = end;
    s.remain = remain;

    if (s.read_state == kBgmReadIdle) {
        if (remain == music::kRemainAllInMemory || remain == music::kRemainLoopInMemory) {
            if (in_table(s.next) && s.prefetch == 0) start_prefetch();
        } else if (remain >= 0) {
            start_refill();
        }
    }

    s.pcm_write += frames;
    // A refused block ends the chain as a decoder error does.
    if (!send_waiting_frames()) return 0;
    compact_pcm();

    if (s.read_state == kBgmReadRunning) poll_read();
    if (s.read_state == kBgmReadDone) finish_read();
    // A file that ends inside its track (a cut file) ends the track, naming the
    // file: without the bytes the decoder asks for, this thread would decode
    // nothing and run on without ever waiting on the channel.
    if (s.stream_dry != 0 && s.end_flag == 0) {
        const std::string what = "cut short: the file ends inside music track " + std::to_string(s.current);
        console::io::DiscFileRefused(s.path, what.c_str());
        return 0;
    }

    if (s.end_flag == 0) return 1;
    return chain_to_next();
}

bool bgm_output_silence() {
    BgmState& s = bgm_state();
    return write_block(kBgmOutputThreshold, 0, &g_pcm[s.pcm_read * 2]);
}

void bgm_track_end() {
    BgmState& s = bgm_state();
    const int waiting = s.pcm_write - s.pcm_read;
    if (waiting > 0) {
        const int zeros = kBgmOutputThreshold - waiting;
        if (zeros > 0) std::memset(&g_pcm[s.pcm_write * 2], 0, static_cast<size_t>(zeros) * 4);
        write_block(kBgmOutputThreshold, 0, &g_pcm[s.pcm_read * 2]);
        s.pcm_read = s.pcm_write;
    }
    while (audio::GetRestLength(kBgmChannel) > 0) console::DelayThread(1000);
    wait_for_read();
    s.read_state = kBgmReadIdle;
    close_reader();
}

int bgm_thread_main(uint32_t, void*) {
    BgmState& s = bgm_state();
    while (s.thread_running != 0) console::DelayThread(1000);
    s.thread_running = 1;
    s.thread_ended = 0;
    for (;;) {
        s.current = s.request_track;
        s.next = s.request_next;
        s.table = s.request_table;
        s.table_count = s.request_table_count;
        std::memcpy(s.path, s.request_path, sizeof s.path);
        s.last = s.current;
        s.thread_track = s.current;

        s.decoder_id = music::GetId(music::kCodecMusic);
        s.channel_refused = 0;
        bool played = false;
        if (s.decoder_id >= 0 && in_table(s.current) && bgm_track_setup(0) != 0) {
            played = true;
            while (s.playing != 0) {
                if (s.pause != 0 || s.hold != 0) {
                    if (!bgm_output_silence()) break;
                } else if (bgm_decode_step() != 1) {
                    break;
                }
            }
        }
        bgm_track_end();
        if (s.decoder_id >= 0) music::ReleaseId(s.decoder_id);
        s.decoder_id = -1;

        // A request that cannot play (a missing file, data the decoder
        // refuses, a channel that takes no block) is not repeated: it would
        // fail again at once, for ever.
        if (s.channel_refused != 0) played = false;
        if (s.request_pending == 0 && (s.repeat == 0 || !played)) break;
        s.request_pending = 0;
        s.playing = 1;
    }
    s.current = s.next = s.thread_track = -1;
    s.thread_running = 0;
    s.thread_ended = 1;
    s.thread_id = 0;
    console::ExitDeleteThread(0);
}
