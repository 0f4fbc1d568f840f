// The pen case's lock on its generated model, played through real taps on the dials: the
// viewer turns each tapped dial and feeds the lock base, and the answer from the level file
// opens the case once the tape dispenser is used. A stand-in close-up holds the lock until
// the close-up class exists.

#include <gtest/gtest.h>

#include <memory>

#include "CloseUpTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/automation/Player.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/ModelAsset.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameMain.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/CloseupLockBase.h"
#include "game/closeups/ContainerLocks.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game {
namespace {

/// Stands in for the pen case's close-up class: the lock base judged every frame.
struct PenCase3d : Component, CloseupLockBase {
    VEYRA_COMPONENT(PenCase3d)
public:
    explicit PenCase3d(std::vector<int> answer) : CloseupLockBase(*this, PenCase3dLock(), std::move(answer)) {}
    void Update() override { Judge(Time::DeltaTime()); }
    void StartOpening() override { opened = true; }
    bool opened = false;
};

class PenCaseLock : public test::CloseUpFixture {
protected:
    void SetUp() override {
        CloseUpFixture::SetUp();
        savedSeams = GetItemSeams();
        GetItemSeams().playSe = [](const std::string&, float) {};

        std::optional<LockAnswer> row = CloseupAnswers::Load("PenCase3d", PenCase3dLock());
        ASSERT_TRUE(row);
        answer = row->values;

        lock = closeUp->AddComponent<PenCase3d>(answer);
        // The model as the key's zoom leaves it.
        GameObject* close = GameObject::Create("close", closeUp);
        std::string error;
        auto model = engine->assets().LoadNow<ModelAsset>("PenCase3dClose", &error);
        ASSERT_TRUE(model) << error;
        AddModelNodes(close, *model);
        close->transform().SetLocalScale(glm::vec3(14444));
        close->transform().SetLocalEulerAngles({0, 90, 0});
        close->transform().SetLocalPosition({-2120, 540, -500});
        close->AddComponent<RotateObject>()->rotateSpeed = 0.0f;
        for (int i = 1; i <= 5; ++i) {
            GameObject* dial = close->FindDescendant("gold" + std::to_string(i));
            dial->AddComponent<BoxCollider>();
            dial->AddComponent<RotateObject>()->rotateSpeed = 0.0f;
        }
        OpenCloseUp();
    }
    void TearDown() override {
        GetItemSeams() = savedSeams;
        CloseUpFixture::TearDown();
    }
    /// Taps each dial as often as its digit of `code`, as a player would.
    void Enter(const std::vector<int>& code) {
        for (size_t i = 0; i < code.size(); ++i)
            for (int n = 0; n < code[i]; ++n) {
                player->Tap("gold" + std::to_string(i + 1));
                player->Advance(0.15);
            }
    }
    static bool Flag(ConditionType t) { return ConditionManager::instance()->IsComplate(t); }

    PenCase3d* lock = nullptr;
    std::vector<int> answer;
    ItemSeams savedSeams;
};

TEST_F(PenCaseLock, TheCodeFromTheAnswerFileOpensTheCaseOnceTheTapeIsUsed) {
    ItemManager::instance()->_isUseFlgs[static_cast<int>(ItemType::TapeSet1) - ItemManager::kFirstItem] = true;
    Enter(answer);
    EXPECT_EQ(lock->_currentList, answer);
    for (size_t i = 0; i < answer.size(); ++i) {
        const float z = player->Find("gold" + std::to_string(i + 1))->transform().LocalEulerAngles().z;
        EXPECT_NEAR(std::fmod(360.0f - z, 360.0f), std::fmod(36.0f * answer[i], 360.0f), 0.01f) << "dial " << i + 1;
    }
    player->Advance(0.6);
    EXPECT_TRUE(Flag(ConditionType::InputSilverKeyCase3));
    EXPECT_FALSE(lock->IsSchedule());
    EXPECT_EQ(lock->_currentList, lock->_defaultList);
    player->Advance(0.5);
    EXPECT_TRUE(lock->opened);

    // The success blocks touches for 5 s; after that the solved lock no longer turns a dial.
    player->Advance(5.0);
    const float before = player->Find("gold1")->transform().LocalEulerAngles().z;
    player->Tap("gold1");
    player->Advance(0.2);
    EXPECT_EQ(player->Find("gold1")->transform().LocalEulerAngles().z, before);
}

TEST_F(PenCaseLock, WithoutTheTapeTheRightCodeDoesNothing) {
    Enter(answer);
    player->Advance(2.0);
    EXPECT_EQ(lock->_currentList, answer);
    EXPECT_TRUE(lock->IsSchedule());
    EXPECT_FALSE(Flag(ConditionType::InputSilverKeyCase3));
}

}  // namespace
}  // namespace veyra::game
