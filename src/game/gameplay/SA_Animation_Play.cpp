/*
 * Adds up frame time and, once it passes a randomly drawn wait, activates the listed objects,
 * starts again from zero and draws the next wait.
 */
#include "game/gameplay/SA_Animation_Play.h"

#include "game/frame/GControl.h"
#include "platform/Random.h"

void SA_Animation_Play::OnStart() { fRandomPlayTime = Random::Float(fRandomPlayMin, fRandomPlayMax); }

void SA_Animation_Play::OnFrame() {
    fRandomPlayDelay += GControl::deltaTime();
    if (fRandomPlayDelay <= fRandomPlayTime) return;
    fRandomPlayDelay = 0;
    for (Node* object : m_gameobjects) object->SetActive(true);
    fRandomPlayTime = Random::Float(fRandomPlayMin, fRandomPlayMax);
}
