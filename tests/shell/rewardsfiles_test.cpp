// The rewards economy of a profile: its three files, transactions, purchases, sales, the
// ledger, and that a stopped or failed write never leaves the files disagreeing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "kivlib/platform/headless/headlessplatform.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/diskfull.h"
#include "tests/support/shell/stubgame.h"

namespace rewardsfiles_tests {

// A game with eleven triggers numbered 99 to 109, as a real game numbers them.
class TriggerGame : public dravo_test::StubGame {
public:
    TriggerGame() : StubGame("Trigger Game") {}
    int GetRewardValue(int trigger) override { return trigger >= 99 && trigger <= 109 ? Base(trigger) : 0; }
    int GetRewardTriggerCount() override { return 11; }
    bool GetRewardTrigger(int trigger, RewardTrigger* out) override {
        if (trigger < 99 || trigger > 109) return false;
        *out = RewardTrigger();
        out->m_nId = trigger;
        std::snprintf(out->m_szNameKey, sizeof out->m_szNameKey, "SID_GENERIC_EMPTY");
        std::snprintf(out->m_szDescKey, sizeof out->m_szDescKey, "SID_GENERIC_EMPTY");
        out->m_nBaseValue = Base(trigger);
        return true;
    }
    bool GetRewardTier(int* tier) override {
        *tier = 7;
        return true;
    }
    static int Base(int trigger) { return trigger == 99 ? 300 : 500; }
};

class RewardsShell : public Shell {
public:
    RewardsShell() : Shell(800, 600) {}
    bool AreRewardsEnabled() override { return true; }
    int GetNumberOfGames() override { return 1; }
    RoomInterface* GetRoomInterface(int game) override { return game == 0 ? &m_game : nullptr; }
    TriggerGame m_game;
};

class RewardsFilesTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell = new RewardsShell;
        dravo_test::Headless().m_boxes.Clear();
        m_player.Initialize(0, PLAYER_HUMAN);
        std::snprintf(m_player.m_szFileName, sizeof m_player.m_szFileName, "user3.log");
        ASSERT_NE(m_player.rewards, nullptr);
        ASSERT_TRUE(m_player.rewards->CreateFiles());
        ASSERT_TRUE(m_player.rewards->Load(&m_player));
    }
    void TearDown() override {
        dravo_test::Headless().m_boxes.Clear();
        delete m_shell;
        AppSandboxTest::TearDown();
    }
    std::string Bytes(const std::string& name) { return m_root.Read("user/user3/" + name); }
    Rewards& R() { return *m_player.rewards; }
    // The refusals shown so far.
    std::vector<std::string> Refusals() {
        std::vector<std::string> out;
        for (const auto& shown : dravo_test::Headless().m_boxes.GetShown()) out.push_back(shown.text);
        return out;
    }

    RewardsShell* m_shell = nullptr;
    Player m_player;
};

TEST_F(RewardsFilesTest, NewProfileFilesHaveTheirSizesAndAreEmpty) {
    const std::string checklist = Bytes("rchk3.log");
    ASSERT_EQ(checklist.size(), kChecklistFileSize);
    EXPECT_EQ(checklist.substr(0, 5), std::string("REWC\0", 5));
    EXPECT_EQ(checklist.find_first_not_of('\0', 5), std::string::npos);
    EXPECT_EQ(Bytes("rled3.log"), std::string("REWL\0", 5));
    const std::string decorations = Bytes("rspc3.log");
    ASSERT_EQ(decorations.size(), kDecorationFileSize);
    EXPECT_EQ(decorations.substr(0, 5), std::string("REWS\0", 5));
    EXPECT_EQ(decorations.find_first_not_of('\0', 5), std::string::npos);
}

TEST_F(RewardsFilesTest, MissingFilesAreMadeOnLoadAndANameWithoutDigitsOpensNothing) {
    std::filesystem::remove(UserDir() + "/user3/rchk3.log");
    std::filesystem::remove(UserDir() + "/user3/rspc3.log");
    Rewards again(&m_player);
    EXPECT_TRUE(again.Load(&m_player));
    EXPECT_EQ(Bytes("rchk3.log").size(), kChecklistFileSize);
    EXPECT_EQ(Bytes("rspc3.log").size(), kDecorationFileSize);

    Player nameless;
    nameless.Initialize(1, PLAYER_HUMAN);
    std::snprintf(nameless.m_szFileName, sizeof nameless.m_szFileName, "guest.bin");
    Rewards none(&nameless);
    EXPECT_FALSE(none.Load(&nameless));
    EXPECT_FALSE(none.AddTransaction(99, 1, false));
    EXPECT_FALSE(std::filesystem::exists(UserDir() + "/user"));
}

