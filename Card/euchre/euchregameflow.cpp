// The room script's states: a hand from the shuffle through the bidding, the tricks and the
// score to the standings, and the end of a game.
#include <iterator>

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrescripts.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/card/carddisplay.h"

namespace euchregame_flow {

// The bid texts' keys by bid value + 1 (pass, the four suits, order up by another player).
constexpr const char* kBidKeys[] = {"SID_GENERIC_PASS",       "SID_GENERIC_SPADES_CAP",
                                    "SID_GENERIC_CLUBS_CAP",  "SID_GENERIC_DIAMONDS_CAP",
                                    "SID_GENERIC_HEARTS_CAP", "SID_EUCHRE_PICKITUP"};

// The line of each speech situation: who says it, the specific and general ids and the
// importance. Speakers: 0 a random computer, 1 the declarer, 2 the current player, 3 the partner
// or a random opponent by the south team's tricks (exactly three), 4 by the two teams' tricks,
// 5 by the two teams' scores, 6 an opponent when the south team has fewer than three tricks,
// 7 the partner then; -1 nobody.
struct EuchreLine {
    int speaker;
    // Also the specific id for speaker kinds 0 to 2; opponentId is used just for kinds 3 and up,
    // when an opponent speaks.
    int partnerId;
    int opponentId;
    int generalId;
    double importance;
    // When false and the chosen speaker is human, Speak says nothing and only cues the room
    // script.
    bool humanMaySpeak;
};
// Speak indexes this table by situation number, so the order of rows is fixed. HandleBid reaches
// rows 14 to 17 as 14 + bid for the suits 0 to 3; the other callers pass literal row numbers.
constexpr EuchreLine kLines[22] = {
    {0, 1178, 1178, -1, 1.0, false},  {1, 4051, 4051, -1, 1.0, true},   {1, 4052, 4052, -1, 1.0, true},
    {1, 4053, 4053, 4052, 1.0, true}, {1, 4050, 4050, -1, 1.0, true},   {1, -1, -1, 4052, 1.0, true},
    {2, 1084, 1084, -1, 1.0, true},   {-1, -1, -1, -1, 0.0, false},     {3, 1141, 1135, -1, 1.0, false},
    {3, 1142, 1136, -1, 1.0, false},  {4, 1145, 1139, -1, 0.75, false}, {4, 1144, 1138, -1, 0.75, false},
    {5, 1146, 1140, -1, 1.0, false},  {0, 1107, 1107, -1, 1.0, false},  {1, 1121, 1121, -1, 1.0, true},
    {1, 1052, 1052, -1, 1.0, true},   {1, 1055, 1055, -1, 1.0, true},   {1, 1067, 1067, -1, 1.0, true},
    {6, -1, -1, 1063, 0.75, false},   {7, -1, -1, 1046, 0.75, false},   {1, -1, -1, 1063, 0.75, false},
    {1, -1, -1, 1046, 0.75, false},
};

// The card tutorial panel's topics.
const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_EUCHRE_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_EUCHRE_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_EUCHRE_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_EUCHRE_TUTORIAL_OPTIONS", 600, -1},
};

}  // namespace euchregame_flow

