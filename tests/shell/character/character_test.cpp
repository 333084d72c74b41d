// The seats' figures at a table, driven frame by frame with the built figures and lines: the
// attitude test, speech switched off, a line spoken with the mouth following it, a second
// speaker waiting its turn, the stock faces' blinks, the comment answer and the figures'
// lifetime.
#include "shell/character/character.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/window.h"
#include "shell/character/characterscript.h"
#include "shell/character/plaque.h"
#include "shell/characterfigures.h"
#include "shell/linerequest.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/framestep.h"
#include "tests/support/shell/stubgame.h"

namespace character_tests {

using dravo_test::Headless;

const std::string kProgramDir = DRAVO_PROGRAM_DIR;
const int kProductCharacters[] = {HOLLIS, ELOISE, JONAH, OSWALD, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
constexpr int HEARTS_I_BREAK_HEARTS = 4079;
constexpr int GENERIC_GOOD_RESULT_FOR_ME = 1063;

class TableRoom : public Room {
public:
    int GetSeatX(int seat) override { return seat == 1 ? 20 : seat == 3 ? 672 : 346; }
    int GetSeatY(int seat) override { return seat == 0 ? 470 : seat == 2 ? 20 : 250; }
    int GetPartnerSeat(int seat) override { return m_bPartners ? (seat + 2) % 4 : -1; }
    Character* GetActiveCharacter() override { return m_pActive; }
    bool m_bPartners = false;
    Character* m_pActive = nullptr;
};

class TableGame : public dravo_test::StubGame {
public:
    TableGame() : StubGame("Table") {
        MakeRooms<TableRoom>();
        m_limits = {4, 4, 4, 0, 4, 0, 4};
    }
};

class TableShell : public dravo_test::StubShell<TableGame> {
public:
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return 4; }
    int GetNumCharacters() override { return 14; }
    int GetAICharacterId(int n) override { return n >= 0 && n < 14 ? kProductCharacters[n] : -1; }
    bool HasTalkingFaces() override { return true; }
    int GetPlaqueAnimationDelay() override { return 500; }
};

// Remembers each cue it gets and the game tick of it.
class WaitingScript : public kivScript {
public:
    void ChangeState(int32_t state) override { m_cues.push_back(GetEngineGameTime()); }
    std::vector<int32_t> m_cues;
};

class CharacterTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
        m_shell = new TableShell;
        m_shell->Init();
        ClearArchiveDirectories();
        ClearArchiveNames();
        AddArchiveDirectory(kProgramDir.c_str());
        for (const char* archive :
             {"Dravo Card Games.pod", "Hollis.pod", "Eloise.pod", "Jonah.pod", "Oswald.pod"})
            AddArchiveName(archive);
        m_app.m_poResourceManager->ScanArchives();
        Step();
        m_shell->GoToRoom(0, false);
        Step();
        ASSERT_NE(m_shell->GetCurrentRoom(), nullptr);
    }
    void TearDown() override {
        delete m_shell;
        delete m_app.m_poSoundManager;
        m_app.m_poSoundManager = nullptr;
        ClearArchiveDirectories();
        ClearArchiveNames();
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // Steps of the frame loop, each at the tick it comes due.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) dravo_test::RunToNextStep(m_shell);
    }
    void WithSoundDevice() {
        m_app.m_poSoundManager = new VSoundManager;
        m_app.m_poSoundManager->Activate();
    }
    // Seats by letter: 'h' a human with stock face 0, '-' open, else a computer character
    // ('H'ollis, 'E'loise, 'J'onah, 'O'swald), each with its figure at its place, and its
    // plaque when asked for.
    void Seat(const std::string& seats, bool withPlaques = false) {
        for (size_t i = 0; i < seats.size(); ++i) {
            const int slot = static_cast<int>(i);
            Player* player = m_shell->GetPlayer(slot);
            player->DeleteCharacter();
            const char c = seats[i];
            player->Initialize(slot, c == 'h' ? PLAYER_HUMAN : PLAYER_EMPTY);
            std::snprintf(player->GetGameSettings()->m_szName, 52, "Seat %d", slot);
            if (c == '-') continue;
            const int id = c == 'H' ? HOLLIS : c == 'E' ? ELOISE : c == 'J' ? JONAH : c == 'O' ? OSWALD : -1;
            player->CreateCharacter(id, nullptr, withPlaques, false, false);
        }
    }
    Character* Figure(int slot) { return m_shell->GetPlayer(slot)->m_pCharacter; }
    CharacterScript* Script(int slot) { return Figure(slot)->GetScript(); }
    int State(int slot) { return Script(slot)->GetState(); }
    bool Say(int slot, int situation, int general, double chance, kivScript* cue, int delay = 0) {
        LineRequest request = Shell::MakeLineRequest(slot, situation, general, chance, 1.0);
        return m_shell->SayLine(request, cue, delay, false);
    }

    TableShell* m_shell = nullptr;
};

