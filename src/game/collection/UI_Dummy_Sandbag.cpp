/*
 * Runs a punching bag's cell, which is drawn in colour when owned and grey when not, and which
 * selects its bag only when owned.
 */
#include "game/collection/UI_Dummy_Sandbag.h"

#include "game/collection/ItemKind.h"
#include "game/collection/Style_Dummy_Sandbag.h"
#include "game/data/DB_Sandbag.h"
#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

UI_Dummy_Sandbag::UI_Dummy_Sandbag() : PricedCell(ItemKind::kSandbag) {}

void UI_Dummy_Sandbag::SetMarked(bool marked) { styleDummySandbag->SetSelectCircle(marked); }

void UI_Dummy_Sandbag::SetSandbagName(const std::string& NAME) { Label_Sandbag_Name->SetText(NAME); }

void UI_Dummy_Sandbag::SetAvailable(bool B) {
    SetOwned(B);
    B ? styleDummySandbag->SetShader_Color() : styleDummySandbag->SetShader_Gray();
}

void UI_Dummy_Sandbag::SetSelectThisSandbag_Do(bool SHOW_TOAST) {
    if (available) {
        Ui().UI_Style_Set_Select_Sandbag(DUMMY_ORDER_INDEX);
        NoteSelection(SHOW_TOAST);
    }
    // Reached for owned and locked bags alike. The data is looked up by Item(), while the
    // selection above goes by DUMMY_ORDER_INDEX.
    PlaySelectSound(DB_Sandbag::GetSandbagData(Item()).SOUND_SELECT);
}
