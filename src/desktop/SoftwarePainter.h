#pragma once

#include "desktop/Painter.h"

struct SDL_Window;

// Paints into memory, for the driver and for windows without acceleration. SDL's own software renderer
// will not do: it drops texels of turned sprites and shifts or loses stretched ones at a clip's edge.
class SoftwarePainter : public Painter {
public:
    // With a window, the output follows its size and is presented in it.
    SoftwarePainter(Vec2 size, SDL_Window* window) : size_(size), window_(window) {}

    Vec2 OutputSize() const override { return size_; }
    std::unique_ptr<Texture> MakeTexture(const Pixels& pixels, Filter filter) override;
    void Clear() override;
    void SetClip(Rect clip) override { clip_ = clip; }
    void Put(const Texture* texture, const Quad& quad) override;
    Pixels Read() override;
    void Present() override;

private:
    int Width() const { return static_cast<int>(size_.x); }
    int Height() const { return static_cast<int>(size_.y); }

    Vec2 size_;
    SDL_Window* window_;
    Rect clip_;
    std::vector<uint32_t> output_;  // 0x..RRGGBB
    std::vector<uint32_t> row_;
};
