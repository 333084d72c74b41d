// Trick play, legality, claims, the hand's score, the end of the game, rewards, the table
// talk and the debugging deals.
#include <cstdio>
#include <cstring>
#include <string>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

// The file name is fixed text, while the line number is that of the place where the macro is used.
// It is undefined again at the end of the file.
#define PINOCHLE_PLAY_ASSERT(text) Assert(text, "pinochlegame", __LINE__)

namespace pinochle_play {

constexpr int kRewardWonGame = 128;
constexpr int kRewardAllTricks = 129;
// Takes up 130 to 132, because AwardRewards adds 0, 1 or 2 to it. The next reward therefore starts
// at 133.
constexpr int kRewardMadeBid = 130;  // + 0, 1 or 2 by the bid
constexpr int kRewardSetBidders = 133;
constexpr int kRewardDoublePinochle = 134;
constexpr int kRewardFourPinochles = 135;
constexpr int kRewardRoyalMarriage = 136;
constexpr int kRewardEveryMarriage = 137;
constexpr int kRewardAllAround = 138;
constexpr int kRewardRun = 139;
constexpr int kRewardTradedDix = 140;

}  // namespace pinochle_play

// Asking for a card.

void PinochleGame::RequestPlay(bool delay) {
    PinochlePlayer* player = GetPlayer(currentPlayer);
    if (!player) return;
    // A card still on the table means the last trick was not cleared or the turn did not advance.
    // Going on would play a second card into the same trick.
    if (player->cardPlayed) {
        PINOCHLE_PLAY_ASSERT("player->cardPlayed == NULL");
        return;
    }
    m_hooks.MarkCurrentPlayer(player->seat);
    // The melds shown on the table go back into the hands at the first card.
    const PinochlePlayer* lead = GetPlayer(leader);
    // The leader's empty place in trick 1 shows that no card has been played yet, so the hands are
    // laid out before the first card and not again for the players who follow.
    if (!IsTwoHand() && trickNumber == 1 && lead && !lead->cardPlayed) LayOutAllHands();
    if (!claimChecked && MayClaimRest(currentPlayer)) {
        // Set before the answer is known, so a human who declines is not asked again at the next
        // trick.
        claimChecked = true;
        if (player->IsHuman()) {
            if (m_hooks.ShowMessageBox(GetString("SID_GENERIC_CLAIMTRICKS"),
                                       GetString("SID_PINOCHLE_PINOCHLE"), plat::MB_YESNO) == plat::IDYES)
                PlayOutHand();
        } else {
            char text[256];
            std::snprintf(text, sizeof(text), GetString("SID_CARD_AICLAIMTRICKS_FORMAT"),
                          m_hooks.GetPlayerName(player->seat));
            m_hooks.ShowMessageBox(text, GetString("SID_PINOCHLE_PINOCHLE"), plat::MB_OK);
            PlayOutHand();
        }
    }
    // After an accepted claim a human's cards are played without input, so the wait is skipped
    // once playingOut is set.
    if (player->IsHuman() && !playingOut) {
        waitingForHuman = true;
        m_bSaveOffered = true;
        SetReadyForMessages(true);
        return;
    }
    // During a played out hand the delay is ignored, so the remaining tricks run without pauses
    // between cards.
    if (playingOut || !delay)
        PlayForPlayer(player);
    else
        SetNextState(13, Pause(2));
}

// Picks a card, checks it and passes it on to SendPlay. A choice that breaks the rules is replaced
// by the first legal card in the hand, so a poor answer from ChooseCard cannot stall the game.
void PinochleGame::PlayForPlayer(PinochlePlayer* player) {
    PinochleCard* card = nullptr;
    // After a claim a human's first card is taken without regard to legality. The check below
    // swaps it for a legal one if needed, and that case raises no assertion because it is
    // expected.
    if (playingOut && player->IsHuman() && player->hand->Size() > 0)
        card = player->hand->CardAt(0);
    else
        card = m_hooks.ChooseCard(*this, IndexOf(player));
    // In the first 12 tricks of the two player game there is no duty to follow suit, so just
    // ownership is checked there.
    if (!(IsTwoHand() && trickNumber <= 12)) {
        int reason = 0;
        if (!card || card->owner != player || !IsLegalPlay(card, &reason)) {
            if (!playingOut || !player->IsHuman()) PINOCHLE_PLAY_ASSERT("false");
            card = nullptr;
            for (int i = 0; i < player->hand->Size() && !card; ++i)
                if (IsLegalPlay(player->hand->CardAt(i), &reason)) card = player->hand->CardAt(i);
        }
    } else if (!card || card->owner != player) {
        PINOCHLE_PLAY_ASSERT("card");
        card = player->hand->CardAt(0);
    }
    if (!card) {
        PINOCHLE_PLAY_ASSERT("false");
        return;
    }
    // Both the card code and its place in the hand are sent. The place is read now, while the card
    // is still held.
    SendPlay(EncodeCard(card), player->hand->IndexOf(card));
}

// Legality.

const PinochleCard* PinochleGame::LedCard() const {
    const PinochlePlayer* lead = GetPlayer(leader);
    return lead ? lead->cardPlayed : nullptr;
}

