// The base of every solitaire variant: the deck, the stock, the table of piles, the deal and
// the deal script, drag and drop, automatic moves, undo by move numbers, the end-of-move test,
// the playable-card display and the statistics. A variant fills in the virtual operations; the
// room drives the game through its script (SolitaireHost).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solcardrecord.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solitairesettings.h"
#include "kivlib/kivscript.h"
#include "shell/look/soundnumbers.h"

class SolPlayerDisplay;
class SolStock;
class SolTimer;
class SolitaireSearchState;
class kivProp;
class kivButton;
class kivRect;
class kivView;
struct CardTutorialTopic;

constexpr int kSolMaxPiles = 100;
constexpr int kSolMaxCards = 104;

// Sounds.
constexpr int kSolDealSound = sounds::kCardDealt;
constexpr int kSolFoundationSound = sounds::kCardLands;
constexpr int kSolMoveSound = sounds::kCardPlayed;
constexpr int kSolWinSound = sounds::kSolitaireWon;
constexpr int kSolLossSound = sounds::kSolitaireLost;

// The cards a player may play now (CanDragCard holds), as the playable highlights, the blocked
// tests and the test kit ask: found once for the table as it lies and kept while it stays so.
// A game whose answers read state of its own beyond the table (or change it) asks CanDragCard
// of each card asked about instead.
class SolPlayableCards {
public:
    bool Has(SolCard* card) const {
        if (!m_bKept) return AskGame(card);
        const int serial = card ? card->GetSerial() : -1;
        return serial >= 0 && serial < kSolMaxCards && m_cards[static_cast<size_t>(serial)];
    }

private:
    friend class Solitaire_Game;
    bool AskGame(SolCard* card) const;

    Solitaire_Game* m_pGame = nullptr;
    bool m_bKept = false;
    std::bitset<kSolMaxCards> m_cards;  // by card serial
};

class Solitaire_Game : public kivObject {
public:
    Solitaire_Game(SolitaireHost& host, int type);
    ~Solitaire_Game() override;
    Solitaire_Game(const Solitaire_Game&) = delete;
    Solitaire_Game& operator=(const Solitaire_Game&) = delete;

