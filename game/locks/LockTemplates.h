#pragma once
/// Template lock panels that scene data may place like any lock: one per simple input style
/// (`SampleInput` picture dials, `SampleInputArray` a press window, `SampleInputNumber` digit
/// dials, `SampleStrInput` letter dials). They run the lock skeleton unchanged except that
/// the entry alone decides (no prerequisite), success only pops the panel through the first
/// room's manager (no parent is shown or opened), and their answers are the section
/// "Templates" of the answer file.
///
/// `SampleInput` completes `InputTutorialBox`; the other three name no flag (`Not`): they
/// never read or write the flag store, so each new load of their scene starts them unsolved.

#include <functional>
#include <optional>
#include <string>

#include "game/locks/CodeLock.h"

namespace veyra::game {

/// A template panel: the skeleton with a row of its own and no parent.
class LockTemplate : public CodeLock {
    VEYRA_COMPONENT(LockTemplate)
public:
    /// The answer file's section that holds the templates' answers.
    static constexpr const char* kAnswers = "Templates";

protected:
    /// `lock` names the class and its form; `flag` is completed on success (`Not`: none).
    LockTemplate(const char* lock, ConditionType flag);
    LockTemplate() : LockTemplate("", ConditionType::Not) {}

    /// Pops the panel (`GameManager::CloseObject(1)`); a scene without that manager keeps it.
    void CloseLayer() override;
};

/// Four picture dials of four pictures, starting blank; completes `InputTutorialBox`.
class SampleInput : public LockTemplate {
    VEYRA_COMPONENT(SampleInput)
public:
    SampleInput();
};

/// A press window of the last five presses on buttons "1" to "5".
class SampleInputArray : public LockTemplate {
    VEYRA_COMPONENT(SampleInputArray)
public:
    SampleInputArray();
};

/// Four digit dials "1" to "4", each stepping 0 to 9.
class SampleInputNumber : public LockTemplate {
    VEYRA_COMPONENT(SampleInputNumber)
public:
    SampleInputNumber();
};

/// Four letter dials "1" to "4", each stepping "a", "b", "c", "d".
class SampleStrInput : public LockTemplate {
    VEYRA_COMPONENT(SampleStrInput)
public:
    SampleStrInput();
};

}  // namespace veyra::game

namespace veyra::game {

/// The entry `lock` of the answer file's section "Templates"; `check` says what is wrong
/// with it ("" when it fits). A missing or unfitting entry is logged and answers nothing.
std::optional<LockAnswer> LoadTemplateAnswer(const std::string& lock,
                                             const std::function<std::string(const LockAnswer&)>& check);

}  // namespace veyra::game
