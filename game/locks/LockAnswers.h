#pragma once
/// The answers of the code locks, from the level file "answers" (assets/level/answers.json).
///
/// The file holds, per scene, `locks` (one entry per lock class) and `closeups`. An entry
/// gives the answer in its class's form, what the controls show (`glyphs`, one per value, or
/// `colours`), and where the clue is shown (`clue`: a view field of the scene manager, or a
/// close-up item, with the part and the picture key that shows it). Locks, the clue-art
/// generator and the tests all read this one file:
///
///     std::optional<LockAnswer> a = LockAnswers::Load("GameScene", "LockerInput1_1");
///     if (!a) { /* logged; the lock stays unsolvable */ }
///
/// The form of each class (style, entry length, values, default entry) is fixed in code by
/// `FindLockForm`; an entry that does not fit its form is refused as a whole.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veyra::game {

/// How a lock takes its entry.
enum class LockStyle {
    PictureDials,         ///< dials stepping 1..values, wrapping to 1
    PictureDialsToBlank,  ///< dials stepping blank (0), 1..values, wrapping to blank
    PressWindow,          ///< the last `length` presses of buttons valued 1..values
    DigitDials,           ///< dials stepping 0..9
    LetterDials,          ///< dials stepping through a list of `values` letters
    WordField,            ///< `length` capital letters typed in
    RotaryDial,           ///< the last `length` stops of a dial turned in 36-degree steps
    Pattern,              ///< `length` dots of a grid joined in one stroke, each once
};

/// The shape a lock class gives its entry.
struct LockForm {
    std::string_view lock;
    LockStyle style = LockStyle::PictureDials;
    int length = 0;  ///< entries: dials, window slots, letters
    int values = 0;  ///< pictures per dial, button values, letters per dial; 10 for digits
    /// The entry the lock starts from; empty means all 0 (letter dials: the first letter).
    std::vector<int> defaults;

    /// The default entry spelled out (`length` values).
    std::vector<int> DefaultEntry() const;
};

/// Where a clue is shown: a view (a scene manager field) and optionally one of its parts,
/// or an item close-up; and the picture that shows it.
struct LockClue {
    std::string view;
    std::string part;
    std::string closeup;
    std::string picture;
};

/// One lock's entry of the answer file.
struct LockAnswer {
    std::string lock;
    /// The answer of the numeric styles (dial values, presses, digits, angles).
    std::vector<int> values;
    /// A second accepted answer of the numeric styles ("answer2"), where a lock has one.
    std::vector<int> values2;
    /// The answer of the letter styles, one letter each.
    std::vector<std::string> letters;
    /// Letter dials: the letters every dial steps through.
    std::vector<std::string> alphabet;
    /// What the control of each value (1..values) shows; language-neutral.
    std::vector<std::string> glyphs;
    std::vector<std::string> colours;
    /// Points in reference units, one per button value (where a clue points at each value).
    std::vector<std::array<float, 2>> targets;
    /// How the answer reads to the player, where it is shown otherwise ("7039158").
    std::string reads;
    LockClue clue;
};

/// The forms of the first room's fifteen locks.
std::span<const LockForm> FirstRoomLockForms();
/// The forms of the template lock panels (their answers: the file's section "Templates").
std::span<const LockForm> TemplateLockForms();
/// The forms of the bonus stage's twelve locks.
std::span<const LockForm> BonusStageLockForms();
/// The forms of the second room's locks (the pattern lock).
std::span<const LockForm> SecondRoomLockForms();
/// The form of a lock class by name (a room's lock or a template), or null.
const LockForm* FindLockForm(std::string_view lock);

/// What is wrong with `answer` for `form` ("" when it fits): length, ranges, letter list,
/// glyph and colour counts.
std::string CheckAnswer(const LockForm& form, const LockAnswer& answer);

class LockAnswers {
public:
    /// The asset key of the answer file.
    static constexpr const char* kAssetKey = "answers";

    /// Reads every lock entry of `scene` from the file's text. False with `error` set when
    /// the text is not the file's shape; entries are not checked against their forms.
    /// `section` "closeups" reads the close-up locks' entries, which have the same shape.
    static bool Parse(const std::string& text, const std::string& scene, std::map<std::string, LockAnswer>& locks,
                      std::string& error, const std::string& section = "locks");

    /// The checked entry of `lock` in `scene`, read from the asset. A missing file, a missing
    /// entry or one that does not fit the lock's form is logged and answers nothing.
    static std::optional<LockAnswer> Load(const std::string& scene, const std::string& lock);
};

}  // namespace veyra::game