    // Virtual operations with their base bodies.
    virtual void NewGame(bool noSearch);
    // Reads the type's options into the variant; the framework reads them through
    // RereadOptions, by which the playable cards know the rules may have changed.
    virtual void ReadOptions() {}
    virtual void AfterDeal() {}
    virtual void CreatePiles() {}
    virtual void CreateExtras() {}
    virtual bool GetRuleFlag(int index) { return false; }
    virtual SolHand* GetWastePile() { return nullptr; }
    virtual void PrepareDeck() {}
    virtual bool DealFaceUp(SolHand* pile, SolCard* card);
    virtual bool IsDealDone(SolHand* pile) { return false; }
    virtual int FirstDealPile() { return 0; }
    virtual int NextDealPile(int index) { return index + 1; }
    virtual void StartPlay() {}
    virtual bool IsBusy();
    virtual int FindFoundationFor(SolCard* card);
    virtual int FindTableauFor(SolCard* card);
    virtual int FindReserveFor(SolCard* card);
    virtual void PickUpCard(SolCard* card, int x, int y);
    virtual void AutoMoveCard(SolCard* card, int x, int y);
    virtual void DropCard(SolCard* card);
    virtual void CheckGameOver();
    virtual void FinishMove();
    // 0; no variant answers otherwise.
    virtual int ReservedQuery() { return 0; }
    virtual int GetSaveRecordSize() { return 0; }
    // The variant's whole record, with the common part (WriteCardRecord) where it places it.
    virtual void WriteSaveRecord(uint8_t* record) {}
    // Rebuilds an empty table to restore onto; a variant calls it first, then ReadCardRecord
    // on its common part, then puts its cards back on its piles.
    virtual void RestoreSaveRecord(const uint8_t* record);
    // Whether RestoreSaveRecord takes the record (GetSaveRecordSize bytes); nothing changes.
    virtual bool IsSaveRecordSound(const uint8_t* record) { return true; }
    virtual bool IsOverOrUntouched();
    virtual SolHand* GetHand(int index);
    virtual bool FindDropTarget(SolCard* card);
    virtual bool HasMovesLeft() { return true; }
    virtual void Undo();
    virtual void StopAnimations();
    virtual void AfterMove();
    virtual bool IsWon() { return false; }
    virtual void OnStockUndo() {}
    virtual void OnCardUndo(SolCard* card) {}
    virtual bool CanDragCard(SolCard* card);
    virtual bool StockHasPlay();
    virtual bool CanAutoFinish() { return false; }
    virtual void ShowPlayableCards();
    virtual int GetScore() { return m_nScore; }
    // The result: statistics once per outcome, the panel shown.
    virtual void ShowGameOver(bool end, bool offerNewGame);
    virtual void SaveButtonState() {}
    virtual void RestoreButtonState() {}
    virtual void OnStockEmpty() {}
    virtual void Redeal() {}
    virtual void ReshuffleRemaining() {}
    virtual void ShiftCards(int a, int b) {}
    virtual void ShowScoringSummary() {}
    virtual void HandleTimedClick() {}
    virtual void SetupPlayers() {}
    virtual int GetLastFrameScore() { return 0; }
    virtual void EndArcadeRound(bool force) {}
    virtual void ShowVariantDialog(int kind) {}
    virtual void ShowSuitIcons(int value) {}
    virtual void PlayCardToTrick(int a, int b) {}
    virtual int GetVariantValue() { return 0; }
    virtual void RecycleWaste() {}
    virtual void ClearSelection() {}
    virtual int GetRoundScore() { return 0; }
    virtual bool IsRedealButtonShown() { return false; }
    virtual void HideRedealButton() {}
    virtual bool GetOption(int bit);
    virtual void SetScoringSummary(bool flag) {}
    virtual bool WantsWinnableDeal() { return false; }
    // The variant's own buttons of play beside the frame's stock buttons, from index 0; null
    // past the last.
    virtual kivButton* GetPlayButton(int index) { return nullptr; }
    // The variant's winnable-deal model (the caller deletes it) and the copy of its found deal
    // into the deck.
    virtual SolitaireSearchState* NewSearchState() { return nullptr; }
    virtual void ApplySearchDeal(SolitaireSearchState* state) {}
    virtual int GetSearchDifficulty() { return 4; }
    virtual void HideTable();
    // The options page was confirmed: every pile re-laid and, while the game is over or
    // untouched (not in the arcade types), the options read again.
    virtual void ApplyOptions();

    // The framework's own operations.
    int GetType() const { return m_nType; }
    int GetPileCount() const { return m_nPileCount; }
    bool HasStock() const;
    bool IsArcadeGame() const;
    int GetRegisteredPileCount() const { return m_nRegisteredPiles; }
    SolHand* GetRegisteredPile(int index) const;
    // Called by each pile's constructor; false (and an assertion) when the table is full or
    // the pile is in it already.
    bool RegisterPile(SolHand* pile);
    void ShuffleAndDeal(bool noSearch);
    // The room deals a new game with a fresh shuffle at its next tick.
    void StartNewDeal() { StopAnimations(); }
    // The next deal lays the deck out in this order (deck index to packed card), as a same
    // deal does.
    void SetDealOrder(std::span<const uint8_t> order);
    // Searches fresh shuffles until one can be won or the player cancels (solsearchdriver.cpp).
    void RunWinnableSearch();
    void CreateStock();
    void PlaceButtons();
    // Deals the deck's next card to a pile; true when the pile's deal is done.
    bool DealCardTo(int pile, kivScript* script);
    void ShowRedealText();
    void RecordTime(bool start);
    int GetPlayMinutes() const;
    int GetPlaySeconds() const;
    int GetBlackjackCount(int pile);
    void CreateCardMarkers(SolCard* card);
    bool HasPlayFor(SolCard* card);
    bool StockCycleHasPlay();
    void UpdateStatistics(int type, bool won, int score);
    void CommitPendingStatistics();
    void WriteCardRecord(std::span<uint8_t, kSolCardRecordSize> record);
    void ReadCardRecord(std::span<const uint8_t, kSolCardRecordSize> record);
    // Whether the common part saves back as it stands: the cards and the deal order the deck's
    // own cards, each flag 0 or 1, the padding and the entries past the deck 0.
    bool IsCardRecordSound(std::span<const uint8_t, kSolCardRecordSize> record) const;
    // Whether a card below the top of a tableau pile moves with the cards on it.
    bool IsRunMove(SolCard* card);
    // The playable cards of the table as it lies now; found again only when it has changed.
    const SolPlayableCards& FindPlayableCards();
    void RereadOptions();

