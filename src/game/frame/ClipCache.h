#pragma once

#include <map>
#include <string>

#include "platform/Audio.h"

// The audio clips of one resource folder, each loaded once. A missing clip is remembered as missing.
class ClipCache {
public:
    explicit ClipCache(std::string folder) : folder_(std::move(folder)) {}

    AudioClip Get(const std::string& name);
    void Unload(const std::string& name);
    void UnloadAll();

    // Releases the jingles of the logo scene, whoever loaded them.
    static void UnloadLogoClips();

private:
    std::string folder_;
    std::map<std::string, AudioClip> clips_;
};