TEST_F(RewardsFilesTest, TriggersAndCatalogueItemsNeverShareACounter) {
    // The game's eleven triggers take counters 1 to 11 in id order; items sit above them all.
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(99), 1);
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(109), 11);
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(110), -1);
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(10000), kFirstCatalogCounter);
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(10222), REWARDS_CHECKLIST_SIZE - 1);
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(10223), -1);
    EXPECT_EQ(m_shell->GetRewardChecklistIndex(0), -1);
    EXPECT_EQ(m_shell->GetGameRewardIds(0).size(), 11u);
}

TEST_F(RewardsFilesTest, EarningATriggerTwice) {
    const int value = m_shell->GetRewardValue(99, false);
    EXPECT_EQ(value, 58);  // base 300 at tier 7
    ASSERT_TRUE(R().AddTransaction(99, 1, false));
    ASSERT_TRUE(R().AddTransaction(99, 1, false));
    EXPECT_EQ(R().GetChecklistCount(99), 2);
    EXPECT_EQ(R().GetBalance(), 2 * value);
    EXPECT_EQ(R().GetTotalEarned(), 2 * value);
    const std::vector<RewardsLedgerEntry> ledger = R().ReadLedger(1);
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1].m_nItem, 99);
    EXPECT_EQ(ledger[1].m_nAmount, value);
    EXPECT_EQ(Bytes("rled3.log").size(), 5u + 2 * 24);

    // A second object reads the same state back.
    Rewards again(&m_player);
    ASSERT_TRUE(again.Load(&m_player));
    EXPECT_EQ(again.GetBalance(), 2 * value);
    EXPECT_EQ(again.GetChecklistCount(99), 2);
}

TEST_F(RewardsFilesTest, PurchasesAndRefusals) {
    const int background = 10000;
    ASSERT_EQ(m_shell->GetRewardPrice(background), 65);
    R().rewBalance = 100;
    ASSERT_TRUE(R().Purchase(background));
    EXPECT_EQ(R().GetBalance(), 35);
    EXPECT_EQ(R().GetChecklistCount(background), 1);
    EXPECT_EQ(R().GetTotalEarned(), 0);
    EXPECT_EQ(R().ReadLedger(1).back().m_nAmount, -65);
    EXPECT_FALSE(R().Purchase(background));

    // A balance equal to the price is enough; one less is not.
    const int price = m_shell->GetRewardPrice(10001);
    R().rewBalance = price - 1;
    EXPECT_FALSE(R().Purchase(10001));
    R().rewBalance = price;
    EXPECT_TRUE(R().Purchase(10001));
    EXPECT_EQ(R().GetBalance(), 0);
    EXPECT_EQ(Refusals(),
              (std::vector<std::string>{"SID_SHELL_REWARDS_SOLDOUT", "SID_SHELL_REWARDS_TOOEXPENSIVE"}));

    // Decorations can be bought again and again, up to a hundred of them.
    R().rewBalance = 1000000;
    for (int i = 0; i < kMaxDecorations; ++i) ASSERT_TRUE(R().Purchase(10032)) << i;
    EXPECT_EQ(R().GetDecorationCount(), 100);
    EXPECT_EQ(R().GetChecklistCount(10032), 100);
    const int32_t before = R().GetBalance();
    EXPECT_FALSE(R().Purchase(10032));
    EXPECT_EQ(R().GetBalance(), before);
    EXPECT_EQ(Refusals().back(), "SID_SHELL_REWARDS_TOOMANYITEMS");
}

