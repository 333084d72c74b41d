// The damaged-save tests' runner: the table is saved once to a file through the shell, then each
// block is put in place of the file's state block (its tail) and restored through the shell. A
// damaged block goes in with the file's options changed too, and must be refused whole: the one
// damaged-save message, and the player's game block and the table as they were.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "kivlib/stringlookup.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "tests/support/shell/savedialogstandin.h"
#include "tests/support/testplatform.h"

namespace dravo_test {

class DamagedSaveRun {
public:
    using Bytes = std::vector<uint8_t>;

    // `optionsSize`: the game's block in the player's profile; the file holds a copy of it, and a
    // length of 4 bytes, before the state block.
    DamagedSaveRun(Shell& shell, Player& human, int game, size_t optionsSize)
        : m_shell(shell), m_human(human), m_nGame(game), m_nOptionsSize(optionsSize) {}
    ~DamagedSaveRun() { GetGameSaver()->SetSource(nullptr); }
    DamagedSaveRun(const DamagedSaveRun&) = delete;
    DamagedSaveRun& operator=(const DamagedSaveRun&) = delete;

    // The table as its room saves it.
    Bytes Table() const {
        Room* room = m_shell.GetCurrentRoom();
        Bytes block(static_cast<size_t>(room->GetSaveStateSize()));
        room->SaveState(block.data());
        return block;
    }

    // The table saved to a new file through the shell (call under ASSERT_NO_FATAL_FAILURE). A
    // table caught where its check refuses what it would save (a deal on its way) is not written:
    // it runs on, a frame at a time, to where it saves.
    void Save() {
        GetGameSaver()->SetSource(&m_source);
        m_source.m_path.clear();
        ASSERT_TRUE(GetGameSaver()->FindFreeFileName(m_source.m_path));
        int frames = 0;
        while (!GetGameSaver()->Write(false)) {
            ASSERT_TRUE(GetGameSaver()->Refused());
            ASSERT_LT(++frames, 2000) << "the table never comes to a position it saves";
            Headless().m_clock.Advance(17);
            m_shell.Doit();
        }
        ASSERT_TRUE(ReadWholeFile(m_source.m_path, m_file, size_t(1) << 24));
    }

    // The saved file with `block` as its state block, and its options changed when asked,
    // restored through the shell; the restore's answer.
    bool Restore(const Bytes& block, bool changeOptions) {
        Bytes file = m_file;
        EXPECT_GT(file.size(), block.size() + 4 + m_nOptionsSize);
        if (file.size() <= block.size() + 4 + m_nOptionsSize) return false;
        const size_t state = file.size() - block.size();
        std::copy(block.begin(), block.end(), file.begin() + static_cast<std::ptrdiff_t>(state));
        if (changeOptions) file[state - 4 - m_nOptionsSize] ^= 0x5A;
        EXPECT_TRUE(WriteFileAtomically(m_source.m_path.c_str(), file.data(), file.size()));
        GetGameSaver()->SetSource(&m_source);
        return GetGameSaver()->RestoreSelected();
    }

    // A damaged block, with the file's options changed, is refused whole: one damaged-save
    // message, the player's game block and the table as they were.
    void ExpectRefused(const Bytes& block) {
        const uint8_t* profile = m_human.GetGameData(m_nGame);
        const Bytes profileBefore(profile, profile + m_nOptionsSize);
        const Bytes tableBefore = Table();
        const size_t shown = Headless().m_boxes.GetShown().size();
        EXPECT_FALSE(Restore(block, true));
        const std::string damaged = GetString("SID_SHELL_RESTOREDAMAGED");
        int refusals = 0;
        for (size_t i = shown; i < Headless().m_boxes.GetShown().size(); i++)
            refusals += Headless().m_boxes.GetShown()[i].text == damaged;
        EXPECT_EQ(refusals, 1);
        const uint8_t* after = m_human.GetGameData(m_nGame);
        EXPECT_EQ(Bytes(after, after + m_nOptionsSize), profileBefore);
        EXPECT_EQ(Table(), tableBefore);
    }

    const Bytes& File() const { return m_file; }

private:
    Shell& m_shell;
    Player& m_human;
    int m_nGame;
    size_t m_nOptionsSize;
    SaveDialogStandIn m_source{"Damaged"};
    Bytes m_file;
};

}  // namespace dravo_test
