// The Collection: entering and leaving it, its tabs, and putting items on.

#include "game/ui/UI_Controller.h"

#include <algorithm>

#include "game/collection/ItemKind.h"
#include "game/collection/Overlay.h"
#include "game/collection/StyleShelf.h"
#include "game/collection/Style_Dummy_Aura.h"
#include "game/collection/UIManualStyle.h"
#include "game/collection/UI_Dummy_Aura.h"
#include "game/collection/UI_Dummy_Hit.h"
#include "game/collection/UI_Dummy_Sandbag.h"
#include "game/data/DB_Aura.h"
#include "game/frame/KeloSetting.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/Shorthand.h"
#include "platform/Prefs.h"
#include "platform/Widgets.h"

namespace {

// The kinds whose use is tracked during a visit to the menu. Auras are not among them.
constexpr int kPricedKinds[] = {ItemKind::kCharacter, ItemKind::kSandbag, ItemKind::kHit, ItemKind::kPlace};

// The getter and setter of one random setting. Both are null for a tab without a switch, so test
// them before a call.
struct RandomSwitch {
    bool (*is_on)();
    void (*set)(bool);
};

// By tab. Auras have no such switch.
constexpr RandomSwitch kRandomSwitches[StyleShelf::kTabs] = {
    {KeloSetting::SETTING_STYLE_RANDOM_CHARACTER, KeloSetting::SetSETTING_STYLE_RANDOM_CHARACTER},
    {KeloSetting::SETTING_STYLE_RANDOM_SANDBAG, KeloSetting::SetSETTING_STYLE_RANDOM_SANDBAG},
    {KeloSetting::SETTING_STYLE_RANDOM_HIT, KeloSetting::SetSETTING_STYLE_RANDOM_HIT},
    {},
    {KeloSetting::SETTING_STYLE_RANDOM_PLACE, KeloSetting::SetSETTING_STYLE_RANDOM_PLACE},
};

// Answers a position in the tab's row, not an item number. A tab without a case of its own is
// treated as the character tab.
int CurrentOrderIndex(int tab) {
    switch (tab) {
        case UI_Controller::TAB_STYLE_SANDBAG: return Profile().GetSandbag_Order_Index();
        case UI_Controller::TAB_STYLE_HIT: return Profile().getHit_Order_Index();
        case UI_Controller::TAB_STYLE_AURA: return Profile().getAura_Order_Index();
        case UI_Controller::TAB_STYLE_PLACE: return Profile().GetPlace_Order_Index();
        default: return Profile().getCharacter_Order_Index();
    }
}

// Moves the tab's marker, and answers the item at that place of the row, if there is one.
std::optional<int> Choose(int tab, std::span<const int> row, int order_index) {
    StyleShelf::Of(Ui(), tab).Mark(order_index);
    // In a row of 5 items, place 4 gives the last item, while 5 and -1 give nothing. The marker
    // has been told of the place by then in either case.
    if (order_index < 0 || order_index >= std::ssize(row)) return std::nullopt;
    return row[order_index];
}

// The kind must be one that Find knows, as its answer is used without a test.
const std::vector<int>& RowOf(int kind) { return ItemKind::Find(kind)->Items(); }

void ReportUsedItems() {
    for (const int number : kPricedKinds) {
        const ItemKind& kind = *ItemKind::Find(number);
        // Show_UI_Style resets this to -1 on entry, so -1 here means that nothing of the kind was
        // used during the visit.
        if (kind.used == -1) continue;
        KeloAnalytics::Ins()->LogEvent(kind.use_event, TD::LanguageName(TD::LANGUAGE), std::to_string(kind.used));
    }
}

}  // namespace

void UI_Controller::Show_UI_Style() {
    if (iTab_Play == TAB_PLAY_PLAYING) return;
    // Comes before the test for an open menu, so the tour can also start when the menu is already
    // on view.
    if (iManualState == 0) StartStyleTour();
    PlayUiSound(KeloManagerSound::SOUND_UI_SLIDER);
    ShowBackgroundShadow(true);
    if (iMenu_Current == MENU_STYLE) return;

    // Done only on a real entry, after the test above. Otherwise a second call with the menu open
    // would wipe what ReportUsedItems has to send.
    for (const int kind : kPricedKinds) ItemKind::Find(kind)->used = -1;
    SwitchMenu(MENU_STYLE, 2);
    // An iTab_Style of -1 means that no tab has been shown yet and becomes the character tab;
    // otherwise the last tab opens again.
    ShowStyleTab(std::max(iTab_Style, TAB_STYLE_CHARACTER));
}

