/*
 * Creates the game's service components and later ties the profile to its screens. BuildManagers
 * puts the services on one node and the camera controller on another. ConnectProfile then
 * dereferences the profile that BuildManagers added, so it can't run before it.
 */
#include "scene/Managers.h"

#include "game/champs/PvP_Champs.h"
#include "game/collection/UI_Newbie.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloCameraController.h"
#include "game/frame/KeloGlobal.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/frame/KeloManagerMemory.h"
#include "game/frame/KeloManagerSound.h"
#include "game/frame/KeloSetting.h"
#include "game/frame/KeloSystem.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/services/KeloADs.h"
#include "game/services/KeloAnalytics.h"
#include "game/services/KeloMobileServices.h"
#include "game/texts/CS_ManagerLanguage.h"

void BuildManagers(Node& root) {
    Node& managers = root.Child("managers");
    // The components come to exist in this order, so one that needs another at its creation has to
    // stand below it.
    managers.Add<OS_Support>();
    managers.Add<KeloSystem>();
    managers.Add<GControl>();
    managers.Add<KeloManagerMemory>();
    managers.Add<KeloManagerSound>();
    managers.Add<KeloManagerBGM>();
    managers.Add<KeloGlobal>();
    managers.Add<DB_PlayerGameData>();
    managers.Add<CS_ManagerLanguage>();
    managers.Add<KeloServerAction>();
    managers.Add<PvP_Champs>();
    managers.Add<KeloAnalytics>();
    managers.Add<KeloADs>();
    managers.Add<KeloMobileServices>();

    root.Child("camera").Add<KeloCameraController>();
}

void ConnectProfile() {
    DB_PlayerGameData& profile = *Scene::Find<DB_PlayerGameData>();
    // Each screen is looked up by type, once. One that is built after this call stays unknown to
    // the profile until the call is made again.
    profile.uiMenuShop = Scene::Find<UI_MenuShop>();
    profile.uiQuestNormal = Scene::Find<UI_Quest_Normal>();
    profile.uiNewbie = Scene::Find<UI_Newbie>();
    profile.tsSetting = Scene::Find<KeloSetting>();
}
