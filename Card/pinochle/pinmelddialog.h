// The meld box: the human picks cards of his hand and adds each meld they form, sees his melds
// as tiles (the kind, its suit or rank, and two to four copies), and is done; then, while the
// others meld, it shows the table's meld and its OK starts the play. In two-hand it takes one
// meld after a won trick, without tiles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Card/pinochle/pinochlemeld.h"
#include "kivlib/kivdialogbox.h"

class PinochleGame;
class PinochlePlayer;
class kivButton;
class kivText;
class kivView;

class PinMeldDialog : public kivDialogBox {
public:
    // The box's buttons report what the human did.
    struct Actions {
        // Adds the next meld of the picked cards to the player's list; its points, 0 for none.
        std::function<int(int player)> findNextMeld;
        // Done (the meld is sent), OK under the table's meld, two-hand done (his meld taken).
        std::function<void()> done;
        std::function<void()> confirmed;
        std::function<void()> twoHandDone;
    };
    PinMeldDialog(PinochleGame& game, Actions actions);

    void Init() override;
    // Mode 1: the human enters his meld; two-hand: one meld after a trick.
    void Open(bool twoHand);
    // Mode 2: the table's meld with each player's points; OK once everybody melded.
    void ShowReview(const char* lines, bool everyoneMelded);
    void EnableDone(bool enabled);
    void OnButtonClicked(int32_t id) override;
    // A pointer resting on a tile explains its meld in place of the help; elsewhere the help
    // comes back. Two-hand shows no tiles and explains nothing.
    void HandleEvent(kivEvent& event) override;
    // The words for entry j of the player's meld list: how many, which, its points.
    static std::string DescribeMeld(const PinochlePlayer& player, int j, bool twoHand);
    // The player's meld list as tiles, and the title.
    void ShowMeldTiles(const PinochlePlayer& player);
    void HideTiles();
    // "Your meld: n" and the like, for the player.
    void UpdateMeldTitle(const PinochlePlayer& player);

    kivButton* GetAddButton() { return GetButton(kAdd); }
    kivButton* GetDoneButton() { return GetButton(kDone); }
    kivButton* GetOkButton() { return GetButton(kOk); }
    kivButton* GetTwoHandDoneButton() { return GetButton(kTwoHandDone); }
    kivView* GetTile(int i) const { return i >= 0 && i < MELD_TILES ? m_apTiles[i] : nullptr; }
    kivView* GetOverlay(int i) const { return i >= 0 && i < MELD_TILES ? m_apOverlays[i] : nullptr; }
    kivView* GetMultiple(int i) const { return i >= 0 && i < MELD_TILES ? m_apMultiples[i] : nullptr; }
    kivText* GetTitleText() const { return m_pTitle; }
    kivText* GetHelpText() const { return m_pHelp; }

    static constexpr int32_t kAdd = 1;
    static constexpr int32_t kDone = 2;
    static constexpr int32_t kOk = 3;
    static constexpr int32_t kTwoHandDone = 4;

private:
    PinochleGame& m_game;
    Actions m_actions;
    kivText* m_pTitle = nullptr;
    kivText* m_pHelp = nullptr;
    kivView* m_apTiles[MELD_TILES] = {};
    kivView* m_apOverlays[MELD_TILES] = {};
    kivView* m_apMultiples[MELD_TILES] = {};
    // The player whose meld the tiles show, and the entry each tile shows.
    const PinochlePlayer* m_pShownPlayer = nullptr;
    int m_aTileEntries[MELD_TILES] = {};
    // The help the explanation covers, while it does.
    std::string m_coveredHelp;
    bool m_bExplaining = false;
};
