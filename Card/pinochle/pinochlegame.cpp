/*
 * Runs a Pinochle game as a chain of numbered states and byte-coded moves. NewGame resets the
 * table and queues the first state; Step runs the pending state, which may queue another through
 * SetNextState. The Send methods pack a decision into a value array, and ProcessMove unpacks it,
 * applies it for currentPlayer and starts what follows, so both sides must agree on the layout.
 * Setup has to run before NewGame, which uses the players and trick pile made there. Sounds,
 * plaques, pace and display are reached through m_hooks.
 */
#include "Card/pinochle/pinochlegame.h"

#include <cstdio>
#include <cstring>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"

// Reports without testing anything: it takes just a text, so the condition has to be checked
// before it is used.
#define PINOCHLE_GAME_ASSERT(text) Assert(text, "pinochlegame", __LINE__)

namespace pinochle_game {

// Indexed by game type 1 to 5; slot 0 serves for any other number.
const char* const kGameTypeNames[] = {"ILLEGAL GAME TYPE!", "PGT_TEAMAUCTION",      "PGT_DOUBLEPACK",
                                      "PGT_TEAMPINOCHLE",   "PGT_FOURHANDPINOCHLE", "PGT_TWOHANDPINOCHLE"};
const char* const kMoveNames[] = {"GMPI_DEAL", "GMPI_BID",  "GMPI_CHOOSETRUMP",
                                  "GMPI_PASS", "GMPI_MELD", "GMPI_PLAY"};

// Indexed by suit, with an empty entry at 0 because suits count from 1.
const char* const kSuitKeys[] = {"", "SID_GENERIC_CLUBS_CAP", "SID_GENERIC_DIAMONDS_CAP",
                                 "SID_GENERIC_HEARTS_CAP", "SID_GENERIC_SPADES_CAP"};

}  // namespace pinochle_game

// The hooks are kept by reference, so the pointer must not be null and the object must outlive the
// game.
PinochleGame::PinochleGame(PinochleHooks* hooks) : m_hooks(*hooks) {
    SetReadyForMessages(false);
}

PinochleGame::~PinochleGame() {
    delete deck;
    delete trickPile;
    for (PinochlePlayer*& player : players) {
        delete player;
        player = nullptr;
    }
}

void PinochleGame::Setup() {
    playingOut = false;
    claimChecked = false;
    currentPlayer = 0;
    dealer = 0;
    reserved = 1;
    handNumber = 1;
    trickNumber = 0;
    waitingForHuman = false;
    m_bSaveOffered = false;
    m_hooks.SetSaveBlocked(false);
    humanHasActed = false;
    stackedDeck = m_hooks.IsStackedDeckSet();
    // Players and trick pile are made just where they are missing, so Setup can run again without
    // losing them. The deck is not made here but in ResetTable.
    for (PinochlePlayer*& player : players)
        if (!player) player = new PinochlePlayer(this);
    if (!trickPile) trickPile = new PinochleHand;
    static const CardTutorialTopic kTopics[] = {
        {"SID_TUTORIAL_SUMMARY", "SID_PINOCHLE_TUTORIAL_SUMMARY", 600, -1},
        {"SID_TUTORIAL_HOWTOPLAY", "SID_PINOCHLE_TUTORIAL_HOWTOPLAY", 600, -1},
        {"SID_TUTORIAL_RULES", "SID_PINOCHLE_TUTORIAL_RULES", 600, -1},
        {"SID_TUTORIAL_OPTIONS", "SID_PINOCHLE_TUTORIAL_OPTIONS", 600, -1},
    };
    m_hooks.SetTutorialContent("SID_PINOCHLE_PINOCHLE", kTopics);
}

// The kind of pack depends on the variation, so a table reset builds a new deck. The old one is
// deleted, and a pointer to it kept elsewhere is no longer valid.
void PinochleGame::CreateDeck() {
    delete deck;
    deck = new PinochleDeck(GetGameType() == PGT_DOUBLEPACK);
    deck->SetGenerator(&m_random);
}

void PinochleGame::ResetTable() {
    CreateDeck();
    highBid = static_cast<int16_t>(GetInitialHighBid());
}

