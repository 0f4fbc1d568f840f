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

    // The furniture close-ups of the bonus stage closed: their room picture shows again.
    /// `LockerView6`'s `fish` (the fish close-up).
    std::function<void()> showLockerView6Fish;
    /// `LockerView8`'s `card_floor` (the book card's close-up).
    std::function<void()> showLockerView8CardFloor;
    /// `BookShelf7`'s `paper` (the paper's close-up).
    std::function<void()> showBookShelf7Paper;
    /// Wall 7's `shoes` (the `View11` view of `GameManager4`'s `View15`; the shoes' close-up
    /// once the first room is escaped).
    std::function<void()> showWall7Shoes;
    /// `BookShelf8`'s `sharpener` (the sharpener's close-up once the first room is escaped).
    std::function<void()> showBookShelf8Sharpener;
    /// Wall 5's `pouch` (the `View9` view of `GameManager4`'s `View13`; the pouch's close-up).
    std::function<void()> showWall5Pouch;
};

/// One entry and the words its log line names it by.
struct BonusStageHook {
    std::function<void()> BonusStageSeams::*entry;
    const char* what;
};

/// The process-wide seams.
BonusStageSeams& GetBonusStageSeams();

namespace BonusStage {
/// Runs the entry, or logs "bonus stage: `what` not built yet" when it is empty.
void Call(std::function<void()> BonusStageSeams::*hook, const std::string& what);
inline void Call(const BonusStageHook& hook) {
    Call(hook.entry, hook.what);
}
void SetBookShelf7Key(bool shown);
}  // namespace BonusStage

}  // namespace veyra::game
