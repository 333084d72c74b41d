/*
 * Plays a restored solitaire record on with pseudo-random choices to find out whether the game
 * stays consistent. PlaySolitaireOn builds a game on a private host, and SolPlayOn then repeats
 * one cycle: list the possible actions, perform one, run the room states it asked for, and check
 * the record the game would now save. The host only notes a requested state, and Settle runs it
 * once the action has returned. The first error text ends the run. The drag and stock helpers at
 * the end act through the same game calls and events as a player's mouse.
 */
#include "Card/solitaire/solplayon.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "Card/cardplayon.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/solvariant.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/platform.h"

namespace {

// The room of the dry run: the saved options in a block of its own, every question answered
// No, nothing shown; the room script's next state kept for the player to run.
class SolPlayOnHost final : public SolitaireHost {
public:
    // A given profile must hold at least SOLITAIRE_GAME_DATA_SIZE bytes. It is copied, so what the
    // game writes to its data block stays in this host.
    explicit SolPlayOnHost(const uint8_t* profile) {
        if (profile) {
            std::memcpy(m_block, profile, sizeof m_block);
        } else {
            SolitaireSettings defaults;
            defaults.InitOptions();
            defaults.InitStatistics();
            defaults.Write(m_block, sizeof m_block);
        }
    }
    uint8_t* GetGameData() override { return m_block; }
    int ShowMessageBox(const char*, const char*, unsigned) override { return plat::IDNO; }
    int GetRoomScriptState() override { return m_nState; }
    // Only noted, not run; a second request before TakeNextState replaces the first.
    void SetRoomScriptState(int state, int) override { m_nNext = state; }
    // The state asked for last, now the room's; -1 when none was asked for.
    int TakeNextState() {
        const int state = m_nNext;
        if (state >= 0) m_nState = state;
        // Cleared so that a state is handed out once; the next call gives -1 unless a new one was
        // requested.
        m_nNext = -1;
        return state;
    }

private:
    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
    int m_nState = SOL_STATE_PLAY;
    int m_nNext = -1;
};

// DRAG uses the card and the target, the two click kinds only the card, BUTTON only the button,
// and STOCK none of them. The pointers are not owned.
struct SolPlayOnAction {
    enum Kind { DRAG, DOUBLE_CLICK, CLICK, STOCK, BUTTON };
    Kind eKind = DRAG;
    SolCard* pCard = nullptr;
    SolHand* pTarget = nullptr;
    kivButton* pButton = nullptr;
};

class SolPlayOn {
public:
    // The constant seed yields the same random sequence on every run, which makes a refusal
    // repeatable.
    SolPlayOn(Solitaire_Game& game, SolPlayOnHost& host)
        : m_game(game), m_host(host), m_random(static_cast<uint32_t>(kCardPlayOnSeed)) {
        // A negative size would turn into a huge size_t, so it counts as 0; with an empty record,
        // Checked accepts every position.
        m_record.resize(static_cast<size_t>(std::max(game.GetSaveRecordSize(), 0)));
        m_actions.reserve(64);
    }

    SolPlayOnResult Run(const uint8_t* record) {
        SolPlayOnResult result;
        m_game.RestoreSaveRecord(record);
        // The restored position is settled and checked before any action, so a record that fails
        // at once reports 0 actions.
        result.error = Settle();
        if (result.error.empty()) result.error = Checked();
        // The count includes the action that caused an error: a failure on the third one gives 3.
        // Running out of actions leaves the loop without an error, and so counts as playing on.
        for (;
             result.error.empty() && !m_bEnded && !m_game.m_bGameOver && result.nActions < kSolPlayOnActions;
             ++result.nActions) {
            ListActions();
            if (m_actions.empty()) break;
            Act(m_actions[m_random() % m_actions.size()]);
            result.error = Settle();
            if (result.error.empty()) result.error = Checked();
        }
        result.bPlaysOn = result.error.empty();
        return result;
    }

private:
    // Runs the room script's states the game asked for, as the room's script would.
    std::string Settle() {
        // Running one state may request another, which the next turn takes. A chain that has not
        // come to rest after 64 turns is treated as endless.
        for (int guard = 0; guard < 64; ++guard) {
            switch (m_host.TakeNextState()) {
                case SOL_STATE_FINISH_MOVE:
                    m_game.FinishMove();
                    break;
                case SOL_STATE_PLAY:
                    m_game.CheckGameOver();
                    break;
                case SOL_STATE_WON:
                case SOL_STATE_RESULT:
                    m_game.ShowGameOver(false, false);
                    break;
                case SOL_STATE_NEW_DEAL:
                case SOL_STATE_SAME_DEAL:
                case SOL_STATE_START_DEAL:
                    // The deal is over: the next one is no longer the saved game.
                    m_bEnded = true;
                    return "";
                default:
                    // Normally reached with -1, when nothing more is pending; by then the move
                    // must have been finished.
                    return m_game.m_bMoveUnderWay ? "a move is left under way" : "";
            }
        }
        return "the room's states run without end";
    }

