/*
 * Maps world space to the screen and draws rectangles of local space through that mapping.
 */
#include "platform/Drawable.h"

#include "platform/Assets.h"

// The world's origin lands in the middle of the screen, and y changes from up to down.
Affine WorldToScreen() { return {{1 / kWorldUnitsPerPixel, 0}, {0, -1 / kWorldUnitsPerPixel}, kScreenSize * 0.5f}; }

void DrawPatch(Canvas& canvas, const DrawState& state, const SpriteFrame* frame, Rect source, Rect local, Paint paint) {
    const Color color = paint.color * state.tint;
    // Tested before the texture is requested, so invisible patches never ask for one.
    if (color.a <= 0 || !state.to_screen.BoundsOf(local).Overlaps(state.clip)) return;
    const Texture* texture = frame ? frame->library->GetTexture(paint.grey || frame->library->all_grey) : nullptr;
    if (frame && !texture) return;

    const Affine& at = state.to_screen;
    // Local y points up, so the far edge takes the source's top row.
    canvas.Draw(texture, {{at({local.x, local.Far()}), at({local.Right(), local.Far()}), at({local.Right(), local.y}),
                           at({local.x, local.y})},
                          source,
                          {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)},
                          paint.blend});
}