TEST(CharacterAttitude, ImportanceMovesTheSliderAndTheDrawDecides) {
    const struct {
        int attitude;
        double importance;
        int speaks;  // of the 256 draws
    } cases[] = {
        // At ratio 0 only a draw of 0 speaks.
        {5, 0.5, 129}, {10, 0.5, 256}, {0, 0.5, 1}, {0, 1.0, 256},  {3, 1.0, 256},
        {10, 0.0, 1},  {5, 0.0, 1},    {0, 0.0, 1}, {5, 0.75, 193}, {4, 0.25, 52},
    };
    for (const auto& c : cases) {
        const double ratio = AttitudeRatio(c.attitude, c.importance);
        int speaks = 0;
        for (int draw = 0; draw < 256; ++draw) speaks += PassesAttitudeTest(ratio, draw) ? 1 : 0;
        EXPECT_EQ(speaks, c.speaks) << "attitude " << c.attitude << " importance " << c.importance;
    }
}

TEST_F(CharacterTest, FiguresStandAtTheirSeatsInTheirSidePictures) {
    Seat("HEJO");
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        Character* figure = Figure(slot);
        ASSERT_NE(figure, nullptr);
        EXPECT_FALSE(figure->IsHidden());
        EXPECT_EQ(figure->GetX(), m_shell->GetCurrentRoom()->GetSeatX(slot));
        CharacterPart* portrait = figure->GetPortraitPart();
        EXPECT_EQ(portrait->GetCel(), FIGURE_PORTRAIT_CEL) << "the portrait is the last cel";
        EXPECT_EQ(figure->GetExpressionPart()->GetCel(), MOUTH_REST);
        EXPECT_GT(portrait->GetWidth(), 0) << "the figure's picture is in the archive";
    }
    // Hollis and Jonah have a mirrored picture for the right side; Eloise has none.
    EXPECT_TRUE(Figure(1)->IsOnLeftSide());
    EXPECT_TRUE(Figure(3)->IsOnRightSide());
    EXPECT_EQ(Figure(3)->GetPortraitPart()->GetView(), m_shell->GetCharacterVoiceBase(OSWALD, false));
    EXPECT_EQ(m_shell->GetCharacterVoiceBase(JONAH, false), 2200601);
    EXPECT_EQ(m_shell->GetCharacterVoiceBase(JONAH, true), 2200600);
    EXPECT_EQ(m_shell->GetCharacterVoiceBase(ELOISE, false), 2204600);
    EXPECT_EQ(Character::CountIdleAnimations(HOLLIS), 8);
    EXPECT_EQ(Character::CountIdleAnimations(GENIE), 0);
    EXPECT_EQ(Figure(0)->FindAnimationView("PIE_IN_FACE"), 2200594);
}

