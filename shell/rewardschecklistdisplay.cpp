// The checklist page of the rewards dialog: every game's triggers on pages 400 pixels high, two
// facing pages at a time, with game tabs down the side.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/labelfit.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewardsdialog.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

constexpr int kPageHeight = 400;
// The pages seen at one time, and so the distance of one page turn.
constexpr int REWCHK_NUMPAGES = 2;
// The game tabs as the pictures place them: 54 by 60 from y 4, on either edge, clear of the
// pages' check marks.
constexpr int kTabTop = 4;
constexpr int kTabWidth = 54;
constexpr int kTabHeight = 60;
constexpr int kLeftTabX = 0;
constexpr int kRightTabX = 746;
// The check marks and counters of the left and the right page.
constexpr int kLeftMarkX = 55;
constexpr int kRightMarkX = 681;
// Their labels: the condensed face, the largest size at which the name shows whole, in two close
// lines at most, with a little air either side.
constexpr int kTabLabelFont = 92;
constexpr int32_t kTabLabelSizes[] = {12, 11};
constexpr int kTabLabelLine = 10;
constexpr int kTwoLineDrop = 3;
// Over every tab: a neighbour's edge never cuts a label.
constexpr int kTabLabelPriority = 100;
// The width a label line may take: 54 - 4 = 50, two pixels of air on each side.
constexpr int kTabLabelRoom = kTabWidth - 4;
constexpr uint32_t kTabLabelColour = 248 | 240 << 8 | 214u << 16;

// Estimates the lines of a description at 32 characters each, with at least three: 127 characters
// give 3 and 128 give 4. BuildChecklistPages and Layout both use it and have to agree, or entries
// would run past the page they were counted for.
int LinesOf(int length) {
    return length / 32 > 3 ? length / 32 : 3;
}

Player* ChecklistPlayer() {
    Shell* shell = GetShell();
    return shell ? shell->GetCurrentPlayer() : nullptr;
}

// Pages count from 1, which is also the answer when there is no player.
int CurChecklistPage() {
    Player* player = ChecklistPlayer();
    return player ? player->GetGameSettings()->m_nChecklistPage : 1;
}

const char* DescriptionOf(int id) {
    Shell* shell = GetShell();
    const char* text = shell ? shell->GetRewardDescription(id) : nullptr;
    return text ? text : "MISSING";
}

// The name's words, brackets dropped and words joined in capitals split.
std::vector<std::string> LabelWords(const char* name) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = name ? name : "";; ++c) {
        const bool end = *c == 0 || *c == ' ' || *c == '(' || *c == ')';
        // True where a capital follows a small letter. "HeartRace (Two)" becomes Heart, Race and
        // Two. The casts matter because the character tests are undefined for negative values,
        // which plain char can have.
        const bool joint = !word.empty() && std::isupper(static_cast<unsigned char>(*c)) &&
                           std::islower(static_cast<unsigned char>(word.back()));
        if ((end || joint) && !word.empty()) {
            words.push_back(word);
            word.clear();
        }
        // Tested after the push above, so the last word is kept even though no space follows it.
        if (*c == 0) break;
        if (!end) word += *c;
    }
    return words;
}

// Fills up to `count` (one or two) lines word by word; false when a word found no room.
bool FillLines(const std::vector<std::string>& words, int room,
               const std::function<int(const std::string&)>& widthOf, int count, std::string& text) {
    // Two lines are all there is room for, so count must not be more than 2.
    std::string lines[2];
    int line = 0;
    for (const std::string& word : words) {
        const std::string joined = lines[line].empty() ? word : lines[line] + " " + word;
        if (widthOf(joined) <= room) {
            lines[line] = joined;
            continue;
        }
        // Fails when no line is left, when the first word did not fit even on an empty line, or
        // when the word is too wide by itself. Without the middle test a wide first word would
        // leave line one blank.
        if (line + 1 >= count || lines[0].empty() || widthOf(word) > room) return false;
        lines[++line] = word;
    }
    // Written only on success, so a failed try leaves the caller's text as it was.
    text = lines[1].empty() ? lines[0] : lines[0] + "\n" + lines[1];
    return true;
}

}  // namespace

