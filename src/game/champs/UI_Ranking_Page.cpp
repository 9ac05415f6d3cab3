/*
 * Displays a ranking that is handed to it piece by piece. On start the page is emptied and hidden;
 * a caller then sets the player's own line, adds the rows, has the grid laid out and shows the
 * list. The type of a score decides its wording and unit, and a type that is no play mode gives
 * empty texts. The player's own tier icon is worked out here from rank and percentage, while the
 * other rows bring theirs along.
 */
#include "game/champs/UI_Ranking_Page.h"

#include "game/champs/RankingType.h"
#include "game/champs/Tier.h"
#include "game/champs/UI_Ranking_Column.h"
#include "game/ui/Shorthand.h"
#include "platform/Format.h"
#include "platform/Widgets.h"

namespace {

// Ordered by play mode, counting from 1: mode 3 reads entry 2, RANKING_TITLE_ASSULT. A new mode
// needs its title at the matching place, or Init would read past the end.
constexpr std::array kTitles = {&TD::RANKING_TITLE_NORMAL_HIT, &TD::RANKING_TITLE_JABJAB, &TD::RANKING_TITLE_ASSULT,
                                &TD::RANKING_TITLE_HIT_100};

std::string Decimal(float value) { return Significant(value, 7); }

std::string ScoreWord(int type) {
    if (!RankingType::IsMode(type)) return "";
    return type == RankingType::kTime ? Texts().PLAY_TIME : Texts().PLAY_HIT;
}

std::string ScoreText(int type, float score) {
    if (!RankingType::IsMode(type)) return "";
    // A time gets the mark for seconds; other scores are plain numbers.
    return Decimal(score) + (type == RankingType::kTime ? "\"" : "");
}

}  // namespace

void UI_Ranking_Page::OnWake() {
    Register(this);
    Init();
}

void UI_Ranking_Page::OnStart() {
    // Clears whatever rows the scene was saved with, so that only fetched players appear.
    ResetRanking();
    DismissRankingList();
}

// The scene leaves room for a banner beside the view.
void UI_Ranking_Page::OnShow() {
    if (Profile().INFINITY_AD_FREE() == 1) without_banner.Apply();
}

void UI_Ranking_Page::Init() {
    const int mode = Play().PLAY_MODE;
    // For any other mode the title keeps its present text.
    if (RankingType::IsMode(mode)) Label_Ranking_Normal_Title->SetText(Texts().*kTitles[mode - 1]);
}

void UI_Ranking_Page::ResetRanking() { UI_Ranking_Column::RemoveAll(*Grid_Ranking); }

void UI_Ranking_Page::ShowRankingList() {
    Obj_My_Ranking->SetActive(true);
    Grid_Ranking->SetActive(true);
}

void UI_Ranking_Page::DismissRankingList() {
    Obj_My_Ranking->SetActive(false);
    Grid_Ranking->SetActive(false);
}

// Rank comes first and percentage only decides from rank 31 on. Rank 25 at 80 percent is grade 2,
// while rank 31 gets grade 3 at 10 percent, 4 at 10.5, 5 at 75 and 6 above that. Each upper bound
// belongs to the better grade.
int UI_Ranking_Page::GetTierGrade(int ORDER, float PERCENT) {
    if (ORDER < 4) return 1;
    if (ORDER <= 30) return 2;
    if (PERCENT <= 10) return 3;
    if (PERCENT <= 30) return 4;
    return PERCENT <= 75 ? 5 : 6;
}

void UI_Ranking_Page::SetMyRanking(int TYPE, int RANKING_ORDER, const std::string& NICKNAME, float PERCENT,
                                   float SCORE) {
    Sprite_My_RankingTierIcon->SetSprite(Tier::Icon(Tier::kMediumIcon, GetTierGrade(RANKING_ORDER, PERCENT)));
    Sprite_My_RankingTierIcon->UseNativeSize();
    Label_My_RankingOrder->SetText(std::to_string(RANKING_ORDER));
    // The photos come from the profile's current selection, so they can differ from what the
    // ranking holds for this player.
    Sprite_My_Ranking_Chracter_Photo->SetSprite(UI_Ranking_Column::CharacterIcon(Profile().CURRENT_CHARACTER_INDEX));
    Sprite_My_Ranking_Field_Photo->SetSprite(UI_Ranking_Column::PlaceIcon(Profile().CURRENT_PLACE_INDEX));
    Label_My_Nickname->SetText(NICKNAME);
    Label_My_Percent->SetText(Decimal(PERCENT) + "%");
    Label_My_ScoreType->SetText(ScoreWord(TYPE));
    // An unknown type leaves the old score standing, although the word before it has been emptied.
    if (RankingType::IsMode(TYPE)) Label_My_Score->SetText(ScoreText(TYPE, SCORE));
}

void UI_Ranking_Page::AddRanking(int TYPE, int RANKER_TIER, int TIER_GRADE, int RANKING_ORDER, int CHARACTER_INDEX,
                                 int PLACE_INDEX, const std::string& NICKNAME, float PERCENT, float SCORE) {
    // The rank in the node's name only labels it; the position in the grid follows the order of
    // the calls.
    auto& row =
        UI_Ranking_Column::Make("Ranking_Column", *Grid_Ranking, "Ranking_Column_" + std::to_string(RANKING_ORDER));
    row.ShowPlayer(RANKER_TIER, RANKING_ORDER, CHARACTER_INDEX, PLACE_INDEX, NICKNAME);
    row.Label_Ranking_Tier_Grade->SetText(Tier::AsciiNumeral(TIER_GRADE));
    row.Label_Ranking_Score_Percent->SetText(Decimal(PERCENT) + "%");
    row.Label_Ranking_Score_Type->SetText(ScoreWord(TYPE));
    row.Label_Ranking_Score_Value->SetText(ScoreText(TYPE, SCORE));
}

// To be called after the last AddRanking, which does not arrange the rows itself.
void UI_Ranking_Page::SortRankingGrid() { Grid_Ranking->Reposition(); }
