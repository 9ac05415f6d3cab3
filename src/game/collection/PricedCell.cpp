/*
 * Shows an item's price or unlock condition and carries out the purchase or unlock.
 * SetDummyOrderIndex ties the cell to a place in the season's order and reads its price type and
 * value, on which the other methods switch. A press asks a question that leads to BuyStyleItem,
 * opens the command pad, or compares a record and grants at once. Whatever differs between kinds
 * of item comes from the shared ItemKind entry, so nothing here branches on a particular kind.
 */
#include "game/collection/PricedCell.h"

#include "game/collection/ItemKind.h"
#include "game/collection/UI_Command_Input.h"
#include "game/gameplay/UNIT.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Templates.h"
#include "platform/Widgets.h"

namespace {

using enum Catalog::PriceType;

// A record's condition, such as "(Brakko Mode)\nHits 50+", may take the cell's width; a price shares it with its icon.
constexpr float kPriceWidth = 72;
constexpr float kConditionWidth = 111;
constexpr float kSelectedToastSeconds = 0.7f;
constexpr int kHitsForCommands = 30;  // in the basic mode and in jab-jab

// A range test, so it depends on how Catalog::PriceType numbers the record types.
bool IsRecord(int price_type) { return price_type >= kBestHits && price_type <= kTotalHits; }

const char* PriceIcon(int price_type) {
    switch (price_type) {
        case kCoins: return "menu_ui_gold_01";
        case kDiamonds: return "menu_ui_gold_03";
        case kCommand: return "stick_icon_01";
        default: return nullptr;
    }
}

}  // namespace

// The number must belong to a kind with a price: Find has no entry for an aura, and the reference
// needs one.
PricedCell::PricedCell(int kind_number) : kind_(*ItemKind::Find(kind_number)) {}

// Looked up on every call, because the item at a given place depends on the season in force.
int PricedCell::Item() const { return kind_.Items().at(DUMMY_ORDER_INDEX); }

std::string PricedCell::Name() const { return kind_.name(Item()); }

void PricedCell::SetDummyOrderIndex(int INDEX) {
    TakePlace(INDEX, kind_.Items().size());
    // Prices go by place in the order, not by item number. A row that starts with kCoins, 500
    // makes this cell cost 500 coins.
    currency_type = kind_.prices.at(INDEX)[0];
    currency_value = kind_.prices.at(INDEX)[1];
    Label_Dummy_Price->size.x = IsRecord(currency_type) ? kConditionWidth : kPriceWidth;
    Label_Dummy_Price->SetText(PriceText());
    ShowPriceIcon();
}

std::string PricedCell::PriceText() const {
    const TD& texts = Texts();
    const std::string value = std::to_string(currency_value);
    const auto condition = [&](const std::string& record) {
        return "(" + texts.PLAY_MODE_NORMAL + ")\n" + record + value + "+";
    };
    switch (currency_type) {
        case kMoney: return TD::GetPriceString(currency_value);
        case kCoins:
        case kDiamonds: return value;
        case kCommand: return texts.STYLE_COMMAND_INPUT;
        case kBestHits: return condition(texts.HIT + " ");
        case kBestCombo: return condition(texts.COMBO + " ");
        case kTotalHits: return condition(texts.CUMULATIVE + " " + texts.HIT);
        case kAttendance: return kind_.given_for_attendance ? texts.ATTENDANCE_TITLE : texts.STYLE_LIMITE_EDITION;
        default: return texts.STYLE_LIMITE_EDITION;
    }
}

void PricedCell::ShowPriceIcon() {
    const char* icon = PriceIcon(currency_type);
    Sprite_Dummy_Price_Icon->SetActive(icon != nullptr);
    if (icon) Sprite_Dummy_Price_Icon->SetSprite(icon);
    // Set for every price type, so that a cell given a new place does not go on animating the
    // stick over a coin icon.
    SpriteAnimation_Price_Icon->SetEnabled(currency_type == kCommand);
}

void PricedCell::NoteSelection(bool show_toast) const {
    // The entry is const but holds a reference here, so this const method still changes the choice
    // shared by the whole kind.
    kind_.used = Item();
    if (show_toast) Ui().ShowToast(Texts().SELECTED + " : " + Name(), kSelectedToastSeconds, false);
}

void PricedCell::PlaySelectSound(const std::string& sound) {
    if (!sound.empty()) PlayUiSound(sound);
}

