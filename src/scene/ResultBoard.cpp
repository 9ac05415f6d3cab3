/*
 * Builds the result board with two alternative panels, one for normal play and one for matches,
 * over a shared shade. Both panels start hidden, and the widgets to be filled or animated later
 * are stored in the board's fields. The normal panel holds two columns of figures, sliding record
 * marks and buttons; the match panel holds an outcome word, a tier and four lines of values. The
 * controller keeps the board, where builders of things placed on it can find it.
 */
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_MenuPlay.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

using Board = UI_PlayEndBoard;

// The labels of one column, top to bottom, returned as references so that BuildFigures can assign
// them to the left or right fields.
struct Column {
    LabelWidget &caption, &figure, &best_caption, &best;
};

Column FigureColumn(Grid& columns) {
    constexpr float kWidth = 62;
    Node& column = Group(columns, "column");
    Image(column, "well", {.at = {0, -21}, .sprite = "ui_inset", .size = {kWidth + 2, 25}});
    return {Label(column, "caption", {.at = {0, 24}, .box = {kWidth, 0}}),
            Label(column, "figure", {.at = {0, 7}, .size = 24, .box = {kWidth, 0}, .color = kGoldText}),
            Label(column, "best caption", {.at = {0, -15}, .size = kSmall, .box = {kWidth - 2, 0}, .color = kDimText}),
            Label(column, "best", {.at = {0, -25}, .size = kLarge, .box = {kWidth - 2, 0}})};
}

void BuildFigures(Board& board, Node& pixels) {
    Node& window = Group(pixels, "figures");
    Image(window, "back", {.sprite = "ui_window_gold", .size = {146, 84}});
    // The title is read from the play menu's mode label through a function, so the mode name has
    // no second copy here. That menu must exist by the time the function runs.
    Ribbon(window, {0, 42}, 132, [] { return UI_MenuPlay::Ins()->Label_MenuPlay_Mode_Name->Text(); });
    board.gridColumns = Row(window, "columns", {}, 67);

    // The declarators run in order, so the left column enters the grid first. The wells are 64
    // wide at a step of 67, which leaves 3 pixels between them.
    const Column left = FigureColumn(*board.gridColumns), right = FigureColumn(*board.gridColumns);
    board.Label_Play_Score_Panel_Current_Left = left.caption;
    board.Label_Hit_Current = left.figure;
    board.Label_Play_Score_Panel_Top_Left = left.best_caption;
    board.Label_Hit_Top = left.best;
    board.Label_Play_Score_Panel_Current_Right = right.caption;
    board.Label_Max_Combo_Current = right.figure;
    board.Label_Play_Score_Panel_Top_Right = right.best_caption;
    board.Label_Max_Combo_Top = right.best;

    auto& drop = window.Add<TweenPosition>();
    // Starts the window 60 above its place; kOutBack carries it slightly past the end before it
    // settles.
    drop.from = {0, 60, 0};
    drop.duration = 0.3f;
    drop.ease = Ease::kOutBack;
    board.tweenPosition_Current_Record = drop;
}

struct Mark {
    TweenPosition& slide;
    LabelWidget &news, &what, &record;
};

Mark RecordMark(Node& paths) {
    Node& mark = Group(paths, "record mark", {.hidden = true});
    auto& slide = mark.Add<TweenPosition>();
    slide.duration = 0.35f;
    slide.ease = Ease::kOut;

    Node& card = PixelSpace(mark);
    // Undoes the stretch of the paths, so the card keeps its shape: its x scale is divided by 0.4
    // and its y scale by 1.2. Both must be non-zero and set before this call.
    card.scale = {card.scale.x / paths.scale.x, card.scale.y / paths.scale.y, 1};
    Image(card, "card", {.sprite = "ui_card_red", .size = {52, 32}});
    return {slide, Label(card, "news", {.at = {0, 9}, .size = 6, .box = {46, 0}, .color = kGoldText}),
            Label(card, "what", {.at = {0, 2}, .size = kTiny, .box = {46, 0}}),
            Label(card, "record", {.at = {0, -7}, .size = kLarge, .box = {46, 0}})};
}

void BuildRecordMarks(Board& board) {
    // Narrows the marks' paths, so that both end in the room left of the figures.
    Node& paths = Group(*board.Obj_ResultPanel_Normal, "mark paths", {.at = {-6200, 0}});
    // Shrinks horizontal moves and lengthens vertical ones: a slide of 1000 by 100 covers 400 by
    // 120. Has to come before RecordMark, which divides by it.
    paths.scale = {0.4f, 1.2f, 1};
    const Mark first = RecordMark(paths), second = RecordMark(paths);
    board.tweenPosition_New_Record_Hit = first.slide;
    board.Label_Play_Score_Panel_New_Record_1 = first.news;
    board.Label_Play_Score_Panel_New_Record_TOP_1 = first.what;
    board.Label_NewRecord_Hit_Number = first.record;
    board.tweenPosition_New_Record_MaxCombot = second.slide;
    board.Label_Play_Score_Panel_New_Record_2 = second.news;
    board.Label_Play_Score_Panel_New_Record_TOP_2 = second.what;
    board.Label_NewRecord_MaxCombo_Number = second.record;
}

