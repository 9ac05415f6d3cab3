/*
 * Instantiates a prefab by name under the UI root and scales it in x and y.
 */
#include "game/collection/Overlay.h"

#include "game/gameplay/UNIT.h"
#include "game/ui/UI_Controller.h"
#include "platform/Templates.h"

Node& OpenOverlay(const std::string& template_name, Vec2 scale) {
    Node& overlay = *Templates::Instantiate(UNIT::PATH_PREFAB + template_name, *UI_Controller::Ins()->GetUI_Root());
    overlay.scale = {scale.x, scale.y, 1};
    return overlay;
}
