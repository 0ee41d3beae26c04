// Copies of emulated video-memory pages in the graphics engine's memory
// (EDRAM), from which the ordering-table draw textures. Slots of one page
// (0x8000 bytes) from EDRAM + 0x17C000 up to EDRAM + 0x1FC000: 16 slots,
// reused strictly in turn. Nothing but these calls changes a slot's key:
// uploads into the emulated memory do not refresh cached copies. The texture
// manager's uploads share the top of EDRAM with the last slots; an upload
// frees the slots it overwrites (psx_texture_cache_invalidate_range).
#pragma once
#include <cstdint>

constexpr uint32_t kPsxTextureCacheOffset = 0x17C000;
constexpr uint32_t kPsxTextureCacheEnd = 0x1FC000;
constexpr int kPsxTextureCacheKeys = 22;

extern "C" {

// Sets the cache base, frees every key and counts the slots; run by the
// graphics set-up (and again to start afresh).
void psx_texture_cache_init();
// Slots counted by the last init (0 before it: nothing is cached then).
int32_t psx_texture_cache_slots();
// EDRAM address of the first slot keyed to page, or null.
uint8_t* psx_texture_cache_find(int32_t page);
// Copies the page into its slot, or into the next slot in turn.
void psx_texture_cache_load(int32_t page);
void psx_texture_cache_release(int32_t page);
// Frees every slot that overlaps the EDRAM bytes [begin, end), which something
// else is about to overwrite: their pages draw from the emulated memory again
// until they are loaded anew.
void psx_texture_cache_invalidate_range(const void* begin, const void* end);
// The cached copy of the page when there is one, else the page itself in the
// emulated memory (null for a number that names no page).
uint8_t* psx_texture_page_address(int32_t page);

}  // extern "C"
