#pragma once

#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Scene.h"

// Frees loaded textures and audio clips by name, and reports what is loaded to the debug log.
class KeloManagerMemory : public Component {
public:
    static KeloManagerMemory* ins();  // None unless the scene has one.

    void unloadTexture(const std::string& texture_name);
    void unloadTextures(const std::vector<std::string>& texture_names);
    void unloadAudioClip(const std::string& clip_name);
    void unloadAll();
    void loadTexture(const std::string& /*texture_name*/) {}  // Textures load when they are first drawn.

    void unload_Character_Spwan_Menu() { unloadTexture("nIllust5"); }
    void unload_Character_Shop_Menu() { unloadTexture("nIllust0"); }
    void unload_Character_Social_Menu() { unloadTexture("nIllust6"); }
    Routine unload_avatar_except_1() { return UnloadAvatarsExcept("Atlas_Avatar_1"); }
    Routine unload_avatar_except_2() { return UnloadAvatarsExcept("Atlas_Avatar_2"); }
    Routine unload_avatar_except_3() { return UnloadAvatarsExcept("Atlas_Avatar_3"); }

    void logTextureMemory();
    void logAudioClipMemory();

    // Three timed jobs for a developer to switch on in the scene.
    float refreshTimer = 5;
    bool isMemoryCheckerDoing = false;  // Reports every refreshTimer seconds.
    bool bLog_Texture2D = true;
    bool bLog_AudioClip = true;
    bool isMemoryReleaseOne = false;  // Releases ReleaseTextureName as often.
    std::string ReleaseTextureName = "NULL";
    bool isMemoryAllRelease = false;  // Releases every texture, once.

protected:
    void OnFrame() override;

private:
    Routine UnloadAvatarsExcept(std::string kept);

    float accTimer = 2;
    float accTimerUnloadOne = 0;
    float accTimerAllUnload = 0;
};
