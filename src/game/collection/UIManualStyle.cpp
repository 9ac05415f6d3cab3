/*
 * Leads through four pages in step with the tabs of the style menu. The first three presses each
 * hide their page, show the next one and open the tab it talks about, in the order sandbag, hit,
 * place; auras get no page. The last press ends in a popup whose confirmation runs Close, and
 * Close hands over to the next manual according to TUTORIAL_FLAG_V3.
 */
#include "game/collection/UIManualStyle.h"

#include "game/collection/KeloManagerManual.h"
#include "game/frame/KeloConfig.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Widgets.h"

void UIManualStyle::Show() {
    Label_Manual_Collection_1->SetText(Texts().MANUAL_STYLE_COLLECTION_1);
    Label_Manual_Collection_2->SetText(Texts().MANUAL_STYLE_COLLECTION_2);
    Label_Manual_Collection_3->SetText(Texts().MANUAL_STYLE_COLLECTION_3);
    Label_Manual_Collection_4->SetText(Texts().MANUAL_STYLE_COLLECTION_4);
    ObjPage01->SetActive(true);
    SetActive(true);
}

void UIManualStyle::ButtonPress_Character() {
    ObjPage01->SetActive(false);
    ObjPage02->SetActive(true);
    Ui().Show_Tab_Style_Sandbag();
}

void UIManualStyle::ButtonPress_Sandbag() {
    ObjPage02->SetActive(false);
    ObjPage03->SetActive(true);
    Ui().Show_Tab_Style_Hit();
}

void UIManualStyle::ButtonPress_Hit() {
    ObjPage03->SetActive(false);
    ObjPage04->SetActive(true);
    Ui().Show_Tab_Style_Place();
}

void UIManualStyle::ButtonPress_Place() {
    Ui().SetTouchBlock(1, 0);
    ObjPage04->SetActive(false);
    // Close is what moves the manual on and removes this node, so the back key has to confirm the
    // popup too.
    UI_PopUp::MakePopUp_OK(Texts().STYLE, Texts().MANUAL_STYLE_COLLECTION_END, {this, &UIManualStyle::Close})
        ->ConfirmOnBackKey();
}

void UIManualStyle::Close() {
    Ui().SetTouchBlock(1, 0);
    if (KeloConfig::TUTORIAL_FLAG_V3 == 2 || KeloConfig::TUTORIAL_FLAG_V3 == 3) {
        KeloManagerManual::Ins()->ShowManual_Realplay();
    } else {
        KeloManagerManual::Ins()->ShowManual_TimeEventBox();
    }
    GetNode().Destroy();
}