void PinochleGame::NewGame() {
    playingOut = false;
    m_bSaveOffered = false;
    claimChecked = false;
    m_hooks.SetSaveBlocked(false);
    m_hooks.ResetDisplay();
    SeatPlayers(false);
    ResetTable();
    trickPile->RemoveAll();
    for (PinochlePlayer* player : players) player->ResetScore();
    handNumber = 1;
    trickNumber = 0;
    trumpChosen = false;
    trumpCard = nullptr;
    trumpSuit = 0;
    highBid = static_cast<int16_t>(GetInitialHighBid());
    highBidder = -1;
    // Dealer and leader are provisional: the deal move of hand 1 draws the dealer at random and
    // derives the leader from him.
    dealer = 0;
    leader = 1;
    humanHasActed = false;
    m_hooks.ClearRestartFlag();
    SetNextState(1, Pause(2));
}

// The room script.

void PinochleGame::SetNextState(int state, int ticks) {
    // There is room for one pending state, so a second call before the next Step replaces the
    // first. While the hand is being played out the delay is dropped to 0.
    m_nNextState = state;
    m_hooks.CueRoomScript(playingOut ? 0 : ticks);
}

int PinochleGame::Pause(int kind) const {
    return playingOut ? 0 : m_hooks.GetPaceSetting(kind);
}

bool PinochleGame::Step() {
    // Returns false when nothing is pending, so an early or extra cue does no harm to the chain.
    if (m_nNextState == PINOCHLE_STATE_NONE) return false;
    const int state = m_nNextState;
    // Cleared before the state runs, because the state may queue its successor; clearing
    // afterwards would wipe that out and stop the chain.
    m_nNextState = PINOCHLE_STATE_NONE;
    RunState(state);
    return true;
}

// The numbers are the ones passed to SetNextState and ChooseLine, so a change here must be made
// there too. A played card, for instance, queues 14, which chooses a line with 7 to follow, and 7
// goes on with the game. A number without a case asserts.
void PinochleGame::RunState(int state) {
    switch (state) {
        case 1:
            FinishTrickOrDeal(true);
            break;
        case 2:
            ChooseLine(pendingLineState, true, 3, Pause(3), -1);
            break;
        case 3:
            CollectTrick();
            break;
        case 4:
            if (IsTwoHand())
                FinishTrickTwoHand();
            else
                FinishTrick();
            break;
        case 5:
            MeldForTrickWinner();
            break;
        case 6:
            DrawFromStock();
            break;
        case 7:
            Continue();
            break;
        case 9:
            // The deal sound gets a state of its own, and the deal script follows with no delay.
            m_hooks.PlaySound(4001, 0);
            SetNextState(10, 0);
            break;
        case 10:
            DealScript();
            break;
        case 11:
            RequestMeld(false);
            break;
        case 12:
            RequestBid(false);
            break;
        case 13:
            RequestPlay(false);
            break;
        case 14:
            ChooseLine(PSL_CARDPLAYED, true, 7, 0, -1);
            break;
        case 15:
            EndHand(1);
            break;
        case 16:
            EndHand(2);
            break;
        case 17:
            ExchangeDix();
            break;
        case 18:
            FinishDraw();
            break;
        case 19:
            WaitForDraw();
            break;
        case 20:
            FinishLastDraw();
            break;
        case 21:
            PlaceDrawnCards();
            break;
        case 22:
            FinishDixExchange();
            break;
        default:
            PINOCHLE_GAME_ASSERT("false");
            break;
    }
}

// Variation.

int PinochleGame::GetGameType() const {
    // Asked from the hooks at each call and not stored, so every rule below follows the current
    // game data.
    return GetPinochleGameType(m_hooks.GetGameData());
}

const char* PinochleGame::GetGameTypeName(int type) {
    return type >= 1 && type <= 5 ? pinochle_game::kGameTypeNames[type] : pinochle_game::kGameTypeNames[0];
}

int PinochleGame::GetNumberOfPlayers() const {
    return IsTwoHand() ? 2 : 4;
}

// Four hands of 12 use up the 48 cards and four of 20 the 80 of the double pack. In two-hand two
// hands of 12 leave 24 cards over.
int PinochleGame::GetCardsPerHand() const {
    switch (GetGameType()) {
        case PGT_TEAMAUCTION:
        case PGT_TEAMPINOCHLE:
        case PGT_FOURHANDPINOCHLE:
        case PGT_TWOHANDPINOCHLE:
            return 12;
        case PGT_DOUBLEPACK:
            return 20;
        default:
            PINOCHLE_GAME_ASSERT("false");
            return 0;
    }
}

