/*
 * Checks which textures are held in memory at the title, during a play and while the row of
 * fighters scrolls. Each test brings the game to a screen, draws it and then looks for parts of
 * paths in the list of loaded textures.
 */
#include <set>

#include "app/Wiring.h"
#include "game/data/DB_Character.h"
#include "game/ui/UI_Controller.h"
#include "platform/Assets.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char kFighter[] = "SpriteAnimation_Character", kBag[] = "Sandbag", kPlace[] = "Field_Prefab";

// Draws before it asks, so that the list reflects the screen as it stands now.
std::vector<std::string> LoadedByDrawing(Game& game) {
    game.GetWiring().Draw();
    return Assets::LoadedTextures();
}

TEST(Loading, TheTitleLoadsNothingOfTheMenuBehindIt) {
    Game game;
    game.Wait(1);
    const auto loaded = LoadedByDrawing(game);
    EXPECT_THAT(loaded, Contains("ui/title"));
    for (const char* hidden : {kFighter, kBag, kPlace, "ui/perks", "ui/boxes"}) {
        EXPECT_THAT(loaded, Not(Contains(HasSubstr(hidden))));
    }
}

TEST(Loading, APlayHoldsOneFighterOneBagAndOnePlace) {
    Game game = AtMainMenu();
    // Drawing the menu first gives its pictures the chance to load, so the counts after StartPlay
    // also show that the play does not keep extra ones.
    LoadedByDrawing(game);
    game.StartPlay();
    const auto loaded = LoadedByDrawing(game);
    for (const char* kind : {kFighter, kBag, kPlace}) EXPECT_THAT(loaded, Contains(HasSubstr(kind)).Times(1));
}

TEST(Loading, FightersThatHaveScrolledAwayAreLetGo) {
    Game game = AtMainMenu({.driver = {.width = 320, .height = 180}});
    game.Click("tab.collection");
    game.Click("collection.characters");
    game.Wait(1);
    const auto fighters = [&] {
        std::vector<std::string> loaded = LoadedByDrawing(game);
        std::erase_if(loaded, [](const std::string& path) { return path.find(kFighter) == path.npos; });
        return loaded;
    };
    // Gathers paths over the whole scroll. A fighter seen in many frames counts once, so the size
    // can be compared with the number of fighters.
    std::set<std::string> seen;
    ScrollView& row = *UI_Controller::Ins()->Style_ScrollView_Dummies_Character;
    ASSERT_TRUE(game.WaitUntil([&] {
        // The row moves in small steps with a draw after each, so that no fighter passes by
        // between two looks.
        row.ScrollBy(12);
        for (const std::string& path : fighters()) seen.insert(path);
        return row.Progress() == 1;
    }));
    EXPECT_EQ(std::ssize(seen), DB_Character::kCount);
    // Asks only what is held at the end of the row, unlike the set, which remembers those already
    // let go.
    EXPECT_LT(fighters().size(), 15u);
}

}  // namespace
