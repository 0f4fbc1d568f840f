// The pattern lock on the real "GameScene2", through real drags over its dots: the stored
// order opens it at its ninth dot, before the finger lifts, and it closes behind the black
// fade; wrong strokes (short, out of order, out of the box, or finished on what an earlier
// stroke left) show the message and free the grid again; dots passed on the way join.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/automation/Script.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SentenceManager.h"
#include "game/locks/PhoneLock8.h"
#include "game/rooms/GameManager2.h"

namespace veyra::game::test {
namespace {

class PatternLock : public RoomsFixture {
protected:
    void SetUp() override { Enter(); }
    void Enter() {
        Open("GameScene2", "en", [] { SetFlag(ConditionType::Opening2); });
        engine.Frames(3 * 64);
        Play().Tap("UICanvas/View5/PhoneLock8");
        engine.Frames(2);
        lock = Object("UICanvas/PhoneLock8")->GetComponent<PhoneLock8>();
    }
    void Run(const std::string& text) {
        ScriptResult r = Script::RunText(Play(), text, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& view : GameManager2::instance()->_viewObjects)
            names.push_back(view ? view->name : "(gone)");
        return names;
    }
    std::string Message() { return lock->message->text; }
    static std::string Sentence(SentenceManager::SentenceType type) {
        return SentenceManager::instance()->GetSentence(type);
    }
    static std::string TryText() { return Sentence(SentenceManager::SentenceType::PetternTry); }
    static std::string WrongText() { return Sentence(SentenceManager::SentenceType::PetternNot); }
    bool RingRed(int i) { return lock->ringList[i]->GetComponent<Image>()->color == Color(1, 0, 0, 1); }
    PhoneLock8* lock = nullptr;
};

TEST_F(PatternLock, TheStoredOrderOpensAtTheNinthDotAndClosesBehindTheBlack) {
    ASSERT_EQ(lock->password, (std::vector<int>{7, 4, 1, 5, 2, 3, 6, 9, 8}));
    EXPECT_EQ(Message(), TryText());
    Run("stroke UICanvas/PhoneLock8/grid 7 4 1 5 2 3 6 9 8 hold");
    EXPECT_TRUE(lock->Solved());  // the finger is still down
    EXPECT_EQ(lock->patternArray, lock->password);
    EXPECT_EQ(lock->GetPatternCount(), 9);
    EXPECT_GT(Blocks(), 0);
    Run("release");
    EXPECT_EQ(lock->GetPatternCount(), 9);  // the release changes nothing
    engine.Frames(static_cast<int>(2.3 * 64));
    EXPECT_EQ(Stack().back(), "PhoneLock8");  // behind the black
    engine.Frames(static_cast<int>(0.3 * 64));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View5"}));
    // Shown again, it keeps its joined dots, which take no touches.
    engine.Frames(2 * 64);
    Play().Tap("UICanvas/View5/PhoneLock8");
    engine.Frames(2);
    EXPECT_EQ(lock->GetPatternCount(), 9);
    EXPECT_TRUE(Shown("UICanvas/PhoneLock8/grid/bars/bar7"));
    EXPECT_FALSE(Script::RunText(Play(), "stroke UICanvas/PhoneLock8/grid 7 4", "test").ok);
}

TEST_F(PatternLock, WrongStrokesShowTheMessageAndFreeTheGrid) {
    struct Case {
        const char* what;
        const char* stroke;
    } const cases[] = {
        {"lifted after six dots", "7 4 1 5 2 3"},
        {"lifted on the first dot", "7"},
        {"nine dots out of order", "7 4 1 2 5 8 9 6 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter();
        Run(std::string("stroke UICanvas/PhoneLock8/grid ") + c.stroke);
        EXPECT_FALSE(lock->Solved());
        EXPECT_FALSE(lock->canDragging);
        EXPECT_EQ(Message(), WrongText());
        EXPECT_TRUE(RingRed(6));
        engine.Frames(static_cast<int>(1.55 * 64));
        EXPECT_EQ(lock->GetPatternCount(), 0);
        EXPECT_FALSE(RingRed(6));
        EXPECT_EQ(lock->barList[6]->transform().LocalScale(), glm::vec3(0, 1, 0));
        engine.Frames(64);
        EXPECT_EQ(Message(), TryText());  // once the box has closed
        // The grid takes the right stroke afterwards.
        Run("stroke UICanvas/PhoneLock8/grid 7 4 1 5 2 3 6 9 8");
        EXPECT_TRUE(lock->Solved());
    }
}

TEST_F(PatternLock, LeavingTheBoxEndsTheStrokeEvenBeforeASecondDot) {
    Play().Press("UICanvas/PhoneLock8/grid/7");
    const glm::vec2 start = Play().PointerPosition();
    // Straight down, off the grid and out of the box below it.
    for (float dy = 8; dy < 700 && lock->canDragging; dy += 8) Play().MoveFinger(start - glm::vec2(0, dy));
    EXPECT_FALSE(lock->canDragging);
    EXPECT_EQ(lock->GetPatternCount(), 1);
    EXPECT_EQ(Message(), WrongText());
    EXPECT_LT(GameController::touchPoint.y, PhoneLock8::kBoxBottom);
    Play().Release();
    engine.Frames(static_cast<int>(1.6 * 64));
    EXPECT_EQ(lock->GetPatternCount(), 0);
}

TEST_F(PatternLock, ADotPassedOnTheWayJoinsAndNoDotJoinsTwice) {
    // From 1 straight to 3 passes over 2; back over 2 to 1 joins nothing more.
    Run("stroke UICanvas/PhoneLock8/grid 1 3 1 hold");
    EXPECT_EQ(lock->GetPatternCount(), 3);
    EXPECT_EQ(std::vector<int>(lock->patternArray.begin(), lock->patternArray.begin() + 4),
              (std::vector<int>{1, 2, 3, 0}));
    Run("release");
}

TEST_F(PatternLock, AShortStrokeNeverMatchesOnWhatAnEarlierStrokeLeft) {
    // Nine dots, wrong only in the first two places: the rest of the stored order stays
    // recorded. Two dots in the right order and a lift are then still a wrong stroke.
    Run("stroke UICanvas/PhoneLock8/grid 4 7 1 5 2 3 6 9 8");
    EXPECT_EQ(Message(), WrongText());
    engine.Frames(3 * 64);
    Run("stroke UICanvas/PhoneLock8/grid 7 4");
    EXPECT_FALSE(lock->Solved());
    EXPECT_EQ(Message(), WrongText());
    engine.Frames(static_cast<int>(1.6 * 64));
    EXPECT_EQ(lock->GetPatternCount(), 0);
}

TEST_F(PatternLock, TheHintSpotPopsTheBoxUpOnceAtATime) {
    Run("tap UICanvas/PhoneLock8/str");
    engine.Frames(16);
    EXPECT_FLOAT_EQ(lock->frame->transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Shown("UICanvas/PhoneLock8/frame"));
    EXPECT_FALSE(lock->str->GetComponent<Image>()->raycastTarget);
    engine.Frames(static_cast<int>(1.3 * 64));
    EXPECT_FALSE(Shown("UICanvas/PhoneLock8/frame"));
    EXPECT_TRUE(lock->str->GetComponent<Image>()->raycastTarget);
    EXPECT_EQ(Message(), TryText());
}

TEST(PatternAnswers, TheStoredOrderJoinsEachOfTheNineDotsOnce) {
    const LockForm& form = *FindLockForm("PhoneLock8");
    auto order = [](std::vector<int> values) {
        LockAnswer a;
        a.values = std::move(values);
        return a;
    };
    EXPECT_EQ(CheckAnswer(form, order({7, 4, 1, 5, 2, 3, 6, 9, 8})), "");
    EXPECT_NE(CheckAnswer(form, order({7, 4, 1, 5, 2, 3, 6, 9})), "");      // eight dots
    EXPECT_NE(CheckAnswer(form, order({7, 4, 1, 5, 2, 3, 6, 9, 7})), "");   // a dot twice
    EXPECT_NE(CheckAnswer(form, order({7, 4, 1, 5, 2, 3, 6, 9, 10})), "");  // no tenth dot
}

}  // namespace
}  // namespace veyra::game::test