int PinochleGame::GetDeckSize() const {
    const int type = GetGameType();
    if (type == PGT_DOUBLEPACK) return 80;
    if (type >= 1 && type <= 5) return 48;
    PINOCHLE_GAME_ASSERT("false");
    return 0;
}

int PinochleGame::GetTricksPerHand() const {
    // In two-hand the stock is drawn and played as well, so 48 cards at two a trick make 24
    // tricks. In the other games the tricks equal the cards in a hand.
    return IsTwoHand() ? 24 : GetCardsPerHand();
}

int PinochleGame::GetInitialHighBid() const {
    const int type = GetGameType();
    // Stands in highBid before anybody has bid; -1 marks the variations without an auction.
    return type == PGT_TEAMAUCTION ? 90 : type == PGT_DOUBLEPACK ? 490 : -1;
}

bool PinochleGame::IsAuctionGame() const {
    const int type = GetGameType();
    return type == PGT_TEAMAUCTION || type == PGT_DOUBLEPACK;
}

bool PinochleGame::IsTeamGame() const {
    const int type = GetGameType();
    // Relies on the order of the game types: team auction, double pack and team pinochle must stay
    // next to each other.
    return type >= PGT_TEAMAUCTION && type <= PGT_TEAMPINOCHLE;
}

// Seats.

int PinochleGame::GetPlayerAtPosition(int position) const {
    return PlayerAtPosition(position, IsTwoHand());
}

// A position that nobody holds asserts and gives 0, which is also a real player index, so the
// result alone does not tell the caller that the search failed.
int PinochleGame::PlayerAtPosition(int position, bool twoHand) const {
    for (int i = 0, n = twoHand ? 2 : 4; i < n; ++i)
        if (players[i] && players[i]->position == position) return i;
    PINOCHLE_GAME_ASSERT("false");
    return 0;
}

int PinochleGame::GetNextPosition(int position) const {
    return NextPosition(position, IsTwoHand());
}

// Two-hand uses positions 0 and 2, so the turn goes 0, 2, 0. With four players it goes round, and
// 3 is followed by 0.
int PinochleGame::NextPosition(int position, bool twoHand) {
    if (position < 0 || position > 3) {
        PINOCHLE_GAME_ASSERT("false");
        return 0;
    }
    if (twoHand) return position == 0 ? 2 : 0;
    return (position + 1) % 4;
}

int PinochleGame::GetNextPlayer(int player) const {
    return NextPlayer(player, IsTwoHand());
}

// Steps by table position and then looks up who sits there, since a player's index need not equal
// his position. An invalid player gives 0.
int PinochleGame::NextPlayer(int player, bool twoHand) const {
    const PinochlePlayer* p = GetPlayer(player);
    return p ? PlayerAtPosition(NextPosition(p->position, twoHand), twoHand) : 0;
}

bool PinochleGame::PlayerIsHumanAtThisGame(const PinochlePlayer* player) const {
    if (!player) {
        PINOCHLE_GAME_ASSERT("player");
        return false;
    }
    return m_hooks.IsPlayerHuman(player->seat);
}

int PinochleGame::IndexOf(const PinochlePlayer* player) const {
    for (int i = 0; i < PINOCHLE_MAX_PLAYERS; ++i)
        if (players[i] == player) return i;
    return -1;
}

// Rank goes in the low four bits and suit in the high four: rank 10 of suit 3 becomes 58, or 0x3A.
// No card becomes 0, which the deal move treats as a missing value.
uint8_t PinochleGame::EncodeCard(const PinochleCard* card) {
    return card ? static_cast<uint8_t>(card->rank | card->suit << 4) : 0;
}

void PinochleGame::DecodeCard(uint8_t code, int* rank, int* suit) {
    *rank = code & 15;
    *suit = (code >> 4) & 15;
}

const char* PinochleGame::GetMoveTypeName(int type) {
    return type >= 0 && type <= GMPI_PLAY ? pinochle_game::kMoveNames[type] : "";
}

