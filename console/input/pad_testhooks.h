// Test views of the pad: the record a read gives now, and the sampling mode.
// Tests move buttons and the stick through the headless back end's pad
// (console/host/headless/headless_testhooks.h).
#pragma once
#include "console/input/pad.h"

namespace console::test {

// The sample the pad gives now, and the sampling mode last set.
ctrl::CtrlData pad_sample();
int pad_sampling_mode();

}  // namespace console::test
