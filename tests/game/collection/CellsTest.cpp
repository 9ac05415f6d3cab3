/*
 * Drives the cells of the Collection from outside: a test opens a tab, scrolls to a cell, taps its
 * buy button and then reads the texts, the toast, the profile and the selection marker. The cases
 * cover the ways to get an item, which are diamonds, coins, reached records and a sequence of
 * presses on a command pad. AtMainMenu seeds the profile before the game starts. A table runs its
 * rows through one game, so a row begins with whatever the rows before it have left.
 */
#include "Collection.h"
#include "game/collection/PricedCell.h"
#include "game/collection/UI_Command_Input.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Sandbag.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Just enough to open the pad: NeedsThirtyHitsInBothModes starts with 29 and gets a message in its
// place.
const GameSetup kMayEnterCommands{.profile = {{"MODE_JABJAB_HIT_TOP_V3", 30}}};

// How a cell numbers its item among all of its kind.
std::string Order(int number, int count) { return std::to_string(number) + " / " + std::to_string(count); }

// No item of the catalog has these prices yet.
void Reprice(const Tab& tab, int index, int type, int value) {
    // The cast is not checked, so the tab must hold priced cells. The price goes into the living
    // cell and not into the catalog, so a rebuild of the cells loses it.
    auto& cell = static_cast<PricedCell&>(*tab.Shelf().cells.at(index));
    cell.currency_type = type;
    cell.currency_value = value;
}

// Arrows are < > ^ v. A capital holds that button down, and its small letter lets it go.
void Enter(Game& game, std::string_view command) {
    const std::map<char, Key> arrows = {{'<', Key::kLeft}, {'>', Key::kRight}, {'^', Key::kUp}, {'v', Key::kDown}};
    for (const char press : command) {
        if (arrows.contains(press)) game.Press(arrows.at(press));
        // Z stands for A and X for B. A capital without its small letter leaves the key down after
        // the return, as ">v>A" does.
        if (press == 'A' || press == 'B') game.KeyDown(press == 'A' ? Key::kZ : Key::kX);
        if (press == 'a' || press == 'b') game.KeyUp(press == 'a' ? Key::kZ : Key::kX);
        // One frame for each character, so the game sees the presses one by one and in order.
        game.Frames(1);
    }
}

}  // namespace

TEST(Cells, ShowTheirPlaceAndPrice) {
    struct Row {
        Tab tab;
        int index;
        std::string order, price;
    };
    Game game = AtMainMenu();
    // The index counts from zero and the shown order from one, so index 13 reads as 14.
    for (const auto& [tab, index, order, price] : std::vector<Row>{
             {kCharacters, 1, Order(2, DB_Character::kCount), "(Brakko Mode)\nHits 50+"},
             {kCharacters, 13, Order(14, DB_Character::kCount), Texts().ATTENDANCE_TITLE},
             {kBags, 41, Order(42, DB_Sandbag::kCount), "Command"},
             {kHits, 1, Order(2, DB_Hit::kCount), "(Brakko Mode)\nCOMBO 10+"},
             {kAuras, 5, "6 / 6", "$ 0.99"},
             {kPlaces, 14, Order(15, DB_Place::kCount), "619"},
         }) {
        ScrollTo(game, tab, index);
        EXPECT_THAT(game.Texts(), Contains(order));
        EXPECT_EQ(game.FindButton(BuyButton(tab, index)).value().text, price);
        EXPECT_FALSE(tab.Shelf().cells[0]->Button_Buy->IsActive()) << "the first item is owned";
    }
}

TEST(Cells, DiamondsBuyAndEquipEveryKind) {
    struct Row {
        Tab tab;
        int index, price;
        std::string name, heading, key;
    };
    Game game = AtMainMenu();
    for (const auto& [tab, index, price, name, heading, key] : std::vector<Row>{
             {kCharacters, 5, 313, Texts().CharacterName(5), "Champion : ", "CURRENT_CHARACTER_INDEX"},
             {kBags, 7, 227, Texts().SandbagName(7), "Punching Bag:", "CURRENT_SANDBAG_INDEX"},
             {kHits, 45, 437, Texts().HitName(45), "Hit:", "CURRENT_HIT_INDEX"},
             {kPlaces, 6, 519, Texts().PlaceName(6), "Place:", "CURRENT_PLACE_INDEX"},
         }) {
        SCOPED_TRACE(tab.kind);
        // The balance is exactly the price, so a right purchase leaves 0: 313 - 313 for the
        // character. A second charge or another price would show.
        Profile().SetDIAMOND(price);
        TapBuy(game, tab, index);
        EXPECT_THAT(game.TextOf("message"), testing::StartsWith(heading + name + "\n"));
        EXPECT_THAT(game.TextOf("message"), testing::EndsWith("\nNeed Diamonds : " + std::to_string(price)));
        // Cancelling must leave the item unowned. The cell stays in view, so the next click on its
        // button needs no scrolling.
        game.Click("popup.cancel");
        EXPECT_FALSE(IsOwned(tab, index));

        game.Click(BuyButton(tab, index));
        game.Click("popup.ok");
        EXPECT_EQ(game.ProfileInt("USER_DIAMOND"), 0);
        EXPECT_EQ(game.ProfileInt(key), index);
        // Buying also equips: the marker has moved from the item worn before to the new one, and
        // no other cell keeps it.
        EXPECT_THAT(Marked(tab), ElementsAre(index));
        EXPECT_EQ(game.TextOf("toast"), "Get " + name + "!!!");
        EXPECT_FALSE(game.FindButton(BuyButton(tab, index)));
    }
}

