// The system-font text of the configuration with the lobby: message text
// objects over CSystemFont, and its close on the way out.
#include "shell/graphics/text/system_font_text.h"

#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/text/system_font.h"

namespace {

// One system-font line behind the message manager's text-object interface; it
// holds a reference to the font while it lives.
class CSysFontMessageText : public CMessageTextObject {
public:
    CSysFontMessageText() { text_.scale = 1.0f; }
    ~CSysFontMessageText() override { font_->ClearText(&text_); }

    bool Set(const uint16_t* string, int32_t layer) {
        font_->Open();
        if (!font_->IsOpen()) return false;
        font_->SetText(&text_, string, layer, 0, 0);
        return true;
    }

    int32_t FontWidth() const override { return text_.width; }
    int32_t ScaledWidth() const override { return text_.scaled_width; }
    void SetPosition(int32_t x, int32_t y) override {
        text_.x = x;
        text_.y = y;
    }
    void Draw() override { font_->DrawText(&text_); }

private:
    CSharedRef<CSystemFont> font_;
    SysFontText text_{};
};

}  // namespace

CMessageTextObject* system_font_message_text(const uint16_t* string, int32_t layer) {
    auto* text = new CSysFontMessageText();
    if (text->Set(string, layer)) return text;
    delete text;
    return nullptr;
}

void system_font_close_for_exit() {
    if (CSystemFont* font = CSharedInstance<CSystemFont>::Existing()) font->CloseForExit();
}