// Tests the rules in order of priority: follow suit, beat the led suit, trump when void, and beat
// an earlier trump. The order matters, since each later test relies on the earlier ones having
// passed. The reason stays 0 when the card is legal or when it merely fails to follow suit.
bool PinochleGame::IsLegalPlay(const PinochleCard* card, int* reason) const {
    if (reason) *reason = 0;
    if (!card) {
        PINOCHLE_PLAY_ASSERT("card");
        return false;
    }
    if (!card->owner) {
        PINOCHLE_PLAY_ASSERT("card->owner");
        return false;
    }
    const PinochleCard* led = LedCard();
    // The leader may play any card, and so may anybody while nothing has been led.
    if (card->owner == GetPlayer(leader) || !led) return true;
    const int l = led->suit;
    const int t = trumpSuit;
    const PinochleHand& hand = *card->owner->hand;
    // Rank 0 asks for a card of that suit whatever its rank.
    const bool holdsLed = hand.FindCard(0, l) != nullptr;
    if (card->suit != l && holdsLed) return false;
    // A player who can beat the best card of the led suit has to do so. If the led suit has a top
    // power of 4 and the hand holds a 5, a 3 is refused; without the 5 it is allowed. Once a plain
    // suit lead has been trumped, the duty lapses, as no card of that suit can win any more.
    if (card->suit == l && card->GetPower() <= GetHighestPlayedInSuit(l) &&
        hand.FindHigherCard(GetHighestPlayedInSuit(l), l) && !IsTrickTrumped()) {
        // With two players the duty to beat holds for trump leads alone; in a plain suit following
        // is enough.
        if (!(IsTwoHand() && l != t)) {
            if (reason) *reason = PINOCHLE_MUST_BEAT;
            return false;
        }
    }
    // Reached with an off-suit card only when the hand is void in the led suit, so holding a trump
    // now forces it.
    if (card->suit != l && card->suit != t && hand.FindCard(0, t)) {
        if (reason) *reason = PINOCHLE_MUST_TRUMP;
        return false;
    }
    // A trump played on a plain suit lead has to top the trumps already there if the hand can do
    // it. With no trump on the table the highest is 0, and any trump of positive power passes.
    if (card->suit == t && card->GetPower() <= GetHighestPlayedInSuit(t) &&
        hand.FindHigherCard(GetHighestPlayedInSuit(t), t)) {
        if (reason) *reason = PINOCHLE_MUST_BEAT_TRUMP;
        return false;
    }
    return true;
}

bool PinochleGame::MayPlay(const PinochleCard* card, int* reason) const {
    // Mirrors the exception in PlayForPlayer; the two conditions have to stay in step, or humans
    // and computer players would follow different rules.
    if (IsTwoHand() && trickNumber <= 12) {
        if (reason) *reason = 0;
        return card && card->owner;
    }
    return IsLegalPlay(card, reason);
}

// Claims.

bool PinochleGame::MayClaimRest(int player) const {
    if (!IsPinochleFinishEarly(m_hooks.GetGameData()) || player != leader) return false;
    const int last = GetTricksPerHand();
    if (!(last - 7 <= trickNumber && trickNumber < last)) return false;
    return HoldsAllWinners(player);
}

// Compares each of the player's cards with each card in the other hands, a partner's included. The
// test is strict: one trump elsewhere defeats the claim if the player holds any plain card, even
// if that trump could be drawn first.
bool PinochleGame::HoldsAllWinners(int player) const {
    if (!(player >= 0 && player < GetNumberOfPlayers())) {
        PINOCHLE_PLAY_ASSERT("p >= 0 && p < GetNumberOfPlayers()");
        return false;
    }
    const PinochleHand& mine = *players[player]->hand;
    for (int i = 0; i < mine.Size(); ++i)
        for (int other = 0; other < GetNumberOfPlayers(); ++other) {
            if (other == player) continue;
            const PinochleHand& theirs = *players[other]->hand;
            for (int k = 0; k < theirs.Size(); ++k)
                if (!CardHolds(mine.CardAt(i), theirs.CardAt(k))) return false;
        }
    return true;
}

bool PinochleGame::CardHolds(const PinochleCard* c, const PinochleCard* d) const {
    if (d->suit == trumpSuit && c->suit != trumpSuit) return false;
    if (d->suit != c->suit) return true;
    // Equal power is enough, because the claimant leads and CardBeats needs a strictly higher card
    // to take the trick away.
    return c->GetPower() >= d->GetPower();
}

void PinochleGame::PlayOutHand() {
    // Just sets the flag. RequestPlay and PlayForPlayer then run the rest of the hand card by
    // card, so tricks are still collected and scored in the usual way.
    playingOut = true;
}

// Tricks.

bool PinochleGame::CardBeats(const PinochleCard* x, const PinochleCard* best) const {
    const PinochleCard* led = LedCard();
    const int l = led ? led->suit : 0;
    const int t = trumpSuit;
    if (best->suit == t && x->suit != t) return false;
    if (best->suit != t && x->suit == t) return true;
    if ((x->suit == t && best->suit == t) || (x->suit == l && best->suit == l))
        return x->GetPower() > best->GetPower();
    if (best->suit == l && x->suit != l) return false;
    if (x->suit == l && best->suit != l) return true;
    return false;
}

// Walks from the leader in playing order and keeps the best card so far. That order is what gives
// ties to the earlier player. Empty places are skipped, so it also works on an unfinished trick,
// but without a led card the result is null.
PinochlePlayer* PinochleGame::GetTrickWinner() const {
    PinochlePlayer* best = GetPlayer(leader);
    if (!best || !best->cardPlayed) return nullptr;
    int p = leader;
    // Three steps cover a four player table. With two players the walk meets the same cards again,
    // which changes nothing because a card never beats itself.
    for (int i = 0; i < 3; ++i) {
        p = GetNextPlayer(p);
        PinochlePlayer* player = players[p];
        if (player->cardPlayed && CardBeats(player->cardPlayed, best->cardPlayed)) best = player;
    }
    return best;
}

bool PinochleGame::IsTrickComplete() const {
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (!players[i]->cardPlayed) return false;
    return true;
}

