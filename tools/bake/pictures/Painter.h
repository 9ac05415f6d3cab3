/*
 * Carries out a script's statements against shared state and gathers the results in an Item.
 * Commands share one signature, so a statement can be handed to a member function through a
 * pointer. Drawing commands combine the variables, placement and inherited style into a layer and
 * blend it into the current canvas; output commands open and close that canvas and store the
 * finished picture. Nothing can be drawn while no canvas is open.
 */
#pragma once

#include <map>
#include <utility>

#include "bake/pictures/Finish.h"
#include "bake/pictures/Script.h"
#include "bake/pictures/Shapes.h"
#include "bake/pictures/Sheet.h"

namespace bake {

// Runs a script (docs/art.md) and collects what it draws.
class Painter {
public:
    static Item Paint(const Script& script, const std::string& item_name);

private:
    using Block = std::vector<Statement>;
    using Command = void (Painter::*)(const Statement&);

    // kEdge outlines in the style's edge ink, while kRim hands AddOutline no ink at all.
    enum class Outline { kNone, kEdge, kRim };

    struct Style {
        Lighting lighting = Lighting::kFlat;
        Outline outline = Outline::kNone;
        Ink edge = Palette::kOutline;
        Blend blend = Blend::kOver;
        bool inside_last = false;
        bool casts = false;
        bool holds_markings = true;  // becomes the shape that a later `in` means

        // Commit does not let a marking replace last_shape, so several 'in' statements in a row
        // are cut to the same shape.
        bool IsMarking() const { return inside_last || blend == Blend::kOn || blend == Blend::kPaint; }
    };

    // A group gets a canvas of its own, so an 'in' inside it refers to a shape of that group, not
    // to one drawn before it.
    struct Canvas {
        Layer pixels;
        Layer last_shape;
    };

    explicit Painter(const std::string& item_name);

    // Painter.cpp: control and variables
    static Command FindCommand(const std::string& name);
    void Run(const Block& block);
    void Execute(const Statement& statement);
    void Repeat(const Statement& statement, Command command);
    void CheckOptions(const Statement& statement) const;
    void DrawPlaced(const Statement& statement, Command command);
    Transform Placed(const Statement& statement, Transform transform) const;
    double Number(const Statement& statement, size_t index) const;
    double Option(const Statement& statement, std::string_view name, double fallback, size_t index = 0) const;
    void Bind(const std::string& name, Value value);
    void Unbind(size_t keep);
    void Set(const Statement& statement);
    void If(const Statement& statement);
    void For(const Statement& statement);
    void Scatter(const Statement& statement);
    void With(const Statement& statement);
    void RunStyled(const Statement& statement, const Block& block);
    void DefinePart(const Statement& statement);
    void CallPart(const Statement& statement);

    // Painter_Output.cpp: sheets, sprites and clips
    Sheet& CurrentSheet();
    Picture Render(const Statement& statement, const std::string& name, int width, int height);
    Picture RenderStill(const Statement& statement);
    void BeginSheet(const Statement& statement);
    void AddSprite(const Statement& statement);
    void AddPreview(const Statement& statement);
    void AddClip(const Statement& statement);
    void AddEvent(const Statement& statement);
    void AddNote(const Statement& statement);
    std::vector<const Layer*> FindPictures(const std::string& pattern, size_t frame);
    const Layer& FindPicture(const std::string& name, size_t frame) const;

    // Painter_Drawing.cpp: colours and marks
    void DefineColor(const Statement& statement);
    void DefineRamp(const Statement& statement);
    void DefineKeys(const Statement& statement);
    void DefineGlyphs(const Statement& statement);
    Ink InkOf(const Word& word) const;
    Style Styled(const Statement& statement, Style style) const;
    Style Inherited(const Statement& statement, bool solid) const;
    void DrawShape(const Statement& statement);
    void DrawGrid(const Statement& statement);
    void DrawText(const Statement& statement);
    void DrawStamp(const Statement& statement);
    void DrawGroup(const Statement& statement);
    void Colorize(const Statement& statement, Layer& layer);
    void ApplyPatterns(const Statement& statement, Layer& layer);
    void ApplyHaze(const Statement& statement, Layer& layer);
    void LookAtPixel(const Transform& inverse, int x, int y);
    void Commit(const Statement& statement, Layer layer, const Style& style);

    Item item_;
    Palette palette_;
    Variables variables_;
    // Works as a stack: AddClip notes the size, binds its variables, and passes the size to Unbind
    // when it is done.
    std::vector<std::pair<std::string, std::optional<Value>>> shadowed_;
    // Points at statements owned elsewhere, which must stay in place while this painter uses them.
    std::map<std::string, const Statement*> parts_;
    std::map<std::pair<bool, char>, std::vector<std::string>> glyphs_;  // by bigness and letter
    Placement placement_;
    Area frame_;
    Style style_;
    // Null between pictures. Otherwise it points at a local of Render or DrawGroup, which must
    // reset it before returning.
    Canvas* canvas_ = nullptr;
    // Filled while a clip's frame is rendered and stored with that frame; cleared before the next
    // one.
    std::string event_;
    int depth_ = 0;
};

}  // namespace bake
