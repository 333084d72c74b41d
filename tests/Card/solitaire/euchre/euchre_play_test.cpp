// Euchre Solitaire played to 10 by a seeded random player: random trump choices and stakes, a
// random legal card each time, dragged or double-clicked. Every trick's winner and every hand's
// points are checked against an independent rule table; the same seed plays the same game; a
// save taken while the player is to play restores to the same bytes.
#include <gtest/gtest.h>

#include <random>

#include "Card/solitaire/euchre/euchrerules.h"
#include "kivlib/platform/random.h"
#include "tests/Card/solitaire/euchre/euchrekit.h"
#include "tests/support/apptestfixture.h"

namespace euchre_play_tests {

using namespace euchre_test;
using sol_kit::SolKitTable;

// Plays whole games of Euchre Solitaire from a seed and folds the choices, cards and tallies into
// a hash, so that two runs can be compared. PlayGame acts on the state it finds at each step: with
// no trump it answers the dialogs, with the standings up it dismisses them, and otherwise it plays
// one trick and checks it. EuchreDriver carries the game on between steps, so values the checks
// need from before a trick are read first. PlaySeeds runs a range of seeds and stops at the first
// failure.
struct GameResult {
    uint64_t nHash = 1469598103934665603ull;
    int nHands = 0;
    bool bWon = false;
};

// The value is XORed in before the multiplication, so the same values in another order normally
// give another hash. The unsigned product wraps on overflow, which the language defines.
void Mix(uint64_t& hash, uint64_t value) {
    hash = (hash ^ value) * 1099511628211ull;
}

class EuchrePlayTest : public dravo_test::AppSandboxTest {
protected:
    // Failures are followed by a return written out by hand, because gtest's ASSERT macros need a
    // function that returns void. A result cut short keeps what was hashed up to then.
    GameResult PlayGame(uint32_t seed) {
        GameResult result;
        // Later hands shuffle with the program's generator.
        m_app.GetRandom()->SetSeed(static_cast<int32_t>(seed));
        SolKitTable table(Variant());
        EuchreDriver driver(table);
        // The player's choices draw from a generator of their own, so they do not use up numbers
        // from the program's shuffles.
        std::mt19937 random(seed);
        EXPECT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        driver.Settle();
        EuchreSol& game = AsEuchre(table.Game());
        SolHand* trick = game.GetHand(EuchreSol::kPlayerTrick);
        SolHand* north = game.GetHand(EuchreSol::kNorthTrick);
        int handTricks = 0;
        // The cap stops a game that no longer moves on; the game-over check after the loop then
        // fails.
        for (int step = 0; step < 2000 && !game.m_bGameOver; ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            if (game.m_nTrumpSuit == -1) {
                SolPassTakeOrAloneDialog* pass = game.GetPassDialog();
                EXPECT_TRUE(pass && pass->IsShown());
                if (!pass) return result;
                // The box has to be set first, since the clicks below close the choice.
                if (random() % 4 == 0) pass->m_pDoubleStakesBox->Check();
                if (random() % 2) {
                    pass->m_pOrderItUpButton->Click();
                } else {
                    pass->m_pPassButton->Click();
                    SolPickTrumpDialog* pick = game.GetPickTrumpDialog();
                    std::vector<SolSuitTrumpButton*> suits;
                    for (SolSuitTrumpButton* button : pick->m_apSuitButtons)
                        if (button->IsEnabled()) suits.push_back(button);
                    EXPECT_EQ(suits.size(), 3u);
                    suits[random() % suits.size()]->Click();
                }
                // Suit and stakes share one number without clashing: suit 3 gives 6 at plain
                // stakes and 7 when doubled.
                Mix(result.nHash, static_cast<uint64_t>(game.m_nTrumpSuit * 2 + game.m_bDoubleStakes));
                driver.Settle();
                continue;
            }
            if (SolEuchreStandingsDialog* standings = game.GetStandingsDialog();
                standings && standings->IsShown()) {
                standings->m_pOkayButton->Click();
                driver.Settle();
                // A hand counts when its standings are dismissed; if m_bGameOver ends the loop
                // before that, the last hand is not counted.
                ++result.nHands;
                continue;
            }
            // The player is to play: the table saves and restores as it stands.
            if (step % 5 == 0) {
                const std::vector<uint8_t> saved = table.Save();
                SolKitTable twin(Variant());
                twin.Game().RestoreSaveRecord(saved.data());
                const std::vector<uint8_t> again = twin.Save();
                // Compared byte by byte so that a failure names the first offset that differs.
                for (size_t i = 0; i < saved.size(); ++i)
                    if (again[i] != saved[i]) {
                        ADD_FAILURE() << "byte " << i << ": " << int(saved[i]) << " then " << int(again[i]);
                        break;
                    }
                EXPECT_EQ(twin.Layout(), table.Layout());
                if (HasFailure()) return result;
            }
            std::vector<SolCard*> legal;
            // An empty place has no top card and is skipped. CanAccept applies the duty to follow
            // suit when North has led.
            for (int p = 0; p < EuchreSol::kHandPlaces; ++p)
                if (SolCard* card = game.GetHand(p)->GetTopCard(); card && trick->CanAccept(card))
                    legal.push_back(card);
            EXPECT_FALSE(legal.empty()) << "the player cannot play, yet the hand goes on";
            if (legal.empty()) return result;
            SolCard* card = legal[random() % legal.size()];
            const int trump = game.m_nTrumpSuit;
            const bool playerLeads = game.m_bPlayerLeads != 0;
            const int tricksBefore = game.m_nTricksWon;
            const int playerBefore = game.m_nPlayerPoints, northBefore = game.m_nNorthPoints;
            const bool doubleStakes = game.m_bDoubleStakes != 0;
            // When North leads, its card must be read now: the move that answers it also finishes
            // the trick, after which the player's card is in no pile.
            SolCard* northCard = playerLeads ? nullptr : north->GetTopCard();
            const int rank = card->GetRank(), suit = card->GetSuit();
            Mix(result.nHash, card->GetPackedCard());
            if (random() % 2)
                table.Drag(card, trick);
            else
                table.DoubleClick(card);
            EXPECT_EQ(card->GetPile(), playerLeads ? trick : nullptr)
                << "leads " << playerLeads << " north " << north->Size() << " stock "
                << game.GetStock()->GetCount() << " pile "
                << (card->GetPile() ? card->GetPile()->GetId() : -1) << " trump " << trump << " card "
                << int(card->GetPackedCard()) << " shown " << game.IsTrickShown() << " move "
                << game.m_bMoveUnderWay;
            if (playerLeads) {
                driver.RunNorthTurn();
                northCard = north->GetTopCard();
            }
            EXPECT_NE(northCard, nullptr);
            if (!northCard) return result;
            const bool expected =
                ExpectPlayerTakes(rank, suit, northCard->GetRank(), northCard->GetSuit(), trump, playerLeads);
            Mix(result.nHash, northCard->GetPackedCard());
            // Counted before Settle, which may end the hand. With the stock spent, each card still
            // in hand counts as a trick, so two cards left add 2 to the tally.
            int handLeft = 0;
            for (int p = 0; p < EuchreSol::kHandPlaces; ++p) handLeft += game.GetHand(p)->Size();
            const bool stockSpent = game.GetStock()->GetCount() == 0;
            driver.Settle();
            EXPECT_EQ(trick->Size(), 0);
            const int extra = stockSpent ? handLeft : 0;
            // Each result in the scoring table gives points to one side, so a changed total marks
            // the end of a hand.
            const bool handOver = game.m_nPlayerPoints != playerBefore || game.m_nNorthPoints != northBefore;
            EXPECT_EQ(game.m_nTricksWon, tricksBefore + (expected ? 1 : 0) + extra);
            if (!handOver) {
                EXPECT_EQ(game.m_bPlayerLeads != 0, expected);
            }
            // The spent stock and the empty hand are tested as well, so a hand that ended without
            // scoring is caught.
            if (handOver || stockSpent || handLeft == 0) {
                const EuchreHandPoints points = ScoreEuchreHand(game.m_nTricksWon, doubleStakes);
                EXPECT_EQ(game.m_nPlayerPoints, playerBefore + points.nPlayer);
                EXPECT_EQ(game.m_nNorthPoints, northBefore + points.nNorth);
                // Independently: five tricks score, three or four score once, fewer score for North.
                const int tricks = game.m_nTricksWon;
                EXPECT_EQ(game.m_nPlayerPoints - playerBefore,
                          tricks == 5 ? (doubleStakes ? 4 : 2) : (tricks >= 3 && !doubleStakes ? 1 : 0));
                handTricks += tricks;
            }
            Mix(result.nHash, static_cast<uint64_t>(game.m_nTricksWon * 100 + game.m_nPlayerPoints));
            if (HasFailure()) return result;
        }
        EXPECT_TRUE(game.m_bGameOver);
        EXPECT_TRUE(game.m_nPlayerPoints >= 10 || game.m_nNorthPoints >= 10);
        result.bWon = game.IsWon();
        Mix(result.nHash, static_cast<uint64_t>(handTricks));
        return result;
    }

    void PlaySeeds(uint32_t first, uint32_t seeds) {
        int won = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            won += PlayGame(seed).bWon;
            if (HasFailure()) return;
        }
        // At least one seed has to lose, or an IsWon that answered true for every game would go
        // unnoticed.
        EXPECT_LT(won, static_cast<int>(seeds));
    }
};

TEST_F(EuchrePlayTest, RandomGamesToTenFollowTheRuleTable) {
    PlaySeeds(1, 12);
}

// PlayGame seeds the program's generator anew on each call, so the second run does not go on from
// where the first left it.
TEST_F(EuchrePlayTest, TheSameSeedPlaysTheSameGame) {
    for (uint32_t seed : {7u, 8u}) {
        const GameResult first = PlayGame(seed);
        const GameResult second = PlayGame(seed);
        EXPECT_EQ(first.nHash, second.nHash) << seed;
        EXPECT_EQ(first.nHands, second.nHands) << seed;
    }
}

TEST_F(EuchrePlayTest, SlowAThousandGames) {
    PlaySeeds(1000, 1000);
}

}  // namespace euchre_play_tests
