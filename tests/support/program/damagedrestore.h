// A damaged save restored in the real window: the table is saved through File, Save Game, the
// file's state block (its tail) is damaged on disk, and the save is restored through File,
// Restore Game. The confirmation and the damaged-save box are answered with Return; the table
// must stay as it was.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kivlib/kiveditbox.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roommenus.h"
#include "shell/saverestoredialog.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/testplatform.h"

namespace dravo_test {

// Base: CardTableWindowTest or a fixture built on it.
template <class Base>
class DamagedRestoreSteps : public Base {
protected:
    using Bytes = std::vector<uint8_t>;

    // The table as its room saves it.
    Bytes TableBlock() const {
        Room* room = this->m_shell->GetCurrentRoom();
        Bytes block(static_cast<size_t>(room->GetSaveStateSize()));
        room->SaveState(block.data());
        return block;
    }

    // Saves the table under `name` through the save dialog, damages the saved block with
    // `damage` and restores it through the restore dialog (call under ASSERT_NO_FATAL_FAILURE):
    // the restore is refused and the table is as it was. The table must be still, waiting for
    // the player.
    void ExpectDamagedRestoreRefused(const char* name, const std::function<void(Bytes&)>& damage) {
        Room* room = this->m_shell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        const Bytes before = TableBlock();
        // The player's profile on disk, in a folder of the test's own: the saves go beside it.
        TempDir profiles;
        const std::filesystem::path home = std::filesystem::current_path();
        std::filesystem::current_path(profiles.Path());
        struct BackHome {
            std::filesystem::path path;
            ~BackHome() { std::filesystem::current_path(path); }
        } backHome{home};
        Player* human = this->m_shell->GetPlayer(0);
        ASSERT_NE(human, nullptr);
        std::snprintf(human->m_szFileName, sizeof human->m_szFileName, "user0.log");
        ASSERT_TRUE(human->Save());

        this->PickMenuItem(MENU_FILE_GAME, CMD_SAVE);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(
            this->Run([] { return GetSaveRestoreDialog() && GetSaveRestoreDialog()->IsSaving(); }, 20000));
        SaveRestoreDialog* dialog = GetSaveRestoreDialog();
        ASSERT_NE(dialog->GetNameBox(), nullptr);
        dialog->GetNameBox()->SetText(name);
        this->ClickButton(dialog->GetButton(SAVEDLG_OK));
        ASSERT_TRUE(this->Run([] { return GetSaveRestoreDialog() == nullptr; }, 20000))
            << "the save dialog stays";

        this->PickMenuItem(MENU_FILE_GAME, CMD_RESTORE);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(
            this->Run([] { return GetSaveRestoreDialog() && !GetSaveRestoreDialog()->IsSaving(); }, 20000));
        dialog = GetSaveRestoreDialog();
        ASSERT_EQ(dialog->GetSavedGameCount(), 1);
        const std::string path = dialog->GetSelectedPath() ? dialog->GetSelectedPath() : "";
        ASSERT_FALSE(path.empty());
        Bytes file;
        ASSERT_TRUE(ReadWholeFile(path, file, size_t(1) << 24));
        ASSERT_GT(file.size(), before.size());
        const auto tail = file.end() - static_cast<std::ptrdiff_t>(before.size());
        ASSERT_EQ(Bytes(tail, file.end()), before) << "the file ends with the table's block";
        Bytes block = before;
        damage(block);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NE(block, before);
        std::copy(block.begin(), block.end(), tail);
        ASSERT_TRUE(WriteFileAtomically(path.c_str(), file.data(), file.size()));

        {
            // "Restore over the game in progress?" and then the damaged-save box.
            BoxWatcher answer(BoxWatcher::Boxes::MessageBoxes, "Return");
            this->ClickButton(dialog->GetButton(SAVEDLG_OK));
            ASSERT_TRUE(this->Run([] { return GetSaveRestoreDialog() == nullptr; }, 30000));
            ASSERT_TRUE(this->Run([&] { return answer.Seen() && !KIVshell->GetModalPlane(); }, 30000));
        }
        EXPECT_EQ(TableBlock(), before) << "the damaged save came in";
    }
};

}  // namespace dravo_test
