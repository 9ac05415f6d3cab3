/*
 * Dresses and plays one floating hit number per call of ShowComboEffectNumber. Colour and scale
 * come from two ladders of hit thresholds, while the text comes from the caller or the hit count,
 * or stays as it was. Init resets the scale, which the size rule later reads back.
 */
#include "game/ui/UI_ComboEffect.h"

#include "platform/Keyframes.h"
#include "platform/Widgets.h"

namespace {

template <class T>
struct Rung {
    int from_hits;
    T value;
};

constexpr Rung<Color> kColours[] = {
    {0, {1, 1, 1}},        {10, {0.671f, 1, 0}},  {20, {0, 1, 0.329f}},   {30, {0, 0.906f, 1}},  {50, {0, 0.745f, 1}},
    {70, {0, 0.482f, 1}},  {100, {0.965f, 1, 0}}, {150, {1, 0.867f, 0}},  {200, {1, 0.667f, 0}}, {250, {1, 0.565f, 0}},
    {300, {1, 0.349f, 0}}, {400, {1, 0, 0.067f}}, {500, {1, 0, 0.592f}},  {600, {0.949f, 0, 1}}, {700, {0.745f, 0, 1}},
    {800, {0.561f, 0, 1}}, {900, {0.365f, 0, 1}}, {1000, {0, 0.016f, 1}},
};

struct Size {
    float scale;
    float unless;  // a number already at this scale keeps it
};

constexpr Rung<Size> kSizes[] = {
    {0, {1.06f, 1.15f}},   {1000, {1.04f, 1.1f}}, {1200, {1.06f, 1.15f}}, {1400, {1.08f, 1.2f}},
    {1600, {1.1f, 1.25f}}, {1700, {1.15f, 1.3f}}, {2000, {1.2f, 1.4f}},   {3000, {1.3f, 1.5f}},
};

// Returns the value of the last rung whose from_hits is reached, so rungs must ascend. In
// kColours, 25 hits stop at the rung from 20, and negative hits get the first rung.
template <class T, size_t N>
T Climb(const Rung<T> (&ladder)[N], int hits) {
    size_t reached = 0;
    while (reached + 1 < N && hits >= ladder[reached + 1].from_hits) ++reached;
    return ladder[reached].value;
}

}  // namespace

void UI_ComboEffect::Init() { Object_Combo->scale = {1, 1, 1}; }

void UI_ComboEffect::ShowComboEffectNumber(Vec3 POS, int HIT, int COMBO_CNT, const std::optional<std::string>& TEXT) {
    SetActive(true);
    Label_Combo->SetActive(COMBO_CNT > 0);
    if (COMBO_CNT > 0) Label_Combo->SetText("[sub]COMBO [/sub][FFFF55]" + std::to_string(COMBO_CNT));

    if (TEXT) {
        // A given text also leaves the node where it is, as only the branch below moves it.
        Label_Combo_Number->SetText(*TEXT);
    } else if (HIT >= kKeepText) {
        if (HIT != kKeepText) Label_Combo_Number->SetText(std::to_string(HIT));
        GetNode().SetWorldPosition(POS);
    }

    if (HIT != kKeepText) Label_Combo_Number->color = newColor = Climb(kColours, HIT);
    const Size size = Climb(kSizes, HIT);
    // A number left at 1.15 by 1700 hits keeps that scale when it next shows 50.
    if (Object_Combo->scale.x != size.unless) Object_Combo->scale = {size.scale, size.scale, 1};
    anim->Play(kClip);
}

void UI_ComboEffect::setDisableObject() { SetActive(false); }