void UI_Controller::StartStyleTour() {
    iManualState = 1;
    // Saved when the tour starts, not when it ends.
    Prefs::SetInt("MANUAL_FIRST_IN_STYLE", 1);
    Prefs::Save();
    OpenOverlay("UI_Manual_STYLE", {36.74f, kLargeOverlayScale}).Get<UIManualStyle>()->Show();
}

void UI_Controller::LeaveStyleMenu() {
    if (iTab_Style != -1) StartRoutine(HideStyleItems(iTab_Style));
    // A value other than -1 means that a place not yet available is being tried out, and holds the
    // place to go back to. The exchange clears it, so the return happens once.
    if (styleCurrentPlaceIndex != -1) {
        const int own_place = std::exchange(styleCurrentPlaceIndex, -1);
        PlaceController::Ins()->SetPlace(2, own_place);
        StyleShelf::Of(*this, TAB_STYLE_PLACE).Mark(own_place);
    }
    ReportUsedItems();
}

// Waits a frame and looks again, so that items stay visible if the player has come back to the
// menu in the meantime. The tab is passed by value because iTab_Style may have changed by then.
Routine UI_Controller::HideStyleItems(int tab) {
    co_await NextFrame();
    if (iMenu_Current != MENU_STYLE) StyleShelf::Of(*this, tab).ShowItems(false);
}

void UI_Controller::ShowStyleTab(int tab) {
    PlayUiSound(KeloManagerSound::SOUND_UI_SLIDER);
    // Auras have null functions here, so the test keeps the call from going through a null
    // pointer.
    if (kRandomSwitches[tab].is_on) StyleRandomOn(kRandomSwitches[tab].is_on());
    for (int each = 0; each < StyleShelf::kTabs; ++each) {
        const StyleShelf shelf = StyleShelf::Of(*this, each);
        // Visibility is set even when the tab stays the same: leaving the menu hides the items but
        // keeps iTab_Style, so reopening on that tab must show them again.
        shelf.ShowItems(each == tab);
        shelf.view.SetActive(each == tab);
        shelf.scroll_bar.SetActive(each == tab);
    }
    if (std::exchange(iTab_Style, tab) == tab) return;
    setStyleTabLighting(tab);
    // The flag outlives the shelf object made here, so each tab is presented once and later keeps
    // its scroll position.
    if (std::exchange(StyleShelf::Of(*this, tab).first_show, false)) PresentStyleTab(tab);
}

// A tab's first showing.
void UI_Controller::PresentStyleTab(int tab) {
    const StyleShelf shelf = StyleShelf::Of(*this, tab);
    // The cells are laid out before the view is reset, so that the view works with their final
    // places.
    shelf.grid.Reposition();
    shelf.view.ResetPosition();
    const int current = CurrentOrderIndex(tab);
    // Covers a row with no cells, as during a rebuild: with 0 cells even place 0 is refused and no
    // cell is touched.
    if (current >= std::ssize(shelf.cells)) return;
    shelf.Mark(current);
    if (tab == TAB_STYLE_SANDBAG) arUI_DummySandbag[current]->SetSelectThisSandbag_Do(false);
    if (tab == TAB_STYLE_HIT) arUI_DummyHit[current]->SetSelectThisHit_Do(false);
    if (tab == TAB_STYLE_AURA) arUI_DummyAura[current]->setSelectThisAura();
}

void UI_Controller::setStyleTabLighting(int TAB) {
    for (int tab = 0; tab < StyleShelf::kTabs; ++tab) StyleShelf::Of(*this, tab).tab_light.SetActive(tab == TAB);
}

void UI_Controller::StyleRandomOn(bool B) {
    objSpriteAnimationButton_RandomOn->SetActive(B);
    objSpriteAnimationButton_RandomOff->SetActive(!B);
}

