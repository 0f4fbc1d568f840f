/*
 * Keeps a block's number in its text label and its colour in step with it. No copy of the number
 * is held, so a change to the label changes how the board treats the block.
 */
#include "game/minigames/merge/SlidePiece.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace veyra::game {
namespace {

Text* LabelOf(const GameObject* o) {
    GameObject* label = o ? o->FindChild("text") : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}

}  // namespace

void SlidePiece::Reflect(FieldVisitor&) {}

// The whole text must be a number: "12" gives 12, while "3a" or " 5" gives 0 and so makes the
// block count as fixed.
int SlidePiece::Number() const {
    const Text* label = LabelOf(gameObject());
    if (!label) return 0;
    int n = 0;
    const std::string& s = label->text;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() ? n : 0;
}

void SlidePiece::SetNumber(int n) {
    if (Text* label = LabelOf(gameObject())) label->text = std::to_string(n);
    if (auto* image = gameObject()->GetComponent<Image>()) image->color = ColorOf(n);
}

Color SlidePiece::ColorOf(int n) {
    static constexpr Color kColors[10] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
                                          {1.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f},
                                          {0.5f, 0.5f, 0.5f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f},
                                          {0.0f, 0.5f, 0.5f, 1.0f}};
    // The remainder keeps the sign of `n`: 12 gives index 2, but -3 stays -3 and must not reach
    // the table.
    const int i = n % 10;
    return i >= 0 ? kColors[i] : Color(0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace veyra::game
