/*
 * Animates a prompt in which a title zooms in, pictures turn twice between two scrolling bands,
 * and the title then flies to the upper right with three fading trails. Init builds the pictures
 * and hands them to the object list, Update walks through the phases up to StartExit, and
 * ShowAgain later brings the title back. Draw itself emits just the bands, their strips and the
 * trails. One counter serves in turn as waiting time, round count and trail delay, so it is zeroed
 * at each change of use.
 */
#include "shell/save/results/result_change_prompt.h"

#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/results/result_sound.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"

namespace {

// The centre is the midpoint of the corners (x from 180 to 300 gives 240). StartExit measures the
// title's flight from it, so the two must be changed together.
struct PictureRow {
    Vec3 vertices[4];
    Vec3 centre;
    int32_t u, v, width, height;
    int32_t uv_flags;
};

// Pictures 0-3, and the title in the rotated display and in the others.
constexpr PictureRow kPictures[4] = {
    {{{180, 111, 0}, {300, 111, 0}, {180, 162, 0}, {300, 162, 0}}, {240, 136.5f, 0}, 0, 31, 120, 51, 0},
    {{{207, 92, 0}, {273, 92, 0}, {207, 108, 0}, {273, 108, 0}}, {240, 100, 0}, 0, 15, 66, 16, 0},
    {{{207, 165, 0}, {273, 165, 0}, {207, 181, 0}, {273, 181, 0}}, {240, 173, 0}, 0, 15, 66, 16, kUvTurnHalf},
    {{{177, 128, 0}, {304, 128, 0}, {177, 144, 0}, {304, 144, 0}}, {240.5f, 136, 0}, 66, 15, 127, 16, 0},
};
constexpr PictureRow kTitleRotated = {
    {{190, 136, 0}, {303, 136, 0}, {190, 144, 0}, {303, 144, 0}}, {246.5f, 140, 0}, 146, 0, 113, 8, 0};
constexpr PictureRow kTitle = {
    {{184, 132, 0}, {297, 132, 0}, {184, 140, 0}, {297, 140, 0}}, {240.5f, 136, 0}, 146, 0, 113, 8, 0};

constexpr int32_t kStillFrames = 60;
constexpr int32_t kExitFrames[3] = {33, 36, 39};
constexpr int32_t kReturnFrames[3] = {23, 26, 29};
constexpr uint8_t kTrailAlpha[3] = {191, 127, 63};
constexpr TexRect kStrip{0, 0, 146, 15};

int32_t g_scroll = 0;

// The source unit keeps its references on the menus' sound player and the
// system data for the module's lifetime.
CSharedRef<CMenuSe> g_menu_se;
CSharedRef<CSystemData> g_system_data;
[[maybe_unused]] CMenuSe* const g_menu_se_held = g_menu_se.get();
[[maybe_unused]] CSystemData* const g_system_data_held = g_system_data.get();

void write_picture(CAnimQuad& q, const PictureRow& row, int32_t texture) {
    for (int i = 0; i < 4; ++i) q.quad.vertices[i] = row.vertices[i];
    q.quad.centre = row.centre;
    q.quad.texture = texture;
    q.quad.u = row.u, q.quad.v = row.v, q.quad.width = row.width, q.quad.height = row.height;
    q.quad.uvFlags = row.uv_flags;
    q.quad.color = 0xFFFFFFFF;
    q.quad.layer = kResultPromptLayer;
}

}  // namespace

int32_t result_prompt_scroll() { return g_scroll; }

CResultChangePrompt::~CResultChangePrompt() { Release(); }

bool CResultChangePrompt::Rotated() const { return g_system_data->GetDisplayMode() == 2; }