// Credits the trick and, at the end of the hand, the bonus for the last one. It has to run before
// CollectTrickCards, which advances trickNumber and empties the table.
void PinochleGame::AddTrickPoints(PinochlePlayer* winner) {
    const int type = GetGameType();
    PinochlePlayer* partner = winner->GetPartner();
    if (IsTeamGame()) {
        winner->TakeCounters();
        winner->TakePartnerCounters();
    } else if (type == PGT_FOURHANDPINOCHLE) {
        winner->TakeCounters();
    } else {
        winner->TakeCardPoints();
    }
    if (trickNumber != GetTricksPerHand()) return;
    const int last = type == PGT_DOUBLEPACK ? 20 : 10;
    winner->countersTaken = static_cast<int16_t>(winner->countersTaken + last);
    // In a team game both partners carry the team's count, so the bonus of 10, or 20 with a double
    // pack, goes to each of them. ScoreHand relies on this and adds just the partner's meld, not
    // the partner's counters.
    if (IsTeamGame() && partner && partner != winner)
        partner->countersTaken = static_cast<int16_t>(partner->countersTaken + last);
}

// Settles who won, hands over the lead and records the winner, while the cards themselves stay on
// the table until CollectTrickCards. The old leader is saved first, because the next line
// overwrites it.
void PinochleGame::CollectTrick() {
    saveWinner = GetTrickWinner();
    if (!saveWinner) {
        PINOCHLE_PLAY_ASSERT("saveWinner");
        return;
    }
    previousLeader = leader;
    leader = static_cast<int16_t>(IndexOf(saveWinner));
    // Trick numbers start at 1 and the array at 0, so trick 13 goes to slot 12. AwardRewards reads
    // these slots to look for a clean sweep.
    if (trickNumber >= 1 && trickNumber <= 24) trickWinners[trickNumber - 1] = static_cast<int8_t>(leader);
    // The sweep plays its own sound.
    if (!playingOut && m_hooks.StartSweepAnimation(leader)) {
        m_nNextState = 4;
        return;
    }
    if (!playingOut) m_hooks.PlaySound(4016, 0);
    SetNextState(4, 0);
}

// Moves the played cards to the pile and opens the next trick. The walk begins at the new leader
// set by CollectTrick; the cards leave their owners here, so anything that needs to know who
// played them has to run earlier.
void PinochleGame::CollectTrickCards() {
    int p = leader;
    const bool twoHand = IsTwoHand();
    for (int i = 0, n = twoHand ? 2 : 4; i < n; ++i, p = NextPlayer(p, twoHand)) {
        PinochlePlayer* player = players[p];
        if (!player->cardPlayed) {
            PINOCHLE_PLAY_ASSERT("card");
            continue;
        }
        player->cardPlayed->owner = nullptr;
        player->cardPlayed->place.shown = false;
        trickPile->AddToEnd(player->cardPlayed);
        player->EndTrick();
    }
    ++trickNumber;
    // Saved after the increment, so a checkpoint bears the number of the trick about to begin. The
    // last slots are left alone; EndHand writes its own as number 25.
    if (trickNumber < PINOCHLE_HISTORY_CHECKPOINTS) SaveCheckpoint(trickNumber);
}

void PinochleGame::FinishTrick() {
    CollectTrickCards();
    // The number has already been advanced: with 12 cards each, finishing trick 12 makes it 13 and
    // ends the hand.
    if (trickNumber > GetCardsPerHand()) {
        EndHand(0);
        return;
    }
    ChooseLine(PSL_TRICKOVER, true, 7, Pause(2), -1);
}

// Differs from FinishTrick while stock remains, since the hand then goes on with drawing instead
// of the next lead. The hand ends after 24 tricks, because cards from the stock are played as
// well.
void PinochleGame::FinishTrickTwoHand() {
    CollectTrickCards();
    if (trickNumber > 24) {
        EndHand(0);
        return;
    }
    int next = 7;
    if (GetStockCount() > 0) {
        PinochlePlayer* w = saveWinner;
        // The trick's winner may trade the nine of trumps for the turned up card. There is nothing
        // to gain if that card is a nine itself, and a nine already melded does not qualify. No
        // next state is set here on this path.
        if (w && trumpCard && trumpCard->rank != NINE && w->hand->HasUnmeldedCard(NINE, trumpSuit)) {
            if (w->IsHuman())
                OfferDixTrade();
            else
                AnnounceDixTrade();
            return;
        }
        next = 5;
    }
    ChooseLine(PSL_TRICKOVER, true, next, Pause(2), -1);
}

// Trick queries.

bool PinochleGame::IsTrumpLed() const {
    const PinochleCard* led = LedCard();
    return led && led->suit == trumpSuit;
}

// Returns 0 when the suit has not been played, so callers can use "above 0" as a test for its
// presence. Cards are laid in turn from the leader, so the first empty place ends the search.
int PinochleGame::GetHighestPlayedInSuit(int suit) const {
    int highest = 0;
    int p = leader;
    const bool twoHand = IsTwoHand();
    for (int i = 0, n = twoHand ? 2 : 4; i < n; ++i, p = NextPlayer(p, twoHand)) {
        const PinochleCard* card = players[p]->cardPlayed;
        if (!card) break;
        if (card->suit == suit && card->GetPower() > highest) highest = card->GetPower();
    }
    return highest;
}

// Leaves out the given player and those after, which shows the trick as that player met it. For
// the leader the result is 0.
int PinochleGame::GetHighestPlayedInSuitBefore(int suit, int player) const {
    int highest = 0;
    int p = leader;
    const bool twoHand = IsTwoHand();
    for (int i = 0, n = twoHand ? 2 : 4; i < n && p != player; ++i, p = NextPlayer(p, twoHand)) {
        const PinochleCard* card = players[p]->cardPlayed;
        if (!card) break;
        if (card->suit == suit && card->GetPower() > highest) highest = card->GetPower();
    }
    return highest;
}

