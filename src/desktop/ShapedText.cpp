#include "desktop/ShapedText.h"

#include <pango/pangocairo.h>

#include <string_view>

namespace {

// Every text is shaped at this one size and scaled, so each font is opened once.
constexpr float kShapingSize = 64;
constexpr float kPangoUnitsPerEm = kShapingSize * PANGO_SCALE;
// Puts the middle of a capital in the middle of its line.
constexpr float kBaseline = kLineHeight / 2 + 0.36f;
// In ems: stacked Thai and Vietnamese marks reach out of their line.
constexpr Vec2 kOverhang{0.15f, 0.3f};
constexpr float kSubscriptScale = 0.75f;
constexpr int kLargestPicture = 4096;

const char* FamiliesFor(std::string_view language) {
    if (language.starts_with("ja")) return "Noto Sans,Noto Sans CJK JP,Noto Sans Thai";
    if (language.starts_with("zh-Hant") || language.starts_with("zh-TW"))
        return "Noto Sans,Noto Sans CJK TC,Noto Sans Thai";
    if (language.starts_with("zh")) return "Noto Sans,Noto Sans CJK SC,Noto Sans Thai";
    return "Noto Sans,Noto Sans CJK KR,Noto Sans Thai";
}

void Apply(PangoAttrList* list, PangoAttribute* attribute, size_t start, size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

void StyleSpan(PangoAttrList* list, const TextSpan& span, size_t start) {
    const auto apply = [&](PangoAttribute* attribute) { Apply(list, attribute, start, start + span.text.size()); };
    const auto wide = [](float channel) { return static_cast<guint16>(Clamp01(channel) * 65535); };
    apply(pango_attr_foreground_new(wide(span.color.r), wide(span.color.g), wide(span.color.b)));
    if (span.bold) apply(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.struck) apply(pango_attr_strikethrough_new(true));
    if (span.subscript) apply(pango_attr_scale_new(kSubscriptScale));
}

// Pango would break Korean between any two syllables, but it reads better broken at its blanks.
void KeepWordsWhole(PangoAttrList* list, std::string_view text) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) Apply(list, pango_attr_allow_breaks_new(false), start, end);
        start = end + 1;
    }
}

// Nor should a Japanese loan word be broken, and each of those is a run of katakana.
void KeepKatakanaWhole(PangoAttrList* list, const std::string& text) {
    const auto is_katakana = [](const char* at) {
        return g_utf8_get_char(at) >= 0x30a1 && g_utf8_get_char(at) <= 0x30fc;
    };
    for (const char* at = text.c_str(); *at;) {
        const char* start = at;
        while (is_katakana(at)) at = g_utf8_next_char(at);
        if (at == start) {
            at = g_utf8_next_char(at);
        } else {
            Apply(list, pango_attr_allow_breaks_new(false), start - text.data(), at - text.data());
        }
    }
}

void SetContent(PangoLayout* layout, const TextRequest& request) {
    PangoAttrList* list = pango_attr_list_new();
    std::string text;
    for (const TextSpan& span : request.spans) {
        StyleSpan(list, span, text.size());
        text += span.text;
    }
    std::ranges::replace(text, '\0', ' ');
    const std::string language = request.language.empty() ? "en" : request.language;
    pango_attr_list_insert(list, pango_attr_language_new(pango_language_from_string(language.c_str())));
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    if (language.starts_with("ko")) KeepWordsWhole(list, text);
    if (language.starts_with("ja")) KeepKatakanaWhole(list, text);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void SetFont(PangoLayout* layout, std::string_view language) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, FamiliesFor(language));
    pango_font_description_set_absolute_size(font, kPangoUnitsPerEm);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Cairo paints premultiplied BGRA. Clear pixels take the outline's colour, so that stretching leaves no fringe.
void ToStraightRgba(std::vector<uint8_t>& bytes) {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3], blue = pixel[0], green = pixel[1], red = pixel[2];
        pixel[0] = static_cast<uint8_t>(alpha ? red * 255 / alpha : kTextOutline.r * 255);
        pixel[1] = static_cast<uint8_t>(alpha ? green * 255 / alpha : kTextOutline.g * 255);
        pixel[2] = static_cast<uint8_t>(alpha ? blue * 255 / alpha : kTextOutline.b * 255);
    }
}

}  // namespace

void ReleaseGObject::operator()(void* object) const { g_object_unref(object); }

Fonts::Fonts() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(Context(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(Context(), false);
    pango_context_set_language(Context(), pango_language_from_string("en"));
}

ShapedText::ShapedText(const Fonts& fonts, const TextRequest& request)
    : layout_(pango_layout_new(fonts.Context())), size_(std::max(request.size, 0.01f)), outline_(request.outline) {
    SetFont(layout_.get(), request.language);
    SetContent(layout_.get(), request);
    if (request.wrap_width > 0) {
        pango_layout_set_width(layout_.get(), TruncateToInt(request.wrap_width / size_ * kPangoUnitsPerEm));
    }
    PlaceLines(request.align);
}

Vec2 ShapedText::Size() const { return Vec2{width_, static_cast<float>(lines_.size()) * kLineHeight} * size_; }

bool ShapedText::LacksGlyph() const { return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0; }

void ShapedText::PlaceLines(Align align) {
    float baseline = kBaseline;
    for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle extents;
        pango_layout_line_get_extents(glyphs, nullptr, &extents);
        lines_.push_back({glyphs, {0, baseline}, static_cast<float>(extents.width) / kPangoUnitsPerEm});
        width_ = std::max(width_, lines_.back().width);
        baseline += kLineHeight;
    }
    const float share = align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5f : 1;
    for (Line& line : lines_) line.baseline_start.x = (width_ - line.width) * share;
}

ShapedText::Picture ShapedText::Paint(float pixels_per_unit) const {
    const Vec2 margin = (kOverhang * size_ + Vec2{outline_, outline_}) * pixels_per_unit;
    Picture picture{.origin = {std::ceil(margin.x), std::ceil(margin.y)}};
    const Vec2 extent = Size() * pixels_per_unit + picture.origin * 2;
    auto& [width, height, bytes] = picture.pixels;
    width = std::clamp(TruncateToInt(extent.x + 1), 1, kLargestPicture);
    height = std::clamp(TruncateToInt(extent.y + 1), 1, kLargestPicture);
    bytes.resize(static_cast<size_t>(width) * height * 4);

    auto* surface = cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* pen = cairo_create(surface);
    const double scale = pixels_per_unit * size_ / kShapingSize;
    cairo_translate(pen, picture.origin.x, picture.origin.y);
    cairo_scale(pen, scale, scale);
    const auto for_each_line = [&](auto draw) {
        for (const Line& line : lines_) {
            cairo_move_to(pen, line.baseline_start.x * kShapingSize, line.baseline_start.y * kShapingSize);
            draw(pen, line.glyphs);
        }
    };
    if (outline_ > 0) {
        for_each_line(pango_cairo_layout_line_path);
        cairo_set_source_rgb(pen, kTextOutline.r, kTextOutline.g, kTextOutline.b);
        cairo_set_line_width(pen, 2 * outline_ / size_ * kShapingSize);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_set_tolerance(pen, 0.25);
        cairo_stroke(pen);
    }
    for_each_line(pango_cairo_show_layout_line);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    ToStraightRgba(bytes);
    return picture;
}
