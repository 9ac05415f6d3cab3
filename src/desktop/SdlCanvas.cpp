/*
 * Draws sprites, plain quads and text through an SDL renderer. BeginFrame fits the game's screen
 * into the window, and from then on Draw and SetClip translate screen positions into window pixels
 * with letterbox_. Both kinds of Draw end in Put, which drops what is invisible or outside clip_
 * and picks a rectangle copy for upright quads or two triangles for turned ones. Text is painted
 * into a texture of its own when first drawn and reused while its scale allows.
 */
#include "desktop/SdlCanvas.h"

#include <SDL.h>

#include <utility>

#include "desktop/Png.h"

namespace {

constexpr Rect kWholeScreen{0, 0, kScreenSize.x, kScreenSize.y};
// Serves as tolerance for scales, window pixels and texels alike.
constexpr float kNearlyEqual = 0.01f;

// Owns its SDL texture, hence no copying: two owners would destroy the same handle. It must go
// before the renderer does, as SDL frees a renderer's textures along with it.
struct SdlTexture final : Texture {
    SdlTexture(SDL_Renderer* renderer, const Pixels& pixels, SDL_ScaleMode filter)
        : size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)},
          handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                   pixels.height)) {
        // The one format for which the software renderer has fast blits.
        std::vector<uint8_t> argb(pixels.rgba.size());
        const int pitch = pixels.width * 4;
        SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pitch,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
        SDL_UpdateTexture(handle, nullptr, argb.data(), pitch);
        SDL_SetTextureScaleMode(handle, filter);
    }
    SdlTexture(const SdlTexture&) = delete;
    ~SdlTexture() override { SDL_DestroyTexture(handle); }

    Vec2 size;
    SDL_Texture* handle;
};

// A text with its picture. While a label grows or shrinks the picture is stretched; at rest it is painted anew.
struct PaintedText final : ShapedText {
    using ShapedText::ShapedText;

    void PaintFor(SDL_Renderer* renderer, float scale) {
        constexpr float kMostStretch = 1.5f;
        // At rest means the same scale as in the previous call, so a label that stops growing is
        // repainted on the second draw at its final size.
        const bool at_rest = std::abs(scale - std::exchange(last_scale, scale)) < kNearlyEqual;
        const bool sharp = std::abs(scale - painted_scale) < kNearlyEqual;
        // Painted at 2 and still growing, a text is stretched at 2.5 but painted anew at 3, which
        // is 1.5 times as large. While shrinking it keeps its picture until it rests.
        if (texture && (sharp || (!at_rest && scale < painted_scale * kMostStretch))) return;
        const Picture picture = Paint(scale);
        texture = std::make_unique<SdlTexture>(renderer, picture.pixels, SDL_ScaleModeLinear);
        origin = picture.origin;
        painted_scale = scale;
    }

    std::unique_ptr<SdlTexture> texture;
    Vec2 origin;
    float painted_scale = 0, last_scale = 0;
};

void TurnGrey(Pixels& pixels) {
    for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
        uint8_t* rgb = &pixels.rgba[i];
        // The weights add up to 256, so white stays 255 and greys keep their value. Alpha is left
        // alone.
        std::fill_n(rgb, 3, static_cast<uint8_t>((rgb[0] * 77 + rgb[1] * 150 + rgb[2] * 29) >> 8));
    }
}

int Snap(float coordinate) { return TruncateToInt(std::floor(coordinate + 0.5f)); }

// Edges are rounded, not sizes, so that neighbours meet without a seam.
SDL_Rect Snap(Rect rect) {
    // A rect from 0.4 to 1.6 covers pixels 0 and 1, and its neighbour from 1.6 starts at pixel 2.
    const int left = Snap(rect.x), top = Snap(rect.y);
    return {left, top, Snap(rect.Right()) - left, Snap(rect.Far()) - top};
}

