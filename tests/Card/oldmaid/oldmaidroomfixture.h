// The Old Maid room on the headless platform with the built archives, driven frame by frame with
// injected clicks. The shell records every line a character is asked to say, and the log names
// every sound played.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaiddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "kivlib/platform/application.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace oldmaid_test {

using dravo_test::Headless;

// Every line a seated character is asked to say.
class RecordingShell : public CardShell {
public:
    using CardShell::CardShell;
    bool CharacterSay(Character* character, const LineRequest& request, kivScript* cue, int cueValue,
                      int line, bool allowReply) override {
        m_lines.push_back(request);
        return CardShell::CharacterSay(character, request, cue, cueValue, line, allowReply);
    }
    int CountSituation(int situation) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const LineRequest& r) {
            return r.m_nSituation == situation;
        }));
    }
    std::vector<LineRequest> m_lines;
};

class OldMaidRoomTest : public dravo_test::CardGameTest {
protected:
    CardShell* CreateShell(CardGameList games) override {
        WriteSettings("LogSoundNumbers=1\n");
        m_recording = new RecordingShell(games);
        return m_recording;
    }

    // Signs a human in at seat 0 with the pace and tutorial mode, then starts Old Maid from the
    // main menu and waits for the room.
    void StartOldMaid(int pace, bool tutorial, int32_t seed = 12345) {
        m_app.GetRandom()->SetSeed(seed);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        OldMaidGameData data;
        data.Read(human->GetGameData(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE);
        data.m_nTutorialMode = tutorial ? 1 : 0;
        data.Write(human->GetGameData(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(OLDMAID_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenOldMaidTable() != nullptr; }));
        m_room = &FindOpenOldMaidTable()->GetRoom();
    }

    // The open room's table and its parts.
    static OldMaidTable& Table() { return *FindOpenOldMaidTable(); }
    OldMaidState& State() { return Table().GetState(); }
    OldMaidGame& Game() { return Table().GetGame(); }
    OldMaidDisplay& Display() { return Table().GetDisplay(); }
    OldMaidCardDisplay* Card(int seat, int slot) { return Display().GetPlayer(seat)->GetCard(slot); }

    // Nothing moves and nothing is scheduled: the flow waits for South's click.
    bool SouthWaits() {
        return FindOpenOldMaidTable() && !State().IsDealPending() && !State().IsGameOver() &&
               State().GetCurrentPlayer() == OLDMAID_SOUTH && !Game().IsBusy() &&
               !m_room->HasActiveScript() && m_room->GetScript() && m_room->GetScript()->GetTimer() == 0 &&
               !Display().GetStandings()->IsShown();
    }
    bool SouthPicks() {
        return SouthWaits() && !State().IsPairMatchingPhase() && !State().HasPickedThisTurn() &&
               State().CountCards(OldMaidState::PreviousSeat(OLDMAID_SOUTH)) > 0;
    }

    // A point of the card that no card above it covers, as far from the seat's figure as can be.
    bool FreePoint(OldMaidCardDisplay* card, int* x, int* y) {
        const Rect& r = card->GetRect();
        const int seat = card->m_nOwner;
        bool found = false;
        int best = -1;
        for (int py = r.top + 2; py < r.bottom - 2; py += 3)
            for (int px = r.left + 2; px < r.right - 2; px += 3) {
                if (Covered(card, px, py)) continue;
                const int score = seat == OLDMAID_EAST ? r.right - px : px - r.left;
                if (score > best) {
                    best = score;
                    *x = px;
                    *y = py;
                    found = true;
                }
            }
        return found;
    }
    bool Covered(OldMaidCardDisplay* card, int x, int y) {
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
            for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) {
                OldMaidCardDisplay* other = Card(seat, slot);
                if (other == card || !other->IsVisible() || other->GetPriority() < card->GetPriority())
                    continue;
                const Rect& r = other->GetRect();
                if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
            }
        Shell* shell = GetShell();
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
            Character* character = shell->GetPlayerCharacter(seat);
            if (!character || character->IsHidden()) continue;
            if (x >= character->GetX() && x < character->GetX() + 108 && y >= character->GetY() &&
                y < character->GetY() + 84)
                return true;
            const Plaque* plaque = character->GetPlaque();
            if (plaque && plaque->IsVisible()) {
                const Rect& p = plaque->GetRect();
                if (x >= p.left && x <= p.right && y >= p.top && y <= p.bottom) return true;
            }
        }
        return false;
    }
    // Runs the table, South laying down every pair it holds, until done.
    bool PlayUntil(const std::function<bool()>& done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            int first = -1, second = -1;
            const bool mayLayDown = State().IsPairMatchingPhase() || State().HasPickedThisTurn();
            if (SouthWaits() && mayLayDown && State().FindPair(&first, &second)) {
                if (!State().IsSelected(first)) ClickCard(Card(OLDMAID_SOUTH, first));
                ClickCard(Card(OLDMAID_SOUTH, second));
                continue;
            }
            Step();
        }
        return done();
    }
    void ClickCard(OldMaidCardDisplay* card) {
        int x = 0, y = 0;
        ASSERT_TRUE(card->IsVisible());
        ASSERT_TRUE(FreePoint(card, &x, &y)) << "seat " << card->m_nOwner;
        Click(x, y);
    }
    // The hand as it is laid out from now on.
    void SetHand(int seat, std::initializer_list<CardCode> cards) {
        int slot = 0;
        for (CardCode card : cards) State().SetCard(seat, slot++, card);
        while (slot < OLDMAID_HAND_SLOTS) State().SetCard(seat, slot++, EMPTY_CARD);
        Display().Refresh();
    }
    int SoundsPlayed(int sound) { return CountInLog("resourceID = " + std::to_string(sound) + ","); }

    OldMaidGameData Statistics() {
        OldMaidGameData data;
        data.Read(m_shell->GetPlayer(0)->GetGameData(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE);
        return data;
    }

    // The lines the characters were asked to say.
    RecordingShell& Lines() { return *m_recording; }

    RecordingShell* m_recording = nullptr;
    OldMaidRoom* m_room = nullptr;
};

inline CardCode Animal(int rank, int suit = 1) {
    return MakeCard(rank, suit);
}

}  // namespace oldmaid_test