// Makes a tab label from a game's name in the given number of lines. The caller supplies the
// measuring, so the result depends on the font it has set at that moment. It tries the whole name
// first and only then starts to leave words out.
ChecklistTabLabel MakeChecklistTabLabel(const char* name, int room,
                                        const std::function<int(const std::string&)>& widthOf, int lines) {
    std::vector<std::string> words = LabelWords(name);
    ChecklistTabLabel label;
    if (FillLines(words, room, widthOf, lines, label.text)) {
        // Tells the caller that nothing was left out, so no smaller size need be tried. An empty
        // name counts as whole too.
        label.whole = true;
        return label;
    }
    // The short words go first (never the first word), then the last words until the rest fits.
    std::vector<std::string> kept;
    // Words of up to three letters are dropped: "Race to the Moon" keeps Race and Moon. If those
    // still do not fit, Moon goes next.
    for (size_t i = 0; i < words.size(); ++i)
        if (i == 0 || words[i].size() > 3) kept.push_back(words[i]);
    while (!kept.empty() && !FillLines(kept, room, widthOf, lines, label.text)) kept.pop_back();
    // A first word too wide even alone shows as it is.
    if (kept.empty() && !words.empty()) label.text = words[0];
    return label;
}

// Splits the triggers of each game into pages, from nothing but the lengths of their descriptions.
// Each game begins a new page, and a game without triggers gets none. In the result m_nFirst and
// m_nLast count triggers from 1 and both belong to the page.
std::vector<RewardsChecklistPage> BuildChecklistPages(
    const std::vector<std::vector<int>>& descriptionLengths) {
    std::vector<RewardsChecklistPage> pages;
    for (int game = 0; game < int(descriptionLengths.size()); ++game) {
        const std::vector<int>& lengths = descriptionLengths[game];
        const int n = int(lengths.size());
        if (n == 0) continue;
        // A last trigger of 0 means the page is still open. The final 1 marks it as the game's
        // first page, which is where Build looks for tabs.
        RewardsChecklistPage open{game, 1, 0, 1};
        int space = kPageHeight;
        for (int j = 1; j <= n; ++j) {
            // Name line plus description lines: 19 + 12 * 3 = 55 for a short text. The gap of 24
            // is charged below only after the entry has been found to fit, so the last one on a
            // page needs no room for it. Five short entries use 395 of the 400.
            const int height = 19 + 12 * LinesOf(lengths[j - 1]);
            if (space - height >= 0) {
                space -= height + 24;
            } else if (space - height > -15) {
                // A little too tall: it still goes on this page, which ends with it.
                open.m_nLast = j;
                pages.push_back(open);
                // When that was the game's last trigger, a first trigger of 0 says that nothing
                // remains, and the test after the loop adds no empty page.
                open = {game, j < n ? j + 1 : 0, 0, 0};
                space = kPageHeight;
            } else {
                open.m_nLast = j - 1;
                pages.push_back(open);
                // The entry that did not fit opens the next page, so its height and gap are
                // charged there at once.
                open = {game, j, 0, 0};
                space = kPageHeight - (height + 24);
            }
        }
        if (open.m_nFirst != 0 && open.m_nLast == 0) {
            open.m_nLast = n;
            pages.push_back(open);
        }
        // At most 100 pages are kept. The rest of the game that passes the limit is cut off and
        // later games are not looked at.
        if (pages.size() >= 100) {
            pages.resize(100);
            break;
        }
    }
    return pages;
}

