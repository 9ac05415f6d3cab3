#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

class SpriteLibrary;

// One picture on a sheet. Lengths are art pixels.
struct SpriteFrame {
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    Rect rect;   // on the sheet
    Vec2 pivot;  // from the rectangle's top left, y down
    Border border;
    const SpriteLibrary* library = nullptr;

    std::vector<Color> ReadPixels() const;  // row by row from the bottom; empty without a canvas
};

struct SpriteClip {
    enum class Wrap { kOnce, kLoop, kPingPong };
    struct Frame {
        const SpriteFrame* sprite = nullptr;
        std::string event;  // empty for none
        int event_int = 0;
        float event_float = 0;
    };

    std::string name;
    float fps = 10;
    Wrap wrap = Wrap::kOnce;
    std::vector<Frame> frames;
};

// A baked sheet with its sprites and clips. Its texture is loaded when it is drawn, and may push out
// those that have not been drawn for longest.
class SpriteLibrary {
public:
    std::string path;
    Vec2 size;
    std::vector<SpriteFrame> sprites;
    std::vector<SpriteClip> clips;
    std::vector<std::pair<std::string, std::string>> notes;  // key and text, in the source's order
    mutable bool all_grey = false;  // every sprite of the sheet is drawn grey, wherever it is shown

    const SpriteFrame* FindSprite(std::string_view name) const;
    const SpriteClip* FindClip(std::string_view name) const;
    const Texture* GetTexture(bool grey) const;

private:
    friend class Assets;
    friend struct SpriteFrame;

    static void MakeRoom();
    void Unload();

    mutable std::unique_ptr<Texture> textures_[2];
    mutable Pixels pixels_;
    mutable uint64_t drawn_in_frame_ = 0;
};

// Libraries, frames and clips stay valid for the whole run; unloading frees only their pictures.
class Assets {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    // Both report what is missing and answer null.
    static const SpriteLibrary* LoadLibrary(std::string_view path);
    static const SpriteFrame* FindSprite(std::string_view name);
    static bool HasSprite(std::string_view name);

    static void UnloadUnused();  // the textures that the last frame did not draw
    static void Unload(std::string_view path);
    static void UnloadAll();
    static std::vector<std::string> LoadedTextures();

    // Players hear nothing of a missing sprite, clip, sound or template; tests listen here.
    static void ReportMissing(std::string_view kind, std::string_view name);
    static void OnMissing(std::function<void(std::string_view kind, std::string_view name)> listener);
};
