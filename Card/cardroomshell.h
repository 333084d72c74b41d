// What a card room, its tutorial panel and the demonstration ask of the card shell. The card
// shell hands itself to each card room it makes; a room made without it reads the panel as off.
#pragma once

class CardRoom;

class CardRoomShell {
public:
    // The tutorial panel's setting, read as off outside a game and in a game without the panel.
    virtual bool IsCardTutorialPanelOn() = 0;
    // The setting as the player left it.
    virtual bool GetCardTutorialPanelSetting() const = 0;
    virtual void SetCardTutorialPanelOn(bool on) = 0;
    // The player closed the panel: the setting goes off, the player is saved and the current
    // card room's panel and menu mark follow.
    virtual void CloseCardTutorialPanel() = 0;
    // Whether the game's own room is in this build.
    virtual bool HasPlayableGame(int game) = 0;
    // The card room the shell made last; null while another room is current.
    virtual CardRoom* GetCurrentCardRoom() = 0;

protected:
    ~CardRoomShell() = default;
};
