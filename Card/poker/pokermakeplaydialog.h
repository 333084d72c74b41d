// The make-play dialog of the human's turn in a betting round: check or call, open, bet or raise
// (which leads to the bet dialog), or fold, with the amount to call, the bankroll, the pot and a
// frame around the suggested button. Nothing to call shows the smaller check layout.
#pragma once

#include "Card/poker/pokerdialogbox.h"

class MakePlayDialog;
class kivRect;
class kivText;
class kivView;

// One of the three answers: 1 check or call, 2 open, bet or raise, 3 fold.
class MakePlayButton : public kivButton {
public:
    MakePlayButton(MakePlayDialog* dialog, int answer) : owner(dialog), nAnswer(answer) {
        SetStateCels(0, 1, 0, 0);
    }
    void Click() override;
    MakePlayDialog* owner;
    int nAnswer;
};

class MakePlayDialog : public PokerDialogBox {
public:
    static constexpr int kHintNone = 0;
    static constexpr int kHintCallCheck = 1;
    static constexpr int kHintRaise = 2;
    static constexpr int kHintFold = 3;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    void Open(int bankroll, int chipsToCall, bool raisePossible, bool checkOrBetPossible, int raiseCapacity,
              bool raiseLabel, bool noRaiseOnCheck, int hint);
    void HideControls();
    // A button's answer: the dialog goes and the round flow is told.
    void Answer(int answer);

    MakePlayButton* GetCallCheckButton() const { return pCallCheckButton; }
    MakePlayButton* GetRaiseOpenButton() const { return pRaiseOpenButton; }
    MakePlayButton* GetFoldButton() const { return pFoldButton; }
    kivText* GetToCallValue() const { return pToCallValue; }
    kivText* GetBankrollValue() const { return pBankrollValue; }
    kivText* GetPotValue() const { return pPotValue; }
    kivView* GetHintFrame() const { return pHintFrame; }
    bool IsCheckLayout() const { return bCheckLayout; }

private:
    MakePlayButton* pCallCheckButton = nullptr;
    MakePlayButton* pRaiseOpenButton = nullptr;
    MakePlayButton* pFoldButton = nullptr;
    kivText* pToCallValue = nullptr;
    kivText* pBankrollValue = nullptr;
    kivText* pBankrollLabel = nullptr;
    kivText* pToCallLabel = nullptr;
    kivView* pHintFrame = nullptr;
    kivRect* pRule1 = nullptr;
    kivRect* pRule2 = nullptr;
    kivText* pPotLabel = nullptr;
    kivText* pPotValue = nullptr;
    bool bCheckLayout = true;
};
