/*
 * Draws the key panel from widgets that Init creates once, all of them hidden. Show then runs
 * three parts, the card values, the trump key and the contract values, which fill, place and
 * uncover the widgets according to the table's current state. The contract part hands over to
 * ShowRamschStage in Ramsch and draws its own values only when that returns false. Widgets are
 * reused between contracts, so the trump and contract parts hide their old entries before they
 * draw.
 */
#include "Card/skat/skatkeydisplay.h"

#include <algorithm>
#include <string>

#include "Card/skat/skatgame.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace skat_key_display {

constexpr int kFont = 35;
constexpr int kPriority = 10;
constexpr int kAlign = 5;
constexpr int kLineHeight = 14;
// The jacks are missing here because they are trumps in suit games, Grand and Ramsch, where the
// ten ranks right after the ace. Null has no trumps, so its own order below puts the jack back
// under the queen and the ten under the jack.
constexpr int kRanks[] = {ACEHIGH, 10, KING, QUEEN, 9, 8, 7};
constexpr int kNullRanks[] = {ACEHIGH, KING, QUEEN, JACK, 10, 9, 8, 7};
// A card value column of the string table (the ranks, the signs, the points): its entries
// separated by blanks, one line each.
std::string ValueColumn(int column) {
    std::string text = GetIndexedString("SID_SKAT_CARD_VALUES_COLUMN", column);
    std::replace(text.begin(), text.end(), ' ', '\n');
    return text;
}

// Any rank without a case comes out as 7, so a new rank needs its own case here.
const char* RankText(int rank) {
    switch (rank) {
        case ACEHIGH:
            return "A";
        case KING:
            return "K";
        case QUEEN:
            return "Q";
        case JACK:
            return "J";
        case 10:
            return "10";
        case 9:
            return "9";
        case 8:
            return "8";
        default:
            return "7";
    }
}

}  // namespace skat_key_display

void SkatKeyDisplay::Init() {
    using namespace skat_key_display;
    // Without a main plane every widget pointer stays null. m_pBackground stands for all of them:
    // the public drawing methods that test it do nothing then.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    auto text = [&](int id, const char* string, int font, int width, int height, int x, int y) {
        kivText* t = plane->AddText(nullptr, id, string, font, width, height, x, y, kPriority, kAlign, -1);
        t->Hide();
        return t;
    };
    auto view = [&](int id, int number, int x, int y, int priority) {
        kivView* v = plane->AddView(nullptr, id, number, x, y, priority, 0, 255, false);
        v->Hide();
        return v;
    };
    m_pBackground = view(-1, skat_pictures::kKeyPanel, 0, 0, 1);
    m_apFrames[0] = view(-1, skat_pictures::kKeyFrameValues, 160, 0, 2);
    m_apFrames[1] = view(-1, skat_pictures::kKeyFrameTrumps, 80, 0, 2);
    m_apFrames[2] = view(-1, skat_pictures::kKeyFrameContract, 80, 0, 2);
    m_pValuesTitle = text(1003, GetString("SID_SKAT_CARDVALUES"), kFont, 90, 13, 703, 4);
    m_pTrumpTitle = text(1004, GetString("SID_SKAT_TRUMPKEYTITLE_COLON"), kFont, 50, 14, 261, 67);
    m_pPlainTitle = text(1005, GetString("SID_SKAT_TRUMPKEYCARDSTITLE_COLON"), kFont, 50, 14, 261, 81);
    m_pContractTitle = text(1006, "", kFont, 352, 14, 264, 4);
    // The string table's columns count from 1, the array from 0. ShowCardValues sets the real
    // positions.
    for (int c = 0; c < 3; c++) {
        m_apColumns[c] = text(1010 + c, ValueColumn(c + 1).c_str(), kFont, 40, 100, 0, 0);
        // One line height for all three columns keeps a card's rank, sign and points on the same
        // row.
        m_apColumns[c]->SetLineHeight(kLineHeight);
    }
    // The longest key is a suit contract: 4 jacks, 7 trump ranks and 7 plain ranks take 18 of the
    // 20 texts and 11 of the icons. Null needs 9 texts, with the word for no trumps among them.
    for (int n = 0; n < SKAT_KEY_ENTRIES; n++) {
        m_apKeyTexts[n] = text(1030 + n, "", kFont, 345, 14, 0, 0);
        m_apKeyIcons[n] = view(1045 + n, skat_pictures::kContractIconBase + SKATCT_CLUBS, 0, 0, kPriority);
    }
    for (kivText*& line : m_apFormula) line = text(1060, "", kFont, 350, 16, 0, 0);
    m_pRamschLine = plane->AddText(nullptr, 1060, "", 72, 350, 32, 0, 0, kPriority, 48, -1);
    m_pRamschLine->Hide();
    for (int n = 0; n < SKAT_KEY_VALUES; n++) {
        m_apValueTexts[n] = text(1061 + n, "", kFont, 325, 14, 186, 186);
        m_apValueIcons[n] =
            view(1070 + n, skat_pictures::kContractIconBase + SKATCT_CLUBS, 186, 186, kPriority);
    }
    m_pRamschPicture = view(-1, skat_pictures::kRamschPicture, 80, 0, 20);
    m_pMultiplier = view(-1, skat_pictures::kMultiplier2Tag, 0, 0, kPriority);
    // Centers the tag in a strip 358 wide that starts at x 174, with its lower edge at y 58; a tag
    // 58 wide lands at x 324. ShowRamschStage changes the picture later but not the position, so
    // the place comes from the size of this first picture.
    m_pMultiplier->SetPosition((358 - m_pMultiplier->GetWidth()) / 2 + 174, 58 - m_pMultiplier->GetHeight());
}

