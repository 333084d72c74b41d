/*
 * Creates the table's card displays, piles and texts once in Build, then brings them into line
 * with the game state on each Refresh. Hand cards come from a shared pool that every redraw lends
 * out afresh from its start, while safeties have fixed displays that are only shown or hidden.
 * Texts remember the value they last showed and are set again only when it changes. Build must run
 * before Refresh or Reset, as both use the pool and Refresh the seats without a null test.
 */
#include "Card/spaceflight/spaceflightdisplay.h"

#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflightscripts.h"
#include "Card/spaceflight/spaceflightstandingsdialog.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace space_flight_display_detail {

// clang-format off
// Each computer's hand lies beside its figure and plaque, not behind them; the figures and
// plaques stand clear of the ships' status texts.
const SpaceFlightSeatLayout kSeats[SPACE_FLIGHT_NUM_SEATS] = {
    {{656, 433}, {590, 492}},
    {{10, 12}, {167, 12}},
    {{660, 293}, {597, 324}},
    {{10, 152}, {167, 143}},
};
// clang-format on
constexpr SpaceFlightPoint kSafetySlot[SPACE_FLIGHT_NUM_TEAMS] = {{52, 352}, {615, 58}};
// The four safety slots form a square of two by two, 80 pixels apart: slots 0 and 1 on top, 2 and
// 3 below.
constexpr SpaceFlightPoint kSafetyStep[SPACE_FLIGHT_NUM_SAFETIES] = {{0, 0}, {80, 0}, {0, 80}, {80, 80}};
constexpr SpaceFlightPoint kDistancePile[SPACE_FLIGHT_NUM_TEAMS] = {{242, 433}, {504, 59}};
constexpr SpaceFlightPoint kBattlePile[SPACE_FLIGHT_NUM_TEAMS] = {{242, 334}, {505, 159}};
// "1000 LY" needs more than its 85 pixels: the box is widened about the same middle.
constexpr SpaceFlightPoint kLightYears[SPACE_FLIGHT_NUM_TEAMS] = {{203, 508}, {486, 33}};
constexpr int kLightYearsWidth = 111;
// The status texts fill their panels of the table picture, which end short of the draw pile:
// each team's above or below its own board.
constexpr SpaceFlightPoint kEngines[SPACE_FLIGHT_NUM_TEAMS] = {{126, 229}, {443, 267}};
constexpr SpaceFlightPoint kWarpDrive[SPACE_FLIGHT_NUM_TEAMS] = {{126, 254}, {443, 292}};
constexpr int kStatusWidth = 228;
constexpr SpaceFlightPoint kDrawPile = {371, 245};
constexpr SpaceFlightPoint kMessage = {317, 347};
constexpr int kOnlineFont = 154;
constexpr int kOfflineFont = 151;
constexpr int kTextPriority = 51;
constexpr int kPoolPriority = 15;
constexpr int kCentred = ALIGN_HCENTER | ALIGN_VCENTER;

// Indexed by kind - 1 and rank - 1, so the rows must keep the order of the card kinds. There are
// only four safeties; the null entry makes ShowCardName treat a fifth as no card.
const char* const kCardNames[SAFETY_CARD][5] = {
    {"SID_SPACE_FLIGHT_DISTANCE_25", "SID_SPACE_FLIGHT_DISTANCE_50", "SID_SPACE_FLIGHT_DISTANCE_75",
     "SID_SPACE_FLIGHT_DISTANCE_100", "SID_SPACE_FLIGHT_DISTANCE_200"},
    {"SID_SPACE_FLIGHT_HAZARD_OUT_OF_CRYSTALS", "SID_SPACE_FLIGHT_HAZARD_CONTINUUM_RIFT",
     "SID_SPACE_FLIGHT_HAZARD_CREW_MUTINY", "SID_SPACE_FLIGHT_HAZARD_WARP_DRIVE_DOWN",
     "SID_SPACE_FLIGHT_HAZARD_ENGINES_DOWN"},
    {"SID_SPACE_FLIGHT_REMEDY_CRYSTALS", "SID_SPACE_FLIGHT_REMEDY_PHOTON_TORPEDOES",
     "SID_SPACE_FLIGHT_REMEDY_BRIG", "SID_SPACE_FLIGHT_REMEDY_WARP_DRIVE_ONLINE",
     "SID_SPACE_FLIGHT_REMEDY_ENGINES_ONLINE"},
    {"SID_SPACE_FLIGHT_SAFETY_MINES", "SID_SPACE_FLIGHT_SAFETY_CARTOGRAPHY",
     "SID_SPACE_FLIGHT_SAFETY_PHASER_PISTOL", "SID_SPACE_FLIGHT_SAFETY_NACELLES", nullptr},
};

