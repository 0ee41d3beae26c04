// The scene: one of the shell's menus or screens that the scene manager runs
// over a frozen game. Every scene class derives from CScene.
#pragma once
#include <cstdint>

// What a scene's Update answers.
constexpr int32_t kSceneFinished = 0;  // close the scene
constexpr int32_t kSceneDraw = 1;      // keep running and draw this frame
// Any other answer keeps the scene running without its Draw this frame.

class CScene {
public:
    CScene() = default;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    virtual ~CScene() = default;
    // One frame of the scene's logic: kSceneFinished, kSceneDraw, or any other
    // value to keep running without drawing.
    virtual int32_t Update() = 0;
    // Emits the scene's sprites and windows for this frame.
    virtual void Draw() = 0;
    // Called once when the scene has finished, before it is destroyed.
    virtual void Terminate() {}
    // A message box's answer: 0 when it closed on its first choice, another
    // value on any other; the scenes that are no message box answer -1.
    virtual int32_t Answer() const { return -1; }
};
