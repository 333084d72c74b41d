// One seat of the Go Fish table: its character with the books on its plaque, its hand drawn
// from the display's card pool, the area over the character that chooses the seat to ask, the
// balloon that shows a request, its bottle and its bubbles.
#pragma once

#include "Card/gofish/gofishstate.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivview.h"

class GoFishBottle;
class GoFishCardDisplay;
class GoFishTable;
class kivText;

struct GoFishPoint {
    int x;
    int y;
};

// Where a seat's character and first card lie, and how its cards run.
struct GoFishSeatLayout {
    GoFishPoint character;
    GoFishPoint firstCard;
    bool vertical;
    bool compact;
};

// Over a computer seat's character: a click chooses that seat as the one to ask.
class GoFishPlayerChooser : public kivFeature {
public:
    GoFishPlayerChooser(GoFishTable& table, int seat) : m_table(table), m_nSeat(seat) {}
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override { Clicked(event); }
    void OnRightDown(kivEvent& event) override { Clicked(event); }
    void OnLeftUp(kivEvent& event) override { event.m_bClaimed = true; }
    void OnRightUp(kivEvent& event) override { event.m_bClaimed = true; }

    static constexpr int kWidth = 100;
    static constexpr int kHeight = 110;

private:
    void Clicked(kivEvent& event);
    GoFishTable& m_table;
    int m_nSeat;
};

// A seat's speech balloon with the text of a request.
class GoFishPlayerChatBalloon : public kivView {
public:
    explicit GoFishPlayerChatBalloon(GoFishTable& table) : m_table(table) {}
    ~GoFishPlayerChatBalloon() override;
    void Create(int seat);
    void PlaceAt(int x, int y, int cel);
    void SetText(const char* text);
    const char* GetText() const;
    // "Do you have any ...?" with the chosen seat's name and the chosen rank.
    void ShowRequest();
    // Hides every other balloon first.
    void Show() override;
    void Hide() override;

private:
    GoFishTable& m_table;
    kivText* m_pText = nullptr;
};

class GoFishPlayerDisplay : public kivObject {
public:
    explicit GoFishPlayerDisplay(GoFishTable& table) : m_table(table) {}
    ~GoFishPlayerDisplay() override;

    void Init(int seat);
    // The character and plaque; with namesOnly false, the hand, bottle and chooser as well.
    void Refresh(bool namesOnly);
    GoFishPoint GetDealTarget(int n) const;
    GoFishPoint GetArrivalPoint(int n) const;
    int GetCardRotation(bool faceDown) const;
    void HideAll();

    int GetSeat() const { return m_nSeat; }
    int GetHandCount() const { return m_nCards; }
    GoFishCardDisplay* GetHandCard(int i) const { return i >= 0 && i < m_nCards ? m_apCards[i] : nullptr; }
    GoFishBottle* GetBottle() const { return m_pBottle; }
    GoFishPlayerChooser* GetChooser() const { return m_pChooser; }
    GoFishPlayerChatBalloon* GetBalloon() const { return m_pBalloon; }
    kivActor* GetBubble() const { return m_pBubble; }
    // Where the character's bubbles rise.
    GoFishPoint GetBubblePoint() const;

private:
    bool IsHuman() const;

    GoFishTable& m_table;
    int m_nSeat = 0;
    int m_nCards = 0;
    GoFishCardDisplay* m_apCards[GOFISH_MAX_HAND_SIZE] = {};
    GoFishBottle* m_pBottle = nullptr;
    GoFishPlayerChooser* m_pChooser = nullptr;
    GoFishPlayerChatBalloon* m_pBalloon = nullptr;
    kivActor* m_pBubble = nullptr;
};