kivText* AddTableText(kivPlane* plane, const char* text, int font, int width, SpaceFlightPoint at) {
    kivText* shown =
        plane->AddText(nullptr, -1, text, font, width, 30, at.x, at.y, kTextPriority, kCentred, -1);
    shown->Show();
    return shown;
}

// The font tells the two states apart as well as the words: callers pass the online or the offline
// one. A text that was never created is skipped.
void SetTextOf(kivText* text, int font, const char* value) {
    if (!text) return;
    text->SetFont(font);
    text->SetTextClipped(value);
    text->Show();
}

}  // namespace space_flight_display_detail

SpaceFlightDisplay::SpaceFlightDisplay(SpaceFlightTable& table) : m_table(table) {}

SpaceFlightDisplay::~SpaceFlightDisplay() {
    for (SpaceFlightPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    for (SpaceFlightCardDisplay*& card : m_apPool) {
        delete card;
        card = nullptr;
    }
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++) {
        for (SpaceFlightCardDisplay*& card : m_apSafeties[team]) {
            delete card;
            card = nullptr;
        }
        delete m_apDistance[team];
        delete m_apBattle[team];
    }
    delete m_pDrawPile;
}

SpaceFlightSeatLayout SpaceFlightDisplay::GetSeatLayout(int seat) {
    // A seat outside the table falls back to the layout of seat 0, so the array is never read out
    // of range.
    return space_flight_display_detail::kSeats[seat >= 0 && seat < SPACE_FLIGHT_NUM_SEATS ? seat : 0];
}

// Adds the slot's step to the team's corner: team 1, slot 3 lies at 615 + 80, 58 + 80, which is
// 695, 138. A team other than 1 counts as team 0, and a slot out of range as slot 0.
SpaceFlightPoint SpaceFlightDisplay::GetSafetySlotPosition(int team, int slot) {
    using namespace space_flight_display_detail;
    const SpaceFlightPoint base = kSafetySlot[team == 1 ? 1 : 0];
    const SpaceFlightPoint step = kSafetyStep[slot >= 0 && slot < SPACE_FLIGHT_NUM_SAFETIES ? slot : 0];
    return {base.x + step.x, base.y + step.y};
}

void SpaceFlightDisplay::Build() {
    using namespace space_flight_display_detail;
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++) {
        m_apPlayers[seat] = new SpaceFlightPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    // One display for each card of the deck, made hidden. NextPoolCard lends them out during a
    // redraw, so no display is created or deleted while a game is running.
    for (SpaceFlightCardDisplay*& card : m_apPool) {
        card = new SpaceFlightCardDisplay(&m_table);
        card->SetPriority(kPoolPriority);
        card->Hide();
    }
    // Without a shell there is no plane. The cards and piles are still built, but the texts stay
    // null, which is why every later use of them tests the pointer first.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++) {
        for (int slot = 0; slot < SPACE_FLIGHT_NUM_SAFETIES; slot++) {
            auto* card = new SpaceFlightCardDisplay(&m_table);
            const SpaceFlightPoint at = GetSafetySlotPosition(team, slot);
            card->SetPriority(kPoolPriority);
            card->SetPosition(at.x, at.y);
            // A safety slot keeps this card for good, so Refresh only has to show or hide it.
            card->m_nCard = GetSafetySlotCard(slot);
            card->Hide();
            m_apSafeties[team][slot] = card;
        }
        m_apDistance[team] = new SpaceFlightStockDisplay(m_table);
        m_apBattle[team] = new SpaceFlightStockDisplay(m_table);
        for (SpaceFlightStockDisplay* pile : {m_apDistance[team], m_apBattle[team]}) {
            pile->SetPlane(plane);
            pile->Init();
            pile->SetPriority(kPoolPriority);
        }
        if (!plane) continue;
        // These first words are placeholders: the remembered values start at -1, so the first
        // Refresh replaces them with the real state.
        m_apLightYears[team] = AddTableText(plane, "0 LY", kOnlineFont, kLightYearsWidth, kLightYears[team]);
        m_apEngines[team] = AddTableText(plane, GetString("SID_SPACE_FLIGHT_ENGINES_ONLINE"), kOnlineFont,
                                         kStatusWidth, kEngines[team]);
        m_apWarpDrive[team] = AddTableText(plane, GetString("SID_SPACE_FLIGHT_WARP_DRIVE_OFFLINE"),
                                           kOfflineFont, kStatusWidth, kWarpDrive[team]);
    }
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_SPACE_FLIGHT_SPACE_FLIGHT"));
    m_table.GetRoom().SetPicture(SPACE_FLIGHT_TABLE_PICTURE);
    m_pDrawPile = new SpaceFlightStockDisplay(m_table);
    m_pDrawPile->SetPlane(plane);
    m_pDrawPile->Init();
    m_pDrawPile->SetPriority(kPoolPriority);
    if (plane)
        m_pMessage = plane->AddText(nullptr, -1, GetString("SID_SPACE_FLIGHT_ENGINES_ONLINE"), kOnlineFont,
                                    220, 60, kMessage.x, kMessage.y, kTextPriority, kCentred, -1);
    m_pStandings = std::make_unique<SpaceFlightStandingsDialog>(m_table);
    m_pStandings->Init();
    m_pStandings->Hide();
}

