/*
 * Shares by copying to the clipboard and telling the player so in a small window. The three Share
 * methods log the request and meet in CopyAndTell, which opens the window and posts the loss of
 * focus; Close takes the window away and posts its return. ShareImage also saves the picture
 * first, and its footnote says whether that worked.
 */
#include "standins/LocalShareSheet.h"

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Outward.h"

namespace {

namespace fs = std::filesystem;

constexpr char kBakedPicture[] = "pictures/ads/cartoon.gif";
constexpr char kPasteHint[] = "Paste it into a mail or a chat.";

bool CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code failed;
    fs::create_directories(to.parent_path(), failed);
    // This call resets the error, so the result speaks for the copy alone. A target that is no
    // older than the source is left as it is, which counts as success.
    fs::copy_file(from, to, fs::copy_options::update_existing, failed);
    return !failed;
}

}  // namespace

LocalShareSheet::LocalShareSheet() {
    CopyFile(Assets::Root() / kBakedPicture, Application::DataFolder() / kPictureFile);
}

void LocalShareSheet::ShareText(const std::string& text) {
    Outward::Log("share", "text", {{"text", text}});
    CopyAndTell(text, kPasteHint);
}

void LocalShareSheet::ShareUrl(const std::string& address) {
    Outward::Log("share", "url", {{"text", address}});
    CopyAndTell(address, kPasteHint);
}

void LocalShareSheet::ShareImage(const fs::path& file, const std::string& message) {
    // Only the file's name is kept, so pictures of the same name share one place in the folder.
    const fs::path saved = Application::DataFolder() / "Shared" / file.filename();
    Outward::Log("share", "image", {{"text", message}, {"file", file.string()}});
    CopyAndTell(message, CopyFile(file, saved) ? "The picture is saved as " + saved.string()
                                               : "The picture could not be saved.");
}

void LocalShareSheet::CopyAndTell(const std::string& text, const std::string& footnote) {
    const bool copied = Clipboard::Get().SetText(text);
    const Action close = [this] { Close(); };
    Node& sheet = screen_.OpenWindow("share", "Local sharing", {216, 116}, close);
    Label(sheet, "result",
          {.at = {0, 34}, .color = kGoldText, .text = copied ? "Copied to the clipboard" : "There is no clipboard"});
    Image(sheet, "well", {.at = {0, 10}, .sprite = "ui_inset", .size = {192, 30}});
    // Markup is off so that shared text appears as it was written, whatever characters it holds.
    Label(sheet, "shared", {.at = {0, 10}, .size = kSmall, .box = {184, 26}, .text = text}).markup = false;
    Label(sheet, "footnote", {.at = {0, -17}, .size = kTiny, .box = {192, 20}, .color = kDimText, .text = footnote})
        .markup = false;
    Button(sheet, "share.close", {.at = {0, -39}, .look = kBlue, .text = "Done", .key = Key::kEnter}, close);
    // Posted, so the game hears of the lost focus after the call to share has returned.
    Engine::Post([] { Engine::NotifyFocus(false); });
}

void LocalShareSheet::Close() {
    screen_.Close();
    Engine::Post([] { Engine::NotifyFocus(true); });
}