void CResultChangePrompt::Init(CObjectList* objects) {
    {
        CSharedRef<CTextureMng> tm;
        texture = tm->Load(kResultPromptPicture);
    }
    pictures = new CAnimQuad[kResultPromptPictures];
    for (int i = 0; i < 4; ++i) write_picture(pictures[i], kPictures[i], texture);
    CAnimQuad& title = pictures[kResultPromptTitle];
    write_picture(title, Rotated() ? kTitleRotated : kTitle, texture);
    if (Rotated()) title.angle.Set(1, -90.0f);
    // A one-frame move followed by Step puts the start value in place at once; the zoom from 5
    // down to 1 then runs over 20 frames.
    title.scale.Set(1, 5.0f);
    title.Step();
    title.scale.Set(20, 1.0f);
    for (int i = 0; i < kResultPromptPictures; ++i) {
        // The pictures join the list at once but not alive. The title is raised just below, the
        // first four when phase 0 ends.
        pictures[i].flags = (pictures[i].flags | kListUpdatePass | kListDrawPass) & ~kListAlive;
        objects->Append(&pictures[i]);
    }
    title.flags |= kListAlive;
    list = objects;
    counter = 0;
    phase = 0;
    band_alpha.value = band_alpha.target = 0.0f;
    band_alpha.frames = 0;
    flags |= kListUpdatePass | kListDrawPass;
}

void CResultChangePrompt::Update() {
    band_alpha.Update();
    if (pictures != nullptr) {
        CAnimQuad* p = pictures;
        switch (phase) {
            case 0:
                // The counter stands still until the zoom is over, because the idle test comes
                // first; then the title holds for 60 frames.
                if (!TitleIdle() || ++counter != kStillFrames) break;
                // The rotated display skips the pictures and the sound, and the bands stay at
                // alpha 0.
                if (Rotated()) {
                    StartExit();
                    break;
                }
                for (int i = 0; i < 4; ++i) {
                    p[i].color.Set(0, 255, 255, 255, 1);
                    p[i].Step();
                    p[i].color.Set(255, 255, 255, 255, 30);
                    p[i].flags |= kListAlive;
                }
                band_alpha.Set(30, 255.0f);
                counter = 0;
                phase = 1;
                result_se_play(kResultSePromptIn, kResultVoicePrompt);
                break;
            case 1:
                // In the first round this waits out the 30-frame fade-in. In the second the bands
                // are already steady, so the pictures fade in while they turn.
                if (band_alpha.Moving()) break;
                for (int i = 0; i < 3; ++i) p[i].angle.Set(60, 90.0f);
                // The counter is 0 in the first round and 1 in the second, so the voice is faded
                // out during the last turn.
                if (counter != 0) g_menu_se->FadeOut(120, kResultVoicePrompt);
                phase = 2;
                break;
            case 2:
                if (!p[0].Idle()) break;
                for (int i = 0; i < 3; ++i) p[i].color.Set(0, 255, 255, 255, 30);
                phase = 3;
                break;
            case 3:
                if (!p[0].Idle()) break;
                // The first arrival makes the counter 1 and starts another round; the second makes
                // it 2 and begins the exit.
                if (++counter < 2) {
                    for (int i = 0; i < 3; ++i) {
                        p[i].angle.Set(1, 0.0f);
                        p[i].Step();
                        p[i].color.Set(255, 255, 255, 255, 30);
                    }
                    phase = 1;
                } else {
                    StartExit();
                }
                break;
            default:
                break;
        }
    }
    if (exiting != 0) {
        ++counter;
        // StartExit zeroes the counter earlier in the same Update, so the first count here is 1.
        // The trails take their first steps at 4, 8 and 12, which strings them out behind the
        // title.
        for (int j = 0; j < 3; ++j)
            if (counter >= 4 * (j + 1)) trails[j].Step();
    }
}

// Makes trail j a copy of the title as it stands, at its own starting alpha. The trail's flags are
// kept because the copy would bring along the title's list flags. Step applies the alpha at once,
// so callers set the trail's fade and movement after this call.
void CResultChangePrompt::CopyTitleInto(int32_t j) {
    CAnimQuad& t = trails[j];
    const int32_t keep_flags = t.flags;
    t = pictures[kResultPromptTitle];
    t.flags = keep_flags;
    t.color.Set(kTrailAlpha[j], 255, 255, 255, 1);
    t.Step();
}