// Adds up the list afresh and does not touch meldPoints. The value of an entry depends on its
// type, its count and whether two-hand is played.
int PinochleGame::ScoreMeldListForPlayer(const PinochlePlayer* player) const {
    if (!player) {
        PINOCHLE_GAME_ASSERT("NULL != player");
        return 0;
    }
    int points = 0;
    const bool twoHand = player->iMeldsInList > 0 && IsTwoHand();
    for (int i = 0; i < player->iMeldsInList; ++i)
        points += GetPinochleMeldValue(player->meldList[i].type, player->meldList[i].count, twoHand);
    return points;
}

// Moves.

void PinochleGame::SendMove128(int type, const uint8_t* values) {
    DebugLog("SendMove128(%s):\n", GetMoveTypeName(type));
    // Both flags are cleared before the move is processed, so that anything set during processing
    // stays set.
    waitingForHuman = false;
    m_bSaveOffered = false;
    PinochleMove move;
    move.type = static_cast<uint8_t>(type);
    // Copies the full length whatever the type, so callers must pass an array of
    // PINOCHLE_MOVE_VALUES bytes; the helpers below zero theirs first.
    std::memcpy(move.values, values, PINOCHLE_MOVE_VALUES);
    ProcessMove(move);
}

void PinochleGame::SendMove(int type, int value) {
    uint8_t values[PINOCHLE_MOVE_VALUES] = {};
    // Keeps one byte: 300 would arrive as 44. Bids therefore go through SendBid.
    values[0] = static_cast<uint8_t>(value & 0xFF);
    SendMove128(type, values);
}

void PinochleGame::SendBid(int bid) {
    uint8_t values[PINOCHLE_MOVE_VALUES] = {};
    // Low byte first: 490 is sent as 234, 1, 0, 0. ProcessMove reads back the first two bytes.
    for (int i = 0; i < 4; ++i)
        values[i] = static_cast<uint8_t>((static_cast<uint32_t>(bid) >> (8 * i)) & 0xFF);
    SendMove128(GMPI_BID, values);
}

void PinochleGame::SendPlay(uint8_t code, int handIndex) {
    uint8_t values[PINOCHLE_MOVE_VALUES] = {};
    // The card's code travels with its hand index, so that the receiver can check that the index
    // still means the same card.
    values[0] = code;
    values[1] = static_cast<uint8_t>(handIndex);
    SendMove128(GMPI_PLAY, values);
}

void PinochleGame::SendMeld(PinochlePlayer* player) {
    m_hooks.SetPlaqueText(player->seat, "", 0);
    uint8_t values[PINOCHLE_MOVE_VALUES] = {};
    // Byte 0 holds the number of melds, followed by four bytes for each tile: entry 2 fills bytes
    // 9 to 12. The order reserved, count, suit, type must match the meld case of ProcessMove.
    values[0] = player->iMeldsInList;
    for (int i = 0; i < MELD_TILES; ++i) {
        const MeldEntry& entry = player->meldList[i];
        values[1 + 4 * i] = entry.reserved;
        values[2 + 4 * i] = entry.count;
        values[3 + 4 * i] = entry.suit;
        values[4 + 4 * i] = entry.type;
    }
    const uint16_t points = static_cast<uint16_t>(player->meldPoints);
    values[PINOCHLE_MELD_POINTS_AT] = static_cast<uint8_t>(points & 0xFF);
    values[PINOCHLE_MELD_POINTS_AT + 1] = static_cast<uint8_t>(points >> 8);
    values[PINOCHLE_MELD_COUNTER_AT] = player->hand->meldCount;
    for (int i = 0; i < GetCardsPerHand(); ++i) {
        const PinochleCard* card = player->hand->CardAt(i);
        // An empty hand place leaves its three bytes at 0, and the reader skips it in the same
        // way.
        if (!card) continue;
        values[PINOCHLE_MELD_CARDS_AT + 3 * i] = EncodeCard(card);
        values[PINOCHLE_MELD_CARDS_AT + 3 * i + 1] = static_cast<uint8_t>(card->meldGroup & 0xFF);
        // The three class flags share a byte: a card used in classes 0 and 2 gives 5.
        values[PINOCHLE_MELD_CARDS_AT + 3 * i + 2] = static_cast<uint8_t>(
            (card->usedInClass[0] ? 1 : 0) | (card->usedInClass[1] ? 2 : 0) | (card->usedInClass[2] ? 4 : 0));
    }
    SendMove128(GMPI_MELD, values);
}