    // The record the game would save now, as the restore checks it.
    std::string Checked() {
        if (m_bEnded || m_record.empty()) return "";
        // Zeroed first, so bytes that WriteSaveRecord leaves alone cannot carry over from the
        // previous check.
        std::fill(m_record.begin(), m_record.end(), uint8_t{0});
        m_game.WriteSaveRecord(m_record.data());
        return m_game.IsSaveRecordSound(m_record.data()) ? "" : "the game reached a record its check refuses";
    }

    // Flower Garden's bouquet gives any of its cards alone.
    bool PicksAnyCardAlone(const SolHand* pile) const {
        return m_game.GetType() == 15 && pile->GetKind() == SOL_RESERVE;
    }

    // The top card needs no run rule. A deeper card can go under rule 3 without a further test,
    // under rules 1 and 2 only if CanMoveRunFrom agrees, and under other values not at all.
    bool CanPickUp(SolCard* card) const {
        SolHand* pile = card->GetPile();
        if (!pile || !card->IsFaceUp() || !card->IsVisible() || m_game.m_bMoveUnderWay) return false;
        if (pile->m_nLock != 0 && pile->m_nLock != 1) return false;
        if (pile->GetTopCard() == card || PicksAnyCardAlone(pile)) return true;
        const int rule = pile->m_nRunRule;
        return rule == 3 || ((rule == 1 || rule == 2) && pile->CanMoveRunFrom(card));
    }

    // The drags of the card onto each pile that takes it with the cards it would carry.
    void AddDrags(SolCard* card) {
        SolHand* pile = card->GetPile();
        // The carried run is filled only for the CanAccept questions and dropped at the end, so
        // listing moves nothing. For the card at index 3 in a pile of 6, the run holds the cards
        // at 4 and 5.
        kivList& run = card->CarriedRun();
        if (!PicksAnyCardAlone(pile))
            for (int i = pile->IndexOfCard(card) + 1; i < pile->Size(); ++i) run.AddToEnd(pile->GetCard(i));
        for (int p = 0; p < m_game.GetPileCount(); ++p) {
            SolHand* target = m_game.GetHand(p);
            if (target && target != pile && target->CanAccept(card))
                m_actions.push_back({SolPlayOnAction::DRAG, card, target, nullptr});
        }
        card->DropCarriedRun();
    }

    // Hidden and disabled buttons are left out, since a player could not press them.
    void AddButton(kivButton* button) {
        if (button && button->IsVisible() && button->IsEnabled())
            m_actions.push_back({SolPlayOnAction::BUTTON, nullptr, nullptr, button});
    }

