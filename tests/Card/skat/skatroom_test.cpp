// The Skat room driven frame by frame on the headless platform, started from the main menu: the
// hand layout by side and size with the figures clear of it, the Getting Started column, the
// backs of the computer hands, the raised skat cards and the tray of the skat exchange, the
// refused press of an illegal card, a card let go outside the table, the deal without flights at
// a low pace, the key panel's trump lines and Null values, the partner seat, the options' restart
// rules, a game saved and restored mid-trick, and seeded games with the computer player in every
// seat.
#include "Card/skat/skatroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/demoroom.h"
#include "Card/skat/skatanimations.h"
#include "Card/skat/skatcarddisplay.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatkeydisplay.h"
#include "Card/skat/skatplayerdisplay.h"
#include "Card/skat/skatsettingspage.h"
#include "Card/skat/skatstate.h"
#include "Card/skat/skattable.h"
#include "Card/skat/skattray.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/helpdialogs.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "tests/Card/skat/skattesttable.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/textfit.h"

namespace skatroom_tests {

using dravo_test::Headless;
using plat::WindowMessage;
using skat_test::CardOf;

SkatTable* Table() {
    return FindOpenSkatTable();
}
SkatState& State() {
    return Table()->GetState();
}
SkatDisplay& Display() {
    return Table()->GetDisplay();
}

// A hand position: side, index, size, face up, not face up, and where it lands.
struct HandCase {
    int side, n, size;
    bool faceUp, notFaceUp;
    int x, y;
};

TEST(SkatLayoutTest, HandsRunByTheirSideAndSize) {
    const HandCase cases[] = {
        {0, 0, 10, true, false, 272, 395}, {0, 9, 10, true, false, 452, 395},
        {0, 0, 12, true, false, 252, 395}, {0, 0, 8, true, false, 292, 395},
        {1, 0, 10, false, true, 50, 147},  {1, 9, 10, false, true, 50, 282},
        {1, 0, 12, false, true, 50, 132},  {1, 11, 12, false, true, 50, 297},
        {1, 0, 10, true, false, 50, 127},  {1, 9, 10, true, false, 50, 307},
        {3, 0, 10, false, true, 638, 282}, {3, 9, 10, false, true, 638, 147},
        {3, 0, 10, true, false, 638, 307}, {3, 0, 2, true, true, 638, 207},
    };
    for (const HandCase& c : cases) {
        const TrickPoint at = SkatDisplay::GetHandCardPosition(c.side, c.n, c.size, c.faceUp, c.notFaceUp);
        EXPECT_EQ(at.x, c.x) << c.side << " " << c.n << " " << c.size;
        EXPECT_EQ(at.y, c.y) << c.side << " " << c.n << " " << c.size;
    }
    EXPECT_EQ(SkatDisplay::GetHandCardPriority(0, 3, 10, true), 5);
    EXPECT_EQ(SkatDisplay::GetHandCardPriority(1, 3, 10, false), 11);
    EXPECT_EQ(SkatDisplay::GetSkatCardPosition(0).x, 163);
    EXPECT_EQ(SkatDisplay::GetSkatCardPosition(1).x, 192);
    EXPECT_EQ(SkatDisplay::GetTrickCardPosition(3).x, 409);
}

// A rectangle on the table.
struct LayoutBox {
    int left, top, width, height;
    bool Overlaps(const LayoutBox& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
               o.top < top + height;
    }
    bool InsideTable() const { return left >= 0 && top >= 0 && left + width <= 800 && top + height <= 600; }
};

// Every hand of every size, face up or down, as the table and the exchange lay it out, lies
// clear of each seat's figure and plaque (the plaque 8 left of and 75 below the figure's place,
// the figure's frame 13 right of and 7 below it); the side hands lie sideways, and a raised
// skat card stands 20 higher.
TEST(SkatLayoutTest, FiguresAndPlaquesStandClearOfEveryHand) {
    const int sides[] = {0, 1, 3};
    for (const int seatSide : sides) {
        const TrickPoint at = SkatDisplay::GetCharacterPosition(seatSide);
        const LayoutBox figure = {at.x + 13, at.y + 7, 82, 77};
        const LayoutBox plaque = {at.x - 8, at.y + 75, pictures::kPlaqueWidth, pictures::kPlaqueHeight};
        EXPECT_TRUE(figure.InsideTable() && plaque.InsideTable()) << "side " << seatSide;
        for (const int side : sides)
            for (int size = 1; size <= SKAT_HAND_SLOTS; size++)
                for (int n = 0; n < size; n++)
                    for (const bool faceUp : {false, true})
                        for (const bool notFaceUp : {false, true}) {
                            const TrickPoint card =
                                SkatDisplay::GetHandCardPosition(side, n, size, faceUp, notFaceUp);
                            const bool across = side == 0;
                            const LayoutBox box = {card.x, card.y - (across ? 20 : 0),
                                                   across ? kCardWidth : kCardHeight,
                                                   (across ? kCardHeight + 20 : kCardWidth)};
                            EXPECT_FALSE(box.Overlaps(figure) || box.Overlaps(plaque))
                                << "side " << side << " card " << n << " of " << size << (faceUp ? " up" : "")
                                << " on the figure of side " << seatSide;
                        }
    }
}

class SkatRoomTest : public dravo_test::CardGameTest {
protected:
    void TearDown() override {
        m_onFrame = nullptr;
        if (m_shell) m_shell->SetDemoRunning(false);
        GetDemoState() = DemoState();
        Headless().m_boxes.Clear();
        dravo_test::CardGameTest::TearDown();
    }
    // Signs a human in at seat 0 with the pace and the options, then starts Skat; in the
    // demonstration every seat is a computer.
    void StartSkat(int pace, bool demo, int ramsch = SKATR_NONE, bool legalAndWinning = false) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        SkatGameData data;
        data.Read(human->GetGameData(SKAT_GAME_NUMBER), SKAT_GAME_DATA_SIZE);
        data.m_nRamschVersion = ramsch;
        data.m_bShowLegalAndWinning = legalAndWinning ? 1 : 0;
        data.Write(human->GetGameData(SKAT_GAME_NUMBER), SKAT_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(SKAT_GAME_NUMBER, -1, false));
        if (demo) {
            m_shell->SetDemoRunning(true);
            GetDemoState().nextStepTime = 1 << 30;
        }
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
    }
    static bool Idle() { return !Table()->GetRoom().IsBusy(); }
    // The deal is over and the table waits for nothing.
    static bool Dealt() { return Table() && State().GetGameStage() > SKAT_GS_DEAL_CARDS && Idle(); }
    // Seat 0 declarer in the skat exchange, holding the skat, the options as they are.
    static void SouthTakesTheSkat() {
        SkatState& s = State();
        CardCode first = EMPTY_CARD, second = EMPTY_CARD;
        s.GetSkat(&first, &second);
        s.SetDeclarer(0);
        s.SetCurrentPlayer(0);
        s.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        s.SetOriginalSkat(first, second);
        s.PickUpSkat(0);
        s.SetLastEvent(SKAT_LE_NONE, 0, false, false);
        Display().Refresh();
    }
    // Seat 1 led and seat 2 followed; seat 0 (the human) is to play in a Grand declared by seat 1.
    static void SouthToFollow() {
        static const char* const kHands[3] = {"JC AS 10S 7S AH KH QH 9D 8D 7C",
                                              "JS AC 10C KC QC 9C 8C AD 10D 7D",
                                              "JH JD KS QS 9S 8S 10H 9H 8H KD"};
        skat_test::SetUpPlay(State(), 0, 1, SKATCT_GRAND, kHands, "7H QD");
        State().SetCurrentPlayer(1);
        ASSERT_TRUE(State().PlayCard(1, CardOf("AC")));
        State().SetCurrentPlayer(2);
        // Seat 2 has no club: it discards.
        ASSERT_TRUE(State().PlayCard(2, CardOf("KS")));
        State().SetCurrentPlayer(0);
        State().SetLastEvent(SKAT_LE_NONE, 0, false, false);
        Display().Refresh();
    }
    static SkatCardDisplay* SouthCard(CardCode card) {
        SkatPlayerDisplay* south = Display().GetPlayer(0);
        for (int n = 0; n < south->GetHandCardCount(); n++)
            if (south->GetHandCard(n)->m_nCard == card) return south->GetHandCard(n);
        return nullptr;
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    static bool ShownBox(const char* key) {
        for (const auto& shown : Headless().m_boxes.GetShown())
            if (shown.text == GetString(key)) return true;
        return false;
    }
    // Dealt, and no figure is still speaking a line that cues the table when it ends.
    static bool Settled() {
        if (!Dealt()) return false;
        for (int seat = 1; seat < SKAT_NUM_PLAYERS; seat++) {
            Character* figure = GetShell()->GetPlayerCharacter(seat);
            if (figure && figure->IsTalking()) return false;
        }
        return true;
    }
    static kivScript* Animation() { return Table()->GetRoom().GetScript()->GetScript(); }
    // Every card of the table's pool and the skat references that are on the move.
    static bool SkatMoving() {
        for (int i = 0; i < SKAT_SKAT_SIZE; i++)
            if (Display().GetSkatCard(i) && Display().GetSkatCard(i)->GetMotion()) return true;
        return false;
    }
    // Trick ten lies complete on the table (the hands are empty); seat 1 led it and took the
    // nine before. The cards and the skat are worth no points.
    static void LastTrickOnTheTable(int contract, int declarer, int announcements) {
        static const char* const kHands[3] = {"9S 7C 8C 9C QC KC AC 10C 7D 8D",
                                              "7S JC JS JH JD AS 10S KS QS 8S",
                                              "8S AH 10H KH QH 9H AD 10D KD QD"};
        SkatState& s = State();
        skat_test::SetUpPlay(s, 0, declarer, contract, kHands, "7H 8H");
        s.SetSkatToLastTrick(false);
        s.SetAnnouncements(announcements);
        const char* const kLast[3] = {"9S", "7S", "8S"};
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
            ClearCards(s.GetPlayerHand(seat), SKAT_HAND_SLOTS);
            s.GetPlayerHand(seat)[0] = CardOf(kLast[seat]);
        }
        for (int trick = 1; trick < SKAT_NUM_TRICKS; trick++) s.SetTrickWinner(1, trick);
        s.SetTrickNumber(SKAT_NUM_TRICKS);
        for (int seat : {1, 2, 0}) {
            s.SetCurrentPlayer(seat);
            ASSERT_TRUE(s.PlayCard(seat, CardOf(kLast[seat]))) << seat;
        }
        s.SetLastEvent(SKAT_LE_NONE, 0, false, false);
        Display().Refresh();
        Table()->GetRoom().CueAdvance(0);
    }
};

