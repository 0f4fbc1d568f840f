#pragma once
/// What the close-ups reach of the bonus stage's walls 5 to 8: one entry per hook, filled by
/// the bonus-stage views when they register. An entry that nobody has filled logs one line
/// naming the hook ("bonus stage: ... not built yet") and does nothing, so the close-ups
/// open and play before those walls exist.
///
///     BonusStage::Call(&BonusStageSeams::showLockerView6Suitcase, "LockerView6.suitcase shown");

#include <functional>
#include <string>

namespace veyra::game {

struct BonusStageSeams {
    /// Shows `LockerView6`'s suitcase picture again (the bonus suitcase's close-up closed).
    std::function<void()> showLockerView6Suitcase;
    /// Switches the `BookShelf7` view on and calls its `OpenAction` (the door opens 1 s later).
    std::function<void()> openBookShelf7;
    /// Shows or hides `BookShelf7`'s padlock picture `key`.
    std::function<void(bool shown)> setBookShelf7Key;
    /// Pushes `BlackBoardView5` with `GameManager4::ShowSprite`, switches it on and calls its
    /// `StartAction` (the screen rolls up).
    std::function<void()> startBlackBoardView5;
    /// Pushes `Aircon8` with `GameManager4::ShowSprite`, switches it on and calls its
    /// `StartAction`.
    std::function<void()> startAircon8;
};

/// The process-wide seams.
BonusStageSeams& GetBonusStageSeams();

namespace BonusStage {
/// Runs the entry, or logs "bonus stage: `what` not built yet" when it is empty.
void Call(std::function<void()> BonusStageSeams::*hook, const std::string& what);
void SetBookShelf7Key(bool shown);
}  // namespace BonusStage

}  // namespace veyra::game