int PinochleGame::GetWinningRankOfLedSuit() const {
    const PinochleCard* led = LedCard();
    return led ? GetHighestPlayedInSuit(led->suit) : 0;
}

bool PinochleGame::IsTrickTrumped() const {
    const PinochleCard* led = LedCard();
    // A trump lead does not count as trumped, however many trumps follow.
    if (!led || led->suit == trumpSuit) return false;
    return GetHighestPlayedInSuit(trumpSuit) > 0;
}

bool PinochleGame::WasTrumpedBefore(int player) const {
    const PinochleCard* led = LedCard();
    if (!led || led->suit == trumpSuit) return false;
    return GetHighestPlayedInSuitBefore(trumpSuit, player) > 0;
}

// Looks at the pile alone, so cards of the trick in progress are not counted until
// CollectTrickCards has moved them.
int PinochleGame::CountCountersPlayed() const {
    int n = 0;
    for (int i = 0; i < trickPile->Size(); ++i) n += trickPile->CardAt(i)->GetPower() > 3 ? 1 : 0;
    return n;
}

int PinochleGame::GetCountersOutstanding() const {
    // Points still to be won, at 10 for each counter. With a single pack and 7 counters in the
    // pile this gives (25 - 7) * 10 = 180; a double pack starts from 500.
    return ((GetGameType() == PGT_DOUBLEPACK ? 50 : 25) - CountCountersPlayed()) * 10;
}

// The most the side can still reach, as if it took each remaining counter. A result below the bid
// means that the bid can no longer be made, which is how ChooseLine uses it.
int PinochleGame::GetTeamPotential(const PinochlePlayer* player) const {
    const PinochlePlayer* partner = player->GetPartner();
    return player->meldPoints + (partner ? partner->meldPoints : 0) + player->countersTaken +
           GetCountersOutstanding();
}

bool PinochleGame::IsBiddingTeam(const PinochlePlayer* player) const {
    if (highBidder < 0) return false;
    const PinochlePlayer* partner = player->GetPartner();
    return IndexOf(player) == highBidder || (partner && IndexOf(partner) == highBidder);
}

bool PinochleGame::HasMadeBid(const PinochlePlayer* player) const {
    if (!IsBiddingTeam(player)) return false;
    const PinochlePlayer* partner = player->GetPartner();
    // Counters already include the partner's tricks in a team game, so the partner adds meld
    // alone. For a bid of 250, counters of 130 with melds of 80 and 40 make exactly 250, which is
    // enough.
    const int partnerMeld = partner && partner != player ? partner->meldPoints : 0;
    // Met counts as made, as the scoring has it.
    return players[highBidder]->bid <= player->countersTaken + player->meldPoints + partnerMeld;
}

// Meaningful after ScoreHand, which fills handScore. A set bidder's score has by then become the
// negative bid, and that is still below the bid.
bool PinochleGame::OpponentsWentSet(const PinochlePlayer* player) const {
    return highBidder >= 0 && !IsBiddingTeam(player) &&
           players[highBidder]->handScore < players[highBidder]->bid;
}

bool PinochleGame::BiddingTeamWentSet(const PinochlePlayer* player) const {
    return highBidder >= 0 && IsBiddingTeam(player) &&
           players[highBidder]->handScore < players[highBidder]->bid;
}

bool PinochleGame::IsHumanTurnToAct() const {
    const PinochlePlayer* current = GetPlayer(currentPlayer);
    // Until the melding is over, waiting for a human is enough whoever is current; afterwards the
    // current player has to be human too.
    return waitingForHuman && (!AllPlayersMelded() || (current && current->IsHuman()));
}

// Scoring.

void PinochleGame::ScoreHand() {
    const int n = GetNumberOfPlayers();
    const bool team = IsTeamGame();
    for (int i = 0; i < n; ++i) {
        PinochlePlayer* p = players[i];
        // A player with no counters scores nothing for the hand, and the meld is lost as well.
        if (p->countersTaken <= 0) {
            p->handScore = 0;
            continue;
        }
        int score = p->countersTaken + p->meldPoints;
        if (team) score += p->GetPartner()->meldPoints;
        p->handScore = static_cast<int16_t>(score);
    }
    if (IsAuctionGame() && highBidder >= 0) {
        PinochlePlayer* bidder = players[highBidder];
        PinochlePlayer* partner = bidder->GetPartner();
        // A failed bid costs both partners the full bid. With 120 in counters and melds of 100 and
        // 40 the side has 260; against a bid of 300 each partner gets -300 instead.
        if (bidder->handScore < bidder->bid) {
            bidder->handScore = static_cast<int16_t>(-bidder->bid);
            partner->handScore = static_cast<int16_t>(-bidder->bid);
            // The reward for setting the bidders goes to seat 0, so it is withheld when that seat
            // is on the bidding side.
            if (bidder->seat != 0 && partner->seat != 0) AwardRewards(2, bidder->bid);
        } else if (bidder->IsHuman()) {
            AwardRewards(1, bidder->bid);
        }
    }
    for (int i = 0; i < n; ++i)
        players[i]->gameScore = static_cast<int16_t>(players[i]->gameScore + players[i]->handScore);
    AwardRewards(4);
}

bool PinochleGame::IsGameOver() const {
    const int limit = pinochle_state::GameLimit(GetGameType() == PGT_DOUBLEPACK);
    // The limit has to be passed; reaching it exactly lets the game go on.
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (players[i]->gameScore > limit) return true;
    return false;
}

