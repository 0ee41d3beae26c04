// The window manager: the registry of the menus' widgets, drawn once per
// modal frame by the scene manager, and the owner of the shared window
// resources (the menus' message files and the window images in the fixed
// texture slots). Up to 32 widgets are registered under byte window ids; one
// id names the widgets of one window, which are closed, opened and removed
// together. During a modal run (Begin to End) every registered widget draws in
// one sprite offset group, so moving that group moves them all.
//
// A reference-counted singleton (CSharedRef<CWindowMng>). Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/util/singleton.h"

constexpr int32_t kWindowEntries = 32;
constexpr uint8_t kWindowIdFree = 255;

enum WindowEntryState : int32_t { kWindowEntryFree = 0, kWindowEntryShown = 1, kWindowEntryClosed = 2 };

struct WindowEntry {
    uint8_t id = kWindowIdFree;
    CWidget* widget = nullptr;
    int32_t state = kWindowEntryFree;
};

class CWindowMng {
public:
    CWindowMng() = default;
    virtual ~CWindowMng() = default;
    CWindowMng(const CWindowMng&) = delete;
    CWindowMng& operator=(const CWindowMng&) = delete;

    // Loads the fonts, the four menu message files (the two save texts only
    // when no game is being shared) and the window images into slots 2-8.
    // `step`, when given, runs before each of the eight loading steps (the
    // scene manager gives the loading screen's step).
    void LoadResources(void (*step)() = nullptr);
    // Releases slots 2-4 and shuts the message manager down (message files,
    // fonts); slots 5-8 stay. Nothing when not loaded.
    void ReleaseResources();

    // The modal run: Begin takes the widgets' group and reads the display
    // mode; End gives the group back and forgets every widget (the scenes own
    // and delete them).
    void Begin();
    void End();

    void DrawAll();
    void DrawWindow(uint8_t id);
    // The lowest id 0-254 that no entry carries (255 when all are).
    uint8_t FreeId() const;
    // Registers the widget (its resources become this manager's); 1, or 0
    // when all 32 entries are taken (the widget stays unregistered).
    int Add(CWidget* widget, uint8_t id);
    void Remove(uint8_t id);
    void Close(uint8_t id);
    void Open(uint8_t id);
    int32_t* RotatedFlag() { return &resources_.rotated; }

    // A whole-screen flat rectangle: 0xAA000000, or the given colour.
    void DimScreen(int32_t layer);
    void FillScreen(uint32_t colour, int32_t layer);

    WindowResources& Resources() { return resources_; }
    const WindowEntry& Entry(int32_t i) const { return entries_[i]; }

private:
    WindowResources resources_;
    WindowEntry entries_[kWindowEntries];
    // The loaded resources live in these managers for as long as this one.
    CSharedRef<CMessageManager> messages_;
    CSharedRef<CTextureMng> textures_;
};

// Test support (shell_reset.h): resources released, every entry free.
void window_mng_reset();

// What the scene manager calls of the window manager (it declares the same
// in shell/graphics/scenes/scene_windows.h, which this unit lies below): the
// shared resources loaded and released, a modal run begun and ended, and the
// registered widgets drawn once a modal frame.
void scene_windows_load();
void scene_windows_release();
void scene_windows_begin();
void scene_windows_end();
void scene_windows_draw_all();
