/*
 * Draws textured or plain quads through an SDL renderer that the painter owns. Creation yields a
 * painter only when the renderer is not a software one, so a caller must be ready for null.
 * Pixels, given directly or read from a PNG, become static textures that carry their size, which
 * painting needs to turn source rectangles in texels into the 0 to 1 coordinates SDL expects.
 */
#include "desktop/GpuPainter.h"

#include <SDL.h>

#include "desktop/Png.h"

namespace {

struct GpuTexture final : Texture {
    GpuTexture(SDL_Texture* owned, Vec2 size) : handle(owned), size(size) {}
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture() override { SDL_DestroyTexture(handle); }

    SDL_Texture* handle;
    Vec2 size;
};

// A pixel centre right on a quad's edge must not take its colour from the neighbour on the sheet.
Rect Inset(Rect source) {
    // A source 16 wide at x = 16 is sampled from about 16.004 to 31.996, so it stays within its
    // own texels.
    constexpr float kHair = 1.0f / 256;
    return {source.x + kHair, source.y + kHair, source.w - 2 * kHair, source.h - 2 * kHair};
}

bool HasGraphicsDevice() {
    std::error_code error;
    // With an error code given, a path that cannot be examined counts as absent instead of
    // throwing.
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, error); });
}

}  // namespace

// Without vertical sync: the game keeps its own 60 Hz, whatever the display's rate.
std::unique_ptr<GpuPainter> GpuPainter::Create(SDL_Window& window) {
    // Emulated OpenGL takes several times the memory and time of the software painter.
    if (!HasGraphicsDevice() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return nullptr;
    // Has to be set before the renderer is created, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return nullptr;
    // The painter owns the renderer from here on, so answering null below also destroys it.
    auto painter = std::make_unique<GpuPainter>(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE ? nullptr : std::move(painter);
}

GpuPainter::~GpuPainter() { SDL_DestroyRenderer(renderer_); }

Vec2 GpuPainter::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::unique_ptr<Texture> GpuPainter::MakeTexture(const Pixels& pixels, Filter filter) {
    const auto& [width, height, rgba] = pixels;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) return nullptr;
    // The last argument is the length of a row in bytes: four for each pixel, with no padding.
    SDL_UpdateTexture(handle, nullptr, rgba.data(), width * 4);
    SDL_SetTextureScaleMode(handle, filter == Filter::kLinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return std::make_unique<GpuTexture>(handle, Vec2{static_cast<float>(width), static_cast<float>(height)});
}

// The pixels are gone once they are on the GPU.
std::unique_ptr<Texture> GpuPainter::LoadTexture(const std::filesystem::path& png, bool grey) {
    Pixels pixels = ReadPng(png);
    if (pixels.rgba.empty()) return nullptr;
    if (grey) {
        // Steps from pixel to pixel and overwrites three bytes of the four, so alpha stays as it
        // was.
        for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
            uint8_t* rgb = &pixels.rgba[i];
            std::fill_n(rgb, 3, GreyOf(rgb[0], rgb[1], rgb[2]));
        }
    }
    return MakeTexture(pixels, Filter::kNearest);
}

void GpuPainter::Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void GpuPainter::SetClip(Rect clip) {
    const SDL_Rect rect{RoundToInt(clip.x), RoundToInt(clip.y), RoundToInt(clip.w), RoundToInt(clip.h)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// A null texture paints plain colour. Any other must come from this painter, since the cast to its
// own texture type is unchecked.
void GpuPainter::Put(const Texture* texture, const Quad& quad) {
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the quad in order.
    constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
    const auto* sheet = static_cast<const GpuTexture*>(texture);
    const SDL_BlendMode blend = quad.blend == Blend::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL keeps the blend mode on the texture, but on the renderer for geometry without one, so it
    // is set anew for each quad.
    sheet ? SDL_SetTextureBlendMode(sheet->handle, blend) : SDL_SetRenderDrawBlendMode(renderer_, blend);

    const SDL_Color color{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), ToByte(quad.color.a)};
    const Vec2 size = sheet ? sheet->size : Vec2{1, 1};
    const auto texels = CornersOf(Inset(quad.source));
    std::array<SDL_Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const SDL_FPoint texel{Clamp01(texels[i].x / size.x), Clamp01(texels[i].y / size.y)};
        vertices[i] = {{quad.corners[i].x, quad.corners[i].y}, color, texel};
    }
    SDL_RenderGeometry(renderer_, sheet ? sheet->handle : nullptr, vertices.data(), vertices.size(), kTriangles.data(),
                       kTriangles.size());
}

Pixels GpuPainter::Read() {
    Pixels pixels{RoundToInt(OutputSize().x), RoundToInt(OutputSize().y)};
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4);
    // Every fourth byte is alpha; the picture read back is made opaque whatever blending left
    // there.
    for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
    return pixels;
}

void GpuPainter::Present() { SDL_RenderPresent(renderer_); }
