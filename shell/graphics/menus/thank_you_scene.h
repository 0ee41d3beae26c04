// CThankYouScene: scene 25, the full-screen thank-you picture shown at a save
// request while a game is shared. The picture stays for 300 updates; the
// update that ends it gives pad 0 back and turns the screen black for one
// frame, and the next one closes the scene.
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"

class CThankYouScene : public CScene {
public:
    static constexpr int32_t kUpdates = 300;
    static constexpr const char* kPicture = "DATA/SHARING/USA/COM_THANKYOU.AIM";

    CThankYouScene() = default;
    ~CThankYouScene() override;

    int32_t Update() override;
    void Draw() override;
    // Gives the picture's texture slot back.
    void Terminate() override;

    int32_t phase = 0;    // 0 showing, 1 the black frame
    int32_t counter = 0;  // updates while showing
    int32_t slot = -1;    // texture slot of the picture, -1 none
};
