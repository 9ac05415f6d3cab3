/*
 * Shows promotions for other games in three icon slots and asks the player to rate this one.
 * InitCrossMarketing fills a slot with an icon, link and name, and a later press reads back what
 * was stored there, so a slot must be filled before it is pressed. Entry 0 stands for this game,
 * and pressing it leads to the rating question instead of a store link. The rating question also
 * comes up by itself through CheckReviewPopUp, which the play code calls before a start or retry.
 * Its answers lead on to the store or to a mail.
 */
#include "game/ui/UI_Controller.h"

#include <utility>

#include "game/frame/KeloSetting.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/Widgets.h"

namespace {

constexpr int kLeftSlot = 0, kRightSlot = 1, kPlaySlot = 2;
constexpr int kThisGame = 0;

// GAME_REVIEW counts the prompts shown. Each needs this many starts of the game.
constexpr std::array kStartsForPrompt = {2, 11, 31};
constexpr int kPlaysForPrompt = 6;

struct Promotion {
    std::string icon, link, name;
};

// Entries from 1 up index the configured lists, so entry 2 reads values[1]. An entry past the end
// falls back to the first value, and an empty list gives an empty string. Each list is checked by
// itself, as their lengths may differ.
Promotion PromotionAt(int entry) {
    // Any platform but the iPhone, the desktop included, takes the android entries.
    const std::string store = Application::Platform() == PlatformKind::kIPhone ? "ios" : "android";
    if (entry == kThisGame) {
        const std::string edition = OS_Support::IsPaidEdition() ? "paid" : "free";
        return {"cross_icon_brakko_90x90", Config::Text("links." + store + "_store_" + edition), "Brakko"};
    }
    const auto column = [entry](const std::string& name) {
        const auto& values = Config::List("promotion." + name);
        if (values.empty()) return std::string();
        return entry >= 1 && entry <= std::ssize(values) ? values[entry - 1] : values.front();
    };
    return {column("icons"), column(store + "_links"), column("names")};
}

// A question whose yes stands out.
void Ask(const std::string& question, const std::string& yes, Action on_yes, const std::string& no, Action on_no = {}) {
    UI_PopUp::MakePopUp_OK_CANCEL(Texts().APP_NAME, question, yes, std::move(on_yes), no, std::move(on_no))
        ->SetButtonColor_OK(UI_PopUp::COLOR_BLUE)
        ->SetButtonColor_CANCEL(UI_PopUp::COLOR_GRAY);
}

// One good best score in either mode is enough. After one prompt, for example, the next needs 11
// starts of the game and 6 counted plays.
bool IsRatingDue() {
    auto& profile = Profile();
    const int shown = profile.GAME_REVIEW();
    if (profile.HIT_TOP() < 60 && profile.MODE_JABJAB_HIT_TOP() < 100) return false;
    // Guards the index below. Once all three prompts have been shown, the count is 3 and no
    // further one is due.
    if (shown < 0 || shown >= std::ssize(kStartsForPrompt)) return false;
    return profile.GAME_RUN_COUNT() >= kStartsForPrompt[shown] && profile.CURRENT_PLAY_COUNT >= kPlaysForPrompt;
}

}  // namespace

void UI_Controller::InitCrossMarketing(int POSITION) {
    if (POSITION < kLeftSlot || POSITION > kPlaySlot) return;
    int entry = POSITION == kLeftSlot ? iCrossMarketingIndex_Left : iCrossMarketingIndex_Right;
    if (POSITION == kPlaySlot) {
        // A fixed entry that is already on show needs no second drawing. The value 0 never stops
        // here, because it asks for alternation.
        if (iCrossMarketingIndex_Die != 0 && iCrossMarketingIndex_Die == iCrossMarketingIndex_Die_Just) return;
        entry = iCrossMarketingIndex_Die_Just = NextPlaySlotEntry();
    }

    const std::array icons = {Sprite_Play_Tab_CrossmMarketing_Icon_LEFT, Sprite_Play_Tab_CrossmMarketing_Icon_RIGHT,
                              Sprite_Play_Tab_CrossmMarketing_Icon_PLAYING};
    const Promotion promotion = PromotionAt(entry);
    // Icon, link and name are written together, so that a press opens the game whose icon is seen.
    icons[POSITION]->SetSprite(promotion.icon);
    strCrossMarketingLink[POSITION] = promotion.link;
    strCrossMarketingName[POSITION] = promotion.name;
    ObjLightingCrossMarketIcon->SetActive(entry != kThisGame);
    // The menu shows an entry once, even when both of its slots drew it.
    icons[kLeftSlot]->GetNode().Parent()->SetActive(iCrossMarketingIndex_Left != iCrossMarketingIndex_Right);
}