TEST_F(RewardsFilesTest, SellingMovesTheLaterRecordsDown) {
    R().rewBalance = 100000;
    const int items[5] = {10028, 10029, 10030, 10080, 10032};
    for (int item : items) ASSERT_TRUE(R().Purchase(item));
    const int32_t balance = R().GetBalance(), total = R().GetTotalEarned();
    ASSERT_TRUE(R().SellDecoration(2));
    EXPECT_EQ(R().GetDecorationCount(), 4);
    EXPECT_EQ(R().spaceMakerData[2].m_nItem, 10080);
    EXPECT_EQ(R().spaceMakerData[3].m_nItem, 10032);
    EXPECT_EQ(R().spaceMakerData[4].m_nItem, 0);
    const int half = m_shell->GetRewardPrice(10030) / 2;
    EXPECT_EQ(R().GetBalance(), balance + half);
    EXPECT_EQ(R().GetTotalEarned(), total + half);
    EXPECT_EQ(R().GetChecklistCount(10030), 1);  // a sale leaves the counter
    ASSERT_TRUE(R().SellDecoration(2));          // 10080 sells for nothing
    EXPECT_EQ(R().GetBalance(), balance + half);
    // The decoration file holds what memory holds.
    Rewards again(&m_player);
    ASSERT_TRUE(again.Load(&m_player));
    EXPECT_EQ(again.GetDecorationCount(), 3);
    EXPECT_EQ(again.spaceMakerData[2].m_nItem, 10032);
}

TEST_F(RewardsFilesTest, APlacedPlaqueDecorationIsTheSeatsPlaque) {
    R().rewBalance = 100000;
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, false), 0);
    ASSERT_TRUE(R().Purchase(10030));
    ASSERT_TRUE(R().Purchase(10150));
    ASSERT_TRUE(R().Purchase(10164));
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, false), 0) << "bought, not placed";
    R().spaceMakerData[0].m_bPlaced = 1;
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, false), 0) << "not a plaque";
    // The first placed plaque counts, with its highlighted picture next to it.
    R().spaceMakerData[2].m_bPlaced = 1;
    R().spaceMakerData[1].m_bPlaced = 1;
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, false), 2600704);
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, true), 2600705);
    // The large plaque has no highlighted picture of its own.
    R().spaceMakerData[1].m_bPlaced = 0;
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, false), 2600716);
    EXPECT_EQ(m_shell->GetRewardPlaqueView(&m_player, true), 2600716);
    EXPECT_EQ(m_shell->GetRewardPlaqueView(nullptr, false), 0);
}

TEST_F(RewardsFilesTest, ValueOfATrigger) {
    struct Case {
        int scaled, base, tier, expected;
    };
    const Case cases[] = {
        {300, 300, 7, 58},    // 41000 / 100 / 7
        {875, 700, 6, 1346},  // 646200 x 1.25 / 100 / 6
        {100, 0, 1, 0},       // no base, no reward
        {90, 5000, 1, 233},   // past the table: its last band, 1298800 x 0.018
        {1, 1040, 20, 1},     // worth something: at least 1
    };
    for (const Case& c : cases) EXPECT_EQ(ScaleRewardValue(c.scaled, c.base, c.tier), c.expected) << c.base;
}

TEST_F(RewardsFilesTest, LedgerReadsTheNewestEntries) {
    std::string ledger("REWL\0", 5);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 2500; ++i) {
        RewardsLedgerEntry entry;
        entry.m_nItem = 99;
        entry.m_tTime = i;
        entry.m_nAmount = i;
        Rewards::EncodeLedgerEntry(bytes, entry);
    }
    ledger.append(bytes.begin(), bytes.end());
    m_root.Write("user/user3/rled3.log", ledger);
    const std::vector<RewardsLedgerEntry> newest = R().ReadLedger(100);
    ASSERT_EQ(newest.size(), 2000u);
    EXPECT_EQ(newest.front().m_tTime, 500);
    EXPECT_EQ(newest.back().m_tTime, 2499);
    EXPECT_EQ(R().ReadLedger(1).size(), 20u);
}

TEST_F(RewardsFilesTest, LedgerRowsSortByTheirKeys) {
    auto row = [](int64_t time, const char* text, int amount) {
        RewardsLedgerRow r;
        r.time = time;
        std::snprintf(r.text, sizeof r.text, "%s", text);
        r.amount = amount;
        return r;
    };
    std::vector<RewardsLedgerRow> rows = {row(3, "b", 50), row(1, "c", 50), row(2, "a", 90), row(4, "a", 50)};
    Rewards::SortLedgerRows(rows, 2, true);  // amount descending, then date descending
    EXPECT_EQ(rows[0].time, 2);
    EXPECT_EQ(rows[1].time, 4);
    EXPECT_EQ(rows[2].time, 3);
    EXPECT_EQ(rows[3].time, 1);
    Rewards::SortLedgerRows(rows, 1, false);  // description, then date
    EXPECT_EQ(rows[0].time, 2);
    EXPECT_EQ(rows[1].time, 4);
    EXPECT_EQ(rows[3].time, 1);
    EXPECT_TRUE(Rewards::CompareLedgerRows(rows[0], rows[0], 0, 1, 2, false));
}

