/*
 * Runs a board of fifty game buttons and one menu button, tied together by g_pChooser, through
 * which buttons, boxes and panel reach the room. A mouse move over a game button or its box fills
 * the panel, and a button click writes the checked boxes to the profile before the shell is asked
 * to leave the room. Until such a click the boxes alone hold the player's latest marks, so the
 * panel reads them and not the profile. Init has to make buttons, boxes, marks and panel in that
 * order.
 */
#include "Card/solitaire/solchooserroom.h"

#include <string>

#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

namespace {

constexpr const char* kFeature = "Games.Solitaire";
constexpr int kInfoFont = 169;
constexpr uint32_t kInfoColour = 0x00C4EEFF;  // cream, as 0x00BBGGRR
constexpr int kArcadeSound = sounds::kChooserArcade;
constexpr int kSingleDeckSound = sounds::kChooserSingleDeck;
constexpr int kTwoDeckSound = sounds::kChooserTwoDecks;
constexpr int kButtonSound = sounds::kButtonPressed;

// Set in the room's constructor and cleared in its destructor, so users test it for null.
Room0Sol* g_pChooser = nullptr;

// Another host's block, saved by the caller once.
class UnsavedHost : public CardGameHost {
public:
    // Only GetGameData is forwarded: a SaveCurrentPlayer call made on this wrapper does not reach
    // the wrapped host. The host is held by reference and must outlive the wrapper.
    explicit UnsavedHost(CardGameHost& host) : m_host(host) {}
    uint8_t* GetGameData() override { return m_host.GetGameData(); }

private:
    CardGameHost& m_host;
};

void PlaySound(int number) {
    if (g_pChooser) g_pChooser->PlaySound(number);
}

// The pointer is taken by reference so that the first call can store the new text in the caller's
// member, which then owns it. Size, position, priority and alignment count only on that first
// call.
kivText* SetUpText(kivText*& text, const char* string, int width, int height, int x, int y, int priority,
                   int alignment) {
    // Made once; later calls change the text in place.
    if (!text) {
        text = new kivText;
        text->Setup(string, kInfoFont, width, height, x, y, priority, alignment, -1);
        text->SetFont(kInfoFont, -1, kInfoColour);
    }
    text->SetText(string);
    text->Invalidate();
    return text;
}

}  // namespace

// Stricter than testing g_pChooser: a chooser that exists but is not the shell's current room
// gives null.
Room0Sol* GetSolitaireChooser() {
    Shell* shell = GetShell();
    return shell && g_pChooser && shell->GetCurrentRoom() == g_pChooser ? g_pChooser : nullptr;
}

void GetFavoriteBoxPosition(int position, int& x, int& y) {
    // Positions 46 to 50 in order; the last two do not run left to right, as 49 sits at x 692 and
    // 50 at 646.
    static const int arcade[5][2] = {{492, 88}, {545, 118}, {597, 88}, {692, 88}, {646, 118}};
    if (position >= 46 && position <= 50) {
        x = arcade[position - 46][0];
        y = arcade[position - 46][1];
        return;
    }
    // Three columns of fifteen, filled downwards. Position 17 gives column 16 / 15 = 1 and row 16
    // % 15 = 1, so x = 170 and y = 119; position 45 ends the third column at y = 509. The clamp
    // below keeps the index inside xs for positions out of range.
    const int column = (position - 1) / 15;
    static const int xs[3] = {8, 170, 313};
    x = xs[column < 0 ? 0 : column > 2 ? 2 : column];
    y = 89 + 30 * ((position - 1) % 15);
}

int GetSolitaireGamePicture(int type) {
    const SolitaireGameInfo* info = GetSolitaireGameInfo(type);
    return info ? info->nPicture : 0;
}

const char* GetSolitaireGameName(int type) {
    const SolitaireGameInfo* info = GetSolitaireGameInfo(type);
    return info ? GetString(info->szNameKey) : "";
}

int GetSolitaireGameDecks(int type) {
    const SolitaireGameInfo* info = GetSolitaireGameInfo(type);
    return info ? info->nGroup : 0;
}

const char* GetSolitaireGameDifficulty(int type) {
    const SolitaireGameInfo* info = GetSolitaireGameInfo(type);
    return info ? GetString(info->szDifficultyKey) : "";
}

const char* GetSolitaireGameDescription(int type) {
    const SolitaireGameInfo* info = GetSolitaireGameInfo(type);
    return info ? GetString(info->szDescriptionKey) : "";
}

// ---- Buttons

void GameTypeButton::Click() {
    Shell* shell = GetShell();
    // Stored before either way out, while the boxes still exist, and before the shell test, so the
    // marks are written even without a shell.
    if (g_pChooser) g_pChooser->StoreFavorites();
    if (!shell) return;
    if (m_nPosition == -1) {
        shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        return;
    }
    // A type whose game is not in this build is shown but not started.
    const int type = GetChooserType(m_nPosition);
    if (!GetSolitaireVariant(type)) return;
    shell->GoToGame(SOLITAIRE_GAME_NUMBER, type, false);
}

