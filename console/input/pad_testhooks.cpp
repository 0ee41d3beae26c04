/*
 * Wraps the public pad calls so that a test gets a sample or the mode by value.
 */
#include "console/input/pad_testhooks.h"

namespace console::test {

ctrl::CtrlData pad_sample() {
    ctrl::CtrlData d{};
    ctrl::ReadBufferPositive(&d, 1);
    return d;
}

int pad_sampling_mode() {
    int mode = ctrl::kModeDigital;
    ctrl::GetSamplingMode(&mode);
    return mode;
}

}  // namespace console::test
