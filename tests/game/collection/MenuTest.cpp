/*
 * Checks the Collection as a whole and the moving previews in its cells. Tapping an owned item
 * puts it on, and leaving the Collection reports the use or takes back a place that was only tried
 * out. Results are read from the profile and also from the live game, since a place or a fighter
 * can be shown without being stored. The tests of bursts first wait for a moment without any and
 * then for the next one, so they look at a fresh set.
 */
#include "Collection.h"
#include "game/collection/Style_Dummy_Aura.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/collection/UI_Dummy_Aura.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Sandbag.h"
#include "game/frame/KeloSetting.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Previews.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

SC_Player& Fighter() { return *Play().playerController_1->player; }

int ShownPlace() { return PlaceController::Ins()->currentGeneratedPlaceIndex; }

// Reading takes the events away: a second call returns only those that came after the first.
std::vector<std::string> UseEvents(Game& game) {
    std::vector<std::string> names = game.EventNames("analytics");
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("USE_"); });
    return names;
}

std::vector<Node*> Bursts() {
    std::vector<Node*> effects = SC_EffectController::ins()->GetNode().Children();
    // Effects that are over stay among the children but hidden, so only the shown ones count.
    std::erase_if(effects, std::not_fn(&Node::IsShown));
    return effects;
}

}  // namespace

TEST(Collection, ATapPutsOnAnOwnedItemAndLeavingReportsIt) {
    // One digit for each item: characters 0 to 2 are owned, so the tap on 3 below must change
    // nothing.
    Game game = AtMainMenu({.profile = {{"COLLECTION_CHARACTER_01", std::string("111")}}});
    TapCell(game, kCharacters, 1);
    TapCell(game, kCharacters, 2);
    EXPECT_EQ(game.TextOf("toast"), "Selected : " + Texts().CharacterName(2));
    TapCell(game, kCharacters, 3);
    EXPECT_THAT(Marked(kCharacters), ElementsAre(2));
    EXPECT_EQ(game.ProfileInt("CURRENT_CHARACTER_INDEX"), 2);
    EXPECT_EQ(Fighter().CHARACTER_INDEX, 2);
    // The auras are shown on a dummy that has to wear the chosen character, so both must use the
    // same animation library.
    EXPECT_EQ(Ui().arUI_DummyAura[5]->styleDummyAura->_animator->library, Fighter()._animator->library);

    Open(game, kBags);  // a first showing counts as a use
    game.Click("tab.play");
    // Two characters were put on, yet they make a single event.
    EXPECT_THAT(UseEvents(game), ElementsAre("USE_CHARACTER", "USE_SANDBAG"));

    game.Click("tab.collection");
    game.WaitFor("collection.bag-0");
    game.Click("tab.play");
    EXPECT_THAT(UseEvents(game), ElementsAre());
}

TEST(Collection, OpensOnTheCurrentItemAndScrollsByDragging) {
    Game game =
        AtMainMenu({.profile = {{"COLLECTION_SANDBAG_01", std::string(42, '1')}, {"CURRENT_SANDBAG_INDEX", 20}}});
    Open(game, kBags);
    // Only Open was called, without ScrollTo, so the tab itself has to bring bag 20 to the middle.
    EXPECT_NEAR(game.FindButton("collection.bag-20").value().rect.Centre().x, 640, 2);

    game.Drag({1000, 300}, {300, 300});
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("collection.bag-20"));
    EXPECT_THAT(Marked(kBags), ElementsAre(20)) << "a drag selects nothing";
    // The previews are nodes apart from the cells, so they have to be moved along with the
    // scrolling.
    for (const CollectionCell* cell : kBags.Shelf().cells) {
        EXPECT_NEAR(PreviewOf(kBags, *cell).GetNode().WorldPosition().x, cell->GetNode().WorldPosition().x, 0.01);
    }
}

