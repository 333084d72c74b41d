// Damaged saves of Poker, Gin, Rummy 500, Canasta and both Cribbage tables restored through the
// shell: a card twice, a card missing, a seat or stage out of range and a counter at its type's
// limit are each refused with the one damaged-save message, the restore answers false and the
// table and the profile stay as they were; the good block the rows start from restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Card/canasta/canastagamedata.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribsaverecord.h"
#include "Card/gin/ginselfplay.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummyselfplay.h"
#include "shell/player.h"
#include "shell/room.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/damagedsaverun.h"

namespace damagedsaves_rummy_tests {

using Bytes = std::vector<uint8_t>;

struct Row {
    const char* what;
    std::function<Bytes(const Bytes& good)> damage;
};

struct Game {
    const char* name;
    int number;
    size_t optionsSize;
    std::function<Bytes()> good;
    std::vector<Row> rows;
};

// The good block read, changed and written again: a block with one field damaged.
template <class Block, class Change>
Row Changed(const char* what, Change change) {
    return {what, [change](const Bytes& good) {
                Block block;
                EXPECT_TRUE(block.Read(good.data(), good.size()));
                change(block);
                Bytes bytes(good.size());
                block.Write(bytes.data(), bytes.size());
                return bytes;
            }};
}

Row Filled(const char* what, uint8_t value) {
    return {what, [value](const Bytes& good) { return Bytes(good.size(), value); }};
}

// The first card of a packed array copied over the next card that differs from it.
template <size_t N>
void CopyFirst(CardCode (&cards)[N]) {
    for (CardCode& card : cards)
        if (card != EMPTY_CARD && card != cards[0]) {
            card = cards[0];
            return;
        }
}

// The last card of a packed array taken away.
template <size_t N>
void DropLast(CardCode (&cards)[N]) {
    const int n = CountPackedCards(cards, static_cast<int>(N));
    if (n > 0) cards[n - 1] = EMPTY_CARD;
}

// A game played whole from the seed, then again saved at its middle step: a position play reaches
// whatever the generator's draws make of the seed.
template <class Play>
Bytes SavedMidway(Play play) {
    const auto whole = play(-1);
    EXPECT_TRUE(whole.finished) << whole.error;
    const auto part = play(whole.steps / 2);
    EXPECT_FALSE(part.saved.empty()) << part.error;
    return part.saved;
}

// The first save of the seeded game, step by step, whose block `wanted` takes.
template <class Block, class Play, class Wanted>
Bytes SavedWhere(Play play, Wanted wanted, int mostSteps = 600) {
    for (int step = 1; step <= mostSteps; step++) {
        const auto part = play(step);
        if (part.saved.empty()) break;
        Block block;
        if (block.Read(part.saved.data(), part.saved.size()) && wanted(block)) return part.saved;
    }
    ADD_FAILURE() << "no save of the kind the row damages";
    return {};
}

// A row that damages a save of its own, found by SavedWhere, in place of the good block.
template <class Block, class Saved, class Change>
Row ChangedFrom(const char* what, Saved saved, Change change) {
    return {what, [saved, change](const Bytes&) {
                const Bytes from = saved();
                Block block;
                if (from.empty() || !block.Read(from.data(), from.size())) return Bytes(from.size());
                change(block);
                Bytes bytes(from.size());
                block.Write(bytes.data(), bytes.size());
                return bytes;
            }};
}

// A Gin hand under way past its up card's turns, between turns, no knock made.
Bytes GinMidHand() {
    return SavedWhere<GinStateBlock>(
        [](int step) { return GinSelfPlay(GinGameData()).PlayMatch(3, step, 4); },
        [](const GinStateBlock& b) {
            return b.m_nUpCard != EMPTY_CARD && b.m_nKnocker == -1 && b.m_nTurnNumber > 6 &&
                   !b.m_bHandScored &&
                   CountPackedCards(b.m_aPlayers[b.m_nCurrentPlayer].m_aHand, GIN_HAND_SIZE) == GIN_DEAL_SIZE;
        });
}

// The Gin save one step before a hand that wins the game is scored, a hand of the game won
// before it.
Bytes GinBeforeGameWon() {
    Bytes before;
    for (int step = 1; step <= 3000; step++) {
        const GinSelfPlayResult part = GinSelfPlay(GinGameData()).PlayMatch(3, step, 4);
        GinStateBlock b;
        if (part.saved.empty() || !b.Read(part.saved.data(), part.saved.size())) break;
        GinStateBlock was;
        if (b.m_bHandScored && !before.empty() && was.Read(before.data(), before.size()) &&
            !was.m_bHandScored && was.m_nHandNumber > 1 &&
            std::max(b.m_aPlayers[0].m_nHandsTotal, b.m_aPlayers[1].m_nHandsTotal) > GIN_GAME_TARGET)
            return before;
        before = part.saved;
    }
    ADD_FAILURE() << "no hand that wins the game";
    return {};
}

RummySelfPlayResult RummyGameSaved(int step) {
    return RummySelfPlay(RummyGameData()).PlayGame(3, step, 4);
}

Bytes PokerGood() {
    PokerSaveBlock block;
    for (int seat = 0; seat < 4; seat++) block.alBankrolls[seat] = 5000;
    Bytes bytes(POKER_SAVE_BLOCK_SIZE);
    block.Write(bytes.data(), bytes.size());
    return bytes;
}

CribSaveRecord OlderRecord(const Bytes& bytes) {
    CribSaveRecord record;
    record.Read(bytes.data());
    return record;
}

Row OlderChanged(const char* what, std::function<void(CribSaveRecord&)> change) {
    return {what, [change](const Bytes& good) {
                CribSaveRecord record = OlderRecord(good);
                change(record);
                Bytes bytes = good;
                record.Write(bytes.data());
                return bytes;
            }};
}

// A hand just dealt at the older table: six cards each, the pack in order.
Bytes OlderGood() {
    CribSaveRecord record;
    record.nDealer = 0;
    for (int i = 0; i < 52; i++) record.cards[i] = static_cast<uint8_t>((i % 13 + 1) | (i / 13) << 4);
    for (int i = 0; i < 6; i++) {
        record.handCards[0][i] = static_cast<int8_t>(i);
        record.handCards[1][i] = static_cast<int8_t>(6 + i);
    }
    Bytes bytes(CRIB_SAVE_RECORD_SIZE);
    record.Write(bytes.data());
    return bytes;
}

std::vector<Game> GameCases() {
    return {
        {"Poker",
         POKER_GAME_NUMBER,
         POKER_GAME_DATA_SIZE,
         PokerGood,
         {
             Changed<PokerSaveBlock>("a bankroll past what play reaches",
                                     [](PokerSaveBlock& b) {
                                         b.alBankrolls[0] = 2147483000;
                                         b.alBankrolls[1] = 5000;
                                     }),
             Changed<PokerSaveBlock>("the dealer at no seat", [](PokerSaveBlock& b) { b.shDealer = 9; }),
             Changed<PokerSaveBlock>("the dealer at an empty seat",
                                     [](PokerSaveBlock& b) { b.shDealer = 6; }),
             Changed<PokerSaveBlock>("hands played at the limit",
                                     [](PokerSaveBlock& b) { b.nHandsPlayed = INT32_MAX; }),
             Changed<PokerSaveBlock>("more hands than a 25-hand game",
                                     [](PokerSaveBlock& b) {
                                         b.shWinOption = 1;
                                         b.nHandsPlayed = 26;
                                     }),
         }},
        {"Gin",
         GIN_GAME_NUMBER,
         GIN_GAME_DATA_SIZE,
         [] {
             return SavedMidway([](int step) { return GinSelfPlay(GinGameData()).PlayMatch(3, step, 4); });
         },
         {
             Changed<GinStateBlock>("a card twice", [](GinStateBlock& b) { CopyFirst(b.m_aStock); }),
             Changed<GinStateBlock>("a card missing", [](GinStateBlock& b) { DropLast(b.m_aStock); }),
             Changed<GinStateBlock>("the dealer at no seat", [](GinStateBlock& b) { b.m_nDealer = 2; }),
             Changed<GinStateBlock>("hands won at the limit",
                                    [](GinStateBlock& b) { b.m_aPlayers[0].m_nHandsWon = INT32_MAX; }),
             Changed<GinStateBlock>(
                 "a match total no scoring reaches",
                 [](GinStateBlock& b) { b.m_aPlayers[1].m_nMatchTotal = -kGinMatchTotalLimit - 1; }),
             // Found by fuzzing: the hand's win then counts once more than the hands played.
             Changed<GinStateBlock>("hands won counting the hand before it is scored",
                                    [](GinStateBlock& b) {
                                        GinPlayerRecord& p = b.m_aPlayers[0];
                                        p.m_nHandsWon =
                                            b.m_nHandNumber - b.m_aPlayers[1].m_nHandsWon + b.m_bHandScored;
                                        p.m_nHandsTotal = std::max(p.m_nHandsTotal, p.m_nHandsWon);
                                        if (p.m_nBoxBonus != 0) p.m_nBoxBonus = GIN_BOX_BONUS * p.m_nHandsWon;
                                    }),
             // Two hands later the games won pass the games counted.
             Changed<GinStateBlock>("game 0 of a match under way",
                                    [](GinStateBlock& b) {
                                        EXPECT_NE(b.m_nUpCard, EMPTY_CARD) << "a hand is dealt";
                                        b.m_nGameNumber = 0;
                                    }),
             ChangedFrom<GinStateBlock>("the turn set back", GinMidHand,
                                        [](GinStateBlock& b) { b.m_nTurnNumber -= 1; }),
             // The hand ends on a knock no seat made.
             ChangedFrom<GinStateBlock>(
                 "a knocker with no knock", GinMidHand,
                 [](GinStateBlock& b) { b.m_nKnocker = GinState::Opponent(b.m_nCurrentPlayer); }),
             // Found by fuzzing: the seat's next win leaves the box bonus behind its boxes, and
             // the check then refuses the position. Saved just before the hand that wins the game
             // is scored, the bonuses are made again before anything reads them.
             ChangedFrom<GinStateBlock>("a game's box bonus and total in a game no seat has won",
                                        GinBeforeGameWon,
                                        [](GinStateBlock& b) {
                                            for (GinPlayerRecord& p : b.m_aPlayers) {
                                                p.m_nBoxBonus = GIN_BOX_BONUS * p.m_nHandsWon;
                                                p.m_nGameTotal = p.m_nHandsTotal + p.m_nBoxBonus;
                                            }
                                        }),
         }},
        {"Rummy 500",
         RUMMY_GAME_NUMBER,
         RUMMY_GAME_DATA_SIZE,
         [] {
             return SavedMidway([](int step) { return RummySelfPlay(RummyGameData()).PlayGame(3, step, 4); });
         },
         {
             Changed<RummyStateBlock>("a card twice", [](RummyStateBlock& b) { CopyFirst(b.m_aStock); }),
             Changed<RummyStateBlock>("a card missing", [](RummyStateBlock& b) { DropLast(b.m_aStock); }),
             Changed<RummyStateBlock>("the seat to play at no seat",
                                      [](RummyStateBlock& b) { b.m_nCurrentPlayer = 2; }),
             Changed<RummyStateBlock>("turns at the limit",
                                      [](RummyStateBlock& b) { b.m_nTurnNumber = INT32_MAX; }),
             // The seat could never discard: the table waits for it for ever.
             Changed<RummyStateBlock>("a starter the seat neither holds nor melded",
                                      [](RummyStateBlock& b) {
                                          RummyPlayerRecord& p = b.m_aPlayers[b.m_nCurrentPlayer];
                                          p.m_nDiscardStarter = b.m_aStock[0];
                                          p.m_bHasDrawn = 1;
                                      }),
             // One meld later the total is one the check refuses.
             Changed<RummyStateBlock>("a total behind its meld points",
                                      [](RummyStateBlock& b) {
                                          RummyPlayerRecord& p = b.m_aPlayers[0];
                                          p.m_nMeldPoints += 15;
                                          p.m_nTotal = p.m_nPreviousTotal;
                                      }),
             // The seat must lay its starter before it discards, and cannot: the computer's turn
             // never ends.
             ChangedFrom<RummyStateBlock>(
                 "more cards taken from the pile than the seat took",
                 [] {
                     return SavedWhere<RummyStateBlock>(RummyGameSaved, [](const RummyStateBlock& b) {
                         const RummyPlayerRecord& p = b.m_aPlayers[b.m_nCurrentPlayer];
                         return b.m_nCurrentPlayer == 1 && p.m_nNumTaken == 1 && b.m_moves.m_nNumMoves == 0;
                     });
                 },
                 [](RummyStateBlock& b) { b.m_aPlayers[1].m_nNumTaken = 3; }),
             // Taken for a deal under way, with a card missing.
             ChangedFrom<RummyStateBlock>(
                 "the first up card blanked right after the deal",
                 [] {
                     return SavedWhere<RummyStateBlock>(RummyGameSaved, [](const RummyStateBlock& b) {
                         return b.m_nFirstUpCard != EMPTY_CARD && b.m_aDiscards[0] == b.m_nFirstUpCard &&
                                b.m_aDiscards[1] == EMPTY_CARD;
                     });
                 },
                 [](RummyStateBlock& b) {
                     b.m_nFirstUpCard = EMPTY_CARD;
                     b.m_aDiscards[0] = EMPTY_CARD;
                 }),
             // The deal deals the pack again over the cards out: a card comes twice.
             Changed<RummyStateBlock>("a deal pending in a hand under way",
                                      [](RummyStateBlock& b) {
                                          EXPECT_NE(b.m_nFirstUpCard, EMPTY_CARD) << "a hand is dealt";
                                          b.m_bDealPending = 1;
                                      }),
             // Found by fuzzing: a lone top discard taken where the rule leaves it free, restored
             // beside the file's options, where the rule binds it. The seat cannot lay it, and a
             // refused discard takes the turn back only to the restored position: the computer's
             // turn never ends.
             ChangedFrom<RummyStateBlock>(
                 "a lone top discard the seat cannot lay, beside options that bind it",
                 [] {
                     RummyGameData free;
                     free.m_bTopDiscardMustMeld = 0;
                     return SavedWhere<RummyStateBlock>(
                         [free](int step) { return RummySelfPlay(free).PlayGame(3, step, 4); },
                         [](const RummyStateBlock& b) {
                             const RummyPlayerRecord& p = b.m_aPlayers[b.m_nCurrentPlayer];
                             if (!p.m_bHasDrawn || p.m_nNumTaken != 1 || p.m_bDoneMelding ||
                                 !RummyStateBlock::IsUsable(b))
                                 return false;
                             RummyState bound;
                             bound.Block() = b;
                             return !bound.IsStarterMelded() && !bound.IsHandOver() &&
                                    !std::make_unique<RummyAI>(bound)->LaysStarter();
                         });
                 },
                 [](RummyStateBlock&) {}),
         }},
        {"Canasta",
         CANASTA_GAME_NUMBER,
         CANASTA_GAME_DATA_SIZE,
         [] {
             return SavedMidway(
                 [](int step) { return CanastaSelfPlay(CanastaSettings()).PlayGame(3, step, 4); });
         },
         {
             Filled("a block of zero bytes", 0),
             Changed<CanastaPosition>("a card three times",
                                      [](CanastaPosition& b) { CopyFirst(b.m_aDrawPile); }),
             Changed<CanastaPosition>("a card missing", [](CanastaPosition& b) { DropLast(b.m_aDrawPile); }),
             // The computer players meld to the block's minimum, the rules to the score's.
             Changed<CanastaPosition>(
                 "a minimum meld not the score's",
                 [](CanastaPosition& b) { b.m_anMinimumMeld[0] = b.m_anMinimumMeld[0] == 15 ? 50 : 15; }),
             Changed<CanastaPosition>("the dealer at no seat", [](CanastaPosition& b) { b.m_nDealer = 4; }),
             Changed<CanastaPosition>("draws at the limit",
                                      [](CanastaPosition& b) { b.m_nDrawCount = INT32_MAX; }),
             // The seat then skips the rules of a seat that was told to go out.
             Changed<CanastaPosition>(
                 "the pile taken by a seat not to play",
                 [](CanastaPosition& b) {
                     b.m_aSeats[(b.m_nCurrentPlayer + 2) % CANASTA_NUM_SEATS].m_bTookPile = 1;
                 }),
             // It then discards holding the cards it should have laid.
             ChangedFrom<CanastaPosition>(
                 "the pile taken by the seat to play that was told to go out",
                 [] {
                     return SavedWhere<CanastaPosition>(
                         [](int step) { return CanastaSelfPlay(CanastaSettings()).PlayGame(3, step, 4); },
                         [](const CanastaPosition& b) {
                             const CanastaSeatRecord& s = b.m_aSeats[b.m_nCurrentPlayer];
                             return s.m_bHasDrawn && s.m_nPartnerAnswer == 1 && !s.m_bTookPile &&
                                    s.m_aMeldedCards[0] != EMPTY_CARD;
                         },
                         4000);
                 },
                 [](CanastaPosition& b) { b.m_aSeats[b.m_nCurrentPlayer].m_bTookPile = 1; }),
             // After its draw the partner answers the question, and a yes binds a seat that
             // cannot go out: it discards against the rules.
             ChangedFrom<CanastaPosition>(
                 "the partner asked by the seat to play before its draw",
                 [] {
                     return SavedWhere<CanastaPosition>(
                         [](int step) { return CanastaSelfPlay(CanastaSettings()).PlayGame(3, step, 4); },
                         [](const CanastaPosition& b) {
                             const CanastaSeatRecord& s = b.m_aSeats[b.m_nCurrentPlayer];
                             return !s.m_bHasDrawn && b.m_nDrawCount > 20 && b.m_abHasMelded[0] &&
                                    b.m_abHasMelded[1];
                         });
                 },
                 [](CanastaPosition& b) { b.m_aSeats[b.m_nCurrentPlayer].m_bAskedPartner = 1; }),
         }},
        {"Cribbage",
         CRIBBAGE_GAME_NUMBER,
         CRIBBAGE_GAME_DATA_SIZE,
         [] {
             return SavedMidway([](int step) {
                 return CribbageSelfPlay(CribbageGameData(), CribbageSelfPlayOptions()).PlayGames(3, step, 4);
             });
         },
         {
             Changed<CribbageGameState>("a card twice", [](CribbageGameState& b) { CopyFirst(b.m_aDeck); }),
             Changed<CribbageGameState>("a card missing", [](CribbageGameState& b) { DropLast(b.m_aDeck); }),
             Changed<CribbageGameState>("a count other than the cards played make",
                                        [](CribbageGameState& b) { b.count = (b.count + 1) % 32; }),
             Changed<CribbageGameState>("a stage the flow has not",
                                        [](CribbageGameState& b) { b.m_nStage = 99; }),
             Changed<CribbageGameState>("hands at the limit",
                                        [](CribbageGameState& b) { b.m_nHandNumber = INT32_MAX; }),
             // The deal would give cards already on the table a second time.
             Changed<CribbageGameState>("cards on the table at the deal",
                                        [](CribbageGameState& b) { b.m_nStage = CRIBBAGE_STAGE_DEAL; }),
             // The crib is counted with the starter in its fifth slot.
             Changed<CribbageGameState>("a card in the crib's fifth slot",
                                        [](CribbageGameState& b) { b.m_aCrib[4] = b.m_aDeck[1]; }),
             // The quick count puts its start scores back at its end.
             Changed<CribbageGameState>("a quick count's start score past 121",
                                        [](CribbageGameState& b) { b.quickInfo.startScores[0] = 122; }),
             Changed<CribbageGameState>("a quick count's dialog without its three counts",
                                        [](CribbageGameState& b) {
                                            b.m_nStage = CRIBBAGE_STAGE_QUICKDIALOG;
                                            b.quickInfo.finalScoreCount = 2;
                                        }),
             Changed<CribbageGameState>(
                 "a quick count entry past the entry box",
                 [](CribbageGameState& b) { b.quickInfo.entryPoints[0][0] = INT32_MAX; }),
             // Found by fuzzing: the seat would be asked again for an entry it made.
             Changed<CribbageGameState>("a quick-count entry its seat was never asked for",
                                        [](CribbageGameState& b) {
                                            b.m_nStage = CRIBBAGE_STAGE_QUICKHAND;
                                            b.quickInfo.entryPoints[CRIBBAGE_ENTRY_HAND][0] = 12;
                                            b.players[0].m_bHandMugginsDone = 0;
                                        }),
             Changed<CribbageGameState>("points to peg past any count",
                                        [](CribbageGameState& b) { b.players[0].m_nLastPoints = 255; }),
             // The table would show no crib and wait for the computer for ever.
             Changed<CribbageGameState>("the computer's crib laid but not marked",
                                        [](CribbageGameState& b) {
                                            EXPECT_EQ(b.players[1].m_bPickedCribCards, 1);
                                            b.players[1].m_bPickedCribCards = 0;
                                        }),
             // Found by fuzzing: the seat would lay two more cards in the crib.
             Changed<CribbageGameState>("a seat choosing the crib cards it laid",
                                        [](CribbageGameState& b) {
                                            EXPECT_EQ(b.players[0].m_bPickedCribCards, 1);
                                            b.players[0].m_bChoosingCrib = 1;
                                        }),
             Changed<CribbageGameState>("the discard again with the crib full",
                                        [](CribbageGameState& b) {
                                            EXPECT_NE(b.m_aCrib[3], EMPTY_CARD);
                                            b.m_nStage = CRIBBAGE_STAGE_DISCARD;
                                        }),
             // Found by fuzzing: the computer would look for its crib in the deal's six slots
             // and the discard wait for ever.
             Changed<CribbageGameState>("a hand's card past the deal's six slots",
                                        [](CribbageGameState& b) {
                                            const int seat = b.players[0].m_aHand[0] == EMPTY_CARD;
                                            CardCode* hand = b.players[seat].m_aHand;
                                            const int n = CountPackedCards(hand, CRIBBAGE_DEAL_SIZE);
                                            ASSERT_GT(n, 0);
                                            std::swap(hand[n - 1], hand[CRIBBAGE_HAND_SLOTS - 1]);
                                        }),
             Changed<CribbageGameState>("a hand's card in the deck past the cards not dealt",
                                        [](CribbageGameState& b) {
                                            const int seat = b.players[0].m_aHand[0] == EMPTY_CARD;
                                            CardCode* hand = b.players[seat].m_aHand;
                                            const int n = CountPackedCards(hand, CRIBBAGE_DEAL_SIZE);
                                            ASSERT_GT(n, 0);
                                            std::swap(hand[n - 1], b.m_aDeck[CRIBBAGE_DECK_SIZE - 1]);
                                        }),
         }},
        {"Cribbage, the older table",
         CRIB_CLASSIC_GAME_NUMBER,
         CRIBBAGE_GAME_DATA_SIZE,
         OlderGood,
         {
             Filled("a record of 0xFF bytes", 0xFF),
             OlderChanged("a card twice", [](CribSaveRecord& r) { r.cards[1] = r.cards[0]; }),
             OlderChanged("a card of rank 14", [](CribSaveRecord& r) { r.cards[0] = 0x0E; }),
             OlderChanged("a card in both hands",
                          [](CribSaveRecord& r) { r.handCards[1][0] = r.handCards[0][0]; }),
             OlderChanged("a hand card past the pack", [](CribSaveRecord& r) { r.handCards[0][0] = 60; }),
             OlderChanged("the dealer at no seat", [](CribSaveRecord& r) { r.nDealer = 2; }),
             OlderChanged("a skill no option page offers", [](CribSaveRecord& r) { r.nSkillLevel = 9; }),
             OlderChanged("a first-dealer option out of range", [](CribSaveRecord& r) { r.options[1] = 7; }),
             OlderChanged("games at the limit", [](CribSaveRecord& r) { r.nGameNumber = INT32_MAX; }),
         }},
    };
}

class DamagedSaveTest : public dravo_test::CardGameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        dravo_test::UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        CardGameTest::TearDown();
    }
};