    SolitaireHost& GetHost() const { return m_host; }
    SolitaireProfile& GetProfile() { return m_profile; }
    Solitaire_Deck* GetDeck() const { return m_pDeck.get(); }
    SolStock* GetStock() const { return m_pStock; }
    kivButton* GetUndoButton() const { return m_pUndoButton; }
    kivButton* GetNewGameButton() const { return m_pNewGameButton; }
    kivView* GetHighlight(int index) const { return m_apHighlights[index]; }
    kivRect* GetDropTarget(int index) const { return m_apDropTargets[index]; }
    bool IsResultShown() const { return m_bResultShown; }
    void HideResult() { m_bResultShown = false; }
    const uint8_t* GetDealOrder() const { return m_anDealOrder.data(); }
    void PlaySound(int sound);
    // The undo button's press (and Ctrl+Z): the first undo asks the room, then the move goes
    // back; after a game over its statistics go back too and play continues.
    void PressUndo();
    // The New Game dialog's button: a new deal, the same deal, or back to the deal.
    void OnNewGameChoice(int choice);
    // The reward of a won deal, when rewards can be earned now.
    void AwardWinReward(bool won);
    void EnableUndoButton(bool enabled);
    kivView* GetHighlightOf(SolCard* card) const;
    void UnregisterPile(SolHand* pile);
    // The arcade clock: its start sound and run, a new round's stopped count-down, and the
    // clock shown at a deal.
    virtual void StartArcadeClock();
    void StartArcadeRound();
    void ShowArcadeClock();
    SolTimer* GetClock() const { return m_pClock; }
    // The arcade score digits, the round view and the clock's seconds.
    void CreateArcadeDisplays();
    // Six digits from the first non-zero one (the units always), the minus left of them.
    void ShowScoreDigits(int value);
    kivProp* GetScoreDigit(int index) const { return m_apScoreDigits[index]; }
    // The value score digit `index` shows (0 the units).
    int GetShownDigit(int index) const { return m_anShownDigits[index]; }
    kivProp* GetMinusSign() const { return m_pMinusSign; }
    kivProp* GetRoundView() const { return m_pRoundView; }
    // Seconds of a round of the type.
    static int GetRoundTime(int type);
    // Points per second left; 0 once the clock has run out.
    int GetTimeBonus() const;
    // The round view's cel: round - 1, the third of three rounds cel 3.
    int GetRoundCel() const;

    // The game's state, which cards, piles and the stock read and write.
    bool m_bFreshDeal = true;
    bool m_bMoveUnderWay = false;
    bool m_bRecycling = false;
    bool m_bGameOver = false;
    bool m_bUndoing = false;
    bool m_bLinkedMove = false;
    bool m_bSuitRemoval = false;
    bool m_bGroupMove = false;
    bool m_bDealing = false;
    bool m_bStockTurned = false;
    bool m_bSameDeal = false;
    bool m_bVariantFlag = false;
    bool m_bSearchCancelled = false;
    bool m_bWinRecorded = false;
    bool m_bLossRecorded = false;
    bool m_bUndoUsed = false;
    bool m_bClaimOffered = false;
    int32_t m_nScore = 0;
    int32_t m_nStartTick = 0;
    int32_t m_nEndTick = 0;
    int32_t m_nCarriedTicks = 0;
    bool m_bCanfieldOverCheck = false;
    int32_t m_nCanfieldRedealMark = INT32_MAX;
    int32_t m_nPendingPlayed = -1;
    int32_t m_nPendingWon = -1;
    int32_t m_nDrawCount = 0;
    int32_t m_nStockCount = 0;
    int32_t m_nRedeals = -1;
    uint8_t m_nVariantByte = 0;
    SolCard* m_pPendingCard = nullptr;
    SolHand* m_pPendingPile = nullptr;
    SolCard* m_pSelectedCard = nullptr;
    kivView* m_pSelectionMarker = nullptr;
    SolCard* m_pSecondSelectedCard = nullptr;
    kivView* m_pSecondSelectionMarker = nullptr;
    // Arcade rounds and clock.
    int32_t m_nRound = 0;
    int32_t m_nTotalScore = 0;
    int32_t m_nSecondsLeft = 0;
    bool m_bClockStarted = false;
    int32_t m_nBustCount = 0;
    int32_t m_nStockTurns = 0;
    bool m_bRunStarted = false;

protected:
    // Whether the card lies under another on a pile that is no tableau. A variant whose piles
    // take no such card answers CanDragCard at once for it.
    static bool IsCoveredOffTableau(const SolCard* card);
    // A variant that keeps its piles in a fixed table names it here, GetHand answering from
    // the same table; the framework's searches then read it without asking GetHand.
    void SetPileTable(std::span<SolHand* const> piles) { m_pileTable = piles; }
    // GetHand(index), read from the pile table when there is one.
    SolHand* PileAt(int index) {
        if (m_pileTable.empty()) return GetHand(index);
        return index >= 0 && index < static_cast<int>(m_pileTable.size()) ? m_pileTable[index] : nullptr;
    }
    // Lists the pile table's piles by kind, in table order, for the searches for a pile that
    // takes a card. A variant calls it once its piles are made: a pile's kind is set as it is
    // laid out and kept.
    void IndexPilesByKind();

