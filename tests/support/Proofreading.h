#pragma once

#include <functional>
#include <string>

class Game;
class LabelWidget;
class Node;

// Switches the running game to each language in turn, and visits it there.
void InEveryLanguage(const std::function<void()>& visit);

// Expects that no label in view is cut off, lacks a glyph or still speaks the language before the last switch.
void Proofread(Game& game);

// Expects that no label below the node is cut off or lacks a glyph, whether it is in view or not.
void Proofread(const Node& screen);

// The same for one label with a text that it may be given.
void Proofread(LabelWidget& label, const std::string& text);