// Fixes the pages and tabs for the life of the display and makes all the parts Show later fills.
// It appends to the id, page and tab lists without clearing them, so it is meant to run once.
void RewardsChecklistDisplay::Build() {
    Shell* shell = GetShell();
    kivPlane* plane = m_pDialog;
    std::vector<std::vector<int>> lengths;
    for (int game = 0; shell && game < shell->GetNumberOfGames(); ++game) {
        // Added even for a game without triggers, so that the position in the list stays equal to
        // the game number. Show relies on this when it looks up a page's ids.
        m_aGameIds.push_back(shell->GetGameRewardIds(game));
        lengths.emplace_back();
        for (int id : m_aGameIds.back()) lengths.back().push_back(int(std::strlen(DescriptionOf(id))));
    }
    m_aPage = BuildChecklistPages(lengths);
    for (int i = 0; i < 2; ++i) {
        m_apTurnButton[i] =
            plane->AddButton(nullptr, 3000 + i, pictures::kRewardsChecklistTurnButtons + i, 0, 0, 30, "", -1,
                             -1, -1, -1, char(i ? KEY_ARROW_RIGHT : KEY_ARROW_LEFT));
        m_apTurnButton[i]->SetAutoRepeat(20, 5);
        m_apHeading[i] = plane->AddText(nullptr, -1, "", 166, 253, 26, 81 + 371 * i, 23, 8, 36, -1);
        m_apSubtitle[i] = plane->AddText(nullptr, -1, "", 164, 260, 19, 78 + 374 * i, 44, 8, 36, -1);
        m_apExplanation1[i] = plane->AddText(nullptr, -1, "", 163, 253, 19, 84 + 369 * i, 517, 8, 36, -1);
        m_apExplanation2[i] = plane->AddText(nullptr, -1, "", 163, 253, 19, 84 + 369 * i, 529, 8, 36, -1);
        m_apContinued[i] = plane->AddText(nullptr, -1, "", 163, 253, 19, 84 + 369 * i, 488, 8, 36, -1);
    }
    for (Entry& entry : m_apItem) {
        entry.m_pName = plane->AddText(nullptr, -1, "", 164, 225, 19, 0, 0, 8, 1, -1);
        entry.m_pDescription = plane->AddText(nullptr, -1, "", 163, 225, 80, 0, 0, 8, 1, -1);
        entry.m_pValueText = plane->AddText(nullptr, -1, "", 165, 100, 19, 0, 0, 8, 2, -1);
        entry.m_pCheckMark =
            plane->AddView(nullptr, -1, pictures::kRewardsChecklistCheckMark, 0, 0, 6, 0, 255, false);
        for (kivText*& digit : entry.m_apDigit)
            digit = plane->AddText(nullptr, -1, "", 166, 18, 26, 0, 0, 8, 5, -1);
        entry.m_pCounterFrame =
            plane->AddView(nullptr, -1, pictures::kRewardsChecklistCounterFrame, 0, 0, 7, 0, 255, false);
    }
    // One tab per spread on which a game starts.
    for (int p = 1; p <= GetPageCount(); p += 2) {
        int games[2] = {-1, -1}, n = 0;
        // The page count can be odd, so the right page may not exist. Each page starts at most one
        // game, so two places are enough.
        for (int side = 0; side < 2 && p + side <= GetPageCount(); ++side)
            if (m_aPage[p + side - 1].m_bFirstOfGame) games[n++] = m_aPage[p + side - 1].m_nGame;
        // A spread that only carries on an earlier game gets no tab.
        if (n == 0) continue;
        if (m_apTab.size() >= 24) {
            Assert("false", "shell/rewardschecklistdisplay", __LINE__);
            break;
        }
        auto* tab = new RewardsBookTab(m_pDialog, int(m_apTab.size()), true);
        plane->AddButton(tab, tab->m_nIndex, pictures::kRewardsChecklistTabs, 0, 0, 10 + tab->m_nIndex, "",
                         -1, -1, -1, -1, 0);
        // The left page of the spread, even if the game starts on the right one. Show compares the
        // current page with it to choose the tab's side.
        tab->m_nPage = p;
        tab->m_anGame[0] = games[0];
        tab->m_anGame[1] = games[1];
        auto* label = plane->AddText(nullptr, -1, "", kTabLabelFont, kTabWidth, kTabLabelLine, 0, 0,
                                     11 + tab->m_nIndex, ALIGN_HCENTER | ALIGN_VCENTER, -1);
        label->SetLineHeight(kTabLabelLine);
        tab->m_pLabel = label;
        m_apTab.push_back(tab);
    }
    // Has to come before Hide, which skips the parts while this is not set.
    m_bBuilt = true;
    Hide();
}

