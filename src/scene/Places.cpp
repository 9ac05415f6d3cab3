/*
 * Registers one template for each place and, when a template runs, builds that place from its
 * sprite sheet. AddLayers turns the clips of the sheet into layers, then ApplyNote looks up the
 * key of each note and calls the matching function on the layer that the note names. All layers
 * have to exist before the first note, because a note can reach the layers after its own. Some
 * notes build on others: shark and drone add events to a motion that a route or patrol note has
 * made.
 */
#include "scene/Places.h"

#include <iterator>
#include <map>
#include <sstream>

#include "game/data/DB_Place.h"
#include "game/gameplay/FieldObjects.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/PlaceManager.h"
#include "platform/Keyframes.h"
#include "platform/Templates.h"
#include "scene/World.h"

namespace {

using Property = KeyframeClip::Property;

constexpr float kScreenTop = 90;  // in pixels; places are drawn downwards from the middle of it
constexpr int kFirstOrder = -100;
constexpr int kOrderStep = 2;  // leaves room for what passes before and behind a layer

// A layer is a node that notes may move and mirror, with the picture on a node below it.
struct Layer {
    // Both members are references into the scene, so a Layer is good only as long as its nodes
    // live. The list of layers is dropped at the end of BuildPlace.
    Node& node;
    SpriteAnimator& animator;
};

struct Note {
    PlaceManager& place;
    const std::vector<Layer>& layers;
    size_t index;  // of the layer that it names
    std::vector<float> numbers;