TEST(Cells, TooFewDiamondsLeadToTheShop) {
    // One diamond less than the 313 that this character costs in the table above.
    Game game = AtMainMenu({.profile = {{"USER_DIAMOND", 312}}});
    TapBuy(game, kCharacters, 5);
    game.Click("popup.ok");
    EXPECT_EQ(game.TextOf("message"), Texts().ERROR_STYLE_PRICE_NOT_ENOUGH_DIAMOND);
    // This message offers a way to the shop and sells nothing itself, so the 312 diamonds must
    // still be there.
    game.Click("Get");
    EXPECT_EQ(Ui().iMenu_Current, UI_Controller::MENU_SHOP);
    EXPECT_EQ(Profile().DIAMOND(), 312);
    EXPECT_FALSE(Profile().IsAvailable_Character(5));
}

TEST(Cells, CoinsBuyOnlyWhenTheyAreEnough) {
    Game game = AtMainMenu({.profile = {{"USER_COIN", 99}}});
    Reprice(kBags, 1, Catalog::kCoins, 100);
    TapBuy(game, kBags, 1);
    game.Click("popup.ok");
    EXPECT_EQ(game.TextOf("message"), Texts().ERROR_STYLE_PRICE_NOT_ENOUGH_COIN);
    game.Click("popup.ok");
    EXPECT_FALSE(IsOwned(kBags, 1));

    // The cell has kept its price of 100. A balance equal to the price is enough and leaves 0,
    // while 99 was refused.
    Profile().SetCOIN(100);
    game.Click(BuyButton(kBags, 1));
    game.Click("popup.ok");
    EXPECT_TRUE(IsOwned(kBags, 1));
    EXPECT_EQ(Profile().COIN(), 0);
}

TEST(Cells, RecordsUnlockFromTheirThresholdOn) {
    // Two records stand right on their thresholds, 50 hits for character 1 and 500 in total for
    // the repriced place. The combo stands one below its own, 29 of 30.
    Game game = AtMainMenu({.profile = {{"HIT_TOP", 50}, {"MAX_COMBO_TOP", 29}, {"TOTAL_HIT", 500}}});
    TapBuy(game, kCharacters, 3);
    EXPECT_EQ(game.TextOf("toast"), "The maximum combo number is insufficient.(Need:30)");
    EXPECT_FALSE(IsOwned(kCharacters, 3));

    TapBuy(game, kCharacters, 1);
    EXPECT_EQ(game.TextOf("toast"), "Get " + Texts().CharacterName(1) + "!!!");
    EXPECT_EQ(Profile().CURRENT_CHARACTER_INDEX, 1);

    Reprice(kPlaces, 1, Catalog::kTotalHits, 500);
    TapBuy(game, kPlaces, 1);
    EXPECT_TRUE(IsOwned(kPlaces, 1));
    // The place is unlocked without a "Get" toast, and the one for the character must have gone by
    // now.
    EXPECT_FALSE(game.Shows("!!!"));
    EXPECT_EQ(Profile().DIAMOND(), 400);
}

TEST(Cells, SomeItemsAreNotOnSale) {
    Game game = AtMainMenu();
    TapBuy(game, kAuras, 1);
    EXPECT_FALSE(IsOwned(kAuras, 1));
    EXPECT_FALSE(game.FindButton("popup.ok"));

    // Attendance has two outcomes here: this hit only answers with a toast, while character 13,
    // whose button shows the attendance title, leads to the play menu.
    Reprice(kHits, 1, Catalog::kAttendance, 0);
    TapBuy(game, kHits, 1);
    EXPECT_EQ(game.TextOf("toast"), Texts().STYLE_LIMITE_EDITION_CANNOT_BUY);

    TapBuy(game, kCharacters, 13);
    EXPECT_EQ(Ui().iMenu_Current, UI_Controller::MENU_PLAY);
    EXPECT_FALSE(IsOwned(kCharacters, 13));
}