// The Getting Started column: each paragraph shows whole and the last one ends above the
// dialog's check box, where its column rule ends.
TEST_F(SkatRoomTest, TheGettingStartedParagraphsFitTheirColumn) {
    StartSkat(6, false);
    GettingStartedDialog dialog(false);
    Table()->GetRoom().BuildGettingStarted(&dialog);
    kivText* last = nullptr;
    for (int n = 0; n < GettingStartedDialog::kParagraphs; n++)
        if (kivText* text = dialog.GetText(n)) {
            EXPECT_TRUE(dravo_test::ShowsWhole(text)) << "paragraph " << n;
            last = text;
        }
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->GetY() + last->GetHeight(), 303) << last->GetText();
}

TEST_F(SkatRoomTest, ComputerHandsShowBacksUntilTheLastTrickTheHumansFaces) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    SkatPlayerDisplay* south = Display().GetPlayer(0);
    ASSERT_EQ(south->GetHandCardCount(), 10);
    for (int n = 0; n < 10; n++) {
        EXPECT_EQ(south->GetHandCard(n)->GetX(), 272 + 20 * n);
        EXPECT_EQ(south->GetHandCard(n)->GetY(), 395);
        EXPECT_NE(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
    }
    for (int seat = 1; seat < SKAT_NUM_PLAYERS; seat++) {
        SkatCardDisplay* back = Display().GetPlayer(seat)->GetHandCard(0);
        EXPECT_EQ(back->m_nCard, FACE_DOWN_CARD);
        EXPECT_EQ(back->m_nVariant, (SkatState::MapIndex2(seat) + 2) % 4);
    }
    // The skat lies face down at its two places before play.
    EXPECT_EQ(Display().GetSkatCard(0)->m_nCard, FACE_DOWN_CARD);
    EXPECT_EQ(Display().GetSkatCard(0)->GetX(), 163);
    EXPECT_EQ(Display().GetSkatCard(1)->GetX(), 192);
    // After trick ten every hand lies open; an open declarer's from the start of play.
    const int trick = State().GetTrickNumber();
    State().SetTrickNumber(SKAT_NUM_TRICKS + 1);
    Display().Refresh();
    EXPECT_NE(Display().GetPlayer(1)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
    EXPECT_EQ(Display().GetPlayer(1)->GetHandCard(0)->m_nVariant, 1);
    State().SetTrickNumber(trick);
    SouthToFollow();
    State().SetAnnouncements(SKATA_OPEN);
    Display().Refresh();
    EXPECT_NE(Display().GetPlayer(1)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
    EXPECT_EQ(Display().GetPlayer(2)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
}

TEST_F(SkatRoomTest, TheSkatCardsStandUpAndTheTrayTakesTwoCards) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    SouthTakesTheSkat();
    SkatPlayerDisplay* south = Display().GetPlayer(0);
    ASSERT_EQ(south->GetHandCardCount(), 12);
    CardCode first = EMPTY_CARD, second = EMPTY_CARD;
    State().GetPassedSkat(&first, &second);
    // Twelve cards start 20 pixels further left; the skat's two stand 20 pixels up.
    for (int n = 0; n < 12; n++) {
        SkatCardDisplay* card = south->GetHandCard(n);
        EXPECT_EQ(card->GetX(), 252 + 20 * n);
        const bool fromSkat = card->m_nCard == first || card->m_nCard == second;
        EXPECT_EQ(card->GetY(), fromSkat ? 375 : 395) << n;
    }
    SkatTray* tray = Display().GetTray();
    ASSERT_TRUE(tray->IsShown());
    // OK with one card asks for two; the tray comes back with its card.
    const CardCode a = south->GetHandCard(0)->m_nCard;
    const CardCode b = south->GetHandCard(1)->m_nCard;
    south->GetHandCard(0)->OnClick();
    Display().Refresh();
    EXPECT_EQ(tray->GetCard(0), a);
    EXPECT_EQ(State().GetPlayerHandSize(0), 11);
    tray->OnOkay(SKAT_BUTTON_SCHENKEN);
    EXPECT_TRUE(ShownBox("SID_SKAT_TWOCARDSINSKAT"));
    EXPECT_EQ(State().GetGameStage(), SKAT_GS_EXCHANGE_SKAT);
    Display().Refresh();
    EXPECT_TRUE(tray->IsShown());
    EXPECT_EQ(tray->GetCard(0), a);
    SouthCard(b)->OnClick();
    Display().Refresh();
    EXPECT_EQ(tray->GetNumberCardsInTray(), 2);
    // A third card is refused; taking the first out moves the second to slot 0.
    Headless().m_boxes.Clear();
    south->GetHandCard(0)->OnClick();
    EXPECT_TRUE(ShownBox("SID_SKAT_ONLYTWOCARDSINSKAT"));
    tray->GetSlotCard(0)->OnClick();
    EXPECT_EQ(tray->GetCard(0), b);
    EXPECT_EQ(tray->GetCard(1), EMPTY_CARD);
    EXPECT_EQ(State().GetPlayerHandSize(0), 11);
    Display().Refresh();
    SouthCard(a)->OnClick();
    Display().Refresh();
    tray->OnOkay(SKAT_BUTTON_SCHENKEN);
    EXPECT_EQ(State().GetGameStage(), SKAT_GS_CHOOSE_CONTRACT);
    CardCode skat[2] = {};
    State().GetSkat(&skat[0], &skat[1]);
    EXPECT_EQ(skat[0], b);
    EXPECT_EQ(skat[1], a);
    EXPECT_EQ(State().GetPlayerHandSize(0), 10);
}

TEST_F(SkatRoomTest, AnIllegalPressIsRefusedAndACardLetGoOffTheTableReturns) {
    StartSkat(0, false, SKATR_NONE, true);
    ASSERT_TRUE(RunUntil(Dealt));
    SouthToFollow();
    // Clubs were led in a Grand and South holds the seven: the heart is refused at the press
    // with the message.
    SkatCardDisplay* heart = SouthCard(CardOf("AH"));
    ASSERT_NE(heart, nullptr);
    const int x = heart->GetX(), y = heart->GetY();
    Headless().m_boxes.Clear();
    Drag(x + 5, y + 40, 380, 250);
    EXPECT_TRUE(ShownBox("SID_SKAT_MUSTFOLLOWSUIT"));
    ASSERT_EQ(State().GetPlayedCard(0, 0), EMPTY_CARD);
    Display().Refresh();
    ASSERT_NE(SouthCard(CardOf("AH")), nullptr);
    EXPECT_EQ(SouthCard(CardOf("AH"))->GetY(), y);
    // Only the seven of clubs may go (the jack is a trump): the nine others are shaded, and no
    // card wins the ace's trick, so none is marked as winning.
    SkatPlayerDisplay* south = Display().GetPlayer(0);
    int shaded = 0;
    for (int n = 0; n < 10; n++)
        if (south->GetMarker(n)->IsVisible()) shaded++;
    EXPECT_EQ(shaded, 9);
    // A legal card let go below the table is not played and lies in the hand again.
    Headless().m_boxes.Clear();
    SkatCardDisplay* seven = SouthCard(CardOf("7C"));
    ASSERT_NE(seven, nullptr);
    const int sevenX = seven->GetX(), sevenY = seven->GetY();
    Drag(sevenX + 5, sevenY + 40, sevenX + 5, 560);
    Step(3);
    EXPECT_EQ(State().GetPlayedCard(0, 0), EMPTY_CARD);
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
    ASSERT_NE(SouthCard(CardOf("7C")), nullptr);
    EXPECT_EQ(SouthCard(CardOf("7C"))->GetX(), sevenX);
    EXPECT_EQ(SouthCard(CardOf("7C"))->GetY(), sevenY);
}

TEST_F(SkatRoomTest, AtPaceFourTheDealFliesNoCardAndFillsTheHandsOneByOne) {
    StartSkat(4, false);
    bool flew = false;
    int most = 0;
    bool oneByOne = true;
    m_onFrame = [&] {
        if (!Table() || State().GetGameStage() != SKAT_GS_DEAL_CARDS) return;
        for (int i = 0; i < SKAT_CARD_POOL_SIZE; i++)
            if (Display().GetPoolCard(i)->GetMotion()) flew = true;
        int held = 0;
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) held += State().GetPlayerHandSize(seat);
        if (held > most + 1) oneByOne = false;
        if (held > most) most = held;
    };
    ASSERT_TRUE(RunUntil([] { return Table() && State().GetGameStage() > SKAT_GS_DEAL_CARDS; }, 60000));
    m_onFrame = nullptr;
    EXPECT_FALSE(flew);
    EXPECT_TRUE(oneByOne);
    EXPECT_GE(most, 29);
}

// The skat after the last trick: to the declarer, nowhere in Null or with Schwarz announced,
// and after a three-way tie in Ramsch to every seat in turn, the last listed first.
TEST_F(SkatRoomTest, AfterTheLastTrickTheSkatFliesToItsReceiversOrStays) {
    struct SkatFlightCase {
        int contract, declarer, announcements;
        std::vector<int> receivers;
    };
    const SkatFlightCase cases[] = {
        {SKATCT_GRAND, 1, SKATA_NONE, {1}},
        {SKATCT_NULL, 1, SKATA_NONE, {}},
        {SKATCT_GRAND, 1, SKATA_SCHWARZ, {}},
        {SKATCT_RAMSCH, -1, SKATA_NONE, {2, 1, 0}},
    };
    bool first = true;
    for (const SkatFlightCase& c : cases) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        StartSkat(6, false);
        ASSERT_TRUE(RunUntil(Settled));
        std::vector<int> receivers;
        bool exchange = false;
        m_onFrame = [&] {
            auto* script = dynamic_cast<SkatExchangeSkatScript*>(Animation());
            if (!script) return;
            exchange = true;
            if (SkatMoving() && (receivers.empty() || receivers.back() != script->GetReceiver()))
                receivers.push_back(script->GetReceiver());
        };
        LastTrickOnTheTable(c.contract, c.declarer, c.announcements);
        ASSERT_TRUE(RunUntil([] { return State().GetGameStage() >= SKAT_GS_SCORING && Idle(); }, 20000))
            << c.contract;
        m_onFrame = nullptr;
        EXPECT_EQ(receivers, c.receivers) << c.contract << " " << c.announcements;
        EXPECT_EQ(exchange, !c.receivers.empty()) << c.contract << " " << c.announcements;
    }
}