TEST_F(CharacterTest, SpeechSwitchedOffCuesTheWaitingScriptAfterTheDelay) {
    Seat("HEJO");
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_bSpeech = 0;
    WaitingScript cue;
    const int asked = GetEngineGameTime();
    EXPECT_TRUE(Say(1, HEARTS_I_BREAK_HEARTS, -1, 0.0, &cue, 20));
    for (int i = 0; i < 30; ++i) {
        Step();
        cue.Doit();
    }
    ASSERT_EQ(cue.m_cues.size(), 1u);
    EXPECT_EQ(cue.m_cues[0], asked + 20);
    EXPECT_FALSE(Figure(1)->IsAboutToTalk());
}

TEST_F(CharacterTest, ALineIsSpokenWithTheMouthFollowingItsCueList) {
    Seat("HEJO");
    WaitingScript cue;
    EXPECT_TRUE(Say(2, HEARTS_I_BREAK_HEARTS, -1, 0.0, &cue, 600));
    EXPECT_EQ(Script(2)->GetNextState(), CS_WAIT_TO_SPEAK);
    const int line = Script(2)->m_nLineNumber;
    int cid = -1, situation = -1, index = -1;
    CharacterLines::SplitLineResource(line, &cid, &situation, &index);
    EXPECT_EQ(cid, JONAH);
    EXPECT_EQ(situation, HEARTS_I_BREAK_HEARTS);
    const CueList cues = Script(2)->m_cues;
    ASSERT_GT(cues.PairCount(), 2);

    // Without a sound device the mouth follows the wall clock from the speech start.
    std::set<int> mouths;
    int steps = 0, inStep = 0, talking = 0;
    int64_t start = -1;
    int32_t firstTalking = -1, lastTalking = -1;
    while (cue.m_cues.empty() && steps < 1000) {
        Step();
        cue.Doit();
        ++steps;
        if (!Figure(2)->IsTalking()) continue;
        ++talking;
        if (start < 0) start = Figure(2)->m_nSpeechStart;
        if (firstTalking < 0) firstTalking = GetEngineGameTime();
        lastTalking = GetEngineGameTime();
        const int cel = Figure(2)->GetExpressionPart()->GetCel();
        mouths.insert(cel);
        const int ticks = ElapsedTicks(static_cast<int64_t>(RoomClockMs()) - start);
        // The mouth may trail the sound by a few ticks before it skips ahead.
        for (int slack = -kLipSyncSkipLag; slack <= 2; ++slack)
            if (cues.MouthAt(ticks + slack) == cel) {
                ++inStep;
                break;
            }
    }
    ASSERT_EQ(cue.m_cues.size(), 1u) << "the waiting script is cued when the line ends";
    EXPECT_EQ(Figure(2)->GetExpressionPart()->GetCel(), MOUTH_REST) << "the mouth closes";
    EXPECT_GE(mouths.size(), 3u) << "the mouth moves";
    const int talkingTicks = lastTalking - firstTalking + 1;
    EXPECT_GE(talkingTicks, cues.TotalTicks() - 2);
    EXPECT_LE(talkingTicks, cues.TotalTicks() + 6);
    EXPECT_GE(inStep * 10, talking * 9) << "the mouth shows the cel the cue list has at that time";
    Step(2);
    EXPECT_FALSE(Figure(2)->IsAboutToTalk());
}

TEST_F(CharacterTest, WithASoundDeviceTheLineEndsWithItsSound) {
    WithSoundDevice();
    Seat("HEJO");
    WaitingScript cue;
    EXPECT_TRUE(Say(1, HEARTS_I_BREAK_HEARTS, -1, 0.0, &cue, 600));
    const int total = Script(1)->m_cues.TotalTicks();
    int talking = 0;
    bool heard = false;
    for (int frames = 0; cue.m_cues.empty() && frames < 1000; ++frames) {
        Step();
        cue.Doit();
        if (Figure(1)->IsTalking()) ++talking;
        heard = heard || (Figure(1)->m_pSpeechSound && m_shell->IsResourcePlaying(Figure(1)->m_pSpeechSound));
    }
    EXPECT_TRUE(heard) << "the speech plays on the speech channel";
    ASSERT_EQ(cue.m_cues.size(), 1u);
    EXPECT_NEAR(talking, total, 6);
}

