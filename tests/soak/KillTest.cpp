// The game is killed in the middle of some business, started again, and must then balance its books.

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <ctime>

#include "game/collection/ItemKind.h"
#include "game/collection/UI_Dummy_Character.h"
#include "game/data/DB_Character.h"
#include "game/frame/KeloConfig.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Random.h"
#include "support/Game.h"

namespace {

constexpr int kKillsOfEach = 40;
constexpr int kFortune = 1'000'000;
constexpr char kOrdersKey[] = "TEST/ORDERS";
constexpr char kItemsKey[] = "TEST/ITEMS";
constexpr char kKillsKey[] = "TEST/KILLS";

// Stands before the real store, and has the process killed during or just after one of its writes.
class FatalStore : public PrefStore {
public:
    bool Write(const PrefChanges& changes) override {
        const bool is_fatal = --writes_left == 0;
        if (is_fatal) KillIn(fuse_nanoseconds);
        const bool written = real_.Write(WithOrderCounted(changes));
        if (is_fatal) raise(SIGKILL);
        return written;
    }

    int writes_left = 0;
    long fuse_nanoseconds = 0;

private:
    static void KillIn(long nanoseconds) {
        sigevent kill{};
        kill.sigev_signo = SIGKILL;
        timer_t timer;
        const itimerspec once{.it_value = {.tv_nsec = nanoseconds}};
        timer_create(CLOCK_MONOTONIC, &kill, &timer);
        timer_settime(timer, 0, &once, nullptr);
    }

    // The store has the player's money from the moment that its receipt is on disk.
    PrefChanges WithOrderCounted(PrefChanges changes) {
        const bool receipt = std::ranges::any_of(changes, [](const auto& change) {
            return change.first.starts_with("STORE/RECEIPT_PAID") && change.second;
        });
        if (receipt) changes[kOrdersKey] = ++orders_;
        return changes;
    }

