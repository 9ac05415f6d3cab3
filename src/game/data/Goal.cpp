/*
 * Judges a play against a goal and words that goal for the player. Both methods switch on the same
 * type numbers, so a new kind needs a case in each. A number outside the enum is never met and
 * reads as the bare count.
 */
#include "game/data/Goal.h"

#include "game/texts/TD.h"

namespace {

// Leaves out the part that is zero: 45 gives only seconds, 120 gives 2 minutes, and 90 gives 1
// minute and 30 seconds.
std::string TimeText(int total_seconds) {
    const TD& td = *TD::Ins();
    const std::string minutes = std::to_string(total_seconds / 60);
    const std::string seconds = std::to_string(total_seconds % 60);
    if (total_seconds < 60) return seconds + td.SECONDS;
    if (total_seconds % 60 == 0) return minutes + td.MINUTE;
    return minutes + td.MINUTE + " " + seconds + " " + td.SECONDS;
}

}  // namespace

bool Goal::IsMetBy(const Play& play) const {
    switch (type) {
        case kHits: return play.hits >= count;
        // A running total may only be passing through the number: 80 hits in mid-play can still
        // become 81, so the match counts only at the end.
        case kExactHits: return play.is_over && play.hits == count;
        case kCombo: return play.best_combo >= count;
        case kExactCombo: return play.is_over && play.best_combo == count;
        case kCoins: return play.coins >= count;
        case kExactCoins: return play.coins == count;
        case kSeconds: return play.seconds >= count;
        case kExactSeconds: return play.seconds == count;
        // An unset type, such as the -1 of a cleared quest, ends here.
        default: return false;
    }
}

std::string Goal::Text() const {
    const TD& td = *TD::Ins();
    const std::string number = std::to_string(count);
    switch (type) {
        case kHits: return number + " " + td.HIT + " " + td.QUEST_NEED_MORE_THAN;
        case kExactHits: return number + " " + td.HIT + " " + td.QUEST_NEED_EXACT_FINISH;
        case kCombo: return number + " " + td.COMBO + " " + td.QUEST_NEED_MORE_THAN;
        case kExactCombo: return number + " " + td.COMBO + " " + td.QUEST_NEED_EXACT_FINISH;
        case kCoins:
        case kExactCoins: return number + " " + td.COIN + " " + td.QUEST_NEED_MORE_THAN_WITH_JUST_ONE_STAGE;
        case kSeconds: return TimeText(count) + " " + td.QUEST_NEED_ALIVE_MORE_THAN;
        case kExactSeconds: return TimeText(count) + " " + td.QUEST_NEED_ALIVE_EAXCT;
        default: return number;
    }
}
