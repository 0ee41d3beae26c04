// The host's decoder for the console's music codec: one codec frame (the
// block align's bytes of a RIFF music file's data) in, up to 2048 stereo
// 16-bit sample frames out. Built on libavcodec when the build found it
// (music_codec_av.cpp); otherwise music_codec_none.cpp refuses every file.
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

// True when this build has the host codec.
bool host_codec_available();
// A decoder for the track `m`, or null with `*error` saying why (no host
// codec in this build, or the codec refused the track's set-up).
std::unique_ptr<CFrameDecoder> open_frame_decoder(const RiffMusic& m, std::string* error);

}  // namespace console::music
