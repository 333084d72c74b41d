// The developer's screen for checking the computer characters' recorded speech: one character,
// its situations (or its animations, or its blinks) in one list and their lines in the other,
// each line played with lip sync when chosen.
#pragma once

#include "kivlib/kivlistbox.h"
#include "shell/room.h"

class Player;
class SyncViewerRoom;
class kivCheckBox;
class kivRadioButtonGroup;

enum SyncViewerMode { SYNC_MODE_SPEECH = 6, SYNC_MODE_HABITS = 7, SYNC_MODE_BLINKS = 8 };

class SituationListBox : public kivListBox {
public:
    explicit SituationListBox(SyncViewerRoom* room) : m_pRoom(room) {}
    int32_t GetNumVisibleItems() override { return 13; }
    void NotifySelectionChanged() override;
    void Select(int index) { SetSelection(index, true); }

private:
    SyncViewerRoom* m_pRoom;
};

class SituationInstanceListBox : public kivListBox {
public:
    explicit SituationInstanceListBox(SyncViewerRoom* room) : m_pRoom(room) {}
    int32_t GetNumVisibleItems() override { return 13; }
    // Plays the chosen line, animation or blink.
    void NotifySelectionChanged() override;
    void Select(int index) { SetSelection(index, true); }

private:
    SyncViewerRoom* m_pRoom;
};

class SyncViewerRoom : public Room {
public:
    SyncViewerRoom();
    ~SyncViewerRoom() override;

    void Init() override;
    void OnButtonClicked(int32_t id) override;
    void FillSituationList();
    void FillInstanceList();
    // Lists every situation the character has no lines for, and where it is remapped.
    void ListMissingSituations();
    // The selected instance of the selected situation, animation or blink.
    void PlayInstance();

    int GetMode() const;
    Player* GetPlayer() const { return m_pPlayer; }
    SituationListBox* GetSituationList() const { return m_pSituationList; }
    SituationInstanceListBox* GetInstanceList() const { return m_pInstanceList; }
    kivListBox* GetMissingList() const { return m_pMissingList; }
    kivCheckBox* GetReverseCheckBox() const { return m_pReverse; }
    kivCheckBox* GetLockSituationCheckBox() const { return m_pLockSituation; }
    kivCheckBox* GetLockCharacterCheckBox() const { return m_pLockCharacter; }
    kivRadioButtonGroup* GetModeGroup() const { return m_pModeGroup; }

private:
    // One character on or back (with wrapping) among the selectable computer characters.
    void StepCharacter(int direction);
    // The character step of Prev and Next, keeping the selected situation by its text.
    void StepCharacterKeepingSituation(int direction);
    int GetCharacterId() const;

    SituationListBox* m_pSituationList = nullptr;
    SituationInstanceListBox* m_pInstanceList = nullptr;
    kivListBox* m_pMissingList = nullptr;
    kivCheckBox* m_pReverse = nullptr;
    kivCheckBox* m_pLockSituation = nullptr;
    kivCheckBox* m_pLockCharacter = nullptr;
    kivRadioButtonGroup* m_pModeGroup = nullptr;
    Player* m_pPlayer = nullptr;
};