// Show calls this too, to clear the last spread before it fills in the new one.
void RewardsChecklistDisplay::Hide() {
    kivView::Hide();
    if (!m_bBuilt) return;
    for (int i = 0; i < 2; ++i)
        for (kivFeature* part :
             std::initializer_list<kivFeature*>{m_apTurnButton[i], m_apHeading[i], m_apSubtitle[i],
                                                m_apExplanation1[i], m_apExplanation2[i], m_apContinued[i]})
            part->Hide();
    for (Entry& entry : m_apItem) {
        for (kivFeature* part :
             std::initializer_list<kivFeature*>{entry.m_pName, entry.m_pDescription, entry.m_pValueText,
                                                entry.m_pCheckMark, entry.m_pCounterFrame})
            part->Hide();
        for (kivText* digit : entry.m_apDigit) digit->Hide();
    }
    for (RewardsBookTab* tab : m_apTab) {
        tab->Hide();
        tab->m_pLabel->Hide();
    }
}

// Places one trigger at height y and returns where the next one goes. The steps down, 19 for the
// name, 12 for each description line and 24 for the gap, match those in BuildChecklistPages: a
// short entry at 74 puts the next at 74 + 19 + 36 + 24 = 153.
int RewardsChecklistDisplay::Layout(Entry& entry, int id, int page, int y) {
    Shell* shell = GetShell();
    Rewards* rewards = GetSignedInRewards();
    // Spreads start on odd pages, so the even page is the right one.
    const bool right = page % 2 == 0;
    const int top = y;
    const char* name = shell->GetRewardName(id);
    entry.m_pName->SetTextClipped(name ? name : "");
    entry.m_pName->SetPosition(right ? 458 : 121, y);
    entry.m_pName->Show();
    char text[32];
    shell->FormatCurrency(text, sizeof text, shell->GetRewardValue(id, false), true);
    entry.m_pValueText->SetText(text);
    entry.m_pValueText->SetPosition(right ? 583 : 246, y);
    entry.m_pValueText->Show();
    y += 19;
    const char* description = shell->GetRewardDescription(id);
    if (!description) {
        Assert("false", "shell/rewardschecklistdisplay", __LINE__);
        return y;
    }
    entry.m_pDescription->SetText(description);
    entry.m_pDescription->SetPosition(right ? 459 : 122, y);
    entry.m_pDescription->Show();
    y += 12 * LinesOf(int(std::strlen(description))) + 24;
    // Used as a number and not just as yes or no: it picks the cel and fills the counter. Without
    // a Rewards object it is 0.
    const int count = rewards ? rewards->IsItemOwned(id) : 0;
    const int x = right ? kRightMarkX : kLeftMarkX;
    for (kivView* mark : {entry.m_pCheckMark, entry.m_pCounterFrame}) {
        mark->SetPosition(x, top);
        // The first cel stands for a trigger not yet earned and the last one for any count above
        // zero.
        mark->SetCel(count == 0 ? 0 : mark->GetLastCel());
        mark->Show();
    }
    // Hundreds, tens and units, so 237 gives 2, 3 and 7. The hundreds stop at 9 to stay a single
    // digit.
    const int digits[3] = {count / 100 < 9 ? count / 100 : 9, count % 100 / 10, count % 10};
    for (int d = 0; d < 3; ++d) {
        if (count == 0) {
            entry.m_apDigit[d]->Hide();
            continue;
        }
        std::snprintf(text, sizeof text, "%d", digits[d]);
        entry.m_apDigit[d]->SetText(text);
        entry.m_apDigit[d]->SetPosition(x + 16 * d + 14, top + 15);
        entry.m_apDigit[d]->Show();
    }
    return y;
}

