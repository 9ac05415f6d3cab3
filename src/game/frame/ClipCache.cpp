/*
 * Loads clips on first request, hands out the remembered ones afterwards and releases them by name
 * or all at once.
 */
#include "game/frame/ClipCache.h"

#include "game/frame/KeloManagerMemory.h"

AudioClip ClipCache::Get(const std::string& name) {
    const auto [entry, is_new] = clips_.try_emplace(name);
    // The entry is made before loading, so a failed load leaves an empty clip behind and is not
    // tried again until Unload removes it.
    if (is_new) entry->second = Audio::Load(folder_ + name);
    return entry->second;
}

void ClipCache::Unload(const std::string& name) {
    const auto entry = clips_.extract(name);
    if (entry && entry.mapped()) Audio::Unload(entry.mapped());
}

void ClipCache::UnloadAll() {
    while (!clips_.empty()) Unload(clips_.begin()->first);
}

void ClipCache::UnloadLogoClips() {
    KeloManagerMemory* memory = KeloManagerMemory::ins();
    if (!memory) return;
    for (const char* name : {"snd_logo_tovanel_1", "snd_logo_tovanel_2", "snd_logo_tovanel_4", "snd_logo_tovanel_7",
                             "snd_logo_tovanel_9", "snd_logo_tovanel_11"}) {
        memory->unloadAudioClip(name);
    }
}
