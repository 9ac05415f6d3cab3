// Preloaded into an SDL program, this sees each frame being presented. After BRAKKO_PROBE_FRAMES of them it
// prints what it has measured and ends the program. So the players' own program is measured, unchanged.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "Meters.h"

namespace {

void CountFrame() {
    static const int last = std::atoi(std::getenv("BRAKKO_PROBE_FRAMES"));
    static const double first_at = WallMs(), cpu_until_first = CpuMs();
    static int frames = 0;
    if (frames++ < last) return;
    const double cpu_per_frame = (CpuMs() - cpu_until_first) / last;
    std::printf("first frame at\t%f\ncpu\t%f\npeak\t%f\n", first_at, cpu_per_frame, PeakMiB());
    std::fflush(stdout);
    std::_Exit(0);
}

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = Original<decltype(SDL_RenderPresent)>(__func__);
    present(renderer);
    CountFrame();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto present = Original<decltype(SDL_UpdateWindowSurface)>(__func__);
    const int status = present(window);
    CountFrame();
    return status;
}
