#include "app/StoreNotice.h"

#include <cstdio>

#include "platform/Prefs.h"
#include "platform/Time.h"
#include "standins/SystemScreen.h"

namespace {

constexpr double kStartNoticeSeconds = 12;
constexpr char kCannotSave[] = "Cannot save: the disk is full or read-only. The game keeps trying.";

}  // namespace

void StoreNotice::Build(std::string at_start, const server::HttpServer* own_server) {
    auto& notice = SystemLayer("store-notice").Add<StoreNotice>();
    notice.at_start_ = std::move(at_start);
    notice.own_server_ = own_server;
    notice.strip_ = Group(notice, "strip", {.at = {0, 83}, .order = kOrderSystem + 1, .hidden = true});
    Image(*notice.strip_, "band", {.size = {kScreenSize.x, 14}, .color = Color::Hex(0xb02838, 0.92f)});
    notice.label_ = Label(*notice.strip_, "store-notice", {.size = kSmall, .box = {310, 0}});
}

void StoreNotice::OnFrame() {
    const std::string message = Message();
    if (message == label_->Text()) return;
    label_->SetText(message);
    strip_->SetActive(!message.empty());
    if (!message.empty()) std::fprintf(stderr, "brakko: %s\n", message.c_str());
}

// A damaged file goes with a disk that refuses as often as not, and the player is to hear of both: the damage first,
// since only its notice is for a while.
std::string StoreNotice::Message() const {
    if (!at_start_.empty() && Time::UnscaledNow() < kStartNoticeSeconds) return at_start_;
    const bool server_waits = own_server_ && own_server_->game_server().database().IsWaiting();
    return Prefs::IsFailing() || server_waits ? kCannotSave : "";
}