// A computer declarer's hand game: the skat stays where it lies, untouched.
TEST_F(SkatRoomTest, AHandGameShowsNoSkatFlight) {
    StartSkat(6, false);
    ASSERT_TRUE(RunUntil(Settled));
    SkatState& s = State();
    CardCode skat[2] = {};
    s.GetSkat(&skat[0], &skat[1]);
    s.SetDeclarer(1);
    s.SetCurrentPlayer(1);
    s.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
    s.SetHandGame(true);
    s.SetLastEvent(SKAT_LE_NONE, 0, false, false);
    Display().Refresh();
    bool moved = false;
    m_onFrame = [&] { moved = moved || SkatMoving(); };
    Table()->GetRoom().RunAnimation(new SkatExchangeSkatScript(*Table(), skat[0], skat[1]));
    ASSERT_TRUE(RunUntil([] { return State().GetGameStage() != SKAT_GS_EXCHANGE_SKAT; }, 5000));
    m_onFrame = nullptr;
    EXPECT_FALSE(moved);
    EXPECT_EQ(s.GetPlayerHandSize(1), 10);
    CardCode after[2] = {};
    s.GetSkat(&after[0], &after[1]);
    EXPECT_EQ(after[0], skat[0]);
    EXPECT_EQ(after[1], skat[1]);
}

