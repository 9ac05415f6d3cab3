/*
 * Turns a label's text into styled spans, lays them out within the label's size and draws the
 * result. Text polls the source, Spans applies the markup, and Layout shrinks and then cuts the
 * text until it fits. The layout is cached until the text, the shape or the language changes.
 * Measuring, clipping tests and drawing go through Layout, which must have succeeded before
 * layout_ is used.
 */
#include <algorithm>
#include <charconv>

#include "platform/Format.h"
#include "platform/Widgets.h"

namespace {

std::string language = "en";
int language_changes = 0;

// Reads one text. Six hex digits in brackets push a colour and [-] returns to the one before; [b],
// [s] and [sub] switch a style on until their [/...] form. An unknown tag stays as text.
class MarkupReader {
public:
    explicit MarkupReader(bool bold) : always_bold_(bold) { style_.bold = bold; }

    std::vector<TextSpan> Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text[0] == '[' ? text.find(']') : text.npos;
            if (close != text.npos && Obey(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // The search starts at 1 to step over a bracket that opened no known tag;
                // otherwise the loop would not advance. "[x]a[b]c" gives "[x]a" and then a bold
                // "c".
                const std::string_view plain = text.substr(0, text.find('[', 1));
                Append(plain);
                text.remove_prefix(plain.size());
            }
        }
        return std::move(spans_);
    }

private:
    void Append(std::string_view plain) {
        // A span begins with the first text after a known tag, so tags without text leave no empty
        // span. restyled_ starts out true, which ensures that back() exists.
        if (std::exchange(restyled_, false)) spans_.push_back(style_);
        spans_.back().text += plain;
    }

    bool Obey(std::string_view tag) {
        const bool known = ObeyColor(tag) || ObeyStyle(tag);
        restyled_ |= known;
        return known;
    }

    bool ObeyColor(std::string_view tag) {
        uint32_t rgb = 0;
        if (tag.size() == 6 && std::from_chars(tag.data(), tag.data() + 6, rgb, 16).ptr == tag.data() + 6) {
            colors_.push_back(Color::Hex(rgb));
        } else if (tag != "-") {
            return false;
        } else if (colors_.size() > 1) {
            colors_.pop_back();
        }
        style_.color = colors_.back();
        return true;
    }

    bool ObeyStyle(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string name = ToUpper(tag.substr(opens ? 0 : 1));
        // Closing a tag cannot take away the bold that the label itself asked for. Styles do not
        // nest: one [/b] ends any number of [b].
        if (name == "B") style_.bold = opens || always_bold_;
        if (name == "S") style_.struck = opens;
        if (name == "SUB") style_.subscript = opens;
        return name == "B" || name == "S" || name == "SUB";
    }

    bool always_bold_;
    bool restyled_ = true;
    TextSpan style_;
    std::vector<Color> colors_{kWhite};
    std::vector<TextSpan> spans_;
};

// A control character, say in a name that another player chose, draws as U+FFFD, as bytes that are no UTF-8 do:
// dropped, a name of nothing else would leave an empty row.
std::string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::replace_if(
        characters, [](char32_t code) { return code < ' ' && code != '\n'; }, U'\ufffd');
    return EncodeUtf8(characters);
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, bool bold) { return MarkupReader(bold).Read(Printable(text)); }

void LabelWidget::SetLanguage(std::string tag) {
    // The counter is part of every label's Shape, so a change makes each one lay out anew when
    // next asked.
    if (std::exchange(language, tag) != tag) ++language_changes;
}

void LabelWidget::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

const std::string& LabelWidget::Text() {
    if (source) SetText(source());
    return text_;
}

std::vector<TextSpan> LabelWidget::Spans() {
    return markup ? ParseMarkup(Text(), bold) : std::vector<TextSpan>{{.text = Printable(Text()), .bold = bold}};
}

std::string LabelWidget::PlainText() {
    std::string plain;
    for (const TextSpan& span : Spans()) plain += span.text;
    return plain;
}

bool LabelWidget::Fits() const {
    // Tolerates rounding: a width of 200 accepts text up to 201. A size of 0 or less sets no
    // limit.
    constexpr float kSlack = 1.005f;
    const Vec2 text = layout_->Size();
    return (size.x <= 0 || text.x <= size.x * kSlack) && (size.y <= 0 || text.y <= size.y * kSlack);
}

