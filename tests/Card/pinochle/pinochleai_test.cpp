// The Pinochle computer player on set tables: the meld it counts, its bid and trump, what it
// knows of the other hands, and its cards in the four-player and two-handed games.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/pinochle/ai/pinochleai.h"
#include "Card/pinochle/pinochlegame.h"
#include "tests/Card/pinochle/pinochletesthooks.h"

namespace pinochleai_tests {

using pinochle_test::GiveHand;
using pinochle_test::SetUpTable;

// Draws given in order, then 0.
struct ScriptedDraws {
    int values[8] = {};
    int count = 0;
    int next = 0;
    // Matches the callback that SetDraw takes: context must be the ScriptedDraws itself, and limit
    // is one above the largest value allowed.
    static int Draw(void* context, int limit) {
        auto* d = static_cast<ScriptedDraws*>(context);
        const int v = d->next < d->count ? d->values[d->next++] : 0;
        // A scripted value too large for the limit becomes the largest legal draw: 22 with limit
        // 10 gives 9.
        return v < limit ? v : limit - 1;
    }
};

// Holds a game and a computer player whose random draws come from a script, so each choice is
// repeatable. Tests call Table first, then deal hands, then ask.
class PinochleAITest : public ::testing::Test {
protected:
    // Type and skill go into the hooks' block before the table is set up. A test may call it again
    // for a fresh table, but the draw script keeps its position and hooks flags such as
    // m_bHumanSouth stay as they were.
    void Table(int type, int trump, int skill = 3) {
        SetPinochleGameType(hooks.m_block, type);
        SetPinochleSkillLevel(hooks.m_block, skill);
        SetUpTable(game, trump);
        ai.SetDraw(&ScriptedDraws::Draw, &draws);
    }
    PinochleCard* CardIn(int player, const char* text) {
        int rank = 0;
        int suit = 0;
        pinochle_test::CardOf(text, &rank, &suit);
        return game.GetPlayer(player)->hand->FindCard(rank, suit);
    }
    // The card leaves the player's hand into the trick.
    void Play(int player, const char* text) {
        // A failed ASSERT here leaves only Play, not the calling test, which then goes on without
        // the card.
        PinochleCard* card = CardIn(player, text);
        ASSERT_NE(card, nullptr) << text;
        game.GetPlayer(player)->PlayCard(card);
    }
    // Cards of the text gone in earlier tricks.
    void Gone(const char* text) {
        // Each name moves one free copy from the deck to the trick pile. Copies already in the
        // pile are skipped, so "AH AH" removes both aces. A name with no free copy left is passed
        // over silently.
        for (const char* t = text; t && *t;) {
            int rank = 0;
            int suit = 0;
            pinochle_test::CardOf(t, &rank, &suit);
            for (int i = 0; i < game.deck->Size(); ++i) {
                PinochleCard* card = game.deck->CardAt(i);
                if (card->rank == rank && card->suit == suit && !card->owner &&
                    game.trickPile->IndexOf(card) < 0) {
                    game.trickPile->AddToEnd(card);
                    break;
                }
            }
            t = std::strchr(t, ' ');
            if (t) ++t;
        }
    }
    // Every card in no hand is gone.
    void AllElseGone() {
        // Ownership is what marks a card as held, so call this only after all hands are dealt.
        for (int i = 0; i < game.deck->Size(); ++i) {
            PinochleCard* card = game.deck->CardAt(i);
            if (!card->owner && game.trickPile->IndexOf(card) < 0) game.trickPile->AddToEnd(card);
        }
    }
    // Gives the choice as text so that a failure reads as a card. The two copies of a card look
    // alike here.
    std::string Chosen(int player) {
        const PinochleCard* card = ai.ChooseCard(game, player);
        if (!card) return "none";
        char text[CARD_TEXT_SIZE];
        GetCardText(text, card->rank, card->suit, false);
        return text;
    }

