// The save block until the module's checkpoint is written: the shell's base
// block, which keeps no bytes, so a checkpoint of this module stores and
// restores nothing.
#include <new>

#include "shell/save/save_block.h"

CSaveBlock* game_save_block_create() { return new (std::nothrow) CSaveBlock(); }
