#pragma once

#include <string>
#include <string_view>

// A SQLite file as opening it would recover it: the pages of each transaction that its write-ahead log holds whole
// are laid over the file's own. SQLite reads such a log only where it may write beside it (a lock, a shared-memory
// file), which a read-only folder forbids; reading the file alone would then show the player an older game.
// A missing or torn log counts up to its last whole transaction, as SQLite counts it.
std::string WithLoggedPages(std::string file, std::string_view log);
