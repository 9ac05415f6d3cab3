#pragma once

#include "desktop/Letterbox.h"
#include "desktop/ShapedText.h"
#include "platform/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

// Draws with any SDL renderer, which joins consecutive quads of one texture into a batch.
// It is Canvas::current as long as it lives.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, const Fonts& fonts);
    SdlCanvas(const SdlCanvas&) = delete;
    ~SdlCanvas() override;

    Vec2 OutputSize() const;
    // Clears the output and fits the picture to its present size.
    void BeginFrame();
    // What has been drawn since then.
    Pixels ReadFrame();

    std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) override;
    Pixels LoadPixels(const std::filesystem::path& png) override;
    std::unique_ptr<TextLayout> LayOut(const TextRequest& request) override;
    void SetClip(Rect screen) override;
    void Draw(const Texture* texture, const Quad& quad) override;
    void Draw(TextLayout& text, const Affine& to_screen, Color tint) override;

private:
    // These take corners in window pixels.
    void Put(const Texture* texture, const Quad& quad);
    void PutUpright(const Texture* texture, const Quad& quad);
    void PutTurned(const Texture* texture, const Quad& quad);

    SDL_Renderer* renderer_;
    const Fonts& fonts_;
    Letterbox letterbox_;
    Rect clip_;  // in window pixels
};
