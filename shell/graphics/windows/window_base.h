// CWindowBase: the stand-alone windows that screens draw themselves (the
// framed text window, the band, the plain box). Object-list objects with
// four more operations: Create, Release, Open and Close.
#pragma once
#include <cstdint>

#include "shell/platform/util/object_list.h"

class CWindowBase : public CListObject {
public:
    void Update() override = 0;
    void Draw() override = 0;
    virtual int Create(int32_t x, int32_t y, int32_t width, int32_t height, int32_t layer) = 0;
    virtual void Release() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};