TEST_P(DamagedSaveTest, EachDamageIsRefusedWholeAndTheGoodBlockRestores) {
    const Game game = GameCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(game.name);
    Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(game.number, -1, false));
    ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoomNum() != SHELL_ROOM_MAIN_MENU; }));
    Step(30);
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_NE(room, nullptr);

    ASSERT_TRUE(human->Save());
    dravo_test::DamagedSaveRun run(*m_shell, *human, game.number, game.optionsSize);
    ASSERT_NO_FATAL_FAILURE(run.Save());
    const Bytes good = game.good();
    ASSERT_EQ(static_cast<int>(good.size()), room->GetSaveStateSize());
    for (const Row& row : game.rows) {
        SCOPED_TRACE(row.what);
        const Bytes damaged = row.damage(good);
        EXPECT_FALSE(room->AcceptsSavedGameState(damaged.data(), static_cast<int>(damaged.size()),
                                                 human->GetGameData(game.number),
                                                 static_cast<int>(game.optionsSize)));
        run.ExpectRefused(damaged);
    }
    EXPECT_TRUE(room->AcceptsSavedState(good.data(), static_cast<int>(good.size())));
    EXPECT_TRUE(run.Restore(good, true));
    EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
}

INSTANTIATE_TEST_SUITE_P(Games, DamagedSaveTest, testing::Range(0, 6));

}  // namespace damagedsaves_rummy_tests
