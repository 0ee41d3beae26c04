/*
 * Wraps one iconv descriptor and sorts its errno values into StepEnd, so a caller can tell a full
 * output buffer from malformed input.
 */
#include "console/text/charconv_iconv.h"

#include <cerrno>

namespace console::charconv {

Converter::Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

Converter::~Converter() {
    if (ok()) iconv_close(cd_);
}

StepEnd Converter::Step(const char** in, size_t* in_left, char** out, size_t* out_left) {
    if (!ok()) return StepEnd::Failed;
    char* src = const_cast<char*>(*in);  // iconv does not write the input
    const size_t r = iconv(cd_, &src, in_left, out, out_left);
    *in = src;
    if (r != static_cast<size_t>(-1)) return StepEnd::Done;
    if (errno == E2BIG) return StepEnd::OutOfRoom;
    if (errno == EILSEQ || errno == EINVAL) return StepEnd::Invalid;
    return StepEnd::Failed;
}

void Converter::Restart() {
    // A call without buffers puts iconv back in its initial state, so a failed sequence cannot
    // affect the next one.
    if (ok()) iconv(cd_, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace console::charconv
