// The save and restore dialog as the game saver sees it, for tests: the typed name, the listed
// saves and the one selected (or a path chosen outright), the thumbnail, and how often the
// dialog was hidden for file work and shown again.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/gamesaver.h"

namespace dravo_test {

class SaveDialogStandIn : public SaveGameSource {
public:
    explicit SaveDialogStandIn(std::string typed = "") : m_typed(std::move(typed)) {}

    // The saver's list again, nothing selected.
    void Refill() {
        m_list = GetGameSaver()->ListSavedGames();
        m_nSelected = -1;
    }
    void Select(const std::string& name) { SelectSavedGame(name.c_str()); }

    std::string GetTypedName() override { return m_typed; }
    int GetSavedGameCount() override { return static_cast<int>(m_list.size()); }
    bool SelectSavedGame(const char* name) override {
        for (size_t i = 0; i < m_list.size(); ++i)
            if (m_list[i].name == name) {
                m_nSelected = static_cast<int>(i);
                return true;
            }
        return false;
    }
    const char* GetSelectedPath() override {
        if (!m_path.empty()) return m_path.c_str();
        return m_nSelected >= 0 ? m_list[static_cast<size_t>(m_nSelected)].path.c_str() : nullptr;
    }
    const uint8_t* GetThumbnail() override { return m_thumbnail.empty() ? nullptr : m_thumbnail.data(); }
    void HideForFileWork() override { ++m_nHides; }
    void ShowAgain() override { ++m_nShows; }

    std::string m_typed;
    std::vector<SavedGameEntry> m_list;
    int m_nSelected = -1;
    // The selected path whatever the list holds; none when empty.
    std::string m_path;
    // No thumbnail while empty.
    std::vector<uint8_t> m_thumbnail;
    int m_nHides = 0;
    int m_nShows = 0;
};

}  // namespace dravo_test
