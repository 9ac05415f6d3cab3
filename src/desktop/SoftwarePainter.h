#pragma once

#include "desktop/Painter.h"
#include "desktop/PixelRow.h"

struct SDL_Surface;
struct SDL_Window;

// Paints into memory, for the driver and for windows without acceleration. SDL's own software renderer
// will not do: it drops texels of turned sprites and shifts or loses stretched ones at a clip's edge.
//
// Quads wait until the frame is read or presented, and are then painted a band of rows at a time, so that the
// pixels being covered over and over stay in the cache instead of going out to memory after every layer.
class SoftwarePainter : public Painter {
public:
    // With a window, the output follows its size and is presented in it.
    SoftwarePainter(Vec2 size, SDL_Window* window);
    ~SoftwarePainter() override;

    Vec2 OutputSize() const override { return size_; }
    std::unique_ptr<Texture> MakeTexture(const Pixels& pixels, Filter filter) override;
    // Decodes straight into the texels, with no second copy of the sheet on the way.
    std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) override;
    void Clear() override;
    void SetClip(Rect clip) override { clip_ = clip; }
    void Put(const Texture* texture, const Quad& quad) override;
    Pixels Read() override;
    void Present() override;

    // A texture's texels as they are kept: rows of words with straight alpha. For replaying a frame elsewhere.
    struct TexelsView {
        int width, height;
        Filter filter;
        std::span<const Argb> argb;
    };
    static TexelsView TexelsOf(const Texture& texture);

    // Whether what a later opaque quad hides is left out. It changes no pixel; only the tests turn it off.
    void Cull(bool cull) { cull_ = cull; }
    // The cells of bands that the last frame painted found hidden.
    int CellsHidden() const { return cells_hidden_; }

private:
    int Width() const { return static_cast<int>(size_.x); }
    int Height() const { return static_cast<int>(size_.y); }

    struct Shape;

    // Within the band being painted.
    Argb* OutputAt(int x, int y) { return &band_[static_cast<size_t>(y - band_top_) * Width() + x]; }
    void PaintWaiting();
    int CellEnd(int cell) const;
    bool FindHiding(int top, int bottom);
    // Of a cleared frame: the band's cells that no quad hides, since a hiding quad puts an opaque pixel on each of its.
    void ClearShownCells(int top, int bottom);
    void FindShown(const Shape& shape, size_t index);
    // Within the columns [shown_left, shown_right).
    void PutUpright(const Shape& shape, int top, int bottom, int shown_left, int shown_right);
    void PutRowByRow(const Shape& shape, int top, int bottom, int shown_left, int shown_right);

    Vec2 size_;
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window's
    Rect clip_;
    std::span<Argb> output_;  // the surface's own pixels where their format is ours, else `memory_`
    std::vector<Argb> memory_;
    bool blank_ = false;  // cleared, but not yet painted over
    std::vector<Shape> waiting_;
    std::vector<size_t> hiding_;                // the waiting quads that may hide others
    std::vector<PixelRow::Stretch> stretches_;  // of the waiting quads, one after the other
    std::vector<uint32_t> in_bands_;  // the waiting quads that meet each band, from band_starts_ to band_ends_
    std::vector<uint32_t> band_starts_, band_ends_;
    std::vector<Argb> band_;
    int band_top_ = 0;
    bool cull_ = true;
    int cells_hidden_ = 0;
    std::vector<int> hidden_by_;              // in each cell of the band, the last waiting quad to hide it, or -1
    std::vector<std::pair<int, int>> shown_;  // the columns of the quad being put that no later one hides
    PixelRow row_;
};
