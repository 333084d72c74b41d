/*
 * Follows one trick from its first card to its collection and keeps the current winner up to date
 * after each card. Reset prepares a hand, and SetTrump must follow before cards are ranked by
 * trump. AddCard also records which suits a player has shown to be out of. FinishTrick credits the
 * winner and clears the ranking but keeps the cards and winnerIndex, because CollectCards needs
 * both in the script state that comes next.
 */
#include "Card/euchre/euchretrick.h"

#include <cstdlib>
#include "Card/euchre/euchregame.h"

#include "kivlib/kivmotion.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/platform.h"

void EuchreTrick::Reset() {
    RemoveAll();
    winningCard = nullptr;
    for (EuchrePlayer*& leader : suitLeader) leader = nullptr;
    tricksPlayed = 0;
    // Suits run from 0, so -1 stands for no suit led and, in trumpSuit, for no trump chosen.
    ledSuit = -1;
    bestLedRank = 0;
    winnerIndex = 0;
    bestTrumpRank = 0;
    currentWinner = 0;
    numCardsInATrick = 4;
    trumpSuit = -1;
}

EuchreCard* EuchreTrick::GetCard(int index) const {
    return static_cast<EuchreCard*>(At(index));
}

void EuchreTrick::AddCard(EuchreCard* card, int seat) {
    const uint8_t packed = card->GetPackedCard();
    const int value = EuchreTrickRank(packed, trumpSuit);
    const bool isTrump = trumpSuit >= 0 && EuchreEffectiveSuit(packed, trumpSuit) == trumpSuit;
    EuchrePlayer* player = m_game.GetPlayer(seat);
    // The seat is stored before the card is added, while Size() is still the new card's index.
    if (Size() < 4) cardSeats[Size()] = seat;
    AddToEnd(card);
    if (Size() == 1) {
        ledSuit = EuchreEffectiveSuit(packed, trumpSuit);
        // A led trump sets both best ranks. With a plain lead bestTrumpRank stays 0, which the
        // later branches read as no trump played.
        if (ledSuit == trumpSuit) bestTrumpRank = value;
        bestLedRank = value;
        currentWinner = seat;
        winningCard = card;
        suitLeader[ledSuit] = player;
    } else if (isTrump) {
        // Trumping a plain lead shows that the player has none of the led suit, since play must
        // follow suit when it can.
        if (ledSuit != trumpSuit && player) player->SetVoid(ledSuit);
        if (value > bestTrumpRank) {
            bestTrumpRank = value;
            if (ledSuit == trumpSuit) bestLedRank = value;
            currentWinner = seat;
            winningCard = card;
        }
    } else if (EuchreEffectiveSuit(packed, trumpSuit) == ledSuit) {
        // Once a trump lies in the trick, the led suit can't win any more. With spades led and a
        // heart trump played, even a later ace of spades leaves the winner unchanged.
        if (bestTrumpRank == 0 && value > bestLedRank) {
            bestLedRank = value;
            currentWinner = seat;
            winningCard = card;
        }
    } else if (player) {
        player->SetVoid(ledSuit);
        // A discard while the partner is not winning: the player is taken to hold no trump.
        if (player->GetSkillLevel() > 1 && EuchrePartnerSeat(seat) != currentWinner && ledSuit != trumpSuit)
            player->SetVoid(trumpSuit);
    }
    winnerIndex = currentWinner;
}

EuchrePlayRefusal EuchreTrick::CheckPlay(uint8_t card, const EuchreHand& hand) const {
    if (ledSuit < 0 || Size() == 0) return EuchrePlayRefusal::None;
    // Effective suits are compared for the card and the hand alike, so the left bower follows a
    // trump lead and does not oblige its holder to follow its printed suit.
    if (EuchreEffectiveSuit(card, trumpSuit) == ledSuit) return EuchrePlayRefusal::None;
    for (int i = 0; i < hand.Size(); ++i)
        if (EuchreEffectiveSuit(hand.GetCard(i)->GetPackedCard(), trumpSuit) == ledSuit)
            return EuchrePlayRefusal::MustFollowSuit;
    return EuchrePlayRefusal::None;
}