    PrefStore& real_ = PrefStore::Get();
    int orders_ = 0;
};

void ClosePopups(Game& game) {
    for (UI_PopUp* popup : Scene::Root().GetAllInChildren<UI_PopUp>()) popup->CLICK_CANCEL();
    game.Frames(1);
}

// The state from which every game sets out.
void OpenBooks() {
    DB_PlayerGameData& profile = Profile();
    profile.ResetPlayerData();
    for (const char* key : {"TOTAL_HIT", "PLAYING_TOTAL_COUNT_NORMAL", "TOTAL_CHAMPS_MATCH"})
        profile.SetPrefInt(key, 0);
    profile.ReloadHeldValues();
    profile.SetCOIN(kFortune);
    profile.SetDIAMOND(kFortune);
    Prefs::DeleteKey(kOrdersKey);
}

int CoinsSpent() { return kFortune - Profile().COIN(); }
int DiamondsGained() { return Profile().DIAMOND() - kFortune; }

int ItemsGained() {
    constexpr int kFirstItems = 4;
    const DB_PlayerGameData& profile = Profile();
    return profile.GetTotal_My_Character() + profile.GetTotal_My_Sandbag() + profile.GetTotal_My_Hit() +
           profile.GetTotal_My_Place() - kFirstItems;
}

void BuyDiamonds(Game& game) {
    OS_Support::Ins()->IAB_Purchasing_Init("diamond_00500", 0);
    game.Click("store.confirm");
    game.Wait(0.6);
    ClosePopups(game);
}

void ExpectOrdersDeliveredOnce() { EXPECT_EQ(DiamondsGained(), 500 * Prefs::GetInt(kOrdersKey)); }

const Catalog::Price& FighterPrice(size_t order_index) {
    return ItemKind::Find(ItemKind::kCharacter)->prices[order_index];
}

void BuyAFighter(Game& game) {
    if (!game.FindButton("collection.characters")) game.Click("tab.collection");
    game.Wait(0.5);
    const auto for_sale = [](const auto& cell) {
        return cell->currency_type == Catalog::kDiamonds && !Profile().IsAvailable_Character(cell->DUMMY_ORDER_INDEX);
    };
    const auto cell = std::ranges::find_if(Ui().arUI_DummyCharacter, for_sale);
    if (cell == Ui().arUI_DummyCharacter.end()) throw DriverError("no fighter is for sale");
    (*cell)->PressBuyButton();
    game.Click("popup.ok");
}

void ExpectFightersPaidFor() {
    int prices = 0;
    for (int fighter = 1; fighter < DB_Character::kCount; ++fighter) {
        if (Profile().IsAvailable_Character(fighter)) prices += FighterPrice(fighter)[1];
    }
    EXPECT_EQ(-DiamondsGained(), prices);
}

// Owning every other item makes repeats as likely as new gifts.
void OwnHalf() {
    std::string digits;
    while (digits.size() < 64) digits += "10";
    for (const char* kind : {"CHARACTER", "SANDBAG", "HIT", "PLACE"}) {
        DB_PlayerGameData::SetPrefString(std::string("COLLECTION_") + kind + "_01", digits);
    }
    Profile().ReloadHeldValues();
    Prefs::SetInt(kItemsKey, ItemsGained());
}

void OpenAGift(Game& game) {
    if (!game.FindButton("shop.gift")) game.Click("tab.shop");
    game.Click("shop.gift");
    game.WaitUntil([&] { return UI_MenuShop::Ins()->Button_Gacha_OK->IsActive(); });
    ClosePopups(game);
    game.Click("shop.gift-use");
}

void ExpectEveryGiftReceived() {
    const int repeats = DiamondsGained() / KeloConfig::SHOP_GACHA_SAME_ADD_DIAMOND;
    EXPECT_EQ(CoinsSpent(), KeloConfig::SHOP_GACHA_COST * (ItemsGained() - Prefs::GetInt(kItemsKey) + repeats));
}

constexpr int kHitsAPlay = 2;

void PlayAndDie(Game& game) {
    game.Click(game.FindButton("menu.start") ? "menu.start" : "end.retry");
    game.WaitUntil([&] { return game.Track().running; });
    game.Wait(1);  // too late for the bonus of a rapid hit
    game.ScoreHits(kHitsAPlay);
    game.Miss();
    game.Wait(1.5);
    ClosePopups(game);
}

void ExpectEveryPlayCountedWhole() {
    EXPECT_EQ(Profile().TOTAL_HIT(), kHitsAPlay * Profile().PLAYING_TOTAL_COUNT_NORMAL());
}

// The cloud holds the opening state; the device leaves it in one step, and loads it again.
void StrayAndLoad(Game& game) {
    Profile().SetCOIN(kFortune - 1);
    Profile().SetDIAMOND(kFortune + 1);
    Profile().SetTOTAL_CHAMPS_AI_MATCH(1);
    Profile().BuySandbag(1, false);
    game.Frames(1);
    KeloServerAction::Ins()->brakko_cloud_load_doing();
    if (!game.WaitUntil([] { return CoinsSpent() == 0; })) throw DriverError("the record did not come");
    game.Wait(0.6);
}

void SaveToCloud() { KeloServerAction::Ins()->brakko_cloud_save_doing(true); }

// The load gives back the record's money and counts, but takes away no item that the player owns.
void ExpectOneProfileOrTheOther() {
    EXPECT_THAT((std::array{DiamondsGained(), Profile().TOTAL_CHAMPS_AI_MATCH()}), testing::Each(CoinsSpent()));
    EXPECT_LE(ItemsGained(), 1);
    EXPECT_GE(ItemsGained(), CoinsSpent()) << "the bag bought in the step away is there";
}

struct Business {
    const char* name;
    void (*go_about)(Game& game);  // over and over
    void (*expect_whole)();
    int most_writes;  // before the kill: enough for a few rounds
    void (*prepare)() = [] {};
};

constexpr Business kBusinesses[] = {
    {"Orders", BuyDiamonds, ExpectOrdersDeliveredOnce, 6},
    {"Fighters", BuyAFighter, ExpectFightersPaidFor, 4},
    {"Gifts", OpenAGift, ExpectEveryGiftReceived, 5, OwnHalf},
    {"Deaths", PlayAndDie, ExpectEveryPlayCountedWhole, 8},
    {"CloudLoads", StrayAndLoad, ExpectOneProfileOrTheOther, 5, SaveToCloud},
};

void PrintTo(const Business& business, std::ostream* out) { *out << business.name; }

Game Resume(const Business& business, const TempFolder& data, int kills) {
    Game game = AtMainMenu({.driver = {.data = data.Path(), .seed = static_cast<uint64_t>(kills)},
                            .prefs = {{"REVIEW_AFTER_NEW_GACHA", 1}}});
    game.Wait(1.5);  // for the store to deliver what it owes
    ClosePopups(game);
    EXPECT_EQ(Prefs::GetInt(kKillsKey), kills) << "the last game's profile is gone";
    if (kills > 0) business.expect_whole();
    return game;
}

void LiveUntilKilled(const Business& business, const TempFolder& data, int kills) {
    Game game = Resume(business, data, kills);
    if (testing::Test::HasFailure()) return;
    OpenBooks();
    business.prepare();
    Prefs::SetInt(kKillsKey, kills + 1);
    game.Wait(0.6);

    Installed<FatalStore> store;
    store.writes_left = 1 + kills % business.most_writes;
    store.fuse_nanoseconds = RandomGenerator(kills).Int(1, 400'000);
    while (!testing::Test::HasFailure()) business.go_about(game);
}

class KilledAmid : public testing::TestWithParam<Business> {};

TEST_P(KilledAmid, TheProfileStaysWhole) {
    const TempFolder data;
    for (int kills = 0; kills < kKillsOfEach; ++kills) {
        const ChildProcess game([&] { LiveUntilKilled(GetParam(), data, kills); });
        siginfo_t end{};
        waitid(P_PID, game.Id(), &end, WEXITED | WNOWAIT);
        ASSERT_TRUE(end.si_code == CLD_KILLED && end.si_status == SIGKILL) << "after " << kills << " kills";
    }
    Resume(GetParam(), data, kKillsOfEach);
}

INSTANTIATE_TEST_SUITE_P(Kill, KilledAmid, testing::ValuesIn(kBusinesses), testing::PrintToStringParamName());

}  // namespace
