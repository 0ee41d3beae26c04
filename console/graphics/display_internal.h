// The display's views and steering for its test hooks (display_testhooks.cpp).
// This folder only.
#pragma once
#include <cstdint>

namespace console::internal {

uint32_t display_presented_frames();
void display_answer_background(int calls);

}  // namespace console::internal