bool EuchreTrick::IsLegalPlay(EuchreCard* card, const EuchreHand& hand) {
    if (!card) return false;
    if (CheckPlay(card->GetPackedCard(), hand) == EuchrePlayRefusal::None) return true;
    EuchreHooks& hooks = m_game.GetHooks();
    hooks.ShowMessageBox(hooks.GetText("SID_EUCHRE_MUSTFOLLOWSUIT"), hooks.GetText("SID_GENERIC_INVALIDPLAY"),
                         plat::MB_OK);
    return false;
}

void EuchreTrick::FinishTrick() {
    EuchrePlayer* winner = m_game.GetPlayer(winnerIndex);
    // The count is taken before AddTrick, so a value of 2 means that this trick is the
    // partnership's third.
    const int before = winner ? winner->GetTeamTricks() : 0;
    if (winner) winner->AddTrick();
    ledSuit = -1;
    bestLedRank = 0;
    bestTrumpRank = 0;
    winningCard = nullptr;
    ++tricksPlayed;
    EuchreHooks& hooks = m_game.GetHooks();
    // The next state is set before the script is cued, so that the script goes on with collecting
    // the cards.
    hooks.SetScriptState(EUCHRE_STATE_COLLECT, -1);
    m_game.SaveCheckpoint(m_game.GetTrickNumber());
    // The third trick brings a remark, chosen by whether the makers won it and whether tricks
    // remain. The script is cued here only on the other path.
    if (winner && before == 2) {
        if (tricksPlayed < EUCHRE_NUM_TRICKS)
            m_game.Speak(winner->IsOnMakingTeam() ? 8 : 9);
        else
            m_game.Speak(winner->IsOnMakingTeam() ? 11 : 9);
    } else {
        hooks.CueRoomScript(0);
    }
}

void EuchreTrick::CollectCards() {
    EuchrePlayer* winner = m_game.GetPlayer(winnerIndex);
    EuchreHooks& hooks = m_game.GetHooks();
    const int position = winner ? winner->GetPosition() : EUCHRE_POS_SOUTH;
    const EuchrePoint to = Euchre_Game::GetCharacterPosition(position);
    // Distance is measured only along the axis towards the winner: y for North and South, x for
    // the other two.
    const bool vertical = position == EUCHRE_POS_NORTH || position == EUCHRE_POS_SOUTH;
    EuchreCard* farthest = nullptr;
    int distance = -1;
    for (int i = 0; i < Size(); ++i) {
        EuchreCard* card = GetCard(i);
        card->SetPriority(5 + i);
        const int d = vertical ? std::abs(card->GetY() - to.y) : std::abs(card->GetX() - to.x);
        // Starting from -1 lets a card at distance 0 count, and of equals the first stays.
        // Distances 40, 120, 120 and 0 pick the second card.
        if (d > distance) {
            distance = d;
            farthest = card;
        }
    }
    int sound = EUCHRE_SOUND_PLAY;
    // The march sound needs the makers to have taken every trick, and it is left out during a
    // replay.
    if (winner && winner->IsOnMakingTeam() && winner->GetTeamTricks() == EUCHRE_NUM_TRICKS &&
        !hooks.IsSaveBlocked()) {
        const EuchrePlayer* partner = winner->GetPartner();
        sound = winner->IsHuman() || (partner && partner->IsHuman()) ? EUCHRE_SOUND_MARCH_HUMAN
                                                                     : EUCHRE_SOUND_MARCH;
    }
    hooks.PlaySound(sound, 5);
    hooks.SetScriptState(EUCHRE_STATE_AFTER_TRICK, -1);
    const int interval = hooks.GetPaceSetting(4);
    kivScript* script = hooks.GetRoomScript();
    bool moving = false;
    for (int i = 0; i < Size(); ++i) {
        EuchreCard* card = GetCard(i);
        card->SetStepInterval(interval);
        if (interval > 0 && script) {
            // Only the farthest card's motion gets the script, so the room goes on once, after the
            // longest flight, and not once per card.
            auto* motion = new kivMotionTo(card == farthest ? script : nullptr, to.x, to.y, false);
            card->SetMotion(motion);
            moving = moving || card == farthest;
        } else {
            card->SetPosition(to.x, to.y);
        }
    }
    hooks.UpdateScoreBoard();
    hooks.RefreshTableButtons();
    // With no flight to wait for, because the cards jumped or the trick was empty, the script must
    // be cued here or the room would stand still.
    if (!moving) hooks.CueRoomScript(0);
    m_game.ShowTricksWon();
}