// Runs one state and names its successor. Where SetNext stands before the call, it is a default
// that the called method may replace: after HANDLE_BID the default is SIT_OUT, but a pass makes
// HandleBid choose REQUEST_BID instead.
void Euchre_Game::RunState(int state) {
    switch (state) {
        case EUCHRE_STATE_START_HAND:
            StartHand();
            SetNext(EUCHRE_STATE_DEAL_SOUND, 10);
            if (!m_bGettingStartedShown) {
                m_bGettingStartedShown = true;
                m_hooks.ShowGettingStarted();
            }
            break;
        case EUCHRE_STATE_DEAL_SOUND:
            SendDeal();
            break;
        case EUCHRE_STATE_DEAL:
            SetNext(EUCHRE_STATE_TURN_UP, -1);
            // The animated deal needs both a positive pace and a room script to run in. Without
            // either, the whole deal is done in this one call.
            if (m_hooks.GetPaceSetting(1) > 0 && m_hooks.GetRoomScript()) {
                m_hooks.StartAnimation(new EuchreDealScript(*this));
            } else {
                // The deal ends when the dealer's hand is full; the index test also stops it if
                // the deck runs out first.
                while (!dealComplete && deck->GetDealIndex() >= 0) {
                    DealCardToHand(GetPlayer(m_nDealSeat)->hand, nullptr);
                    AdvanceDealSeat();
                }
                FinishDeal();
            }
            break;
        case EUCHRE_STATE_TURN_UP:
            TurnUpCard(true);
            break;
        case EUCHRE_STATE_REQUEST_BID:
            SetNext(EUCHRE_STATE_HANDLE_BID, -1);
            RequestBid();
            break;
        case EUCHRE_STATE_HANDLE_BID:
            SetNext(EUCHRE_STATE_SIT_OUT, -1);
            HandleBid();
            break;
        case EUCHRE_STATE_SIT_OUT:
            SetNext(EUCHRE_STATE_PICK_UP, -1);
            SitOutPartner();
            break;
        case EUCHRE_STATE_PICK_UP:
            SetNext(EUCHRE_STATE_START_PLAY, -1);
            PickUpUpCard();
            break;
        case EUCHRE_STATE_START_PLAY:
            StartPlay();
            // Taken after StartPlay, once the leader, the seat order and the next state are
            // settled.
            SaveCheckpoint(1);
            break;
        case EUCHRE_STATE_REQUEST_PLAY:
            SetNext(EUCHRE_STATE_CARD_ARRIVED, -1);
            RequestPlay();
            break;
        case EUCHRE_STATE_CARD_ARRIVED:
            OnCardArrived();
            break;
        case EUCHRE_STATE_FINISH_TRICK:
            trick.FinishTrick();
            break;
        case EUCHRE_STATE_AFTER_TRICK:
            AfterTrickCollected();
            break;
        case EUCHRE_STATE_SCORE_HAND:
            ScoreHand();
            break;
        case EUCHRE_STATE_END_GAME:
            EndGame();
            break;
        case EUCHRE_STATE_ALONE_LINE:
            SetNext(EUCHRE_STATE_SIT_OUT, -1);
            Speak(4);
            break;
        case EUCHRE_STATE_COLLECT:
            trick.CollectCards();
            break;
        case EUCHRE_STATE_STANDINGS:
            // The successor is chosen before the checkpoint is taken and the standings open, so
            // both find it already set.
            SetNext(gameOver ? EUCHRE_STATE_END_GAME : EUCHRE_STATE_START_HAND, -1);
            SaveCheckpoint(EUCHRE_HISTORY_CHECKPOINTS - 1);
            ShowStandings();
            break;
        case EUCHRE_STATE_CELEBRATE:
            SetNext(EUCHRE_STATE_STANDINGS, -1);
            // If no win animation plays, the script is cued here, as there is no animation to wait
            // for before the standings.
            if (!m_hooks.PlayWinAnimation(EUCHRE_SOUTH)) m_hooks.CueRoomScript(0);
            break;
        case EUCHRE_STATE_THROWN_IN:
            SetNext(EUCHRE_STATE_THROWN_IN_STANDINGS, -1);
            Speak(13);
            break;
        case EUCHRE_STATE_THROWN_IN_STANDINGS:
            // Nobody named trump, so the cards are still in the hands and have to be hidden here.
            // No points are given, and StartHand passes the deal on.
            for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) deck->GetCard(i)->Hide();
            ShowUpCard(false);
            SetNext(EUCHRE_STATE_START_HAND, -1);
            SaveCheckpoint(EUCHRE_HISTORY_CHECKPOINTS - 1);
            ShowStandings();
            break;
        default:
            break;
    }
}

// ---- A new hand and the deal

void Euchre_Game::StartHand() {
    // A null dealer makes AdvanceDealer draw a random one. The newGamePending flag stays set until
    // the end of the setup because the players' Setup and ResetForHand below depend on it.
    if (newGamePending) {
        m_hooks.ClearRestartFlag();
        freshGame = true;
        dealer = nullptr;
        m_hooks.SetSaveBlocked(false);
    }
    m_hooks.CloseBidDialogs();
    m_hooks.EnableSave(false);
    ResetDeck();
    CreateTableObjects();
    if (newGamePending)
        for (auto& player : players) player->Setup();
    for (auto& player : players) player->ResetForHand(newGamePending);
    declarer = nullptr;
    // These pointers belong to the last hand's trump and up card. HandleBid finds the bowers
    // again, and HoldsTopFiveTrumps takes a null leftBower to mean that no trump was named.
    rightBower = leftBower = upCard = nullptr;
    cardPlayed = nullptr;
    awaitingHumanPlay = cardInMotion = dealComplete = gameOver = alone = makerHoldsTopFive = false;
    upCardShown = false;
    m_hooks.ShowUpCardPile(EMPTY_CARD);
    m_bAskAgain = false;
    bidRound = 1;
    bid = EUCHRE_BID_PASS;
    // No seat order is known until StartPlay fills this in.
    for (int& seat : firstSeats) seat = -1;
    m_nTrayCount = 0;
    AdvanceDealer();
    newGamePending = false;
    m_hooks.UpdateScoreBoard();
    m_hooks.SetTutorialContent("SID_EUCHRE_EUCHRE", euchregame_flow::kTutorialTopics);
    m_hooks.RefreshTableButtons();
}

