// The winnable-deal search driver on the headless card shell: its dialog, Cancel, Escape and a
// closed window, the found message and its pause, and the searched deal laid out on the table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Card/oldcard.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solsearchdialog.h"
#include "Card/solitaire/solsearchstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace solsearchdriver_tests {

using dravo_test::Headless;
using plat::WindowMessage;

// Wins on the given try (never for 0) and notes the deck as the ordinary shuffle left it; each try
// takes s_tryMs on the clock.
class ScriptedSearch : public SolitaireSearchState {
public:
    // Builds a fixed deal in rank order, suit after suit: card 0 is rank 1 of suit 1, card 13 is
    // rank 1 of suit 2. Tests can thus tell the found deal from a shuffled one.
    ScriptedSearch(Solitaire_Game& game, int winAt) : m_game(game), m_nWinAt(winAt) {
        for (int i = 0; i < kSolSearchDealSize; ++i) m_deal[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    }
    bool Run() override {
        Headless().m_clock.Advance(s_tryMs);
        // The counter is raised before it is compared, so it is at least 1 and a winning try of 0
        // can't match. The deck is noted on the first try, before a found deal could be copied
        // over it.
        if (++m_nTries == 1)
            for (int i = 0; i < kSolSearchDealSize; ++i)
                s_shuffle.push_back(m_game.GetDeck()->GetCard(i)->GetPackedCard());
        return m_nTries == m_nWinAt;
    }
    const CardCode* GetDeal() const override { return m_deal; }

    // Static because the driver gets the search object and the test has no pointer to it. Each new
    // search appends its cards, so clear this before a deal whose order will be compared.
    static std::vector<uint8_t> s_shuffle;
    static uint64_t s_tryMs;

private:
    Solitaire_Game& m_game;
    int m_nWinAt;
    int m_nTries = 0;
    CardCode m_deal[kSolSearchDealSize];
};
std::vector<uint8_t> ScriptedSearch::s_shuffle;
uint64_t ScriptedSearch::s_tryMs = 0;

class SearchVariant : public sol_test::TestVariant {
public:
    using TestVariant::TestVariant;
    // Just the one rule whose index equals m_nDrawFlag is on, so changing that number switches
    // between rule sets.
    bool GetRuleFlag(int index) override { return index == m_nDrawFlag; }
    bool WantsWinnableDeal() override { return m_bWinnable; }
    // Returns a new object that the variant keeps no pointer to, so freeing it falls to the
    // caller. A winning try of 0 or more picks the scripted search, and a negative one the real
    // model.
    SolitaireSearchState* NewSearchState() override {
        ++m_nNewStates;
        if (m_nWinAt >= 0) return new ScriptedSearch(*this, m_nWinAt);
        auto* model = new KlondikeSearchState(this);
        // Passed by address from the variant, so real searches within one game share the same
        // coins object.
        model->SetCoins(&m_coins);
        return model;
    }
    void ApplySearchDeal(SolitaireSearchState* state) override {
        ++m_nApplied;
        // Copies the deal out, so a test can still compare it with the table once the search
        // object is gone.
        m_found.assign(state->GetDeal(), state->GetDeal() + kSolSearchDealSize);
        CopySearchDealToDeck(state->GetDeal(), *GetDeck());
    }
    // The dialog test expects the "fairly easy" label for this value.
    int GetSearchDifficulty() override { return 1; }

    bool m_bWinnable = true;
    int m_nDrawFlag = 0;
    int m_nWinAt = -1;  // -1: the real Klondike model
    int m_nNewStates = 0;
    int m_nApplied = 0;
    std::vector<CardCode> m_found;
    SolSearchCoins m_coins{5};
};

class SolSearchDriverTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        CardGameTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on without a usable shell.
        if (IsSkipped()) return;
        ScriptedSearch::s_shuffle.clear();
        ScriptedSearch::s_tryMs = 16;
        // The activation is queued and stepped through before the game exists, so it is not among
        // the messages a search has to handle.
        WindowMessage activate;
        activate.kind = WindowMessage::Activate;
        Headless().m_display.QueueMessage(activate);
        Step();
        m_game = std::make_unique<SearchVariant>(m_host);
    }
    void TearDown() override {
        // The hook goes first because it may refer to locals of a finished test. The game goes
        // next, while the shell and the host it was built on are still there.
        Headless().m_display.m_onPump = nullptr;
        m_game.reset();
        CardGameTest::TearDown();
    }
    // At the given pump of the search, runs the action.
    void AtPump(int pump, std::function<void()> action) {
        // The hook receives the running total of pumps, so the target is counted from now: with 7
        // pumps done and pump 3 asked for, it fires at 10. Setting it replaces an earlier hook.
        const int base = Headless().m_display.m_nPumps;
        Headless().m_display.m_onPump = [base, pump, action](int n) {
            if (n == base + pump) action();
        };
    }
    static void Queue(WindowMessage::Kind kind, int x = 0, int y = 0, int key = 0) {
        WindowMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        message.key = key;
        Headless().m_display.QueueMessage(message);
    }
    void Deal() {
        m_game->NewGame(false);
        // A failed assert here leaves just this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(sol_test::RunDeal(*m_game, m_host));
    }
    std::vector<uint8_t> DealOrder() const {
        return std::vector<uint8_t>(m_game->GetDealOrder(), m_game->GetDealOrder() + kSolSearchDealSize);
    }

    sol_test::SolTestHost m_host;
    std::unique_ptr<SearchVariant> m_game;
};

