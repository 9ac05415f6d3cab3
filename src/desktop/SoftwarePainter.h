#pragma once

#include "desktop/KeptPicture.h"
#include "desktop/Painter.h"
#include "desktop/PixelRow.h"

struct SDL_Surface;
struct SDL_Window;

// Paints into memory, for the driver and for windows without acceleration. SDL's own software renderer
// will not do: it drops texels of turned sprites and shifts or loses stretched ones at a clip's edge.
//
// Quads wait until the frame is read or presented, and are then painted a band of rows at a time, so that the
// pixels being covered over and over stay in the cache instead of going out to memory after every layer. What
// stands still is painted once into a kept picture, and only what moves is painted over it (KeptPicture.h).
class SoftwarePainter : public Painter {
public:
    // With a window, the output follows its size and is presented in it.
    SoftwarePainter(Vec2 size, SDL_Window* window);
    ~SoftwarePainter() override;

    Vec2 OutputSize() const override { return size_; }
    std::unique_ptr<Texture> MakeTexture(const Pixels& pixels, Filter filter) override;
    void Clear() override;
    void SetClip(Rect clip) override { clip_ = clip; }
    void Put(const Texture* texture, const Quad& quad) override;
    Pixels Read() override;
    void Present() override;

    // Whether what stands still is kept as one picture and painted only when it changes. Frames look the same
    // either way; without it, the picture is left as it is for later.
    void KeepStill(bool keep) { keep_still_ = keep; }
    // Of the kept picture, those that hold something.
    size_t CellsKept() const { return kept_.CellsKept(); }

private:
    struct Shape;

    static KeptPicture::Look LookOf(const Shape& shape);
    int Width() const { return static_cast<int>(size_.x); }
    int Height() const { return static_cast<int>(size_.y); }

    // Within the band being painted.
    Argb* OutputAt(int x, int y) { return &band_[static_cast<size_t>(y - band_top_) * Width() + x]; }
    void PaintWaiting();
    void SortOutStill();
    uint64_t CellsShown(const Shape& shape, int cell_row);
    void PaintOverPicture(int top, int bottom);
    template <class Which>
    void PutInCells(int top, int bottom, Which which);
    template <class Run>
    void ForEachRun(uint64_t cells, Run run) const;
    std::span<const PixelRow::Stretch> StretchesOf(const Shape& shape);
    void PutInBand(const Shape& shape, int top, int bottom, int from, int to);
    void PutUpright(const Shape& shape, int top, int bottom, int from, int to);
    void PutRowByRow(const Shape& shape, int top, int bottom, int from, int to);

    Vec2 size_;
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window's
    Rect clip_;
    std::span<Argb> output_;  // the surface's own pixels where their format is ours, else `memory_`
    std::vector<Argb> memory_;
    bool blank_ = false;  // cleared, but not yet painted over
    std::vector<Shape> waiting_;
    std::vector<PixelRow::Stretch> stretches_;  // of the waiting quads, one after the other
    std::vector<Argb> band_;
    int band_top_ = 0;
    PixelRow row_;
    bool keep_still_ = true;
    KeptPicture kept_;
    std::vector<std::shared_ptr<const void>> kept_textures_;  // of the quads in it
    std::vector<KeptPicture::Part> parts_;                    // of the waiting quads
    std::vector<std::vector<uint32_t>> parts_in_row_;         // of cells: the waiting quads that lie in it
};