    SolitaireHost& m_host;
    SolitaireProfile m_profile;

private:
    // Every pile's rules, cards, faces and carried runs, the stock and the game's own fields
    // a playable test may read: the table the playable cards were found on. A key that does
    // not fit is left empty, and the cards are then found again at every ask.
    static constexpr size_t kPlayableKeySize = 16 + 4 * kSolMaxPiles + kSolMaxCards;
    using PlayableKey = std::array<uint64_t, kPlayableKeySize>;
    size_t WritePlayableKey(PlayableKey& key);

    void HideDropTargets();
    // The first pile of the kind, in table order, that takes the card; -1 when none does.
    int FindPileFor(SolCard* card, int kind);

    const int m_nType;
    // The type's pile count, read from the catalogue once.
    const int m_nPileCount;
    std::unique_ptr<Solitaire_Deck> m_pDeck;
    std::array<uint8_t, kSolMaxCards> m_anDealOrder{};
    SolStock* m_pStock = nullptr;
    std::array<SolHand*, kSolMaxPiles> m_apPiles{};
    std::span<SolHand* const> m_pileTable;
    // The pile table's indexes of each kind (IndexPilesByKind); empty until it is made.
    std::array<std::vector<int>, SOL_RESERVE + 1> m_kindPiles;
    bool m_bPilesIndexed = false;
    int m_nRegisteredPiles = 0;
    kivButton* m_pUndoButton = nullptr;
    kivButton* m_pNewGameButton = nullptr;
    std::array<kivView*, kSolMaxCards> m_apHighlights{};
    // The highlights ShowPlayableCards showed since it last hid them: nothing else shows one.
    std::bitset<kSolMaxCards> m_shownHighlights;
    std::array<kivRect*, kSolMaxPiles> m_apDropTargets{};
    bool m_bResultShown = false;
    SolTimer* m_pClock = nullptr;
    std::array<kivProp*, 6> m_apScoreDigits{};
    std::array<int, 6> m_anShownDigits{};
    kivProp* m_pMinusSign = nullptr;
    kivProp* m_pRoundView = nullptr;
    // The player's character and name beside the table; no game makes one.
    SolPlayerDisplay* m_pPlayerDisplay = nullptr;
    // The face-down card a pick-up turned over, put back when the drop fails.
    SolCard* m_pTurnedByPickUp = nullptr;
    SolPlayableCards m_playable;
    PlayableKey m_playableKey{};
    PlayableKey m_scratchKey{};
    size_t m_nPlayableKeySize = 0;
    uint32_t m_nOptionReads = 0;
};

// The deal: lays the cards out pile by pile, then starts play.
class SolDealScript : public kivScript {
public:
    explicit SolDealScript(Solitaire_Game& game) : m_game(game) {}
    void ChangeState(int32_t state) override;
    int GetDealPile() const { return m_nPile; }

private:
    Solitaire_Game& m_game;
    int m_nPile = 0;
};

// The four tutorial topics of a type.
std::array<CardTutorialTopic, 4> GetSolitaireTutorialTopics(int type);