void Euchre_Game::ResetDeck() {
    // The deck is built once and its cards are reused for each later hand. Game, trick and hands
    // hold plain pointers to these cards, which therefore stay valid from one hand to the next.
    if (!deck) {
        deck = std::make_unique<Euchre_Deck>();
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) deck->GetCard(i)->SetGame(this);
    } else {
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
            EuchreCard* card = deck->GetCard(i);
            card->Reset();
            card->Hide();
        }
    }
    deck->Shuffle();
    // Dealing starts at the last card, and an index below 0 means an empty deck, as the loop in
    // RunState expects.
    deck->SetDealIndex(EUCHRE_DECK_SIZE - 1);
}

void Euchre_Game::CreateTableObjects() {
    playedCards.RemoveAll();
    trick.Reset();
    ai.Reset();
    ClearPlaques();
}

void Euchre_Game::AdvanceDealer() {
    // With no dealer yet, a random seat stands in for the previous one, so the step to the next
    // seat still gives each player an equal chance.
    const int from = dealer ? dealer->GetIndex() : RandomInt(EUCHRE_NUM_PLAYERS);
    dealer = GetPlayer(EuchreNextSeat(from));
    // The turn rests with the dealer so that RequestBid, which moves it on before asking, starts
    // with the seat after the dealer.
    SetTurn(dealer->GetIndex());
    m_nDealSeat = EuchreNextSeat(dealer->GetIndex());
}

// Moves the top card of the deck into a hand. With a script and a positive pace the card flies
// from the dealer's place to its slot; otherwise it is put there at once. The card joins the hand
// before it lands, so the hand's size runs ahead of the picture.
void Euchre_Game::DealCardToHand(EuchreHand& hand, kivScript* script) {
    EuchreCard* card = static_cast<EuchreCard*>(deck->DealCard());
    EuchrePlayer* owner = hand.GetOwner();
    if (!card || !owner) return;
    const EuchrePoint from = GetCharacterPosition(dealer->GetPosition());
    card->SetPosition(from.x, from.y);
    const int interval = m_hooks.GetPaceSetting(1);
    card->SetPriority(15);
    card->SetVariant(dealer->GetIndex());
    const bool faceUp = owner->IsHuman() || IsShowAllHands();
    const bool flip = !(faceUp && owner->GetPosition() != EUCHRE_POS_NORTH);
    // Counts the card about to be added. For the third card the hand holds 2, so size is 3 and a
    // face-up card goes to slot 2, while a face-down one is aimed at slot 0.
    const int size = hand.Size() + 1;
    const EuchrePoint to =
        GetHandCardPosition(owner->GetPosition(), faceUp ? size - 1 : 0, size, faceUp, flip);
    card->ShowBack();
    hand.AddCard(card, false, true);
    // The deal starts after the dealer, who thus gets the last card of each round; a full dealer's
    // hand means that all hands are full. The test must follow AddCard.
    if (dealer->hand.Size() == EUCHRE_HAND_SIZE) dealComplete = true;
    if (interval > 0 && script) {
        card->SetStepInterval(interval);
        card->SetMotion(new kivMotionTo(script, to.x, to.y, false));
    } else {
        card->SetPosition(to.x, to.y);
    }
}

void Euchre_Game::FinishDeal() {
    LayOutHands();
    ApplyDebuggingDeal();
    SetNext(EUCHRE_STATE_TURN_UP, 0);
}

// With takeFromDeck false the card already in upCard is shown again and the deck is left alone.
void Euchre_Game::TurnUpCard(bool takeFromDeck) {
    if (takeFromDeck) upCard = static_cast<EuchreCard*>(deck->DealCard());
    ShowUpCard(true);
    // The next state is set before the checkpoint so that it is in place when that is taken, then
    // set again with the wait of 50 for the running game.
    SetNext(EUCHRE_STATE_REQUEST_BID, -1);
    SaveCheckpoint(0);
    SetNext(EUCHRE_STATE_REQUEST_BID, 50);
}

// While it may be ordered up, the up card tops a pile of four in the middle of the table; the
// card itself stays hidden until it is picked up.
void Euchre_Game::ShowUpCard(bool shown) {
    // Without an up card the flag stays false whatever was asked for, and the pile is shown empty.
    upCardShown = shown && upCard;
    if (upCard) upCard->Hide();
    m_hooks.ShowUpCardPile(upCardShown ? CodeOf(upCard->GetPackedCard()) : EMPTY_CARD);
}

// ---- Bidding

bool Euchre_Game::IsBidAllowed(int value) const {
    // Round 1 allows a pass or ordering up. Round 2 allows a pass or a suit other than the one
    // turned down: with an up card of suit 2, the bids 0, 1 and 3 are open. Any other round allows
    // nothing.
    if (!upCard) return false;
    if (bidRound == 1) return value == EUCHRE_BID_PASS || value == EUCHRE_BID_ORDERUP;
    if (bidRound != 2) return false;
    // Under stick the dealer, the last bidder of round 2 must name a suit, so the hand cannot be
    // thrown in.
    if (value == EUCHRE_BID_PASS) return !(currentPlayer == dealer && IsStickTheDealer());
    return value >= 0 && value <= 3 && value != upCard->GetSuit();
}

