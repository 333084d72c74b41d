// The win celebrations run with a fast clock: every variant plays to its end, takes down what
// it made and cues its caller; with the program's pictures every sprite a scene makes has its
// picture. Animations off, a press during a scene, a replay, the random pick and the name.
#include "shell/winanimation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "tests/shell/shellscene.h"

namespace winanimation_tests {

using shellscene::ShellSceneTest;

// The game's script waiting for the celebration: counts its cues.
class CallerScript : public kivScript {
public:
    void HandleState() override {
        if (m_nState == 5) ++m_nCues;
    }
    int m_nCues = 0;
};

class WinRoom : public Room {
public:
    WinRoom() {
        m_poCaller = new CallerScript;
        SetScript(m_poCaller);
    }
    CallerScript* m_poCaller;
};

struct RunResult {
    int steps = 0;
    int actorsSeen = 0;
    int actorsWithoutPicture = 0;
    bool nameShown = false;
};

class WinAnimationTest : public ShellSceneTest {
protected:
    // Steps until the caller is cued (or the limit), noting what the scene showed.
    RunResult RunToEnd(WinRoom& room, int limit = 20000) {
        RunResult r;
        std::set<const void*> seen;
        room.m_poCaller->SetNextState(5);
        while (room.m_poCaller->m_nCues == 0 && r.steps < limit) {
            Step(room);
            ++r.steps;
            WinAnimation* a = room.GetWinAnimation();
            if (!a || !a->IsRunning()) continue;
            if (a->GetNameText() && a->GetNameText()->IsVisible()) r.nameShown = true;
            for (int i = 0; i < kWinAnimationActors; ++i) {
                kivActor* actor = a->GetActor(i);
                if (!actor || !seen.insert(actor).second) continue;
                ++r.actorsSeen;
                if (!actor->GetSprite()) ++r.actorsWithoutPicture;
            }
        }
        return r;
    }
};

TEST_F(WinAnimationTest, EveryVariantRunsToItsEndAndCuesItsCaller) {
    const bool pictures = UseBuiltPictures();
    m_shell->AddPlayer("Valentina");
    // The sprites each scene makes (variant 13: 12 risers, 12 sparks, 3 fallers).
    const int made[kWinAnimationVariants] = {0, 0, 0, 1, 1, 2, 10, 4, 4, 5, 7, 2, 9, 27};
    for (int variant = 0; variant < kWinAnimationVariants; ++variant) {
        WinRoom room;
        Step(room);
        room.PlayWinAnimation(room.m_poCaller, 0, variant);
        WinAnimation* a = room.GetWinAnimation();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->IsRunning());
        EXPECT_EQ(a->GetVariant(), variant);
        EXPECT_EQ(a->GetView(), GetWinAnimationVariant(variant).view);
        if (pictures) {
            EXPECT_NE(a->GetSprite(), nullptr) << variant;
        }
        const RunResult r = RunToEnd(room);
        EXPECT_EQ(room.m_poCaller->m_nCues, 1) << "variant " << variant << " after " << r.steps << " steps";
        EXPECT_FALSE(a->IsRunning()) << variant;
        EXPECT_FALSE(a->IsVisible()) << variant;
        EXPECT_EQ(a->GetScript(), nullptr) << variant;
        EXPECT_EQ(a->GetCaller(), nullptr) << variant;
        EXPECT_EQ(a->GetNameText(), nullptr) << variant;
        for (int i = 0; i < kWinAnimationActors; ++i) EXPECT_EQ(a->GetActor(i), nullptr) << variant;
        EXPECT_EQ(r.actorsSeen, made[variant]) << variant;
        EXPECT_EQ(r.nameShown, variant == 1 || variant == 2) << variant;
        if (pictures) {
            EXPECT_EQ(r.actorsWithoutPicture, 0) << variant;
            // Real pictures take their time: no scene is over in a blink or runs for a minute.
            EXPECT_GT(r.steps, 60) << variant;
            EXPECT_LT(r.steps, 3600) << variant;
        }
        // Only the main actor is left on the plane.
        int others = 0;
        for (int i = 0; i < m_main->GetCast().Size(); ++i) {
            kivObject* feature = m_main->GetCast().At(i);
            if (feature != a && feature != m_main->GetBackground()) ++others;
        }
        EXPECT_EQ(others, 0) << variant;
    }
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(WinAnimationTest, NameOfTheWinningSeat) {
    m_shell->AddPlayer("Valentina");
    m_shell->AddPlayer("A rather long name that will not fit");
    WinRoom room;
    Step(room);
    room.PlayWinAnimation(room.m_poCaller, 1, 2);
    WinAnimation* a = room.GetWinAnimation();
    EXPECT_EQ(a->GetWinnerName(), "A rather long name that will not fit");
    ASSERT_NE(a->GetNameText(), nullptr);
    EXPECT_TRUE(a->GetNameText()->IsVisible());
    EXPECT_EQ(a->GetNameText()->GetRect(), Rect(338, 412, 468, 427));
    EXPECT_EQ(a->GetNameText()->GetAlignment(), ALIGN_HCENTER | ALIGN_VCENTER);
    // Variant 1 shows the name only after its picture has played.
    room.StopWinAnimation(false);
    room.PlayWinAnimation(room.m_poCaller, 0, 1);
    EXPECT_EQ(a->GetWinnerName(), "Valentina");
    EXPECT_STREQ(a->GetNameText()->GetText(), "Valentina");
    EXPECT_FALSE(a->GetNameText()->IsVisible());
    EXPECT_TRUE(a->IsVisible());
    // A seat without a player: no name.
    room.StopWinAnimation(false);
    room.PlayWinAnimation(room.m_poCaller, 7, 1);
    EXPECT_EQ(a->GetWinnerName(), "");
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(WinAnimationTest, AnimationsOffCueTheCallerAtOnce) {
    Player* player = m_shell->AddPlayer("Valentina");
    player->m_settings.m_bAnimations = 0;
    WinRoom room;
    Step(room);
    room.PlayWinAnimation(room.m_poCaller, 0, 3);
    EXPECT_EQ(room.GetWinAnimation(), nullptr);
    const RunResult r = RunToEnd(room, 5);
    EXPECT_EQ(room.m_poCaller->m_nCues, 1);
    EXPECT_LE(r.steps, 2);
    // A caller of null (the debug menu) is allowed.
    room.PlayWinAnimation(nullptr, 0, 3);
    EXPECT_EQ(room.GetWinAnimation(), nullptr);
}

TEST_F(WinAnimationTest, PressEndsTheSceneAndTheNextWinStartsAfresh) {
    m_shell->AddPlayer("Valentina");
    WinRoom room;
    Step(room);
    room.PlayWinAnimation(room.m_poCaller, 0, 6);
    for (int i = 0; i < 40; ++i) Step(room);
    ASSERT_NE(room.GetWinAnimation()->GetActor(8), nullptr);
    kivEvent press;
    press.m_nType = EVENT_MOUSE_DOWN;
    press.m_nModifiers = MOD_LEFT_BUTTON;
    press.m_nX = 400;
    press.m_nY = 300;
    press.m_pPlane = m_main;
    room.HandleEvent(press);
    EXPECT_EQ(room.GetWinAnimation(), nullptr);
    room.m_poCaller->SetNextState(5);
    Step(room);
    EXPECT_EQ(room.m_poCaller->m_nCues, 1);
    EXPECT_EQ(m_main->GetCast().Size(), 0);

    // A second win, and a third over it while it runs: the one over it cues the first caller.
    room.PlayWinAnimation(room.m_poCaller, 0, 10);
    WinAnimation* a = room.GetWinAnimation();
    for (int i = 0; i < 30; ++i) Step(room);
    CallerScript other;
    room.PlayWinAnimation(&other, 0, 7);
    EXPECT_EQ(room.GetWinAnimation(), a);
    EXPECT_EQ(a->GetVariant(), 7);
    EXPECT_EQ(a->GetCaller(), &other);
    EXPECT_EQ(a->GetActor(kWinAnimationActors - 1), nullptr);
    room.m_poCaller->SetNextState(5);
    Step(room);
    EXPECT_EQ(room.m_poCaller->m_nCues, 2);
    room.StopWinAnimation(true);
    EXPECT_EQ(room.GetWinAnimation(), nullptr);
}

TEST_F(WinAnimationTest, RandomVariantIsOneOfTheFourteenAndRepeatsFromTheSeed) {
    m_shell->AddPlayer("Valentina");
    std::set<int> picked;
    std::vector<int> first;
    for (int round = 0; round < 2; ++round) {
        pApp->GetRandom()->SetSeed(777);
        std::vector<int> variants;
        WinRoom room;
        for (int i = 0; i < 40; ++i) {
            room.PlayWinAnimation(nullptr, 0, -1);
            const int v = room.GetWinAnimation()->GetVariant();
            EXPECT_GE(v, 0);
            EXPECT_LT(v, kWinAnimationVariants);
            picked.insert(v);
            variants.push_back(v);
            room.StopWinAnimation(false);
        }
        if (round == 0)
            first = variants;
        else
            EXPECT_EQ(variants, first);
    }
    EXPECT_GT(picked.size(), 5u);
}

}  // namespace winanimation_tests
