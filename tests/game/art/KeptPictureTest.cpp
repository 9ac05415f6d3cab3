// What stands still is painted once and kept: no frame may look any different for it.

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

constexpr int kSettleFrames = 40;  // for the still layers of a place to be kept
constexpr int kSampleFrames = 7;   // between two frames that are painted both ways
constexpr int kSamples = 4;
constexpr int kShakeFrames = 150;  // the flash and the quake of a gift box last 1.6 s

// Paints every frame with the kept picture, as a window would, and some once more without it.
class TwoWays {
public:
    explicit TwoWays(Game& game)
        : game_(game), painter_(dynamic_cast<SoftwarePainter&>(game.GetWiring().display.GetPainter())) {}

    // The most cells that the kept picture held in a frame compared since the last call.
    size_t CellsKept() { return std::exchange(cells_kept_, 0); }

    void Frame(TrackBot& bot, bool compare) {
        bot.Step();
        Paint(compare);
    }

private:
    void Paint(bool compare) {
        Wiring& wiring = game_.GetWiring();
        wiring.Draw();
        wiring.display.Present();
        if (!compare) return;
        wiring.Draw();  // a label that has just changed its size is sharp only at its second drawing
        const Pixels kept = wiring.display.GetCanvas().ReadFrame();
        painter_.KeepStill(false);
        wiring.Draw();
        const Pixels painted = wiring.display.GetCanvas().ReadFrame();
        painter_.KeepStill(true);
        ASSERT_EQ(kept.rgba.size(), painted.rgba.size());
        size_t differ = 0;
        for (size_t i = 0; i < kept.rgba.size(); i += 4) {
            differ += !std::equal(&kept.rgba[i], &kept.rgba[i + 3], &painted.rgba[i]);
        }
        EXPECT_EQ(differ, 0u) << "in frame " << Time::FrameCount();
        cells_kept_ = std::max(cells_kept_, painter_.CellsKept());
    }

    Game& game_;
    SoftwarePainter& painter_;
    size_t cells_kept_ = 0;
};

void StartPlay(Game& game, int mode) {
    if (game.Track().running || game.Track().dead) {
        UI_Controller::Ins()->DO_Playing_Back_To_Main();
        game.Frames(1);
    }
    SC_PlayController::Ins()->PLAY_MODE = mode;
    game.StartPlay();
}

// Place 8 has rain and place 14 snow; a gift box that opens shakes the screen and flashes.
TEST(KeptPicture, ChangesNoPixelOfAnyPlaceGradeOrMode) {
    const std::string top_grades(DB_Place::kCount, DB_PlayerGameData::changeIntToChar(DB_Place::kTopGrade + 1));
    Game game({.driver = {.width = 640, .height = 360},
               .profile = {{"HIT_TOP", 5000}, {"MODE_JABJAB_HIT_TOP_V3", 5000}, {"COLLECTION_PLACE_01", top_grades}}});
    game.MakeVeteran();
    game.EnterMenu();
    TwoWays painting(game);
    for (int mode = 1; mode <= SC_PlayController::PLAY_MODE_MAX; ++mode) {
        StartPlay(game, mode);
        TrackBot bot(game);
        for (int place = 0; place < DB_Place::kCount; ++place) {
            for (const int grade : {0, DB_Place::kTopGrade}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << ", place " << place << ", grade " << grade);
                if (!game.Track().running || game.Track().dead) StartPlay(game, mode);
                PlaceController::Ins()->SetPlace(1, place, grade, true, false);
                const bool shaken = grade > 0 && place % 4 == mode - 1;
                for (int frame = 0; frame < kSettleFrames; ++frame) painting.Frame(bot, false);
                if (shaken) KeloCameraController::Ins()->ShowCameraFilter_GiftBoxOpening();
                for (int frame = 0; frame < (shaken ? kShakeFrames : 0) + kSamples * kSampleFrames; ++frame) {
                    painting.Frame(bot, frame % kSampleFrames == 0);
                }
                EXPECT_GT(painting.CellsKept(), 0u);
                ASSERT_TRUE(!game.Track().dead || mode == SC_PlayController::PLAY_MODE_100HITS);
            }
        }
    }
}

}  // namespace