// Each call lends a different card until Refresh sets the index back to 0. Callers must be ready
// for null once all are lent.
SpaceFlightCardDisplay* SpaceFlightDisplay::NextPoolCard() {
    return m_nNextPoolCard < SPACE_FLIGHT_DECK_SIZE ? m_apPool[m_nNextPoolCard++] : nullptr;
}

SpaceFlightCardDisplay* SpaceFlightDisplay::GetPoolCard(int i) const {
    return i >= 0 && i < SPACE_FLIGHT_DECK_SIZE ? m_apPool[i] : nullptr;
}

SpaceFlightPlayerDisplay* SpaceFlightDisplay::GetPlayer(int seat) const {
    return seat >= 0 && seat < SPACE_FLIGHT_NUM_SEATS ? m_apPlayers[seat] : nullptr;
}

SpaceFlightCardDisplay* SpaceFlightDisplay::GetSafetySlot(int team, int slot) const {
    if (team < 0 || team >= SPACE_FLIGHT_NUM_TEAMS || slot < 0 || slot >= SPACE_FLIGHT_NUM_SAFETIES)
        return nullptr;
    return m_apSafeties[team][slot];
}

// Looks the name up by kind and rank: kind 1, rank 3 gives the 75 distance card. An unknown kind
// or rank, or an entry without a key, becomes EMPTY_CARD and an empty text. During a redraw only
// the wish is stored, so the last card named in it wins and the text does not flicker through the
// earlier ones.
void SpaceFlightDisplay::ShowCardName(CardCode card) {
    using namespace space_flight_display_detail;
    const int kind = GetSuit(card), rank = GetRank(card);
    const char* key = nullptr;
    if (kind >= DISTANCE_CARD && kind <= SAFETY_CARD && rank >= 1 && rank <= 5)
        key = kCardNames[kind - 1][rank - 1];
    m_nNameToShow = key ? card : EMPTY_CARD;
    // A redraw sets the text once, at its end.
    if (m_bRefreshing || !m_pMessage || m_nNameToShow == m_nShownName) return;
    // Remembering the shown name makes repeated calls for the same card cost nothing. It starts as
    // FACE_DOWN_CARD rather than EMPTY_CARD, so that the first redraw without a name clears the
    // text Build put there.
    m_nShownName = m_nNameToShow;
    m_pMessage->SetTextClipped(key ? GetString(key) : "");
    m_pMessage->Show();
}

void SpaceFlightDisplay::ShowPile(SpaceFlightStockDisplay* pile, SpaceFlightPoint at, const CardCode* cards,
                                  int count) {
    if (!pile) return;
    pile->SetPosition(at.x, at.y);
    // The top card is the last of the array. An empty pile has none, and the test keeps cards[-1]
    // from being read.
    pile->ShowCards(count, count > 0 ? cards[count - 1] : FACE_DOWN_CARD);
}

