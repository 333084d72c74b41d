// The Old Maid table: four seats of up to 14 cards each beside their characters, the two
// sparkles of a pair laid down, the tutorial switch in the top right corner and the dialog that
// names the loser. It keeps no game data: Refresh lays the table out again from the live
// position. The human plays by pressing cards: taking one from the previous seat, or choosing
// the two cards of a pair.
#pragma once

#include "Card/carddealonbutton.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivview.h"

class OldMaidCardDisplay;
class OldMaidDisplay;
class OldMaidGame;
class OldMaidRoom;
class OldMaidRoomHooks;
class OldMaidTable;
class kivButton;
class kivEvent;
class kivFeature;
class kivScript;

struct OldMaidPoint {
    int x;
    int y;
};

// Where a seat sits and how its cards run.
struct OldMaidSeatLayout {
    OldMaidPoint character;
    OldMaidPoint firstCard;
    bool horizontal;
};

// One seat: its character and its 14 card views; view k shows the card in hand slot k.
class OldMaidPlayerDisplay : public kivObject {
public:
    explicit OldMaidPlayerDisplay(OldMaidDisplay& display) : m_display(display) {}
    ~OldMaidPlayerDisplay() override;

    void Init(int seat);
    // The character, then (unless only the characters are asked for) the cards.
    void Refresh(bool charactersOnly);
    // The character and every card hidden.
    void HideAll();
    // Where the k-th card dealt to the seat flies.
    OldMaidPoint GetDealTarget(int k) const;
    // The troll change runs as the script's child; the script goes on when it is gone.
    void StartTrollChange(kivScript* script);
    // A turned seat's cards lie the other way while the troll is its lone card.
    int GetCardOrientation(bool loneTroll) const;

    int GetSeat() const { return m_nSeat; }
    OldMaidCardDisplay* GetCard(int slot) const;
    // The slot of one of this seat's views; -1 for another view.
    int FindCard(const OldMaidCardDisplay* card) const;

private:
    OldMaidDisplay& m_display;
    int m_nSeat = 0;
    OldMaidCardDisplay* m_apCards[OLDMAID_HAND_SLOTS] = {};
};

// The small switch that turns tutorial mode on and off.
class OldMaidTutorialSwitch : public kivView {
public:
    explicit OldMaidTutorialSwitch(OldMaidDisplay& display) : m_display(display) {}
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    // Cel 0 with tutorial mode on, 1 off.
    void Show() override;

private:
    OldMaidDisplay& m_display;
};

// Names the loser at the end of a game; its OK (or Enter) starts the next game, Esc puts it away
// and leaves that to the table's Next Game button.
class OldMaidStandingsDialog : public kivDialogBox {
public:
    static constexpr int kOkButton = 100;
    static constexpr int kTurnedText = 101;
    static constexpr int kTitleText = 102;

    explicit OldMaidStandingsDialog(OldMaidDisplay& display);
    void Init() override;
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;
    // Fills the texts with the loser's name and shows the dialog.
    void ShowLoser();
    void SetAtGameOver(bool atGameOver) { m_bAtGameOver = atGameOver; }
    kivButton* GetOkButton();

private:
    OldMaidDisplay& m_display;
    bool m_bAtGameOver = false;
};

class OldMaidDisplay : public kivObject {
public:
    explicit OldMaidDisplay(OldMaidTable& table) : m_table(table) {}
    ~OldMaidDisplay() override;

    // The window title, the table, the seats, the dialog, the sparkles and the switch.
    void Init();
    // Every seat from the live position, the dealer's tag and the switch.
    void Refresh();
    void RefreshCharacters();
    // Stops what runs on the table before a new or restored game.
    void Reset();
    void ShowStandings(bool atGameOver);
    void HideStandings();
    // The result was put away with Esc: the button deals the next game.
    void ShowNextGameButton();
    void OnButtonClicked(int32_t id);
    void HideAll();
    // The card's animal (or the troll's laugh); the cue, when given, goes on when it ends.
    void PlayCardSound(CardCode card, kivScript* cue);
    // The blink of the tutorial hint: the switch's cel.
    void ShowSwitchCel(int cel);

    static OldMaidSeatLayout GetSeatLayout(int seat);
    // The first card of a seat holding n cards, the hand centred on the seat's place.
    static OldMaidPoint GetFirstCardPosition(int seat, int n);
    // Where the next card of each seat lies; turned seats step 20 pixels with every hand shown.
    static OldMaidPoint GetCardStep(int seat, bool showAllHands);

    // The hint id for the feature under the pointer while a human is to act; 0 for none. Only
    // reads the table.
    int GetHoverHint(kivFeature* feature) const;
    // The hints of the hint id, written through the room's hint output: pointers at the pair or
    // at the seat to pick from, or the move demonstrated with the demonstration pointer.
    void ShowHint(int hintId);
    void ShowHintPointer();

    // The human's presses: accepted only while no animation runs and no deal is under way.
    bool AcceptsCardPresses();
    void OnCardPressed(OldMaidCardDisplay* card, kivEvent& event);
    void OnSwitchPressed();

    OldMaidTable& Table() const { return m_table; }
    OldMaidRoom& Room() const;
    OldMaidState& State() const;
    OldMaidGame& Game() const;
    OldMaidRoomHooks& Hooks() const;
    bool IsShowAllHands() const { return m_bShowAllHands; }
    OldMaidPlayerDisplay* GetPlayer(int seat) const;
    kivProp* GetPairEffect(int i) const { return m_apPairEffects[i]; }
    OldMaidTutorialSwitch* GetTutorialSwitch() const { return m_pSwitch; }
    kivButton* GetNextGameButton() const { return m_nextGame.GetButton(); }
    OldMaidStandingsDialog* GetStandings() const { return m_pStandings; }

private:
    // The pair round, or after the pick: the human chooses the cards of a pair.
    void OnPairCardPressed(OldMaidCardDisplay* card, int seat);

    OldMaidTable& m_table;
    OldMaidPlayerDisplay* m_apPlayers[OLDMAID_NUM_PLAYERS] = {};
    OldMaidStandingsDialog* m_pStandings = nullptr;
    kivProp* m_apPairEffects[2] = {};
    OldMaidTutorialSwitch* m_pSwitch = nullptr;
    CardDealOnButton m_nextGame;
    bool m_bShowAllHands = false;
};
