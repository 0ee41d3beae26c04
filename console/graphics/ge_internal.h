// Between the graphics library's files: the list commands, recording and the
// command log.
#pragma once
#include <cstdint>

#include "console/graphics/ge_state.h"

namespace console::ge {

enum class Command : uint32_t {
    Jump = 1, DrawBuffer, DispBuffer, DepthBuffer, Display, Offset, Viewport, DepthRange, Scissor, Enable,
    Disable, ShadeModel, Color, BlendFunc, AlphaFunc, DepthFunc, DepthMask, ColorFunc, StencilFunc, StencilOp,
    PixelMask, ClearColor, ClearDepth, ClearStencil, Clear, TexMode, TexImage, TexFunc, TexFilter, TexWrap,
    TexFlush, TexSync, TexScale, TexOffset, ClutMode, ClutLoad, Draw,
};

// Writes a command into the open list; false when the list has overflowed
// (the command is then not executed). Outside a list: true, nothing stored.
bool record(Command code, uint32_t arg);
// Appends a line to the command log when it is on.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A video-memory address or offset as an offset.
uint32_t edram_offset(const void* p);

}  // namespace console::ge
