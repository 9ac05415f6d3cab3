#include "desktop/ShapedText.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstring>
#include <list>
#include <string_view>
#include <unordered_map>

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
// A glyph is painted at a quarter pixel's precision: more would only fill the cache with near copies.
constexpr int kPhases = 4;
// The busiest plays with their menus paint about 0.6 MiB of glyphs, and all sixteen languages 5 MiB. This keeps what a
// play paints again and again; what a menu paints once it may paint again.
constexpr size_t kGlyphCacheBytes = size_t{512} << 10;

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
    constexpr std::array<uint8_t, 3> kClear{static_cast<uint8_t>(kTextOutline.r * 255),
                                            static_cast<uint8_t>(kTextOutline.g * 255),
                                            static_cast<uint8_t>(kTextOutline.b * 255)};
    // 2^32 / alpha, rounded up: multiplying by that and shifting divides any byte times 255 exactly, and much sooner.
    static constexpr auto kInverses = [] {
        std::array<uint64_t, 256> inverses{};
        for (uint64_t alpha = 1; alpha < inverses.size(); ++alpha)
            inverses[alpha] = ((uint64_t{1} << 32) + alpha - 1) / alpha;
        return inverses;
    }();
    const auto straighten = [&](uint8_t* pixel) {
        const int alpha = pixel[3], blue = pixel[0], green = pixel[1], red = pixel[2];
        if (alpha == 0) {
            std::ranges::copy(kClear, pixel);
        } else if (alpha == 255) {  // what the sum below comes to
            pixel[0] = static_cast<uint8_t>(red);
            pixel[2] = static_cast<uint8_t>(blue);
        } else {
            const auto unpremultiply = [inverse = kInverses[alpha]](int channel) {
                return static_cast<uint8_t>(static_cast<uint64_t>(channel * 255) * inverse >> 32);
            };
            pixel[0] = unpremultiply(red);
            pixel[1] = unpremultiply(green);
            pixel[2] = unpremultiply(blue);
        }
    };
    uint8_t *pixel = bytes.data(), *const end = pixel + bytes.size();
#ifdef __SSE2__
    // Most of a text's picture is clear or opaque: four pixels that are all one or the other go at once.
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000)), zero = _mm_setzero_si128();
    const __m128i clear = _mm_set1_epi32(kClear[0] | kClear[1] << 8 | kClear[2] << 16);
    const __m128i green_and_alpha = _mm_set1_epi32(static_cast<int>(0xff00ff00)), low = _mm_set1_epi32(0xff);
    for (; end - pixel >= 16; pixel += 16) {
        auto* at = reinterpret_cast<__m128i*>(pixel);
        const __m128i four = _mm_loadu_si128(at), alpha = _mm_and_si128(four, alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) {
            _mm_storeu_si128(at, clear);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xffff) {
            const __m128i red = _mm_and_si128(_mm_srli_epi32(four, 16), low);
            const __m128i blue = _mm_slli_epi32(_mm_and_si128(four, low), 16);
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(four, green_and_alpha), _mm_or_si128(red, blue)));
        } else {
            for (int i = 0; i < 4; ++i) straighten(pixel + 4 * i);
        }
    }
#endif
    for (; pixel != end; pixel += 4) straighten(pixel);
}

// In BGR, as cairo turns a colour into bytes.
using Bgr = std::array<uint8_t, 3>;

uint8_t ToByte(double channel) { return static_cast<uint8_t>(static_cast<uint16_t>(channel * 65535 + 0.5) >> 8); }

Bgr ToBgr(Color color) { return {ToByte(color.b), ToByte(color.g), ToByte(color.r)}; }

// a * b / 255, rounded.
uint8_t Multiply(int a, int b) {
    const int product = a * b + 0x80;
    return static_cast<uint8_t>(((product >> 8) + product) >> 8);
}

const PangoColor* ForegroundOf(const PangoGlyphItem* run) {
    for (GSList* item = run->item->analysis.extra_attrs; item; item = item->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(item->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND)
            return &reinterpret_cast<const PangoAttrColor*>(attribute)->color;
    }
    return nullptr;
}

