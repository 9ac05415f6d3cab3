// The yardstick: a window of the game's size that draws one texture over all of it, 60 times a second.

#include <SDL.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "desktop/FramePacer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    const std::vector<Uint32> pixels(kWidth * kHeight, 0xff336699);
    auto* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    // The pitch is in bytes: 1280 * 4 = 5120. The pixels are uploaded just once, so a frame costs
    // only the clear, the copy and the present.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * sizeof(Uint32));
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at; without one the window opens with SDL's own choice of
    // renderer.
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "--help" || option == "-h") {
        std::puts(
            "A 1280x720 window that draws one texture over all of it, 60 times a second: the benchmarks' yardstick.\n"
            "Usage: brakko-bare [--software]");
        return 0;
    }
    if (option == "--version") {
        std::puts("brakko-bare " BRAKKO_VERSION);
        return 0;
    }
    if (!option.empty() && option != "--software") {
        std::fprintf(stderr, "brakko-bare: there is no option %s (see --help)\n", argv[1]);
        return 2;
    }
    if (option == "--software") {
        // The override priority wins over a driver named in the environment. Both hints must be
        // set before the renderer is created.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = MakeTexture(renderer);
    // One check covers the window and the renderer too, since SDL answers null for a texture when
    // given a null renderer.
    if (!texture) {
        std::fprintf(stderr, "brakko-bare: %s\n", SDL_GetError());
        return 1;
    }
    // The renderer is created without asking for vsync, so the pacer sets the rate. Under the
    // probe the program ends inside SDL_RenderPresent instead.
    for (FramePacer pacer;;) {
        pacer.AwaitFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
}