TEST_F(RewardsFilesTest, AFailedWriteChangesNothing) {
    ASSERT_TRUE(R().AddTransaction(99, 1, false));
    const std::string checklist = Bytes("rchk3.log"), ledger = Bytes("rled3.log");
    const int32_t balance = R().GetBalance();
    {
        // Room for the short ledger, not for the checklist: the ledger's entry is taken back.
        DiskFull full(1000);
        EXPECT_FALSE(R().AddTransaction(99, 1, false));
    }
    EXPECT_EQ(R().GetBalance(), balance);
    EXPECT_EQ(R().GetChecklistCount(99), 1);
    EXPECT_EQ(Bytes("rchk3.log"), checklist);
    EXPECT_EQ(Bytes("rled3.log"), ledger);
    // A purchase that fails keeps the money and the decoration list.
    R().rewBalance = 0;
    EXPECT_FALSE(R().AddTransaction(10032, 0, true));  // would go below zero
    R().rewBalance = 1000;
    {
        DiskFull full(1000);
        EXPECT_FALSE(R().Purchase(10032));
    }
    EXPECT_EQ(R().GetDecorationCount(), 0);
    EXPECT_EQ(R().GetBalance(), 1000);
    EXPECT_EQ(Bytes("rled3.log"), ledger);
}

// A profile made while rewards were off has no reward folder: the first reward makes it with
// its files. A folder that cannot be made is reported once, however often the files are wanted.
TEST_F(RewardsFilesTest, AMissingRewardFolderIsMadeAndOneThatCannotBeIsReportedOnce) {
    Player later;
    later.Initialize(1, PLAYER_HUMAN);
    std::snprintf(later.m_szFileName, sizeof later.m_szFileName, "user5.log");
    ASSERT_FALSE(std::filesystem::exists(UserDir() + "/user5"));
    ASSERT_TRUE(later.rewards->AddTransaction(99, 1, false));
    EXPECT_EQ(later.rewards->GetChecklistCount(99), 1);
    EXPECT_EQ(m_root.Read("user/user5/rled5.log").size(), 5u + 24);
    EXPECT_EQ(m_root.Read("user/user5/rchk5.log").size(), kChecklistFileSize);
    EXPECT_TRUE(Refusals().empty());

    Player blocked;
    blocked.Initialize(2, PLAYER_HUMAN);
    std::snprintf(blocked.m_szFileName, sizeof blocked.m_szFileName, "user6.log");
    m_root.Write("user/user6", "a file where the folder goes");
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(blocked.rewards->Load(&blocked));
        EXPECT_FALSE(blocked.rewards->AddTransaction(99, 1, false));
    }
    const std::vector<std::string> shown = Refusals();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("SID_SHELL_WRITEFAILED_FORMAT"), std::string::npos);
}

TEST_F(RewardsFilesTest, StoredNumbersNeverOverflow) {
    // A checklist with one number changed: below zero is refused whole; the top of 32 bits
    // is read, and no transaction takes any number past it.
    auto checklist = [&](size_t at, uint32_t value) {
        std::string bytes = Bytes("rchk3.log");
        std::memcpy(&bytes[at], &value, 4);
        m_root.Write("user/user3/rchk3.log", bytes);
    };
    const size_t kBalance = 5, kTotal = 9, kTriggerCounter = 13 + 4 * 1,
                 kItemCounter = 13 + 4 * kFirstCatalogCounter;
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        bool loads;
    };
    const Case cases[] = {
        {"negative balance", kBalance, 0x80000000u, false},
        {"negative total", kTotal, 0xFFFFFFFFu, false},
        {"negative counter", kItemCounter, 0xFFFFFFF0u, false},
        {"balance at the top", kBalance, 0x7FFFFFFFu, true},
        {"total at the top", kTotal, 0x7FFFFFFFu, true},
        {"counter at the top", kTriggerCounter, 0x7FFFFFFFu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checklist(c.at, c.value);
        Rewards rewards(&m_player);
        rewards.rewBalance = 77;
        ASSERT_EQ(rewards.Load(&m_player), c.loads);
        if (!c.loads) {
            EXPECT_EQ(rewards.GetBalance(), 77) << "a refused checklist changes nothing";
        } else {
            // Earning the trigger would take a number past 32 bits: refused, nothing written.
            const std::string before = Bytes("rchk3.log"), ledger = Bytes("rled3.log");
            EXPECT_FALSE(rewards.AddTransaction(99, 1, false));
            EXPECT_EQ(Bytes("rchk3.log"), before);
            EXPECT_EQ(Bytes("rled3.log"), ledger);
            // Spending from the top is no overflow.
            if (c.at == kBalance) {
                EXPECT_TRUE(rewards.Purchase(10000));
            }
        }
        checklist(c.at, 0);
    }
    // Added in memory, the balance stops at the top instead of wrapping.
    R().rewBalance = INT32_MAX - 5;
    R().AddToBalance(100);
    EXPECT_EQ(R().GetBalance(), INT32_MAX);
    EXPECT_EQ(R().GetTotalEarned(), 100);
}