// Whether the run is nothing but outline glyphs in one colour, which is all that the glyph cache can paint.
bool IsPlain(const PangoGlyphItem* run) {
    for (GSList* item = run->item->analysis.extra_attrs; item; item = item->next) {
        switch (static_cast<const PangoAttribute*>(item->data)->klass->type) {
            case PANGO_ATTR_FOREGROUND:
            case PANGO_ATTR_ALLOW_BREAKS:
            case PANGO_ATTR_INSERT_HYPHENS: break;
            default: return false;  // a line through it, and the like
        }
    }
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(run->item->analysis.font));
    if (hb_ot_color_has_layers(face) || hb_ot_color_has_png(face) || hb_ot_color_has_svg(face)) return false;
    const std::span glyphs(run->glyphs->glyphs, static_cast<size_t>(run->glyphs->num_glyphs));
    const auto is_missing = [](const PangoGlyphInfo& glyph) { return (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0; };
    return ForegroundOf(run) && run->start_x_offset == 0 && run->end_x_offset == 0 &&
           std::ranges::none_of(glyphs, is_missing);
}

}  // namespace

// The glyphs painted lately, within a budget of bytes. Labels that change every frame, such as the play's clock and
// score, are mostly the same few glyphs at the same few places, and stroking those anew each time was dear.
class GlyphCache {
public:
    // How much of each pixel a glyph's outline or fill covers, as cairo paints it: `width` x `height`, with the top
    // left at (`left`, `top`) from the pixel of the glyph's origin.
    struct Mask {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint8_t> coverage;
    };
    struct Placed {
        const Mask& mask;
        int left, top;  // in the picture
    };

    // `scale` is pixels per font unit, `outline` the outline's width in font units or 0 for the fill, and (`x`, `y`)
    // where the glyph's origin falls in the picture. That is in doubles, for a fill rounds to a pixel as cairo's does.
    Placed Find(PangoFont* font, PangoGlyph glyph, float scale, float outline, double x, double y);
    size_t Painted() const { return painted_; }  // ever

private:
    struct Key {
        PangoFont* font;
        PangoGlyph glyph;
        float scale, outline;
        int phase;  // in quarter pixels, kPhases * x + y
        bool operator==(const Key&) const = default;
    };
    struct HashKey {
        size_t operator()(const Key& key) const {
            size_t hash = std::hash<const void*>()(key.font);
            for (const size_t part : {std::hash<PangoGlyph>()(key.glyph), std::hash<float>()(key.scale),
                                      std::hash<float>()(key.outline), std::hash<int>()(key.phase)})
                hash = hash * 31 + part;
            return hash;
        }
    };
    struct Entry {
        Key key;
        std::unique_ptr<PangoFont, ReleaseGObject> font;  // held, so that no other font takes its address
        Mask mask;
        // With what the list and the index hold for it.
        size_t Bytes() const { return sizeof(Entry) + sizeof(Key) + 4 * sizeof(void*) + mask.coverage.size(); }
    };

    std::list<Entry> entries_;  // the latest used first
    std::unordered_map<Key, std::list<Entry>::iterator, HashKey> index_;
    size_t bytes_ = 0;
    size_t painted_ = 0;
};

namespace {

// Cairo strokes an outline where it falls, but puts a fill on the nearest whole pixel.
GlyphCache::Mask PaintGlyph(PangoFont* font, PangoGlyph glyph, double scale, double outline, Vec2 phase) {
    cairo_scaled_font_t* shapes = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    cairo_glyph_t at{glyph, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(shapes, &at, 1, &ink);
    if (ink.width <= 0 || ink.height <= 0) return {};
    // Half the stroke, and room for antialiasing.
    const double reach = outline / 2 * scale + 2;
    GlyphCache::Mask mask{.left = static_cast<int>(std::floor(phase.x + ink.x_bearing * scale - reach)),
                          .top = static_cast<int>(std::floor(phase.y + ink.y_bearing * scale - reach))};
    mask.width = static_cast<int>(std::ceil(phase.x + (ink.x_bearing + ink.width) * scale + reach)) - mask.left;
    mask.height = static_cast<int>(std::ceil(phase.y + (ink.y_bearing + ink.height) * scale + reach)) - mask.top;

    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height);
    cairo_t* pen = cairo_create(surface);
    cairo_translate(pen, phase.x - mask.left, phase.y - mask.top);
    cairo_scale(pen, scale, scale);
    cairo_set_scaled_font(pen, shapes);
    if (outline > 0) {
        cairo_glyph_path(pen, &at, 1);
        cairo_set_line_width(pen, outline);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_set_tolerance(pen, 0.25);
        cairo_stroke(pen);
    } else {
        cairo_show_glyphs(pen, &at, 1);
    }
    cairo_destroy(pen);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* row = cairo_image_surface_get_data(surface);
    mask.coverage.resize(static_cast<size_t>(mask.width) * mask.height);
    for (auto into = mask.coverage.begin(); into != mask.coverage.end(); into += mask.width, row += stride)
        std::copy_n(row, mask.width, into);
    cairo_surface_destroy(surface);
    return mask;
}

// Lays a mask in one colour over premultiplied BGRA, as cairo's OVER does; what falls outside is cut off.
void Composite(Pixels& pixels, const GlyphCache::Placed& glyph, Bgr color) {
    const auto& [mask, x, y] = glyph;
    const int left = std::max(0, -x), right = std::min(mask.width, pixels.width - x);
    const int top = std::max(0, -y), bottom = std::min(mask.height, pixels.height - y);
    if (left >= right || top >= bottom) return;
#ifdef __SSE2__
    // The same sums as below, two pixels at a time in 16-bit lanes, where nothing overflows: a clear pixel comes out
    // as it was (a * 255 / 255 is a) and a full one in the colour.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(255);
    const __m128i source = _mm_setr_epi16(color[0], color[1], color[2], 255, color[0], color[1], color[2], 255);
    const auto multiply = [&](__m128i a, __m128i b) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(a, b), half);
        return _mm_srli_epi16(_mm_add_epi16(_mm_srli_epi16(product, 8), product), 8);
    };