TEST_F(CharacterTest, ASecondSpeakerWaitsUntilTheFirstHasFinished) {
    Seat("HEJO");
    WaitingScript first, second;
    EXPECT_TRUE(Say(1, HEARTS_I_BREAK_HEARTS, -1, 0.0, &first, 600));
    Step(3);
    ASSERT_TRUE(Figure(1)->IsTalking());
    EXPECT_TRUE(Say(3, HEARTS_I_BREAK_HEARTS, -1, 0.0, &second, 600));
    int waited = 0;
    while (first.m_cues.empty() && waited < 1000) {
        Step();
        first.Doit();
        second.Doit();
        ++waited;
        if (first.m_cues.empty()) {
            ASSERT_FALSE(Figure(3)->IsTalking()) << "one character speaks at a time";
            if (waited > 2) {
                EXPECT_EQ(State(3), CS_WAIT_TO_SPEAK);
            }
        }
    }
    ASSERT_EQ(first.m_cues.size(), 1u);
    Step(3);
    EXPECT_TRUE(Figure(3)->IsTalking()) << "the second starts once the first is done";
    EXPECT_TRUE(second.m_cues.empty());
}

TEST_F(CharacterTest, TheGeneralSituationWhenChanceSaysSoOrAlone) {
    Seat("HEJO");
    // Chance 1.0 with both given, and a general situation alone whatever the chance.
    for (double chance : {1.0, 0.0}) {
        const int specific = chance == 1.0 ? HEARTS_I_BREAK_HEARTS : -1;
        for (int i = 0; i < 6; ++i) {
            Figure(1)->StopSpeaking(false);
            EXPECT_TRUE(Say(1, specific, GENERIC_GOOD_RESULT_FOR_ME, chance, nullptr));
            EXPECT_EQ(Script(1)->m_nLineNumber / 100 % 10000, GENERIC_GOOD_RESULT_FOR_ME);
        }
    }
    // Chance 0 with both: the specific one.
    Figure(1)->StopSpeaking(false);
    EXPECT_TRUE(Say(1, HEARTS_I_BREAK_HEARTS, GENERIC_GOOD_RESULT_FOR_ME, 0.0, nullptr));
    EXPECT_EQ(Script(1)->m_nLineNumber / 100 % 10000, HEARTS_I_BREAK_HEARTS);
}