void Euchre_Game::RequestBid() {
    // After a refused bid the turn must stay where it is, or the player who has to bid again would
    // be skipped. The flag serves for one request.
    if (!m_bAskAgain) SetTurn(-1);
    m_bAskAgain = false;
    if (!currentPlayer) return;
    if (currentPlayer->IsComputer() == 1) {
        bool goAlone = false;
        const EuchreSeatView view = MakeSeatView(currentPlayer->GetIndex());
        const int choice = ai.ChooseBid(view, &goAlone);
        currentPlayer->hand.bidStrength = ai.GetLastBidStrength();
        // The AI's own pass value is translated here; a suit or an order up goes through
        // unchanged.
        SendChooseTrump(choice == EuchreAI::kPass ? EUCHRE_BID_PASS : choice, goAlone);
    } else {
        m_hooks.ShowBidDialog(bidRound == 1 ? 1 : 2);
    }
}

void Euchre_Game::ShowBidText(int value) {
    if (!currentPlayer) return;
    const char* key = nullptr;
    // Playing alone hides the bid itself, so a caller must clear alone for a pass before calling.
    // Otherwise the bid picks its key by value + 1: clubs, 1, takes entry 2.
    if (alone)
        key = "SID_EUCHRE_IPLAYALONE";
    else if (value >= EUCHRE_BID_PASS && value <= 3)
        key = euchregame_flow::kBidKeys[value + 1];
    else if (value == EUCHRE_BID_ORDERUP)
        key = currentPlayer == dealer ? "SID_EUCHRE_IPICKITUP" : "SID_EUCHRE_PICKITUP";
    // Any other bid shows a plain text of its own.
    currentPlayer->SetPlaqueText(key ? m_hooks.GetText(key) : "Doh!");
}

void Euchre_Game::ClearPlaques() {
    for (auto& player : players) player->SetPlaqueText("");
}

// Applies the bid in the member bid. A refused bid is asked for again, a pass moves to the next
// bidder, the second round or a thrown-in hand, and any other bid fixes trump, declarer and
// bowers. The last part sets the turn and the state from which play is reached, then speaks.
void Euchre_Game::HandleBid() {
    if (!currentPlayer) return;
    if (!IsBidAllowed(bid)) {
        // Refused where it is applied: the same player is asked again.
        Assert("bid allowed", "euchregame", __LINE__);
        alone = false;
        m_bAskAgain = true;
        SetNext(EUCHRE_STATE_REQUEST_BID, 0);
        return;
    }
    if (currentPlayer->IsHuman()) freshGame = false;
    // Must come before ShowBidText, which would show the playing alone text for a pass if the flag
    // were still set.
    if (bid == EUCHRE_BID_PASS) alone = false;
    ShowBidText(bid);
    if (bid == EUCHRE_BID_PASS) {
        // The dealer bids last, so a pass from that seat closes the round. Closing round 1 turns
        // the up card down; closing round 2 makes bidRound 3, and the hand is thrown in.
        if (currentPlayer == dealer) {
            ++bidRound;
            if (bidRound == 2) ShowUpCard(false);
            if (bidRound == 3) {
                SetNext(EUCHRE_STATE_THROWN_IN, -1);
                Speak(6);
                return;
            }
        }
        SetNext(EUCHRE_STATE_REQUEST_BID, -1);
        Speak(6);
        return;
    }
    int trump = bid;
    if (bid == EUCHRE_BID_ORDERUP) {
        freshGame = false;
        ShowUpCard(false);
        // The up card exists here, since IsBidAllowed refuses each bid without one.
        trump = upCard->GetSuit();
    }
    trick.SetTrump(trump);
    declarer = currentPlayer;
    // The left bower is the jack of the other suit of trump's colour. With spades as trump, the
    // jack of spades is the right bower and the jack of clubs the left.
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
        EuchreCard* card = deck->GetCard(i);
        if (card->GetRank() != EUCHRE_JACK) continue;
        if (card->GetSuit() == trump)
            rightBower = card;
        else if (card->GetColour() == GetSuitColour(trump))
            leftBower = card;
    }
    m_hooks.UpdateScoreBoard();
    // With all four playing, an ordered-up card sends the turn to the dealer, who must take it and
    // discard. A named suit needs no exchange, so the seat after the dealer is ready to lead.
    if (!alone) {
        trick.SetCardsPerTrick(4);
        if (bid == EUCHRE_BID_ORDERUP) {
            SetTurn(dealer->GetIndex());
            SetNext(EUCHRE_STATE_PICK_UP, -1);
        } else {
            SetTurn(EuchreNextSeat(dealer->GetIndex()));
            SetNext(EUCHRE_STATE_START_PLAY, -1);
        }
    } else {
        // The partner's cards stay out, so three cards complete a trick; OnCardArrived and
        // AfterTrickCollected compare against this number.
        trick.SetCardsPerTrick(3);
        SetNext(EUCHRE_STATE_ALONE_LINE, -1);
        if (declarer->GetPartner() == dealer || bid != EUCHRE_BID_ORDERUP) ShowUpCard(false);
        // SitOutPartner hides the hand of whoever has the turn, so the turn has to be with the
        // declarer's partner by then.
        SetTurn(declarer->GetPartner()->GetIndex());
    }
    // The turn may have moved already, but these rows are all spoken by the declarer, so the
    // speaker is still right. Naming clubs, 1, gives row 15; ordering up gives row 1, 3 or 5 for
    // the dealer, the dealer's partner or an opponent.
    if (bid >= 0 && bid <= 3)
        Speak(14 + bid);
    else if (declarer == dealer)
        Speak(1);
    else if (declarer->GetPartner() == dealer)
        Speak(3);
    else
        Speak(5);
}

