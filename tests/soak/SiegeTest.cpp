// A hostile player throws everything at the real server and relay at once, from many connections. Then an
// honest game must still be served at once, two games must still meet, the database must be whole, and
// nobody else's account may have changed.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <set>

#include "app/ServerSetup.h"
#include "app/Setup.h"
#include "server/Database.h"
#include "soak/Dawdlers.h"
#include "soak/Hostility.h"
#include "support/RawDatagrams.h"
#include "support/RawHttp.h"
#include "support/RelayCrowd.h"
#include "support/ServerProgram.h"
#include "support/Tricklers.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Account = GameSpeech::Account;

constexpr int kRequests = 20'000;
constexpr int kDatagrams = 20'000;
constexpr int kAttackers = 8;            // threads, each from a loopback address of its own
constexpr int kDawdlers = 64;            // slow connections, all from one address
constexpr int kTricklingAddresses = 32;  // each with as many connections as the server lets an address have
constexpr int kBystanders = 3;
constexpr int kFloodingAddresses = 100;  // each asking the relay to connect 8 times a second, and never completing
constexpr std::chrono::milliseconds kPatience{15'000};
// An attacker stops sending when its answer is later than this, which is long for a request that is whole.
constexpr std::chrono::milliseconds kAttackersHaste{20};
// Beyond this the siege gives up, and falls short of its counts.
constexpr auto kMostTime = 3min;

constexpr char kStartCheck[] = "brakko_start_checker";
constexpr char kConfirm[] = "brakko_champs_match_confirm";

GameSpeech ConfiguredSpeech() {
    LoadConfiguration({});
    return GameSpeech(ConfiguredServer({}));
}

uint16_t PortOf(const std::string& url) { return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))); }

