// System parameters, taken from the run's configuration.
#include "console/utility/sysparam.h"

#include <cstring>

#include "console/errors.h"
#include "console/kernel/services.h"

namespace console {

int UtilityGetSystemParamInt(int id, int* value) {
    if (value == nullptr) return kErrorInvalidArgument;
    const RunConfig& c = internal::config();
    switch (id) {
        case kParamAdhocChannel: *value = c.adhoc_channel; return 0;
        case kParamLanguage: *value = c.language; return 0;
        case kParamConfirmButton: *value = c.confirm_button; return 0;
        default: return code(0x80110103);  // unknown parameter
    }
}

int UtilityGetSystemParamString(int id, char* buffer, int length) {
    // The length check has to come before length - 1 is turned into an unsigned size: a length of
    // 0 would otherwise wrap to a huge count and copy past the buffer.
    if (buffer == nullptr || length <= 0) return kErrorInvalidArgument;
    if (id != kParamNickname) return code(0x80110103);
    const std::string& n = internal::config().nickname;
    // One byte is kept for the terminator. With length 5 at most 4 bytes are copied, and a longer
    // nickname is cut while the call still returns 0. Length 1 gives an empty string.
    const size_t count = n.size() < static_cast<size_t>(length - 1) ? n.size() : static_cast<size_t>(length - 1);
    std::memcpy(buffer, n.data(), count);
    buffer[count] = 0;
    return 0;
}

namespace {
int g_language_mode[2] = {-1, -1};
}

int ImposeSetLanguageMode(int language, int button) {
    g_language_mode[0] = language;
    g_language_mode[1] = button;
    return 0;
}

}  // namespace console
