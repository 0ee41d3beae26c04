// The music decoder: a streaming decoder fed through a ring buffer in the
// caller's memory. The caller hands over the first bytes of a track, then asks
// where the decoder wants more (write pointer, writable bytes, file position
// within the track) and reports what it has read there. Decode gives up to
// 2048 stereo 16-bit frames at a time. The calls are refused until the audio
// codec and music-decoder system modules have started.
#pragma once
#include <cstdint>

#include "console/errors.h"

namespace console::music {

constexpr uint32_t kCodecMusic = 0x1000;  // the console's music codec
constexpr int kFramesPerDecode = 2048;
constexpr int kMaxIds = 6;

// Decode after the track's end: 0 frames, end flag set. Callers count it as
// no error.
constexpr int32_t kAllDataDecoded = code(0x80630023);

// GetRemainFrame's special values; values >= 0 mean the decoder wants data
// (the value is how many whole decode frames it still holds).
constexpr int kRemainAllInMemory = -1;      // every byte it will need has arrived
constexpr int kRemainNonLoopInMemory = -2;  // not produced by this decoder
constexpr int kRemainLoopInMemory = -3;     // not produced by this decoder

// Loop counts for SetLoopNum.
constexpr int kLoopOnce = 0;
constexpr int kLoopForever = -1;

// Codes of our own.
constexpr int32_t kErrorNotInitialised = code(0x80630001);  // modules not started
constexpr int32_t kErrorBadId = code(0x80630002);
constexpr int32_t kErrorNoFreeId = code(0x80630003);
constexpr int32_t kErrorUnknownCodec = code(0x80630004);
constexpr int32_t kErrorNoData = code(0x80630005);         // Decode before SetData
constexpr int32_t kErrorUnknownFormat = code(0x80630006);  // data in no format this decoder reads
constexpr int32_t kErrorBadArgument = code(0x80630007);
constexpr int32_t kErrorTooMuchData = code(0x80630008);    // AddStreamData beyond what was asked
constexpr int32_t kErrorInjected = code(0x80630009);       // a decode error a test asked for
constexpr int32_t kErrorDamagedFile = code(0x8063000A);    // a music file whose header is damaged
constexpr int32_t kErrorDecodeFailed = code(0x8063000B);   // a frame the host codec could not decode

// An id for a codec (only kCodecMusic), or a negative code.
int GetId(uint32_t codec);
int ReleaseId(int id);
// Hands over the ring buffer, which holds the track's first `size` bytes;
// `size` is the ring's length. Bytes past the track's end are ignored. The
// track is in the console's own format (music_format.h) or a RIFF WAVE file
// of the console's music codec (riff_music.h), told apart by its first bytes;
// a refusal prints what was wrong on the host's standard error.
int SetData(int id, void* buffer, uint32_t size);
// 0 plays once, -1 loops for ever, n > 0 goes back to the loop start n times.
int SetLoopNum(int id, int loops);
int GetRemainFrame(int id, int* remain);
// Decodes up to 2048 frames into `out` (room for 2048 stereo frames);
// *frames gets the count, *end 1 once the track's last frame is out.
int Decode(int id, int16_t* out, int* frames, int* end, int* remain);
// Where the decoder wants its next bytes: the write pointer in the ring, how
// many it takes there (0 = none wanted) and their position within the track.
int GetStreamDataInfo(int id, uint8_t** write_pointer, uint32_t* writable_bytes,
                      uint32_t* file_position);
// The caller wrote `bytes` at the write pointer (at most the writable bytes).
int AddStreamData(int id, uint32_t bytes);

}  // namespace console::music