// Expects the turn to be with the lone declarer's partner. The hidden cards remain in that hand.
void Euchre_Game::SitOutPartner() {
    EuchreHand& hand = currentPlayer->hand;
    for (int i = 0; i < hand.Size(); ++i) hand.GetCard(i)->Hide();
    // The dealer still has to take an ordered-up card, unless the dealer is the one sitting out.
    // In that case, or after a named suit, play starts at once with the seat after the declarer.
    if (bid == EUCHRE_BID_ORDERUP && currentPlayer != dealer) {
        SetTurn(dealer->GetIndex());
        SetNext(EUCHRE_STATE_PICK_UP, 0);
    } else {
        SetTurn(EuchreNextSeat(declarer->GetIndex()));
        SetNext(EUCHRE_STATE_START_PLAY, 0);
    }
}

void Euchre_Game::PickUpUpCard() {
    ShowUpCard(false);
    // The dealer holds one card too many from here until ApplyDiscard removes one.
    dealer->hand.AddCard(upCard, false, false);
    if (m_hooks.GetPaceSetting(0) > 0 && m_hooks.GetRoomScript()) {
        // The card flies from the top of the pile.
        upCard->SetPosition(EUCHRE_UP_PILE_X + StockDisplay::GetStackOffsetX(4),
                            EUCHRE_UP_PILE_Y + StockDisplay::GetStackOffsetY(4));
        upCard->SetVariant(0);
        upCard->ShowFace();
        m_hooks.StartAnimation(new EuchrePickUpScript(*this));
    } else {
        OnUpCardInHand();
    }
}

void Euchre_Game::OnUpCardInHand() {
    // A computer dealer chooses and sends its discard at once. A human dealer gets an empty tray
    // with its button disabled, and the game waits with awaitingHumanPlay set.
    if (dealer->IsComputer() == 1) {
        upCard->ShowBack();
        dealer->hand.Arrange();
        const int index = ai.ChooseDiscard(MakeSeatView(dealer->GetIndex()));
        SendDiscard(index);
    } else {
        upCard->ShowFace();
        awaitingHumanPlay = true;
        dealer->hand.Arrange();
        m_nTrayCount = 0;
        m_hooks.ShowDiscardTray();
        m_hooks.EnableDiscardOkay(false);
    }
}

// Takes the first card marked for the tray out of the dealer's hand and keeps it in discard. With
// no card marked, nothing changes.
void Euchre_Game::ApplyDiscard() {
    EuchreCard* marked = nullptr;
    for (int i = 0; i < dealer->hand.Size() && !marked; ++i)
        if (dealer->hand.GetCard(i)->inDiscardTray) marked = dealer->hand.GetCard(i);
    if (!marked) return;
    discard = marked;
    marked->inDiscardTray = false;
    dealer->hand.RemoveCard(marked);
    marked->Hide();
    dealer->hand.Arrange();
}

// Expects the turn to be with the dealer, where HandleBid and SitOutPartner leave it before the
// pick-up, so that moving it on by one gives the lead to the dealer's left. Against a lone player
// the seat after the declarer leads, unless the left always leads.
void Euchre_Game::GiveLead() {
    if (alone && !IsLeftAlwaysLeads())
        SetTurn(EuchreNextSeat(declarer->GetIndex()));
    else
        SetTurn(-1);
    SetNext(EUCHRE_STATE_START_PLAY, 0);
    m_hooks.EndAnimation();
}