void SkatKeyDisplay::Show() {
    if (!m_pBackground) return;
    m_pBackground->Show();
    m_pRamschPicture->Hide();
    for (kivView* frame : m_apFrames) frame->Show();
    for (kivText* title : {m_pValuesTitle, m_pTrumpTitle, m_pPlainTitle, m_pContractTitle}) title->Show();
    ShowCardValues();
    ShowTrumpKey();
    // This comes last because it may take back what was shown above: the contract title, and in
    // Ramsch also the third frame.
    ShowContractValues();
}

void SkatKeyDisplay::Hide() {
    if (!m_pBackground) return;
    m_pBackground->Hide();
    for (kivView* frame : m_apFrames) frame->Hide();
    for (kivText* title : {m_pValuesTitle, m_pTrumpTitle, m_pPlainTitle, m_pContractTitle}) title->Hide();
    for (kivText* column : m_apColumns) column->Hide();
    for (int n = 0; n < SKAT_KEY_ENTRIES; n++) {
        m_apKeyTexts[n]->Hide();
        m_apKeyIcons[n]->Hide();
    }
    for (kivText* line : m_apFormula) line->Hide();
    m_pRamschLine->Hide();
    for (int n = 0; n < SKAT_KEY_VALUES; n++) {
        m_apValueTexts[n]->Hide();
        m_apValueIcons[n]->Hide();
    }
    m_pRamschPicture->Hide();
    m_pMultiplier->Hide();
}

void SkatKeyDisplay::ShowCardValues() {
    if (!m_pBackground) return;
    m_pValuesTitle->Show();
    const int xs[3] = {713, 731, 760};
    for (int c = 0; c < 3; c++) {
        m_apColumns[c]->SetPosition(xs[c], 24);
        m_apColumns[c]->Show();
    }
}

// The counters already point past the last entry, hence the minus 1. An entry drawn at x 100 with
// a text 8 wide has its text at 103 and ends at 111; with an icon 10 wide, placed at 112, it ends
// at 122.
int SkatKeyDisplay::NextEntryX() const {
    if (m_bLastWasIcon && m_nNextIcon > 0) {
        kivView* icon = m_apKeyIcons[m_nNextIcon - 1];
        return icon->GetX() + icon->GetWidth();
    }
    kivText* text = m_apKeyTexts[m_nNextText > 0 ? m_nNextText - 1 : 0];
    return text->GetX() + text->GetMaxLineWidth();
}

void SkatKeyDisplay::AddKeyEntry(int rank, int contract, int x, int y, bool dash) {
    // With all texts in use a further entry is dropped instead of running past the array.
    if (!m_pBackground || m_nNextText >= SKAT_KEY_ENTRIES) return;
    std::string entry = dash ? "-" : "";
    entry += skat_key_display::RankText(rank);
    kivText* text = m_apKeyTexts[m_nNextText++];
    text->SetPosition(x + 3, y);
    text->SetText(entry.c_str());
    text->Show();
    m_bLastWasIcon = false;
    // Icons have their own counter because an entry with contract 0 takes a text but no icon.
    if (contract != 0 && m_nNextIcon < SKAT_KEY_ENTRIES) {
        kivView* icon = m_apKeyIcons[m_nNextIcon++];
        icon->SetView(skat_pictures::kContractIconBase + contract);
        icon->SetPosition(x + text->GetMaxLineWidth() + 4, y);
        icon->Show();
        m_bLastWasIcon = true;
    }
}

