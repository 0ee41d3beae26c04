// The module's page cache in the graphics engine's memory (texture_cache.cpp);
// the module defines the shell's cache functions
// (shell/platform/psx/texture_cache.h) over it.
#pragma once
#include <cstdint>

namespace mira2 {

// EDRAM address of the slot keyed to the page, or null (nothing before the
// cache's first set-up).
uint8_t* texture_cache_find(int32_t page);

}  // namespace mira2