#endif
    for (int row = top; row < bottom; ++row) {
        const uint8_t* coverage = &mask.coverage[static_cast<size_t>(row) * mask.width];
        uint8_t* pixel = &pixels.rgba[(static_cast<size_t>(y + row) * pixels.width + x + left) * 4];
        int column = left;
#ifdef __SSE2__
        for (; column + 2 <= right; column += 2, pixel += 8) {
            uint16_t pair;
            std::memcpy(&pair, coverage + column, sizeof(pair));
            if (pair == 0) continue;
            __m128i alpha = _mm_cvtsi32_si128(pair);
            alpha = _mm_unpacklo_epi8(alpha, alpha);
            alpha = _mm_unpacklo_epi8(_mm_unpacklo_epi16(alpha, alpha), zero);
            const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel)), zero);
            const __m128i mixed = _mm_add_epi16(multiply(source, alpha), multiply(under, _mm_sub_epi16(full, alpha)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(mixed, mixed));
        }
#endif
        for (; column < right; ++column, pixel += 4) {
            const int alpha = coverage[column];
            if (alpha == 0) continue;
            if (alpha == 255) {
                std::copy(color.begin(), color.end(), pixel);
                pixel[3] = 255;
                continue;
            }
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = Multiply(color[channel], alpha) + Multiply(pixel[channel], 255 - alpha);
            pixel[3] = static_cast<uint8_t>(alpha + Multiply(pixel[3], 255 - alpha));
        }
    }
}

}  // namespace