    Node& GetNode() const { return layers[index].node; }
    // Counts onwards from the named layer. at() throws if the sheet has too few layers after it.
    SpriteAnimator& Animator(size_t layers_on = 0) const { return layers.at(index + layers_on).animator; }
    // Notes that move something put their duration first. Order reads the same place as a drawing
    // order instead.
    float Seconds() const { return numbers.at(0); }
    float Length(size_t at) const { return numbers.at(at) * kWorldUnitsPerPixel; }
};

void AddMotion(const Note& note, std::vector<KeyframeClip::Track> tracks) {
    auto& motion = note.GetNode().Add<KeyframeAnimation>();
    motion.clips = {{.name = "motion", .length = note.Seconds(), .loop = true, .tracks = std::move(tracks)}};
    motion.play_on_show = true;
}

// Expects the motion to be there, so the route or patrol note of a layer has to be applied before
// the shark or drone note.
KeyframeClip& MotionOf(const Note& note) { return note.GetNode().Get<KeyframeAnimation>()->clips.front(); }

void Route(const Note& note) {
    KeyframeClip::Track x{note.GetNode(), Property::kX, {}}, y{note.GetNode(), Property::kY, {}};
    // After the seconds come pairs of x and y. The seven numbers of an 8 second route make 7 / 2 =
    // 3 points, at 0, 4 and 8 seconds, since the first and last points take the two ends of the
    // clip.
    const size_t points = note.numbers.size() / 2;
    for (size_t i = 0; i < points; ++i) {
        const float time = note.Seconds() * static_cast<float>(i) / static_cast<float>(points - 1);
        x.keys.push_back({time, note.Length(2 * i + 1)});
        // Notes measure y downwards from the top of the screen, while y in the scene grows
        // upwards.
        y.keys.push_back({time, -note.Length(2 * i + 2)});
    }
    AddMotion(note, {x, y});
}

void Patrol(const Note& note) {
    // The numbers 8 100 30 give x = 100 at the start, 130 after 2 seconds, 70 after 6 and 100
    // again after 8. The pace is an even 15 pixels a second, and the loop closes without a jump.
    const float home = note.Length(1), reach = note.Length(2), round = note.Seconds();
    const float right_turn = round / 4, left_turn = round * 3 / 4;
    // Shifts the picture so that the figure drawn at home comes to lie on the node's origin, while
    // the node itself stands at home. Mirroring the node then turns the figure on the spot and
    // doesn't throw it across the screen.
    note.Animator().GetNode().position.x = -home;
    // The mirroring uses kStep, so the figure flips at once at a turn and doesn't shrink through a
    // width of zero.
    AddMotion(
        note,
        {{note.GetNode(),
          Property::kX,
          {{0, home}, {right_turn, home + reach}, {left_turn, home - reach}, {round, home}}},
         {note.GetNode(), Property::kScaleX, {{0, 1}, {right_turn, -1, Ease::kStep}, {left_turn, 1, Ease::kStep}}}});
}

void Glow(const Note& note) { note.Animator().GetSprite().blend = Blend::kAdditive; }

void Costly(const Note& note) { note.place.arActiveObjectHighPerformance.emplace_back(note.GetNode()); }

void Order(const Note& note) {
    // Renumbers the named layer and all that follow it: with order 10 on the fourth of five
    // layers, the fourth gets 10 and the fifth 12. A later order note replaces the numbers from
    // its own layer on.
    int order = static_cast<int>(note.numbers.at(0));
    for (size_t i = note.index; i < note.layers.size(); ++i, order += kOrderStep) {
        note.layers[i].animator.GetSprite().sorting_order = order;
    }
}

void Shark(const Note& note) {
    auto& shark = note.GetNode().Add<FieldObject_011_Shark>();
    shark.sprite = note.Animator().GetSprite();
    // Comes after the sprite is set, and matches the event at three quarters, so the first round
    // begins like the later ones.
    shark.setPositionFront();
    KeyframeClip& patrol = MotionOf(note);
    // These are the moments at which Patrol turns. In a round of 8 seconds the shark goes to the
    // back at 2 and returns to the front at 6, so it swims one way before the scenery and the
    // other way behind it.
    patrol.events = {{patrol.length / 4, {&shark, &FieldObject_011_Shark::setPositionBack}},
                     {patrol.length * 3 / 4, {&shark, &FieldObject_011_Shark::setPositionFront}}};
}

void Drone(const Note& note) {
    auto& drone = note.GetNode().Add<FieldObject_014_Drone>();
    drone._animator_1 = note.Animator();
    // The clip loops, so an event at time 0 comes up again with each round.
    MotionOf(note).events = {{0, {&drone, &FieldObject_014_Drone::showWarning}}};
}

void FlyingMan(const Note& note) {
    auto& man = note.GetNode().Add<FieldObject_015_FlyingMan>();
    // Makes one crossing from -to_x to to_x. Both crossings drive the position of the same node,
    // so they're created switched off and must not run together.
    const auto add_flight = [&](float to_x, Action then) -> TweenPosition& {
        auto& flight = note.GetNode().Add<TweenPosition>();
        flight.from.x = -to_x;
        flight.to.x = to_x;
        flight.duration = note.Seconds();
        flight.on_finished = std::move(then);
        flight.SetEnabled(false);
        return flight;
    };
    man.sprite = note.Animator().GetSprite();
    // With a distance of 200 this flight goes from 200 to -200, and its end calls moveToRight; the
    // other goes back and calls moveToLeft, which keeps the man flying to and fro.
    man.tweenPosiionToLeft = add_flight(-note.Length(1), {&man, &FieldObject_015_FlyingMan::moveToRight});
    man.tweenPosiionToRight = add_flight(note.Length(1), {&man, &FieldObject_015_FlyingMan::moveToLeft});
    // Starts the cycle, and so has to wait until both flights are stored.
    man.moveToLeft();
}

void Santas(const Note& note) {
    auto& santas = note.GetNode().Add<FieldObject_015_Santa>();
    // Takes five layers in a row, beginning with the named one. Only the first is left active;
    // turn is compared with 0 before it is raised.
    size_t turn = 0;
    for (auto* figure :
         {&santas._animator_1, &santas._animator_2, &santas._animator_3, &santas._animator_4, &santas._animator_5}) {
        *figure = note.Animator(turn);
        (*figure)->SetActive(turn++ == 0);
    }
}

void ApplyNote(PlaceManager& place, const std::vector<Layer>& layers, const std::string& key, const std::string& text) {
    static const std::map<std::string, void (*)(const Note&)> kMeanings = {
        {"route", Route}, {"patrol", Patrol}, {"glow", Glow},     {"costly", Costly},       {"order", Order},
        {"shark", Shark}, {"drone", Drone},   {"santas", Santas}, {"flying_man", FlyingMan}};

    // The text is a layer's name followed by numbers, so for the key patrol it could read: boat 8
    // 100 30. Reading stops at the first word that isn't a number.
    std::istringstream words(text);
    std::string name;
    words >> name;
    const auto meaning = kMeanings.find(key);
    const auto layer = std::ranges::find_if(layers, [&](const Layer& each) { return each.node.name == name; });
    // An unknown key or layer is reported and skipped, and the remaining notes still apply.
    if (meaning == kMeanings.end() || layer == layers.end()) return Assets::ReportMissing("note", key + " " + name);
    // The note lives for this call only and refers to the caller's list of layers, so a function
    // must not keep it.
    meaning->second({place,
                     layers,
                     static_cast<size_t>(layer - layers.begin()),
                     {std::istream_iterator<float>(words), std::istream_iterator<float>()}});
}

std::vector<Layer> AddLayers(PlaceManager& place, const SpriteLibrary& sheet) {
    Node& scenery = place.GetNode().Child("scenery");
    scenery.position.y = kScreenTop * kWorldUnitsPerPixel;
    for (int grade = 1; grade <= DB_Place::kTopGrade; ++grade) {
        place.arActiveObject.emplace_back(scenery.Child("grade_" + std::to_string(grade)))->SetActive(false);
    }

    std::vector<Layer> layers;
    int order = kFirstOrder;
    for (const SpriteClip& clip : sheet.clips) {
        // The first character of a clip's name is its grade. With 0 the layer goes straight under
        // the scenery and shows at any grade; with 2 it goes under arActiveObject[1], the node
        // named grade_2. The grade nodes start hidden.
        const int grade = clip.name.front() - '0';
        Node& node = (grade == 0 ? scenery : *place.arActiveObject.at(grade - 1)).Child(clip.name);
        layers.push_back({node, AddAnimation(node.Child("picture"), sheet.path, clip.name, order)});
        // Clips are numbered in the order of the sheet: -100, -98, -96 and so on. Moving a clip in
        // the sheet therefore changes what it covers.
        order += kOrderStep;
    }
    return layers;
}

Sprite& AddUnderline(Node& place) {
    Node& node = place.Child("underline");
    node.position.y = kFloorY;
    auto& underline = node.Add<Sprite>();
    underline.SetSprite(PlaceManager::kFullUnderline);
    underline.sorting_order = kOrderUnderline;
    return underline;
}

void BuildPlace(Node& node, int index, const std::string& path) {
    const SpriteLibrary* sheet = Assets::LoadLibrary(path);
    // Nothing has been added yet, so a sheet that can't be loaded leaves the node without a
    // PlaceManager.
    if (!sheet) return;
    auto& place = node.Add<PlaceManager>();
    place.FIELD_NO = index;
    place.Sprite_Underlind = AddUnderline(node);
    const std::vector<Layer> layers = AddLayers(place, *sheet);
    for (const auto& [key, text] : sheet->notes) ApplyNote(place, layers, key, text);
}

}  // namespace

void RegisterPlaceTemplates() {
    for (int index = 0; index < DB_Place::kCount; ++index) {
        const std::string path = PlaceController::kTemplateFolder + DB_Place::PrefabName(index);
        // Captures index and path by value, because the function runs after the loop has ended.
        // The path serves both as the template's name and as the sheet to load.
        Templates::Register(path, [index, path](Node& node) { BuildPlace(node, index, path); });
    }
}
