/*
 * Builds the three house ads out of scene nodes: a small banner, a full-screen poster and a video
 * that earns a reward. The two full-screen ads share AddAdFrame, which returns its close button so
 * that each can decide when Enter works it. The banner and the poster pick their game through
 * Promoted, while the video is a clip that a VideoPlayer steps through in a routine. BuildVideo
 * fills in the player's handles before it starts that routine, since each frame writes to them.
 */
#include "standins/AdScreens.h"

#include <cmath>

#include "platform/Audio.h"
#include "platform/Config.h"
#include "platform/Layout.h"
#include "platform/Sprites.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

namespace {

constexpr char kCartoonSheet[] = "ads/cartoon";
constexpr Vec2 kPictureSize{256, 116};
constexpr Vec2 kPictureAt{0, 6};

// The count wraps round the list: with 3 entries, promotion 7 gives entry 1. Icons and names are
// looked up separately by the same count, so the two lists must be of one length and in one order
// for a game to get its own icon. An empty list gives an empty text.
std::string Promoted(std::string_view list, size_t promotion) {
    const auto& entries = Config::List(list);
    return entries.empty() ? "" : entries[promotion % entries.size()];
}

// Shows a clip on real time, as game time stands still under an ad. Its frame events are
// "say TEXT" for a subtitle and "play SOUND".
class VideoPlayer : public Component {
public:
    Handle<Sprite> picture;
    Handle<LabelWidget> subtitle, status;
    Handle<ImageWidget> progress;
    Handle<ButtonWidget> close;

    Routine Play(const SpriteClip* clip, Action on_watched) {
        // Without a clip there are no frames, so the loop is passed over and the reward is offered
        // at once.
        const size_t frames = clip ? clip->frames.size() : 0;
        const double start = Time::UnscaledNow();
        for (size_t shown = 0; shown < frames; ++shown) {
            // Each frame is held until its end as measured from the start, not from the frame
            // before, so delays do not add up: at 10 frames a second, frame 4 stays until 0.5
            // seconds. After a stall the late frames go by without a wait, but each is still
            // shown, so no subtitle or sound event is skipped.
            ShowFrame(*clip, shown);
            while ((Time::UnscaledNow() - start) * clip->fps < static_cast<double>(shown + 1)) co_await NextFrame();
        }
        OfferReward();
        on_watched();
    }

private:
    void ShowFrame(const SpriteClip& clip, size_t index) {
        const SpriteClip::Frame& frame = clip.frames[index];
        picture->frame = frame.sprite;
        // "say Hello there" gives "Hello there". An event without a space is left whole, as npos +
        // 1 wraps to 0, and then matches neither prefix below. A frame without a "say" leaves the
        // last subtitle standing.
        const std::string argument = frame.event.substr(frame.event.find(' ') + 1);
        if (frame.event.starts_with("say ")) subtitle->SetText(argument);
        if (frame.event.starts_with("play ")) Audio::PlayUiSound("Sound/" + argument);

        // Counts the frame now shown as well. In a clip of 30 frames at 10 a second, the first has
        // 30 left, which fills 1 - 29/30 of the bar and reads 3; the last has 1 left, which fills
        // it wholly and reads 1, never 0.
        const auto left = static_cast<float>(clip.frames.size() - index);
        progress->fill_amount = 1 - (left - 1) / static_cast<float>(clip.frames.size());
        status->SetText("Reward in " + std::to_string(RoundToInt(std::ceil(left / clip.fps))));
    }

    // Enter closes only now, so that one press too many does not cost the reward.
    void OfferReward() {
        status->SetText("Reward earned!");
        status->color = kGreenText;
        close->face->SetSprite("face_green");
        close->label->SetText("Collect");
        close->key = Key::kEnter;
    }
};

// The frame, the mark and the close button that both full-screen ads have.
ButtonWidget& AddAdFrame(Node& layer, const char* close_text, Action close) {
    // The window is 12 larger than the picture each way, so a border of 6 shows on every side.
    Image(layer, "frame", {.at = kPictureAt, .sprite = "ui_window", .size = kPictureSize + Vec2{12, 12}});
    Image(layer, "tag", {.at = {-123, 79}, .sprite = "ui_badge", .size = {20, 12}});
    Label(layer, "ad", {.at = {-123, 79}, .size = kSmall, .text = "AD"});
    Label(layer, "stand-in",
          {.at = {-109, 79},
           .size = kSmall,
           .align = Align::kLeft,
           .color = kDimText,
           .text = "A house ad, standing in for an ad network"});
    // No key is set here: the interstitial gives the button Enter at once, the video only when the
    // reward is earned.
    return Button(layer, "ad.close", {.at = {106, 80}, .size = {54, 16}, .look = kGray, .text = close_text},
                  std::move(close));
}

void AddTurningRays(Node& parent, Vec2 at) {
    auto& rays = Image(parent, "rays", {.at = at, .sprite = "ui_rays", .color = Color::Hex(0xffe25a, 0.6f)});
    auto& turn = rays.GetNode().Add<TweenRotation>();
    // A whole turn looks the same at its end as at its start, so the loop runs on without a
    // visible jump.
    turn.to = {0, 0, -360};
    turn.duration = 16;
    turn.style = Tween::Style::kLoop;
}

}  // namespace