TEST_F(RewardsFilesTest, ALedgerEntryTheChecklistNeverTookIsDropped) {
    ASSERT_TRUE(R().AddTransaction(99, 1, false));
    const int32_t value = R().GetBalance();
    auto withEntries = [](std::string ledger, std::initializer_list<std::pair<int, int>> entries) {
        std::vector<uint8_t> bytes;
        for (const auto& [item, amount] : entries) {
            RewardsLedgerEntry entry;
            entry.m_nItem = item;
            entry.m_nAmount = amount;
            Rewards::EncodeLedgerEntry(bytes, entry);
        }
        return ledger.append(bytes.begin(), bytes.end());
    };
    const std::string agreed = Bytes("rled3.log");
    const std::string untaken = withEntries(agreed, {{99, value}});

    // The next transaction does not build on an entry a stopped writer left.
    m_root.Write("user/user3/rled3.log", untaken);
    ASSERT_TRUE(R().AddTransaction(99, 1, false));
    const std::string two = Bytes("rled3.log");
    EXPECT_EQ(two.size(), agreed.size() + kLedgerEntrySize);
    EXPECT_EQ(R().GetBalance(), 2 * value);

    // The next load drops it; a ledger that agrees, or disagrees otherwise, is left as it is.
    struct Case {
        std::string written, loaded;
    };
    const Case cases[] = {
        {withEntries(two, {{99, value}}), two},
        {withEntries(two, {{10040, -95}}), two},
        {withEntries(two, {{99, value}, {99, value}}), withEntries(two, {{99, value}, {99, value}})},
        {withEntries(two, {{10080, 0}}), withEntries(two, {{10080, 0}})},
        {untaken, untaken},
    };
    for (const Case& c : cases) {
        m_root.Write("user/user3/rled3.log", c.written);
        Rewards again(&m_player);
        ASSERT_TRUE(again.Load(&m_player));
        EXPECT_EQ(Bytes("rled3.log"), c.loaded) << c.written.size();
        EXPECT_EQ(again.GetBalance(), 2 * value);
    }
}

// The files agree when the ledger's amounts add up to the balance and its items to the counters.
// A writer stopped between its two writes leaves one ledger entry the checklist does not count,
// which the next load takes back.
void ExpectConsistent(Player& owner) {
    Rewards loaded(&owner);
    ASSERT_TRUE(loaded.Load(&owner));
    const std::vector<RewardsLedgerEntry> ledger = loaded.ReadLedger(1000000);
    int64_t sum = 0, earned = 0;
    std::map<int, int> counts;
    for (const RewardsLedgerEntry& entry : ledger) {
        sum += entry.m_nAmount;
        if (entry.m_nAmount > 0) earned += entry.m_nAmount;
        counts[entry.m_nItem]++;
    }
    EXPECT_TRUE(sum == loaded.GetBalance() && earned == loaded.GetTotalEarned() &&
                counts[99] == loaded.GetChecklistCount(99) &&
                counts[10040] == loaded.GetChecklistCount(10040))
        << "balance " << loaded.GetBalance() << " does not follow the " << ledger.size() << " ledger entries";
}

TEST_F(RewardsFilesTest, AWriterStoppedAtAnyMomentLeavesTheFilesAgreeing) {
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Earn and buy until stopped.
            Rewards& rewards = R();
            for (;;) {
                rewards.AddTransaction(99, 1, false);
                if (rewards.GetBalance() >= m_shell->GetRewardPrice(10040))
                    rewards.AddTransaction(10040, 0, true);
            }
        }
        usleep(useconds_t(1000 + (round * 7919) % 9000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ExpectConsistent(m_player);
        if (HasFailure()) return;
        ASSERT_TRUE(R().Load(&m_player));
    }
}

}  // namespace rewardsfiles_tests