TEST(Collection, APlaceThatIsOnlyTriedOutGoesOnLeaving) {
    Game game = AtMainMenu({.profile = {{"COLLECTION_PLACE_01", std::string("15")}}});
    // The profile has digits for places 0 and 1 only, so place 2 may be looked at but is not
    // stored.
    TapCell(game, kPlaces, 2);
    EXPECT_EQ(ShownPlace(), 2);
    EXPECT_EQ(Profile().CURRENT_PLACE_INDEX, 0);
    game.Click("tab.play");
    EXPECT_EQ(ShownPlace(), 0);
    EXPECT_THAT(Marked(kPlaces), ElementsAre(0));

    // As a random draw does. The next visit must not bring back the place from before it, or its grade.
    Profile().SetCurrentPlace_Index(1);
    PlaceController::Ins()->SetPlace(5, 1);
    Open(game, kPlaces);
    game.Click("tab.play");
    EXPECT_EQ(ShownPlace(), 1);
    // The profile counts grades from zero and the seeded digit from one: the "5" of place 1
    // becomes 4. The 1 given to SetPlace must not remain.
    EXPECT_EQ(Profile().CURRENT_PLACE_UPGRADE, 4);
}

TEST(Collection, EachTabButTheAurasHasItsOwnRandomSwitch) {
    Game game = AtMainMenu();
    for (const Tab& tab : {kHits, kAuras}) {
        Open(game, tab);
        game.Click("collection.random");
        EXPECT_TRUE(Ui().objSpriteAnimationButton_RandomOn->IsShown());
    }
    // The aura tab was clicked after the hit tab. Had it shared a switch, that click would have
    // turned the hit setting off again or the place setting on.
    EXPECT_TRUE(KeloSetting::SETTING_STYLE_RANDOM_HIT());
    EXPECT_FALSE(KeloSetting::SETTING_STYLE_RANDOM_PLACE());
    Open(game, kPlaces);
    EXPECT_FALSE(Ui().objSpriteAnimationButton_RandomOn->IsShown());
}

TEST(Collection, ANewLanguageRebuildsTheNamedCellsOnce) {
    Game game = AtMainMenu({.profile = {{"COLLECTION_PLACE_01", std::string("11")}}});
    Open(game, kBags);
    // Taken before the languages change and tested at the end: the cells of the auras must live
    // through both changes.
    const Handle<CollectionCell> aura = kAuras.Shelf().cells[0];

    TD::Ins()->ResetLanguage(TD::GER, false);
    game.Frames(1);
    Profile().BuySandbag(9, false);  // while there are no cells
    EXPECT_EQ(game.ProfileInt("CURRENT_SANDBAG_INDEX"), 9);
    // The second change comes while the first rebuild is still under way. The bag bought in
    // between is known only to the profile and must turn up in the new cells.
    TD::Ins()->ResetLanguage(TD::KOR, false);
    Ui().UI_Style_Set_Select_Place(2, false);
    game.Wait(2);

    EXPECT_EQ(ShownPlace(), 2) << "the first rebuild must not select anything later";
    EXPECT_THAT(game.Texts(), Contains(Texts().SandbagName(9)));
    EXPECT_TRUE(IsOwned(kBags, 9));
    EXPECT_THAT(Marked(kBags), ElementsAre(9));
    // Two overlapping rebuilds must not fill the grid twice.
    EXPECT_EQ(kBags.Shelf().grid.GetNode().ChildCount(), DB_Sandbag::kCount);
    EXPECT_TRUE(aura);
}

TEST(Collection, IgnoresSeasonsAndItemsThatDoNotExist) {
    Game game = AtMainMenu();
    Ui().Button_StyleSeasonChance_002();
    Ui().Button_StyleSeasonChance_003();
    EXPECT_EQ(Ui().STYLE_SEASON, 0);
    Ui().Button_StyleSeasonChance_001();
    // Choosing the season that is already open must not add its cells a second time.
    EXPECT_EQ(kCharacters.Shelf().grid.GetNode().ChildCount(), DB_Character::kCount);

    // The first index past the end. It must neither mark a cell nor reach the profile.
    Ui().UI_Style_Set_Select_Hit(DB_Hit::kCount);
    EXPECT_THAT(Marked(kHits), ElementsAre());
    EXPECT_EQ(Profile().CURRENT_HIT_INDEX, 0);
}

