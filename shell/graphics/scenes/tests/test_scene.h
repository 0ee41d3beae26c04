// A small scene for the scene manager's tests: it runs a chosen number of
// updates, answers a chosen result, dims the screen when drawn (as the menus
// do) and may request another scene on its first update. Every update is
// noted with the game's frame counter and the vertical-blank count.
#pragma once
#include <cstdint>
#include <vector>

#include "console/graphics/display.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/sprite_records.h"
#include "shell/platform/util/singleton.h"
#include "testing/fake_game/fake_game.h"

namespace scene_test {

struct Behaviour {
    int32_t updates = 3;      // the update that answers "finished" (1 = the first)
    int32_t result = kSceneDraw;  // the answer of every other update
    int32_t answer = -1;      // the message-box answer
    int32_t request = -1;     // a scene requested on the first update
};

struct Pass {
    int32_t id;
    int32_t game_frame;
    uint32_t vcount;
    int32_t top;
};

inline Behaviour g_behaviour[kSceneIdCount];
inline std::vector<Pass> g_passes;
inline std::vector<int32_t> g_drawn, g_terminated, g_destroyed;

class CTestScene : public CScene {
public:
    explicit CTestScene(int32_t id) : id_(id), b_(g_behaviour[id]) {}
    ~CTestScene() override { g_destroyed.push_back(id_); }
    int32_t Update() override {
        ++updates_;
        CSceneManager* m = scene_manager();
        g_passes.push_back({id_, fake_game::frames_run(), console::display::GetVcount(), m ? m->Top() : -2});
        if (updates_ == 1 && b_.request >= 0) scene_request(b_.request);
        return updates_ >= b_.updates ? kSceneFinished : b_.result;
    }
    // The menus' dimming: one flat rectangle over the screen, 0xAA000000, layer 1.
    void Draw() override {
        g_drawn.push_back(id_);
        CSharedRef<CSpriteMng> sprites;
        auto* r = static_cast<SprRectFlat*>(sprites->GetPrimCursor());
        r->head = spr_header(kSprRectFlat, -1);
        r->head.blend = kSprBlendAlpha;
        r->x = 0, r->y = 0, r->w = 480, r->h = 272;
        r->color = 0xAA000000u;
        const int32_t layer = 1;
        sprites->SetPrimBuffer(&layer, r + 1, 1);
    }
    void Terminate() override { g_terminated.push_back(id_); }
    int32_t Answer() const override { return b_.answer; }

private:
    int32_t id_;
    Behaviour b_;
    int32_t updates_ = 0;
};

inline CScene* make_test_scene(int32_t id) { return new CTestScene(id); }

// Fresh logs and behaviours; the rows of the ids point at the test scene.
inline void use_test_scenes(std::initializer_list<int32_t> ids) {
    for (Behaviour& b : g_behaviour) b = Behaviour{};
    g_passes.clear();
    g_drawn.clear();
    g_terminated.clear();
    g_destroyed.clear();
    for (int32_t id : ids) scene_factory_set(id, make_test_scene);
}

}  // namespace scene_test
