#pragma once

#include "desktop/Painter.h"
#include "desktop/PixelRow.h"

struct SDL_Surface;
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

    struct Shape;

    Argb* OutputAt(int x, int y) { return &output_[static_cast<size_t>(y) * Width() + x]; }
    void PutUpright(const Shape& shape);
    void PutRowByRow(const Shape& shape);

    Vec2 size_;
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window's
    Rect clip_;
    std::span<Argb> output_;  // the surface's own pixels where their format is ours, else `memory_`
    std::vector<Argb> memory_;
    PixelRow row_;
    std::vector<PixelRow::Stretch> stretches_;
};