// Phase 4 has no case in Update, so the phase sequence stops here and only the movements go on.
void CResultChangePrompt::StartExit() {
    if (pictures == nullptr) return;
    exiting = 1;
    phase = 4;
    counter = 0;
    pictures[3].flags &= ~kListAlive;
    CAnimQuad& title = pictures[kResultPromptTitle];
    const float cx = title.quad.centre.x, cy = title.quad.centre.y;
    title.angle.Set(30, -90.0f);
    // Positions are offsets from the picture's own centre: from (240.5, 136) the title needs
    // (224.5, -16) to reach (465, 120).
    title.position.Set(30, 465.0f - cx, 120.0f - cy);
    band_alpha.Set(30, 0.0f);
    for (int j = 0; j < 3; ++j) {
        const int32_t f = kExitFrames[j];
        CopyTitleInto(j);
        trails[j].color.Set(0, 255, 255, 255, f);
        trails[j].angle.Set(f, -90.0f);
        trails[j].position.Set(f, 465.0f - cx, 120.0f - cy);
    }
}

// Undoes the flight, with offset 0 as the title's original spot. The trails rely on exiting having
// been set by StartExit, since otherwise Update would not step them and Draw would not emit them.
// Zeroing the counter staggers them afresh.
void CResultChangePrompt::ShowAgain() {
    if (pictures == nullptr) return;
    counter = 0;
    CAnimQuad& title = pictures[kResultPromptTitle];
    title.position.Set(20, 0.0f, 0.0f);
    // On the rotated display, with the game going on, the title stays turned.
    const bool turn_back = !(Rotated() && g_system_data->quitRequested == 0);
    if (turn_back) title.angle.Set(20, 0.0f);
    for (int j = 0; j < 3; ++j) {
        const int32_t f = kReturnFrames[j];
        CopyTitleInto(j);
        trails[j].color.Set(0, 0, 0, 0, f);
        if (turn_back) trails[j].angle.Set(f, 0.0f);
        trails[j].position.Set(f, 0.0f, 0.0f);
    }
}

// The reverse of the zoom in Init, fading out over the same 20 frames.
void CResultChangePrompt::ZoomOut() {
    if (CAnimQuad* title = Title()) {
        title->scale.Set(20, 5.0f);
        title->color.Set(0, 255, 255, 255, 20);
    }
}

void CResultChangePrompt::Hide() {
    if (CAnimQuad* title = Title()) title->flags &= ~kListAlive;
}

// With no pictures the answer is true, so a wait for the title cannot hang before Init or after
// Release.
bool CResultChangePrompt::TitleIdle() const {
    return pictures == nullptr || pictures[kResultPromptTitle].Idle();
}

void CResultChangePrompt::Draw() {
    const auto a = static_cast<uint32_t>(static_cast<int32_t>(band_alpha.value));
    {
        CRecordRun bands;
        bands.Flat(-1, 0, 10, 480, 21, a << 24, false);
        bands.Flat(-1, 0, 242, 480, 21, a << 24, false);
        bands.Finish(kResultPromptLayer);
    }
    // The offset runs from 0 to -179 and wraps. Those 180 steps equal the spacing of the strips,
    // so the wrap does not show. It advances per Draw, not per Update.
    if (--g_scroll < -179) g_scroll = 0;
    {
        CRecordRun strips;
        for (int i = 0; i < 4; ++i) {
            const int32_t e = 180 * i;
            if (SprRectTex* r = strips.Tex(texture, -1, e + g_scroll, 14, 146, 15, kStrip, false))
                r->color = a << 24 | 0xFFFFFF;
            // The lower row moves right as the upper one moves left. It starts 180 further left so
            // that the left edge stays filled: offset 0 gives -180, 0, 180 and 360.
            if (SprRectTex* r = strips.Tex(texture, -1, e - g_scroll - 180, 246, 146, 15, kStrip, false))
                r->color = a << 24 | 0xFFFFFF;
        }
        strips.Finish(kResultPromptLayer);
    }
    // The trails are not in the object list, so they are drawn here; each disappears once its
    // movement has ended.
    if (exiting != 0)
        for (CAnimQuad& t : trails)
            if (!t.Idle()) t.Emit();
}

// May run more than once, as the destructor calls it too: the texture goes back to -1 and the
// array pointer to null. The object list was given pointers into this array, so it must no longer
// use them by now.
void CResultChangePrompt::Release() {
    if (texture >= 0) {
        CSharedRef<CTextureMng> tm;
        tm->Release(texture);
        texture = -1;
    }
    delete[] pictures;
    pictures = nullptr;
}

// The scroll offset and the listener live outside the prompt object, so destroying a prompt does
// not reset them.
void result_screen_reset() {
    g_scroll = 0;
    result_se_set_listener(nullptr);
}
