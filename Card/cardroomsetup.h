// What a game's room does alike: the room's time counted in the analytics while it lives, the
// Getting Started text, and the answers of a seated table that keeps its scores on show.
#pragma once

#include <span>

#include "shell/shell.h"

class Character;
class GettingStartedDialog;

// Begins and times the room's feature for as long as it lives; a room holds one as a member.
class CardFeatureTimer {
public:
    explicit CardFeatureTimer(const char* feature);
    ~CardFeatureTimer();
    CardFeatureTimer(const CardFeatureTimer&) = delete;
    CardFeatureTimer& operator=(const CardFeatureTimer&) = delete;

private:
    const char* m_feature;
};

// One paragraph of Getting Started: its string key and how many lines it takes.
struct CardGettingStartedParagraph {
    const char* key;
    int lines;
};

// Getting Started under the title every game shares, its paragraphs numbered in order.
void BuildCardGettingStarted(GettingStartedDialog* dialog,
                             std::span<const CardGettingStartedParagraph> paragraphs);

// A table room (Room, a CardTableRoom) whose state block names the active seat
// (m_nActivePlayer, -1 for none) and whose display shows the scores (UpdateScores()): the
// active seat's figure, and a change of players that keeps the game on shows in the scores.
template <class Room>
class CardScoredSeatsRoom : public Room {
public:
    using Room::Room;

    Character* GetActiveCharacter() override {
        if (!this->GetTable()) return nullptr;
        const int seat = this->GetTable()->GetState().Block().m_nActivePlayer;
        Shell* shell = GetShell();
        return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
    }
    // A restart deals a new game with the settings kept.
    void OnPlayersChanged(int restart, int) override {
        if (restart) {
            this->NewGame(true);
            return;
        }
        if (!this->GetTable()) return;
        this->GetTable()->GetDisplay().UpdateScores();
        if (!this->HasActiveScript() && !this->IsTutorialRunning()) this->CueRoomScript(0);
    }
};
