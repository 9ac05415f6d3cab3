/*
 * Fills a node with one ranking row, and places the pair of icons for a fighter and a place. The
 * row is laid out by two cursors that eat the free width from either end; the nickname gets what
 * remains, so it is built last. The style's detailed flag adds two notes on the right, which
 * shortens the nickname.
 */
#include "scene/RankingRow.h"

#include "game/champs/UI_Ranking_Column.h"

namespace {

// Width of the two overlapping icons together, as a multiple of their height.
constexpr float kPortraitAspect = 1.75f;
constexpr float kMargin = 4;
constexpr float kRankWidth = 14;
constexpr float kScoreWidth = 21;
constexpr float kWordWidth = 31;
constexpr float kPercentWidth = 23;

LabelWidget& Note(UI_Ranking_Column& row, std::string name, float right, float width) {
    return Label(row, std::move(name),
                 {.at = {right, 0}, .size = 5, .box = {width - 1, 0}, .align = Align::kRight, .color = kDimText});
}

}  // namespace

PortraitImages Portrait(Parent parent, Vec2 at, float height) {
    // Height 20 gives an offset of 20 * 0.75 / 2 = 7.5 either way: the icons overlap by 5 and span
    // 35, which is 1.75 * 20.
    const Vec2 size{height, height}, aside{height * (kPortraitAspect - 1) / 2, 0};
    return {Image(parent, "place", {.at = at + aside, .size = size}),
            Image(parent, "fighter", {.at = at - aside, .size = size})};
}

UI_Ranking_Column& BuildRankingRow(Node& node, const RankingRowStyle& style) {
    auto& row = node.Add<UI_Ranking_Column>();
    Image(row, "back", {.sprite = style.look, .size = style.size});

    const float side = style.size.y - 4;
    float left = kMargin - style.size.x / 2, right = style.size.x / 2 - kMargin;
    // Each takes its width off the free room.
    const auto from_left = [&](float width) { return (left += width) - width / 2; };
    // Returns the right edge of the slot, for right-aligned text, where from_left returns the
    // slot's centre. In a row 174 wide the first call with 21 returns 83 and leaves right at 62.
    const auto from_right = [&](float width) { return (right -= width) + width; };

    row.Label_Ranking_Order =
        Label(row, "rank", {.at = {from_left(kRankWidth), 0}, .size = style.text_size, .box = {kRankWidth, 0}});
    const float tier_x = from_left(std::max(side, 14.0f));
    row.Sprite_Ranking_Tier_Icon = Image(row, "tier", {.at = {tier_x, 0}});
    row.Sprite_Ranking_Tier_Icon->GetNode().scale = {0.9f, 0.9f, 1};  // a tenth under the native size that the row sets
    const auto [place, fighter] = Portrait(row, {from_left(side * kPortraitAspect + 2), 0}, side);
    row.Sprite_Field_Photo = place;
    row.Sprite_Chracter_Photo = fighter;
    row.Label_Ranking_Score_Value = Label(row, "score",
                                          {.at = {from_right(kScoreWidth), 0},
                                           .size = style.text_size,
                                           .box = {kScoreWidth - 1, 0},
                                           .align = Align::kRight,
                                           .color = kGoldText});
    if (style.detailed) {
        row.Label_Ranking_Tier_Grade = Label(row, "grade", {.at = {tier_x + 5, -3.5f}, .size = 5});
        row.Label_Ranking_Score_Type = Note(row, "score type", from_right(kWordWidth), kWordWidth);
        row.Label_Ranking_Score_Percent = Note(row, "percent", from_right(kPercentWidth), kPercentWidth);
        row.Label_Ranking_Score_Percent->color = kGreenText;
    }
    // In a detailed row of 174 by 16 the cursors stand at -32 and 8 here, so the name gets 8 + 32
    // - 2 = 38, a pixel clear at both ends.
    row.Label_Ranking_Nickname = Label(row, "ranked player",
                                       {.at = {left + 1, 0},
                                        .size = style.text_size,
                                        .box = {right - left - 2, 0},
                                        .align = Align::kLeft,
                                        .color = style.name_color});
    ShowsAName(*row.Label_Ranking_Nickname);
    return row;
}
