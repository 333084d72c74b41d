// Curve motions stepped tick by tick: an ellipse round the target and Hermite paths, with
// positions worked out by hand from the curve formulas.
#include "kivlib/kivmotion.h"

#include <utility>
#include <vector>

#include "kivlib/kivscript.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivmotion_tests {

using P = std::pair<int, int>;
using Ps = std::vector<P>;

class CueCounter : public kivScript {
public:
    void HandleState() override { ++m_nCues; }
    int m_nCues = 0;
};

// An ellipse round (x, y) whose radius is fixed or shrinks to nothing as t goes from 0 to 1.
class EllipseMotion : public kivMotionTo {
public:
    EllipseMotion(kivScript* caller, int x, int y, float radius, bool shrink, float increment, float scale)
        : kivMotionTo(caller, x, y, false), m_fRadius(radius), m_bShrink(shrink) {
        m_fIncrement = increment;
        m_fScale = scale;
    }
    void Doit() override { StepEllipse(); }

protected:
    float GetRadius() override { return m_bShrink ? m_fRadius * (1 - m_fT) : m_fRadius; }

private:
    float m_fRadius;
    bool m_bShrink;
};

class PathMotion : public kivMotionTo {
public:
    PathMotion(kivScript* caller, P target, const std::vector<PathPoint>& path, float increment, bool toEnd)
        : kivMotionTo(caller, target.first, target.second, false), m_bToEnd(toEnd) {
        m_poPath = path.data();
        m_nPathLength = static_cast<int32_t>(path.size());
        m_fIncrement = increment;
    }
    void Doit() override {
        if (m_bToEnd)
            StepHermitePathToEnd();
        else
            StepHermitePath();
    }

private:
    bool m_bToEnd;
};

class CurveMotionTest : public scenefix::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_plane = MainPlane();
        AddSprite(300, scenefix::SolidSprite({1}, 8, 8));
        Tick(1000);
        m_caller.Init(nullptr);
        m_caller.Doit();
        m_caller.SetNextState(1);
        m_caller.m_nCues = 0;
    }
    kivActor* Actor(int interval) {
        auto* actor = NewView<kivActor>(m_plane, 300, 0, 0);
        actor->SetStepInterval(interval);
        return actor;
    }
    void Advance() {
        Tick(m_shell->GetGameTime() + 1);
        m_caller.Doit();
        m_plane->Doit();
    }
    static P Pos(kivActor* actor) { return {actor->GetX(), actor->GetY()}; }
    // The actor's position after each step, up to `limit` steps; checks that nothing moves
    // between steps.
    Ps Run(kivActor* actor, int limit = 40) {
        Ps seen;
        int interval = actor->GetStepInterval();
        for (int step = 0; step < limit && actor->GetMotion(); ++step) {
            P before = Pos(actor);
            for (int i = 1; i < interval; ++i) {
                Advance();
                EXPECT_EQ(Pos(actor), before) << "moved early at step " << step + 1;
            }
            Advance();
            seen.push_back(Pos(actor));
        }
        return seen;
    }
    // True when the caller was cued once since `before` (it advances a tick after the cue).
    bool CuedOnce(int before) {
        Advance();
        return m_caller.m_nCues == before + 1;
    }

    kivPlane* m_plane = nullptr;
    CueCounter m_caller;
};

// Angle 6.28 t, x = 100 + cos × 2 × r, y = 80 + sin × r with r = 60 (1 - t), t in eighths.
TEST_F(CurveMotionTest, EllipseSpiralsIntoItsCentre) {
    kivActor* actor = Actor(4);
    actor->SetMotion(new EllipseMotion(&m_caller, 100, 80, 60, true, 0.125f, 2));
    Ps seen = Run(actor);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], P(174, 117));  // t 1/8: 100 + 0.7074 × 105, 80 + 0.7068 × 52.5
    EXPECT_EQ(seen[2], P(47, 106));   // t 3/8: 100 - 0.7071 × 75, 80 + 0.7081 × 37.5
    EXPECT_EQ(seen[3], P(40, 80));    // t 1/2: 100 - 1.0000 × 60, 80 + 0.0016 × 30
    EXPECT_EQ(seen[4], P(68, 64));    // t 5/8: 100 - 0.7084 × 45, 80 - 0.7057 × 22.5
    EXPECT_EQ(seen[6], P(110, 74));   // t 7/8: 100 + 0.7051 × 15, 80 - 0.7091 × 7.5
    EXPECT_EQ(seen[7], P(100, 80));
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_TRUE(CuedOnce(0));

    // Without an interval the first step goes to the end of the curve: t = 1, radius 0.
    actor->SetStepInterval(0);
    actor->SetPosition(0, 0);
    actor->SetMotion(new EllipseMotion(&m_caller, 100, 80, 60, true, 0.125f, 2));
    EXPECT_EQ(Run(actor), Ps({{100, 80}}));
    EXPECT_TRUE(CuedOnce(1));
}

