// The card room's answers to what every card game asks: the shell's profile, seats, pace,
// characters, sounds and rewards, the room's modes and script, and the card tutorial panel.
// A game's room host derives from its game's own host and from this one, and adds the table.
#pragma once

#include "Card/cardgamehost.h"

class CardRoom;

class CardRoomHost : public virtual CardGameHost {
public:
    // The room (which outlives the host) and the game number of its profile block.
    CardRoomHost(CardRoom& room, int game) : m_room(room), m_nGame(game) {}

    uint8_t* GetGameData() override;
    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override;
    const char* GetPlayerName(int seat) override;
    void SaveCurrentPlayer() override;

    bool IsTutorialRunning() override;
    bool IsDemoRunning() override;
    bool IsSaveBlocked() override;
    void SetSaveBlocked(bool blocked) override;
    void ClearRestartFlag() override;
    kivScript* GetRoomScript() override;

    void SetTutorialContent(const char* titleKey, std::span<const CardTutorialTopic> topics) override;

    // Game sounds are heard once.
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override;
    void PlaySound(int sound, int priority) override;
    void StopSound(int sound) override;

    int GetPaceSetting(int kind) override;
    bool AreRewardsEnabled() override;
    void AwardReward(int seat, int id) override;

protected:
    CardRoom& Room() const { return m_room; }

private:
    CardRoom& m_room;
    int m_nGame;
};