void SkatKeyDisplay::ShowTrumpKey() {
    using namespace skat_key_display;
    if (!m_pBackground) return;
    const SkatState& state = m_table.GetState();
    const int e = state.GetSortOrder();
    // Both lines draw from the same texts and icons, and NextEntryX looks only at the last one
    // taken. The counters therefore start again at each call, and the trump line must be complete
    // before the plain line begins.
    m_nNextIcon = m_nNextText = 0;
    m_bLastWasIcon = false;
    m_pTrumpTitle->Show();
    m_pPlainTitle->Show();
    // A shorter key would otherwise leave the tail of a longer one standing, as when Null follows
    // a suit contract.
    for (int n = 0; n < SKAT_KEY_ENTRIES; n++) {
        m_apKeyTexts[n]->Hide();
        m_apKeyIcons[n]->Hide();
    }
    const int trumpY = m_pTrumpTitle->GetY();
    const int plainY = m_pPlainTitle->GetY();
    const int plainStart = m_pPlainTitle->GetX() + m_pPlainTitle->GetWrappedWidth() + 5;
    // Null has no trumps: the first text says so, and the eight ranks of the plain line take the
    // next eight.
    if (e == SKATCT_NULL) {
        kivText* none = m_apKeyTexts[m_nNextText++];
        none->SetPosition(m_pTrumpTitle->GetX() + std::max(45, m_pTrumpTitle->GetWrappedWidth() + 5), trumpY);
        none->SetText(GetString("SID_SKAT_NONE"));
        none->Show();
        bool first = true;
        for (int rank : kNullRanks) {
            // The first entry starts behind the title without a dash; each later one follows its
            // predecessor with a dash.
            AddKeyEntry(rank, 0, first ? plainStart : NextEntryX(), plainY, !first);
            first = false;
        }
        return;
    }
    constexpr int kJackContracts[] = {SKATCT_CLUBS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_DIAMONDS};
    bool first = true;
    // The jacks start 40 pixels in, or after the title where its text is wider.
    const int trumpStart = m_pTrumpTitle->GetX() + std::max(40, m_pTrumpTitle->GetWrappedWidth() + 5);
    // From the highest jack to the lowest, the same in each contract that gets this far.
    for (int contract : kJackContracts) {
        AddKeyEntry(JACK, contract, first ? trumpStart : NextEntryX(), trumpY, !first);
        first = false;
    }
    // In Grand and Ramsch the jacks are the only trumps. Before a contract is chosen the trump
    // ranks still appear, but without an icon since no suit is known.
    if (e != SKATCT_GRAND && e != SKATCT_RAMSCH) {
        const int icon = e == SKATCT_NONE ? 0 : e;
        for (int rank : kRanks) AddKeyEntry(rank, icon, NextEntryX(), trumpY, true);
    }
    // Set again so that the plain line starts behind its own title and not after the last trump.
    first = true;
    for (int rank : kRanks) {
        AddKeyEntry(rank, 0, first ? plainStart : NextEntryX(), plainY, !first);
        first = false;
    }
}

// Returns the width of the text alone, so callers add their own gap before the next item. n is not
// checked and must stay below SKAT_KEY_VALUES.
int SkatKeyDisplay::PlaceValue(int n, const char* text, int x, int y) {
    kivText* value = m_apValueTexts[n];
    value->SetText(text);
    value->SetPosition(x, y);
    value->Show();
    return value->GetMaxLineWidth();
}