// Closes a hand in steps, so that animation and standings can come between them. Step 0 scores, 1
// celebrates a won game, 2 shows the standings and 3 prepares the next hand or game. While saving
// is blocked, the spoken lines and the celebration are left out.
void PinochleGame::EndHand(int step) {
    const bool replay = m_hooks.IsSaveBlocked();
    switch (step) {
        case 0:
            dealer = static_cast<int16_t>(GetNextPlayer(dealer));
            trickPile->RemoveAll();
            ScoreHand();
            UpdateScoreDisplay();
            RecordGameStatistics(false, false);
            // Comes after scoring and the change of dealer, so the checkpoint holds the finished
            // result.
            SaveCheckpoint(25);
            if (!replay) {
                if (IsGameOver()) {
                    EndGame();
                    return;
                }
                // The line is spoken without taking part in the script, because the standings
                // follow at once through step 2.
                ChooseLine(PSL_HANDOVER, false, PINOCHLE_STATE_NONE, 0, -1);
            }
            EndHand(2);
            return;
        case 1: {
            if (!replay) {
                const int south = players[GetPlayerAtPosition(0)]->gameScore;
                bool won = true;
                if (GetGameType() == PGT_FOURHANDPINOCHLE) {
                    // South has to be strictly ahead of each rival, so a shared top score brings
                    // no celebration. In the other games one comparison with the opposing side is
                    // enough.
                    for (int i = 1; i < 4; ++i) won = won && south > players[i]->gameScore;
                } else {
                    won = south > players[GetPlayerAtPosition(IsTwoHand() ? 2 : 1)]->gameScore;
                }
                if (won) {
                    SetNextState(16, 0);
                    m_hooks.PlayWinAnimation(0);
                    AwardRewards(5);
                    return;
                }
            }
            EndHand(2);
            return;
        }
        case 2:
            m_hooks.ShowStandings(IsGameOver());
            return;
        case 3:
            if (IsGameOver()) {
                StartNextGame();
                return;
            }
            // The next hand starts from clean bidding: no bidder, no trump and the opening bid of
            // this game type. The dealer was already moved on in step 0.
            handNumber = pinochle_state::StepHandNumber(handNumber);
            trickNumber = 0;
            highBid = static_cast<int16_t>(GetInitialHighBid());
            highBidder = -1;
            trumpChosen = false;
            SetNextState(1, Pause(2));
            return;
        default:
            return;
    }
}

// Finds the top score and looks for a tie before the result is recorded. Partners in a team game
// share a score, so a match between them is not a tie.
void PinochleGame::EndGame() {
    const int n = GetNumberOfPlayers();
    int b = 0;
    for (int i = 1; i < n; ++i)
        if (players[i]->gameScore > players[b]->gameScore) b = i;
    bool tie = false;
    const int best = players[b]->gameScore;
    for (int i = 0; i < n; ++i) {
        if (i == b || players[i]->gameScore != best) continue;
        if (IsTeamGame() && players[b]->GetPartner() == players[i]) continue;
        tie = true;
        // On a tie a computer player is preferred, since b also decides who speaks the closing
        // line.
        if (!players[i]->IsHuman()) {
            b = i;
            break;
        }
    }
    RecordGameStatistics(true, players[b]->IsHuman() && !tie);
    // A tie is passed on as the player's index plus 100: 2 means that player 2 won, 102 that
    // player 2 shares the lead.
    ChooseLine(PSL_GAMEOVER, true, 15, 0, tie ? b + 100 : b);
}

// The counts are read, raised and written back together, and just for a finished game. The player
// is saved in either case, so a call at the end of a hand still stores progress.
void PinochleGame::RecordGameStatistics(bool counted, bool won) {
    if (counted && !m_hooks.IsSaveBlocked()) {
        uint8_t* block = m_hooks.GetGameData();
        PinochleGameData data = ReadPinochleGameData(block);
        data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
        if (won) data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
        WritePinochleGameData(block, data);
    }
    m_hooks.SaveCurrentPlayer();
}

// Rewards belong to player 0 and need a human there. Tutorials and blocked saving give none, so
// replaying a hand cannot earn one twice. The value is used by kind 1 alone, as the size of the
// bid.
void PinochleGame::AwardRewards(int kind, int value) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        !m_hooks.IsPlayerHuman(0))
        return;
    const int type = GetGameType();
    switch (kind) {
        case 0:
            m_hooks.AwardReward(0, pinochle_play::kRewardTradedDix);
            break;
        case 1:
            if (type == PGT_TEAMAUCTION)
                m_hooks.AwardReward(0, pinochle_play::kRewardMadeBid + (value > 399   ? 2
                                                                        : value > 299 ? 1
                                                                                      : 0));
            else if (type == PGT_DOUBLEPACK)
                m_hooks.AwardReward(0, pinochle_play::kRewardMadeBid + (value > 1999   ? 2
                                                                        : value > 1399 ? 1
                                                                                       : 0));
            break;
        case 2:
            m_hooks.AwardReward(0, pinochle_play::kRewardSetBidders);
            break;
        case 3: {
            const PinochlePlayer* human = players[0];
            bool marked[5] = {};
            bool royal = false;
            bool run = false;
            bool around[4] = {};
            for (int i = 0; i < human->iMeldsInList; ++i) {
                const MeldEntry& e = human->meldList[i];
                // A royal marriage also counts as the marriage of its suit, so it helps towards
                // having one in each of the four suits.
                if ((e.type == mtRoyalMarriage || e.type == mtMarriage) && e.suit >= 1 && e.suit <= 4)
                    marked[e.suit] = true;
                royal = royal || e.type == mtRoyalMarriage;
                run = run || e.type == mtRun || e.type == mtRunOverMarriage;
                if (e.type >= mtAcesAround && e.type <= mtJacksAround) around[e.type - mtAcesAround] = true;
                if (e.type == mtPinochle && e.count == 2 && type != PGT_DOUBLEPACK)
                    m_hooks.AwardReward(0, pinochle_play::kRewardDoublePinochle);
                if (e.type == mtPinochle && e.count == 4)
                    m_hooks.AwardReward(0, pinochle_play::kRewardFourPinochles);
            }
            // The reward for four marriages takes the place of the royal one, so a single meld
            // does not give both.
            if (marked[1] && marked[2] && marked[3] && marked[4])
                m_hooks.AwardReward(0, pinochle_play::kRewardEveryMarriage);
            else if (royal)
                m_hooks.AwardReward(0, pinochle_play::kRewardRoyalMarriage);
            if (run) m_hooks.AwardReward(0, pinochle_play::kRewardRun);
            if (around[0] && around[1] && around[2] && around[3])
                m_hooks.AwardReward(0, pinochle_play::kRewardAllAround);
            break;
        }
        case 4: {
            bool all = true;
            // With two players the first 12 tricks are ignored and slots 12 onwards decide. In a
            // team game the sweep fails when player 1 or 3 took a trick, so tricks won by the
            // partner are fine.
            const int first = IsTwoHand() ? 12 : 0;
            for (int t = first; t < GetTricksPerHand(); ++t) {
                const int w = trickWinners[t];
                if (IsTeamGame() ? (w == 1 || w == 3) : w != 0) all = false;
            }
            if (all) m_hooks.AwardReward(0, pinochle_play::kRewardAllTricks);
            break;
        }
        case 5:
            m_hooks.AwardReward(0, pinochle_play::kRewardWonGame);
            break;
        default:
            break;
    }
}