TEST_F(CharacterTest, AReplyGoesToAnotherComputerSeatThatIsNotAPartner) {
    TableRoom* room = dynamic_cast<TableRoom*>(m_shell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    // Seat 1 hands the reply on: never to itself or the human, so always to seat 3; not to
    // a character without a line for it (a backgammon remark).
    Seat("hH-E");
    EXPECT_FALSE(Figure(1)->DoLipSyncCharacterToCharacter(3000, nullptr, 0));
    auto willSpeak = [&](int slot) { return Script(slot)->GetNextState() == CS_WAIT_TO_SPEAK; };
    int toSeat3 = 0;
    for (int i = 0; i < 12; ++i) {
        Figure(1)->StopSpeaking(false);
        Figure(3)->StopSpeaking(false);
        ASSERT_TRUE(Figure(1)->DoLipSyncCharacterToCharacter(GENERIC_GOOD_RESULT_FOR_ME, nullptr, 0));
        // The answer may itself be answered (one time in four), by seat 1 again.
        EXPECT_NE(willSpeak(1), willSpeak(3)) << "one of the two speaks";
        toSeat3 += willSpeak(3) ? 1 : 0;
    }
    EXPECT_GE(toSeat3, 6);
    // With seat 3 its partner, or no other computer, there is no one to hand it to.
    room->m_bPartners = true;
    EXPECT_FALSE(Figure(1)->DoLipSyncCharacterToCharacter(GENERIC_GOOD_RESULT_FOR_ME, nullptr, 0));
    room->m_bPartners = false;
    Seat("hH--");
    EXPECT_FALSE(Figure(1)->DoLipSyncCharacterToCharacter(GENERIC_GOOD_RESULT_FOR_ME, nullptr, 0));
    EXPECT_FALSE(Figure(1)->DoLipSyncCharacterToCharacter(-1, nullptr, 0));
}

TEST_F(CharacterTest, BlinksIdleAnimationsAndAReactionWithItsAnswer) {
    Seat("HEJO");
    Character* hollis = Figure(0);
    const int side = hollis->GetSidePicture();
    WaitingScript cue;
    hollis->Blink(1, &cue);
    std::set<int> cels;
    for (int i = 0; i < 200 && cue.m_cues.empty(); ++i) {
        Step();
        cue.Doit();
        if (hollis->IsBlinking()) cels.insert(hollis->GetExpressionPart()->GetCel());
    }
    ASSERT_EQ(cue.m_cues.size(), 1u) << "the blink ends and cues";
    EXPECT_TRUE(*cels.rbegin() >= BLINK_LOWERED) << "the eyes close";

    // An idle animation plays on the portrait and gives the figure back.
    int view = 0, variants = 0;
    ASSERT_TRUE(hollis->FindAnimation("YAWN", &view, &variants));
    WaitingScript animation;
    hollis->PlayAnimation(view, variants - 1, &animation, -1, 0);
    bool shown = false;
    for (int i = 0; i < 600 && animation.m_cues.empty(); ++i) {
        Step();
        animation.Doit();
        shown = shown || (hollis->IsAnimating() && hollis->GetPortraitPart()->GetView() / 10 == view / 10);
    }
    EXPECT_TRUE(shown);
    ASSERT_EQ(animation.m_cues.size(), 1u);
    EXPECT_EQ(hollis->GetPortraitPart()->GetView(), side);

    // A reaction with an answer: after the blow the character speaks a line of its own.
    hollis->PlayReaction(nullptr, true);
    bool answered = false;
    for (int i = 0; i < 600 && !answered; ++i) {
        Step();
        answered = hollis->IsTalking();
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(Script(0)->m_nLineNumber / 100 % 10000, GENERIC_RESPOND_TO_USER_HATE_ME);
}

// What a figure's pictures (portrait, face and plaque) show, and where.
constexpr int kLookParts = 3;
struct FigureLook {
    int view[kLookParts], cel[kLookParts];
    bool visible[kLookParts];
    Rect rect[kLookParts];
    bool Same(const FigureLook& o, int i) const {
        return view[i] == o.view[i] && cel[i] == o.cel[i] && visible[i] == o.visible[i] &&
               rect[i] == o.rect[i];
    }
};

FigureLook LookOf(Character* figure) {
    FigureLook look{};
    kivView* parts[kLookParts] = {figure->GetPortraitPart(), figure->GetExpressionPart(),
                                  figure->GetPlaque()};
    for (int i = 0; i < kLookParts; ++i) {
        if (!parts[i]) continue;
        look.view[i] = parts[i]->GetView();
        look.cel[i] = parts[i]->GetCel();
        look.visible[i] = parts[i]->IsVisible();
        look.rect[i] = parts[i]->GetRect();
    }
    return look;
}

std::vector<uint32_t> PixelsOf(const FrameBuffer& frame) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        pixels.insert(pixels.end(), frame.GetPixelRow(y), frame.GetPixelRow(y) + frame.GetWidth());
    return pixels;
}

// Waiting at the table, the figures wake to blink and look about and the active seat's plaque
// flashes. A wake-up that changes no picture draws and presents nothing; one that does draws no
// more than the rectangles of the pictures that changed (a blink only its face, a flash only its
// plaque), and leaves the screen as drawing it whole would.
TEST_F(CharacterTest, IdleWakeUpsDrawOnlyThePicturesThatChange) {
    Seat("hHEJ", true);
    static_cast<TableRoom*>(m_shell->GetCurrentRoom())->m_pActive = Figure(1);
    VWindow* window = m_shell->GetMainPlane()->GetWindow();
    window->Show();
    Step(5);
    const FrameBuffer& frame = *window->GetFrameBuffer();
    int quietWakeUps = 0, blinkFrames = 0, flashFrames = 0;
    // Each wake-up has work: a picture changes or a figure's script moves on. A blink's frames and
    // a flash ask for their own next steps, with no step after them, no heartbeat and no wake a
    // tick before a flash's time.
    int idleWakeUps = 0;
    for (int step = 0; step < 400; ++step) {
        FigureLook before[4];
        int32_t scriptBefore[4][2];
        for (int slot = 0; slot < 4; ++slot) {
            before[slot] = LookOf(Figure(slot));
            scriptBefore[slot][0] = Script(slot)->GetState();
            scriptBefore[slot][1] = Script(slot)->GetTimer();
        }
        const uint32_t drawnBefore = g_nPresentedArea;
        Step();
        const int64_t drawn = int64_t(g_nPresentedArea - drawnBefore);
        // The area that may be drawn again: each changed picture's, where it was and is.
        int64_t changedArea = 0;
        bool onlyFaces = true, onlyPlaques = true;
        for (int slot = 0; slot < 4; ++slot) {
            const FigureLook after = LookOf(Figure(slot));
            for (int i = 0; i < kLookParts; ++i) {
                if (after.Same(before[slot], i)) continue;
                onlyFaces = onlyFaces && i == 1;
                onlyPlaques = onlyPlaques && i == 2;
                Rect r;
                UnionRect(r, before[slot].rect[i], after.rect[i]);
                changedArea += int64_t(r.Width()) * r.Height();
            }
        }
        if (changedArea == 0) {
            EXPECT_EQ(drawn, 0) << "step " << step << ": nothing changed, yet pixels were drawn";
            ++quietWakeUps;
            bool scriptMoved = false;
            for (int slot = 0; slot < 4; ++slot)
                scriptMoved = scriptMoved || Script(slot)->GetState() != scriptBefore[slot][0] ||
                              Script(slot)->GetTimer() != scriptBefore[slot][1];
            if (!scriptMoved) ++idleWakeUps;
            continue;
        }
        if (onlyFaces) ++blinkFrames;
        if (onlyPlaques) ++flashFrames;
        EXPECT_LE(drawn, changedArea) << "step " << step << ": more drawn than the pictures that changed";
        // The first few blinks and flashes: the screen is what drawing it whole gives.
        if ((onlyFaces && blinkFrames <= 3) || (onlyPlaques && flashFrames <= 3)) {
            const std::vector<uint32_t> shown = PixelsOf(frame);
            window->InvalidateAll();
            window->FlushDirtyRects();
            EXPECT_TRUE(PixelsOf(frame) == shown) << "step " << step << ": not what a whole redraw gives";
        }
    }
    EXPECT_GE(quietWakeUps, 20) << "the figures' scripts wake between blinks";
    EXPECT_EQ(idleWakeUps, 0) << "wake-ups that found nothing to do";
    EXPECT_GE(blinkFrames, 10) << "the faces blink";
    EXPECT_GE(flashFrames, 4) << "the active seat's plaque flashes";
}

TEST_F(CharacterTest, StockFacesBlinkFromTheirOwnListsAndSomeNever) {
    // clang-format off
    const struct {
        int picture;
        std::set<int> pairCounts;
    } cases[] = {
        {1012016, {0}}, {1012012, {0}}, {1012025, {0}}, {1012027, {0}},
        {1012038, {8}}, {1012041, {1, 3}}, {1012049, {3, 4}}, {1012050, {3, 6}}, {1012001, {3}},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            CueList list;
            ChooseStockFaceBlink(c.picture, list);
            seen.insert(list.PairCount());
        }
        EXPECT_EQ(seen, c.pairCounts) << c.picture;
    }

    // A seated stock face whose picture does not blink goes round its script without a cel.
    int face = -1;
    for (int n = 0; n < m_shell->GetNumFaces(); ++n)
        if (m_shell->GetPremadeFace(n).nFace == 1012016) face = n;
    ASSERT_GE(face, 0);
    Seat("hE--");
    m_shell->GetPlayer(0)->GetGameSettings()->m_nStockFace = face;
    Figure(0)->Show(true, 0);
    ASSERT_EQ(Figure(0)->GetExpressionPart()->GetView(), 1012016);
    int blinkRounds = 0;
    for (int i = 0; i < 2000; ++i) {
        Step();
        if (State(0) == CS_STOCK_BLINK) {
            ++blinkRounds;
            EXPECT_EQ(Script(0)->m_cues.PairCount(), 0);
        }
        ASSERT_NE(State(0), CS_BLINK_FRAMES);
    }
    EXPECT_GE(blinkRounds, 3) << "the script still comes round to the blink";
}