// A computer that holds every winner says so, every hand lies open for 300 ticks (five seconds), and then the
// hand is played out with the skat going to the declarer.
TEST_F(SkatRoomTest, AComputersClaimIsShownAndWaitsWithAllHandsOpen) {
    StartSkat(6, false);
    ASSERT_TRUE(RunUntil(Settled));
    static const char* const kHands[3] = {"7D 8D 9D 9H 10H KD QD AD 10D 7C", "JC JS JH JD AC 10C KC QC 9C 8C",
                                          "7S 8S 9S 7H 8H QS KS 10S AS QH"};
    SkatState& s = State();
    skat_test::SetUpPlay(s, 0, 1, SKATCT_GRAND, kHands, "AH KH");
    s.SetFinishEarly(true);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        CardCode* hand = s.GetPlayerHand(seat);
        for (int n = 5; n < SKAT_HAND_SLOTS; n++) hand[n] = EMPTY_CARD;
    }
    for (int trick = 1; trick <= 5; trick++) s.SetTrickWinner(1, trick);
    s.SetTrickNumber(6);
    s.SetCurrentPlayer(1);
    s.SetLastEvent(SKAT_LE_NONE, 0, false, false);
    ASSERT_TRUE(s.CanClaimRemainingTricks(1));
    Display().Refresh();
    Headless().m_boxes.Clear();
    int32_t since = -1, until = -1;
    bool allOpen = true;
    m_onFrame = [&] {
        if (!dynamic_cast<SkatFinishEarlyScript*>(Animation())) {
            if (since >= 0 && until < 0) until = GetEngineGameTime();
            return;
        }
        if (since < 0) since = GetEngineGameTime();
        for (int seat = 1; seat < SKAT_NUM_PLAYERS; seat++)
            if (Display().GetPlayer(seat)->GetHandCard(0)->m_nCard == FACE_DOWN_CARD) allOpen = false;
    };
    Table()->GetRoom().CueAdvance(0);
    ASSERT_TRUE(RunUntil([] { return State().GetGameStage() >= SKAT_GS_SCORING && Idle(); }, 5000));
    m_onFrame = nullptr;
    const std::string claim =
        FormatText(GetString("SID_CARD_AICLAIMTRICKS_FORMAT"), {Table()->GetHooks().GetPlayerName(1)});
    bool claimed = false;
    for (const auto& shown : Headless().m_boxes.GetShown()) claimed = claimed || shown.text == claim;
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(allOpen);
    ASSERT_GE(since, 0);
    EXPECT_GE(until - since, 295);
    EXPECT_LE(until - since, 320);
    EXPECT_EQ(s.GetTrickNumber(), SKAT_NUM_TRICKS + 1);
}