TEST_F(SolSearchDriverTest, OptionOffSameDealAndNoSearchDealsNeverSearch) {
    m_game->m_bWinnable = false;
    const int pumps = Headless().m_display.m_nPumps;
    Deal();
    // An unchanged pump count shows that no dialog loop ran during the deal.
    EXPECT_EQ(Headless().m_display.m_nPumps, pumps);
    EXPECT_EQ(m_game->m_nNewStates, 0);

    m_game->m_bWinnable = true;
    const std::vector<uint8_t> before = DealOrder();
    // The option is on again, so it is the same-deal flag that has to hold the search back and
    // keep the deal order.
    m_game->m_bSameDeal = true;
    Deal();
    EXPECT_EQ(DealOrder(), before);
    m_game->NewGame(true);
    EXPECT_EQ(m_game->m_nNewStates, 0);
    EXPECT_EQ(SolSearchDialog::GetCurrent(), nullptr);
    EXPECT_EQ(CountInLog("iterations:"), 0);
}

TEST_F(SolSearchDriverTest, CancelEscapeOrAClosedWindowKeepTheOrdinaryShuffle) {
    enum Way { kClick, kEscape, kClose };
    for (Way way : {kClick, kEscape, kClose}) {
        // The game and the static list are reused for each way, so the previous round's cards and
        // count have to go first.
        ScriptedSearch::s_shuffle.clear();
        m_game->m_nWinAt = 0;
        m_game->m_nApplied = 0;
        // A try takes 16 ms, which fills a frame, so there is one try per pump and the count reads
        // 3 at the third.
        AtPump(3, [way] {
            SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_STREQ(dialog->GetCountText()->GetText(), "3");
            EXPECT_EQ(std::string(dialog->GetDifficultyText()->GetText()),
                      std::string(GetString("SID_SOLITAIRE_DIFFICULTY_COLON")) + " " +
                          GetString("SID_SOLITAIRE_FAIRLYEASY"));
            kivButton* cancel = dialog->GetCancelButton();
            // The button's position is relative to the dialog, so the dialog's corner is added to
            // aim at the button's centre in window coordinates.
            const int x = dialog->GetLeft() + cancel->GetX() + cancel->GetWidth() / 2;
            const int y = dialog->GetTop() + cancel->GetY() + cancel->GetHeight() / 2;
            if (way == kClick) {
                Queue(WindowMessage::MouseMove, x, y);
                Queue(WindowMessage::MouseDown, x, y);
                Queue(WindowMessage::MouseUp, x, y);
            } else if (way == kEscape) {
                // 27 is the character code of Escape.
                Queue(WindowMessage::Char, 0, 0, 27);
            } else {
                Queue(WindowMessage::Close);
            }
        });
        const uint64_t start = Headless().m_clock.Milliseconds();
        Deal();
        EXPECT_TRUE(m_game->m_bSearchCancelled) << way;
        EXPECT_EQ(m_game->m_nApplied, 0) << way;
        // A cancelled search skips the two-second pause of a found deal; its four tries take 64 ms
        // on the clock.
        EXPECT_LT(Headless().m_clock.Milliseconds() - start, 2000u) << way;
        EXPECT_EQ(DealOrder(), ScriptedSearch::s_shuffle) << way;
        EXPECT_EQ(SolSearchDialog::GetCurrent(), nullptr);
        // Closing the window during a search ends the search and leaves the shell running.
        EXPECT_FALSE(m_shell->IsQuitting());
    }
    // Input queued during the third pump takes effect after one more try, so each of the three
    // ways logs 4 iterations.
    EXPECT_EQ(CountInLog("iterations: 4,"), 3);
}