void GameTypeButton::SetState(int32_t state) {
    // The old state has to be read before the base class is handed the new one.
    if (GetState() == BUTTON_HIGHLIGHTED && state == BUTTON_PRESSED) PlaySound(kButtonSound);
    kivButton::SetState(state);
}

void GameTypeButton::HandleEvent(kivEvent& event) {
    kivButton::HandleEvent(event);
    if (event.m_nType != EVENT_MOUSE_MOVE || m_nPosition == -1 || !IsHit(event) || !g_pChooser) return;
    if (SolGameInfo* info = g_pChooser->GetInfo()) info->ShowGame(m_nPosition);
    // The panel is refreshed on each move, but the sound waits for a different position. The menu
    // button returns earlier and leaves m_nLastHovered alone, so going from a game to the menu
    // button and back is silent.
    if (m_nPosition != g_pChooser->m_nLastHovered) {
        const int type = GetChooserType(m_nPosition);
        // The arcade positions are tested first, so the deck count of their types does not matter
        // here.
        PlaySound(m_nPosition >= 46 ? kArcadeSound : IsTwoDeckType(type) ? kTwoDeckSound : kSingleDeckSound);
        g_pChooser->m_nLastHovered = m_nPosition;
    }
}

void SolFavoriteButton::Click() {
    if (!g_pChooser) return;
    // The count includes this box's own new mark: a twentieth favourite passes, a twenty-first
    // makes 21 and is unchecked again. Clearing a mark passes too, and ShowGame then brings the
    // panel's favourite text up to date.
    if (g_pChooser->CountFavorites() <= kMaxSolitaireFavorites) {
        if (SolGameInfo* info = g_pChooser->GetInfo()) info->ShowGame(GetPosition());
        return;
    }
    Uncheck();
    ShowMessageBox(GetString("SID_SOLITAIRE_MAX_FAVORITES"), GetString("SID_SOLITAIRE_SOLITAIRE"),
                   plat::MB_OK);
}

void SolFavoriteButton::HandleEvent(kivEvent& event) {
    kivCheckBox::HandleEvent(event);
    if (!IsHit(event)) return;
    // Filled here as well because the button's own handler does so only when the pointer also hits
    // the button.
    if (event.m_nType == EVENT_MOUSE_MOVE && g_pChooser)
        if (SolGameInfo* info = g_pChooser->GetInfo()) info->ShowGame(GetPosition());
    if (m_pButton) m_pButton->HandleEvent(event);
}

// ---- The panel

SolGameInfo::~SolGameInfo() {
    // The panel owns its picture and texts. A text that ShowGame has not made yet is null, which
    // delete accepts.
    delete m_pPicture;
    delete m_pName;
    delete m_pDecks;
    delete m_pDescription;
    delete m_pDifficulty;
    delete m_pWins;
    delete m_pFavorite;
}

void SolGameInfo::Init() {
    m_pPicture = new kivView;
    m_pPicture->InitView(SOL_FIRST_PANEL_PICTURE, 517, 250, 1, -1);
    m_pPicture->Hide();
    // Shares its rectangle with the wins line made in ShowGame: this text is aligned right, that
    // one left.
    SetUpText(m_pFavorite, GetString("SID_SOLITAIRE_FAVORITE"), 280, 18, 498, 531, 30,
              ALIGN_RIGHT | ALIGN_VCENTER);
    m_pFavorite->Hide();
    // Comes last because ShowGame uses m_pPicture and m_pFavorite without a null test.
    ShowGame(1);
}

void SolGameInfo::ShowGame(int position) {
    const int type = GetChooserType(position);
    // A position without a type leaves the previous game on the panel.
    if (type < 0) return;
    m_nShown = position;
    // Invalidated before and after the change, so that the areas of both the old and the new
    // picture are redrawn.
    m_pPicture->Invalidate();
    m_pPicture->SetView(GetSolitaireGamePicture(type));
    m_pPicture->Show();
    m_pPicture->Invalidate();
    SetUpText(m_pName, GetSolitaireGameName(type), 280, 22, 498, 176, 1, ALIGN_RIGHT | ALIGN_VCENTER)->Show();
    // Arcade types show one deck whatever group their record names.
    const int decks = IsArcadeType(type) ? 1 : GetSolitaireGameDecks(type);
    const std::string deckLine = FormatText(GetString("SID_SOLITAIRE_DECKS_FORMAT"), {decks});
    SetUpText(m_pDecks, deckLine.c_str(), 280, 22, 498, 219, 1, ALIGN_LEFT | ALIGN_VCENTER)->Show();
    SetUpText(m_pDifficulty, GetSolitaireGameDifficulty(type), 280, 22, 498, 219, 1,
              ALIGN_RIGHT | ALIGN_VCENTER)
        ->Show();
    SetUpText(m_pDescription, GetSolitaireGameDescription(type), 280, 100, 498, 447, 1,
              ALIGN_LEFT | ALIGN_TOP)
        ->Show();
    if (g_pChooser && g_pChooser->IsFavoriteChecked(type))
        m_pFavorite->Show();
    else
        m_pFavorite->Hide();
    // Stands in when no chooser exists; a named local, so that it outlives the profile built on
    // it.
    SolitaireShellHost shellHost;
    const SolitaireProfile profile(g_pChooser ? g_pChooser->GetProfileHost() : shellHost);
    const std::string wins =
        FormatText(GetString("SID_SOLITAIRE_WINATTEMPTS_FORMAT"),
                   {profile.GetSolitaireGamesWon(type), profile.GetSolitaireGamesPlayed(type)});
    SetUpText(m_pWins, wins.c_str(), 280, 18, 498, 531, 30, ALIGN_LEFT | ALIGN_VCENTER)->Show();
}