// Lays out the seats, then each team's piles, texts and safeties, then the draw pile. Seats take
// their cards from the pool as they are refreshed, so the pool index must be back at 0 before the
// first of them and the unused cards can be hidden only after the last.
void SpaceFlightDisplay::Refresh() {
    using namespace space_flight_display_detail;
    const SpaceFlightState& state = m_table.GetState();
    m_nNextPoolCard = 0;
    m_bRefreshing = true;
    // Clears the wish left by the previous redraw; unless a card is named before the end, the
    // message goes blank.
    ShowCardName(EMPTY_CARD);
    for (int seat = state.GetNumPlayers(); seat < SPACE_FLIGHT_NUM_SEATS; seat++) m_apPlayers[seat]->Hide();
    for (int seat = 0; seat < state.GetNumPlayers(); seat++) m_apPlayers[seat]->Refresh(false);
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++) {
        ShowPile(m_apDistance[team], kDistancePile[team], state.GetDistancePile(team),
                 state.CountDistancePile(team));
        // The text pointer is part of the test, so a number counts as shown only if there was a
        // text to show it.
        if (const int ly = state.GetLightYears(team);
            ly != m_anShownLightYears[team] && m_apLightYears[team]) {
            m_anShownLightYears[team] = ly;
            m_apLightYears[team]->SetTextClipped(FormatText("%d LY", {ly}).c_str());
        }
        // The state is held as 0 or 1 so that it can be compared with the starting -1, which
        // matches neither and forces the first update.
        if (const int on = state.AreEnginesOnline(team) ? 1 : 0; on != m_anShownEngines[team]) {
            m_anShownEngines[team] = on;
            SetTextOf(m_apEngines[team], on ? kOnlineFont : kOfflineFont,
                      GetString(on ? "SID_SPACE_FLIGHT_ENGINES_ONLINE" : "SID_SPACE_FLIGHT_ENGINES_OFFLINE"));
        }
        if (const int on = state.IsWarpDriveOnline(team) ? 1 : 0; on != m_anShownWarpDrive[team]) {
            m_anShownWarpDrive[team] = on;
            SetTextOf(
                m_apWarpDrive[team], on ? kOnlineFont : kOfflineFont,
                GetString(on ? "SID_SPACE_FLIGHT_WARP_DRIVE_ONLINE" : "SID_SPACE_FLIGHT_WARP_DRIVE_OFFLINE"));
        }
        for (int slot = 0; slot < SPACE_FLIGHT_NUM_SAFETIES; slot++) {
            SpaceFlightCardDisplay* card = m_apSafeties[team][slot];
            // Slots count from 0 and safety ranks from 1, as in GetSafetySlotCard: slot 0 stands
            // for rank 1.
            if (state.HasSafety(team, slot + 1))
                card->Show();
            else
                card->Hide();
        }
        ShowPile(m_apBattle[team], kBattlePile[team], state.GetBattlePile(team), state.CountBattlePile(team));
    }
    if (m_pDrawPile) {
        m_pDrawPile->SetPosition(kDrawPile.x, kDrawPile.y);
        m_pDrawPile->ShowCards(state.CountDrawPile(), FACE_DOWN_CARD);
    }
    // Hides cards lent in an earlier redraw but not in this one. If the hands took 24, the cards
    // from index 24 on are hidden.
    for (int i = m_nNextPoolCard; i < SPACE_FLIGHT_DECK_SIZE; i++) m_apPool[i]->Hide();
    // The flag must drop before the call below, or ShowCardName would only store the name again
    // and the text would never change.
    m_bRefreshing = false;
    ShowCardName(m_nNameToShow);
}

void SpaceFlightDisplay::RefreshCharacters() {
    const SpaceFlightState& state = m_table.GetState();
    for (int seat = 0; seat < state.GetNumPlayers(); seat++) m_apPlayers[seat]->Refresh(true);
}

void SpaceFlightDisplay::ShowStandings(bool gameOver) {
    if (m_pStandings) m_pStandings->Update(gameOver);
}

void SpaceFlightDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
}

// Takes the room script off its current animation and clears its timer, so that a half-finished
// deal or draw does not carry on into the next game. The pool cards lose their motion and cycle
// and become fully opaque again, whatever point a fade had reached. Positions are left alone; the
// next Refresh lays the table out.
void SpaceFlightDisplay::Reset() {
    if (kivScript* script = m_table.GetRoom().GetScript()) {
        script->SetScript(nullptr);
        script->ClearTimer();
    }
    for (SpaceFlightCardDisplay* card : m_apPool) {
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        card->SetAlpha(255);
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    HideStandings();
}

void SpaceFlightDisplay::StartDeal() {
    m_table.GetRoom().StartAnimation(new SpaceFlightDealScript(m_table));
}

void SpaceFlightDisplay::StartDraw(int count) {
    m_table.GetRoom().StartAnimation(new SpaceFlightDrawCardScript(m_table, count));
}