void Euchre_Game::StartPlay() {
    // Trump is known by now, so the human hands in play are sorted afresh.
    for (auto& player : players)
        if (player->IsHuman() && player.get() != SittingOut()) player->hand.Resort();
    int seat = currentPlayer->GetIndex();
    for (int& first : firstSeats) {
        first = seat;
        seat = EuchreNextSeat(seat);
    }
    if (alone && IsLeftAlwaysLeads()) {
        const int left = EuchreNextSeat(dealer->GetIndex());
        // If the dealer's left is the one sitting out, the lead falls to the next seat round the
        // table, the dealer's partner.
        SetTurn(GetPlayer(left) == SittingOut() ? EuchrePartnerSeat(dealer->GetIndex()) : left);
    }
    // No trick has been taken yet; the leader stands in as winner, the seat that
    // AfterTrickCollected gives the lead to.
    trick.winnerIndex = currentPlayer->GetIndex();
    ShowTricksWon();
    // Has to be worked out now, after the discard and before the first card is played.
    // AwardRewards needs the answer when the hands are already empty.
    makerHoldsTopFive = HoldsTopFiveTrumps(declarer);
    SetNext(EUCHRE_STATE_REQUEST_PLAY, 0);
}

bool Euchre_Game::HoldsTopFiveTrumps(const EuchrePlayer* player) const {
    if (!player || !leftBower) return false;
    const int trump = trick.GetTrump();
    const EuchreHand& hand = player->hand;
    // The left bower keeps its printed suit, so it is looked up by that and not by trump. With
    // spades as trump the five are the jack of clubs and the jack, ace, 13 and 12 of spades.
    return hand.FindPackedCard(EuchrePack(EUCHRE_JACK, leftBower->GetSuit())) &&
           hand.FindPackedCard(EuchrePack(EUCHRE_JACK, trump)) &&
           hand.FindPackedCard(EuchrePack(EUCHRE_ACE, trump)) && hand.FindPackedCard(EuchrePack(13, trump)) &&
           hand.FindPackedCard(EuchrePack(12, trump));
}

// ---- Tricks

void Euchre_Game::RequestPlay() {
    if (!currentPlayer) return;
    if (currentPlayer->IsComputer() == 1) {
        const uint8_t card = ai.ChoosePlay(MakeSeatView(currentPlayer->GetIndex()));
        // The AI answers with a packed card while SendPlay wants a position in the hand. A card
        // not found there falls back to position 0, so a play is still sent.
        const EuchreCard* chosen = currentPlayer->hand.FindPackedCard(card);
        SendPlay(chosen ? currentPlayer->hand.IndexOf(chosen) : 0);
    } else {
        awaitingHumanPlay = true;
        m_hooks.EnableSave(true);
    }
}

void Euchre_Game::OnCardArrived() {
    awaitingHumanPlay = false;
    cardInMotion = false;
    // The turn has not moved since the card was requested, so currentPlayer is the one who played
    // it.
    if (!cardPlayed || !currentPlayer) return;
    cardPlayed->ShowFace();
    trick.AddCard(cardPlayed, currentPlayer->GetIndex());
    currentPlayer->hand.Arrange();
    // A full trick stays on view for the pace setting before it is finished. An unfinished one
    // goes straight to AFTER_TRICK, which only passes the turn on.
    if (trick.Size() >= trick.GetCardsPerTrick())
        SetNext(EUCHRE_STATE_FINISH_TRICK, m_hooks.GetPaceSetting(3));
    else
        SetNext(EUCHRE_STATE_AFTER_TRICK, 0);
}

// Reached after each card, not just after a full trick. A full trick is moved to playedCards and
// emptied, so a size of 0 further down means that a new trick starts and its lead goes to the last
// winner; otherwise the next player follows.
void Euchre_Game::AfterTrickCollected() {
    if (trick.Size() >= trick.GetCardsPerTrick()) {
        for (int i = 0; i < trick.Size(); ++i) {
            trick.GetCard(i)->Hide();
            playedCards.AddToEnd(trick.GetCard(i));
        }
        // Emptied only after the loop, which still reads the cards by position.
        trick.RemoveAll();
    }
    const int next =
        trick.tricksPlayed >= EUCHRE_NUM_TRICKS ? EUCHRE_STATE_SCORE_HAND : EUCHRE_STATE_REQUEST_PLAY;
    SetNext(next, 0);
    if (trick.Size() == 0) {
        SetTurn(trick.winnerIndex);
        SaveCheckpoint(GetTrickNumber());
    } else {
        SetTurn(-1);
    }
}

// ---- Scoring and the end of a game

EuchrePlayer* Euchre_Game::GetHandWinner() const {
    EuchrePlayer* south = players[EUCHRE_SOUTH].get();
    // South and west each stand for their team. The five tricks cannot be split evenly, so three
    // decide: 3 to 2 gives south, 2 to 3 gives west. The answer holds only once the hand is played
    // out.
    return south->GetTeamTricks() >= 3 ? south : players[EUCHRE_WEST].get();
}