void UI_Controller::StyleRandomPushButton() {
    // Does nothing before a first tab is shown, and nothing on the aura tab, which has no setter.
    if (iTab_Style == -1 || !kRandomSwitches[iTab_Style].set) return;
    const RandomSwitch& random = kRandomSwitches[iTab_Style];
    random.set(!random.is_on());
    // The setting is read back, so the button shows what was stored.
    StyleRandomOn(random.is_on());
}

// Scrolls the shown row to the current item, once its cells have slid into place.
void UI_Controller::CentreStyleGrids() {
    if (iMenu_Current != MENU_STYLE) return;
    const StyleShelf shelf = StyleShelf::Of(*this, iTab_Style);
    // For an empty row all_of is true, but the size check below then returns before centred is
    // set, so a later call tries again.
    if (shelf.centred || !std::ranges::all_of(shelf.cells, &CollectionCell::isFinishedMove)) return;
    const int current = CurrentOrderIndex(iTab_Style);
    if (current >= std::ssize(shelf.cells)) return;
    // Set so that the row is scrolled just once and the player can move it freely afterwards.
    // RebuildStyleMenu clears it.
    shelf.centred = true;
    shelf.view.CentreOn(shelf.cells[current]->GetNode());
}

void UI_Controller::UI_Style_Set_Select_Character(int DUMMY_ORDER_INDEX) {
    if (const auto character = Choose(TAB_STYLE_CHARACTER, RowOf(ItemKind::kCharacter), DUMMY_ORDER_INDEX)) {
        Profile().SetCurrentCharacter_Index(*character);
        Play().SetCharacter(UNIT::PLAYER_ME, *character);
    }
    // Runs even when no character was found at that place, so every aura preview is reset on each
    // call.
    for (UI_Dummy_Aura* cell : arUI_DummyAura) cell->styleDummyAura->resetAuraType_Character(cell->DUMMY_ORDER_INDEX);
}

void UI_Controller::UI_Style_Set_Select_Sandbag(int DUMMY_ORDER_INDEX) {
    const auto bag = Choose(TAB_STYLE_SANDBAG, RowOf(ItemKind::kSandbag), DUMMY_ORDER_INDEX);
    if (!bag) return;
    Profile().SetCurrentSandbag_Index(*bag);
    // The order index is read back from the profile, so the new bag has to be stored there first.
    Play().playerController_1->Sandbag_Gameobject_Change(Profile().GetSandbag_Order_Index(), true);
}

void UI_Controller::UI_Style_Set_Select_Hit(int DUMMY_ORDER_INDEX) {
    const auto effect = Choose(TAB_STYLE_HIT, RowOf(ItemKind::kHit), DUMMY_ORDER_INDEX);
    if (!effect) return;
    Profile().SetCurrentHit_Index(*effect);
    Play().SetHitEffect(UNIT::PLAYER_ME, *effect);
}

void UI_Controller::UI_Style_Set_Select_Aura(int DUMMY_ORDER_INDEX) {
    // The aura row comes straight from DB_Aura and not from RowOf, which relies on Find knowing
    // the kind.
    const auto aura = Choose(TAB_STYLE_AURA, DB_Aura::arAuraIndex, DUMMY_ORDER_INDEX);
    if (!aura) return;
    Profile().SetCurrentAura_Index(*aura);
    Play().Aura_Gameobject_Change(UNIT::PLAYER_ME, *aura);
}

// A place that is not available is only put on view; the profile keeps the player's own one.
void UI_Controller::UI_Style_Set_Select_Place(int DUMMY_ORDER_INDEX, bool AVAILABE) {
    const auto place = Choose(TAB_STYLE_PLACE, RowOf(ItemKind::kPlace), DUMMY_ORDER_INDEX);
    if (!place) return;
    if (AVAILABE) Profile().SetCurrentPlace_Index(*place);
    // As a trial leaves the profile alone, several in a row keep the same way back: with own place
    // 2, trying 7 and then 9 leaves 2 here, and LeaveStyleMenu restores it. Choosing an available
    // place ends the trial with -1.
    styleCurrentPlaceIndex = AVAILABE ? -1 : Profile().GetCurrentPlace_Index();
    PlaceController::Ins()->SetPlace(AVAILABE ? 3 : 4, *place);
}