// Table talk.

bool PinochleGame::IsNotableMeld(const PinochlePlayer* player) const {
    const int last = player->GetLastMeldType();
    // GetLastMeldType is read first, and the last list entry is used just when it reports a
    // pinochle. A single pinochle is too common to remark on, so at least two are needed.
    if (last == mtPinochle) return player->meldList[player->iMeldsInList - 1].count > 1;
    return last == mtAcesAround || last == mtKingsAround || last == mtRun;
}

// Picks a speaker and a situation for the table talk, then has the line spoken. With script set it
// also owns the next step of the game, and one of its exits must always arrange it. The codes for
// a specific and a general line stay -1 when there is nothing to say.
void PinochleGame::ChooseLine(int lineState, bool script, int nextState, int ticks, int tieOrWin) {
    int candidates[PINOCHLE_MAX_PLAYERS];
    int count = 0;
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (!players[i]->IsHuman()) candidates[count++] = i;
    pendingLineState = -1;
    if (count == 0) {
        // With no computer player nobody can speak, yet the script still has to move on.
        if (script) SetNextState(nextState, ticks);
        return;
    }
    // The speaker is drawn from the application's generator: the table's own deals and plays,
    // so a line's step never moves the play's draws.
    int s = candidates[RandomInt(count)];
    const int c = currentPlayer;
    const PinochlePlayer* cp = GetPlayer(c);
    LineRequest request;
    request.m_dImportance = 1.0;
    request.m_dGeneralChance = 0.5;
    int specific = -1;
    int general = -1;
    switch (lineState) {
        case PSL_GAMEOVER:
            if (tieOrWin >= 0 && tieOrWin < 100) {
                const PinochlePlayer* w = GetPlayer(tieOrWin);
                // The speaker reacts to a human's win as an opponent unless they are that human's
                // partner. Otherwise the winner speaks, or the partner on a human winner's behalf.
                if (w && w->IsHuman() && players[s] != w->GetPartner()) {
                    specific = 1167;
                } else if (w) {
                    s = IndexOf(w->IsHuman() ? w->GetPartner() : w);
                    specific = 1091;
                }
            } else if (tieOrWin >= 100) {
                const PinochlePlayer* tied = GetPlayer(tieOrWin - 100);
                // Takes the 100 off again to get the tied player; a human's partner speaks in the
                // human's place.
                if (tied) s = IndexOf(tied->IsHuman() ? tied->GetPartner() : tied);
                specific = 1126;
            }
            break;
        case PSL_BID:
            if (!cp) break;
            s = c;
            if (cp->hasPassed) {
                specific = 1084;
                request.m_dGeneralChance = 0;
            } else {
                int bidding = 0;
                for (int i = 0; i < GetNumberOfPlayers(); ++i) bidding += players[i]->isBidding ? 1 : 0;
                // One player left bidding means that the auction is settled, which gets a line of
                // its own. Otherwise that line serves as the general choice at a low chance.
                if (bidding == 1) {
                    specific = 4101;
                } else {
                    specific = 4102;
                    general = 4101;
                    request.m_dGeneralChance = 0.1;
                }
            }
            break;
        case PSL_CHOOSETRUMP: {
            // Indexed by trump suit; a suit outside 1 to 4 leaves the specific line at -1, so
            // nothing is said.
            static const int kTrumpLines[] = {-1, 1052, 1055, 1067, 1121};
            s = c;
            request.m_dGeneralChance = 0;
            if (trumpSuit >= 1 && trumpSuit <= 4) specific = kTrumpLines[trumpSuit];
            break;
        }
        case PSL_MELD:
            request.m_dImportance = 0.5;
            request.m_dGeneralChance = 0;
            if (!cp) break;
            if (IsTwoHand()) {
                // The random speaker has to be the player who melded, so a good meld is not
                // remarked on each time. The flag then keeps the same player from repeating it.
                if (s == c && !cp->saidMeldLine && (IsNotableMeld(cp) || cp->meldPoints > 120)) {
                    specific = 4103;
                    general = 1063;
                    request.m_dImportance = 0.75;
                    request.m_dGeneralChance = 0.5;
                    players[s]->saidMeldLine = true;
                }
            } else if (s == c) {
                const bool doublePack = GetGameType() == PGT_DOUBLEPACK;
                if (cp->meldPoints > (doublePack ? 500 : 120))
                    specific = 4103;
                else if (cp->meldPoints < (doublePack ? 100 : 20))
                    specific = 4104;
            } else if (cp->IsHuman()) {
                if (cp->meldPoints > 120)
                    specific = 4105;
                else if (cp->meldPoints < 20)
                    specific = 4106;
            }
            break;
        case PSL_CARDPLAYED: {
            if (playingOut || !cp || !cp->cardPlayed) break;
            request.m_dImportance = 0.25;
            request.m_dGeneralChance = 0.1;
            PinochlePlayer* speaker = players[s];
            const PinochleCard* led = LedCard();
            const bool trump = cp->cardPlayed->suit == trumpSuit;
            bool surprise = false;
            if (!IsTwoHand()) {
                // Covers a trump played on a plain suit lead in the first four tricks, while a
                // void is still a surprise.
                if (trump && c != leader && led && led->suit != trumpSuit && !speaker->saidPlayLine &&
                    trickNumber < 5) {
                    const PinochlePlayer* before = cp->GetTrickWinnerBefore();
                    const PinochleCard* best = before ? before->cardPlayed : nullptr;
                    // The trump has to win at that moment: it either meets no earlier trump or
                    // beats the best one.
                    if (!best || best->suit != trumpSuit || best->GetPower() < cp->cardPlayed->GetPower()) {
                        request.m_dImportance = 0.75;
                        surprise = !speaker->IsPartnerWinningTrick();
                    }
                }
            } else if (GetStockCount() == 0 && !speaker->saidPlayLine && trump && trickNumber <= 16) {
                const PinochlePlayer* next = GetPlayer(GetNextPlayer(c));
                if (next && next->cardPlayed && next->cardPlayed->suit != trumpSuit) {
                    request.m_dImportance = 0.75;
                    surprise = true;
                }
            }
            if (surprise) {
                // The situation depends on whether the speaker played the trump or is commenting
                // on somebody else's.
                specific = s == c ? 1087 : 1163;
                if (s == c) general = 1063;
                speaker->saidPlayLine = true;
            }
            break;
        }
        case PSL_TRICKOVER: {
            if (playingOut || !saveWinner) break;
            PinochlePlayer* w = saveWinner;
            PinochlePlayer* wPartner = w->GetPartner();
            // The computer player who can speak for the winning side. It is null when a human wins
            // without a partner, so later uses check it.
            PinochlePlayer* sideComputer = w->IsHuman() ? wPartner : w;
            const bool auction = IsAuctionGame();
            const bool sideHuman = w->IsHuman() || (wPartner && wPartner->IsHuman());
            if (auction && HasMadeBid(w) && !w->saidTrickLine && sideComputer) {
                s = IndexOf(sideHuman ? sideComputer : w);
                specific = sideHuman ? 1141 : 1135;
                general = 1063;
                request.m_dImportance = 0.75;
                // Both partners are marked, so the side announces its made bid once and not again
                // after each further trick.
                players[s]->saidTrickLine = true;
                if (players[s]->GetPartner()) players[s]->GetPartner()->saidTrickLine = true;
                break;
            }
            PinochlePlayer* speaker = players[s];
            PinochlePlayer* sPartner = speaker->GetPartner();
            if (auction && speaker == sideComputer && !IsBiddingTeam(speaker) && !w->saidTrickLine &&
                (s == c || (sPartner && IndexOf(sPartner) == c)) && highBidder >= 0 &&
                GetTeamPotential(GetPlayer(GetNextPlayer(s))) < players[highBidder]->bid) {
                specific = sPartner && sPartner->IsHuman() ? 1142 : 1136;
                speaker->saidTrickLine = true;
                if (sPartner) sPartner->saidTrickLine = true;
                break;
            }
            request.m_dImportance = 0.25;
            if (speaker == w) {
                specific = 1063;
                general = 1063;
            } else if (IsTwoHand() || speaker != wPartner) {
                specific = 1046;
                general = 1046;
            } else if (sideComputer) {
                s = IndexOf(sideComputer);
                specific = 1063;
                general = 1063;
            }
            break;
        }
        case PSL_HANDOVER:
            request.m_dImportance = 0.75;
            if (OpponentsWentSet(players[s])) {
                const PinochlePlayer* partner = players[s]->GetPartner();
                const int limit = GetGameType() == PGT_DOUBLEPACK ? 750 : 250;
                const bool big = players[s]->bid > limit;
                specific = partner && !partner->IsHuman() ? (big ? 1143 : 1142) : (big ? 1137 : 1136);
                general = 1063;
            } else if (BiddingTeamWentSet(players[s])) {
                specific = 1046;
                general = 1046;
            }
            break;
        case PSL_DIX:
            request.m_dGeneralChance = 0;
            if (IsTwoHand() && players[s] == saveWinner) specific = 1063;
            // A computer player whose turn it is takes over as speaker, whatever the test above
            // chose.
            if (cp && !cp->IsHuman()) {
                s = c;
                specific = 1063;
            }
            break;
        default:
            break;
    }
    // Stored before the line starts, for a line that ends at once cues the script straight away
    // and must find the right state there.
    if (script) m_nNextState = nextState;
    bool spoken = false;
    if ((specific != -1 || general != -1) && s >= 0) {
        request.m_nSpeaker = players[s]->seat;
        request.m_nSituation = specific;
        request.m_nGeneralSituation = general;
        // The script waits before the line starts: a line that ends at once cues it.
        if (script) m_hooks.WaitForCue();
        spoken = m_hooks.SayLine(request, script ? m_hooks.GetRoomScript() : nullptr, 0);
    }
    // Without a spoken line no cue will come, so the state is scheduled by time instead.
    if (script && !spoken) SetNextState(nextState, ticks);
    pendingLineState = -1;
}

