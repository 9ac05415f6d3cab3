#include "app/StoreNotice.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

#include "game/texts/TD.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "standins/SystemScreen.h"

namespace {

constexpr double kStartNoticeSeconds = 12;
constexpr double kSecondsBetweenSaves = 1;
constexpr Vec2 kStripSize{kScreenSize.x, 14};

}  // namespace

void StoreNotice::Build(std::vector<std::string> set_aside, server::HttpServer* own_server) {
    auto& notice = SystemLayer("store-notice").Add<StoreNotice>();
    notice.set_aside_ = std::move(set_aside);
    notice.own_server_ = own_server;
    notice.strip_ = Group(notice, "strip",
                          {.at = {0, (kScreenSize.y - kStripSize.y) / 2}, .order = kOrderSystem + 1, .hidden = true});
    Image(*notice.strip_, "band", {.size = kStripSize, .color = Color::Hex(0xb02838, 0.92f)});
    // With a height to its box, a long text wraps, and shrinks until it fits the band.
    Label(*notice.strip_, "store-notice",
          {.size = kSmall, .box = {310, kStripSize.y}, .source = [&notice] { return notice.Told(notice.shown_); }});
}

void StoreNotice::OnFrame() {
    if (own_server_ && own_server_->game_server().database().IsWaiting() && Time::UnscaledNow() >= next_save_) {
        next_save_ = Time::UnscaledNow() + kSecondsBetweenSaves;
        own_server_->game_server().SaveIfWaiting();
    }
    const Trouble trouble = Current();
    if (std::exchange(shown_, trouble) == trouble) return;
    strip_->SetActive(trouble != Trouble::kNone);
    if (trouble != Trouble::kNone) std::fprintf(stderr, "brakko: %s\n", Told(trouble).c_str());
}

// A damaged file goes with a disk that refuses as often as not, and the player is to hear of both: the damage first,
// since only its notice is for a while.
StoreNotice::Trouble StoreNotice::Current() const {
    if (!set_aside_.empty() && Time::UnscaledNow() < kStartNoticeSeconds) return Trouble::kDamaged;
    const bool server_waits = own_server_ && own_server_->game_server().database().IsWaiting();
    return Prefs::IsFailing() || server_waits ? Trouble::kCannotSave : Trouble::kNone;
}

// The text ends with its own colon, and the names follow it without a word between them.
std::string StoreNotice::Told(Trouble trouble) const {
    const TD& texts = *TD::Ins();
    switch (trouble) {
        case Trouble::kNone: return "";
        case Trouble::kDamaged:
            return fmt::format("{}{}", texts.STORE_NOTICE_DAMAGED_KEPT_AS, fmt::join(set_aside_, ", "));
        case Trouble::kCannotSave: return texts.STORE_NOTICE_CANNOT_SAVE;
    }
    return "";
}
