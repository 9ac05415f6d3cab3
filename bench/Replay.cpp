// One frame of the busiest play, its painter's calls recorded and then replayed, by turns in one process, through
// our software painter and through pixman, a library that a programmer might pick instead: so that the lead of the
// one over the other stays in view.

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Figures.h"
#include "Scenes.h"
#include "TheGame.h"
#include "app/Wiring.h"
#include "desktop/SoftwarePainter.h"
#include "game/gameplay/SC_PlayController.h"

namespace {

constexpr int kTurns = 300;
// More than the last level of cache holds: written over between frames, as the game's wait and other programs do.
constexpr size_t kCoolingBytes = 64 << 20;

// CPU time of the calling thread alone, so that time spent waiting or taken by other programs does
// not count. 2 s and 500000 ns give 2000.5.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Call {
    const Texture* texture;  // the game's own; null for a plain colour
    Quad quad;
    Rect clip;
};

// Hands the game's calls on to its painter, and keeps those of the frame.
class RecordingPainter final : public Painter {
public:
    explicit RecordingPainter(Painter& painter) : painter_(painter) {}

    Vec2 OutputSize() const override { return painter_.OutputSize(); }
    std::unique_ptr<Texture> MakeTexture(const Pixels& pixels, Filter filter) override {
        return painter_.MakeTexture(pixels, filter);
    }
    std::unique_ptr<Texture> LoadTexture(const std::filesystem::path& png, bool grey) override {
        return painter_.LoadTexture(png, grey);
    }
    void Clear() override {
        // A frame begins with Clear, so calls holds what was put since the last one.
        calls.clear();
        painter_.Clear();
    }
    void SetClip(Rect clip) override {
        // Put is not told the clip, so the latest one is kept here and stored with each call.
        clip_ = clip;
        painter_.SetClip(clip);
    }
    void Put(const Texture* texture, const Quad& quad) override {
        calls.push_back({texture, quad, clip_});
        painter_.Put(texture, quad);
    }
    Pixels Read() override { return painter_.Read(); }
    void Present() override { painter_.Present(); }

    std::vector<Call> calls;

private:
    Painter& painter_;
    Rect clip_;
};

// The frame with copies of its textures, which the game may let go, as both painters have them.
struct Frame {
    struct Sheet {
        int width, height;
        Painter::Filter filter;
        std::vector<Argb> argb;
        std::unique_ptr<Texture> ours;
        // The pixels that image points to, not a copy of them: resizing this while image lives
        // would leave it dangling.
        std::vector<uint32_t> premultiplied;
        pixman_image_t* image = nullptr;
    };
    struct Step {
        int sheet;  // or -1 for a plain colour
        Quad quad;
        Rect clip;
    };

    std::vector<Step> steps;
    std::vector<Sheet> sheets;
    Vec2 size;
};

// Draws one frame through a recording canvas, then turns the recorded calls into steps that refer
// to textures by number. The texels are copied, so the result stays valid when the play is over.
Frame Record(Game& game) {
    Wiring& wiring = game.GetWiring();
    // Throws std::bad_cast when the game runs on another painter, whose texels could not be read
    // back.
    auto& painter = dynamic_cast<SoftwarePainter&>(wiring.display.GetPainter());
    // Texts laid out in the frame keep the fonts, and the game keeps the texts: these live as long as the process.
    struct Recording {
        // The parameter hides the member of the same name, hence this->: the canvas must draw on
        // the recorder, not on the painter behind it. The recorder and the fonts are declared
        // first, so they exist by then.
        explicit Recording(Painter& painter) : painter(painter), canvas(this->painter, fonts) {}
        RecordingPainter painter;
        Fonts fonts;
        DesktopCanvas canvas;
    };
    static Recording& recording = *new Recording(painter);
    Canvas::current = &recording.canvas;
    recording.canvas.BeginFrame();
    wiring.Draw();  // its own canvas begins a frame too, but the game draws on the current one
    painter.Present();
    // Put back before anything else is drawn, or later frames would go on being recorded.
    Canvas::current = &wiring.display.GetCanvas();
    Frame frame{.size = painter.OutputSize()};
    std::map<const Texture*, int> sheets;
    for (const auto& [texture, quad, clip] : recording.painter.calls) {
        int sheet = -1;
        if (texture) {
            // A texture gets the next free number when first seen and keeps it: the textures A, B,
            // A become sheets 0, 1, 0.
            const auto [at, added] = sheets.try_emplace(texture, static_cast<int>(frame.sheets.size()));
            if (added) {
                const auto [width, height, filter, argb] = SoftwarePainter::TexelsOf(*texture);
                frame.sheets.push_back({width, height, filter, {argb.begin(), argb.end()}});
            }
            sheet = at->second;
        }
        frame.steps.push_back({sheet, quad, clip});
    }
    return frame;
}

