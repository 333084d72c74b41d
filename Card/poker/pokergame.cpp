/*
 * Holds the table for a poker game: seats, bankrolls, stakes, dealer, pot refunds, game end and
 * saved state. Setup must come first, because it creates the deck and the players that the other
 * methods use without checking. NewGame or TakeSavedGame then fills the seats, StartDeal starts
 * the deal script, and repeated StepHand calls carry the hand through the deal and then the play
 * script. Bets and discards travel as a byte-packed move through SendMove to ApplyMove, which
 * changes the current player and cues the running script. Display, sound strings and settings go
 * through the room hooks.
 */
#include "Card/poker/pokergame.h"

#include <cstdio>
#include <cstring>

#include "Card/poker/pokercardactor.h"

// A null room is replaced by the shared NoRoom hooks, so Room() has an object behind it from the
// first line of the body onwards.
PokerGame::PokerGame(PokerRoomHooks* room)
    : pRoom(room ? room : &PokerRoomHooks::NoRoom()), dealScript(this), playScript(this) {
    bShowAllHands = Room().IsShowAllHands();
    nDealer = RandomInt(Room().GetTablePlayerCount());
    lHighStake = 500 * nLimitMultiplier;
    for (int seat = 0; seat < 8; ++seat) characters[seat].Attach(this, seat);
}

PokerGame::~PokerGame() {
    // The running script is dropped first and the discard pile emptied while the deck still
    // exists, because the pile holds pointers to cards taken from the players' hands.
    pRunning = nullptr;
    ClearDiscardPile();
    for (PokerPlayer*& player : thePlayers) {
        delete player;
        player = nullptr;
    }
    delete theWidow;
    delete theDeck;
}

void PokerGame::Setup() {
    // Row 12 of the variation table sets game type 0, the one type StartDeal accepts.
    SetVariation(12);
    if (!theDeck) theDeck = new PokerDeck();
    CreatePlayers();
}

