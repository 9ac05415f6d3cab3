#pragma once

class Json;

namespace wire {
class RequestObject;
}

// The part of the profile that is kept on the server, as short keys.
class CloudRecord {
public:
    static void Write(wire::RequestObject& request);

    // A key that the record lacks, or whose value is unreadable, leaves the profile's value alone.
    static void Apply(const Json& record);
};