// A computer's Kontra goes with its card: with speech and sounds off its words are shown before
// the card leaves the hand.
TEST_F(SkatRoomTest, AComputersKontraIsSaidBeforeItsCardFlies) {
    StartSkat(6, false);
    ASSERT_TRUE(RunUntil(Settled));
    uint8_t& sounds = GetShell()->GetCurrentPlayer()->m_settings.m_bSounds;
    const uint8_t soundsWere = sounds;
    sounds = 0;
    ASSERT_FALSE(Table()->GetHooks().IsSpeechOrSoundOn());
    static const char* const kHands[3] = {"JC AS 10S 7S AH KH QH 9D 8D 7C", "JS AC 10C KC QC 9C 8C AD 10D 7D",
                                          "JH JD KS QS 9S 8S 10H 9H 8H KD"};
    SkatState& s = State();
    skat_test::SetUpPlay(s, 0, 1, SKATCT_GRAND, kHands, "7H QD");
    s.SetCurrentPlayer(1);
    ASSERT_TRUE(s.PlayCard(1, CardOf("AC")));
    s.ApplyMultiplier(2);
    s.SetCurrentPlayer(2);
    ASSERT_TRUE(s.PlayCard(2, CardOf("KS")));
    s.SetLastEvent(SKAT_LE_NONE, 0, false, false);
    Display().Refresh();
    Headless().m_boxes.Clear();
    bool flew = false, saidFirst = false;
    m_onFrame = [&] {
        const SkatCardDisplay* card = Display().GetPlayer(2)->GetHandCard(0);
        if (flew || !card || !card->GetMotion()) return;
        flew = true;
        saidFirst = !Headless().m_boxes.GetShown().empty();
    };
    Table()->GetRoom().RunAnimation(new SkatPlayCardScript(*Table(), 2, CardOf("KS"), nullptr, true));
    ASSERT_TRUE(RunUntil([] { return !dynamic_cast<SkatPlayCardScript*>(Animation()); }, 5000));
    m_onFrame = nullptr;
    EXPECT_TRUE(flew);
    EXPECT_TRUE(saidFirst);
    const std::string kontra =
        FormatText(GetString("SID_SKAT_PLAYERSAYSKONTRA_FORMAT"),
                   {Table()->GetHooks().GetPlayerName(2), GetString("SID_SKAT_KONTRA")});
    bool said = false;
    for (const auto& shown : Headless().m_boxes.GetShown()) said = said || shown.text == kontra;
    EXPECT_TRUE(said);
    sounds = soundsWere;
}

// One line of the key panel as the player reads it: the entries' texts in their order and the
// contract icons drawn among them.
struct KeyLine {
    std::vector<std::string> texts;
    std::vector<int> icons;
    int right = 0;
};

