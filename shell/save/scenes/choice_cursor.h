// CChoiceCursor: the cursor of a small list of choices (the yes/no prompts of
// the save screens, the debug menu). It moves with the previous and next
// buttons (wrapping) and takes an answer with the decide button, or -2 with
// the back button. An answer stays in `result` until the owner takes it and
// sets `result` back to `count` (no answer pending); while an answer is
// pending the cursor ignores the pad.
#pragma once
#include <cstdint>

class CChoiceCursor {
public:
    virtual ~CChoiceCursor() = default;
    // Reads pad 0's pressed and repeat words.
    virtual void Update();
    virtual void Unused() {}

    bool Pending() const { return result != count; }
    // A fresh question: the cursor on `cursor_at`, no answer.
    void Reset(int32_t cursor_at) {
        cursor = cursor_at;
        result = count;
    }

    int32_t cursor = 0;
    int32_t result = 0;
    int32_t count = 0;
    int32_t decideMask = 0;
    int32_t backMask = 0;
    int32_t previousMask = 0;
    int32_t nextMask = 0;
};

// The back button's answer.
constexpr int32_t kChoiceBack = -2;