    // Declaration order matters: game keeps the address of hooks, and ai is handed the address of
    // draws, so each is built before its user and destroyed after it.
    pinochle_test::DriverHooks hooks{PGT_TEAMAUCTION};
    PinochleGame game{&hooks};
    ScriptedDraws draws;
    PinochleAI ai{nullptr};
};

// Meld.

TEST_F(PinochleAITest, WithoutAnAuctionTheDixAndAPinochleCountFiftyAsTheMeldListScores) {
    Table(PGT_TEAMPINOCHLE, HEARTS);
    GiveHand(game, 0, "QS JD 9C 10C JC QD 9S 10S JS AD 9D 10D");
    PinochlePlayer& p = *game.GetPlayer(0);
    // The hand has no nine of hearts, so the 10 points of the dix can come only from this flag and
    // list entry. QS and JD add 40.
    p.hasDix = true;
    p.AddMeld(mtDixTraded, HEARTS, true);
    EXPECT_EQ(ai.CountMeld(game, 0), 50);
    // The list began with the dix alone, so a score of 50 shows that CountMeld added the pinochle
    // to it.
    EXPECT_EQ(game.ScoreMeldListForPlayer(&p), 50);
    EXPECT_EQ(p.meldPoints, 50);
    for (int i = 0; i < p.hand->Size(); ++i) EXPECT_FALSE(p.hand->CardAt(i)->pickedForMeld);
}

TEST_F(PinochleAITest, TwoTrumpRunsAreADoubleRunInOneCallButTwoRunsOneATimeInTwoHand) {
    Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(game, 0, "AH 10H KH QH JH AH 10H KH QH JH 9C 9D");
    // Both runs taken together score 1500, ten times a single run's 150.
    EXPECT_EQ(ai.CountMeld(game, 0), 1500);

    SetPinochleGameType(hooks.m_block, PGT_TWOHANDPINOCHLE);
    SetUpTable(game, HEARTS);
    GiveHand(game, 0, "AH 10H KH QH JH AH 10H KH QH JH 9C 9D");
    game.saveWinner = game.GetPlayer(0);
    PinochlePlayer& p = *game.GetPlayer(0);
    p.SelectAllCards(true);
    EXPECT_EQ(ai.FindNextMeld(game, 0), 150);
    // The second call follows without a new selection and must find the other copy of the run, for
    // 150 + 150 = 300 in the list.
    EXPECT_EQ(ai.FindNextMeld(game, 0), 150);
    EXPECT_EQ(game.ScoreMeldListForPlayer(&p), 300);
}

TEST_F(PinochleAITest, AHumansPickedCardsMakeTheirMeldCopyByCopyAndAreUnpicked) {
    hooks.m_bHumanSouth = true;
    Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "KH QH KH QH QS JD 9C");
    PinochlePlayer& p = *game.GetPlayer(0);
    for (const char* text : {"KH", "QH"})
        for (int i = 0; i < p.hand->Size(); ++i) {
            // Every matching copy is picked, so two kings and two queens end up selected.
            PinochleCard* card = p.hand->CardAt(i);
            int rank = 0, suit = 0;
            pinochle_test::CardOf(text, &rank, &suit);
            if (card->rank == rank && card->suit == suit) card->SetSelected(true);
        }
    // Hearts are not trump here, so each marriage is worth 20 and the two copies make 40.
    EXPECT_EQ(ai.FindNextMeld(game, 0), 40);
    EXPECT_EQ(p.FindMeld(mtMarriage, HEARTS, nullptr), 2);
    EXPECT_EQ(p.CountSelected(), 0);
    // A pick with one card too many makes no meld.
    CardIn(0, "QS")->SetSelected(true);
    CardIn(0, "JD")->SetSelected(true);
    CardIn(0, "9C")->SetSelected(true);
    EXPECT_EQ(ai.FindNextMeld(game, 0), 0);
    // The refused pick stays selected: dropping the nine alone leaves QS and JD, a pinochle for
    // 40.
    CardIn(0, "9C")->SetSelected(false);
    EXPECT_EQ(ai.FindNextMeld(game, 0), 40);
}

TEST_F(PinochleAITest, TheDoublePackNamesOnlyASuitWithItsKingAndQueenUnlessEverySuitIsWorthNothing) {
    Table(PGT_DOUBLEPACK, NOSUIT);
    // Clubs are by far the longest suit, with nine cards, but lack king and queen. Hearts have
    // only three cards and still win because they hold both.
    GiveHand(game, 0, "AC AC AC 10C 10C 10C JC JC KH QH AD 10D JD JD AS 10S JS JS AC 10H");
    EXPECT_GT(ai.EstimateBid(game, 0), 0);
    EXPECT_EQ(game.GetPlayer(0)->trumpChoice, HEARTS);
    EXPECT_EQ(game.trumpSuit, NOSUIT);

    SetUpTable(game, NOSUIT);
    // With KH replaced by a second QH no suit has both king and queen, so the estimate is 0 and
    // the choice falls back to spades.
    GiveHand(game, 0, "AC AC AC 10C 10C 10C JC JC QH QH AD 10D JD JD AS 10S JS JS AC 10H");
    EXPECT_EQ(ai.EstimateBid(game, 0), 0);
    EXPECT_EQ(game.GetPlayer(0)->trumpChoice, SPADES);
}

