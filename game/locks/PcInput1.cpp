/*
 * Feeds each change of a text field through one listener that first rewrites the text in capitals,
 * then compares it with the word from the answer file. A match sets `armed_` and starts two
 * delayed steps in turn: a touch block, then the switch from this screen to the PC view. `Load`
 * clears `armed_`, so the screen can hand over again when it is shown anew. The solver at the end
 * takes the same path by typing into the field.
 */
#include "game/locks/PcInput1.h"

#include <cctype>

#include "engine/automation/Player.h"
#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/locks/CodeLock.h"
#include "game/locks/LockAnswers.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

namespace {

constexpr glm::vec3 kImagePosition{0.0f, 30.0f, 0.0f};

std::string Capitals(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool Used(ItemType type) {
    ItemManager* items = ItemManager::instance();
    return items && items->IsUse(type);
}

}  // namespace

PcInput1::PcInput1() {
    // The entry's letters are joined in order into one string. Without an entry `word_` stays
    // empty, which `OnTextChanged` rejects before comparing, so an empty field cannot match it.
    if (std::optional<LockAnswer> answer = LockAnswers::Load(GameController::GAME_SCENE1, "PcInput1"))
        for (const std::string& letter : answer->letters) word_ += letter;
    else
        LogError("Lock PcInput1: no word in the answer file; the field accepts nothing");
}

void PcInput1::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(image), Binding::Optional);
    f.Field(VEYRA_FIELD(inputField));
    f.Field(VEYRA_FIELD(clean), Binding::Optional);
}

InputField* PcInput1::Field() const {
    return inputField ? inputField->GetComponent<InputField>() : nullptr;
}

void PcInput1::OnStarted() {
    if (image) image->transform().SetLocalPosition(kImagePosition);
    Ref<PcInput1> self(this);
    if (InputField* field = Field())
        field->AddValueChangedListener([self](const std::string& text) {
            if (self) self->OnTextChanged(text);
        });
    // The listener is in place before `Load` empties the field.
    init = true;
    Load();
}

void PcInput1::Load() {
    armed_ = false;
    if (clean) clean->SetActive(Used(ItemType::Clearner1));
    if (InputField* field = Field()) field->SetText("");
}

void PcInput1::OnTextChanged(const std::string& text) {
    const std::string upper = Capitals(text);  // a copy: setting the text changes `text`
    InputField* field = Field();
    // Typing "Ab" sets "AB"; the change reported for "AB" finds the field equal and goes on to the
    // judgement. Returning here keeps the outer call from judging the same text twice.
    if (field && field->GetText() != upper) {
        field->SetText(upper);  // reported again, in capitals
        return;
    }
    // The paper is checked only when the text changes: if it is used while the word already stands
    // in the field, the text must change again to match.
    if (armed_ || word_.empty() || upper != word_ || !Used(ItemType::PaperClose1)) return;
    armed_ = true;
    Ref<PcInput1> self(this);
    StartRoutine(ActionManager::DelayMethod(kMatchDelay, [self] {
        if (self) self->HandOver();
    }));
}

void PcInput1::HandOver() {
    Common::TouchBlockWithTime(kBlockSeconds);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(kBlockSeconds);
    if (InputField* field = Field()) field->DeactivateInputField();
    // Runs 1.2 s after the match (0.2 s, then 1 s). The 3 s block set above began at 0.2 s, so it
    // still holds while the views change.
    StartRoutine(ActionManager::DelayMethod(kCloseDelay, [] {
        if (GameManager* manager = GameManager::instance()) manager->CloseObject(1);
        GameObject* pc = CodeLock::FindView("PcView1");
        if (!pc) {
            LogError("Lock PcInput1: no view PcView1 to hand over to");
            return;
        }
        pc->SetActive(true);
        for (const auto& c : pc->Components())
            if (auto* container = dynamic_cast<LockContainer*>(c.get())) container->StartAction();
    }));
}

void SolvePcInput1(Player& player, const std::string& lock) {
    GameObject* view = CodeLock::FindView(lock);
    PcInput1* field = view ? view->GetComponent<PcInput1>() : nullptr;
    if (!field || !field->inputField) throw PlayError("expected the word field " + lock + ", found none");
    // Checked up front, because typing an empty word would change nothing and the failure would
    // show only later.
    if (field->Word().empty()) throw PlayError("expected a word for " + lock + " in the answer file, found none");
    player.UntilIdle();
    player.Type(field->inputField->Path(), field->Word());
}

}  // namespace veyra::game
