/*
 * Declares the page that shows one play mode's ranking, with the player's own line apart from the
 * grid of rows. A refill goes through ResetRanking first, since AddRanking only appends, and ends
 * with SortRankingGrid and ShowRankingList.
 */
#pragma once

#include <string>

#include "platform/Arrangement.h"
#include "platform/Scene.h"

class Grid;
class ImageWidget;
class LabelWidget;

// The ranking of the selected play mode. It only displays; KeloServerAction fetches and fills it.
class UI_Ranking_Page : public Component, public Singleton<UI_Ranking_Page> {
public:
    // Grades run from 1, the best, to 6. It uses no page state, so it can be called before a page
    // exists.
    static int GetTierGrade(int ORDER, float PERCENT);

    // Rereads the play mode, so it has to be called again when the mode changes while the page is
    // alive.
    void Init();
    void ResetRanking();
    void ShowRankingList();
    void DismissRankingList();
    void SetMyRanking(int TYPE, int RANKING_ORDER, const std::string& NICKNAME, float PERCENT, float SCORE);
    void AddRanking(int TYPE, int RANKER_TIER, int TIER_GRADE, int RANKING_ORDER, int CHARACTER_INDEX, int PLACE_INDEX,
                    const std::string& NICKNAME, float PERCENT, float SCORE);
    void SortRankingGrid();

    Handle<LabelWidget> Label_Ranking_Normal_Title;
    Handle<Node> Obj_Ranking_View;
    Arrangement without_banner;  // centred, where no banner takes the top right corner
    Handle<Grid> Grid_Ranking;
    Handle<Node> Obj_My_Ranking;
    Handle<ImageWidget> Sprite_My_RankingTierIcon;
    Handle<LabelWidget> Label_My_RankingOrder;
    Handle<ImageWidget> Sprite_My_Ranking_Chracter_Photo, Sprite_My_Ranking_Field_Photo;
    Handle<LabelWidget> Label_My_Nickname, Label_My_Percent, Label_My_ScoreType, Label_My_Score;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnShow() override;
};
