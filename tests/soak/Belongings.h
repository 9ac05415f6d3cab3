#pragma once

#include <map>
#include <string>

// Watches what every account on the device owns.
class Belongings {
public:
    // Throws when a balance is negative, or an item, a grade or a perk has gone since the last look.
    void Check();

private:
    void CheckAccount(const std::string& account, const std::string& heir);

    std::map<std::string, std::string> digits_;  // by preference key
};