// A move carries no player, so it is applied to currentPlayer, which must still be the one who
// decided when the move is sent.
void PinochleGame::ProcessMove(const PinochleMove& move) {
    SetReadyForMessages(false);
    PinochlePlayer* player = GetPlayer(currentPlayer);
    switch (move.type) {
        case GMPI_DEAL: {
            UpdateScoreDisplay();
            trickNumber = 1;
            // Just the first hand draws a dealer; later hands use the one already set. Two-hand
            // draws between positions 0 and 2, the two that are occupied.
            if (handNumber == 1) {
                int position = 0;
                if (GetNumberOfPlayers() == 4)
                    position = static_cast<int>(m_random.GetRandom(4));
                else
                    position = m_random.GetRandom(2) == 1 ? 0 : 2;
                dealer = static_cast<int16_t>(GetPlayerAtPosition(position));
            }
            // Must follow the draw above, as the player after the dealer leads.
            leader = static_cast<int16_t>(GetNextPlayer(dealer));
            for (int i = 0; i < deck->Size() && i < PINOCHLE_MOVE_VALUES; ++i) {
                // A zero code is reported and its deck card keeps its earlier rank and suit.
                if (!move.values[i]) {
                    PINOCHLE_GAME_ASSERT("nextMove->values[i]");
                    continue;
                }
                int rank = 0;
                int suit = 0;
                DecodeCard(move.values[i], &rank, &suit);
                deck->CardAt(i)->Setup(rank, suit);
                // Meld marks from the last hand would otherwise stick to the new cards, and hiding
                // them keeps the new pack out of sight until its places are set.
                deck->CardAt(i)->ClearMeld();
                deck->CardAt(i)->place.shown = false;
            }
            SetNextState(9, 0);
            break;
        }
        case GMPI_BID: {
            if (!player) break;
            // Puts the two low bytes together again, 234 and 1 giving 490. A bid of 0 means a
            // pass.
            const int bid = static_cast<int16_t>(move.values[0] | move.values[1] << 8);
            if (bid != 0) {
                player->hasPassed = false;
                player->isBidding = true;
                // The bid is not compared with the old highBid: any bid but 0 takes the lead, so
                // it must have been checked before it is sent.
                highBidder = currentPlayer;
                highBid = static_cast<int16_t>(bid);
                player->bid = static_cast<int16_t>(bid);
            } else {
                player->hasPassed = true;
                player->isBidding = false;
            }
            if (player->IsHuman()) humanHasActed = true;
            // highBid is already updated here, so the plaque shows the new bid. A dealer who is
            // stuck and sends 0 gets an empty plaque, not a pass.
            m_hooks.SetPlaqueText(player->seat,
                                  bid != 0      ? "SID_PINOCHLE_BID_FORMAT"
                                  : dealerStuck ? ""
                                                : "SID_GENERIC_PASS",
                                  highBid);
            if (dealerStuck)
                SetNextState(7, 0);
            else
                ChooseLine(PSL_BID, true, 7, 0, -1);
            break;
        }
        case GMPI_CHOOSETRUMP:
            trumpSuit = move.values[0];
            trumpChosen = true;
            m_hooks.UpdateScoreBoard();
            // Guards both array accesses below: highBidder is -1 while nobody has bid, and the
            // suit picks an entry of kSuitKeys.
            if (highBidder >= 0 && trumpSuit >= CLUBS && trumpSuit <= SPADES)
                m_hooks.SetPlaqueText(players[highBidder]->seat, pinochle_game::kSuitKeys[trumpSuit], 0);
            ChooseLine(PSL_CHOOSETRUMP, true, 7, Pause(2) + 60, -1);
            break;
        case GMPI_MELD: {
            if (!player) break;
            // Tested before anything is written, so a repeated meld leaves the first one as it
            // was.
            if (player->didMeld) {
                PINOCHLE_GAME_ASSERT("!player->didMeld");
                break;
            }
            if (player->IsHuman()) humanHasActed = true;
            // Capped at the number of tiles, because ScoreMeldListForPlayer walks meldList up to
            // this count.
            player->iMeldsInList = move.values[0] <= MELD_TILES ? move.values[0] : MELD_TILES;
            for (int i = 0; i < MELD_TILES; ++i) {
                MeldEntry& entry = player->meldList[i];
                entry.reserved = move.values[1 + 4 * i];
                entry.count = move.values[2 + 4 * i];
                entry.suit = move.values[3 + 4 * i];
                entry.type = move.values[4 + 4 * i];
            }
            player->meldPoints = static_cast<int16_t>(move.values[PINOCHLE_MELD_POINTS_AT] |
                                                      move.values[PINOCHLE_MELD_POINTS_AT + 1] << 8);
            player->hand->meldCount = move.values[PINOCHLE_MELD_COUNTER_AT];
            for (int i = 0; i < GetCardsPerHand(); ++i) {
                // Cards are matched by hand index, so the hand must keep its order between
                // SendMeld and here; rank and suit are compared to reveal a mismatch.
                PinochleCard* card = player->hand->CardAt(i);
                if (!card) continue;
                int rank = 0;
                int suit = 0;
                DecodeCard(move.values[PINOCHLE_MELD_CARDS_AT + 3 * i], &rank, &suit);
                if (card->rank != rank) PINOCHLE_GAME_ASSERT("card->rank == rank");
                if (card->suit != suit) PINOCHLE_GAME_ASSERT("card->suit == suit");
                // The signed cast restores negative groups: -1 is sent as 255 and comes back as
                // -1.
                card->meldGroup = static_cast<int8_t>(move.values[PINOCHLE_MELD_CARDS_AT + 3 * i + 1]);
                const uint8_t bits = move.values[PINOCHLE_MELD_CARDS_AT + 3 * i + 2];
                card->usedInClass[0] = (bits & 1) != 0;
                card->usedInClass[1] = (bits & 2) != 0;
                card->usedInClass[2] = (bits & 4) != 0;
            }
            // Laid out after the loop, when the meld groups and class flags are on the cards.
            if (IsTwoHand())
                player->hand->LayOutWithMeld();
            else
                player->hand->LayOutMeld();
            player->didMeld = true;
            if (IsTeamGame())
                m_hooks.SetPlaqueText(player->seat, "", 0);
            else
                UpdateScoreDisplay();
            // In two-hand a meld comes between a trick and the draw, so 6, the draw from the
            // stock, is passed where the other games pass 7 to continue.
            ChooseLine(PSL_MELD, true, IsTwoHand() ? 6 : 7, Pause(2), -1);
            break;
        }
        case GMPI_PLAY: {
            if (!player) break;
            if (player->IsHuman()) {
                // The human's play to the first trick clears his plaque in team games; elsewhere
                // the score display is brought up to date.
                if (trickNumber == 1 && IsTeamGame())
                    m_hooks.SetPlaqueText(player->seat, "", 0);
                else if (trickNumber == 1)
                    UpdateScoreDisplay();
                humanHasActed = true;
            }
            // A card still set here means that the player has already played to this trick, and
            // the second play is dropped.
            if (player->cardPlayed) {
                PINOCHLE_GAME_ASSERT("player->cardPlayed == NULL");
                break;
            }
            int rank = 0;
            int suit = 0;
            DecodeCard(move.values[0], &rank, &suit);
            PinochleCard* card = player->hand->CardAt(move.values[1]);
            if (!card) {
                PINOCHLE_GAME_ASSERT("card");
                break;
            }
            if (card->rank != rank || card->suit != suit)
                PINOCHLE_GAME_ASSERT("card->rank == rank && card->suit == suit");
            // Taken before PlayCard, so that the new card cannot count in the trick yet. If the
            // partner is winning and the human adds the equal card, which the pack holds more than
            // once, that suit is noted as signalled.
            PinochlePlayer* winner = GetTrickWinner();
            if (player->IsHuman() && winner && winner == player->GetPartner() && winner != player &&
                winner->cardPlayed->rank == card->rank && winner->cardPlayed->suit == card->suit)
                player->signalledSuit[card->suit] = true;
            player->PlayCard(card);
            SetNextState(14, 0);
            break;
        }
        default:
            break;
    }
}

#undef PINOCHLE_GAME_ASSERT
