// The Cribbage page of the settings dialog: card sorting, first dealer, skill, muggins, the
// seven-game match, quick counts, the board style, and the South seat's peg colour and track
// (North takes the others).
#pragma once

#include "kivlib/kivtext.h"

class CribbageRoom;
class CribbageState;
class SettingsDialog;
class kivEvent;

enum CribbageOption {
    CRIBBAGE_OPTION_SORTING = 1,
    CRIBBAGE_OPTION_FIRSTDEALER = 2,
    CRIBBAGE_OPTION_SKILL = 3,
    CRIBBAGE_OPTION_GROUP = 10,
    CRIBBAGE_OPTION_MUGGINS = 11,
    CRIBBAGE_OPTION_MATCH = 12,
    CRIBBAGE_OPTION_BOARD = 15,
    CRIBBAGE_OPTION_QUICKCOUNT = 16,
    CRIBBAGE_OPTION_COLOR = 20,
    CRIBBAGE_OPTION_TRACK = 21,
    CRIBBAGE_OPTION_HELP = 100,
};

class CribbageSettingsHelpText : public kivText {
public:
    explicit CribbageSettingsHelpText(CribbageRoom& room) : m_room(room) {}
    void HandleEvent(kivEvent& event) override;
    // The option of help row `row` needs a new game while one is in progress.
    bool NeedsRestart(int row) const;

private:
    CribbageRoom& m_room;
};

void CribbageBuildSettingsPage(CribbageRoom& room, SettingsDialog* dialog);
bool CribbageSettingsNeedRestart(CribbageRoom& room, SettingsDialog* dialog);
void CribbageApplySettings(CribbageRoom& room, SettingsDialog* dialog);
