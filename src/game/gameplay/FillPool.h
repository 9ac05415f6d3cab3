/*
 * Builds a vector of inactive copies in the order of their numbers, so the name "Coin" and a count
 * of 3 give Coin0, Coin1 and Coin2, and a count of 0 gives an empty pool.
 */
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/UNIT.h"
#include "platform/Templates.h"

// Hidden copies of a template under `parent`, numbered after `name`.
template <class T>
std::vector<Handle<T>> FillPool(const std::string& prefab, const std::string& name, int count, Node& parent) {
    std::vector<Handle<T>> pool;
    for (int i = 0; i < count; ++i) {
        T* copy = Templates::Instantiate<T>(UNIT::PATH_PREFAB + prefab, parent);
        copy->GetNode().name = name + std::to_string(i);
        copy->SetActive(false);
        pool.emplace_back(copy);
    }
    return pool;
}