    // The list is rebuilt before every action, because the last one may have changed piles and
    // buttons. A card with three possible targets adds three entries, so it is drawn more often
    // than a card with one.
    void ListActions() {
        m_actions.clear();
        const SolPlayableCards& playable = m_game.FindPlayableCards();
        for (int p = 0; p < m_game.GetPileCount(); ++p) {
            SolHand* pile = m_game.GetHand(p);
            if (!pile) continue;
            for (int c = 0; c < pile->Size(); ++c) {
                SolCard* card = pile->GetCard(c);
                if (!card || !CanPickUp(card)) continue;
                AddDrags(card);
                if (playable.Has(card)) {
                    m_actions.push_back({SolPlayOnAction::DOUBLE_CLICK, card, nullptr, nullptr});
                    m_actions.push_back({SolPlayOnAction::CLICK, card, nullptr, nullptr});
                }
            }
        }
        // Strategy's stock turns nothing while its one-card flip pile holds a card.
        const bool flipFull = m_game.GetType() == 32 && m_game.GetHand(8) && m_game.GetHand(8)->Size() > 0;
        if (SolStock* stock = m_game.GetStock(); stock && stock->IsVisible() && stock->CanDraw() && !flipFull)
            m_actions.push_back({SolPlayOnAction::STOCK, nullptr, nullptr, nullptr});
        if (auto* variant = dynamic_cast<SolVariant*>(&m_game)) {
            AddButton(variant->GetStockResetButton());
            AddButton(variant->GetReDealButton());
        }
        // The play buttons are read by index until the first null, which ends the list.
        for (int i = 0; kivButton* button = m_game.GetPlayButton(i); ++i) AddButton(button);
    }

    void Act(const SolPlayOnAction& action) {
        SolCard* card = action.pCard;
        switch (action.eKind) {
            case SolPlayOnAction::DRAG:
                DragSolitaireCard(m_game, card, action.pTarget);
                return;
            case SolPlayOnAction::DOUBLE_CLICK:
                m_game.AutoMoveCard(card, card->GetX() + 2, card->GetY() + 2);
                return;
            case SolPlayOnAction::CLICK:
                m_game.PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
                // In the pairing games the pick-up only marks the card as dragged and the
                // selection happens on release, so the click must be completed here.
                if (card->IsDragged()) m_game.DropCard(card);
                return;
            case SolPlayOnAction::STOCK:
                ClickSolitaireStock(*m_game.GetStock());
                return;
            case SolPlayOnAction::BUTTON:
                action.pButton->Click();
                return;
        }
    }

    Solitaire_Game& m_game;
    SolPlayOnHost& m_host;
    std::mt19937 m_random;
    std::vector<uint8_t> m_record;
    std::vector<SolPlayOnAction> m_actions;
    bool m_bEnded = false;
};

}  // namespace

SolPlayOnResult PlaySolitaireOn(Solitaire_Game* (*create)(SolitaireHost&), const uint8_t* record,
                                const uint8_t* profile) {
    if (!create || !record) return {false, 0, "no game"};
    // Locals are destroyed in reverse order: the game goes before the host it refers to, and the
    // generator guard goes last, covering everything the game does.
    CardOwnGenerator generator;
    SolPlayOnHost host(profile);
    std::unique_ptr<Solitaire_Game> game(create(host));
    if (!game) return {false, 0, "no game"};
    SolPlayOn player(*game, host);
    return player.Run(record);
}

bool DragSolitaireCard(Solitaire_Game& game, SolCard* card, SolHand* target) {
    game.PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
    // PickUpCard's success is read from the game's move flag; without a move under way nothing is
    // shifted or dropped.
    if (!game.m_bMoveUnderWay) return false;
    SolCard* top = target->GetTopCard();
    const int x = top ? top->GetX() : target->m_nBaseX, y = top ? top->GetY() : target->m_nBaseY;
    // The offsets must be taken before the card moves, or both would be 0. A card at (100, 200)
    // going to (300, 150) gives 200 and -50, so a carried card at (100, 220) lands at (300, 170).
    const int dx = x - card->GetX(), dy = y - card->GetY();
    card->SetPosition(x, y);
    if (kivList* run = card->GetCarriedRun())
        for (int i = 0; i < run->Size(); ++i) {
            auto* carried = static_cast<SolCard*>(run->At(i));
            carried->SetPosition(carried->GetX() + dx, carried->GetY() + dy);
        }
    game.DropCard(card);
    return true;
}

void ClickSolitaireStock(SolStock& stock) {
    kivEvent press;
    press.m_nType = EVENT_MOUSE_DOWN;
    press.m_nModifiers = MOD_LEFT_BUTTON;
    press.m_nX = stock.GetX() + 10;
    press.m_nY = stock.GetY() + 10;
    stock.HandleEvent(press);
    kivEvent release = press;
    release.m_nType = EVENT_MOUSE_UP;
    // The release is a copy of the press, so a claim made on the press has to be cleared.
    release.m_bClaimed = false;
    stock.HandleEvent(release);
}