// The play-time box stands between the two buttons on the right, at (106, 4).
void BuildNormalResult(UI_Controller& ui, Board& board) {
    board.Obj_ResultPanel_Normal = Group(board, "normal", {.hidden = true});
    board.Obj_ResultPanel_Normal->Add<UI_PopUpWindow>();  // with the buttons beside the figures
    Node& pixels = PixelSpace(*board.Obj_ResultPanel_Normal);
    BuildFigures(board, pixels);
    BuildRecordMarks(board);

    ui.Sprite_Play_Tab_CrossmMarketing_Icon_PLAYING =
        PromotionButton(pixels, "end.promotion", {122, 44}, {&ui, &UI_Controller::PressCrossMarketingIcon_Die});
    auto& thumb =
        Button(pixels, "end.thumb-up", {.at = {106, -37}, .size = {34, 28}, .look = kGreen, .icon = "big_thumbs_up"},
               {&board, &Board::PressThumbUp});
    board.ObjThumbUp = thumb;
    board.tweenAlphaThumbUp = thumb.GetNode().Add<TweenAlpha>();
    // Waits half a second and then fades for 0.3, so it is done 0.8 seconds after it starts.
    board.tweenAlphaThumbUp->delay = 0.5f;
    board.tweenAlphaThumbUp->duration = 0.3f;
}

// Writes the labels straight into the board's handles and returns the row, which only the winning
// streak line keeps. The caption ends at 30 and the value's box begins at 32, so neither can be
// widened by more than that gap.
Node& MatchRow(Grid& rows, Handle<LabelWidget>& caption, Handle<LabelWidget>& value) {
    Node& row = Group(rows, "row");
    caption =
        Label(row, "caption", {.at = {-32, 0}, .size = 7, .box = {62, 0}, .align = Align::kLeft, .color = kDimText});
    value = Label(row, "value", {.at = {78, 0}, .size = 9, .box = {46, 0}, .align = Align::kRight});
    return row;
}

void BuildMatchResult(Board& board) {
    Node& panel = Group(board, "match", {.scale = kUiUnitsPerPixel, .hidden = true});
    board.Obj_ResultPanel_Champs = panel;
    // Hangs from its top edge at y 34, so a change of height moves only the bottom, now at -52.
    board.Sprite_Champs_BG =
        Image(panel, "back", {.at = {0, 34}, .sprite = "ui_window_gold", .size = {176, 86}, .pivot = {0.5f, 1}});
    // The three words lie on the same spot, so they would cover each other if shown together.
    Node& outcome = Group(panel, "outcome", {.at = {0, 43}});
    outcome.Add<UI_Heading>();
    panel.Add<UI_PopUpWindow>();
    board.Obj_Champs_KO = Image(outcome, "knockout", {.sprite = "word_ko"});
    board.Obj_Champs_Win = Image(outcome, "win", {.sprite = "word_win"});
    board.Obj_Champs_Lose = Image(outcome, "lose", {.sprite = "word_lose"});

    board.Sprite_Champs_Tier_Icon = Image(panel, "tier", {.at = {-60, 8}, .sprite = "rank_tier_1_6"});
    board.Label_Champs_Tier_No = Label(panel, "grade", {.at = {-60, -24}, .size = kHuge, .color = kGoldText});
    board.Label_Champs_Tier_Text =
        Label(panel, "tier name", {.at = {23, 19}, .size = kLarge, .box = {110, 0}, .color = kGoldText});

    auto& rows = Group(panel, "rows", {.at = {0, 2}}).Add<Grid>();
    rows.vertical = true;
    rows.cell.y = 13;
    board.Grid_PvP_Result_Info = rows;
    MatchRow(rows, board.Label_Champs_Win, board.Label_Champs_Win_Val);
    board.Obj_Winning_Streak = MatchRow(rows, board.Label_Champs_Winning_Streak, board.Label_Champs_Winning_Streak_Val);
    MatchRow(rows, board.Label_Champs_Point, board.Label_Champs_Point_Val);
    MatchRow(rows, board.Label_Champs_Ranking, board.Label_Champs_Ranking_Val);
}

}  // namespace

// The board begins shown, behind the title, so that it starts before its first result.
void BuildResultBoard(UI_Controller& ui) {
    ui.UI_PLAY_TAB_PLAYING_DIE_TOP = Slider(ui, "result board", kOrderBoard);
    // The board shares the slider's node, so the shade and both panels move with it.
    auto& board = ui.UI_PLAY_TAB_PLAYING_DIE_TOP->GetNode().Add<Board>();
    ui.uiPlayEndPanel = board;

    auto& shade = Image(PixelSpace(board), "shade", {.size = kScreenSize, .color = kShade});
    board.tweenAlpha_Back_Shadow = shade.GetNode().Add<TweenAlpha>();
    board.tweenAlpha_Back_Shadow->to = 0.5f;
    board.tweenAlpha_Back_Shadow->duration = 0.3f;

    BuildNormalResult(ui, board);
    BuildMatchResult(board);
}
