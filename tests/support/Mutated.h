/*
 * Spoils a text for tests of parsers, drawing each choice from the caller's generator so that the
 * same seed repeats the result.
 */
#pragma once

#include <random>
#include <string>

// The text after a few random edits: bytes replaced, dropped, repeated or cut off.
inline std::string Mutated(std::string text, std::mt19937& random) {
    constexpr std::string_view kTelling = "\"\\{}[]:,-.e09=/\n";
    // Makes one to three edits, and stops once the text is empty, where the modulo below would
    // divide by zero.
    for (int edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const size_t at = random() % text.size();
        switch (random() % 8) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, 1 + random() % 12); break;
            case 2: text.insert(at, text.substr(at, 1 + random() % 12)); break;
            case 3: text.insert(at, 1 + random() % 20, '9'); break;
            case 4: text[at] = static_cast<char>(random()); break;
            default: text[at] = kTelling[random() % kTelling.size()];
        }
    }
    return text;
}