KeyLine ReadKeyLine(SkatKeyDisplay& key, int y) {
    KeyLine line;
    int right = 0;
    for (int n = 0; n < SKAT_KEY_ENTRIES; n++) {
        kivText* text = key.GetKeyText(n);
        if (!text->IsVisible() || text->GetY() != y) continue;
        // Each entry starts where the one before it, icon included, ended.
        EXPECT_GE(text->GetX(), right) << text->GetText();
        right = text->GetX() + text->GetMaxLineWidth();
        line.texts.emplace_back(text->GetText());
        for (int i = 0; i < SKAT_KEY_ENTRIES; i++) {
            kivView* icon = key.GetKeyIcon(i);
            if (icon->IsVisible() && icon->GetX() >= right && icon->GetX() <= right + 6 &&
                icon->GetY() >= y && icon->GetY() <= y + 2) {
                line.icons.push_back(static_cast<int>(icon->GetView() - 3100058));
                right = icon->GetX() + icon->GetWidth();
            }
        }
    }
    line.right = right;
    return line;
}

// The card values' three columns are the string table's texts, one entry a line.
TEST_F(SkatRoomTest, TheCardValueColumnsAreReadFromTheStrings) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    Display().Refresh();
    SkatKeyDisplay& key = *Display().GetKeyDisplay();
    const int xs[3] = {713, 731, 760};
    for (int c = 0; c < 3; c++) {
        kivText* column = key.GetValueColumn(c);
        ASSERT_NE(column, nullptr);
        EXPECT_TRUE(column->IsVisible()) << c;
        EXPECT_EQ(column->GetX(), xs[c]);
        EXPECT_EQ(column->GetY(), 24);
        std::string lines = GetIndexedString("SID_SKAT_CARD_VALUES_COLUMN", c + 1);
        std::replace(lines.begin(), lines.end(), ' ', '\n');
        EXPECT_EQ(std::string(column->GetText()), lines) << c;
    }
    EXPECT_EQ(std::string(key.GetValueColumn(0)->GetText()), "A\n10\nK\nQ\nJ");
    EXPECT_EQ(std::string(key.GetValueColumn(2)->GetText()), "11\n10\n4\n3\n2");
}

TEST_F(SkatRoomTest, TheKeyPanelShowsTheTrumpsOfTheContractAndTheNullValues) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    ASSERT_LT(State().GetGameStage(), SKAT_GS_PLAYING);
    SkatKeyDisplay& key = *Display().GetKeyDisplay();
    const std::vector<std::string> plain = {"A", "-10", "-K", "-Q", "-9", "-8", "-7"};
    const std::vector<std::string> jacks = {"J", "-J", "-J", "-J"};
    std::vector<std::string> suit = jacks;
    suit.insert(suit.end(), plain.begin() + 1, plain.end());
    suit.insert(suit.begin() + 4, "-A");
    const std::vector<int> jackIcons = {SKATCT_CLUBS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_DIAMONDS};
    std::vector<int> heartsIcons = jackIcons;
    heartsIcons.insert(heartsIcons.end(), 7, SKATCT_HEARTS);
    struct KeyCase {
        int sortOrder;
        std::vector<std::string> trumps, plainSuits;
        std::vector<int> trumpIcons;
    };
    const KeyCase cases[] = {
        // Before a contract: the jacks with their suits, then the other trump ranks bare.
        {SKATCT_NONE, suit, plain, jackIcons},
        {SKATCT_GRAND, jacks, plain, jackIcons},
        {SKATCT_HEARTS, suit, plain, heartsIcons},
        {SKATCT_NULL, {GetString("SID_SKAT_NONE")}, {"A", "-K", "-Q", "-J", "-10", "-9", "-8", "-7"}, {}},
        // Back from Null: nothing of it is left behind.
        {SKATCT_GRAND, jacks, plain, jackIcons},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.sortOrder);
        State().SetSortOrder(c.sortOrder);
        Display().Refresh();
        // The first entry of each line clears its title's text.
        for (kivText* title : {key.GetTrumpTitle(), key.GetPlainTitle()}) {
            for (int n = 0; n < key.GetKeyTextCount(); n++)
                if (key.GetKeyText(n)->GetY() == title->GetY()) {
                    EXPECT_GT(key.GetKeyText(n)->GetX(), title->GetX() + title->GetWrappedWidth());
                    break;
                }
        }
        const KeyLine trumps = ReadKeyLine(key, 67);
        const KeyLine plainSuits = ReadKeyLine(key, 81);
        EXPECT_EQ(trumps.texts, c.trumps);
        // The longest line still ends inside the panel's frame, as wide as the contract title.
        EXPECT_LE(trumps.right, key.GetContractTitle()->GetX() + 352);
        EXPECT_EQ(trumps.icons, c.trumpIcons);
        EXPECT_EQ(plainSuits.texts, c.plainSuits);
        EXPECT_TRUE(plainSuits.icons.empty());
        EXPECT_EQ(key.GetKeyTextCount(), static_cast<int>(c.trumps.size() + c.plainSuits.size()));
        EXPECT_EQ(key.GetKeyIconCount(), static_cast<int>(c.trumpIcons.size()));
        // Null lists its four values in a grid, the others the formula with the base values.
        const bool null = c.sortOrder == SKATCT_NULL;
        EXPECT_STREQ(key.GetContractTitle()->GetText(),
                     GetString(null ? "SID_SKAT_CONTRACTVALUE_COLON" : "SID_SKAT_CONTRACTVALUEFORMULA"));
        for (int n = 5; n < SKAT_KEY_VALUES; n++) EXPECT_EQ(key.GetValueText(n)->IsVisible(), null) << n;
    }
    State().SetSortOrder(SKATCT_NULL);
    Display().Refresh();
    // Name and value pairs: Null and Null Hand on the first row, the ouvert pair below.
    struct NullCell {
        const char *name, *value;
        int x, y;
    };
    const NullCell grid[4] = {{"SID_SKAT_NULL_CAP", "23", 264, 20},
                              {"SID_SKAT_NULLHAND_CAP", "35", 364, 20},
                              {"SID_SKAT_NULLOUVERT_CAP", "46", 264, 38},
                              {"SID_SKAT_NULLOUVERTHAND_CAP", "59", 364, 38}};
    for (int cell = 0; cell < 4; cell++) {
        kivText* name = key.GetValueText(2 * cell);
        kivText* value = key.GetValueText(2 * cell + 1);
        EXPECT_STREQ(name->GetText(), GetString(grid[cell].name));
        EXPECT_EQ(name->GetX(), grid[cell].x);
        EXPECT_EQ(name->GetY(), grid[cell].y);
        EXPECT_STREQ(value->GetText(), grid[cell].value);
        EXPECT_EQ(value->GetX(), grid[cell].x + name->GetMaxLineWidth() + 10);
        EXPECT_EQ(value->GetY(), grid[cell].y);
    }
    // Values of the two columns do not run into each other.
    EXPECT_LT(key.GetValueText(1)->GetX() + key.GetValueText(1)->GetMaxLineWidth(), 364);
    EXPECT_LT(key.GetValueText(5)->GetX() + key.GetValueText(5)->GetMaxLineWidth(), 364);
}

