#pragma once

#include <string>
#include <vector>

class Json;

namespace wire {
class RequestObject;
}

// The part of the profile that is kept on the server, as short keys.
class CloudRecord {
public:
    // What purchases brought that no accepted save has carried yet, kept for each account.
    struct Unsaved {
        int coins = 0;
        int diamonds = 0;
        int champs_coins = 0;
    };

    // What the player owns on this device, and the purchases not saved yet. Whatever is laid over the profile
    // (a record from another computer, a guest's profile) takes none of it away.
    class Holdings {
    public:
        Holdings();
        // Gives back the perks, cards and items that were taken, and, where the currencies were replaced, adds
        // the unsaved purchases to them.
        void Restore(bool currencies_replaced) const;

    private:
        std::vector<int> perks_;
        std::vector<std::string> collections_;
        Unsaved unsaved_;
    };

    // Returns the purchases that the record carries.
    static Unsaved Write(wire::RequestObject& request);

    // A key that the record lacks, or whose value is unreadable, leaves the profile's value alone.
    static void Apply(const Json& record);

    // A purchase granted these amounts.
    static void KeepPurchase(const Unsaved& granted);
    // An accepted save carried these.
    static void Carried(const Unsaved& carried);
    static Unsaved NotSaved();
};
