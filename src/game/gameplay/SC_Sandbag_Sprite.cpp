/*
 * Tells the bag on the parent node, looked up at start, when its fly-off has ended.
 */
#include "game/gameplay/SC_Sandbag_Sprite.h"

#include "game/gameplay/SC_Sandbag.h"

void SC_Sandbag_Sprite::OnStart() { sandbag = GetNode().Parent()->Get<SC_Sandbag>(); }

void SC_Sandbag_Sprite::Flinch() { GetNode().Get<SpriteAnimator>()->Play(DB_Sandbag::ANIMATION_NAME_ACTION_2); }

void SC_Sandbag_Sprite::Gone() { sandbag->Gone(); }
