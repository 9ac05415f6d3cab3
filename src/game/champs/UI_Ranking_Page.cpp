#include "game/champs/UI_Ranking_Page.h"

UI_Ranking_Page* UI_Ranking_Page::Ins() { return Singleton<UI_Ranking_Page>::FindOrCreate("UI_Ranking_Page"); }

void UI_Ranking_Page::Init() {
    // UNBUILT
}

void UI_Ranking_Page::DismissRankingList() {
    // UNBUILT
}
