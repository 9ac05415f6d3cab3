#pragma once

#include "desktop/Painter.h"

struct SDL_Renderer;
struct SDL_Window;

// Paints with an accelerated SDL renderer, which joins consecutive quads of one texture into a batch.
class GpuPainter : public Painter {
public:
    // Null without a GPU. SDL_RENDER_DRIVER=opengl or =software settles it either way.
    static std::unique_ptr<GpuPainter> Create(SDL_Window& window);

    explicit GpuPainter(SDL_Renderer* owned) : renderer_(owned) {}
    GpuPainter(const GpuPainter&) = delete;
    ~GpuPainter() override;

    Vec2 OutputSize() const override;
    std::unique_ptr<Texture> MakeTexture(const Pixels& pixels, Filter filter) override;
    std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) override;
    void Clear() override;
    void SetClip(Rect clip) override;
    void Put(const Texture* texture, const Quad& quad) override;
    Pixels Read() override;
    void Present() override;

private:
    SDL_Renderer* renderer_;
};
