// The room every card game's tests play on: it records what a game asks of the shell, the
// characters, the sounds and the tutorial panel, and answers from fields the test sets. Each
// game's stand-in room derives from its game's own host and from this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Card/cardgamehost.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/platform.h"

namespace card_test {

// A script that notes its cues instead of waiting for the engine's clock.
class NotedScript : public kivScript {
public:
    int32_t SetTimer(int32_t ticks) override {
        m_nCues++;
        m_nLastTicks = ticks;
        return ticks;
    }
    int m_nCues = 0;
    int m_nLastTicks = -1;
};

// `BlockSize` bytes of the game's profile block, zero until the game's stand-in writes them.
template <size_t BlockSize>
class FakeCardHost : public virtual CardGameHost {
public:
    uint8_t* GetGameData() override { return m_bHasBlock ? m_block : nullptr; }
    bool IsPlayerHuman(int seat) override { return IsSeat(seat) && m_human[seat]; }
    bool IsPlayerAI(int seat) override { return IsSeat(seat) && !m_human[seat]; }
    const char* GetPlayerName(int seat) override {
        static const char* const names[] = {"Sam", "Wes", "Nia", "Eli"};
        return IsSeat(seat) ? names[seat] : "?";
    }
    void SaveCurrentPlayer() override { m_nSaves++; }

    bool IsTutorialRunning() override { return m_bTutorialRunning; }
    bool IsDemoRunning() override { return m_bDemoRunning; }
    bool IsSaveBlocked() override { return m_bSaveBlocked; }
    void SetSaveBlocked(bool blocked) override { m_bSaveBlocked = blocked; }
    void ClearRestartFlag() override { m_nRestartCleared++; }
    kivScript* GetRoomScript() override { return &m_roomScript; }

    void SetTutorialContent(const char* titleKey, std::span<const CardTutorialTopic> topics) override {
        m_title = titleKey;
        m_topics.assign(topics.begin(), topics.end());
    }
    int ShowMessageBox(const char* text, const char*, unsigned) override {
        m_boxes.push_back(text);
        return m_nBoxAnswer;
    }

    bool SayLine(const LineRequest& request, kivScript*, int) override {
        m_lines.push_back(request);
        return m_bSpeaks;
    }
    void PlaySound(int sound, int) override { m_sounds.push_back(sound); }
    void StopSound(int sound) override { m_stopped.push_back(sound); }

    int GetPaceSetting(int kind) override { return m_pace ? m_pace(kind) : 0; }
    bool AreRewardsEnabled() override { return m_bRewards; }
    void AwardReward(int seat, int id) override { m_rewards.push_back({seat, id}); }

    static bool IsSeat(int seat) { return seat >= 0 && seat < kCardGameDefaultSeats; }
    std::vector<int> RewardIds() const {
        std::vector<int> ids;
        for (const auto& reward : m_rewards) ids.push_back(reward.second);
        return ids;
    }

    uint8_t m_block[BlockSize] = {};
    bool m_bHasBlock = true;
    bool m_human[kCardGameDefaultSeats] = {true, false, false, false};
    bool m_bTutorialRunning = false;
    bool m_bDemoRunning = false;
    bool m_bSaveBlocked = false;
    bool m_bRewards = false;
    // What SayLine answers: true, a line was said.
    bool m_bSpeaks = true;
    int m_nBoxAnswer = plat::IDOK;
    // Ticks for each pace kind; 0 without it.
    std::function<int(int)> m_pace;
    NotedScript m_roomScript;

    int m_nSaves = 0;
    int m_nRestartCleared = 0;
    std::string m_title;
    std::vector<CardTutorialTopic> m_topics;
    std::vector<std::string> m_boxes;
    std::vector<LineRequest> m_lines;
    std::vector<int> m_sounds, m_stopped;
    std::vector<std::pair<int, int>> m_rewards;  // seat, reward id
};

}  // namespace card_test