TEST_F(PinochleAITest, TheBidFollowsTheEstimateTheHighBidAndTheNeighbours) {
    Table(PGT_TEAMAUCTION, NOSUIT);
    const PinochleAI::BidSeats open;
    struct Case {
        int estimate;
        int draw;  // the draw below 10; above 5 when it is 5 or more
        int bid;
    };
    // The high bid is 200 throughout. At 260 a draw of 5 jumps to 250 and a draw of 4 raises by
    // the least step to 210; at 240 even a draw of 9 gives only 210; at 140 the player passes,
    // shown as 0.
    const Case cases[] = {{260, 5, 250}, {260, 4, 210}, {240, 9, 210}, {140, 9, 0}};
    for (const Case& c : cases) {
        // The player holds a pointer to draws, so assigning to the same object rewinds the script
        // for each case.
        draws = ScriptedDraws{{c.draw}, 1, 0};
        EXPECT_EQ(ai.DecideBid(PGT_TEAMAUCTION, c.estimate, 200, open), c.bid) << c.estimate << " " << c.draw;
    }
    PinochleAI::BidSeats partnerAlone;
    partnerAlone.opponentsPassed = true;
    partnerAlone.partnerBidding = true;
    EXPECT_EQ(ai.DecideBid(PGT_TEAMAUCTION, 300, 200, partnerAlone), 250);
    EXPECT_EQ(ai.DecideBid(PGT_TEAMAUCTION, 190, 200, partnerAlone), 0);
    // An estimate of 500 bids no more than 300 did: against a partner bidding alone the raise
    // stops at 250.
    EXPECT_EQ(ai.DecideBid(PGT_TEAMAUCTION, 500, 200, partnerAlone), 250);
    // Behind in the game with the opponents near the end, the estimate grows.
    PinochleAI::BidSeats behind;
    behind.opponentBidding = true;
    behind.partnerScore = 100;
    behind.nextScore = 950;
    draws = ScriptedDraws{{0}, 1, 0};
    // Estimate, high bid and draw equal those of the open-seat call below, which passes, so the
    // seats and scores alone turn the pass into 210.
    EXPECT_EQ(ai.DecideBid(PGT_TEAMAUCTION, 150, 200, behind), 210);
    draws = ScriptedDraws{{0}, 1, 0};
    EXPECT_EQ(ai.DecideBid(PGT_TEAMAUCTION, 150, 200, open), 0);
}

TEST_F(PinochleAITest, AComputerBidThroughTheGameLeavesTrumpAndMeldAsTheyWere) {
    Table(PGT_TEAMAUCTION, NOSUIT);
    // In hearts this hand melds a run (150), a pinochle (40) and four aces, enough to go over the
    // 200 already bid.
    GiveHand(game, 1, "AH 10H KH QH JH QS JD AC AD AS 9C 9D");
    game.highBid = 200;
    game.trumpChosen = false;
    EXPECT_GT(ai.ChooseBid(game, 1), 200);
    EXPECT_EQ(game.trumpSuit, NOSUIT);
    EXPECT_EQ(game.GetPlayer(1)->trumpChoice, HEARTS);
    // Anything tried while estimating must be undone: a leftover list entry or meldGroup would
    // make cards still hidden look melded. Only trumpChoice keeps a result.
    EXPECT_EQ(game.GetPlayer(1)->iMeldsInList, 0);
    for (int i = 0; i < game.GetPlayer(1)->hand->Size(); ++i)
        EXPECT_EQ(game.GetPlayer(1)->hand->CardAt(i)->meldGroup, 0);
}