TEST_F(SkatRoomTest, TheDeclarerAndTheAuctionHaveNoPartnerADefenderTheOther) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    SkatRoom& room = Table()->GetRoom();
    EXPECT_EQ(room.GetPartnerSeat(0), -1);
    SouthToFollow();
    EXPECT_EQ(room.GetPartnerSeat(1), -1);
    EXPECT_EQ(room.GetPartnerSeat(0), 2);
    EXPECT_EQ(room.GetPartnerSeat(2), 0);
}

// The page's right column: the Ramsch choice, where the Ramsch skat goes, the Durchmarsch box
// and the help, each clear of the others, a frame's title on its top edge included.
TEST_F(SkatRoomTest, TheSettingsPagesRightColumnFramesDoNotOverlap) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    Table()->GetRoom().OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    kivFeature* parts[] = {dialog->GetGroupBox(SettingsDialog::GetControlId(SKAT_OPTION_RAMSCH, -1)),
                           dialog->GetGroupBox(SettingsDialog::GetControlId(SKAT_OPTION_SKAT_TAKEN_BY, -1)),
                           dialog->GetCheckBox(SettingsDialog::GetControlId(SKAT_OPTION_SHOOT_THE_MOON, -1)),
                           dialog->GetGroupBox(SettingsDialog::GetControlId(SKAT_OPTION_HELP, -1))};
    const auto top = [](kivFeature* part) {
        auto* frame = dynamic_cast<kivGroupBox*>(part);
        kivText* title = frame ? frame->GetTitleText() : nullptr;
        return title && frame->HasTitle() ? std::min(part->GetY(), title->GetY()) : part->GetY();
    };
    for (size_t i = 0; i < std::size(parts); i++) {
        ASSERT_NE(parts[i], nullptr) << i;
        for (size_t j = 0; j < i; j++)
            EXPECT_LE(parts[j]->GetY() + parts[j]->GetHeight(), top(parts[i])) << j << " over " << i;
    }
    // The help ends with the options frame beside it.
    kivGroupBox* options = dialog->GetGroupBox(SettingsDialog::GetControlId(SKAT_OPTION_GAME_GROUP, -1));
    ASSERT_NE(options, nullptr);
    EXPECT_LE(parts[3]->GetY() + parts[3]->GetHeight(), options->GetY() + options->GetHeight());
}

TEST_F(SkatRoomTest, DisplayOptionsNeedNoRestartTheRulesAndTheGameLengthDo) {
    StartSkat(0, false);
    ASSERT_TRUE(RunUntil(Dealt));
    SkatRoom& room = Table()->GetRoom();
    State().SetNoGameInProgress(false);
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(room.GetGameLengthChoice(), SKAT_ITEM_6_HANDS);
    // Kontra off: the box of Kontra only after bidding is disabled.
    kivCheckBox* bid18 = dialog->GetCheckBox(SettingsDialog::GetControlId(SKAT_OPTION_KONTRA_BID18, -1));
    ASSERT_NE(bid18, nullptr);
    EXPECT_FALSE(bid18->IsEnabled());
    EXPECT_EQ(dialog->GetDropListSelection(SKAT_OPTION_GAME_LENGTH), SKAT_ITEM_6_HANDS);
    EXPECT_EQ(dialog->GetRadioSelection(SKAT_OPTION_RAMSCH), SKATR_NONE);
    dialog->CheckCheckBox(SKAT_OPTION_SHOW_KEYS);
    dialog->CheckCheckBox(SKAT_OPTION_LEGAL_WINNING);
    EXPECT_FALSE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_TRUE(State().GetShowLegalAndWinning());
    dialog->CheckCheckBox(SKAT_OPTION_KONTRA);
    SkatSettingsControlChanged(dialog, SKAT_OPTION_KONTRA);
    EXPECT_TRUE(bid18->IsEnabled());
    dialog->CheckCheckBox(SKAT_OPTION_KONTRA_BID18);
    EXPECT_TRUE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    // Unchecking Kontra unchecks and disables the other.
    if (kivCheckBox* kontra = dialog->GetCheckBox(SettingsDialog::GetControlId(SKAT_OPTION_KONTRA, -1)))
        kontra->Uncheck();
    SkatSettingsControlChanged(dialog, SKAT_OPTION_KONTRA);
    EXPECT_FALSE(bid18->IsChecked());
    EXPECT_FALSE(bid18->IsEnabled());
    EXPECT_FALSE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    // No Ramsch: the skat receiver and Durchmarsch are off; a Ramsch turns them on and restarts.
    kivCheckBox* moon = dialog->GetCheckBox(SettingsDialog::GetControlId(SKAT_OPTION_SHOOT_THE_MOON, -1));
    ASSERT_NE(moon, nullptr);
    EXPECT_FALSE(moon->IsEnabled());
    dialog->SetRadioSelection(SKAT_OPTION_RAMSCH, SKATR_RAMSCH);
    SkatSettingsControlChanged(dialog, SKAT_OPTION_RAMSCH);
    EXPECT_TRUE(moon->IsEnabled());
    EXPECT_TRUE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    dialog->SetRadioSelection(SKAT_OPTION_RAMSCH, SKATR_NONE);
    SkatSettingsControlChanged(dialog, SKAT_OPTION_RAMSCH);
    EXPECT_FALSE(moon->IsEnabled());
    dialog->SetDropListSelection(SKAT_OPTION_GAME_LENGTH, SKAT_ITEM_500_POINTS);
    EXPECT_TRUE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_EQ(State().GetGameType(), SKAT_GAMETYPE_POINTS);
    EXPECT_EQ(State().GetPointsToWin(), 500);
}

