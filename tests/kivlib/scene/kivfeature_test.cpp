// Event filtering and dispatch, pressing and dragging, cast order and the unplaced list.
#include "kivlib/kivfeature.h"

#include <string>

#include "tests/kivlib/scene/scenefixture.h"

namespace kivfeature_tests {

using scenefix::Event;

// Records the handlers it gets, as one letter each.
class Recorder : public kivFeature {
public:
    explicit Recorder(std::string* log = nullptr, char name = '?') : m_log(log), m_name(name) {}
    // The note comes first and the claim last, so the base handler still sees the event unclaimed
    // by this class.
    void OnLeftDown(kivEvent& e) override {
        Note("LD");
        kivFeature::OnLeftDown(e);
        if (m_claim) e.m_bClaimed = true;
    }
    void OnLeftUp(kivEvent& e) override {
        Note("LU");
        kivFeature::OnLeftUp(e);
    }
    void OnRightDown(kivEvent& e) override {
        Note("RD");
        kivFeature::OnRightDown(e);
    }
    void OnRightUp(kivEvent& e) override {
        Note("RU");
        kivFeature::OnRightUp(e);
    }
    // Drag is what makes a draggable feature follow the pointer; the dragging test relies on this
    // call.
    void OnMouseMove(kivEvent& e) override {
        Note("M");
        Drag(e);
    }
    void Note(const char* what) {
        if (m_log) *m_log += std::string(1, m_name) + what + " ";
    }
    // Points at the log of the test, which all its recorders share, so the entries show the order
    // between features. Null turns recording off.
    std::string* m_log;
    char m_name;
    bool m_claim = false;
};

class FeatureTest : public scenefix::SceneTest {
protected:
    // Features added with the default rectangle lie on top of each other, so only priority and
    // arrival decide who gets an event first.
    Recorder* Add(char name, int priority, Rect r = Rect(10, 10, 30, 30)) {
        auto* f = new Recorder(&m_log, name);
        f->SetPlane(m_plane);
        f->InitAtSized(r.Width(), r.Height(), r.left, r.top, priority, -1);
        f->Show();
        return f;
    }
    void SetUp() override {
        SceneTest::SetUp();
        m_plane = MainPlane();
    }
    kivPlane* m_plane = nullptr;
    std::string m_log;
};

TEST_F(FeatureTest, FilterFollowsVisibilityPressedButtonsAndClaims) {
    Recorder* f = Add('a', 0);
    f->Hide();
    kivEvent down = Event(EVENT_MOUSE_DOWN, 15, 15, MOD_LEFT_BUTTON);
    f->HandleEvent(down);
    EXPECT_EQ(m_log, "");
    f->Show();
    // The same event can be sent again because the hidden feature left it unclaimed.
    f->HandleEvent(down);
    EXPECT_EQ(m_log, "aLD ");
    EXPECT_TRUE(f->IsPressed());

    // Right release with only the left button pressed is refused.
    kivEvent rightUp = Event(EVENT_MOUSE_UP, 15, 15, MOD_RIGHT_BUTTON);
    EXPECT_FALSE(f->FilterEvent(rightUp));
    // A left release far away still reaches the feature pressed with that button.
    kivEvent up = Event(EVENT_MOUSE_UP, 150, 150, MOD_LEFT_BUTTON);
    f->HandleEvent(up);
    EXPECT_EQ(m_log, "aLD aLU ");
    EXPECT_FALSE(f->IsPressed());
    // Now that nothing is pressed, the same release is refused.
    EXPECT_FALSE(f->FilterEvent(up));

    kivEvent claimed = Event(EVENT_MOUSE_DOWN, 15, 15, MOD_LEFT_BUTTON);
    claimed.m_bClaimed = true;
    EXPECT_FALSE(f->FilterEvent(claimed));
    kivEvent move = Event(EVENT_MOUSE_MOVE, 1, 1);
    move.m_bClaimed = true;
    // A claimed move still passes, and (1,1) is outside the feature, so neither claim nor position
    // holds a move back. Keys ignore the position too, but a claim stops them.
    EXPECT_TRUE(f->FilterEvent(move));
    kivEvent key = Event(EVENT_KEY, 0, 0);
    EXPECT_TRUE(f->FilterEvent(key));
    key.m_bClaimed = true;
    EXPECT_FALSE(f->FilterEvent(key));
}

TEST_F(FeatureTest, EdgesCountAsInsideAndDoubleClickBitsDispatchBothButtons) {
    Recorder* f = Add('a', 0, Rect(0, 0, 10, 10));
    // The right and bottom edges belong to the feature, so a width of 10 takes in x 0 to 10,
    // eleven columns.
    EXPECT_TRUE(f->ContainsPoint(10, 10));
    EXPECT_FALSE(f->ContainsPoint(11, 10));
    kivEvent both = Event(EVENT_MOUSE_DOWN, 5, 5, MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON);
    f->HandleEvent(both);
    // One event with both button bits runs both handlers, the left one first.
    EXPECT_EQ(m_log, "aLD aRD ");
}

TEST_F(FeatureTest, DraggableFeatureFollowsPressOffset) {
    Recorder* f = Add('a', 0, Rect(10, 10, 30, 30));
    f->SetDraggable(true);
    kivEvent down = Event(EVENT_MOUSE_DOWN, 15, 12, MOD_LEFT_BUTTON);
    f->HandleEvent(down);
    kivEvent move = Event(EVENT_MOUSE_MOVE, 25, 22);
    f->HandleEvent(move);
    // The press at (15,12) grips the feature 5 right and 2 below its corner at (10,10). That
    // offset is kept, so a pointer at x 25 puts the corner at 20.
    EXPECT_EQ(f->GetX(), 20);
    kivEvent up = Event(EVENT_MOUSE_UP, 40, 30, MOD_LEFT_BUTTON);
    f->HandleEvent(up);
    // The release moves the feature as well, with no move event before it: 40 - 5 = 35 and 30 - 2
    // = 28.
    EXPECT_EQ(f->GetX(), 35);
    EXPECT_EQ(f->GetY(), 28);
    EXPECT_EQ(f->GetWidth(), 20);
}

TEST_F(FeatureTest, CastOrderByPriorityKeepsArrivalOrderForEqualOnes) {
    Recorder* a = Add('a', 5);
    Recorder* b = Add('b', 10);
    Recorder* c = Add('c', 5);
    kivList& cast = m_plane->GetCast();
    // Must hold before the entries are read. The highest priority stands first, and equal ones
    // follow in the order they were added.
    ASSERT_EQ(cast.Size(), 3);
    EXPECT_EQ(cast.At(0), b);
    EXPECT_EQ(cast.At(1), a);
    EXPECT_EQ(cast.At(2), c);

    // The first to get the press claims it; the rest see it claimed.
    b->m_claim = true;
    kivEvent down = Event(EVENT_MOUSE_DOWN, 15, 15, MOD_LEFT_BUTTON);
    m_plane->HandleEvent(down);
    EXPECT_EQ(m_log, "bLD ");
    m_log.clear();
    kivEvent move = Event(EVENT_MOUSE_MOVE, 15, 15);
    move.m_bClaimed = true;
    m_plane->HandleEvent(move);
    // A move reaches the whole cast even when claimed, in cast order.
    EXPECT_EQ(m_log, "bM aM cM ");

    // Re-sorting moves a feature behind the others of its new priority.
    b->SetPriority(5);
    EXPECT_EQ(cast.At(2), b);
}

// Deletes its victim, or creates a new feature, when it gets a mouse move.
class Meddler : public Recorder {
public:
    using Recorder::Recorder;
    void OnMouseMove(kivEvent& e) override {
        Recorder::OnMouseMove(e);
        // Runs while the plane is still handing out the event. Clearing the pointer keeps a second
        // move from deleting the victim twice.
        if (m_victim) {
            delete m_victim;
            m_victim = nullptr;
        }
        if (m_spawn) {
            auto* f = new Recorder(m_log, 'n');
            f->SetPlane(GetPlane());
            // Priority -5 places the newcomer behind the features already there, where a dispatch
            // still under way could reach it.
            f->InitAtSized(5, 5, 0, 0, -5, -1);
            f->Show();
            m_spawn = false;
        }
    }
    kivFeature* m_victim = nullptr;
    bool m_spawn = false;
};

TEST_F(FeatureTest, FeaturesDeletedOrCreatedDuringDispatch) {
    auto* m = new Meddler(&m_log, 'm');
    m->SetPlane(m_plane);
    // Priority 10 puts this feature ahead of the victim at 0, so the victim is gone before its
    // turn comes.
    m->InitAtSized(5, 5, 0, 0, 10, -1);
    m->Show();
    Recorder* victim = Add('v', 0);
    m->m_victim = victim;
    m->m_spawn = true;
    kivEvent move = Event(EVENT_MOUSE_MOVE, 1, 1);
    m_plane->HandleEvent(move);
    // The victim gets nothing, and neither does the feature created during this dispatch; it gets
    // its first event in the next one.
    EXPECT_EQ(m_log, "mM ");
    m_log.clear();
    m_plane->HandleEvent(move);
    EXPECT_EQ(m_log, "mM nM ");
}

TEST_F(FeatureTest, UnplacedFeaturesAreDeletedAtRoomChange) {
    static int destroyed = 0;
    struct Counted : kivFeature {
        ~Counted() override { ++destroyed; }
    };
    // The counter is static because a local class cannot use the function's ordinary variables, so
    // it must be reset for a repeated run.
    destroyed = 0;
    // No pointer is kept: without a plane, the feature is left to DeleteUnplacedFeatures.
    new Counted();
    auto* placed = new Counted();
    placed->SetPlane(m_plane);
    placed->Init();
    DeleteUnplacedFeatures();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(m_plane->HasFeature(placed));
    delete placed;
    EXPECT_FALSE(m_plane->HasFeature(placed));
}

TEST_F(FeatureTest, OffscreenMovesAndScaledInvalidation) {
    Recorder* f = Add('a', 0, Rect(10, 10, 30, 20));
    f->MoveOffscreen();
    f->MoveOffscreen();
    // Moving off screen adds 10000 once. The second call changes nothing, or x would be 20010, and
    // the way back is guarded in the same way.
    EXPECT_EQ(f->GetX(), 10010);
    f->MoveOnscreen();
    f->MoveOnscreen();
    EXPECT_EQ(f->GetX(), 10);

    VWindow* window = m_plane->GetWindow();
    // Emptied first, so that the rectangles checked below come from SetScale.
    window->ClearDirtyRects();
    f->SetScale(2);
    ASSERT_GE(window->GetDirtyRectCount(), 1);
    // At scale 2 the 20 x 10 feature covers 40 x 20 from its corner at (10,10), which ends at
    // (50,30).
    EXPECT_EQ(window->GetDirtyRect(window->GetDirtyRectCount() - 1), Rect(10, 10, 50, 30));
}

}  // namespace kivfeature_tests
