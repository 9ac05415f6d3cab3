#include "standins/SystemScreen.h"

#include "platform/Engine.h"

namespace {

struct BackKey : Component {
    void OnFrame() override {
        if (Input::BackPressed()) action();
    }

    Action action;
};

}  // namespace

Node& SystemLayer(std::string name) {
    return Group(Scene::Root(), std::move(name), {.scale = kWorldUnitsPerPixel, .order = kOrderSystem});
}

// What is posted during the input still arrives in the same frame.
void AfterThisFrame(Action answer) {
    Engine::Post([answer] { Engine::Post(answer); });
}

Node& SystemScreen::Open(std::string name, Color shade, Action on_back_key) {
    if (layer_) layer_->DestroyNow();
    layer_ = SystemLayer(std::move(name));
    Blocker(*layer_, "shade", shade);
    layer_->Add<BackKey>().action = std::move(on_back_key);
    Engine::FreezeAllBut(*layer_);
    return *layer_;
}

Node& SystemScreen::OpenWindow(std::string name, std::string title, Vec2 size, Action on_back_key) {
    Node& window = Open(std::move(name), kShade, std::move(on_back_key));
    const Vec2 top{0, size.y / 2 - 2};
    Image(window, "back", {.sprite = "ui_window", .size = size});
    Image(window, "ribbon", {.at = top, .sprite = "ui_ribbon_blue", .size = {124, 18}});
    Label(window, "heading", {.at = top + Vec2{0, 2}, .box = {94, 0}, .text = std::move(title)});
    return window;
}

// The game stays frozen to the end of this frame, so it never sees the key that closed the screen.
bool SystemScreen::Close() {
    if (!layer_ || layer_->IsDoomed()) return false;
    layer_->Destroy();
    return true;
}
