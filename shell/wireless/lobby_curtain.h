// The communication curtain: an animated picture the lobby shows while it
// waits for other consoles. A base picture and five frames, each a sprite of
// the sprite manager; the frames take turns every period / speed updates, and
// a sixth step shows the base alone.
#pragma once
#include <cstdint>

constexpr int32_t kLobbyCurtainSprites = 6;
extern const char* const kLobbyCurtainPictures[kLobbyCurtainSprites];

class CLobbyCurtain {
public:
    CLobbyCurtain() = default;
    virtual ~CLobbyCurtain();
    CLobbyCurtain(const CLobbyCurtain&) = delete;
    CLobbyCurtain& operator=(const CLobbyCurtain&) = delete;

    // Makes the six sprites on the layer and shows step 1, waiting.
    void Setup(int32_t layer);
    // Once a lobby frame: steps while the speed is above 0 and it waits.
    void Update();
    // On: the base and the step's frame shown; off: all six hidden.
    void SetWaiting(bool on);
    // Frame i (1-5) shown exactly when it is the step.
    void ShowFrame();
    void Release();

    int32_t step = 0;  // 1-6
    int32_t spare = 0;
    float countdown = 0.0f;
    float speed = 0.0f;
    int32_t sprites[kLobbyCurtainSprites] = {-1, -1, -1, -1, -1, -1};
    float period = 60.0f;
    uint8_t waiting = 0;

private:
    // Hides or shows one of the curtain's own sprites; an id that was never
    // made (-1) touches nothing, so a missing picture leaves every other
    // sprite of the manager alone.
    void SetHidden(int32_t index, bool hidden);
};
