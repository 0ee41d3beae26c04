// Music streaming, the main thread's side: requests, volumes, fades and the
// hold countdown. The music thread's side is in bgm_thread.cpp.
#include "shell/platform/sound/bgm.h"

#include <cmath>
#include <cstring>

#include "console/kernel/kernel.h"
#include "console/audio/music.h"
#include "shell/platform/sound/bgm_internal.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/sound/sound_api.h"

namespace {

// The one record that the request, volume and fade functions share with the music thread through
// bgm_state. Track numbers, the reader slot and the decoder id use -1 for "none", since 0 can be a
// real value.
BgmState g_state;

constexpr int kThreadPriority = 21;
constexpr int kThreadStack = 20480;
constexpr float kMaxOutput = 32768.0f;

// A module without a music file names none: that is an empty path.
bool copy_path(char* out, const char* path) {
    if (path == nullptr) path = "";
    const size_t n = std::strlen(path);
    // The terminator needs a byte too, so a path of exactly kBgmPathSize characters is refused.
    // The check precedes the copy, which leaves the old path whole on failure.
    if (n >= static_cast<size_t>(kBgmPathSize)) return false;
    std::memcpy(out, path, n + 1);
    return true;
}

// Starts a music thread for the posted request; on failure nothing is left
// "playing" without a thread.
int start_thread(bool zero_is_failure) {
    BgmState& s = g_state;
    // Set before the thread is started, because the new thread may run before StartThread returns.
    s.playing = 1;
    const int id = console::CreateThread("bgm_thread", bgm_thread_main, kThreadPriority, kThreadStack, 0);
    if (id < 0 || (zero_is_failure && id == 0)) {
        s.playing = 0;
        return -1;
    }
    s.thread_id = id;
    if (console::StartThread(id) < 0) {
        console::DeleteThread(id);
        s.thread_id = 0;
        s.playing = 0;
        return -1;
    }
    return 0;
}

// Keeps to one music thread. While one is running, the request only waits in the request fields
// with request_pending set, and the 0 returned means "accepted", not "started". Otherwise a thread
// is created at once.
int post(bool zero_is_failure) {
    BgmState& s = g_state;
    if (s.thread_running != 0) {
        s.request_pending = 1;
        s.playing = 0;
        return 0;
    }
    return start_thread(zero_is_failure);
}

}  // namespace

BgmState& bgm_state() { return g_state; }

float bgm_master_volume() { return static_cast<float>(sound_api_bgm_master_volume()); }

void bgm_reset() {
    BgmState& s = g_state;
    const GameSoundTables& tables = game_sound_tables();
    // Must come before the assignments below, which set the fields whose idle value is not zero.
    // It also wipes thread_id, so call this only with no music thread alive: bgm_kill_thread could
    // not find it afterwards.
    std::memset(&s, 0, sizeof s);
    s.thread_track = -1;
    s.thread_ended = 1;
    s.current = s.next = s.last = -1;
    s.request_track = s.request_next = -1;
    s.output_volume = kMaxOutput;
    s.stored_volume = 127;
    s.scale = 1.0f;
    s.fade_frames = -1.0f;
    copy_path(s.request_path, tables.bgm_path);
    s.request_table = tables.bgm_tracks;
    s.request_table_count = tables.bgm_track_count;
    s.reader_slot = -1;
    s.decoder_id = -1;
    s.file_track = {0, 0, 0, 1.0f, -1};
}

SHELL_REPLACEABLE int bgm_play(int track, const char* path, int repeat, int) {
    return bgm_request(track, path, repeat);
}

int bgm_request(int track, const char* path, int repeat, bool keep_pause) {
    BgmState& s = g_state;
    const GameSoundTables& tables = game_sound_tables();
    // A track number from outside the table (a game's sequence number, say)
    // would read past it: refused, and nothing changes.
    if (track < 0 || track >= tables.bgm_track_count) return -1;
    // Both refusals come before the other fields are touched, so a failed call leaves the earlier
    // request, hold and fade as they were.
    if (!copy_path(s.request_path, path != nullptr ? path : tables.bgm_path)) return -1;
    s.request_track = track;
    s.request_next = tables.bgm_tracks[track].next;
    s.request_table = tables.bgm_tracks;
    s.request_table_count = tables.bgm_track_count;
    s.hold = 0;
    s.fade_frames = -1.0f;
    s.repeat = repeat;
    if (!keep_pause) s.pause = 0;
    return post(false);
}

int bgm_play_track(int track) { return bgm_play(track, nullptr, 0); }

int bgm_play_file(const char* path, int loop) {
    BgmState& s = g_state;
    if (path == nullptr || !copy_path(s.request_path, path)) return -1;
    // Builds a one-entry table inside the state itself, so the pointer stored in request_table
    // stays valid after this function returns. Track 0 of that table is the whole file, and
    // request_next of -1 chains nothing after it. Unlike bgm_request, this leaves the pause flag
    // alone.
    s.file_track = {0, 0, loop, 1.0f, -1};
    s.request_track = 0;
    s.request_next = -1;
    s.request_table = &s.file_track;
    s.request_table_count = 1;
    s.hold = 0;
    s.repeat = 0;
    s.fade_frames = -1.0f;
    return post(true);
}

// Goes through bgm_play, so a module's replacement sees the number too. While last is still -1, as
// bgm_reset leaves it, bgm_request refuses it.
int bgm_replay() { return bgm_play(g_state.last, nullptr, 0); }