GlyphCache::Placed GlyphCache::Find(PangoFont* font, PangoGlyph glyph, float scale, float outline, double x, double y) {
    // The pixel that the origin falls in, and the quarter of it. A fill has only the one phase.
    const int phases = outline > 0 ? kPhases : 1;
    const auto split = [phases](double at) {
        const double quarters = std::floor(at * phases + 0.5), pixel = std::floor(quarters / phases);
        return std::pair{static_cast<int>(pixel), static_cast<int>(quarters - pixel * phases)};
    };
    const auto [pixel_x, phase_x] = split(x);
    const auto [pixel_y, phase_y] = split(y);
    const Key key{font, glyph, scale, outline, phase_x * kPhases + phase_y};
    auto found = index_.find(key);
    if (found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
    } else {
        const Vec2 phase = Vec2{static_cast<float>(phase_x), static_cast<float>(phase_y)} * (1.0f / phases);
        entries_.push_front({key, {}, PaintGlyph(font, glyph, scale, outline, phase)});
        ++painted_;
        entries_.front().font.reset(static_cast<PangoFont*>(g_object_ref(font)));
        found = index_.emplace(key, entries_.begin()).first;
        bytes_ += entries_.front().Bytes();
        // The newest stays, even were it larger than the budget.
        while (bytes_ > kGlyphCacheBytes && entries_.size() > 1) {
            bytes_ -= entries_.back().Bytes();
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }
    const Mask& mask = found->second->mask;
    return {mask, pixel_x + mask.left, pixel_y + mask.top};
}

void ReleaseGObject::operator()(void* object) const { g_object_unref(object); }

Fonts::Fonts()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      glyphs_(std::make_unique<GlyphCache>()) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(Context(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(Context(), false);
    pango_context_set_language(Context(), pango_language_from_string("en"));
}

Fonts::~Fonts() = default;

size_t Fonts::GlyphsPainted() const { return glyphs_->Painted(); }

ShapedText::ShapedText(const Fonts& fonts, const TextRequest& request)
    : glyphs_(fonts.Glyphs()),
      layout_(pango_layout_new(fonts.Context())),
      size_(std::max(request.size, 0.01f)),
      outline_(request.outline) {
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
        for (GSList* run = glyphs->runs; run; run = run->next)
            plain_ = plain_ && IsPlain(static_cast<PangoGlyphItem*>(run->data));
        width_ = std::max(width_, lines_.back().width);
        baseline += kLineHeight;
    }
    const float share = align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5f : 1;
    for (Line& line : lines_) line.baseline_start.x = (width_ - line.width) * share;
}

ShapedText::Picture ShapedText::Paint(float pixels_per_unit, Pen pen) const {
    const Vec2 margin = (kOverhang * size_ + Vec2{outline_, outline_}) * pixels_per_unit;
    Picture picture{.origin = {std::ceil(margin.x), std::ceil(margin.y)}};
    const Vec2 extent = Size() * pixels_per_unit + picture.origin * 2;
    auto& [width, height, bytes] = picture.pixels;
    width = std::clamp(TruncateToInt(extent.x + 1), 1, kLargestPicture);
    height = std::clamp(TruncateToInt(extent.y + 1), 1, kLargestPicture);
    bytes.resize(static_cast<size_t>(width) * height * 4);
    if (pen == Pen::kGlyphs && plain_) {
        PaintGlyphs(picture, pixels_per_unit);
    } else {
        PaintWithCairo(picture, pixels_per_unit);
    }
    ToStraightRgba(bytes);
    return picture;
}

void ShapedText::PaintWithCairo(Picture& picture, float pixels_per_unit) const {
    auto& [width, height, bytes] = picture.pixels;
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
}

// The same picture as cairo's but for the edges where glyphs overlap, in premultiplied BGRA: every outline first, so
// that none covers a neighbour's fill, then the fills.
void ShapedText::PaintGlyphs(Picture& picture, float pixels_per_unit) const {
    const float scale = pixels_per_unit * size_ / kShapingSize;
    // Where each glyph falls, reckoned by cairo's own arithmetic, step by step as Pango has it drawn, so that a fill
    // rounds to the same pixel. Cairo keeps the start of a line in 1/256 pixels, for one.
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* pen = cairo_create(surface);
    cairo_translate(pen, picture.origin.x, picture.origin.y);
    cairo_scale(pen, scale, scale);
    const auto for_each_glyph = [&](float outline, auto paint) {
        for (const Line& line : lines_) {
            cairo_move_to(pen, line.baseline_start.x * kShapingSize, line.baseline_start.y * kShapingSize);
            double left, baseline;
            cairo_get_current_point(pen, &left, &baseline);
            int run_x = 0;  // in Pango units, as the rest
            for (GSList* item = line.glyphs->runs; item; item = item->next) {
                const auto* run = static_cast<const PangoGlyphItem*>(item->data);
                const double run_left = left + static_cast<double>(run_x) / PANGO_SCALE;
                const double run_baseline = baseline + static_cast<double>(-run->y_offset) / PANGO_SCALE;
                int x = 0;
                for (const PangoGlyphInfo& glyph :
                     std::span(run->glyphs->glyphs, static_cast<size_t>(run->glyphs->num_glyphs))) {
                    if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                        double at_x = run_left + static_cast<double>(x + glyph.geometry.x_offset) / PANGO_SCALE;
                        double at_y = run_baseline + static_cast<double>(glyph.geometry.y_offset) / PANGO_SCALE;
                        cairo_user_to_device(pen, &at_x, &at_y);
                        paint(run, glyphs_.Find(run->item->analysis.font, glyph.glyph, scale, outline, at_x, at_y));
                    }
                    x += glyph.geometry.width;
                }
                run_x += x;
            }
        }
    };
    if (outline_ > 0) {
        const Bgr color = ToBgr(kTextOutline);
        for_each_glyph(
            2 * outline_ / size_ * kShapingSize,
            [&](const PangoGlyphItem*, const GlyphCache::Placed& glyph) { Composite(picture.pixels, glyph, color); });
    }
    for_each_glyph(0, [&](const PangoGlyphItem* run, const GlyphCache::Placed& glyph) {
        const PangoColor& color = *ForegroundOf(run);
        const auto byte = [](guint16 channel) { return static_cast<uint8_t>(channel >> 8); };
        Composite(picture.pixels, glyph, {byte(color.blue), byte(color.green), byte(color.red)});
    });
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
}