TEST_F(SkatRoomTest, AGameSavedMidTrickRestoresTheSameBytesAndPlayGoesOn) {
    StartSkat(0, true);
    ASSERT_TRUE(RunUntil(
        [] {
            // Saved as the menu saves: once the card has come to rest.
            return Table() && State().GetGameStage() == SKAT_GS_PLAYING && State().GetTrickNumber() == 3 &&
                   State().GetPlayedCard(State().GetLeader(0), 0) != EMPTY_CARD && !State().IsTrickOver() &&
                   !Table()->GetRoom().IsBusy();
        },
        200000))
        << "stage " << State().GetGameStage() << " ramsch " << State().GetRamschStage() << " trick "
        << State().GetTrickNumber() << " current " << State().GetCurrentPlayer() << " busy "
        << Table()->GetRoom().IsBusy() << " event " << (State().GetLastEvent() != nullptr) << " hand "
        << State().GetHandNumber();
    SkatRoom& room = Table()->GetRoom();
    ASSERT_EQ(room.GetSaveStateSize(), 6624);
    std::vector<uint8_t> saved(6624);
    room.SaveState(saved.data());
    ASSERT_TRUE(RunUntil([] { return State().GetTrickNumber() == 5; }, 200000));
    room.RestoreState(saved.data());
    std::vector<uint8_t> again(6624);
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);
    EXPECT_EQ(State().GetTrickNumber(), 3);
    ASSERT_TRUE(RunUntil([] { return State().GetTrickNumber() == 4; }, 200000));
}

// From the all-pass that starts a Ramsch to the Ramsch picture, the stage's start is not what a
// saved game holds: Save is withheld there, and offered again once the picture has shown.
TEST_F(SkatRoomTest, SaveWaitsForTheRamschPictureOfEachRamschHand) {
    struct ForcedRamsch {
        ForcedRamsch() { pApp->GetSettings()->SetBool("SkatForceRamsch", true); }
        ~ForcedRamsch() { pApp->GetSettings()->SetBool("SkatForceRamsch", false); }
    } forced;
    constexpr int32_t kSaveCommand = 100008;
    StartSkat(0, true, SKATR_RAMSCH);
    int due = 0, offeredWhileDue = 0, offeredInPlay = 0;
    m_onFrame = [&] {
        if (!Table() || Table()->GetRoom().HasActiveScript()) return;
        SkatRoom& room = Table()->GetRoom();
        if (Table()->GetGame().IsRamschEffectPending()) {
            due++;
            if (room.IsMenuItemEnabled(kSaveCommand)) offeredWhileDue++;
        } else if (State().GetRamschStage() == RAMSCH_GS_PLAYING && room.IsMenuItemEnabled(kSaveCommand)) {
            offeredInPlay++;
        }
    };
    ASSERT_TRUE(RunUntil([&] { return Table() && State().GetHandNumber() >= 3; }, 600000));
    m_onFrame = nullptr;
    EXPECT_GT(due, 0) << "frames with the Ramsch picture due";
    EXPECT_EQ(offeredWhileDue, 0);
    EXPECT_GT(offeredInPlay, 0);
}

TEST_F(SkatRoomTest, ThreeComputersPlayHandsAtPaceZeroAndSixWithTricksFlying) {
    for (int pace : {0, 6}) {
        if (pace == 6) {
            TearDown();
            SetUp();
        }
        StartSkat(pace, true);
        bool flew = false;
        m_onFrame = [&] {
            if (!Table() || State().GetGameStage() != SKAT_GS_PLAYING) return;
            for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
                SkatCardDisplay* card = Display().GetPlayer(seat)->GetTrickCard();
                if (card && card->GetMotion()) flew = true;
            }
        };
        ASSERT_TRUE(RunUntil([] { return Table() && State().GetHandNumber() >= 3; }, 600000)) << pace;
        m_onFrame = nullptr;
        EXPECT_TRUE(flew) << pace;
    }
}

TEST_F(SkatRoomTest, SlowManyComputerGamesOfEachRamschEndWithoutAHang) {
    for (int ramsch : {SKATR_RAMSCH, SKATR_SCHIEBERAMSCH}) {
        if (ramsch != SKATR_RAMSCH) {
            TearDown();
            SetUp();
        }
        StartSkat(0, true, ramsch);
        int games = 0;
        bool handled = false;
        m_onFrame = [&] {
            if (!Table()) return;
            const bool over = State().GetGameStage() == SKAT_GS_GAME_OVER;
            if (over && !handled) games++;
            handled = over;
        };
        ASSERT_TRUE(RunUntil([&] { return games >= 3; }, 3000000)) << ramsch;
        m_onFrame = nullptr;
    }
}

}  // namespace skatroom_tests
