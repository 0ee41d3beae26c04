// The host's decoder for the console's music codec: one codec frame (the
// block align's bytes of a RIFF music file's data) in, up to 2048 stereo
// 16-bit sample frames out. Built on libavcodec when the build found it
// (music_codec_av.cpp, which opens the library at the first track of the codec);
// otherwise music_codec_none.cpp refuses every file.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "console/audio/riff_music.h"

namespace console::music {

class CFrameDecoder {
public:
    virtual ~CFrameDecoder() = default;
    // Decodes one frame of `bytes` bytes into `out` (room for 2048 stereo
    // frames; a mono track is doubled to both sides). 0 with `*frames` set
    // (0 while the codec still fills its delay), or kErrorDecodeFailed with
    // `*error` saying why.
    virtual int decode(const uint8_t* frame, uint32_t bytes, int16_t* out, int* frames, std::string* error) = 0;
};

// True when this build and host have the codec (it may open the library).
bool host_codec_available();
// A decoder for the track `m`, or null with `*error` saying why (no host
// codec in this build, its library missing or unusable on this host, or the
// codec refused the track's set-up).
std::unique_ptr<CFrameDecoder> open_frame_decoder(const RiffMusic& m, std::string* error);

// Tests: while `name` is not empty, each set-up opens `name` in place of the
// host's codec library, afresh and not kept; empty restores the host's.
void load_codec_library_for_tests(const std::string& name);

}  // namespace console::music