TEST(Previews, FightersStartOneAfterAnotherAndRestFiveSeconds) {
    Game game = AtMainMenu();
    Style_Dummy_Character& fighter = LoneFighter(Scene::Root(), {10, 0}, 0, kWorldUnitsPerPixel);
    game.Wait(6);
    EXPECT_THAT(Bursts(), ElementsAre()) << "it is not loaded yet";

    // Counts how often the condition is asked, once a frame, and takes 60 frames for a second. The
    // comma operator counts first and then answers with the clip.
    const auto seconds_until = [&](const char* clip) {
        int frames = 0;
        game.WaitUntil([&] { return ++frames, fighter._animator->IsPlaying(clip); });
        return frames / 60.0;
    };
    fighter.SetCharacterType(4, 0);
    fighter.Set_Character_Side_Right();
    EXPECT_NEAR(seconds_until("Move"), 6, 0.05);
    ASSERT_TRUE(game.WaitUntil([] { return !Bursts().empty(); }, 1));
    // The fighter stands at 10 and faces right, so a burst appears 29.5 or 37.1 to the right of
    // it.
    EXPECT_THAT(Bursts()[0]->WorldPosition().x,
                testing::AnyOf(testing::FloatNear(39.5, 0.01), testing::FloatNear(47.1, 0.01)));
    // Waits for the end of the move first, so the five seconds measure the rest alone and not the
    // move before it.
    seconds_until("Stand");
    EXPECT_NEAR(seconds_until("Move"), 5, 0.05);
    EXPECT_EQ(fighter.GetNode().position.x, 10) << "without an owner it stays";
}

TEST(Previews, OnlyHitEffectsInViewBurst) {
    Game game = AtMainMenu();
    ScrollTo(game, kHits, 20);
    // Bursts from before the scrolling may still be running. Only when they are gone does the next
    // set belong to the cells now in view.
    game.WaitUntil([] { return Bursts().empty(); });
    ASSERT_TRUE(game.WaitUntil([] { return !Bursts().empty(); }, 1));
    std::vector<std::string> shown;
    for (const Node* burst : Bursts()) shown.push_back(burst->name);
    // Cell 20 is centred, and two cells on either side of it are in view.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("018", "019", "020", "021", "022"));

    game.Click("tab.play");
    // Bursts that had begun may still run out. After that none may start, so the wait below has to
    // fail.
    game.Wait(1);
    EXPECT_FALSE(game.WaitUntil([] { return !Bursts().empty(); }, 2));
}

TEST(Previews, ABurstScrollsWithItsCellAndGoesWithItsTab) {
    Game game = AtMainMenu();
    Open(game, kHits);
    game.WaitUntil([] { return Bursts().empty(); });
    ASSERT_TRUE(game.WaitUntil([] { return !Bursts().empty(); }, 1));
    const StyleShelf shelf = kHits.Shelf();
    shelf.view.CentreOn(shelf.cells[3]->GetNode());
    game.Frames(4);
    // Without this the loop below would pass with nothing to compare.
    ASSERT_THAT(Bursts(), testing::Not(testing::IsEmpty()));
    // The name of a burst is the index of its cell with leading zeros, so "003" belongs to cell 3.
    for (const Node* burst : Bursts())
        EXPECT_NEAR(burst->WorldPosition().x, shelf.cells[std::stoi(burst->name)]->GetNode().WorldPosition().x, 0.01);

    Ui().Show_Tab_Style_Place();
    // No frame has passed since the tab changed, so the bursts must go at once and not run out.
    EXPECT_THAT(Bursts(), ElementsAre());
    Ui().Show_Tab_Style_Hit();
    EXPECT_TRUE(game.WaitUntil([] { return !Bursts().empty(); }, 1.1));
}