// A non-zero iCrossMarketingIndex_Die fixes the entry. Otherwise each call flips the order and
// returns the entry of the left or right slot in turn, so it must be called just once for each
// drawing: after an order of 0 comes 1, the right one, and then 0 again.
int UI_Controller::NextPlaySlotEntry() {
    if (iCrossMarketingIndex_Die != 0) return iCrossMarketingIndex_Die;
    iCrossMarketingOrder_Die = iCrossMarketingOrder_Die == kLeftSlot ? kRightSlot : kLeftSlot;
    return iCrossMarketingOrder_Die == kLeftSlot ? iCrossMarketingIndex_Left : iCrossMarketingIndex_Right;
}

void UI_Controller::PressCrossMarketingIcon_Left() {
    PressPromotion(iCrossMarketingIndex_Left, {this, &UI_Controller::AccessMarket_Left});
}

void UI_Controller::PressCrossMarketingIcon_Right() {
    PressPromotion(iCrossMarketingIndex_Right, {this, &UI_Controller::AccessMarket_Right});
}

void UI_Controller::PressCrossMarketingIcon_Die() {
    PressPromotion(iCrossMarketingIndex_Die_Just, {this, &UI_Controller::AccessMarket_Die});
}

// For this game open_store goes unused. The rating question then appears at once, outside the
// limits of CheckReviewPopUp and without raising GAME_REVIEW.
void UI_Controller::PressPromotion(int entry, Action open_store) {
    ObjCrossMarketingLighting->SetActive(false);
    if (entry == kThisGame) {
        MakePopUp_Rating();
    } else {
        const TD& td = Texts();
        Ask(td.RECOMMENDED_GAME_QUESTION, td.YES_I_LIKE_IT, std::move(open_store), td.PLEASE_RATING_BUTTON_P1_OK_BAD);
    }
}

void UI_Controller::AccessMarket(int POSITION) {
    const std::string& link = strCrossMarketingLink.at(POSITION);
    // Logged only when there is a link, although the desktop opens the developer page in either
    // case. On a phone an empty link does nothing.
    if (!link.empty()) KeloAnalytics::Ins()->LogEvent("CROSSMARKETING", "NAME", strCrossMarketingName[POSITION]);
    if (Application::Platform() == PlatformKind::kDesktop) {
        Application::OpenUrl(Config::Text("promotion.developer_page"));
    } else if (!link.empty()) {
        Application::OpenUrl(link);
    }
}

void UI_Controller::AccessMarket_Left() { AccessMarket(kLeftSlot); }

void UI_Controller::AccessMarket_Right() { AccessMarket(kRightSlot); }

// When the play slot alternates, its entry is that of the left or right slot, so the link stored
// there serves. iCrossMarketingOrder_Die still names the slot drawn last.
void UI_Controller::AccessMarket_Die() {
    AccessMarket(iCrossMarketingIndex_Die != 0 ? kPlaySlot : iCrossMarketingOrder_Die);
}

// True means that the prompt is on screen and the caller must not go on to the play.
bool UI_Controller::CheckReviewPopUp() {
    if (Profile().IsNewbie()) return false;
    // Counted before the test, so the sixth counted play can itself bring up the prompt. Plays of
    // a newbie are left out.
    ++Profile().CURRENT_PLAY_COUNT;
    if (isShowUpRatingPlease || !IsRatingDue()) return false;
    // Raised before the popup opens, so the prompt counts whatever the answer is.
    Profile().SetGAME_REVIEW(Profile().GAME_REVIEW() + 1);
    isShowUpRatingPlease = true;
    MakePopUp_Rating();
    return true;
}

void UI_Controller::MakePopUp_Rating() {
    const TD& td = Texts();
    Ask(td.PLEASE_RATING_FOR_ME_P1, td.PLEASE_RATING_BUTTON_P1_OK_GOOD,
        {this, &UI_Controller::MakePopUp_Rating_GoTo_Market}, td.PLEASE_RATING_BUTTON_P1_OK_BAD,
        {this, &UI_Controller::MakePopUp_Rating_Bad_Email});
}

// The second step after a good answer. Only another yes goes to the store, and a no has no action
// attached.
void UI_Controller::MakePopUp_Rating_GoTo_Market() {
    const TD& td = Texts();
    Ask(td.PLEASE_RATING_FOR_ME_P2, td.YES_I_LIKE_IT, {this, &UI_Controller::CheckRatingReviews},
        td.PLEASE_RATING_BUTTON_P2_NO);
}

void UI_Controller::MakePopUp_Rating_Bad_Email() {
    const TD& td = Texts();
    const Action write_mail = [] { KeloSetting::Ins()->PressSendQnAEmail(); };
    UI_PopUp::MakePopUp_OK_CANCEL(td.APP_NAME, td.PLEASE_RATING_NOT_GOOD_P3, td.PLEASE_RATING_NOT_GOOD_P3_BUTTON_OK,
                                  write_mail, td.NO_I_DON_T_HAVE);
}

void UI_Controller::CheckRatingReviews() {
    // Replaces the number of prompts with a marker, in the same field that IsRatingDue reads.
    Profile().SetGAME_REVIEW(kWentToStore);
    KeloServerAction::Ins()->Goto_Market_Page();
}
