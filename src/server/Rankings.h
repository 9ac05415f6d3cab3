#pragma once

#include "server/Board.h"

namespace server {

// The caller's place on the ladder, which is given at first sight.
Standing EnrolInLadder(const Call& call);

// The page of the ladder around the caller, and the caller's own standing.
Reply LadderReply(const Call& call);

// Scores the random live matches whose losers never confirmed, once the wait for them is over.
void ScoreOverdueLosses(const Call& call);

}  // namespace server