TextLayout* LabelWidget::Layout() {
    // Text comes first because a changed source resets layout_, which the cache test below relies
    // on.
    if (Text().empty() || !Canvas::current) return nullptr;
    // Whatever else is to force a new layout must join Shape or reset layout_.
    const Shape shape{size, font_size, align, language_changes};
    if (layout_ && shape == shape_) return layout_.get();
    shape_ = shape;

    constexpr float kShrinkStep = 0.93f;
    const float smallest = font_size * smallest_share;
    TextRequest request{Spans(), font_size, wrap ? size.x : 0, align, 0, language};
    while (true) {
        request.outline = outline * request.size;
        layout_ = Canvas::current->LayOut(request);
        if (Fits()) return layout_.get();
        if (request.size <= smallest) break;
        // Wrapped text breaks anew at another size, so it shrinks in small steps. A single line
        // scales directly: 160 wide in 100 goes from size 20 to 12.5. The cap of 0.98 keeps the
        // loop moving when just the height is too large.
        const float step = wrap ? kShrinkStep : std::min(size.x > 0 ? size.x / layout_->Size().x : kShrinkStep, 0.98f);
        request.size = std::max(request.size * step, smallest);
    }
    if (cut && !request.spans.empty()) CutToFit(request);
    return layout_.get();
}

// The longest start of the last span that fits with the ellipsis, by halves.
void LabelWidget::CutToFit(TextRequest& request) {
    const std::u32string characters = DecodeUtf8(request.spans.back().text);
    const auto lay_out = [&](size_t count) {
        std::u32string start = characters.substr(0, count);
        while (!start.empty() && start.back() == U' ') start.pop_back();
        request.spans.back().text = EncodeUtf8(start + U'\u2026');
        layout_ = Canvas::current->LayOut(request);
        return Fits();
    };
    // The full length is already known not to fit. With 10 characters of which 6 fit, it tries 5,
    // 7 and 6.
    size_t fitting = 0, too_many = characters.size();
    while (too_many - fitting > 1) {
        const size_t count = (fitting + too_many) / 2;
        (lay_out(count) ? fitting : too_many) = count;
    }
    // The last try may have been one that failed, so the best is laid out again. At 0 the ellipsis
    // stands alone, whether it fits or not.
    lay_out(fitting);
}

Vec2 LabelWidget::TextSize() { return Layout() ? layout_->Size() : Vec2{}; }

bool LabelWidget::IsClipped() { return Layout() && (!Fits() || layout_->LacksGlyph()); }

Rect LabelWidget::Bounds() {
    // The box is that of the text, not of `size`. Alignment alone places it sideways: a centred
    // text 80 wide starts at -40.
    const Vec2 text = TextSize();
    const float left = align == Align::kLeft ? 0 : align == Align::kCentre ? -text.x / 2 : -text.x;
    return {left, -pivot.y * text.y, text.x, text.y};
}

// Costs no layout, so that the labels of a parked panel or a long list are never shaped for nothing.
bool LabelWidget::MayBeInView(const DrawState& state) const {
    // A generous guess of one font size per byte, taken to both sides to cover any alignment: 10
    // bytes at size 20 reach 200 each way.
    const Vec2 reach{size.x > 0 ? size.x : font_size * static_cast<float>(text_.size()),
                     size.y > 0 ? size.y : font_size * 8};
    return state.to_screen.BoundsOf({-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}).Overlaps(state.clip);
}

void LabelWidget::Draw(Canvas& canvas, const DrawState& state) {
    Color tint = color * state.tint;
    if (tint.a <= 0 || Text().empty() || !MayBeInView(state)) return;
    const Rect box = Bounds();
    if (!state.to_screen.BoundsOf(box).Overlaps(state.clip)) return;
    tint.a = Clamp01(tint.a);
    // The layout's y runs down and local y up, so it is flipped and hung from the top left corner
    // of the box.
    canvas.Draw(*layout_, state.to_screen * Affine{{1, 0}, {0, -1}, {box.x, box.Far()}}, tint);
}
