/*
 * Frees assets by comparing plain names with whatever is loaded at that moment, so a name that is
 * not loaded is simply passed over. The frame handler drives three optional jobs, each with its
 * own flag and timer.
 */
#include "game/frame/KeloManagerMemory.h"

#include <iostream>

#include "game/frame/GControl.h"
#include "game/online/OS_Support.h"
#include "platform/Assets.h"
#include "platform/Audio.h"

namespace {

constexpr float kReleaseAllDelay = 3;
constexpr float kAvatarDelay = 2;
constexpr const char* kAvatarAtlases[] = {"Atlas_Avatar_1", "Atlas_Avatar_2", "Atlas_Avatar_3"};

// Runs a timer for one frame. Once it has passed the period it starts over and answers true.
bool Tick(float& timer, float period) {
    timer += GControl::deltaTime();
    if (timer <= period) return false;
    // The excess over the period is dropped, so the real interval is slightly longer than the
    // period.
    timer = 0;
    return true;
}

}  // namespace

KeloManagerMemory* KeloManagerMemory::ins() { return Singleton<KeloManagerMemory>::Find(); }

void KeloManagerMemory::unloadTexture(const std::string& texture_name) {
    for (const std::string& path : Assets::LoadedTextures()) {
        // Compares the part after the last slash. Without a slash, rfind gives npos, and adding 1
        // wraps to 0, which keeps the whole path. The loop runs on after a match, so namesakes in
        // other folders go too.
        if (path.substr(path.rfind('/') + 1) == texture_name) Assets::Unload(path);
    }
}

void KeloManagerMemory::unloadTextures(const std::vector<std::string>& texture_names) {
    for (const std::string& name : texture_names) unloadTexture(name);
}

void KeloManagerMemory::unloadAudioClip(const std::string& clip_name) {
    for (const AudioClip& clip : Audio::Loaded()) {
        if (clip.Name() == clip_name) Audio::Unload(clip);
    }
}

void KeloManagerMemory::unloadAll() { Assets::UnloadAll(); }

Routine KeloManagerMemory::UnloadAvatarsExcept(std::string kept) {
    co_await Seconds(kAvatarDelay);
    for (const char* atlas : kAvatarAtlases) {
        // One side is a std::string, so this compares text and not pointers.
        if (atlas != kept) unloadTexture(atlas);
    }
}

void KeloManagerMemory::logTextureMemory() {
    if (!OS_Support::LOG) return;
    for (const std::string& path : Assets::LoadedTextures()) std::clog << "texture " << path << '\n';
}

void KeloManagerMemory::logAudioClipMemory() {
    if (!OS_Support::LOG) return;
    for (const AudioClip& clip : Audio::Loaded()) std::clog << "audio clip " << clip.Path() << '\n';
}

void KeloManagerMemory::OnFrame() {
    // The flag is tested first, so a timer stands still while its job is off. This one starts at
    // 2, which brings the first report after about three seconds instead of five.
    if (isMemoryCheckerDoing && Tick(accTimer, refreshTimer)) {
        if (bLog_Texture2D) logTextureMemory();
        if (bLog_AudioClip) logAudioClipMemory();
    }
    if (isMemoryReleaseOne && Tick(accTimerUnloadOne, refreshTimer)) unloadTexture(ReleaseTextureName);
    if (isMemoryAllRelease && Tick(accTimerAllUnload, kReleaseAllDelay)) {
        // Clearing the flag makes this a single release; setting it again starts a new wait from
        // zero.
        isMemoryAllRelease = false;
        unloadAll();
    }
}
