#pragma once

#include "platform/Sharing.h"
#include "standins/SystemScreen.h"

// Shares by putting the text on the clipboard, and a picture into the data folder's "Shared".
// The game is without the focus while the sheet that says so is open.
class LocalShareSheet : public ShareSheet {
public:
    // Copies the game's picture from the assets to where the game looks for it.
    LocalShareSheet();

    void ShareText(const std::string& text) override;
    void ShareUrl(const std::string& address) override;
    void ShareImage(const std::filesystem::path& file, const std::string& message) override;

private:
    void CopyAndTell(const std::string& text, const std::string& footnote);
    void Close();

    SystemScreen screen_;
};
