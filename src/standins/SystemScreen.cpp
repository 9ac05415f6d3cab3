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

Node& SystemScreen::Open(std::string name, Color shade, Action on_back_key) {
    if (layer_) layer_->DestroyNow();
    layer_ = SystemLayer(std::move(name));
    Blocker(*layer_, "shade", shade);
    layer_->Add<BackKey>().action = std::move(on_back_key);
    Engine::FreezeAllBut(*layer_);
    return *layer_;
}

// The game stays frozen to the end of this frame, so it never sees the key that closed the screen.
void SystemScreen::Close() {
    if (layer_) layer_->Destroy();
}
