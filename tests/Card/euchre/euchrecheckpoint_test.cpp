// Checkpoints, saved games and replay: the record's bytes, a save and restore in the human's turn
// and during the bidding, the trick history's questions, the replay of a hand, and the discard
// tray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Card/euchre/euchreselfplay.h"
#include "tests/Card/euchre/euchretesttable.h"

namespace euchrecheckpoint_tests {

using namespace euchre_test;

// South's first card that the rules allow.
void PlaySouth(EuchreTestTable& t) {
    EuchreHand& hand = t.game.currentPlayer->hand;
    for (int i = 0; i < hand.Size(); ++i)
        if (t.game.GetTrick().CheckPlay(hand.GetCard(i)->GetPackedCard(), hand) == EuchrePlayRefusal::None) {
            t.game.SendPlay(i);
            t.Run();
            return;
        }
    FAIL() << "no legal card";
}

// A deal in which no computer holds a heart or a red jack, so that they pass the turned ten of
// hearts; South holds the top of hearts.
void DealQuietTable(EuchreTestTable& t, int dealer) {
    t.StartHand(dealer);
    t.GiveHand(EUCHRE_SOUTH, {"JH", "JD", "AH", "KH", "QH"});
    t.GiveHand(EUCHRE_WEST, {"9S", "10S", "9C", "10C", "9D"});
    t.GiveHand(EUCHRE_NORTH, {"QS", "KS", "QC", "KC", "10D"});
    t.GiveHand(EUCHRE_EAST, {"AS", "JS", "AC", "JC", "QD"});
    t.SetUpCard("10H");
}

// South orders up; East deals and discards; play goes on until South has played `plays` cards
// and is to play again.
void PlayToSouthsTurn(EuchreTestTable& t, int plays) {
    t.game.GetAI().SetFlipSeed(11);
    t.StartHand(EUCHRE_EAST);
    t.GiveHand(EUCHRE_SOUTH, {"JH", "JD", "AH", "9C", "KS"});
    t.SetUpCard("10H");
    t.TurnUp();
    ASSERT_EQ(t.bidDialogs.size(), 1u);
    t.Bid(EUCHRE_BID_ORDERUP);
    for (int n = 0; n < plays; ++n) {
        ASSERT_TRUE(t.game.awaitingHumanPlay);
        PlaySouth(t);
    }
    ASSERT_TRUE(t.game.awaitingHumanPlay);
    ASSERT_EQ(t.game.currentPlayer->GetIndex(), EUCHRE_SOUTH);
}

std::vector<uint8_t> HandOf(const Euchre_Game& game, int seat) {
    std::vector<uint8_t> cards;
    const EuchreHand& hand = game.GetPlayer(seat)->hand;
    for (int i = 0; i < hand.Size(); ++i) cards.push_back(hand.GetCard(i)->GetPackedCard());
    return cards;
}

std::vector<uint8_t> TrickOf(const Euchre_Game& game) {
    std::vector<uint8_t> cards;
    for (int i = 0; i < game.GetTrick().Size(); ++i)
        cards.push_back(game.GetTrick().GetCard(i)->GetPackedCard());
    return cards;
}

TEST(EuchreCheckpointTest, ARecordRoundTripsThroughAnotherTableAndTheSaveBlockIsEightRecords) {
    EuchreTestTable first;
    PlayToSouthsTurn(first, 2);
    first.game.TakeSnapshot();
    const EuchreCheckpoint record = first.game.GetSnapshot();
    // The computer player's references are written as 0 (after its 8 bytes of deduced voids);
    // its seats and cards stand beside.
    for (int at = 148; at < 172; ++at) EXPECT_EQ(record.bytes[at], 0) << at;
    for (int at = 184; at < 192; ++at) EXPECT_EQ(record.bytes[at], 0) << at;
    EXPECT_EQ(record.bytes[909], EUCHRE_SOUTH);
    EXPECT_EQ(record.bytes[121], EUCHRE_SOUTH);
    EXPECT_EQ(record.bytes[122], EUCHRE_SOUTH) << "the declarer";
    EXPECT_EQ(record.bytes[123], EUCHRE_EAST) << "the dealer";
    EXPECT_EQ(record.bytes[111], 2) << "two tricks played";
    EXPECT_EQ(record.bytes[116], 3) << "hearts trump";
    EXPECT_EQ(record.bytes[128], 2) << "skill";
    // South's card is awaited: the record asks for it again.
    EXPECT_EQ(record.bytes[912], EUCHRE_STATE_REQUEST_PLAY);

    std::vector<uint8_t> block(EUCHRE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(first.game.WriteSavedGame(block.data(), block.size()));
    EXPECT_EQ(std::memcmp(block.data(), record.bytes, EUCHRE_CHECKPOINT_SIZE), 0) << "the snapshot first";
    for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k)
        EXPECT_EQ(std::memcmp(block.data() + (k + 1) * EUCHRE_CHECKPOINT_SIZE, first.game.GetHistory(k).bytes,
                              EUCHRE_CHECKPOINT_SIZE),
                  0)
            << k;

    EuchreTestTable second;
    ASSERT_TRUE(second.game.ReadSavedGame(block.data(), block.size()));
    second.game.TakeSnapshot();
    const EuchreCheckpoint& again = second.game.GetSnapshot();
    for (int at : {0,   24,  25,  45,  49,  53,  57,  61,  77,  98,  101, 102, 103, 104, 105, 106,
                   107, 108, 109, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
                   124, 128, 132, 133, 134, 135, 140, 200, 224, 252, 364, 872, 884, 900, 905, 909})
        EXPECT_EQ(again.bytes[at], record.bytes[at]) << "offset " << at;
    for (size_t at = 0; at < EUCHRE_CHECKPOINT_SIZE; ++at)
        ASSERT_EQ(again.bytes[at], record.bytes[at]) << "offset " << at;
}

// A saved game with one byte of its position changed is refused, or restores and saves the same
// bytes: the check leaves no field the restore would rewrite. Saves of the bidding and of play at
// a table of computers, and of South's turn at South's table.
TEST(EuchreCheckpointTest, ASaveChangedInAnyByteIsRefusedOrSavesTheSameBytes) {
    std::vector<std::pair<std::vector<uint8_t>, bool>> saves;
    for (int step : {12, 120})
        saves.emplace_back(EuchreSelfPlay(EuchreGameData()).PlayGame(11, step, 1).saved, false);
    // And one with two cards of a trick on the table.
    for (int step = 30; step < 400 && saves.size() < 3; ++step) {
        std::vector<uint8_t> saved = EuchreSelfPlay(EuchreGameData()).PlayGame(11, step, 1).saved;
        if (saved.size() == EUCHRE_SAVE_BLOCK_SIZE && saved[99] != 0xFF) saves.emplace_back(saved, false);
    }
    ASSERT_EQ(saves.size(), 3u);
    EuchreTestTable south;
    PlayToSouthsTurn(south, 2);
    saves.emplace_back(std::vector<uint8_t>(EUCHRE_SAVE_BLOCK_SIZE), true);
    ASSERT_TRUE(south.game.WriteSavedGame(saves.back().first.data(), saves.back().first.size()));
    int restored = 0;
    for (const auto& [good, southHuman] : saves) {
        ASSERT_EQ(good.size(), EUCHRE_SAVE_BLOCK_SIZE);
        for (size_t at = 0; at < EUCHRE_CHECKPOINT_SIZE; ++at)
            for (const uint8_t value : {static_cast<uint8_t>(good[at] + 1), uint8_t{0}, uint8_t{0xFF}}) {
                std::vector<uint8_t> block = good;
                block[at] = value;
                if (value == good[at] || !Euchre_Game::IsUsableSaveBlock(block.data(), block.size()))
                    continue;
                EuchreTestTable table(southHuman);
                std::vector<uint8_t> again(block.size());
                ASSERT_TRUE(table.game.ReadSavedGame(block.data(), block.size())) << at;
                ASSERT_TRUE(table.game.WriteSavedGame(again.data(), again.size())) << at;
                // South's turn as earlier versions saved it (the card's arrival next) saves today's form.
                const bool earlierForm = southHuman && at == 912 && value == EUCHRE_STATE_CARD_ARRIVED;
                const std::vector<uint8_t>& expected = earlierForm ? good : block;
                const auto differs = std::mismatch(expected.begin(), expected.end(), again.begin()).first;
                ASSERT_TRUE(differs == expected.end())
                    << "offset " << at << " set to " << int{value} << " saves offset "
                    << differs - expected.begin() << " anew";
                ++restored;
            }
    }
    EXPECT_GT(restored, 0);
}

// Earlier versions saved the human's turn with the card's arrival as the next state, and a human
// dealer's discard without its suit: such a save restores to the same turn and saves today's form.
TEST(EuchreCheckpointTest, AnEarlierVersionsSaveOfTheHumansTurnRestores) {
    EuchreTestTable first;
    PlayToSouthsTurn(first, 1);
    std::vector<uint8_t> today(EUCHRE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(first.game.WriteSavedGame(today.data(), today.size()));
    ASSERT_EQ(today[912], EUCHRE_STATE_REQUEST_PLAY);
    std::vector<uint8_t> earlier = today;
    earlier[912] = EUCHRE_STATE_CARD_ARRIVED;
    EuchreTestTable second;
    ASSERT_TRUE(Euchre_Game::IsUsableSaveBlock(earlier.data(), earlier.size()));
    ASSERT_TRUE(second.game.ReadSavedGame(earlier.data(), earlier.size()));
    EXPECT_EQ(second.next, EUCHRE_STATE_REQUEST_PLAY);
    std::vector<uint8_t> again(EUCHRE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(second.game.WriteSavedGame(again.data(), again.size()));
    EXPECT_EQ(again, today);
    second.Run();
    EXPECT_TRUE(second.game.awaitingHumanPlay);
    // The card's arrival is no form of a computer's turn.
    std::vector<uint8_t> computers = EuchreSelfPlay(EuchreGameData()).PlayGame(11, 120, 1).saved;
    ASSERT_EQ(computers.size(), EUCHRE_SAVE_BLOCK_SIZE);
    computers[912] = EUCHRE_STATE_CARD_ARRIVED;
    EXPECT_FALSE(Euchre_Game::IsUsableSaveBlock(computers.data(), computers.size()));
}

TEST(EuchreCheckpointTest, ASaveInTheHumansTurnRestoresTheHandAndPlaysOnAsBefore) {
    EuchreTestTable first;
    PlayToSouthsTurn(first, 1);
    std::vector<uint8_t> block(EUCHRE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(first.game.WriteSavedGame(block.data(), block.size()));

    EuchreTestTable second;
    second.game.cardInMotion = true;
    second.SetOptions([] {
        EuchreGameData other;
        other.m_nPointsToWin = 2;
        return other;
    }());
    ASSERT_TRUE(second.game.ReadSavedGame(block.data(), block.size()));
    Euchre_Game& a = first.game;
    Euchre_Game& b = second.game;
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        EXPECT_EQ(HandOf(a, seat), HandOf(b, seat)) << seat;
        EXPECT_EQ(a.GetPlayer(seat)->GetTricksWon(), b.GetPlayer(seat)->GetTricksWon());
        EXPECT_EQ(a.GetPlayer(seat)->GetScore(), b.GetPlayer(seat)->GetScore());
    }
    EXPECT_EQ(TrickOf(a), TrickOf(b));
    EXPECT_EQ(a.rightBower->GetPackedCard(), b.rightBower->GetPackedCard());
    EXPECT_EQ(a.leftBower->GetPackedCard(), b.leftBower->GetPackedCard());
    EXPECT_EQ(a.dealer->GetIndex(), b.dealer->GetIndex());
    EXPECT_EQ(a.declarer->GetIndex(), b.declarer->GetIndex());
    EXPECT_EQ(b.currentPlayer->GetIndex(), EUCHRE_SOUTH);
    // A saved game brings its options back; a card cut off in flight locks nothing.
    EXPECT_EQ(b.GetOptions().m_nPointsToWin, 0);
    EXPECT_GT(second.profileSaves, 0);
    EXPECT_FALSE(b.cardInMotion);
    // South's card awaited, the flow asks South again.
    EXPECT_EQ(second.next, EUCHRE_STATE_REQUEST_PLAY);
    second.Run();
    EXPECT_TRUE(b.awaitingHumanPlay);
    // Both tables play the hand out alike: the computers decide as before the save.
    second.game.GetAI().SetFlipSeed(5);
    first.game.GetAI().SetFlipSeed(5);
    while (a.awaitingHumanPlay && b.awaitingHumanPlay) {
        PlaySouth(first);
        PlaySouth(second);
        ASSERT_EQ(TrickOf(a), TrickOf(b));
        ASSERT_EQ(HandOf(a, EUCHRE_SOUTH), HandOf(b, EUCHRE_SOUTH));
    }
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        EXPECT_EQ(a.GetPlayer(seat)->GetTricksWon(), b.GetPlayer(seat)->GetTricksWon());
    EXPECT_EQ(first.standings, 1);
    EXPECT_EQ(second.standings, 1);
}

TEST(EuchreCheckpointTest, ASaveDuringTheBiddingShowsTheUpCardAndThePassesAndAsksAgain) {
    EuchreTestTable first;
    DealQuietTable(first, EUCHRE_NORTH);
    first.TurnUp();
    // East passed; South is asked.
    ASSERT_EQ(first.bidDialogs.size(), 1u);
    ASSERT_EQ(first.game.currentPlayer->GetIndex(), EUCHRE_SOUTH);
    std::vector<uint8_t> block(EUCHRE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(first.game.WriteSavedGame(block.data(), block.size()));

    EuchreTestTable second;
    ASSERT_TRUE(second.game.ReadSavedGame(block.data(), block.size()));
    EXPECT_EQ(second.pile, MakeCard(10, HEARTS));
    EXPECT_TRUE(second.Shown(EUCHRE_EAST, "SID_GENERIC_PASS"));
    EXPECT_FALSE(second.Shown(EUCHRE_WEST, "SID_GENERIC_PASS"));
    second.Run();
    ASSERT_EQ(second.bidDialogs.size(), 1u);
    EXPECT_EQ(second.bidDialogs[0], 1);
    EXPECT_EQ(second.game.currentPlayer->GetIndex(), EUCHRE_SOUTH);
}

TEST(EuchreCheckpointTest, WithNoHumanSeatARestoredBiddingGoesOnFromTheSeatAsked) {
    EuchreTestTable first;
    DealQuietTable(first, EUCHRE_NORTH);
    first.TurnUp();
    std::vector<uint8_t> block(EUCHRE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(first.game.WriteSavedGame(block.data(), block.size()));
    EuchreTestTable computers(false, false);
    ASSERT_TRUE(computers.game.ReadSavedGame(block.data(), block.size()));
    // South's bid waits to be handled; East's pass stays.
    EXPECT_EQ(computers.game.currentPlayer->GetIndex(), EUCHRE_SOUTH);
    EXPECT_EQ(computers.next, EUCHRE_STATE_HANDLE_BID);
    EXPECT_TRUE(computers.Shown(EUCHRE_EAST, "SID_GENERIC_PASS"));
    computers.Run();
    EXPECT_TRUE(computers.game.declarer || computers.standings > 0 || computers.game.bidRound >= 2);
}

TEST(EuchreCheckpointTest, TheHistoryTellsWhoLedAndWonAndWhichTrickACardWentTo) {
    EuchreTestTable t;
    PlayToSouthsTurn(t, 1);
    // South led trick 1 (left of the dealer) with its first legal card.
    EXPECT_EQ(t.game.GetTrickLeader(1), EUCHRE_SOUTH);
    const CardCode led = t.game.GetCardPlayedInTrick(1, EUCHRE_SOUTH);
    EXPECT_NE(led, EUCHRE_NO_CARD);
    EXPECT_EQ(t.game.GetTrickOfCard(led), 1);
    char line[128] = {};
    const int winner = t.game.GetTrickHistoryText(1, line, sizeof line);
    EXPECT_EQ(winner, t.game.GetTrickLeader(2)) << "the winner leads the next trick";
    EXPECT_EQ(std::string(line).rfind("SID_EUCHRE_TRICKHISTORY_FORMAT", 0), 0u);
    // The up card went to East's hand; the discard and the undealt cards were never played.
    EXPECT_EQ(t.game.GetTrickOfCard(Euchre_Game::CodeOf(t.game.discard->GetPackedCard())), 6);
    EXPECT_EQ(t.game.GetTrickOfCard(Euchre_Game::CodeOf(t.game.GetDeck().GetCard(0)->GetPackedCard())), 6);
}

TEST(EuchreCheckpointTest, AReplayLeavesTheHandAsPlayedAndItsEndBringsItBack) {
    EuchreTestTable t;
    PlayToSouthsTurn(t, 0);
    while (t.game.awaitingHumanPlay) PlaySouth(t);
    ASSERT_EQ(t.standings, 1);
    const EuchreCheckpoint end = t.game.GetHistory(6);
    const int southTricks = t.game.GetPlayer(EUCHRE_SOUTH)->GetTeamTricks();
    t.SetOptions([] {
        EuchreGameData other;
        other.m_nCardSorting = 2;
        return other;
    }());
    const int saves = t.profileSaves;

    // Replay from trick 3: the history's end stays; the player's options are left alone.
    t.game.StartReplay(3);
    EXPECT_TRUE(t.blocked);
    EXPECT_EQ(t.game.GetOptions().m_nCardSorting, 2);
    EXPECT_EQ(t.profileSaves, saves);
    EXPECT_EQ(t.game.GetTrickNumber(), 3);
    EXPECT_EQ(t.game.GetPlayer(EUCHRE_SOUTH)->hand.Size(), 3);
    t.Run();
    while (t.game.awaitingHumanPlay) {
        // South plays its last legal card this time.
        EuchreHand& hand = t.game.currentPlayer->hand;
        for (int i = hand.Size() - 1; i >= 0; --i)
            if (t.game.GetTrick().CheckPlay(hand.GetCard(i)->GetPackedCard(), hand) ==
                EuchrePlayRefusal::None) {
                t.game.SendPlay(i);
                t.Run();
                break;
            }
    }
    EXPECT_EQ(t.standings, 2);
    EXPECT_EQ(std::memcmp(t.game.GetHistory(6).bytes, end.bytes, EUCHRE_CHECKPOINT_SIZE), 0);
    t.game.EndReplay();
    EXPECT_FALSE(t.blocked);
    EXPECT_EQ(std::memcmp(t.game.GetHistory(6).bytes, end.bytes, EUCHRE_CHECKPOINT_SIZE), 0);
    EXPECT_EQ(t.game.GetPlayer(EUCHRE_SOUTH)->GetTeamTricks(), southTricks);
    EXPECT_EQ(t.game.GetTrickNumber(), 6);
    EXPECT_EQ(t.standings, 3);
}

TEST(EuchreCheckpointTest, TheTrayTakesOneCardAndItsOkayDiscardsIt) {
    EuchreTestTable t;
    DealQuietTable(t, EUCHRE_SOUTH);
    t.TurnUp();
    // West, North and East pass; South, the dealer, picks it up.
    ASSERT_EQ(t.bidDialogs.size(), 1u);
    t.Bid(EUCHRE_BID_ORDERUP);
    ASSERT_TRUE(t.trayShown);
    EXPECT_FALSE(t.trayOkay);
    EuchreHand& hand = t.game.GetPlayer(EUCHRE_SOUTH)->hand;
    ASSERT_EQ(hand.Size(), 6);
    EuchreCard* first = hand.GetCard(0);
    EuchreCard* second = hand.GetCard(1);
    first->SavePosition();
    const int homeX = first->GetX(), homeY = first->GetY();
    // At pace 0 the card jumps in and out.
    t.game.PutInDiscardTray(*first);
    EXPECT_EQ(first->GetX(), EUCHRE_TRAY_X);
    EXPECT_EQ(first->GetY(), EUCHRE_TRAY_Y);
    EXPECT_EQ(first->GetMotion(), nullptr);
    EXPECT_TRUE(t.trayOkay);
    t.game.TakeOutOfDiscardTray(*first);
    EXPECT_EQ(first->GetX(), homeX);
    EXPECT_EQ(first->GetY(), homeY);
    EXPECT_FALSE(t.trayOkay);
    // Okay with the tray empty does nothing.
    t.game.OnButtonClicked(103);
    EXPECT_EQ(hand.Size(), 6);
    t.game.PutInDiscardTray(*second);
    const uint8_t thrown = second->GetPackedCard();
    t.game.OnButtonClicked(103);
    EXPECT_FALSE(t.trayShown);
    EXPECT_EQ(hand.Size(), 5);
    EXPECT_EQ(t.game.discard->GetPackedCard(), thrown);
    EXPECT_TRUE(t.game.GetPlayer(EUCHRE_SOUTH)->discarded);
}

TEST(EuchreCheckpointTest, TheShuffleSoundCuesTheDealAndTheFirstBidderSitsLeftOfTheDealer) {
    EuchreTestTable t;
    t.next = EUCHRE_STATE_START_HAND;
    t.cued = true;
    t.current = t.next;
    t.cued = false;
    t.game.RunState(EUCHRE_STATE_START_HAND);
    t.game.RunState(EUCHRE_STATE_DEAL_SOUND);
    EXPECT_EQ(t.next, EUCHRE_STATE_DEAL);
    ASSERT_EQ(t.cuedSounds, std::vector<int>{EUCHRE_SOUND_SHUFFLE});
    EXPECT_TRUE(t.cued);
    // The up card tops its pile; the card itself is hidden.
    while (t.cued && t.current != EUCHRE_STATE_TURN_UP) {
        t.cued = false;
        t.current = t.next;
        t.game.RunState(t.current);
    }
    ASSERT_TRUE(t.game.upCard);
    EXPECT_EQ(t.pile, Euchre_Game::CodeOf(t.game.upCard->GetPackedCard()));
    EXPECT_FALSE(t.game.upCard->IsVisible());
}

}  // namespace euchrecheckpoint_tests