// pixman expects colours already multiplied by their alpha. Adding 127 rounds the division to the
// nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100. At alpha 255 a channel
// stays as it is.
Argb Premultiply(Argb texel) {
    const Argb alpha = texel >> 24;
    const auto channel = [&](int shift) { return ((texel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Spreads 0 to 1 over pixman's 16 bits, so 0.5 becomes 32768. It does not multiply by alpha:
// callers pass colours that already are.
pixman_color_t ColorOf(Color color) {
    const auto channel = [](float value) { return static_cast<uint16_t>(std::lround(Clamp01(value) * 65535)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

class Ours {
public:
    // Unpacks each sheet's texels into bytes in the order R, G, B, A and makes a texture of this
    // painter's own from them. The textures are kept in the frame, which must outlive this object.
    explicit Ours(Frame& frame) : frame_(frame), painter_(frame.size, nullptr) {
        for (Frame::Sheet& sheet : frame.sheets) {
            Pixels pixels{sheet.width, sheet.height, std::vector<uint8_t>(sheet.argb.size() * 4)};
            for (size_t i = 0; i < sheet.argb.size(); ++i) {
                const Argb texel = sheet.argb[i];
                pixels.rgba[i * 4] = static_cast<uint8_t>(texel >> 16);
                pixels.rgba[i * 4 + 1] = static_cast<uint8_t>(texel >> 8);
                pixels.rgba[i * 4 + 2] = static_cast<uint8_t>(texel);
                pixels.rgba[i * 4 + 3] = static_cast<uint8_t>(texel >> 24);
            }
            sheet.ours = painter_.MakeTexture(pixels, sheet.filter);
        }
    }

    void Paint() {
        painter_.Clear();
        for (const auto& [sheet, quad, clip] : frame_.steps) {
            painter_.SetClip(clip);
            painter_.Put(sheet >= 0 ? frame_.sheets[sheet].ours.get() : nullptr, quad);
        }
        painter_.Present();
    }

    Pixels Read() { return painter_.Read(); }

private:
    Frame& frame_;
    SoftwarePainter painter_;
};

// Each quad is composited from its source rectangle, cut out of its sheet, through a transform of the quad.
class Pixman {
public:
    explicit Pixman(Frame& frame)
        : frame_(frame),
          width_(static_cast<int>(frame.size.x)),
          height_(static_cast<int>(frame.size.y)),
          output_(static_cast<size_t>(width_) * height_),
          target_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, output_.data(), width_ * 4)),
          white_(pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &kWhite, 4)),
          scratch_bits_(output_.size()),
          scratch_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, scratch_bits_.data(), width_ * 4)) {
        // The texels are in place before the image is made, since it takes the address of the
        // vector's data.
        for (Frame::Sheet& sheet : frame.sheets) {
            sheet.premultiplied.resize(sheet.argb.size());
            std::ranges::transform(sheet.argb, sheet.premultiplied.begin(), Premultiply);
            sheet.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, sheet.width, sheet.height,
                                                   sheet.premultiplied.data(), sheet.width * 4);
        }
    }
    ~Pixman() {
        // pixman frees the images only. The pixels were handed in and belong to the vectors.
        for (Frame::Sheet& sheet : frame_.sheets) pixman_image_unref(sheet.image);
        pixman_image_unref(white_);
        pixman_image_unref(target_);
        pixman_image_unref(scratch_);
    }

    void Paint() {
        std::ranges::fill(output_, 0);
        for (const Frame::Step& step : frame_.steps) Composite(step);
    }

    Pixels Read() const {
        Pixels pixels{width_, height_, std::vector<uint8_t>(output_.size() * 4)};
        for (size_t i = 0; i < output_.size(); ++i) {
            pixels.rgba[i * 4] = static_cast<uint8_t>(output_[i] >> 16);
            pixels.rgba[i * 4 + 1] = static_cast<uint8_t>(output_[i] >> 8);
            pixels.rgba[i * 4 + 2] = static_cast<uint8_t>(output_[i]);
            // Painting starts from transparent black, so the colours are already those over a
            // black ground, and the alpha left in output_ can be ignored.
            pixels.rgba[i * 4 + 3] = 255;
        }
        return pixels;
    }

private:
    // Not const, because pixman takes a pointer to writable pixels.
    static inline uint32_t kWhite = 0xffffffff;

    // Draws one step: cuts the source out of its sheet, works out the transform from the output
    // back to the cut, picks a filter and composites the part inside the clip, with a mask for the
    // tint.
    void Composite(const Frame::Step& step) {
        const Quad& quad = step.quad;
        Rect source = quad.source;
        pixman_image_t* sheet = white_;
        bool filtered = false;
        if (step.sheet >= 0) {
            const Frame::Sheet& of = frame_.sheets[step.sheet];
            sheet = of.image;
            filtered = of.filter == Painter::Filter::kLinear;
        } else {
            // A plain colour is the one white texel stretched over the quad and tinted, so it
            // takes the same path as a texture.
            source = {0, 0, 1, 1};
        }
        // The source rectangle alone, so that nothing around it on the sheet is sampled.
        const int left = static_cast<int>(std::floor(source.x)), top = static_cast<int>(std::floor(source.y));
        // Rounded outwards, so that texels covered in part are included: a source from 10.25 to
        // 14.25 is cut from 10 to 15.
        const int right = static_cast<int>(std::ceil(source.Right())),
                  bottom = static_cast<int>(std::ceil(source.Far()));
        const int stride = pixman_image_get_stride(sheet);
        // The stride is in bytes and the pointer steps by four of them. On a sheet 64 wide, row 2
        // and column 3 lie 2 * 64 + 3 = 131 texels in. The cut shares the sheet's memory and thus
        // keeps its stride.
        uint32_t* const bits = pixman_image_get_data(sheet) + static_cast<ptrdiff_t>(top) * (stride / 4) + left;
        pixman_image_t* cut = pixman_image_create_bits(PIXMAN_a8r8g8b8, right - left, bottom - top, bits, stride);

        // From the output's pixels to the cut's.
        const Vec2 origin = quad.corners[0], x_axis = quad.corners[1] - origin, y_axis = quad.corners[3] - origin;
        pixman_f_transform forward{};
        pixman_f_transform_init_identity(&forward);
        forward.m[0][0] = x_axis.x / source.w;
        forward.m[1][0] = x_axis.y / source.w;
        forward.m[0][1] = y_axis.x / source.h;
        forward.m[1][1] = y_axis.y / source.h;
        // Moves the origin back by the fraction that rounding added to the cut. With a source 100
        // wide at 10.25 and a quad 200 wide at 50, the scale is 2 and the offset 50 - 0.25 * 2 =
        // 49.5, so 0.25 in the cut lands on 50.
        forward.m[0][2] = origin.x - (source.x - left) * forward.m[0][0] - (source.y - top) * forward.m[0][1];
        forward.m[1][2] = origin.y - (source.x - left) * forward.m[1][0] - (source.y - top) * forward.m[1][1];
        pixman_f_transform backward{};
        // A quad squeezed to a line or a point has no inverse and covers nothing.
        if (!pixman_f_transform_invert(&backward, &forward)) {
            pixman_image_unref(cut);
            return;
        }
        pixman_transform transform{};
        pixman_transform_from_pixman_f_transform(&transform, &backward);
        // pixman asks for each output pixel where it lies in the source, hence the inverse.
        pixman_image_set_transform(cut, &transform);
        // The inner abs lets mirrored quads, with a scale of -1, count as unscaled too. These need
        // no blending of neighbours, so they take the cheaper filter.
        const bool one_to_one = std::abs(std::abs(forward.m[0][0]) - 1) < 1e-3 && std::abs(forward.m[1][0]) < 1e-3 &&
                                std::abs(std::abs(forward.m[1][1]) - 1) < 1e-3;
        pixman_image_set_filter(cut, filtered && !one_to_one ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr,
                                0);

        // The bounds of a turned quad are larger than the quad, but pixman reads transparent
        // outside the cut, so the spare corners leave the target alone.
        const Rect bounds = BoundsOf(quad.corners).Intersection(step.clip);
        const int x = static_cast<int>(std::floor(bounds.x)), y = static_cast<int>(std::floor(bounds.y));
        const int w = static_cast<int>(std::ceil(bounds.Right())) - x,
                  h = static_cast<int>(std::ceil(bounds.Far())) - y;
        const pixman_op_t op = quad.blend == Blend::kAdditive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
        const Color tint = quad.color;
        if (w > 0 && h > 0) {
            if (tint.r == 1 && tint.g == 1 && tint.b == 1) {
                // A tint of alpha only masks.
                pixman_image_t* mask = nullptr;
                if (tint.a < 1) {
                    const pixman_color_t alpha = ColorOf({tint.a, tint.a, tint.a, tint.a});
                    mask = pixman_image_create_solid_fill(&alpha);
                }
                // The source position is x, y as well, because the transform starts from output
                // coordinates.
                pixman_image_composite32(op, cut, mask, target_, x, y, 0, 0, x, y, w, h);
                if (mask) pixman_image_unref(mask);
            } else {
                // A coloured one multiplies every channel: first into a picture of the quad's bounds, then over.
                const pixman_color_t color = ColorOf({tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a});
                pixman_image_t* mask = pixman_image_create_solid_fill(&color);
                // Without this only the mask's alpha would be applied and the colour lost.
                pixman_image_set_component_alpha(mask, true);
                // SRC overwrites, so nothing of an earlier quad shows through from the scratch
                // picture.
                pixman_image_composite32(PIXMAN_OP_SRC, cut, mask, scratch_, x, y, 0, 0, 0, 0, w, h);
                pixman_image_composite32(op, scratch_, nullptr, target_, 0, 0, 0, 0, x, y, w, h);
                pixman_image_unref(mask);
            }
        }
        pixman_image_unref(cut);
    }

    Frame& frame_;
    int width_, height_;
    // Must stay above target_, as scratch_bits_ must above scratch_: members are initialised in
    // the order declared, and the images are given the address of these pixels.
    std::vector<uint32_t> output_;
    pixman_image_t* target_;
    pixman_image_t* white_;
    std::vector<uint32_t> scratch_bits_;  // for the quads of a coloured tint
    pixman_image_t* scratch_;
};

template <class Painting>
double Time(Painting& painting) {
    const double start = ThreadCpuMs();
    painting.Paint();
    return ThreadCpuMs() - start;
}

// Takes a copy, since nth_element reorders it. With an even count it is the upper of the middle
// two: 4, 1, 3, 2 give 3. The values must not be empty.
double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

}  // namespace

