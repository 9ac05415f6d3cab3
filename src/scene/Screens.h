#pragma once

// One function a screen. Each builds its objects, fills the controller's fields for them and registers its templates.
// BuildScene calls them in this order, so a later one may add to the panels of an earlier one.

class UI_Controller;

void BuildDeviceFrame(UI_Controller& ui);
void BuildStatusBar(UI_Controller& ui);
void BuildMainMenu(UI_Controller& ui);
void BuildPlayerPage(UI_Controller& ui);
void BuildHud(UI_Controller& ui);
void BuildResultBoard(UI_Controller& ui);
void BuildEndButtons(UI_Controller& ui);
void BuildSettings(UI_Controller& ui);

void BuildCollection(UI_Controller& ui);
void BuildNewbiePanel(UI_Controller& ui);
void BuildCoinBox(UI_Controller& ui);
void BuildAttendance(UI_Controller& ui);
void BuildDailyQuests(UI_Controller& ui);
void BuildNormalQuest(UI_Controller& ui);
void BuildPlayTimeBox(UI_Controller& ui);
void BuildShop(UI_Controller& ui);
void BuildGiftBox(UI_Controller& ui);
void BuildReferral(UI_Controller& ui);
void BuildRankingPage(UI_Controller& ui);
void BuildChampsMenu(UI_Controller& ui);
void BuildChampsCoinPopup(UI_Controller& ui);

void BuildTitle(UI_Controller& ui);
void BuildCommonWidgets(UI_Controller& ui);

// Screens that are templates only.
void RegisterCommandPad();
void RegisterGuidedPlay();
void RegisterOverlays();
