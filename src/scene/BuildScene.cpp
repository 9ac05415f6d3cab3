#include "scene/BuildScene.h"

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloCameraController.h"
#include "game/frame/KeloGlobal.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/frame/KeloManagerMemory.h"
#include "game/frame/KeloManagerSound.h"
#include "game/frame/KeloSystem.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/services/KeloADs.h"
#include "game/services/KeloAnalytics.h"
#include "game/services/KeloMobileServices.h"
#include "game/texts/CS_ManagerLanguage.h"
#include "game/ui/UI_Controller.h"
#include "platform/Layout.h"
#include "scene/Screens.h"

namespace {

void BuildManagers(Node& root) {
    root.Child("GControl").Add<GControl>();
    root.Child("OS_Support").Add<OS_Support>();
    root.Child("KeloGlobal").Add<KeloGlobal>();
    root.Child("KeloSystem").Add<KeloSystem>();
    root.Child("Kelo_Manager_Sound").Add<KeloManagerSound>();
    root.Child("Kelo_Manager_BGM").Add<KeloManagerBGM>();
    root.Child("Kelo_Manager_Memory").Add<KeloManagerMemory>();
    root.Child("Camera").Add<KeloCameraController>();
    root.Child("DB_PlayerGameData").Add<DB_PlayerGameData>();
    root.Child("CS_ManagerLanguage").Add<CS_ManagerLanguage>();
    root.Child("KeloServerAction").Add<KeloServerAction>();
    root.Child("KeloAnalytics").Add<KeloAnalytics>();
    root.Child("KeloADs").Add<KeloADs>();
    root.Child("KeloMobileServices").Add<KeloMobileServices>();
}

void BuildUi(Node& root) {
    auto& ui = root.Child("UI_Controller").Add<UI_Controller>();
    ui.UI_ROOT = Group(root, "UI Root", {.scale = kUiRootScale});

    BuildDeviceFrame(ui);
    BuildStatusBar(ui);
    BuildMainMenu(ui);
    BuildPlayerPage(ui);
    BuildHud(ui);
    BuildResultBoard(ui);
    BuildEndButtons(ui);

    BuildCollection(ui);
    BuildNewbiePanel(ui);
    BuildCoinBox(ui);
    BuildQuests(ui);
    BuildShop(ui);
    BuildRankingPage(ui);
    BuildChampsMenu(ui);

    BuildTitle(ui);
    BuildCommonWidgets(ui);
}

}  // namespace

void BuildScene() {
    Scene::Build([] {
        BuildManagers(Scene::Root());
        BuildUi(Scene::Root());
    });
}