long ResidentKiB(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

std::string RowText(const server::Database::Row& row) {
    std::string text;
    for (const server::Database::Value& value : row.columns) {
        text += std::visit([](const auto& held) { return fmt::format("{}", held); },
                           value.index() == 0 ? server::Database::Value("NULL") : value) +
                '|';
    }
    return text + '\n';
}

// Every row of the server's that belongs to one of these accounts.
std::string RowsOf(const std::filesystem::path& file, const std::set<int64_t>& accounts) {
    server::Database database(file);
    std::string rows;
    for (const auto& table : database.Run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string name = table.Text(0);
        const auto columns = database.Run("SELECT name FROM pragma_table_info(?)", {name});
        for (const auto& row : database.Run(("SELECT * FROM " + name).c_str())) {
            bool belongs = false;
            for (size_t i = 0; i < columns.size(); ++i) {
                const std::string column = columns[i].Text(0);
                const bool names_account =
                    column == "account" || column == "recommender" || (name == "accounts" && column == "id");
                belongs |= names_account && accounts.contains(row.Int(i));
            }
            if (belongs) rows += name + ": " + RowText(row);
        }
    }
    return rows;
}

// The real programs, with the players who were there before the siege.
class Siege : public testing::Test {
protected:
    Siege() {
        for (int n = 1; n <= kBystanders; ++n) SetUpBystander(n);
        Ask(bystanders_[1], "brakko_recommendation_register", {{"rn", "Bystander 1"}});
        attacker_ = SignIn("foe", "Foe");
        Ask(attacker_, "brakko_champs_challenge");
        replayed_ = speech_.Posted(speech_.Signed(attacker_, kConfirm, {{"dp", "2"}}));
        honest_.Exchange(replayed_);
    }

    nlohmann::json Ask(const Account& account, const std::string& action, const GameSpeech::Keys& keys = {}) {
        const auto answer = honest_.Exchange(speech_.Posted(speech_.Signed(account, action, keys)));
        if (!answer) throw std::runtime_error(action + " had no answer");
        return speech_.Opened(answer->body).back();
    }

    Account SignIn(const std::string& uid, const std::string& nickname) {
        return {uid, Ask({uid}, kStartCheck, {{"nn", nickname}}).at("lk")};
    }

    // Something of everything on the server.
    void SetUpBystander(int n) {
        const std::string nickname = fmt::format("Bystander {}", n);
        const Account& bystander = bystanders_.emplace_back(SignIn(fmt::format("bystander-{}", n), nickname));
        GameSpeech::Keys record = FullRecord(std::to_string(n));
        record.emplace_back("nn", nickname);  // in place of the number
        Ask(bystander, "brakko_cloud_save_v2", record);
        for (int type = 1; type <= 4; ++type) {
            Ask(bystander, "brakko_ranking_put_v4", {{"t", std::to_string(type)}, {"s", std::to_string(100 + n)}});
        }
        Ask(bystander, "brakko_champs_challenge");
        Ask(bystander, kConfirm, {{"dp", "2"}});
    }

    std::string BystandersRows() const {
        server::Database database(program_.Data() / "server.db");
        std::set<int64_t> ids;
        for (const auto& row : database.Run("SELECT id FROM accounts WHERE nickname LIKE 'Bystander %'")) {
            ids.insert(row.Int(0));
        }
        EXPECT_EQ(std::ssize(ids), kBystanders);
        return RowsOf(program_.Data() / "server.db", ids);
    }

    // Returns how many it threw in time.
    int ThrowRequests(const Clock::time_point deadline) {
        std::vector<std::future<int>> attackers;
        for (int i = 0; i < kAttackers; ++i) {
            attackers.push_back(std::async(std::launch::async, [this, i, deadline] {
                const RawHttp http(fmt::format("127.0.0.{}", 20 + i), port_, kPatience, kAttackersHaste);
                Hostility hostility(speech_, {attacker_, replayed_, bystanders_[0].uid}, i);
                int thrown = 0;
                for (; thrown < kRequests / kAttackers && Clock::now() < deadline; ++thrown) {
                    http.Exchange(hostility.NextRequest());
                }
                return thrown;
            }));
        }
        int thrown = 0;
        for (auto& attacker : attackers) thrown += attacker.get();
        return thrown;
    }

    // In bursts that the relay's socket can take in.
    int ThrowDatagrams(const Clock::time_point deadline) {
        const RawDatagrams socket("127.0.0.1");
        Hostility hostility(speech_, {attacker_, replayed_, bystanders_[0].uid}, 99);
        int thrown = 0;
        for (; thrown < kDatagrams && Clock::now() < deadline; ++thrown) {
            socket.Send(rooms_, hostility.NextDatagram());
            if (thrown % 50 == 0) std::this_thread::sleep_for(1ms);
        }
        return thrown;
    }

    ServerProgram program_;
    const GameSpeech speech_ = ConfiguredSpeech();
    const uint16_t port_ = PortOf(program_.url);
    const wire::RoomAddress rooms_ = wire::RoomAddress::Parse(program_.rooms).value();
    const RawHttp honest_{"127.0.0.5", port_, kPatience};
    std::vector<Account> bystanders_;
    Account attacker_;
    std::string replayed_;
};

TEST_F(Siege, LeavesTheServerWholeAndEveryoneElseAsTheyWere) {
    const std::string rows_before = BystandersRows();
    ASSERT_FALSE(rows_before.empty());
    const long memory_before = ResidentKiB(program_.Id());

    const Dawdlers dawdlers(RawHttp("127.0.0.9", port_, kPatience), speech_.options().action_path, kDawdlers);
    const SpreadFlood flood(rooms_, kFloodingAddresses, 125ms, kMostTime);
    const Tricklers tricklers(port_, speech_.options().action_path, kTricklingAddresses,
                              server::HttpServer::kBounds.per_address);
    const auto start = Clock::now();
    auto datagrams = std::async(std::launch::async, [&] { return ThrowDatagrams(start + kMostTime); });
    const int requests = ThrowRequests(start + kMostTime);
    const std::chrono::duration<double> took = Clock::now() - start;
    EXPECT_EQ(requests, kRequests);
    EXPECT_EQ(datagrams.get(), kDatagrams);

    // Until the server has cut the crowd's connections at its reading time, and they have come again.
    const int crowd = kTricklingAddresses * server::HttpServer::kBounds.per_address;
    for (const auto until = Clock::now() + 30s; tricklers.opened < 2 * crowd && Clock::now() < until;) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(tricklers.opened, 2 * crowd);

    const auto asked = Clock::now();
    const Account newcomer = SignIn("newcomer", "Newcomer");
    const std::chrono::duration<double, std::milli> waited = Clock::now() - asked;
    EXPECT_FALSE(newcomer.session_key.empty());
    EXPECT_LT(waited, 2s) << "a start check waited behind the slow connections";
    const auto met = MeetingTime(rooms_, "127.0.0.2", "127.0.0.3", "ring", 5s);
    EXPECT_TRUE(met) << "two games did not meet within 5 s";

    // A page that lists the attacker, whatever its name now holds.
    const nlohmann::json page =
        Ask(bystanders_[2], "brakko_ranking_get_v4", {{"type", "1"}, {"t", "1"}, {"l", "50"}, {"nr", "0"}});
    EXPECT_EQ(page["RESULT"], "true");
    // Posted again and again from eight connections at once, the confirm scored its challenge only once.
    EXPECT_EQ(Ask(attacker_, kConfirm, {{"dp", "2"}})["s"], "1525");
    EXPECT_EQ(server::Database(program_.Data() / "server.db").First("PRAGMA integrity_check")->Text(0), "ok");
    EXPECT_EQ(BystandersRows(), rows_before);

    const long memory_after = ResidentKiB(program_.Id());
    fmt::print(
        "{} requests in {:.1f} s, {:.0f} a second, beside {} slow connections ({} opened in all) and bodies trickling "
        "from {} addresses ({} opened); {} datagrams\n",
        requests, took.count(), requests / took.count(), kDawdlers, dawdlers.opened.load(), kTricklingAddresses,
        tricklers.opened.load(), kDatagrams);
    fmt::print("a start check then took {:.1f} ms; the server's memory was {} KiB before and {} KiB after\n",
               waited.count(), memory_before, memory_after);
    if (met) {
        fmt::print("two games met after {:.1f} ms, beside {} requests to connect from {} addresses\n",
                   std::chrono::duration<double, std::milli>(*met).count(), flood.sent.load(), kFloodingAddresses);
    }
}

}  // namespace
