#include "app/Wiring.h"
#include "game/ui/Shorthand.h"
#include "support/BadDisk.h"
#include "support/Game.h"

namespace {

// While the player sits in the menus no request may reach the game's own server, which must save what it took
// without one. The strip goes once both stores have written.
TEST(SavedGame, TheNoticeThatItCannotBeSavedGoesSoonAfterTheDiskTakesWritesAgain) {
    std::optional<FullDisk> full(std::in_place);
    Game game = AtMainMenu();
    const server::Database& records = game.GetWiring().own_server->game_server().database();
    ASSERT_TRUE(game.WaitUntil([&] { return records.IsWaiting() && Prefs::IsFailing(); }));
    EXPECT_EQ(game.TextOf("store-notice"), Texts().STORE_NOTICE_CANNOT_SAVE);
    game.Wait(3);
    EXPECT_EQ(game.TextOf("store-notice"), Texts().STORE_NOTICE_CANNOT_SAVE) << "while the disk still refuses";

    full.reset();
    game.Wait(2);
    EXPECT_FALSE(records.IsWaiting());
    EXPECT_FALSE(Prefs::IsFailing());
    EXPECT_EQ(game.TextOf("store-notice"), "");
}

}  // namespace