void SkatKeyDisplay::ShowContractValues() {
    if (!m_pBackground) return;
    const SkatState& state = m_table.GetState();
    // The Null table, the formula and the Ramsch line share this area, so all of them are cleared
    // before one is chosen.
    for (kivText* line : m_apFormula) line->Hide();
    m_pRamschLine->Hide();
    for (int n = 0; n < SKAT_KEY_VALUES; n++) {
        m_apValueTexts[n]->Hide();
        m_apValueIcons[n]->Hide();
    }
    m_pContractTitle->Hide();
    m_pMultiplier->Hide();
    // A false return may leave the third frame hidden, which is why it is shown again right after.
    if (state.GetContract() == SKATCT_RAMSCH && ShowRamschStage()) return;
    m_apFrames[2]->Show();
    m_pContractTitle->Show();
    if (state.GetSortOrder() == SKATCT_NULL) {
        m_pContractTitle->SetText(GetString("SID_SKAT_CONTRACTVALUE_COLON"));
        const char* const kNames[2][2] = {{"SID_SKAT_NULL_CAP", "SID_SKAT_NULLHAND_CAP"},
                                          {"SID_SKAT_NULLOUVERT_CAP", "SID_SKAT_NULLOUVERTHAND_CAP"}};
        // Name and value take turns in the texts, so the four games fill all eight. Rows are
        // closed and open, columns without and with Hand: Null ouvert is row 1, column 0, with
        // texts 4 and 5 at y 38.
        int n = 0;
        for (int row = 0; row < 2; row++) {
            for (int column = 0; column < 2; column++) {
                const int x = 264 + 100 * column;
                const int y = 20 + 18 * row;
                const int width = PlaceValue(n++, GetString(kNames[row][column]), x, y);
                const std::string value = FormatText("%d", {SkatState::GetNullValue(column == 1, row == 1)});
                PlaceValue(n++, value.c_str(), x + width + 10, y);
            }
        }
        return;
    }
    m_pContractTitle->SetText(GetString("SID_SKAT_CONTRACTVALUEFORMULA"));
    m_apFormula[0]->SetText(GetString("SID_SKAT_MULTIPLIERFORMULA_LINE1"));
    m_apFormula[0]->SetPosition(264, 19);
    m_apFormula[0]->Show();
    m_apFormula[1]->SetText(GetString("SID_SKAT_MULTIPLIERFORMULA_LINE2"));
    m_apFormula[1]->SetPosition(284, 31);
    m_apFormula[1]->Show();
    constexpr int kY = 46;
    int x = 264;
    // x moves along the line by each item's width plus 5. A label 60 wide puts the first icon at
    // 329, and an icon 12 wide puts its value at 346.
    x += PlaceValue(0, GetString("SID_SKAT_GAMEBASEEQUALS"), x, kY) + 5;
    constexpr int kContracts[] = {SKATCT_DIAMONDS, SKATCT_HEARTS, SKATCT_SPADES, SKATCT_CLUBS};
    for (int i = 0; i < 4; i++) {
        kivView* icon = m_apValueIcons[i];
        icon->SetView(skat_pictures::kContractIconBase + kContracts[i]);
        icon->SetPosition(x, kY + 1);
        icon->Show();
        x += icon->GetWidth() + 5;
        std::string text =
            FormatText(GetString("SID_SKAT_GAMEBASE_FORMAT"), {state.GetBaseValue(kContracts[i])});
        // Grand has no icon of its own; its value is joined to the clubs text, so five texts and
        // four icons are enough.
        if (i == 3)
            text +=
                FormatText(GetString("SID_SKAT_GAMEBASEGRAND_FORMAT"), {state.GetBaseValue(SKATCT_GRAND)});
        x += PlaceValue(1 + i, text.c_str(), x, kY) + 5;
    }
}

bool SkatKeyDisplay::ShowRamschStage() {
    const SkatState& state = m_table.GetState();
    int stage = state.GetRamschStage();
    // While the effect is due, the frame is hidden and the line names the stage numbered one lower
    // than the state's, which relies on the stages being numbered in play order.
    if (m_table.GetGame().IsRamschEffectPending()) {
        m_apFrames[2]->Hide();
        // Here no earlier stage is named. With the keys switched on, false lets the caller draw
        // the contract values; otherwise true leaves the area empty.
        if (stage == RAMSCH_GS_GRAND_BID || state.GetRamschVersion() == SKATR_RAMSCH)
            return !state.GetShowKeys();
        stage--;
    } else {
        m_apFrames[2]->Show();
    }
    const char* key = nullptr;
    switch (stage) {
        case RAMSCH_GS_GRAND_BID:
            key = "SID_SKAT_RAMSCH_GRAND_BID";
            break;
        case RAMSCH_GS_EXCHANGE_SKAT:
        case RAMSCH_GS_DECLARE_GRAND:
            key = "SID_SKAT_RAMSCH_SKAT_EXCHANGE";
            break;
        case RAMSCH_GS_PLAYING:
            key = "SID_SKAT_RAMSCH_PLAYING";
            break;
        default:
            break;
    }
    if (key) m_pRamschLine->SetText(GetString(key));
    // Centers the line in a band 62 high from y 2, then lifts it by 10: a box 32 high lands at y
    // 7.
    m_pRamschLine->SetPosition(264, 2 + (62 - m_pRamschLine->GetBoxHeight()) / 2 - 10);
    m_pRamschLine->Show();
    const int multiplier = state.GetMultiplier();
    // Tags exist for 2, 4 and 8, and a value between them takes the lower one, so 6 shows the 4
    // tag. Below 2 the tag stays as ShowContractValues left it, hidden.
    if (multiplier >= 2) {
        m_pMultiplier->SetView(multiplier >= 8   ? skat_pictures::kMultiplier8Tag
                               : multiplier >= 4 ? skat_pictures::kMultiplier4Tag
                                                 : skat_pictures::kMultiplier2Tag);
        m_pMultiplier->Show();
    }
    return true;
}