// Existing players are reused, so a second call resets them without allocating again. The widow
// has seat number -1 and lives outside thePlayers, so loops over the seats do not meet it, even
// though its type is 1 like a computer player's.
void PokerGame::CreatePlayers() {
    if (!theWidow) theWidow = new PokerPlayer(this);
    theWidow->SetSeatNumber(-1);
    theWidow->SetPlayerType(1);
    theWidow->Initialize(true);
    theWidow->nSeatX = kWidowSeatX;
    theWidow->nSeatY = kWidowSeatY;
    for (int seat = 0; seat < 8; ++seat) {
        if (!thePlayers[seat]) thePlayers[seat] = new PokerPlayer(this);
        PokerPlayer& p = *thePlayers[seat];
        p.SetSeatNumber(seat);
        p.Initialize(false);
        // The player types are 0 for an empty seat, 1 for a computer player and 2 for the human,
        // who sits at seat 0.
        p.SetPlayerType(seat == 0 ? 2 : 0);
        p.SetPlayerStatus(seat == 0 ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
    }
}

void PokerGame::NewGame() {
    nDealer = RandomInt(Room().GetTablePlayerCount());
    SetLimitMultiplier(1);
    // The table is cleared before SetupSeats changes who sits where, because ClearAllCards skips
    // unoccupied seats and would miss the cards of a seat that had just been emptied.
    ClearTable(true);
    nHandsPlayed = 0;
    SetupSeats(Room().GetTablePlayerCount());
    ResetBankrolls();
    Room().PrepareDialog(PokerRoomHooks::ANTE_DIALOG);
    UpdateHandCountText();
}

void PokerGame::Restart() {
    // With no running script, StepHand and CueHand do nothing until StartDeal is called again.
    pRunning = nullptr;
    NewGame();
}

// Seat 0 keeps its type and counts as one of the players: a value of 5 makes seats 1 to 4 computer
// players and empties seats 5 to 7.
void PokerGame::SetupSeats(int players) {
    thePlayers[0]->SetSeatNumber(0);
    thePlayers[0]->LayOut(GetSeatX(0), GetSeatY(0));
    for (int seat = 1; seat < 8; ++seat) {
        PokerPlayer& p = *thePlayers[seat];
        if (seat < players) {
            p.SetPlayerType(1);
            p.SetSeatNumber(seat);
            p.LayOut(GetSeatX(seat), GetSeatY(seat));
        } else {
            p.SetPlayerType(0);
        }
    }
    for (int seat = 0; seat < 8; ++seat)
        thePlayers[seat]->SetPlayerStatus(IsOccupied(seat) ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
}

void PokerGame::ResetBankrolls() {
    // RecordGameResult subtracts this same 5000 to get the net result, so the two figures must
    // change together.
    for (int seat = 0; seat < 8; ++seat)
        if (IsOccupied(seat)) thePlayers[seat]->SetBankroll(5000);
}

void PokerGame::ClearTable(bool clearPot) {
    for (int seat = 0; seat < 8; ++seat) Room().HideAction(seat);
    HideSplitMarker();
    if (clearPot) ClearPotDisplay();
    ClearAllCards();
    Room().HideDialogs();
}

void PokerGame::ClearAllCards() {
    if (theWidow && theWidow->hand) {
        // The widow's card actors are stopped and hidden one by one before ClearCards, since
        // afterwards the hand no longer leads to them. The seats' cards are hidden through the
        // room instead.
        for (int i = 0; i < theWidow->hand->Size(); ++i)
            if (PokerCardActor* actor = static_cast<PokerCard*>(theWidow->hand->At(i))->actor) {
                actor->SetMotion(nullptr);
                actor->Hide();
            }
        theWidow->ClearCards();
    }
    for (int seat = 0; seat < 8; ++seat) {
        if (thePlayers[seat] && IsOccupied(seat)) {
            Room().HideCards(seat);
            thePlayers[seat]->ClearCards();
        }
    }
    ClearDiscardPile();
}

void PokerGame::SetVariation(int code) {
    nVariation = code;
    SetVariationValues(code, true);
}

bool PokerGame::ApplyVariation(int code) {
    // The dry lookup comes first so that an unknown code leaves the current variation untouched.
    if (!SetVariationValues(code, false)) return false;
    SetVariation(code);
    return true;
}

// With apply false this only tells whether the code is in the table. An unknown code asserts and
// returns false, while -1 matches the last row and would set a game type that StartDeal refuses.
bool PokerGame::SetVariationValues(int code, bool apply) {
    struct Row {
        int code, number, type, highlow, cls;
    };
    static constexpr Row kVariations[] = {{0, 3, 2, 0, 0},  {3, 1, 1, 0, 0},  {5, 0, 0, 0, 0},
                                          {6, 0, 0, 1, 0},  {7, 3, 2, 0, 1},  {10, 1, 1, 0, 1},
                                          {12, 0, 0, 0, 1}, {13, 0, 0, 1, 1}, {-1, -1, -1, 0, -1}};
    for (const Row& row : kVariations) {
        if (row.code != code) continue;
        if (!apply) return true;
        nGameNumber = row.number;
        nGameType = row.type;
        nHighlowType = row.highlow;
        nVariationClass = row.cls;
        nWildCardMode = 0;
        bJackpots = 0;
        return true;
    }
    KIV_ASSERT(0);
    return false;
}

void PokerGame::SetLimitMultiplier(int nMultiplierIn) {
    KIV_ASSERT(nMultiplierIn >= 1);
    KIV_ASSERT(nMultiplierIn <= 4);
    nLimitMultiplier = nMultiplierIn;
    // Setting the stakes again at the same level makes the blinds, ante and bet limits follow the
    // new multiplier.
    SetStakes(GetStakesLevel());
}

// The amounts depend on the multiplier, not on the level, which is only stored. A multiplier of 2
// gives stakes of 250, 500 and 1000, an ante of 200, a minimum bet of 100 and maximums of 1000
// before and 2000 after the draw.
void PokerGame::SetStakes(int level) {
    nStakesLevel = level;
    SetChipValue(1);
    const int m = nLimitMultiplier;
    lSmallBlind = 125 * m;
    lMidStake = 250 * m;
    lHighStake = 500 * m;
    static constexpr int kTable[4][4] = {
        {100, 50, 500, 1000}, {200, 100, 1000, 2000}, {300, 200, 2000, 4000}, {500, 500, 500, 10000}};
    // A multiplier outside 1 to 4 falls back to the first row instead of reading past the table.
    const int row = m >= 1 && m <= 4 ? m - 1 : 0;
    lAnte = kTable[row][0];
    lMinimumBet = kTable[row][1];
    lMaximumBeforeDraw = kTable[row][2];
    lMaximumAfterDraw = kTable[row][3];
}

void PokerGame::SetChipValue(int nAmount) {
    KIV_ASSERT(nAmount >= 1);
    nChipValue = nAmount;
}

void PokerGame::AdjustLimitMultiplier() {
    const int old = nLimitMultiplier;
    // The sum is wider than int so that adding up to eight large bankrolls cannot overflow.
    long long sum = 0;
    int count = 0;
    for (int seat = 0; seat < 8; ++seat) {
        if (IsOccupied(seat) && thePlayers[seat]->CanAffordChip()) {
            sum += thePlayers[seat]->GetBankroll();
            ++count;
        }
    }
    // Nobody can afford a chip: the stakes stay.
    if (count == 0) return;
    const long long average = sum / count;
    int m = 1;
    // The limits are strict and a later match overrides an earlier one: an average of 8000 gives
    // 2, and 8001 gives 3.
    if (average > 6000) m = 2;
    if (average > 8000) m = 3;
    if (average > 10000) m = 4;
    SetLimitMultiplier(m);
    // The stakes can also go down, but only a rise is announced.
    if (m <= old) return;
    char text[1024];
    char money[32];
    char line[256];
    std::snprintf(text, sizeof text, "%s", Room().GetString("SID_POKER_LIMITCHANGE_MESSAGE"));
    const char* keys[4] = {"SID_POKER_ANTE_MESSAGE_FORMAT", "SID_POKER_MINIMUM_MESSAGE_FORMAT",
                           "SID_POKER_MAXIMUMBEFORE_MESSAGE_FORMAT", "SID_POKER_MAXIMUMAFTER_MESSAGE_FORMAT"};
    const int amounts[4] = {lAnte, lMinimumBet, lMaximumBeforeDraw, lMaximumAfterDraw};
    for (int i = 0; i < 4; ++i) {
        FormatMoney(amounts[i], money);
        // The room's string serves as the format here, so it must contain exactly one %s for the
        // money text.
        std::snprintf(line, sizeof line, Room().GetString(keys[i]), money);
        // The bound is the space left in the buffer less one byte for the terminator, so a long
        // message is cut off and not written past the end.
        std::strncat(text, line, sizeof text - std::strlen(text) - 1);
    }
    Room().ShowMessageBox(text);
}

// The .3 precision pads the lower groups with zeros: 1005 becomes $1,005 and 1234567 becomes
// $1,234,567. Negative amounts take the first branch and get no commas. The caller's buffer needs
// at least 14 bytes for the largest int.
void PokerGame::FormatMoney(int d, char* text) {
    if (d < 1000)
        std::sprintf(text, "$%d", d);
    else if (d < 1000000)
        std::sprintf(text, "$%d,%.3d", d / 1000, d % 1000);
    else
        std::sprintf(text, "$%d,%.3d,%.3d", d / 1000000, d % 1000000 / 1000, d % 1000);
}

// Returns the starting seat itself when no other seat is still in the hand, so callers can compare
// the two to detect that.
int PokerGame::GetNextSeatInHand(int seat) const {
    int s = GetNextSeat(seat);
    while (s != seat) {
        const int status = thePlayers[s]->GetPlayerStatus();
        if (IsOccupied(s) && status != PokerPlayer::NOTPLAYING && status != PokerPlayer::FOLDED) break;
        s = GetNextSeat(s);
    }
    return s;
}

void PokerGame::AdvanceToPlayingSeat() {
    // Eight tries bound the search when nobody is playing. Folded seats are not skipped here,
    // unlike in GetNextSeatInHand.
    for (int i = 0; i < 8; ++i) {
        AdvanceCurrentPlayer();
        if (Current().GetPlayerStatus() != PokerPlayer::NOTPLAYING) return;
    }
}

void PokerGame::AdvanceDealer() {
    const int start = nDealer;
    int s = GetNextSeat(start);
    // Coming back to the start ends the search, so the dealer stays put when no other seat is
    // playing.
    while (s != start && !(IsOccupied(s) && thePlayers[s]->GetPlayerStatus() != PokerPlayer::NOTPLAYING))
        s = GetNextSeat(s);
    nDealer = s;
}

int PokerGame::GetSeatOfPotPlayer(int potIndex) const {
    for (int seat = 0; seat < 8; ++seat)
        if (thePlayers[seat]->GetPotPlayerIndex() == potIndex) return seat;
    // A pot index that no seat holds asserts and then falls back to seat 0.
    KIV_ASSERT(false);
    return 0;
}

PokerPlayer* PokerGame::GetHumanPlayer() const {
    for (PokerPlayer* p : thePlayers)
        if (p && p->GetPlayerType() == 2) return p;
    KIV_ASSERT(false);
    return nullptr;
}

bool PokerGame::IsHumanPlayer(const PokerPlayer* player) const {
    for (PokerPlayer* p : thePlayers)
        if (p && p->GetPlayerType() == 2) return p == player;
    return false;
}

bool PokerGame::IsWellAhead(const PokerPlayer* player) const {
    if (!player) return false;
    int best = 0;
    for (int s = 0; s < 8; ++s) {
        const PokerPlayer* p = thePlayers[s];
        if (p != player && IsOccupied(s) && p->GetBankroll() > 0 && p->GetBankroll() > best)
            best = p->GetBankroll();
    }
    // The lead over the richest other seat must exceed a third of that seat's bankroll. Against
    // 6000, a bankroll of 8000 is not enough but 8001 is, since 2001 > 2000.
    return player->GetBankroll() - best > best / 3;
}

bool PokerGame::IsWellBehind(const PokerPlayer* player) const {
    if (!player) return false;
    int low = 0;
    bool any = false;
    for (int s = 0; s < 8; ++s) {
        const PokerPlayer* p = thePlayers[s];
        // Broke seats are ignored, and the flag lets the first bankroll found replace the starting
        // 0.
        if (p != player && IsOccupied(s) && p->GetBankroll() > 0 && (!any || p->GetBankroll() < low)) {
            low = p->GetBankroll();
            any = true;
        }
    }
    // The poorest other seat with money must be ahead by more than a third of this bankroll: at
    // 3000 it needs at least 4001. With no such seat, low stays 0 and the result is false for a
    // bankroll of zero or more.
    return low - player->GetBankroll() > player->GetBankroll() / 3;
}

// Bubble sort, richest first, with empty seats as -1 at the end. Bankrolls of 4000, none and 7000
// in the first three seats, with the rest empty, give 2, 0 and then -1s. The strict comparison
// keeps equal bankrolls in seat order.
void PokerGame::SortSeatsByBankroll(short order[8]) const {
    for (int i = 0; i < 8; ++i) order[i] = IsOccupied(i) ? short(i) : short(-1);
    for (int pass = 0; pass < 8; ++pass) {
        for (int j = 0; j < 7; ++j) {
            if (order[j + 1] == -1) continue;
            if (order[j] == -1 ||
                thePlayers[order[j]]->GetBankroll() < thePlayers[order[j + 1]]->GetBankroll()) {
                const short t = order[j];
                order[j] = order[j + 1];
                order[j + 1] = t;
            }
        }
    }
}

void PokerGame::ResetSeatModels(short seat) {
    ClearTable(true);
    Room().HideCards(seat);
    static constexpr PokerStrategyFamily kOrder[] = {FAMILY_HOLDEM, FAMILY_2,  FAMILY_3,    FAMILY_4,
                                                     FAMILY_8,      FAMILY_5,  FAMILY_DRAW, FAMILY_LOWBALL,
                                                     FAMILY_9,      FAMILY_10, FAMILY_11};
    // Models are cleared both ways: what this seat has learned about each seat, and what each seat
    // has learned about this one.
    for (int16_t s = 0; s < 8; ++s) {
        for (PokerStrategyFamily family : kOrder) {
            thePlayers[seat]->ClearSeatModel(family, s);
            thePlayers[s]->ClearSeatModel(family, seat);
        }
    }
}

int PokerGame::CountComputerSeats(bool activeOnly) const {
    int n = 0;
    for (const PokerPlayer* p : thePlayers)
        if (p->GetPlayerType() == 1 && (!activeOnly || p->GetPlayerStatus() == PokerPlayer::ACTIVE)) ++n;
    return n;
}

void PokerGame::SendMove(char kind, const uint8_t data[5]) {
    PokerMove move;
    move.bytes[0] = uint8_t(kind);
    for (int i = 0; i < 5; ++i) move.bytes[1 + i] = data[i];
    // Bytes 1 to 5 carry the data and the deck follows from byte 6, one byte per card, with 0xFF
    // where there is no card. ApplyMove acts on the first six bytes alone.
    for (int i = 0; i < PokerDeck::kCardCount; ++i) {
        const PokerCard* card = theDeck ? theDeck->GetCard(i) : nullptr;
        move.bytes[6 + i] = card ? card->GetSuitAndRank() : 0xFF;
    }
    ApplyMove(move);
}

void PokerGame::SendBetMove(char kind, int chips, char action) {
    // The chips are packed lowest byte first, the order ApplyMove and DescribeMove read back: 1000
    // becomes E8 03 00 00. The action lands in byte 5 of the move.
    const uint32_t c = uint32_t(chips);
    const uint8_t data[5] = {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24),
                             uint8_t(action)};
    SendMove(kind, data);
}

void PokerGame::SendByteMove(char kind, char value) {
    const uint8_t data[5] = {uint8_t(value), 0, 0, 0, 0};
    SendMove(kind, data);
}

// The move acts on the current seat, so it must be sent before the turn passes on. Kind 1 records
// a bet action and kind 2 discards cards; any other kind is stored in lastMove but does not cue
// the script.
void PokerGame::ApplyMove(const PokerMove& move) {
    lastMove = move;
    PokerPlayer& player = Current();
    if (move.bytes[0] == 1) {
        player.cLastAction = int8_t(move.bytes[5]);
        player.lLastActionAmount = int(uint32_t(move.bytes[1]) | uint32_t(move.bytes[2]) << 8 |
                                       uint32_t(move.bytes[3]) << 16 | uint32_t(move.bytes[4]) << 24);
    } else if (move.bytes[0] == 2) {
        player.nDiscardCount = 0;
        for (int i = 0; i < 5; ++i) {
            if (!move.bytes[1 + i]) continue;
            // Flag 0 stands for the card at position 4 and flag 4 for position 0. Going from the
            // end of the hand forwards means a removed card does not shift those still to be
            // checked.
            auto* card = static_cast<PokerCard*>(player.hand->At(4 - i));
            if (!card) continue;
            if (card->actor) card->actor->Hide();
            discardPile.AddToEnd(card);
            player.hand->Delete(card);
            ++player.nDiscardCount;
        }
        Room().ShowCards(nCurrentPlayer, IsHumanPlayer(&player) || bShowAllHands);
    } else {
        return;
    }
    // KIV_ASSERT yields its condition, so the cue is skipped when no script is running.
    if (KIV_ASSERT(pRunning != nullptr)) pRunning->Cue();
}

void PokerGame::DescribeMove(const PokerMove& move, char* text) {
    if (move.bytes[0] == 1) {
        // Passing through int32_t keeps a negative amount negative where long is 64 bits wide.
        // Kinds other than 1 and 2 leave the text buffer untouched.
        const long chips = long(int32_t(uint32_t(move.bytes[1]) | uint32_t(move.bytes[2]) << 8 |
                                        uint32_t(move.bytes[3]) << 16 | uint32_t(move.bytes[4]) << 24));
        switch (move.bytes[5]) {
            case 0:
                std::sprintf(text, "FOLD");
                break;
            case 1:
                std::sprintf(text, "CHECK");
                break;
            case 2:
                std::sprintf(text, "BET: %ld", chips);
                break;
            case 3:
                std::sprintf(text, "CALL");
                break;
            case 4:
                std::sprintf(text, "RAISE: %ld", chips);
                break;
            default:
                std::sprintf(text, "UNKNOWN");
                break;
        }
    } else if (move.bytes[0] == 2) {
        std::sprintf(text, "DISCARD: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, card5 = %hd",
                     short(move.bytes[1]), short(move.bytes[2]), short(move.bytes[3]), short(move.bytes[4]),
                     short(move.bytes[5]));
    }
}

void PokerGame::StartDeal() {
    // The stakes are settled before the deal script starts, so they do not change between its
    // steps.
    AdjustLimitMultiplier();
    if (!KIV_ASSERT(nGameType == 0)) return;
    pRunning = &dealScript;
    dealScript.Init();
}

void PokerGame::PayRefund() {
    if (thePot.GetRefundChips() <= 0) return;
    // The pot names its refund player by pot index, which has to be mapped to a seat; the refund
    // is in chips and is turned into money by the chip value.
    const int seat = GetSeatOfPotPlayer(thePot.GetRefundPlayer());
    thePlayers[seat]->AddToBankroll(thePot.GetRefundChips() * nChipValue);
    Room().ShowBankroll(seat);
    UpdatePotDisplay(0);
}

bool PokerGame::StepHand() {
    if (!pRunning) return false;
    if (pRunning->IsDone()) {
        // When the deal is done this call only switches to the play script and returns true; the
        // next call takes its first step. False means that no hand is running any more.
        if (pRunning == &dealScript) {
            pRunning = &playScript;
            playScript.Init();
            return true;
        }
        pRunning = nullptr;
        return false;
    }
    return pRunning->Step();
}

void PokerGame::CueHand() {
    if (pRunning) pRunning->Cue();
}

bool PokerGame::IsGameOver(const char** text, bool* humanWon) const {
    // Both outputs are optional and are set first, so they are defined even when the game goes on.
    if (text) *text = "";
    if (humanWon) *humanWon = false;
    auto over = [&](const char* key, bool won) {
        if (text) *text = Room().GetString(key);
        if (humanWon) *humanWon = won;
        return true;
    };
    const int human = thePlayers[0]->GetBankroll();
    // The human being broke is tested before the others, so it counts as a loss even if no other
    // seat has money.
    if (human == 0) return over("SID_POKER_GAMEOVER", false);
    bool anyMoney = false;
    bool anyRicher = false;
    for (int s = 1; s < 8; ++s) {
        if (!IsOccupied(s)) continue;
        anyMoney = anyMoney || thePlayers[s]->GetBankroll() > 0;
        anyRicher = anyRicher || thePlayers[s]->GetBankroll() > human;
    }
    if (!anyMoney) return over("SID_POKER_YOUWIN", true);
    const int option = Room().GetWinOption();
    // Option 1 ends the game after 25 hands and any other nonzero option after 50. Only a strictly
    // richer opponent makes it a loss, so a tie for the top is a win.
    if (option != 0 && nHandsPlayed >= (option == 1 ? 25 : 50))
        return anyRicher ? over("SID_GENERIC_GAMEOVER", false) : over("SID_POKER_YOUWIN", true);
    return false;
}

bool PokerGame::CheckGameOver() {
    bool won = false;
    if (!IsGameOver(nullptr, &won)) return false;
    // Each call that finds the game over reports a result to the room, so a second call would
    // report it again.
    RecordGameResult(won);
    return true;
}

void PokerGame::RecordGameResult(bool humanWon) {
    Room().RecordGameResult(humanWon, thePlayers[0]->GetBankroll() - 5000);
}

void PokerGame::SayGameEndLine(PokerScript* cue) {
    int occupied = 0;
    int richest = -1;
    for (int s = 0; s < 8; ++s) {
        if (!IsOccupied(s)) continue;
        ++occupied;
        // The strict comparison gives a tie to the lowest seat, and so to the human at seat 0.
        if (richest < 0 || thePlayers[s]->GetBankroll() > thePlayers[richest]->GetBankroll()) richest = s;
    }
    if (richest < 0) return;
    const int top = thePlayers[richest]->GetBankroll();
    const int spread = 300 * occupied;
    bool close = false;
    for (int s = 0; s < 8; ++s) {
        const int b = thePlayers[s]->GetBankroll();
        // The game was close when a poorer seat is within 300 per occupied seat of the top. With
        // five seats and a top of 9000, 7501 counts and 7500 does not.
        if (IsOccupied(s) && b != top && b > top - spread) close = true;
    }
    if (richest != 0) {
        characters[richest].OnGameWon(cue, close);
        return;
    }
    int c = RandomInt(8);
    // Walks on from a random seat past the human and the empty seats to find a computer player,
    // stopping after eight steps at the latest.
    for (int i = 0; i < 8 && (c == 0 || !IsOccupied(c)); ++i) c = GetNextSeat(c);
    characters[c].OnHumanWonGame(cue, close);
}

int PokerGame::RewardForHand(const PokerHandValue& value) {
    // A royal flush is also a straight flush, so it must be tested before the categories or it
    // would earn 163. Hands below two pair give 0, which CheckReward takes as no reward.
    if (value.IsRoyalFlush()) return 164;
    const uint8_t category = value.GetCategory().ucCategory;
    if (category == StraightFlush.ucCategory) return 163;
    if (category == FourOfAKind.ucCategory) return 162;
    if (category == FullHouse.ucCategory) return 161;
    if (category == Flush.ucCategory) return 160;
    if (category == Straight.ucCategory) return 159;
    if (category == ThreeOfAKind.ucCategory) return 158;
    if (category == TwoPair.ucCategory) return 157;
    return 0;
}

void PokerGame::CheckReward(PokerRewardEvent event) {
    if (!Room().AreRewardsEnabled()) return;
    if (!KIV_ASSERT(event.seat == PokerPlayer::HUMAN_POSITION)) return;
    // Kind 1 has a fixed reward, kind 0 is rated by its hand, and other kinds earn nothing.
    const int reward = event.kind == 1 ? 156 : event.kind == 0 ? RewardForHand(event.value) : 0;
    if (reward) Room().AwardReward(reward);
}

PokerSaveBlock PokerGame::MakeSavedGame() const {
    PokerSaveBlock block;
    block.shDealer = static_cast<int16_t>(GetDealer());
    block.shWinOption = static_cast<int16_t>(Room().GetWinOption());
    block.shLimitMultiplier = static_cast<int16_t>(GetLimitMultiplier());
    block.nHandsPlayed = nHandsPlayed;
    for (int seat = 0; seat < 8; ++seat)
        block.alBankrolls[seat] = IsOccupied(seat) ? GetPlayer(seat)->GetBankroll() : -1;
    return block;
}

void PokerGame::TakeSavedGame(const PokerSaveBlock& block) {
    nHandsPlayed = block.nHandsPlayed;
    SetLimitMultiplier(block.shLimitMultiplier);
    int seats = 0;
    for (int32_t bankroll : block.alBankrolls)
        if (bankroll != -1) ++seats;
    // SetupSeats lays out the first seats by count; the loop below then sets type, bankroll and
    // status from each saved entry, so the saved seating has the last word.
    SetupSeats(seats);
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer& player = *GetPlayer(seat);
        player.SetPlayerType(block.alBankrolls[seat] == -1 ? 0 : seat == 0 ? 2 : 1);
        if (block.alBankrolls[seat] != -1) {
            player.SetBankroll(block.alBankrolls[seat]);
            player.SetPlayerStatus(PokerPlayer::ACTIVE);
        } else {
            player.SetPlayerStatus(PokerPlayer::NOTPLAYING);
        }
    }
    SetDealer(block.shDealer);
}