// A fixed radius in sixteenths of a turn: arrival needs both offsets at most 4 pixels.
TEST_F(CurveMotionTest, EllipseArrivesWithinFourPixels) {
    struct Case {
        float radius;
        Ps seen;  // positions until arrival, or the first three when it never arrives
    } cases[] = {
        {4, Ps({{20, 20}})},                      // offsets never above 4
        {5, Ps({{24, 21}, {20, 20}})},            // step 1: x offset 4.62; step 2: 3.54, 3.53
        {6, Ps({{25, 22}, {24, 24}, {22, 25}})},  // offsets never both at most 4
    };
    for (const Case& c : cases) {
        kivActor* actor = Actor(4);
        int cues = m_caller.m_nCues;
        actor->SetMotion(new EllipseMotion(&m_caller, 20, 20, c.radius, false, 1.0f / 16, 1));
        bool arrives = c.radius < 6;
        EXPECT_EQ(Run(actor, arrives ? 40 : 3), c.seen) << "radius " << c.radius;
        if (arrives) {
            EXPECT_EQ(actor->GetMotion(), nullptr) << "radius " << c.radius;
            EXPECT_TRUE(CuedOnce(cues)) << "radius " << c.radius;
        } else {
            Run(actor, 16);  // a whole turn
            EXPECT_NE(actor->GetMotion(), nullptr);
        }
        delete actor;
    }
}

// Two segments: an arch from (0, 0) to (100, 0) with tangents (0, 100) and (0, -100), then an
// eased rise to (100, 100) with no tangents. In quarters of t the arch passes (15.6, 18.75),
// (50, 25), (84.4, 18.75); one quarter past its end it is at (78.1, -31.25). The rise passes
// y = 15.6, 50, 84.4, and 78.1 one quarter past its end.
TEST_F(CurveMotionTest, HermitePathsFollowTheirSegments) {
    const std::vector<kivMotion::PathPoint> path = {
        {0, 0}, {100, 0}, {0, 100}, {0, -100}, {100, 0}, {100, 100}, {0, 0}, {0, 0},
    };
    const Ps arch = {{15, 18}, {50, 25}, {84, 18}, {100, 0}};
    const Ps rise = {{100, 15}, {100, 50}, {100, 84}};
    auto join = [](std::initializer_list<Ps> parts) {
        Ps all;
        for (const Ps& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* name;
        bool toEnd;
        int interval;
        P target;
        Ps seen;
    } cases[] = {
        // The plain path goes one step past each segment's end, truncating toward zero.
        {"path", false, 4, {100, 100}, join({arch, {{78, -31}}, rise, {{100, 100}}})},
        {"path, arrives mid-way", false, 4, {100, 0}, arch},
        {"path, within 4", false, 4, {100, 104}, join({arch, {{78, -31}}, rise, {{100, 104}}})},
        // Never within 4: it stops when the path runs out, on the target.
        {"path, runs out",
         false,
         4,
         {100, 105},
         join({arch, {{78, -31}}, rise, {{100, 100}, {100, 78}, {100, 105}}})},
        {"path, no interval", false, 0, {100, 100}, Ps({{100, 100}})},
        // To its end: the next segment takes over at t = 1, and only the path's end stops it.
        {"to end", true, 4, {100, 100}, join({arch, rise, {{100, 100}}})},
        {"to end, passes the target", true, 4, {100, 0}, join({arch, rise, {{100, 0}}})},
        {"to end, no interval", true, 0, {100, 100}, Ps({{100, 100}})},
    };
    for (const Case& c : cases) {
        kivActor* actor = Actor(c.interval);
        int cues = m_caller.m_nCues;
        actor->SetMotion(new PathMotion(&m_caller, c.target, path, 0.25f, c.toEnd));
        EXPECT_EQ(Run(actor), c.seen) << c.name;
        EXPECT_EQ(actor->GetMotion(), nullptr) << c.name;
        EXPECT_TRUE(CuedOnce(cues)) << c.name;
        delete actor;
    }
}

// A table without a whole segment ends the motion at its first step.
TEST_F(CurveMotionTest, HermitePathWithoutSegmentsEnds) {
    const std::vector<kivMotion::PathPoint> partial = {{0, 0}, {50, 50}, {1, 1}};
    for (bool toEnd : {false, true}) {
        kivActor* actor = Actor(4);
        actor->SetMotion(new PathMotion(&m_caller, {30, 40}, partial, 0.25f, toEnd));
        EXPECT_EQ(Run(actor), Ps({{30, 40}})) << (toEnd ? "to end" : "path");
        delete actor;
    }
}

}  // namespace kivmotion_tests