// ---- The room

Room0Sol::Room0Sol() {
    // Registered before Init, whose first ShowGame already looks for the room here.
    g_pChooser = this;
    SetPicture(SOL_CHOOSER_TABLE_PICTURE);
    Analytics::BeginFeature(kFeature);
    Analytics::StartFeatureTimer(kFeature);
}

Room0Sol::~Room0Sol() {
    // Boxes go before buttons, since each box keeps a plain pointer to a button it does not own.
    for (SolFavoriteButton*& box : m_apBoxes) {
        delete box;
        box = nullptr;
    }
    for (GameTypeButton*& button : m_apButtons) {
        delete button;
        button = nullptr;
    }
    delete m_pInfo;
    m_pInfo = nullptr;
    Analytics::EndFeature(kFeature);
    // A chooser made later may have registered itself meanwhile; its pointer must survive this
    // destructor.
    if (g_pChooser == this) g_pChooser = nullptr;
}

void Room0Sol::Init() {
    kivRoom::Init();
    for (int position = 0; position < kChooserPositions; ++position) {
        auto* button = new GameTypeButton(position);
        // The picture number is the base plus the position, so the button pictures must be
        // numbered in position order.
        button->InitView(SOL_CHOOSER_FIRST_BUTTON + position, 0, 0, 1, -1);
        button->Show();
        m_apButtons[position] = button;
        // The menu button gets no box, so m_apBoxes[0] stays null and loops over the boxes start
        // at 1.
        if (position == 0) continue;
        int x = 0, y = 0;
        GetFavoriteBoxPosition(position, x, y);
        auto* box = new SolFavoriteButton(button);
        box->InitView(SOL_FAVORITE_BOX_VIEW, x, y, 2, -1);
        box->Show();
        m_apBoxes[position] = box;
    }
    m_apButtons[0]->SetHotKey(27);
    // Needs the boxes made above, and must precede the panel, whose first game asks
    // IsFavoriteChecked for its mark.
    LoadFavorites();
    m_pInfo = new SolGameInfo;
    m_pInfo->Init();
}

int Room0Sol::CountFavorites() const {
    int count = 0;
    for (int position = 1; position < kChooserPositions; ++position)
        if (m_apBoxes[position] && m_apBoxes[position]->IsChecked()) ++count;
    return count;
}

void Room0Sol::PlaySound(int number) {
    // A set m_playSound replaces the shell's sound entirely; with neither it nor a shell the call
    // is silent.
    if (m_playSound) {
        m_playSound(number);
        return;
    }
    if (Shell* shell = GetShell())
        shell->PlayGameSound(number, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
}

void Room0Sol::StoreFavorites() {
    // The fifty flags first, then one save.
    UnsavedHost host(GetProfileHost());
    SolitaireProfile profile(host);
    for (int position = 1; position < kChooserPositions; ++position)
        if (m_apBoxes[position])
            profile.SetSolitaireFavorite(GetChooserType(position), m_apBoxes[position]->IsChecked());
    // Only the profile gets this mark; the Klondike box on the board stays unchecked.
    if (CountFavorites() == 0) profile.SetSolitaireFavorite(kKlondikeType, true);
    // The save goes to the real host, past the wrapper, and is skipped when there is no game data.
    if (host.GetGameData()) GetProfileHost().SaveCurrentPlayer();
}

void Room0Sol::LoadFavorites() {
    const SolitaireProfile profile(GetProfileHost());
    // Only adds checks and clears none, so it relies on freshly made boxes.
    for (int position = 1; position < kChooserPositions; ++position)
        if (m_apBoxes[position] && profile.IsSolitaireFavorite(GetChooserType(position)))
            m_apBoxes[position]->Check();
}

bool Room0Sol::IsFavoriteChecked(int type) const {
    const int position = GetChooserPosition(type);
    // Position 0 and anything outside the board count as not checked, which also keeps the array
    // index in range.
    return position > 0 && position < kChooserPositions && m_apBoxes[position] &&
           m_apBoxes[position]->IsChecked();
}

Room* CreateSolitaireChooser() {
    return new Room0Sol;
}
