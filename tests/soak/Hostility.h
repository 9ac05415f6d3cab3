#pragma once

#include <random>
#include <string>

#include "support/GameSpeech.h"

// What a hostile player throws at the server and the relay, drawn at random: every kind of request or datagram
// that a sound server refuses, or takes without harm to anyone else.
class Hostility {
public:
    struct Targets {
        GameSpeech::Account attacker;  // signed in
        std::string replayed;          // a confirm that has scored the attacker's challenge, to post again and again
        std::string bystander_uid;     // someone else's, which the attacker has learned, without its session key
    };

    Hostility(const GameSpeech& speech, Targets targets, uint32_t seed)
        : speech_(speech), targets_(std::move(targets)), random_(seed) {}

    std::string NextRequest();
    std::string NextDatagram();

private:
    std::string MangledHttp();
    std::string Oversized();
    std::string BadEnvelope();
    std::string Forged();
    std::string ControlCharacters();
    std::string Replayed() { return targets_.replayed; }
    std::string OddHttp();

    std::string Valid(const std::string& action, const GameSpeech::Keys& keys = {}) const;
    std::string RandomBytes(size_t most);
    std::string ControlText();
    int Draw(int count) { return static_cast<int>(random_() % static_cast<uint32_t>(count)); }

    const GameSpeech& speech_;
    const Targets targets_;
    std::mt19937 random_;
};

// A record with every key that a cloud save needs, each holding the value.
GameSpeech::Keys FullRecord(const std::string& value);