TEST_F(PinochleAITest, ASuitIsLikelyVoidWhenTheUnseenCardsAreLikelyElsewhere) {
    // Seat 0 holds ten clubs; two are unseen. Hidden cards of seats 1, 2 and 3 give L.
    struct Case {
        const char* hand1;
        const char* hand2;
        const char* hand3;
        bool void1;
    };
    // L is the chance that one unseen club lies outside seat 1. Hidden hands of 5, 5 and 5 give
    // 10/15 = 2/3, not enough; 4, 6 and 6 give 12/16 = 3/4, which counts as void. No seat holds a
    // club in either case, so the first answer also shows that the hands are not peeked at.
    const Case cases[] = {
        {"9D 10D JD QD 9H", "9S 10S JS QS 9H", "KD AD KS AS 10H", false},    // L = 2/3
        {"9D 10D JD QD", "9S 10S JS QS 9H KH", "KD AD KS AS 10H JH", true},  // L = 3/4
    };
    for (const Case& c : cases) {
        Table(PGT_TEAMAUCTION, HEARTS);
        GiveHand(game, 0, "9C 9C 10C 10C JC JC QC QC KC KC");
        GiveHand(game, 1, c.hand1);
        GiveHand(game, 2, c.hand2);
        GiveHand(game, 3, c.hand3);
        ai.Observe(game, 0);
        EXPECT_EQ(ai.IsLikelyVoid(1, CLUBS), c.void1) << c.hand1;
        // A shown void is void, a melded card of the suit is not.
        game.GetPlayer(1)->voidInSuit[CLUBS] = true;
        // The flag was set after Observe and must take effect without a second call.
        EXPECT_TRUE(ai.IsLikelyVoid(1, CLUBS));
    }
    // Seat 0 holds both copies of every other club, so only the aces are out, and 6 is the ace's
    // rank. Seat 1 is void, hence -1 for it.
    EXPECT_EQ(ai.HighestOutstanding(CLUBS), 6);
    EXPECT_EQ(ai.HighestPossible(1, CLUBS), -1);
}

TEST_F(PinochleAITest, ASecondCopyOfTheBossRankIsBoss) {
    Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(game, 0, "AH 10H 9C");
    GiveHand(game, 1, "AH");
    ai.Observe(game, 0);
    // Seat 1's ace can only equal this one, and of two equal cards the first played wins. The ten
    // fails because that same ace beats it.
    EXPECT_TRUE(ai.IsBoss(CardIn(0, "AH")));
    EXPECT_FALSE(ai.IsBoss(CardIn(0, "10H")));
    // Once both aces have gone, a ten is boss.
    Table(PGT_TEAMAUCTION, SPADES);
    Gone("AH AH");
    GiveHand(game, 0, "10H 9C");
    // IsBoss gets no table, so it answers from the last Observe, which must be repeated after the
    // cards change.
    ai.Observe(game, 0);
    EXPECT_TRUE(ai.IsBoss(CardIn(0, "10H")));
}

// Four-player card play.

TEST_F(PinochleAITest, BeginnersAndIntermediatesLeadTheTrumpAceOrASideAceThatIsTheirHighest) {
    struct Case {
        int skill;
        const char* hand;
        const char* lead;
    };
    const Case cases[] = {
        {1, "AS 9H 10H KD", "AS"},     // a single trump ace
        {2, "AD 9S 10H KC", "AD"},     // a side ace, the hand's highest
        {1, "10D 9S KH QC 9C", "9S"},  // no ace: the lowest, the first found from the end
    };
    for (const Case& c : cases) {
        Table(PGT_TEAMAUCTION, SPADES, c.skill);
        GiveHand(game, 1, c.hand);
        // Leader and current player are the same seat, which makes the choice a lead rather than a
        // reply.
        game.leader = 1;
        game.currentPlayer = 1;
        EXPECT_EQ(Chosen(1), c.lead) << c.hand;
    }
}

TEST_F(PinochleAITest, AHumansPartnerPlaysTheExpertRules) {
    // Both aces of hearts are gone: the ten of hearts is boss and safe (the opponents are out
    // of trump). The expert leads it; a beginner has no ace and leads its lowest card.
    for (bool humanPartner : {false, true}) {
        Table(PGT_TEAMAUCTION, SPADES, 1);
        // The flag outlives Table, so it is written on each pass. Seat 2 sits opposite South, and
        // with the skill at 1 in both passes only the flag can change the lead.
        hooks.m_bHumanSouth = humanPartner;
        Gone("AH AH");
        GiveHand(game, 2, "10H 9C JC QD");
        game.GetPlayer(1)->voidInSuit[SPADES] = game.GetPlayer(3)->voidInSuit[SPADES] = true;
        game.leader = 2;
        game.currentPlayer = 2;
        EXPECT_EQ(Chosen(2), humanPartner ? "10H" : "9C");
    }
}

