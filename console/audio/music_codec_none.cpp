// The build without libavcodec: the console's music codec cannot be decoded
// on this host, so its files are refused with a message saying so.
#include "console/audio/music_codec.h"

namespace console::music {

bool host_codec_available() { return false; }

std::unique_ptr<CFrameDecoder> open_frame_decoder(const RiffMusic&, std::string* error) {
    if (error)
        *error = "this build has no decoder for the console's music codec (it needs libavcodec: "
                 "run tools/setup and build again)";
    return nullptr;
}

void load_codec_library_for_tests(const std::string&) {}

}  // namespace console::music
