// A stand-in for the older Cribbage's game object: the table's objects, options and flags the
// cards, hands, trick, players and pegs ask for, with what they send written down. It is the
// game of the moment (GetCribGame) for its life.
#pragma once

#include <utility>
#include <vector>

#include "Card/cribbage/cribbagecounter.h"
#include "Card/cribbage/older/cribbagedeck.h"
#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribhand.h"
#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribtrick.h"
#include "kivlib/kivscript.h"

namespace crib_test {

// Answers the questions that the older Cribbage's cards and players put to their game from plain
// public members, and records the calls that would change or show something. A test sets the
// members, lays out cards with CardOf, Give and Play, runs the code under test, then reads the
// recorded values. Construction registers the object as the current game and destruction clears
// that, so one instance should exist at a time. Clear empties the table between positions but
// leaves options, scores and recorded calls as they were.
class StandInGame : public CribGameLink {
public:
    StandInGame() {
        // Registered before the setup calls below, so that whatever they look up through the
        // current game finds this object. The members themselves are already constructed by then.
        SetCribGame(this);
        crib.SetUp(CRIB_HAND_CRIB);
        crib.Reset();
        trick.Reset();
        for (int seat = 0; seat < 2; seat++) players[seat].Init(seat);
    }
    // The destructor body runs before the members are destroyed, so the deck, hands and trick go
    // away with no game registered.
    ~StandInGame() override { SetCribGame(nullptr); }
    // The registered pointer is this object's own address, so a copy would not be the current game
    // yet would unregister it when destroyed.
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    // The deck's card of this rank (1..13) and older suit (0..3).
    CribCard* CardOf(int rank, int suit) {
        // A linear search over the pack; a rank and suit that no card has give null, so a mistyped
        // card shows up as a null pointer in the test.
        for (int i = 0; i < deck.Size(); i++) {
            CribCard* card = deck.GetCard(i);
            if (card->GetRank() == rank && card->GetSuit() == suit) return card;
        }
        return nullptr;
    }
    static CardCode CodeOf(const CribCard* card) {
        return MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit()));
    }
    // Every card back in the pack and nothing on the table.
    void Clear() {
        for (int i = 0; i < deck.Size(); i++) deck.GetCard(i)->Reset();
        for (CribPlayer& player : players) player.GetHand()->Reset();
        crib.Reset();
        trick.Reset();
        played.RemoveAll();
        starter = nullptr;
    }
    // The card joins the seat's hand (ascending by rank).
    void Give(int seat, CribCard* card) {
        // The owner is set here because Play later reads it to decide whose turn it is.
        card->SetOwner(seat);
        players[seat].GetHand()->InsertCard(card, false);
    }
    // The card is played by its owner onto the count.
    void Play(CribCard* card) {
        // The current seat is switched before the card joins the trick, so code that asks for the
        // current player during AddCard sees the one who played. A card whose owner is not 1
        // counts as seat 0's.
        current = card->GetOwner() == 1 ? 1 : 0;
        trick.AddCard(card);
    }

    CribTrick* GetTrick() override { return &trick; }
    CribPlayer* GetPlayer(int seat) override { return seat == 0 || seat == 1 ? &players[seat] : nullptr; }
    CribPlayer* GetCurrentPlayer() override { return &players[current]; }
    CribPlayer* GetOtherPlayer() override { return &players[1 - current]; }
    CribHand* GetCrib() override { return &crib; }
    CribCard* GetStarter() override { return starter; }
    kivList* GetPlayed() override { return &played; }
    int GetSkillLevel() override { return skill; }
    bool IsMugginsOn() override { return muggins; }
    int GetCardSortingOption() override { return sorting; }
    int GetPegColourOption() override { return pegColour; }
    int GetTrackOption() override { return track; }
    bool IsSevenGameMatch() override { return match; }
    bool IsHandDealt() override { return handDealt; }
    bool IsRestoring() override { return restoring; }
    void SetCardPending(bool pending) override { cardPending = pending; }
    // Reading the flag also clears it, so a second call returns false until a test sets it again.
    bool TakeLastCardPending() override { return std::exchange(lastCardPending, false); }
    void SetWonGame() override { wonGame = true; }
    void SetMatchWon() override { matchWon = true; }
    int GetSkunkLevel() override {
        // Looks for a seat standing exactly on the winning score and grades the loser: 60 gives 2,
        // 61 to 90 gives 1, and 91 or more gives 0. With no winner the result is 0.
        for (int seat = 0; seat < 2; seat++)
            if (players[seat].GetScore() == CRIB_WINNING_SCORE) {
                const int other = players[1 - seat].GetScore();
                return other <= 60 ? 2 : other <= 90 ? 1 : 0;
            }
        return 0;
    }
    void SetHandCounts(const CribCountParts& parts) override { counts = parts; }
    void RecordPeggingEvent(int event) override { events.push_back(event); }
    int GetScriptState() override { return scriptState; }
    void SetNextScriptState(int state) override { nextState = state; }
    void CueScript() override { cues++; }
    kivScript* GetRoomScript() override { return &roomScript; }
    void DropChildScript() override { drops++; }
    bool CanActOnCard(CribCard*) override { return mayAct; }
    void OnCardClicked(CribCard* card) override { clicked = card; }
    void OnCardDragStart(CribCard* card) override {
        card->SavePriority();
        card->SavePosition();
    }
    void SendPlayCard(CribCard* card) override { sentPlay = card; }
    void SendCribCards(int seat, int index1, int index2) override {
        // Both hand positions are packed into one number, so positions 1 and 4 are recorded as 14
        // and positions 0 and 3 as 3.
        sentCrib.push_back({seat, index1 * 10 + index2});
    }
    int GetTrayCount() override { return trayCount; }
    // The far edges are excluded: x 257 to 524 and y 202 to 397 count as over the tray.
    bool IsOverTray(int x, int y) override { return x >= 257 && x < 525 && y >= 202 && y < 398; }
    void AddCardToTray(CribCard* card) override {
        // Marks and counts the card without keeping it or checking for a limit.
        card->m_bInTray = true;
        trayCount++;
    }
    void ShowCrib() override { cribShown = true; }
    void SwitchCurrentPlayer() override { current = 1 - current; }
    void ShowHandScoreDialog(bool isCrib) override { scoreDialog = isCrib ? 1 : 0; }
    void Announce(int seat, int situation, kivScript*) override {
        announcements.push_back({seat, situation});
    }
    // Keeps the caller's pointer and not a copy, so the key must outlive the test's look at it, as
    // a string literal does.
    void ShowMessage(const char* textKey, const char*) override { message = textKey; }
    void SetPlaqueTag(int seat, int view) override { tags[seat == 1 ? 1 : 0] = view; }
    void SetCountText(int count) override { countText = count; }
    bool IsPlayerHuman(int seat) override { return humans[seat == 1 ? 1 : 0]; }
    bool IsDemoRunning() override { return demo; }
    bool CanTalk(int) override { return true; }
    int GetPace() override { return 0; }
    bool AreAnimationsOn() override { return animations; }
    void PlaySound(int sound, kivScript*) override { sounds.push_back(sound); }
    // Deterministic: randomValue 7 with a limit of 4 gives 3. The limit must not be zero.
    int RandomInt(int limit) override { return randomValue % limit; }

    // Declared ahead of the trick, players and crib, which are handed pointers to its cards, so it
    // is built before them and destroyed after them.
    Cribbage_Deck deck;
    CribTrick trick;
    CribPlayer players[2];
    CribHand crib;
    CribCard* starter = nullptr;
    kivList played;
    kivScript roomScript;
    int current = 0;
    int skill = 2;
    bool muggins = false;
    int sorting = 1;
    int pegColour = 0;
    int track = 0;
    bool match = false;
    bool handDealt = true;
    bool restoring = false;
    bool cardPending = true;
    bool lastCardPending = false;
    bool wonGame = false;
    bool matchWon = false;
    bool mayAct = true;
    bool humans[2] = {true, false};
    bool demo = false;
    bool animations = false;
    bool cribShown = false;
    int randomValue = 0;
    int scriptState = CRIB_STATE_PEGGING;
    // Stays -1 until a state is requested, which tells no request apart from a request for state
    // 0.
    int nextState = -1;
    int cues = 0;
    int drops = 0;
    int trayCount = 0;
    // -1 until a score dialog is asked for, then 0 for a hand and 1 for the crib.
    int scoreDialog = -1;
    int countText = -1;
    int tags[2] = {};
    CribCountParts counts;
    std::vector<int> events;
    std::vector<int> sounds;
    std::vector<std::pair<int, int>> announcements;
    std::vector<std::pair<int, int>> sentCrib;
    CribCard* sentPlay = nullptr;
    CribCard* clicked = nullptr;
    const char* message = "";
};

}  // namespace crib_test