void RewardsChecklistDisplay::Show() {
    if (!m_bBuilt) return;
    Shell* shell = GetShell();
    Rewards* rewards = GetSignedInRewards();
    if (!shell || !ChecklistPlayer() || !rewards) {
        Assert("false", "shell/rewardschecklistdisplay", __LINE__);
        return;
    }
    // Many parts below are shown only under a condition and have no branch that hides them, so
    // everything is hidden first. Otherwise a subtitle or entry of the last spread would stay in
    // view.
    Hide();
    kivView::Show();
    const int page = CurChecklistPage();
    const int pages = GetPageCount();
    int used = 0;
    for (int s = 0; s < 2; ++s) {
        const int number = page + s;
        const bool exists = number >= 1 && number <= pages;
        // Page numbers start at 1 and the list at 0. The pointer stays null for a right page past
        // the end, and the code below tests it before each use.
        const RewardsChecklistPage* record = exists ? &m_aPage[number - 1] : nullptr;
        RoomInterface* game = record ? shell->GetRoomInterface(record->m_nGame) : nullptr;
        if (record) {
            char name[256] = "";
            shell->GetGameName(record->m_nGame, name, sizeof name);
            // The heading changes font once the whole checklist of that game is complete.
            m_apHeading[s]->SetFont(rewards->IsGameChecklistComplete(record->m_nGame) ? 167 : 166);
            m_apHeading[s]->SetText(name);
            m_apHeading[s]->Show();
        }
        const char* subtitle = game ? game->GetRewardsSubtitle() : nullptr;
        if (subtitle) {
            m_apSubtitle[s]->SetText(subtitle);
            m_apSubtitle[s]->Show();
        }
        // A turn button that leads nowhere stays hidden. With five pages, page 3 can still turn
        // forward to 5, but page 5 cannot.
        const bool turn = s == 0 ? page > 2 : page <= pages - 2;
        if (turn) m_apTurnButton[s]->Show();
        m_apExplanation1[s]->SetText(GetString("SID_SHELL_REWARDS_CHECKLIST_EXPLANATION1"));
        m_apExplanation2[s]->SetText(GetString("SID_SHELL_REWARDS_CHECKLIST_EXPLANATION2"));
        m_apExplanation1[s]->Show();
        m_apExplanation2[s]->Show();
        const char* continued = nullptr;
        // As the list starts at 0, index number is the following page and number - 2 the one
        // before. The right page looks ahead and the left page looks back, so the note appears
        // only where a game runs across a page turn.
        if (record && s == 1 && number < pages && m_aPage[number].m_nGame == record->m_nGame)
            continued = "SID_SHELL_REWARDS_CONT_NEXTPAGE";
        if (record && s == 0 && number > 1 && m_aPage[number - 2].m_nGame == record->m_nGame)
            continued = "SID_SHELL_REWARDS_CONT_PREVPAGE";
        if (continued) {
            m_apContinued[s]->SetText(GetString(continued));
            m_apContinued[s]->Show();
        }
        if (!record || record->m_nFirst == 0) continue;
        const std::vector<int>& ids = m_aGameIds[record->m_nGame];
        int y = 74;
        // Triggers count from 1 here, hence k - 1 below. The entries are shared by both pages, so
        // used runs on from the left page to the right and stops at 25.
        for (int k = record->m_nFirst; k <= record->m_nLast && k <= int(ids.size()) && used < 25; ++k)
            y = Layout(m_apItem[used++], ids[k - 1], number, y);
    }
    const int tabs = int(m_apTab.size());
    // Spreads the tabs evenly over 500 pixels, so 11 tabs stand 50 apart. A single tab takes step
    // 0, which also avoids a division by zero.
    const int step = tabs > 1 ? 500 / (tabs - 1) : 0;
    for (RewardsBookTab* tab : m_apTab) {
        const int index = tab->m_nIndex;
        int priority;
        // A tab whose spread lies ahead stays on the right, where earlier tabs lie over later
        // ones. Once its page is reached it moves to the left, where later tabs lie over earlier
        // ones.
        if (page < tab->m_nPage) {
            tab->SetEnabled(true);
            tab->SetView(pictures::kRewardsChecklistTabs + 1);
            priority = tabs + 10 - index;
        } else {
            // The tab of the spread in view is off, as it would lead to the same page.
            tab->SetEnabled(page != tab->m_nPage);
            tab->SetView(pictures::kRewardsChecklistTabs);
            priority = 10 + index;
        }
        tab->SetPriority(priority);
        tab->SetPosition(0, step * index);
        tab->Show();
        char names[2][256] = {};
        for (int g = 0; g < 2; ++g) {
            if (tab->m_anGame[g] < 0) continue;
            RoomInterface* game = shell->GetRoomInterface(tab->m_anGame[g]);
            // The game's own short label is preferred; its full name is used when there is no room
            // interface or it gives no label.
            if (!game || !game->GetRewardsTabLabel(names[g]))
                shell->GetGameName(tab->m_anGame[g], names[g], sizeof names[g]);
        }
        const bool pair = tab->m_anGame[1] >= 0;
        auto* text = static_cast<kivText*>(tab->m_pLabel);
        // Measures by putting the line into the label itself, so the width is that of the font and
        // size now set. It also overwrites the label's text.
        auto measure = [text](const std::string& line) {
            text->SetText(line.c_str());
            return int(text->GetTextWidth());
        };
        // The largest size that shows the whole name (a line each for two games); else the
        // smallest, with what fits.
        std::string caption;
        // The function given here runs for each size tried and replaces caption every time, so
        // afterwards caption belongs to the last size tried.
        FitLabelSize(*text, kTabLabelFont, kTabLabelColour, kTabLabelSizes, [&] {
            // Two games sharing a tab get one line each; a single game may use both lines.
            const ChecklistTabLabel first =
                MakeChecklistTabLabel(names[0], kTabLabelRoom, measure, pair ? 1 : 2);
            const ChecklistTabLabel second = pair ? MakeChecklistTabLabel(names[1], kTabLabelRoom, measure, 1)
                                                  : ChecklistTabLabel{"", true};
            caption = pair ? first.text + "\n" + second.text : first.text;
            return first.whole && second.whole;
        });
        text->SetLineHeight(kTabLabelLine);
        // The label fills the part of its tab the neighbours leave in sight, its lines centred: the
        // top of a left tab (later ones lie over its lower part), the bottom of a right one.
        const bool left = page >= tab->m_nPage;
        // With 11 tabs the step is 50, so 50 of a tab's 60 pixels stay in sight. For index 3 the
        // label then starts at 4 + 150 = 154 on the left and at 164 on the right. Tabs further
        // apart than their height show in full.
        const int shown = step > 0 ? std::min(step, kTabHeight) : kTabHeight;
        const int top = kTabTop + step * index + (left ? 0 : kTabHeight - shown);
        // Measuring has left some trial line in the label, so the chosen caption has to be set
        // again.
        text->SetText(caption.c_str());
        // Two lines start a little lower: the first one's capitals reach above its line.
        text->SetLeftTopMargin(0, caption.find('\n') != std::string::npos ? kTwoLineDrop : 0);
        text->SetSize(kTabWidth, shown);
        // There are at most 24 tabs, with priorities far below 100, so each label lies above all
        // of them.
        text->SetPriority(kTabLabelPriority + index);
        text->SetPosition(left ? kLeftTabX : kRightTabX, top);
        text->Show();
    }
}

void RewardsChecklistDisplay::DoCommand(int id) {
    Player* player = ChecklistPlayer();
    if (!player) return;
    // A reference into the player's settings, so the changes below are stored at once and Show
    // picks them up. Moving by two keeps the number odd, on the left page of a spread.
    int32_t& page = player->GetGameSettings()->m_nChecklistPage;
    if (id == 3000) {
        if (page >= REWCHK_NUMPAGES)
            page -= 2;
        else
            Assert("host->GetCurChecklistPage() >= REWCHK_NUMPAGES", "shell/rewardschecklistdisplay",
                   __LINE__);
    } else if (id == 3001) {
        // With five pages the limit is 3, so the furthest left page that can be reached is 5.
        if (page <= GetPageCount() - REWCHK_NUMPAGES)
            page += 2;
        else
            Assert("host->GetCurChecklistPage() <= numPages - REWCHK_NUMPAGES",
                   "shell/rewardschecklistdisplay", __LINE__);
    } else {
        Assert("false", "shell/rewardschecklistdisplay", __LINE__);
    }
    PlayRewardsSound(sounds::kPageTurned);
    Show();
}