TEST_F(PinochleAITest, TheLastHandOvertrumpsItsPartnerWhenItMustTrump) {
    Table(PGT_TEAMAUCTION, SPADES, 2);
    GiveHand(game, 0, "KH");
    GiveHand(game, 1, "9S");
    GiveHand(game, 2, "QH");
    GiveHand(game, 3, "JS KS 9D");
    game.leader = 0;
    Play(0, "KH");
    Play(1, "9S");
    Play(2, "QH");
    game.currentPlayer = 3;
    // Out of hearts, seat 3 must trump, so 9D is not playable. Its partner's 9S is winning, and JS
    // is the cheaper of the two spades that beat it.
    EXPECT_EQ(Chosen(3), "JS");
}

// Two-handed play.

class PinochleTwoHandAITest : public PinochleAITest {
protected:
    // Seats player 0 with the lead at the given trick, hearts being trump. Seat 1 has no cards
    // unless the test deals them, and a test of a reply must move the lead there itself.
    void TwoHand(int trick, const char* mine, int skill = 3) {
        Table(PGT_TWOHANDPINOCHLE, HEARTS, skill);
        game.SeatPlayers(false);
        GiveHand(game, 0, mine);
        game.trickNumber = static_cast<int16_t>(trick);
        game.leader = 0;
        game.currentPlayer = 0;
    }
    // keepForMeld is a working mark of the card choice. The tests expect it cleared afterwards, so
    // that one decision does not leak into the next.
    bool AnyKept() {
        for (int i = 0; i < game.GetPlayer(0)->hand->Size(); ++i)
            if (game.GetPlayer(0)->hand->CardAt(i)->keepForMeld) return true;
        return false;
    }
};

TEST_F(PinochleTwoHandAITest, AHeldRunIsKeptWhileAnUnkeptCardRemains) {
    for (int skill : {2, 3}) {
        TwoHand(3, "AH 10H KH QH JH 9C", skill);
        EXPECT_EQ(Chosen(0), "9C") << skill;
        EXPECT_FALSE(AnyKept());
    }
    // Replying: the run stays and the spare card goes.
    TwoHand(3, "AH 10H KH QH JH 9C");
    GiveHand(game, 1, "AC");
    game.leader = 1;
    Play(1, "AC");
    game.currentPlayer = 0;
    EXPECT_EQ(Chosen(0), "9C");
    EXPECT_FALSE(AnyKept());
}

TEST_F(PinochleTwoHandAITest, AnIntermediateWithEveryCardKeptPlaysItsLowest) {
    TwoHand(3, "AH 10H KH QH JH", 2);
    // With the whole run kept there is no spare card, so the marks give way and the lowest of the
    // five goes.
    EXPECT_EQ(Chosen(0), "JH");
    EXPECT_FALSE(AnyKept());
}

TEST_F(PinochleTwoHandAITest, AtTrickTwelveTheExpertLeadsItsBossTrumpOnlyWithAMeldToDeclare) {
    // Trick twelve is the last one with stock to draw, so winning it is the last chance to
    // declare. KC and QC are a marriage worth spending the ace on; with JD in place of QC there is
    // nothing to declare and the ace is saved.
    TwoHand(12, "AH KC QC 9D");
    EXPECT_EQ(Chosen(0), "AH");
    TwoHand(12, "AH KC JD 9D");
    EXPECT_EQ(Chosen(0), "9D");
    EXPECT_FALSE(AnyKept());
}

TEST_F(PinochleTwoHandAITest, WithTwoCardsEachTheExpertLeadsTheNineSoItsTrumpTakesTheLast) {
    SetPinochleGameType(hooks.m_block, PGT_TWOHANDPINOCHLE);
    TwoHand(23, "AS 9H");
    // Replaces the hearts set by TwoHand, so AS becomes the trump and 9H a plain card.
    game.trumpSuit = SPADES;
    GiveHand(game, 1, "AH 10H");
    // Leaves the opponent's two cards as the only unseen ones, so the expert can work them out.
    AllElseGone();
    // Leading 9H loses to a heart, but AS then trumps the other heart and takes the last trick.
    // Leading AS first would leave 9H to lose that trick to the ace.
    EXPECT_EQ(Chosen(0), "9H");
}