void BuildBanner(Node& layer, size_t promotion) {
    constexpr Vec2 kSize{72, 60};
    // Positions count from the middle of the screen, so half the difference in size sets the
    // banner flush in a corner. On a screen 300 wide its middle would be at 114, and 114 + 36 is
    // the edge at 150.
    Node& banner = Group(layer, "rectangle", {.at = (kScreenSize - kSize) * 0.5f});
    Button(banner, "", {.size = kSize, .look = "ui_card_purple"}).sinks = false;
    Image(banner, "tag", {.at = {0, 20}, .sprite = "ui_badge", .size = {40, 10}});
    Label(banner, "banner", {.at = {0, 20}, .size = kTiny, .text = "House ad"});
    Image(banner, "glow", {.sprite = "ui_glow", .color = Color::Hex(0xffe25a, 0.5f)});
    Image(banner, "icon", {.sprite = Promoted("promotion.icons", promotion)});
    Label(banner, "game",
          {.at = {0, -19}, .box = {62, 0}, .color = kGoldText, .text = Promoted("promotion.names", promotion)});
}

void BuildInterstitial(Node& layer, size_t promotion, Action close) {
    AddAdFrame(layer, "Close", std::move(close)).key = Key::kEnter;
    Label(layer, "hint", {.at = {0, -73}, .color = kDimText, .text = "Any purchase in the shop removes these ads."});
    Node& poster = Group(layer, "poster", {.at = kPictureAt});
    Image(poster, "back", {.sprite = "ui_card_purple", .size = kPictureSize});
    AddTurningRays(poster, {-68, 0});
    Image(poster, "icon", {.at = {-68, 0}, .sprite = Promoted("promotion.icons", promotion), .size = {52, 52}});
    Label(poster, "maker", {.at = {48, 34}, .box = {136, 0}, .text = "From the makers of Brakko"});
    Label(poster, "game",
          {.at = {48, 13},
           .size = 20,
           .box = {136, 0},
           .color = kGoldText,
           .text = Promoted("promotion.names", promotion)});
    // Five stars, 16 apart from 16 to 80, centred on 48 like the texts beside the icon.
    for (int star = -2; star <= 2; ++star)
        Image(poster, "star", {.at = {48.0f + 16 * star, -13}, .sprite = "icon_star"});
    Label(poster, "review",
          {.at = {48, -33},
           .size = kSmall,
           .box = {136, 22},
           .text = "\"Nobody punched me once.\"\nOld Faithful, punching bag"});
}

void BuildVideo(Node& layer, Action on_watched, Action close) {
    auto& player = layer.Add<VideoPlayer>();
    player.close = AddAdFrame(layer, "Skip", std::move(close));
    // The moving picture is a Sprite on a node of its own, whose frame ShowFrame swaps, and it is
    // given its sorting order here.
    player.picture = Group(layer, "picture", {.at = kPictureAt}).Add<Sprite>();
    player.picture->units_per_pixel = 1;
    player.picture->sorting_order = kOrderSystem;
    player.subtitle = Label(layer, "subtitle", {.at = {0, -67}, .size = kLarge, .box = {260, 0}, .color = kGoldText});
    Image(layer, "gauge", {.at = {-31, -81}, .sprite = "ui_gauge", .size = {204, 8}});
    // Lies within the gauge, 2 smaller on each side, and is filled from the left-over frames by
    // ShowFrame.
    player.progress = Image(layer, "progress", {.at = {-31, -81}, .sprite = "ui_gauge_green", .size = {200, 4}});
    player.status = Label(layer, "status", {.at = {133, -81}, .size = kSmall, .box = {58, 0}, .align = Align::kRight});

    const SpriteLibrary* cartoon = Assets::LoadLibrary(kCartoonSheet);
    // A missing sheet or clip is passed on as null, which Play takes for a video already watched,
    // so the player still gets the reward.
    player.StartRoutine(player.Play(cartoon ? cartoon->FindClip("Cartoon") : nullptr, std::move(on_watched)));
}