// Only changes flags and does not wait for the thread, so bgm_thread_busy may still be nonzero on
// return. A request that was waiting is dropped as well.
void bgm_stop() {
    BgmState& s = g_state;
    s.hold_count = 0;
    s.request_pending = 0;
    s.repeat = 0;
    s.playing = 0;
}

void bgm_pause() { g_state.pause = 1; }
void bgm_resume() { g_state.pause = 0; }

// Zero and negative counts are ignored, so this cannot cancel a running hold; bgm_stop clears the
// count.
void bgm_hold(int frames) {
    if (frames > 0) g_state.hold_count = frames;
}

int bgm_thread_busy() { return g_state.thread_running; }
int bgm_thread_ended() { return g_state.thread_ended; }
void bgm_clear_ended() { g_state.thread_ended = 0; }

// The stored volume is kept as given, and only the output is clamped. With kBgmVolumeKeep the
// output is worked out again from the stored volume, which picks up a changed master volume.
// Volume 127 at master 0.5 gives 63.5, cut to 63, and 258 * 63 = 16254.
void bgm_set_volume(int volume) {
    BgmState& s = g_state;
    if (volume != kBgmVolumeKeep) s.stored_volume = volume;
    const int scaled = static_cast<int>(std::trunc(static_cast<float>(s.stored_volume) * bgm_master_volume()));
    float out = static_cast<float>(258 * scaled);
    if (out > kMaxOutput) out = kMaxOutput;
    if (out < 0.0f) out = 0.0f;  // the channel takes no negative volume
    s.output_volume = out;
}

void bgm_set_volume_scale(float scale) {
    g_state.scale = scale < 0.0f ? 0.0f : (scale > 1.0f ? 1.0f : scale);
}

void bgm_fade_to(int frames, int volume) {
    BgmState& s = g_state;
    if (frames < 0 || volume < 0) return;
    s.fade_target = static_cast<float>(258 * volume);
    const int difference = static_cast<int>(std::trunc(s.fade_target - s.output_volume));
    if (difference == 0) return;
    // The division is between integers, so the step is whole: from 32766 down to 0 in 60 frames it
    // is -546.
    s.fade_step = static_cast<float>(frames > 0 ? difference / frames : difference);
    s.fade_level = s.output_volume;
    s.fade_frames = static_cast<float>(frames);
}

void bgm_fade_out(int frames) { bgm_fade_to(frames, 0); }

void bgm_fade_in(int frames) {
    // bgm_fade_to measures the change from the current output, so that has to be 0 first for the
    // rise to cover the full 258 * 127 = 32766.
    bgm_set_volume(0);
    bgm_fade_to(frames, 127);
}

void bgm_update() {
    BgmState& s = g_state;
    // A hold of 2 sets the flag on two updates and clears it on the third. While the music is
    // paused the count stands still, so the pause does not use up the hold.
    if (s.hold_count > 0) {
        if (s.pause == 0) {
            s.hold = 1;
            --s.hold_count;
        }
    } else {
        s.hold = 0;
    }
    if (s.fade_frames > 0.0f) {
        s.fade_frames -= 1.0f;
        s.fade_level += s.fade_step;
        s.output_volume = s.fade_level * bgm_master_volume();
        if (s.fade_frames <= 0.0f) {
            s.fade_step = 0.0f;
            s.fade_level = s.fade_target;
            s.fade_frames = -1.0f;
            // A fade to silence ends the music, which is how bgm_fade_out stops it; a fade to any
            // other level leaves it playing.
            if (s.fade_target == 0.0f) bgm_stop();
        }
    }
}

void bgm_shutdown() {
    BgmState& s = g_state;
    if (s.thread_running == 0) return;
    bgm_stop();
    if (s.decoder_id >= 0) {
        console::music::ReleaseId(s.decoder_id);
        // Marks the id as released, so that bgm_kill_thread does not release it a second time.
        s.decoder_id = -1;
    }
}

int32_t bgm_track_length(int track) {
    const GameSoundTables& tables = game_sound_tables();
    int32_t total = 0;
    // At most one pass over the table, so a chain that loops back ends too.
    for (int steps = 0; track >= 0 && track < tables.bgm_track_count && steps < tables.bgm_track_count; ++steps) {
        // With track 0 of 100 bytes chained to track 1 of 50, whose next is -1, the total for
        // track 0 is 150.
        total += tables.bgm_tracks[track].size;
        track = tables.bgm_tracks[track].next;
    }
    return total;
}

void bgm_kill_thread() {
    BgmState& s = g_state;
    if (s.thread_id <= 0) return;
    // Holding the lock here means the music thread cannot own it at the moment it is terminated,
    // which would leave it locked for good.
    umd_io_lock();
    console::TerminateDeleteThread(s.thread_id);
    umd_io_unlock();
    // The thread cannot clean up after itself any more.
    s.thread_id = 0;
    if (s.reader_slot >= 0) async_file_close(s.reader_slot);
    s.reader_slot = -1;
    if (s.decoder_id >= 0) console::music::ReleaseId(s.decoder_id);
    s.decoder_id = -1;
    s.playing = 0;
    s.request_pending = 0;
    s.current = s.next = s.thread_track = -1;
    // With this at 0 the next request creates a new thread instead of waiting for the one just
    // ended.
    s.thread_running = 0;
    s.thread_ended = 1;
}

float bgm_output_volume() { return g_state.output_volume; }
int bgm_stored_volume() { return g_state.stored_volume; }
int bgm_playing() { return g_state.playing; }
int bgm_paused() { return g_state.pause; }
int bgm_held() { return g_state.hold; }
int bgm_thread_track() { return g_state.thread_track; }
