// The software painter leaves out what a later opaque quad hides: no frame of a play may look any different for it.

#include "app/Wiring.h"
#include "desktop/SoftwarePainter.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/frame/KeloCameraController.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/ui/UI_Controller.h"
#include "platform/Time.h"
#include "support/Game.h"
#include "support/TrackBot.h"

namespace {

constexpr int kSettleFrames = 20;  // for a place's decorations to come in
constexpr int kSampleFrames = 7;   // between two frames that are painted both ways
constexpr int kSamples = 4;
constexpr int kShakeFrames = 100;  // into the flash and the quake of a gift box, which last 1.6 s

// Paints a frame with and without culling, and answers how many cells were left out.
int ExpectSameBothWays(Game& game) {
    Wiring& wiring = game.GetWiring();
    auto& painter = dynamic_cast<SoftwarePainter&>(wiring.display.GetPainter());
    // A label that has just changed its size is sharp only at its second drawing.
    wiring.Draw();
    wiring.display.Present();
    wiring.Draw();
    const Pixels culled = wiring.display.GetCanvas().ReadFrame();
    const int hidden = painter.CellsHidden();
    painter.Cull(false);
    wiring.Draw();
    const Pixels all = wiring.display.GetCanvas().ReadFrame();
    painter.Cull(true);
    EXPECT_EQ(culled.rgba.size(), all.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i + 4 <= std::min(culled.rgba.size(), all.rgba.size()); i += 4) {
        differ += !std::equal(culled.rgba.data() + i, culled.rgba.data() + i + 4, all.rgba.data() + i);
    }
    EXPECT_EQ(differ, 0u) << "in frame " << Time::FrameCount();
    return hidden;
}

void StartPlay(Game& game, int mode) {
    if (game.Track().running || game.Track().dead) {
        UI_Controller::Ins()->DO_Playing_Back_To_Main();
        game.Frames(1);
    }
    SC_PlayController::Ins()->PLAY_MODE = mode;
    game.StartPlay();
}

// Place 8 has rain and place 14 snow; a gift box that opens shakes the screen and flashes.
TEST(Culling, ChangesNoPixelOfAnyPlaceGradeOrMode) {
    const std::string top_grades(DB_Place::kCount, DB_PlayerGameData::changeIntToChar(DB_Place::kTopGrade + 1));
    Game game({.driver = {.width = 640, .height = 360},
               .profile = {{"HIT_TOP", 5000}, {"MODE_JABJAB_HIT_TOP_V3", 5000}, {"COLLECTION_PLACE_01", top_grades}}});
    game.MakeVeteran();
    game.EnterMenu();
    for (int mode = 1; mode <= SC_PlayController::PLAY_MODE_MAX; ++mode) {
        StartPlay(game, mode);
        TrackBot bot(game);
        for (int place = 0; place < DB_Place::kCount; ++place) {
            for (const int grade : {0, DB_Place::kTopGrade}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << ", place " << place << ", grade " << grade);
                if (!game.Track().running || game.Track().dead) StartPlay(game, mode);
                PlaceController::Ins()->SetPlace(1, place, grade, true, false);
                const bool shaken = grade > 0 && place % 4 == mode - 1;
                for (int frame = 0; frame < kSettleFrames; ++frame) bot.Step();
                if (shaken) KeloCameraController::Ins()->ShowCameraFilter_GiftBoxOpening();
                int hidden = 0;
                for (int frame = 0; frame < (shaken ? kShakeFrames : 0) + kSamples * kSampleFrames; ++frame) {
                    bot.Step();
                    if (frame % kSampleFrames == 0) hidden = std::max(hidden, ExpectSameBothWays(game));
                }
                EXPECT_GT(hidden, 0);
                ASSERT_TRUE(!game.Track().dead || mode == SC_PlayController::PLAY_MODE_100HITS);
            }
        }
    }
}

}  // namespace