TEST(CommandPad, NeedsThirtyHitsInBothModes) {
    Game game = AtMainMenu({.profile = {{"MODE_JABJAB_HIT_TOP_V3", 29}}});
    TapBuy(game, kHits, 8);
    EXPECT_EQ(game.TextOf("message"), Texts().STYLE_COMMAND_INPUT_NEED_CONDITION);
    EXPECT_FALSE(game.FindButton("command.a"));
}

TEST(CommandPad, EachCommandUnlocksItsItem) {
    struct Row {
        Tab tab;
        int index;
        std::string command;
    };
    Game game = AtMainMenu(kMayEnterCommands);
    // The row that ends with A held down comes last, so the key cannot disturb the entry of
    // another command.
    for (const auto& [tab, index, command] : std::vector<Row>{
             {kCharacters, 29, "A><v>a"}, {kBags, 41, "A<><>^va"}, {kBags, 36, "AaBbAaBb<<<"}, {kHits, 8, ">v>A"}}) {
        TapBuy(game, tab, index);
        // All but the last character must not be enough yet. For "A><v>a" the last one is the
        // release of A, so letting go is part of the command.
        Enter(game, command.substr(0, command.size() - 1));
        EXPECT_FALSE(IsOwned(tab, index)) << command;
        Enter(game, command.substr(command.size() - 1));
        EXPECT_THAT(Marked(tab), ElementsAre(index)) << command;
        EXPECT_FALSE(game.FindButton("command.a"));
    }
}

TEST(CommandPad, OneFingerHoldsAWhileAnotherTapsTheArrows) {
    Game game = AtMainMenu(kMayEnterCommands);
    TapBuy(game, kBags, 41);
    // The same command as "A<><>^va" in the table above, but by touch: the finger on A stays down
    // while the arrows are tapped, and lifting it is the last step.
    game.HoldDown("command.a");
    for (const char* arrow : {"left", "right", "left", "right", "up", "down"})
        game.Tap(std::string("command.") + arrow);
    EXPECT_FALSE(IsOwned(kBags, 41)) << "A is still down";
    game.LiftHeld();
    EXPECT_THAT(Marked(kBags), ElementsAre(41));
}

TEST(CommandPad, AWrongPressOrClosingStartsOver) {
    Game game = AtMainMenu(kMayEnterCommands);
    TapBuy(game, kHits, 8);
    // The fourth press breaks ">v>A". If that ">" counted as a new first press, the "v>A" after it
    // would complete the command and unlock the item.
    Enter(game, ">v>>v>Aa");
    EXPECT_FALSE(IsOwned(kHits, 8)) << "the wrong press does not count as a first one";

    // Three of the four presses are in when the pad closes. Had the reopened pad kept them, the A
    // below would finish the command.
    Enter(game, ">v>");
    game.Click("command.close");
    game.Click(BuyButton(kHits, 8));
    Enter(game, "Aa");
    EXPECT_FALSE(IsOwned(kHits, 8));

    Enter(game, ">v");
    TD::Ins()->ResetLanguage(TD::GER, false);  // the catalogs are built anew under the open pad
    game.Wait(0.5);
    // Other than closing, a rebuild keeps the presses made so far: ">v" before it and ">A" after
    // it make up the whole command.
    Enter(game, ">A");
    EXPECT_TRUE(IsOwned(kHits, 8));
}

TEST(CommandPad, GrantsNothingTwiceOrWithoutACommand) {
    Game game = AtMainMenu(kMayEnterCommands);
    TapBuy(game, kHits, 8);
    Enter(game, ">v>");
    // Takes away the events recorded so far, so that the count below starts with the last press.
    game.Events();
    // Both presses fall between two frames, so the second reaches a pad whose command is already
    // complete. It must not buy again.
    for (int press = 0; press < 2; ++press) Scene::Find<UI_Command_Input>()->Button_Press_A();
    game.Frames(1);
    EXPECT_THAT(game.EventNames("sound"), Contains(KeloManagerSound::SOUND_ETC_STYLE_BUY).Times(1));

    TapBuy(game, kBags, 36);
    for (const auto& [kind, code] : std::map<int, std::string>{{1, "UCI-1"}, {4, "UCI-4"}, {6, "UCI-1010"}}) {
        auto& pad = Scene::Root().Child("pad").Add<UI_Command_Input>();
        pad.Init(kind, 5);
        EXPECT_EQ(game.TextOf("message"), "ERROR CODE : " + code);
        game.Click("popup.ok");
        // A pad without a command has nothing left to enter, which must not pass for a finished
        // command: the press neither completes nor closes it.
        pad.Button_Press_A();
        EXPECT_FALSE(pad.GetNode().IsDoomed());
    }
}