TEST_F(PinochleTwoHandAITest, ASideCardNeverBeatsATrumpLead) {
    // The first suit and rank are the challenger's, the next two those of the card to beat, and
    // the last argument is trump.
    EXPECT_FALSE(PinochleAI::Beats(HEARTS, 6, SPADES, 1, SPADES));
    EXPECT_TRUE(PinochleAI::Beats(SPADES, 1, HEARTS, 6, SPADES));
    // A card neither of the suit to beat nor trump loses whatever its rank.
    EXPECT_FALSE(PinochleAI::Beats(CLUBS, 6, HEARTS, 1, SPADES));
    EXPECT_TRUE(PinochleAI::Beats(HEARTS, 5, HEARTS, 4, SPADES));
}

// The seat's view: dealing afresh the cards the seat has not seen changes none of its choices.

TEST_F(PinochleAITest, DealingTheUnseenCardsAfreshChangesNoBidTrumpOrCard) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        pinochle_test::DriverHooks driver(type, 3);
        driver.m_bUseAI = true;
        PinochleGame table(&driver);
        table.SetSeed(3);
        table.Setup();
        table.NewGame();
        int compared = 0;
        // The step limit ends a game that never yields enough decisions; forty comparisons for
        // each type are enough.
        for (int step = 0; step < 20000 && compared < 40; ++step) {
            if (!table.Step()) break;
            const int state = table.GetNextState();
            // Only two pending states are decisions to compare: 12 is a bid and 13 a card. Asking
            // here comes before the game takes that step.
            if (state != 13 && state != 12) continue;
            const bool bid = state == 12;
            const int me = table.currentPlayer;
            PinochleAI view(nullptr);
            // The second round gets an identical script, so a differing answer can come only from
            // the changed cards.
            ScriptedDraws first{{5, 17, 3, 22, 9, 1, 12, 7}, 8, 0};
            view.SetDraw(&ScriptedDraws::Draw, &first);
            const PinochleCard* a = bid ? nullptr : view.ChooseCard(table, me);
            const int bidA = bid ? view.ChooseBid(table, me) : 0;
            // Read now, because the second ChooseBid writes the same field.
            const int trumpA = table.GetPlayer(me)->trumpChoice;
            // The other hands' unmelded cards and the stock, shuffled among their places.
            PinochleCard* unseen[48];
            // The array holds 48. In the double pack the three other hands can have 60 cards, so
            // any beyond that keep their faces.
            int n = 0;
            for (int p = 0; p < table.GetNumberOfPlayers(); ++p) {
                if (p == me) continue;
                PinochleHand& h = *table.GetPlayer(p)->hand;
                // Melded cards have been shown to the table, so they are not unseen and must stay
                // as they are.
                for (int i = 0; i < h.Size(); ++i)
                    if (h.CardAt(i)->meldGroup == 0 && n < 48) unseen[n++] = h.CardAt(i);
            }
            // The stock runs up to and including the deal index; the turned-up trump card is known
            // to all and is left out.
            for (int i = 0; i <= table.deck->GetDealIndex() && n < 48; ++i)
                if (table.deck->CardAt(i) != table.trumpCard) unseen[n++] = table.deck->CardAt(i);
            int16_t ranks[48], suits[48];
            for (int i = 0; i < n; ++i) ranks[i] = unseen[i]->rank, suits[i] = unseen[i]->suit;
            // The card objects stay where they are and only their faces move on seven places, from
            // the copies saved above. Each face is used once, so the set of unseen cards is
            // unchanged. With n equal to 7 nothing moves.
            for (int i = 0; i < n; ++i) unseen[i]->Setup(ranks[(i + 7) % n], suits[(i + 7) % n]);
            ScriptedDraws second{{5, 17, 3, 22, 9, 1, 12, 7}, 8, 0};
            view.SetDraw(&ScriptedDraws::Draw, &second);
            const PinochleCard* b = bid ? nullptr : view.ChooseCard(table, me);
            const int bidB = bid ? view.ChooseBid(table, me) : 0;
            // Restore the true faces before the next Step, or the game would play on with a
            // different deal.
            for (int i = 0; i < n; ++i) unseen[i]->Setup(ranks[i], suits[i]);
            // Compares pointers, so even a switch to the other copy of the same card fails. The
            // seat's own cards were never touched.
            EXPECT_EQ(a, b) << "type " << type << " trick " << table.trickNumber;
            EXPECT_EQ(bidA, bidB) << "type " << type;
            EXPECT_EQ(trumpA, table.GetPlayer(me)->trumpChoice) << "type " << type;
            ++compared;
        }
        // Without this a game that stopped early would pass with almost nothing compared.
        EXPECT_GT(compared, 10) << type;
    }
}

}  // namespace pinochleai_tests