SDL_Color ToSdl(Color color) {
    // Without the clamp, a channel above 1 would wrap around in the byte.
    const auto byte = [](float channel) { return static_cast<Uint8>(Snap(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ToSdl(Blend blend) { return blend == Blend::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Mirrored corners give a positive size too, so the direction is lost here and PutUpright has to
// recover it.
Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

// Mirrored quads pass. A quad turned by 90 degrees does not, because its first edge is then
// vertical.
bool IsUpright(const std::array<Vec2, 4>& corners) {
    const auto near = [](float a, float b) { return std::abs(a - b) < kNearlyEqual; };
    return near(corners[0].y, corners[1].y) && near(corners[1].x, corners[2].x) && near(corners[2].y, corners[3].y) &&
           near(corners[3].x, corners[0].x);
}

// Clockwise from the top left, the order on which IsUpright, the flip tests and the triangles
// rely.
std::array<Vec2, 4> CornersOf(Rect rect) {
    return {{{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Far()}, {rect.x, rect.Far()}}};
}

}  // namespace

// The renderer is borrowed and must outlive the canvas. The canvas makes itself the current one
// until it is destroyed.
SdlCanvas::SdlCanvas(SDL_Renderer& renderer, const Fonts& fonts) : renderer_(&renderer), fonts_(fonts) {
    current = this;
}

SdlCanvas::~SdlCanvas() { current = nullptr; }

Vec2 SdlCanvas::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlCanvas::BeginFrame() {
    // Worked out anew for each frame, so a resized window is picked up here.
    letterbox_ = Letterbox(OutputSize());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Emptied first, so that SetClip sees a change and hands the clip to SDL even if the last
    // frame ended with the same one.
    clip_ = {};
    SetClip(kWholeScreen);
}

// Belongs before the frame is presented, as SDL does not promise the back buffer's contents
// afterwards.
Pixels SdlCanvas::ReadFrame() {
    Pixels pixels{Snap(OutputSize().x), Snap(OutputSize().y)};
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4);
    return pixels;
}

std::unique_ptr<Texture> SdlCanvas::LoadTexture(const std::filesystem::path& png, bool grey) {
    Pixels pixels = ReadPng(png);
    if (pixels.rgba.empty()) return nullptr;
    if (grey) TurnGrey(pixels);
    return std::make_unique<SdlTexture>(renderer_, pixels, SDL_ScaleModeNearest);
}

Pixels SdlCanvas::LoadPixels(const std::filesystem::path& png) { return ReadPng(png); }

// Draw casts its text back to PaintedText, so it must be given layouts made here. Nothing is
// painted yet.
std::unique_ptr<TextLayout> SdlCanvas::LayOut(const TextRequest& request) {
    return std::make_unique<PaintedText>(fonts_, request);
}

void SdlCanvas::SetClip(Rect screen) {
    // Cut to the screen first, so that no clip reaches into the bars around it.
    const Rect clip = letterbox_.ToWindow(screen.Intersection(kWholeScreen));
    // The new clip is stored before either return. An empty one is not passed to SDL, which keeps
    // its old rectangle; the Overlaps tests against clip_ have to stop the drawing then.
    if (std::exchange(clip_, clip) == clip || clip.Empty()) return;
    const SDL_Rect snapped = Snap(clip);
    SDL_RenderSetClipRect(renderer_, &snapped);
}

void SdlCanvas::Draw(const Texture* texture, const Quad& quad) {
    Quad placed = quad;
    for (Vec2& corner : placed.corners) corner = letterbox_.ToWindow(corner);
    Put(texture, placed);
}

void SdlCanvas::Draw(TextLayout& text, const Affine& to_screen, Color tint) {
    // Window pixels for one unit of text, by the longer axis, so that a squashed label has enough
    // detail in both directions.
    const float scale = std::max(to_screen.x_axis.Length(), to_screen.y_axis.Length()) * letterbox_.scale;
    const Vec2 size = text.Size();
    // Written as a negation so that a NaN scale is turned away as well.
    if (!(scale > kNearlyEqual) || tint.a <= 0) return;
    // Tested before PaintFor, so text out of sight costs no painting.
    if (!letterbox_.ToWindow(to_screen.BoundsOf({0, 0, size.x, size.y})).Overlaps(clip_)) return;

    auto& painted = static_cast<PaintedText&>(text);
    painted.PaintFor(renderer_, scale);
    // From a whole pixel, so that a picture at rest is copied one to one.
    const Vec2 start = letterbox_.ToWindow(to_screen.origin);
    const Vec2 whole{std::round(start.x), std::round(start.y)};
    const bool sharp = std::abs(scale - painted.painted_scale) < kNearlyEqual;
    // Undoes the scale already in the picture. With an axis of length 2 and a letterbox scale of
    // 3, the scale is 6; a picture painted at 6 gets 3 / 6, which times 2 is one window pixel for
    // each of its own.
    const float stretch = letterbox_.scale / (sharp ? scale : painted.painted_scale);
    Quad quad{.source = {0, 0, painted.texture->size.x, painted.texture->size.y}, .color = tint};
    quad.corners = CornersOf(quad.source);
    // Measured from the text's origin within the picture, so that this point lands on the whole
    // pixel.
    for (Vec2& corner : quad.corners) corner = whole + to_screen.Direction(corner - painted.origin) * stretch;
    Put(painted.texture.get(), quad);
}

void SdlCanvas::Put(const Texture* texture, const Quad& quad) {
    if (quad.color.a <= 0 || !BoundsOf(quad.corners).Overlaps(clip_)) return;
    // SDL keeps the blend mode of copies with the texture, and that of plain fills with the
    // renderer.
    if (texture) {
        SDL_SetTextureBlendMode(static_cast<const SdlTexture*>(texture)->handle, ToSdl(quad.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(quad.blend));
    }
    IsUpright(quad.corners) ? PutUpright(texture, quad) : PutTurned(texture, quad);
}

// The software renderer copies rectangles far faster, and more exactly, than it fills triangles.
void SdlCanvas::PutUpright(const Texture* texture, const Quad& quad) {
    const SDL_Color color = ToSdl(quad.color);
    const Rect bounds = BoundsOf(quad.corners);
    // A fill can be cut to the clip beforehand. A textured target stays whole, since the full
    // source is scaled onto it and cutting it would squeeze the picture.
    const SDL_Rect target = Snap(texture ? bounds : bounds.Intersection(clip_));
    // Rounding can leave nothing: from 0.6 to 1.4 both edges become 1.
    if (SDL_RectEmpty(&target)) return;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &target);
        return;
    }
    SDL_Texture* handle = static_cast<const SdlTexture*>(texture)->handle;
    SDL_Rect source = Snap(quad.source);
    // A source from 3.1 to 3.4 rounds to no width at all, but still has to show texel 3.
    source.w = std::max(source.w, 1);
    source.h = std::max(source.h, 1);
    const int flip = (quad.corners[1].x < quad.corners[0].x ? SDL_FLIP_HORIZONTAL : 0) |
                     (quad.corners[3].y < quad.corners[0].y ? SDL_FLIP_VERTICAL : 0);
    // These stay set on the texture, so each copy sets its own.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    SDL_RenderCopyEx(renderer_, handle, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::PutTurned(const Texture* texture, const Quad& quad) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
    const auto* sheet = static_cast<const SdlTexture*>(texture);
    // Without a sheet the coordinates go unused, and a size of 1 keeps the division harmless.
    const Vec2 size = sheet ? sheet->size : Vec2{1, 1};
    const auto sources = CornersOf(quad.source);
    std::array<SDL_Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The software renderer truncates to whole texels, which must not fall short by a rounding error.
        const SDL_FPoint texel{Clamp01((sources[i].x + kNearlyEqual) / size.x),
                               Clamp01((sources[i].y + kNearlyEqual) / size.y)};
        // The tint travels in the vertices, because SDL's geometry calls ignore the texture's
        // colour and alpha modulation.
        vertices[i] = {{quad.corners[i].x, quad.corners[i].y}, ToSdl(quad.color), texel};
    }
    SDL_RenderGeometry(renderer_, sheet ? sheet->handle : nullptr, vertices.data(), vertices.size(), kTriangles.data(),
                       kTriangles.size());
}