// Debugging deals.

void PinochleGame::ApplyPresetDeal() {
    const std::string text = m_hooks.ReadSetting("PinochleDeck");
    if (!text.empty()) {
        for (int i = 0; i < deck->Size(); ++i) {
            int rank = 0;
            int suit = 0;
            ParseCardText(text.c_str(), i, &rank, &suit);
            deck->CardAt(i)->Setup(rank, suit);
        }
    }
    const std::string dealerText = m_hooks.ReadSetting("PinochleDealer");
    if (!dealerText.empty()) {
        // Text that is no number reads as 0 and selects player 0; a value outside the table leaves
        // the dealer as it was.
        const int d = std::atoi(dealerText.c_str());
        if (d >= 0 && d < GetNumberOfPlayers()) dealer = static_cast<int16_t>(d);
    }
    // Worked out after the dealer may have changed, so the lead always falls to the player after
    // the final dealer.
    leader = static_cast<int16_t>(GetNextPlayer(dealer));
    if (DebugLogIsOn()) {
        DebugLog("\nSUMMARY: PINOCHLE DECK ORDER:\n");
        std::string line = "PinochleDeck=";
        for (int i = 0; i < deck->Size(); ++i) {
            char card[CARD_TEXT_SIZE];
            GetCardText(card, deck->CardAt(i)->rank, deck->CardAt(i)->suit, false);
            line += card;
            line += ' ';
        }
        DebugLog("%s\n", line.c_str());
        DebugLog("PinochleDealer=%d\n\n", dealer);
    }
}

