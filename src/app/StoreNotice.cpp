#include "app/StoreNotice.h"

#include <cstdio>

#include "platform/Prefs.h"
#include "platform/Time.h"
#include "standins/SystemScreen.h"

namespace {

constexpr double kStartNoticeSeconds = 12;
constexpr char kCannotSave[] = "Cannot save: the disk is full or read-only. The game keeps trying.";

}  // namespace

void StoreNotice::Build(std::string at_start) {
    auto& notice = SystemLayer("store-notice").Add<StoreNotice>();
    notice.at_start_ = std::move(at_start);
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

std::string StoreNotice::Message() const {
    if (Prefs::IsFailing()) return kCannotSave;
    return Time::UnscaledNow() < kStartNoticeSeconds ? at_start_ : "";
}