void ReplayBusiestFrame() {
    Game& game = TheGame();
    TrackBot bot = StartBusyPlay(game, {.mode = SC_PlayController::PLAY_MODE_JABJAB, .place = 3});
    PlayFor(game, bot, 1);
    Frame frame = Record(game);
    BackToMenu(game);

    // Both keep a reference to the frame and fill their own fields of its sheets. Declared after
    // it, they are destroyed before it.
    Ours ours(frame);
    Pixman pixman(frame);
    std::vector<double> our_times, pixman_times, our_cool_times, pixman_cool_times;
    std::vector<uint8_t> cooling(kCoolingBytes);
    const auto cool = [&] {
        for (uint8_t& byte : cooling) ++byte;
        // Nothing reads the bytes, so without these two calls the compiler could drop the writes.
        benchmark::DoNotOptimize(cooling.data());
        benchmark::ClobberMemory();
    };
    for (int turn = 0; turn < kTurns; ++turn) {
        // The two take turns, so that a change in the processor's speed during the run touches
        // both alike.
        our_times.push_back(Time(ours));
        pixman_times.push_back(Time(pixman));
        // Turns 0, 4 and so on to 296 make 75 cooled samples each. The caches are cooled before
        // either painter, or the second would find them warmed by the first.
        if (turn % 4 == 0) {
            cool();
            our_cool_times.push_back(Time(ours));
            cool();
            pixman_cool_times.push_back(Time(pixman));
        }
    }
    const Pixels mine = ours.Read(), theirs = pixman.Read();
    int off = 0;
    for (size_t i = 0; i < mine.rgba.size(); i += 4) {
        // Alpha is left out, and the break counts a pixel once however many channels differ. A
        // difference of 8 still passes, 9 does not.
        for (size_t channel = i; channel < i + 3; ++channel) {
            if (std::abs(mine.rgba[channel] - theirs.rgba[channel]) > 8) {
                ++off;
                break;
            }
        }
    }
    PrintFigure("quads", static_cast<double>(frame.steps.size()));
    PrintFigure("textures", static_cast<double>(frame.sheets.size()));
    PrintFigure("ours, ms", Median(our_times));
    PrintFigure("pixman, ms", Median(pixman_times));
    PrintFigure("pixman against ours", Median(pixman_times) / Median(our_times));
    PrintFigure("ours, caches cooled, ms", Median(our_cool_times));
    PrintFigure("pixman, caches cooled, ms", Median(pixman_cool_times));
    PrintFigure("pixels off by more than 8, %", 100.0 * off / (static_cast<double>(mine.rgba.size()) / 4));
}
