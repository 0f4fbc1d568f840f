// Pointer routing: press, drag, click, bubbling and the controls built on it.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace veyra {
namespace {

using test::MakeCanvas;
using test::MakeImage;
using Type = PointerEventType;

// Drives the event system through a fixture that owns an engine, a canvas and two 100 by 100
// images: A spans x 100 to 200, B spans x 300 to 400, both y 100 to 200. Tests attach listeners,
// then call ui.Pointer, which injects one pointer state and runs one frame. Most listeners append
// to a shared log that is compared as a whole list, so a missing, extra or misplaced event fails
// the test.
const char* Name(Type t) {
    // Indexed by the enum's integer value, so the order must match PointerEventType, and a new
    // event type needs its entry at the same position.
    static const char* names[] = {"Click", "Down", "Up", "Enter", "Exit", "BeginDrag", "Drag", "EndDrag", "Cancel"};
    return names[static_cast<int>(t)];
}

/// Records "object:Event" for every event type on `o`.
EventTrigger* Record(GameObject* o, std::vector<std::string>& log) {
    auto* trigger = o->AddComponent<EventTrigger>();
    // Enter and Exit are not in this list, so logs made with this helper hold no hover events. The
    // log is captured by reference and the object by pointer, and the name is read when the event
    // arrives.
    for (Type t : {Type::PointerClick, Type::PointerDown, Type::PointerUp, Type::BeginDrag, Type::Drag, Type::EndDrag,
                   Type::Cancel})
        trigger->AddListener(t, [&log, o, t](PointerEventData&) { log.push_back(o->name + ":" + Name(t)); });
    return trigger;
}

struct UiEvents : ::testing::Test {
    // Must stay the first member: members initialise in declaration order, and the canvas and
    // images below are built with the interface already installed.
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("C");
    GameObject* a = MakeImage("A", canvas, 100, 100, 100, 100);
    GameObject* b = MakeImage("B", canvas, 300, 100, 100, 100);
    std::vector<std::string> log;
};

TEST_F(UiEvents, SmallMoveStillClicksButDragDoesNot) {
    Record(a, log);
    ui.Pointer({150, 150}, true);
    ui.Pointer({156, 153}, true);  // under the 10 px threshold
    ui.Pointer({156, 153}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Down", "A:Up", "A:Click"}));

    log.clear();
    ui.Pointer({150, 150}, true);
    // 15 px from the press point passes the threshold, so this one frame sends both BeginDrag and
    // the first Drag; the next move adds the second Drag.
    ui.Pointer({165, 150}, true);
    ui.Pointer({170, 150}, true);
    ui.Pointer({170, 150}, false);  // released still over A: no click after a drag
    EXPECT_EQ(log, (std::vector<std::string>{"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Up", "A:EndDrag"}));
}

TEST_F(UiEvents, PressUpAndDragStayWithThePressedObject) {
    Record(a, log);
    Record(b, log);
    ui.Pointer({150, 150}, true);
    ui.Pointer({350, 150}, true);  // dragged onto B
    ui.Pointer({350, 150}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:EndDrag"}));
}

TEST_F(UiEvents, SlidingAPressedFingerOffAndOntoElementsSendsExitThenEnter) {
    for (GameObject* o : {a, b}) {
        auto* trigger = o->AddComponent<EventTrigger>();
        for (Type t : {Type::PointerEnter, Type::PointerExit, Type::PointerDown, Type::PointerUp})
            trigger->AddListener(t, [this, o, t](PointerEventData&) { log.push_back(o->name + ":" + Name(t)); });
    }
    ui.Pointer({150, 150}, true);
    ui.Pointer({160, 150}, true);  // still over A: nothing
    ui.Pointer({250, 150}, true);  // over nothing
    ui.Pointer({350, 150}, true);  // over B
    ui.Pointer({350, 150}, false);
    // Enter comes before Down in the pressing frame. On release, A still gets the Up because it
    // was pressed, while B, which was only hovered, gets the Exit.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up", "B:Exit"}));
}

TEST_F(UiEvents, SeveralTriggersRunInRegistrationOrder) {
    auto* first = a->AddComponent<EventTrigger>();
    auto* second = a->AddComponent<EventTrigger>();
    // The second trigger gets its listener first, so the expected order shows that the order of
    // the components decides, not the order of the AddListener calls.
    second->AddListener(Type::PointerClick, [&](PointerEventData&) { log.push_back("second"); });
    first->AddListener(Type::PointerClick, [&](PointerEventData&) { log.push_back("first.1"); });
    first->AddListener(Type::PointerClick, [&](PointerEventData&) { log.push_back("first.2"); });
    ui.Pointer({150, 150}, true);
    ui.Pointer({150, 150}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"first.1", "first.2", "second"}));
}

TEST_F(UiEvents, EventsBubbleToTheNearestHandler) {
    GameObject* icon = MakeImage("Icon", a, 10, 10, 20, 20);  // no handler of its own
    GameObject* outer = a->Parent();
    Record(a, log);
    auto* far = outer->AddComponent<EventTrigger>();
    far->AddListener(Type::PointerClick, [&](PointerEventData&) { log.push_back("canvas:Click"); });
    // Filled by assignment inside the listener, so the event data can be checked after the
    // dispatch is over.
    PointerEventData seen;
    a->GetComponent<EventTrigger>()->AddListener(Type::PointerClick, [&](PointerEventData& d) { seen = d; });
    ui.Pointer({115, 115}, true);
    ui.Pointer({115, 115}, false);
    // The canvas listens for clicks too, but bubbling stops at A, the first ancestor of the icon
    // with a handler.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Down", "A:Up", "A:Click"}));
    // The raycast keeps the object that was really hit, the icon, while pointerPress holds the
    // handler that bubbling found.
    EXPECT_EQ(seen.pointerCurrentRaycast.gameObject.Get(), icon);
    EXPECT_EQ(seen.pointerPress.Get(), a);
    EXPECT_EQ(seen.pressPosition, glm::vec2(115, 115));
    ASSERT_EQ(seen.raycastResults.size(), 2u);
    EXPECT_EQ(seen.raycastResults[1].name, "A");
}

TEST_F(UiEvents, NothingUnderThePointerSendsNothing) {
    Record(a, log);
    ui.Pointer({600, 600}, true);
    ui.Pointer({150, 150}, true);  // dragged onto A after pressing elsewhere
    ui.Pointer({150, 150}, false);
    EXPECT_TRUE(log.empty());
}

TEST_F(UiEvents, ButtonHonoursInteractableAndGroups) {
    auto* button = a->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    auto tap = [&] {
        ui.Pointer({150, 150}, true);
        ui.Pointer({150, 150}, false);
    };
    tap();
    button->interactable = false;
    tap();
    button->interactable = true;
    // The button itself is interactable again by now, so the group on its parent is all that
    // blocks the third tap.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ListenerDestroyingItsObjectIsSafe) {
    // Added before the recording trigger, so it runs first; the logged A:Down shows that later
    // listeners still hear the event in which the object is destroyed.
    a->AddComponent<EventTrigger>()->AddListener(Type::PointerDown, [&](PointerEventData&) { Destroy(a); });
    Record(a, log);
    ui.Pointer({150, 150}, true);
    ui.engine.Frames(1);
    ui.Pointer({150, 150}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Down"}));
}

TEST_F(UiEvents, SliderFollowsThePointerInWholeNumbers) {
    auto* slider = a->AddComponent<Slider>();
    std::vector<float> values;
    slider->AddListener([&](float v) { values.push_back(v); });
    // The slider is 100 px wide and starts at x 100, so with its 0 to 100 range one pixel is one
    // unit.
    ui.Pointer({125.2f, 150}, true);  // a quarter of the way: 25.2 -> 25
    ui.Pointer({190, 150}, true);
    ui.Pointer({260, 150}, true);  // past the end: clamped
    ui.Pointer({260, 150}, false);
    EXPECT_EQ(values, (std::vector<float>{25, 90, 100}));
    slider->SetValue(-3);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(UiEvents, InputFieldTakesTypedTextUntilFocusMoves) {
    auto* field = a->AddComponent<InputField>();
    // The limit counts characters, not bytes: the final text has four characters but takes six
    // bytes in UTF-8.
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->AddValueChangedListener([&](const std::string& t) { changes.push_back(t); });
    field->AddEndEditListener([&](const std::string& t) { ends.push_back(t); });
    Input::InjectText("ab");  // not focused yet: ignored
    ui.engine.Frames(1);
    ui.Pointer({150, 150}, true);
    ui.Pointer({150, 150}, false);
    Input::InjectText("あい");
    ui.engine.Frames(1);
    Input::InjectBackspace();
    ui.engine.Frames(1);
    // One character is left after the backspace and three arrive, which fills the limit of 4
    // exactly.
    Input::InjectText("xyz");  // cut to four characters
    ui.engine.Frames(1);
    ui.Pointer({350, 150}, true);  // a press elsewhere ends the edit
    ui.Pointer({350, 150}, false);
    EXPECT_EQ(changes, (std::vector<std::string>{"あい", "あ", "あxyz"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"あxyz"}));
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace veyra