// An empty buffer tells StackDeck to leave the deck alone, so it is cleared before the early
// return. The section is named after the game type and the key after the hand, for example Hand3
// for hand number 3.
void PinochleGame::ReadStackedHand(char* buffer, int size) const {
    buffer[0] = 0;
    const std::string path = m_hooks.GetCheatFilePath();
    if (path.empty()) return;
    IniFile ini(path.c_str(), GetGameTypeName(GetGameType()));
    char key[32];
    std::snprintf(key, sizeof(key), "Hand%d", handNumber);
    ini.GetString(key, "", buffer, size);
}

// Reads one card from the start of the text and ignores what follows it; StackDeck finds the next
// card itself. On failure the rank may already be set, so the outputs count just when the result
// is true.
bool PinochleGame::ParseStackedCard(const char* text, int* rank, int* suit) {
    *rank = 0;
    *suit = 0;
    if (!text || !*text) return false;
    const char* p = text;
    switch (*p) {
        case '9':
            *rank = NINE;
            break;
        case '1':
            *rank = TEN;
            // Both "10H" and "1H" are read as the ten of hearts.
            if (p[1] == '0') ++p;
            break;
        case 'J':
            *rank = JACK;
            break;
        case 'Q':
            *rank = QUEEN;
            break;
        case 'K':
            *rank = KING;
            break;
        case 'A':
            *rank = ACEHIGH;
            break;
        default:
            PINOCHLE_PLAY_ASSERT("false");
            return false;
    }
    ++p;
    switch (*p) {
        case 'C':
            *suit = CLUBS;
            break;
        case 'D':
            *suit = DIAMONDS;
            break;
        case 'H':
            *suit = HEARTS;
            break;
        case 'S':
            *suit = SPADES;
            break;
        default:
            PINOCHLE_PLAY_ASSERT("false");
            return false;
    }
    return true;
}

// Puts the listed cards where player 0 will be dealt them, by swapping ranks and suits inside the
// deck. No card is added or lost, so the pack stays complete. A bad entry ends the list, and the
// swaps made so far remain.
void PinochleGame::StackDeck() {
    char line[132];
    ReadStackedHand(line, sizeof(line));
    if (!line[0]) return;
    const int n = GetNumberOfPlayers();
    const int k = n - dealer - 1;
    const int perHand = GetCardsPerHand();
    const char* token = line;
    for (int d = perHand; d >= 1 && token && *token; --d) {
        int rank = 0;
        int suit = 0;
        if (!ParseStackedCard(token, &rank, &suit)) break;
        PinochleCard* found = nullptr;
        // Cards already placed carry an owner and are passed over, so a card listed twice uses its
        // second copy and not the one just put in place.
        for (int i = deck->Size() - 1; i >= 0 && !found; --i)
            if (deck->CardAt(i)->rank == rank && deck->CardAt(i)->suit == suit && !deck->CardAt(i)->owner)
                found = deck->CardAt(i);
        const int target = IsTwoHand() ? (12 - d) * n + k + 23 : n * d - k - 1;
        PinochleCard* mine = deck->CardAt(target);
        if (!found || !mine) {
            PINOCHLE_PLAY_ASSERT(found ? "mycard" : "deckcard");
            break;
        }
        // The old values are kept before the overwrite, since the target's former card has to go
        // to the place the wanted card came from.
        const int16_t r = mine->rank;
        const int16_t s = mine->suit;
        mine->Setup(found->rank, found->suit);
        found->Setup(r, s);
        // The owner is a temporary mark for the search above, not a real deal.
        mine->owner = players[0];
        // Cards are separated by a single space. After the last one there is no space, so token
        // becomes null and the loop ends.
        token = std::strchr(token, ' ');
        if (token) ++token;
    }
    // Clears the marks, so the deck goes into the real deal with no card owned.
    for (int i = 0; i < deck->Size(); ++i) deck->CardAt(i)->owner = nullptr;
    LogDeal();
    DebugLog("\nJust stacked the deck for hand # %02d\n", handNumber);
}

#undef PINOCHLE_PLAY_ASSERT
