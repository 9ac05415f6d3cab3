#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace wire {

using RoomValue = std::variant<uint8_t, int32_t, float, std::string>;
using RoomValues = std::span<const RoomValue>;

// What a game and the relay tell each other: a kind, and the values listed beside it.
struct RoomPacket {
    enum class Kind : uint8_t {
        // From a game.
        kHello,    // application id, game version, the account's hash (wire::AccountHash) or "", 1 if the relay runs in
                   // it
        kAskTime,  // the game's own milliseconds
        kJoinRandomRoom,    //
        kCreateRoom,        //
        kJoinOrCreateRoom,  // name
        kCloseRoom,         //
        kCallOther,         // method, its arguments
        kCallBoth,          // method, its arguments
        kRaiseEvent,        // code, content

        // From the relay.
        kWelcome,            // the relay's milliseconds
        kFull,               //
        kTime,               // the milliseconds asked with, the relay's
        kJoined,             // own player id, the master's
        kRandomJoinFailed,   //
        kNamedJoinFailed,    //
        kPlayerLeft,         // the player id of the master from now on
        kCall,               // sender's player id, method, its arguments
        kEvent,              // code, content, sender's player id
        kOpponentRunsRelay,  //
    };

    static constexpr size_t kMaxBytes = 2048;

    // Nothing for bytes that are too many or malformed.
    static std::optional<RoomPacket> Decode(std::string_view bytes);
    std::string Encode() const;

    Kind kind;
    std::vector<RoomValue> values;

    bool operator==(const RoomPacket&) const = default;
};

// Calls the method with the values, unless they differ from its parameters in number or type.
template <class Object, class... Params>
void InvokeWith(Object& object, void (Object::*method)(Params...), RoomValues values) {
    if (values.size() != sizeof...(Params)) return;
    [&]<size_t... I>(std::index_sequence<I...>) {
        if ((std::holds_alternative<std::decay_t<Params>>(values[I]) && ...)) {
            (object.*method)(std::get<std::decay_t<Params>>(values[I])...);
        }
    }
    (std::index_sequence_for<Params...>{});
}

// Null when there is no such value, or it is of another type.
template <class T>
const T* ValueAt(RoomValues values, size_t index) {
    return index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
}

}  // namespace wire