TEST_F(CharacterTest, AnswersToACommentSeriesComeFromAnyComputerSeat) {
    // Seat 1 open between the human and the two computers: only 2 and 3 can answer.
    Seat("h-HE");
    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) drawn[ChooseCommentResponder()]++;
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[2], 150);
    EXPECT_GT(drawn[3], 150);
    Seat("h---");
    EXPECT_EQ(ChooseCommentResponder(), -1);
}

TEST_F(CharacterTest, CommentSeriesCountsAndRestarts) {
    Seat("hH--");
    Character* figure = Figure(1);
    figure->ResetCommentCount();
    EXPECT_GE(figure->m_nCommentLimit, 2);
    EXPECT_LE(figure->m_nCommentLimit, 4);
    figure->CountComment(true);
    figure->CountComment(true);
    EXPECT_EQ(figure->GetCommentCount(), 2);
    figure->CountComment(false);
    EXPECT_EQ(figure->GetCommentCount(), 0) << "a comment of the other kind restarts the series";
    figure->CountComment(false);
    EXPECT_EQ(figure->GetCommentCount(), 1);
}

TEST_F(CharacterTest, ClickingATalkingPortraitStopsTheLineAndCuesAtOnce) {
    Seat("HEJO");
    WaitingScript cue;
    EXPECT_TRUE(Say(2, HEARTS_I_BREAK_HEARTS, -1, 0.0, &cue, 600));
    Step(5);
    ASSERT_TRUE(Figure(2)->IsTalking());
    CharacterPart* portrait = Figure(2)->GetPortraitPart();
    kivEvent click;
    click.m_nType = EVENT_MOUSE_DOWN;
    click.m_nModifiers = MOD_LEFT_BUTTON;
    click.m_nX = portrait->GetX() + 50;
    click.m_nY = portrait->GetY() + 40;
    // A revenge button's press passes through without stopping the line.
    click.m_bClaimed = true;
    click.m_nKey = 'r';
    portrait->HandleEvent(click);
    Step();
    EXPECT_TRUE(Figure(2)->IsTalking());
    click.m_bClaimed = false;
    click.m_nKey = 0;
    portrait->HandleEvent(click);
    Step();
    cue.Doit();
    EXPECT_EQ(cue.m_cues.size(), 1u);
    EXPECT_FALSE(Figure(2)->IsTalking());
}

TEST_F(CharacterTest, LeavingTheTableDeletesTheFigures) {
    Seat("HEJO");
    Say(1, HEARTS_I_BREAK_HEARTS, -1, 0.0, nullptr);
    Step(5);
    m_shell->ReleaseComputerPlayers();
    for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot) {
        EXPECT_EQ(m_shell->GetPlayer(slot)->m_pCharacter, nullptr);
        EXPECT_TRUE(m_shell->GetPlayer(slot)->IsEmpty());
    }
    Step(5);
}

}  // namespace character_tests