// Scores the hand by the winning team's tricks. Makers get 1 point for 3 or 4 tricks, 2 for all 5,
// and 4 for all 5 when alone; defenders who take 3 or more get 2, even against a lone player.
void Euchre_Game::ScoreHand() {
    EuchrePlayer* winner = GetHandWinner();
    const int taken = winner->GetTeamTricks();
    const bool makers = winner->IsOnMakingTeam();
    int points = 0;
    if (taken == 3 || taken == 4)
        points = makers ? 1 : 2;
    else if (taken == 5)
        points = makers && alone ? 4 : 2;
    else
        Assert("false", "euchregame", __LINE__);
    // Added before the scores are compared with the target, and before Speak, whose row 12 picks
    // its speaker by score.
    winner->AddHandPoints(points);
    AwardRewards(0, winner);
    AwardRewards(0, winner->GetPartner());
    const int needed = GetPointsNeededToWin();
    EuchrePlayer* south = players[EUCHRE_SOUTH].get();
    EuchrePlayer* west = players[EUCHRE_WEST].get();
    const bool southWon = south->GetScore() >= needed;
    gameOver = southWon || west->GetScore() >= needed;
    if (gameOver) {
        EuchrePlayer* gameWinner = southWon ? south : west;
        AwardRewards(1, gameWinner);
        AwardRewards(1, gameWinner->GetPartner());
    }
    // Only a win by the south team celebrates, and CELEBRATE leads on to the same standings.
    SetNext(!m_hooks.IsSaveBlocked() && southWon ? EUCHRE_STATE_CELEBRATE : EUCHRE_STATE_STANDINGS, -1);
    if (gameOver)
        Speak(12);
    else if (alone && declarer && declarer->IsComputer() == 1)
        Speak(declarer->GetTeamTricks() < 3 ? 21 : 20);
    else if (taken == EUCHRE_NUM_TRICKS)
        Speak(10);
    else
        Speak(RandomInt(2) == 0 ? 19 : 18);
}

// Kind 1 rewards a won game and any other kind a won hand. Only human players are rewarded, and
// none while rewards are off, a tutorial runs or saving is blocked.
void Euchre_Game::AwardRewards(int kind, EuchrePlayer* player) {
    if (!player || !m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        !player->IsHuman())
        return;
    const int seat = player->GetIndex();
    if (kind == 1) {
        if (player->GetScore() < GetPointsNeededToWin())
            Assert("player->GetScore() >= GetPointsNeededToWin()", "euchregame", __LINE__);
        m_hooks.AwardReward(seat, 62);
        // The next player round the table is an opponent, so a score of 0 there means that the
        // other team never scored.
        if (player->GetNextPlayer() && player->GetNextPlayer()->GetScore() == 0)
            m_hooks.AwardReward(seat, 63);
        return;
    }
    EuchrePlayer* winner = GetHandWinner();
    if (!winner || (winner != player && winner->GetPartner() != player))
        Assert("GetHandWinner() && (GetHandWinner() == player || GetHandWinner()->GetPartner() == player)",
               "euchregame", __LINE__);
    const bool all = player->GetTeamTricks() == EUCHRE_NUM_TRICKS;
    // Exactly one of three groups applies: nobody alone, a lone computer, or a lone human. In
    // each, taking all five tricks adds a second reward to the first.
    if (!alone) {
        if (player->IsOnMakingTeam())
            m_hooks.AwardReward(seat, 64);
        else if (bid == EUCHRE_BID_ORDERUP)
            m_hooks.AwardReward(seat, 70);
        if (all) m_hooks.AwardReward(seat, 65);
    } else if (declarer && declarer->IsComputer() == 1) {
        m_hooks.AwardReward(seat, 68);
        if (all) m_hooks.AwardReward(seat, 69);
    } else {
        m_hooks.AwardReward(seat, 66);
        if (all) m_hooks.AwardReward(seat, 67);
    }
    // Comes on top of the rewards above, using the holding noted in StartPlay.
    if (player->IsOnMakingTeam() && alone && makerHoldsTopFive) m_hooks.AwardReward(seat, 71);
}

void Euchre_Game::ShowStandings() {
    m_hooks.ShowStandings(gameOver);
}

const char* Euchre_Game::GetStandingsTitleKey() const {
    if (m_hooks.IsSaveBlocked()) return "SID_CARD_REPLAYHANDRESULTS";
    if (GetStandingsWinnerColumn() >= 0) return "SID_EUCHRE_PLAYERWON_FORMAT";
    return IsHandThrownIn() ? "SID_EUCHRE_NOBIDS_FORMAT" : "SID_EUCHRE_CURRENTSTANDINGS_FORMAT";
}

