#pragma once

#include <filesystem>
#include <string>

#include "platform/Service.h"

// The device's way to pass something on. It tells no result; the game only loses the focus and regains it.
class ShareSheet : public Service<ShareSheet> {
public:
    // Where the game's picture lies, below the data folder.
    static constexpr char kPictureFile[] = "Resources/share_brakko_gif.gif";

    virtual void ShareText(const std::string& /*text*/) {}
    virtual void ShareUrl(const std::string& /*address*/) {}
    virtual void ShareImage(const std::filesystem::path& /*file*/, const std::string& /*message*/) {}
};

class Clipboard : public Service<Clipboard> {
public:
    // False when the text could not be put there.
    virtual bool SetText(const std::string&) { return false; }
};
