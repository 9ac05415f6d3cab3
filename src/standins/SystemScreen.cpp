#include "standins/SystemScreen.h"

#include "platform/Engine.h"

Node& SystemLayer(std::string name) {
    return Group(Scene::Root(), std::move(name), {.scale = kWorldUnitsPerPixel, .order = kOrderSystem});
}

Node& SystemScreen::Open(std::string name, Color shade) {
    if (layer_) layer_->DestroyNow();
    layer_ = SystemLayer(std::move(name));
    Blocker(*layer_, "shade", shade);
    Engine::FreezeAllBut(*layer_);
    return *layer_;
}

// The game stays frozen to the end of this frame, so it never sees the key that closed the screen.
void SystemScreen::Close() {
    if (layer_) layer_->Destroy();
}