TEST_F(SolSearchDriverTest, AFirstTryWinShowsOneThenTheFoundMessageForTwoSeconds) {
    m_game->m_nWinAt = 1;
    std::string shown;
    // Starts as true, so the check below fails if the hook never ran or the button stayed enabled.
    bool cancelEnabled = true;
    AtPump(1, [&] {
        SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->GetCountText()->GetText();
        cancelEnabled = dialog->GetCancelButton()->IsEnabled();
    });
    const uint64_t start = Headless().m_clock.Milliseconds();
    Deal();
    EXPECT_EQ(shown, FormatText(GetString("SID_SOLITIARE_FOUND_FORMAT"), {"1"}));
    EXPECT_FALSE(cancelEnabled);
    // The clock is simulated, so the pause shows as time advanced on it and costs the test no real
    // wait.
    EXPECT_GE(Headless().m_clock.Milliseconds() - start, 2000u);
    EXPECT_EQ(m_game->m_nApplied, 1);
    EXPECT_EQ(CountInLog("iterations: 1,"), 1);
    // The table shows the found deal: its first card on the first column.
    SolCard* first = m_game->GetHand(0)->GetCard(0);
    EXPECT_EQ(first->GetRank(), 1);
    EXPECT_EQ(OldSuitToCardSuit(first->GetSuit()), CLUBS);
}

// Quick tries share a frame: the count is shown and the messages pumped once a frame, and the
// found message gives every try.
TEST_F(SolSearchDriverTest, QuickTriesShowTheCountOnceAFrame) {
    ScriptedSearch::s_tryMs = 1;
    // At 1 ms a try a frame holds 16 tries, so the win at 160 falls at the end of the tenth frame.
    m_game->m_nWinAt = 160;
    std::vector<std::string> counts;
    Headless().m_display.m_onPump = [&counts](int) {
        SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
        // Pumping goes on through the pause after the win, so the list stops at twelve entries;
        // the checks need ten.
        if (dialog && counts.size() < 12) counts.push_back(dialog->GetCountText()->GetText());
    };
    Deal();
    ASSERT_EQ(m_game->m_nApplied, 1);
    ASSERT_GE(counts.size(), 10u);
    // The nine frames before the win show 16, 32 and so on up to 144.
    for (int frame = 0; frame < 9; ++frame)
        EXPECT_EQ(counts[frame], std::to_string(16 * (frame + 1))) << frame;
    EXPECT_EQ(counts[9], FormatText(GetString("SID_SOLITIARE_FOUND_FORMAT"), {"160"}));
    EXPECT_EQ(CountInLog("iterations: 160,"), 1);
}

TEST_F(SolSearchDriverTest, TheDealtLayoutIsTheModels) {
    // Uses the real model, since m_nWinAt stays at -1, under two different rule flags. The same
    // game deals twice, so the applied count is reset in between.
    for (int flag : {0, 3}) {
        m_game->m_nDrawFlag = flag;
        Deal();
        ASSERT_EQ(m_game->m_nApplied, 1) << flag;
        m_game->m_nApplied = 0;
        // A new model lays out the found cards without playing a move, which gives the start
        // position to compare with the table.
        auto model = std::make_unique<KlondikeSearchState>();
        model->DealRecorded(m_game->m_found.data());
        const KlondikePosition& s = model->state;
        for (int p = 0; p < 7; ++p) {
            SolHand* pile = m_game->GetHand(p);
            ASSERT_EQ(pile->Size(), s.hands[p].Size());
            for (int c = 0; c < pile->Size(); ++c) {
                SolCard* card = pile->GetCard(c);
                // The table's cards number their suits differently from the model's, so the suit
                // is converted before the two card codes can be compared.
                EXPECT_EQ(MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit())),
                          s.hands[p].CardAt(c));
                EXPECT_EQ(card->IsFaceUp(), s.hands[p].faceUp[c] != 0);
            }
        }
        // The stock is drawn from deck position 23 down, the model's from its top down.
        for (int slot = 0; slot < 24; ++slot) {
            SolCard* card = m_game->GetDeck()->GetCard(slot);
            EXPECT_EQ(MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit())), s.stock.CardAt(slot))
                << slot;
        }
    }
}

}  // namespace solsearchdriver_tests
