/*
 * Registers the templates, then builds managers, world and UI in one callback to Scene::Build.
 * BuildUi creates the controller first and passes it to each page; pages find each other through
 * its handles, so their order matters: BuildAttendance needs BuildCoinBox before it, and
 * BuildChampsCoinPopup needs BuildChampsMenu.
 */
#include "scene/BuildScene.h"

#include "game/ui/UI_Controller.h"
#include "platform/Layout.h"
#include "scene/Managers.h"
#include "scene/Places.h"
#include "scene/Screens.h"
#include "scene/World.h"

namespace {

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
    BuildSettings(ui);

    BuildCollection(ui);
    BuildNewbiePanel(ui);
    BuildCoinBox(ui);
    BuildAttendance(ui);
    BuildDailyQuests(ui);
    BuildNormalQuest(ui);
    BuildPlayTimeBox(ui);
    BuildShop(ui);
    BuildGiftBox(ui);
    BuildReferral(ui);
    BuildRankingPage(ui);
    BuildChampsMenu(ui);
    BuildChampsCoinPopup(ui);

    BuildTitle(ui);
    BuildCommonWidgets(ui);
}

}  // namespace

void BuildScene() {
    // Registration comes before the build, as pages may instantiate templates by name while they
    // are built.
    RegisterWorldTemplates();
    RegisterPlaceTemplates();
    RegisterCommandPad();
    RegisterGuidedPlay();
    RegisterOverlays();
    Scene::Build([] {
        BuildManagers(Scene::Root());
        BuildWorld(Scene::Root());
        BuildUi(Scene::Root());
        ConnectProfile();
    });
}
