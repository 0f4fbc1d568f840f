// The telephone panel on the lock bench, driven by taps: the keypad's window and display,
// the hang-up on an eighth wrong key, the call's rings and its message typed piece by
// piece in every language, paused at each stop piece, and the hang-up after the last.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/ui/Text.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/SampleTelephone.h"

namespace veyra::game::test {
namespace {

class TelephoneTest : public RoomsFixture {
protected:
    void OpenPhone(const std::string& lang = "en") {
        Open("LockBench", lang);
        GameObject* view = Object(kPanel);
        view->SetActive(true);
        engine.Frames(1);
        phone = view->GetComponent<SampleTelephone>();
        Play().Tap(std::string(kPanel) + "/touch");
    }
    void Key(int value) {
        Play().UntilIdle();
        Play().Tap(std::string(kPanel) + "/phone/" + std::to_string(value));
    }
    std::string Display() { return phone->telLabel->text; }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : mixer->Played()) n += p.clip == clip;
        return n;
    }
    static constexpr const char* kPanel = "UICanvas/SampleTelephone";
    SampleTelephone* phone = nullptr;
};

TEST_F(TelephoneTest, TheLastSixKeysCallHoweverManyCameBeforeAndAHangUpKeepsThem) {
    OpenPhone();
    ASSERT_TRUE(Shown(std::string(kPanel) + "/phone"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/touch"));
    const std::vector<int> number = phone->_correctList;
    ASSERT_EQ(number.size(), 6u);
    struct Case {
        const char* what;
        std::vector<int> before;  ///< keys pressed before the number's
        size_t numberKeys;        ///< how many of the number's keys follow
        bool calls;
        int hangUps;
    } const cases[] = {
        {"the number alone", {}, 6, true, 0},
        {"five keys of it", {}, 5, false, 0},
        {"three wrong keys first: the eighth hangs up, the ninth completes", {11, 11, 11}, 6, true, 1},
        {"one wrong key first: the seventh completes", {5}, 6, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPhone();
        mixer->ClearPlayed();
        std::vector<int> window = phone->_defaultList;
        auto press = [&](int k) {
            Key(k);
            window.erase(window.begin());
            window.push_back(k);
        };
        for (int k : c.before) press(k);
        for (size_t i = 0; i < c.numberKeys; ++i) press(number[i]);
        EXPECT_EQ(Played(SoundManager::PHONE_CLOSE), c.hangUps);
        engine.Frames(40);
        EXPECT_EQ(!phone->_isSchedule, c.calls);
        EXPECT_EQ(phone->_arr, c.calls ? phone->_defaultList : window);
    }
}

TEST_F(TelephoneTest, TheDisplayShowsTheKeysAndAnEighthWrongKeyClearsItASecondLater) {
    OpenPhone();
    for (int k : {1, 10, 0, 11, 2, 2, 2}) Key(k);
    EXPECT_EQ(Display(), " 1 * 0 # 2 2 2");
    Key(3);
    EXPECT_EQ(Played(SoundManager::PHONE_CLOSE), 1);
    EXPECT_EQ(Display(), " 1 * 0 # 2 2 2 3");
    engine.Frames(60);
    EXPECT_EQ(Display(), " 1 * 0 # 2 2 2 3");
    engine.Frames(6);
    EXPECT_EQ(Display(), "");
    EXPECT_EQ(phone->_arr, (std::vector<int>{0, 11, 2, 2, 2, 3}));  // the window keeps the keys
}

TEST_F(TelephoneTest, TheCallTypesItsMessageInEveryLanguageAndHangsUpAfterTheLast) {
    for (const char* lang : {"ja", "en", "zh-Hans", "zh-Hant", "ko"}) {
        SCOPED_TRACE(lang);
        OpenPhone(lang);
        mixer->ClearPlayed();
        for (int k : phone->_correctList) Key(k);
        engine.Frames(34);
        ASSERT_FALSE(phone->_isSchedule);
        const std::string sentence =
            SentenceManager::instance()->GetSentence(SentenceManager::SentenceType::PhoneMessage);
        std::string whole;
        int stops = 0;
        for (const std::string& piece : phone->Pieces()) {
            whole += piece;
            stops += piece == "\u3002" || piece == "." || piece == "\uff1f";
        }
        ASSERT_GT(stops, 0);
        std::string unsplit = sentence;
        std::erase(unsplit, '|');
        EXPECT_EQ(whole, unsplit);
        engine.Frames(3 * 64);
        EXPECT_EQ(Played(SoundManager::PHONE_ONE_CALL), 2);  // at 0.5 s and 2.5 s
        EXPECT_FALSE(Shown(std::string(kPanel) + "/frame"));
        // Tapping the box whenever it waits; a tap while a piece is typed does nothing.
        int pauses = 0;
        for (int frame = 0; frame < 64 * 30; ++frame) {
            engine.Frames(1);
            if (!phone->isPaused) continue;
            if (phone->isFinish) break;
            ++pauses;
            Play().Tap(std::string(kPanel) + "/frame");
            Play().Tap(std::string(kPanel) + "/frame");  // at once again: typing, ignored
        }
        EXPECT_EQ(phone->message->text, whole);
        EXPECT_EQ(pauses, stops - 1);  // every stop but the last waited for a tap
        EXPECT_TRUE(phone->isFinish);
        EXPECT_TRUE(Shown(std::string(kPanel) + "/frame/sankaku"));
        Play().Tap(std::string(kPanel) + "/frame");
        EXPECT_FALSE(Shown(std::string(kPanel) + "/frame"));
        EXPECT_FALSE(Shown(std::string(kPanel) + "/phone"));
        EXPECT_TRUE(Shown(kPanel));  // the panel itself stays
        EXPECT_GE(Played(SoundManager::PHONE_CLOSE), 1);
    }
}

}  // namespace
}  // namespace veyra::game::test
