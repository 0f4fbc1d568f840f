// The message toast on the test scene "RoomBench": how long each kind stays, the clear message,
// one toast at a time, and a toast whose view is hidden or destroyed.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SentenceManager.h"
#include "game/rooms/MessageFrame.h"

namespace veyra::game::test {
namespace {

using S = SentenceManager::SentenceType;

class ToastTest : public RoomsFixture {
protected:
    void SetUp() override {
        OpenRoom();
        engine.Advance(2.1);
    }
    static std::string Sentence(S s) { return SentenceManager::instance()->GetSentence(s); }
    /// Raises a toast on `owner` and returns how long it lives (to its destruction).
    double Lifetime(GameObject* owner, const std::string& message) {
        MessageFrame::Create(owner, message);
        const double start = engine.clock().time;
        engine.Frames(2);
        if (!owner->FindChild("MessageFrame")) return -1;
        while (owner->FindChild("MessageFrame") && engine.clock().time - start < 10) engine.Frames(1);
        return engine.clock().time - start;
    }
    GameObject* Wall() { return Object("UICanvas/View1"); }
};

TEST_F(ToastTest, DisplayTimesByLengthAndKind) {
    struct Case {
        S sentence;
        double shown;  // wait after layout, then the 0.2 s fade and the load frame
    } const cases[] = {
        {S::ItemFull, 2.5},    // one line
        {S::HintFailed, 3.0},  // two lines
        {S::Message3, 4.5},    // a story message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Sentence(c.sentence));
        EXPECT_NEAR(Lifetime(Wall(), Sentence(c.sentence)), 0.1 + c.shown + 0.2, 0.05);
        EXPECT_FALSE(Controller().MessageFrame);
    }
    EXPECT_EQ(MessageFrame::DisplaySeconds(1, false), 2.5f);
    EXPECT_EQ(MessageFrame::DisplaySeconds(4, true), 5.0f);
}

TEST_F(ToastTest, TheClearMessageComesWithoutAFade) {
    MessageFrame::Create(Wall(), Sentence(S::ClearMessage));
    engine.Frames(2);
    GameObject* toast = Wall()->FindChild("MessageFrame");
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->GetComponent<MessageFrame>()->ClearFlg);
    EXPECT_EQ(toast->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(toast->FindChild("label")->GetComponent<veyra::Text>()->text, "\"" + Sentence(S::ClearMessage) + "\"");
}

TEST_F(ToastTest, ASecondToastIsDroppedAndBackFreesTheSlotAtOnce) {
    Play().Tap("UICanvas/View1/desk");
    GameObject* desk = Object("UICanvas/TestDesk");
    MessageFrame::Create(desk, Sentence(S::Message7));
    MessageFrame::Create(Wall(), Sentence(S::ItemFull));
    engine.Frames(3);
    EXPECT_TRUE(desk->FindChild("MessageFrame"));
    EXPECT_FALSE(Wall()->FindChild("MessageFrame"));
    EXPECT_EQ(GetRect(desk->FindChild("MessageFrame"))->LocalPosition(), glm::vec3(0.0f, -325.0f, -888.0f));

    Play().Tap("UICanvas/_backButton");
    EXPECT_FALSE(Controller().MessageFrame);
    EXPECT_FALSE(desk->FindChild("MessageFrame"));
    MessageFrame::Create(Wall(), Sentence(S::ItemFull));
    engine.Frames(2);
    EXPECT_TRUE(Wall()->FindChild("MessageFrame"));
}

TEST_F(ToastTest, AToastOnAHiddenViewStillClosesOnTime) {
    Manager().ShowSprite(Object("UICanvas/TestDesk"));
    GameObject* desk = Object("UICanvas/TestDesk");
    MessageFrame::Create(desk, Sentence(S::ItemFull));
    engine.Frames(2);
    Manager().CloseObject(1);  // closed by code, not by back: the toast stays on the hidden view
    EXPECT_TRUE(Controller().MessageFrame);
    engine.Advance(2.9);
    EXPECT_FALSE(Controller().MessageFrame);
    EXPECT_FALSE(desk->FindChild("MessageFrame"));
}

TEST_F(ToastTest, AToastDestroyedWithItsViewFreesTheSlot) {
    GameObject* spot = GameObject::Create("spot", Wall());
    MessageFrame::Create(spot, Sentence(S::ItemFull));
    engine.Frames(2);
    ASSERT_TRUE(Controller().MessageFrame);
    Destroy(spot);
    engine.Frames(1);
    EXPECT_FALSE(Controller().MessageFrame);
}

}  // namespace
}  // namespace veyra::game::test