// Gives 0 for north and south, 1 for east and west, and -1 while nobody has won or saving is
// blocked. The title uses the same answer to decide whether to announce a winner.
int Euchre_Game::GetStandingsWinnerColumn() const {
    if (!gameOver || m_hooks.IsSaveBlocked()) return -1;
    const int needed = GetPointsNeededToWin();
    for (const auto& player : players)
        if (player->GetScore() >= needed)
            return player->GetPosition() == EUCHRE_POS_EAST || player->GetPosition() == EUCHRE_POS_WEST ? 1
                                                                                                        : 0;
    return -1;
}

void Euchre_Game::ShowTricksWon() {
    for (auto& player : players)
        if (player.get() != SittingOut()) player->ShowTricksWon();
}

void Euchre_Game::EndGame() {
    // Only a finished game with saving allowed is counted. Games won counts for the south team
    // alone, and both counters stop at kStoredCountLimit, the highest value Validate accepts.
    if (gameOver && !m_hooks.IsSaveBlocked()) {
        if (uint8_t* block = m_hooks.GetGameData()) {
            EuchreGameData data;
            if (data.Read(block, EUCHRE_GAME_DATA_SIZE)) {
                if (data.m_nGamesPlayed < kStoredCountLimit) ++data.m_nGamesPlayed;
                if (players[EUCHRE_SOUTH]->GetScore() >= GetPointsNeededToWin() &&
                    data.m_nGamesWon < kStoredCountLimit)
                    ++data.m_nGamesWon;
                data.Write(block, EUCHRE_GAME_DATA_SIZE);
                m_hooks.SaveCurrentPlayer();
            }
        }
    }
    ClearPlaques();
    // Makes the next StartHand a full reset with new scores and a random dealer.
    newGamePending = true;
    m_hooks.RefreshTableButtons();
    if (kivScript* script = m_hooks.GetRoomScript()) script->SetScript(nullptr);
    SetNext(EUCHRE_STATE_START_HAND, 0);
}

// ---- Speech

void Euchre_Game::Speak(int situation) {
    using namespace euchregame_flow;
    bool allHuman = true;
    for (auto& player : players) allHuman = allHuman && player->IsHuman();
    // The room script is cued whenever no line is spoken, so the game does not wait for speech.
    // Stopping here with four humans also matters for the search below, which would never find a
    // computer.
    if (allHuman || situation < 0 || situation >= static_cast<int>(std::size(kLines))) {
        m_hooks.CueRoomScript(0);
        return;
    }
    int randomComputer = RandomInt(EUCHRE_NUM_PLAYERS);
    while (players[randomComputer]->IsHuman()) randomComputer = RandomInt(EUCHRE_NUM_PLAYERS);
    const int randomOpponent = RandomInt(2) == 0 ? EUCHRE_WEST : EUCHRE_EAST;
    const EuchreLine& line = kLines[situation];
    const EuchrePlayer* south = players[EUCHRE_SOUTH].get();
    const EuchrePlayer* west = players[EUCHRE_WEST].get();
    bool partner = false;
    int speaker = -1;
    switch (line.speaker) {
        case 0:
            speaker = randomComputer;
            break;
        case 1:
            speaker = declarer ? declarer->GetIndex() : -1;
            break;
        case 2:
            speaker = currentPlayer ? currentPlayer->GetIndex() : -1;
            break;
        case 3:
            // From here on the cases only decide whether the south player's partner or an opponent
            // speaks; the seat itself is filled in after the switch.
            partner = south->GetTeamTricks() == 3;
            break;
        case 4:
            partner = west->GetTeamTricks() < south->GetTeamTricks();
            break;
        case 5:
            partner = west->GetScore() < south->GetScore();
            break;
        case 6:
            // Kind 6 lets a member of the team that took the hand speak, and kind 7 one of the
            // team that lost it. With 2 tricks for south, kind 6 gives an opponent and kind 7
            // north.
            partner = south->GetTeamTricks() >= 3;
            break;
        case 7:
            partner = south->GetTeamTricks() < 3;
            break;
        default:
            break;
    }
    if (line.speaker >= 3) speaker = partner ? EUCHRE_NORTH : randomOpponent;
    if (speaker < 0 || (players[speaker]->IsHuman() && !line.humanMaySpeak)) {
        m_hooks.CueRoomScript(0);
        return;
    }
    LineRequest request;
    request.m_nSpeaker = speaker;
    // After a sweep ScoreHand asks for row 10: if south's team took all five, north says 1145,
    // otherwise west or east says 1139.
    request.m_nSituation = line.speaker >= 3 && !partner ? line.opponentId : line.partnerId;
    request.m_nGeneralSituation = line.generalId;
    request.m_dGeneralChance = 0.5;
    request.m_dImportance = line.importance;
    // A false result means that no line was started, so the cue is given here instead.
    if (!m_hooks.SayLine(request, m_hooks.GetRoomScript(), 0)) m_hooks.CueRoomScript(0);
}
