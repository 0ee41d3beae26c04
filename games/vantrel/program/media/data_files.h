// Data files and DEE pictures: the module's file table in its PSX_DATA folder,
// the file loader, the DEE decompressor and the picture uploads.
#pragma once

namespace vantrel {

// The start-up pictures into video memory (the first pass only).
void startup_images_load();

}  // namespace vantrel