void PricedCell::PressBuyButton() {
    // Set before any branch, because the grant may come much later, from the popup's OK or the
    // command pad, and uses this place.
    iBuyIndex_StyleItem = DUMMY_ORDER_INDEX;
    const TD& texts = Texts();
    switch (currency_type) {
        case kNoPrice:
        case kMoney: return;
        case kCoins: return AskToBuy(texts.STYLE_BUY_NEED_COIN);
        case kDiamonds: return AskToBuy(texts.STYLE_BUY_NEED_DIAMOND);
        case kCommand: return OpenCommandPad();
        case kBestHits: return UnlockByRecord(Profile().HIT_TOP(), texts.STYLE_GET_ITEM_WITH_TOP_HIT);
        case kBestCombo: return UnlockByRecord(Profile().MAX_COMBO_TOP(), texts.STYLE_GET_ITEM_WITH_TOP_COMBO);
        case kTotalHits: return UnlockByRecord(Profile().TOTAL_HIT(), texts.STYLE_GET_ITEM_WITH_CUMULATIVE_HIT);
    }
    // Attendance and unlisted price types get this far, since the cases above all return. An
    // attendance price on a kind without given_for_attendance gets the same refusal as a limited
    // edition.
    if (currency_type == kAttendance && kind_.given_for_attendance) {
        Ui().Show_UI_Play();
        Ui().UI_TIME_EVENT_BOX->ShowAttendancePanel();
    } else {
        Ui().ShowToast(texts.STYLE_LIMITE_EDITION_CANNOT_BUY, false);
    }
}

void PricedCell::AskToBuy(const std::string& price_caption) {
    const TD& texts = Texts();
    const std::string message = texts.*kind_.buy_heading + kind_.heading_separator + Name() + "\n" +
                                texts.*kind_.buy_question + "\n" + price_caption + std::to_string(currency_value);
    // Nothing is paid or checked yet; the balance is compared in BuyStyleItem's helpers once the
    // player confirms.
    UI_PopUp::MakePopUp_OK_CANCEL(texts.STYLE, message, {this, &PricedCell::BuyStyleItem});
}

void PricedCell::OpenCommandPad() const {
    // Both records must reach 30: with 45 in one mode and 29 in the other, the pad stays closed.
    if (Profile().HIT_TOP() < kHitsForCommands || Profile().MODE_JABJAB_HIT_TOP() < kHitsForCommands) {
        UI_PopUp::MakePopUp_OK(Texts().STYLE, Texts().STYLE_COMMAND_INPUT_NEED_CONDITION);
        return;
    }
    const std::string path = std::string(UNIT::PATH_PREFAB) + "UI_Command_Input";
    auto* pad = Templates::Instantiate<UI_Command_Input>(path, *Ui().UI_ROOT);
    pad->GetNode().scale = {kUiUnitsPerPixel, kUiUnitsPerPixel, 1};  // the template is laid out in design pixels
    pad->Init(kind_.number, iBuyIndex_StyleItem);
}

void PricedCell::UnlockByRecord(int record, const std::string& refusal) const {
    // Reaching the condition exactly is enough: for 50 hits, a record of 49 is refused and 50
    // unlocks. The record is not used up.
    if (record < currency_value) {
        Ui().ShowToast(refusal + "(" + Texts().NEED + ":" + std::to_string(currency_value) + ")", false);
        return;
    }
    // Best hits and best combo are announced for every kind, total hits just for the kinds that
    // ask for it.
    if (currency_type != kTotalHits || kind_.announces_total_hits) AnnounceGain();
    kind_.Grant(iBuyIndex_StyleItem);
}

void PricedCell::BuyStyleItem() {
    const TD& texts = Texts();
    // Coins and diamonds are the two types that can be paid here; the others end in an error popup
    // with nothing granted.
    switch (currency_type) {
        case kCoins: PayCoins(currency_value); break;
        case kDiamonds: PayDiamonds(currency_value); break;
        case kMoney: UI_PopUp::MakePopUp_ERROR(texts.ERROR, texts.ERROR_STYLE_PRICE_TYPE); break;
        default: UI_PopUp::MakePopUp_ERROR(texts.ERROR, texts.ERROR_STYLE_PRICE_TYPE + "\nERROR CODE : 200");
    }
}

void PricedCell::PayCoins(int price) const {
    // A balance equal to the price passes and leaves zero.
    if (Profile().COIN() < price) {
        UI_PopUp::MakePopUp_ERROR(Texts().ERROR, Texts().ERROR_STYLE_PRICE_NOT_ENOUGH_COIN);
        return;
    }
    kind_.Grant(iBuyIndex_StyleItem);
    // Grant takes no payment, so the price has to be deducted here.
    Profile().AddCoins(-price);
    AnnounceGain();
}

void PricedCell::PayDiamonds(int price) const {
    const TD& texts = Texts();
    if (Profile().DIAMOND() < price) {
        // Unlike a lack of coins, a lack of diamonds offers a way out: the confirming button leads
        // to the shop.
        UI_PopUp::MakePopUp_OK_CANCEL(texts.ERROR, texts.ERROR_STYLE_PRICE_NOT_ENOUGH_DIAMOND, texts.GET,
                                      {&Ui(), &UI_Controller::Show_UI_Shop}, texts.CANCEL);
        return;
    }
    kind_.Grant(iBuyIndex_StyleItem);
    Profile().AddDiamonds(-price);
    AnnounceGain();
}

void PricedCell::AnnounceGain() const { Ui().ShowToast(Texts().GET + " " + Name() + "!!!", true); }
