#include "shell/save/save_content.h"

// The save content keeps its checkpoint header in the CheckpointBlock itself
// until the save content is built; the block then travels unchanged.
void save_content_store_to_checkpoint() {}
void save_content_load_from_checkpoint() {}
// No checkpoint operation runs yet, so the per-frame step has nothing to do.
void save_content_update() {}
