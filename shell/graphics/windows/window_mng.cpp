/*
 * Keeps a fixed table of widgets and the resources they draw with. Add hands each widget a pointer
 * to the one resources struct, so what Begin stores there, the group and the rotated flag, reaches
 * all of them at once. LoadResources and ReleaseResources bracket the images and texts, Begin and
 * End a modal run inside that. The table never owns its widgets: removing an entry only forgets
 * the pointer.
 */
#include "shell/graphics/windows/window_mng.h"

#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace {
void run(void (*step)()) {
    if (step != nullptr) step();
}
}  // namespace

void CWindowMng::LoadResources(void (*step)()) {
    CMessageManager* mm = messages_.get();
    CTextureMng* tm = textures_.get();
    run(step);
    mm->LoadFonts();
    mm->display_mode = kMesDisplayNormal;
    run(step);
    mm->FixLoad(0, "MENU.MES");
    mm->FixLoad(1, "CONTROLS.MES");
    run(step);
    {
        // The reference is held only for this block and given back before the images load.
        CSharedRef<CSystemData> sd;
        if (sd->gameSharing != 1) {
            mm->FixLoad(2, "SAVEMES.MES");
            mm->FixLoad(3, "SAVEMES_V.MES");
        }
    }
    resources_.window_texture = kTexWindow;
    run(step);
    tm->FixLoad(kTexWindow, "DATA/WINDOW/WINDOW.AIM");
    resources_.button_texture = kTexPspButton;
    run(step);
    tm->FixLoad(kTexPspButton, "DATA/WINDOW/B_PSPBUTTON.AIM");
    run(step);
    tm->FixLoad(kTexWhite, "DATA/WINDOW/WHITE.AIM");
    run(step);
    tm->FixLoad(kTexPauseTile, "DATA/WINDOW/PAUSETILE.AIM");
    tm->FixLoad(kTexTitleTile, "DATA/WINDOW/TITLETILE.AIM");
    resources_.caption_texture = kTexKyaramoji;
    run(step);
    tm->FixLoad(kTexKyaramoji, "DATA/WINDOW/USA/KYARAMOJI.AIM");
    tm->FixLoad(kTexComMoji, "DATA/WIRELESS/USA/COM_MOJI.AIM");
}

void CWindowMng::ReleaseResources() {
    // The window slot stands for all three, which are set and cleared together. A second call
    // therefore returns here and does not shut the message manager down again.
    if (resources_.window_texture == -1) return;
    textures_->Release(resources_.window_texture);
    textures_->Release(resources_.button_texture);
    textures_->Release(resources_.caption_texture);
    resources_.window_texture = resources_.button_texture = resources_.caption_texture = -1;
    messages_->Shutdown();
}

void CWindowMng::Begin() {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    // A new group is taken on each call, so every Begin needs its End before the next one.
    resources_.group = sm->CreateGroup();
    CSharedInstance<CSpriteMng>::Release();
    resources_.rotated = settings_display_mode() == 2 ? 1 : 0;
}

void CWindowMng::End() {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    if (resources_.group >= 0) sm->ReleaseGroup(resources_.group);
    CSharedInstance<CSpriteMng>::Release();
    resources_.group = -1;
    for (WindowEntry& e : entries_) e = WindowEntry{};
}

void CWindowMng::DrawAll() {
    // Drawing follows the table, not the order of registration: after A, B and C, removing B and
    // adding D puts D in B's entry, and it draws before C.
    for (WindowEntry& e : entries_)
        if (e.widget != nullptr && e.state == kWindowEntryShown) e.widget->Draw();
}

void CWindowMng::DrawWindow(uint8_t id) {
    DimScreen(1);
    for (WindowEntry& e : entries_)
        if (e.widget != nullptr && e.state == kWindowEntryShown && e.id == id) e.widget->Draw();
}

uint8_t CWindowMng::FreeId() const {
    // With ids 0, 1 and 3 in use this gives 2. The id is not reserved, so a second call before Add
    // returns the same one. 32 entries cannot hold all of 0 to 32, so the search ends by 32.
    for (int32_t id = 0; id < kWindowIdFree; ++id) {
        bool taken = false;
        for (const WindowEntry& e : entries_) taken = taken || e.id == id;
        if (!taken) return static_cast<uint8_t>(id);
    }
    return kWindowIdFree;
}

int CWindowMng::Add(CWidget* widget, uint8_t id) {
    for (WindowEntry& e : entries_) {
        // An entry is free when its widget is null, whatever its id. Neither ids nor widgets are
        // checked for duplicates: several widgets may share an id, and one added twice draws
        // twice.
        if (e.widget != nullptr) continue;
        e = WindowEntry{id, widget, kWindowEntryShown};
        if (widget != nullptr) widget->resources = &resources_;
        return 1;
    }
    return 0;
}

void CWindowMng::Remove(uint8_t id) {
    for (WindowEntry& e : entries_)
        if (e.id == id) e = WindowEntry{};
}

void CWindowMng::Close(uint8_t id) {
    // The widget keeps its entry and id while closed, so Open can show it again; the null test
    // leaves free entries in their free state.
    for (WindowEntry& e : entries_)
        if (e.id == id && e.widget != nullptr) e.state = kWindowEntryClosed;
}

void CWindowMng::Open(uint8_t id) {
    for (WindowEntry& e : entries_)
        if (e.id == id && e.widget != nullptr) e.state = kWindowEntryShown;
}

void CWindowMng::DimScreen(int32_t layer) { FillScreen(0xAA000000, layer); }

void CWindowMng::FillScreen(uint32_t colour, int32_t layer) {
    CRecordRun run;
    // No group and no turn: the rectangle covers the whole display in either orientation and stays
    // put when the widgets' group moves.
    run.Flat(-1, 0, 0, 480, 272, colour, false);
    run.Finish(layer);
}

void window_mng_reset() {
    // Existing is used so that a reset does not create a manager just to clear it.
    CWindowMng* wm = CSharedInstance<CWindowMng>::Existing();
    if (wm == nullptr) return;
    wm->ReleaseResources();
    wm->End();
    // End leaves this flag alone, so it is cleared separately.
    wm->Resources().rotated = 0;
}
