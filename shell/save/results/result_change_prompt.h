// CResultChangePrompt: the results screen's first page. The list that
// follows is read with the console turned by a quarter turn, so on a white
// screen the prompt zooms in a title, turns a picture by 90 degrees twice
// between two black bands with scrolling strips, and flies the title to the
// edge of the screen, turned, where it stays beside the list. When the player
// leaves the list the title flies back, and at the end it zooms out and
// fades. On the rotated display the player already holds the console turned:
// the title starts turned and the turning pictures are left out.
//
// Its five pictures are animated quads of one texture, members of the scene's
// object list; the page itself is a member too. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/linear_quad.h"
#include "shell/platform/util/object_list.h"

constexpr const char* kResultPromptPicture = "DATA/RESULT/USA/CHANGE.AIM";
constexpr int32_t kResultPromptPictures = 5;
constexpr int32_t kResultPromptTitle = 4;
constexpr int32_t kResultPromptLayer = 6;

class CResultChangePrompt : public CListObject {
public:
    CResultChangePrompt() = default;
    ~CResultChangePrompt() override;
    CResultChangePrompt(const CResultChangePrompt&) = delete;
    CResultChangePrompt& operator=(const CResultChangePrompt&) = delete;

    // Loads the texture, builds the pictures and links them into `list`.
    void Init(CObjectList* list);
    void Update() override;
    // Bands, strips and the trails that move.
    void Draw() override;
    // The title's flight to the list's heading.
    void StartExit();
    // The title's flight back.
    void ShowAgain();
    void ZoomOut();
    // The title leaves both passes.
    void Hide();
    // True when no member of the title moves.
    bool TitleIdle() const;
    void Release();

    CAnimQuad* Title() { return pictures != nullptr ? &pictures[kResultPromptTitle] : nullptr; }

    int32_t texture = -1;
    CAnimQuad* pictures = nullptr;
    CAnimQuad trails[3];
    CObjectList* list = nullptr;
    int32_t phase = 0;
    int32_t counter = 0;
    CLinear<float> band_alpha{0.0f};
    uint8_t exiting = 0;

private:
    bool Rotated() const;
    // A trail becomes a copy of the title with its own alpha, stepped once.
    void CopyTitleInto(int32_t trail);
};

// The strips' scroll, shared by every prompt of the program: 0 to -179.
int32_t result_prompt_scroll();
