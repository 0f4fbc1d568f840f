#pragma once
/// The interface language, the sentence texts and the font that suits the language.
///
/// The language is read from the store on every call ("UserLanguage": 0 follows the
/// device, else a `Lang` value), so a change shows in every text fetched afterwards.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class SentenceManager : public PersistentSingleton<SentenceManager> {
    VEYRA_COMPONENT(SentenceManager)
public:
    static constexpr const char* memoir_square = "NotoSansJP-VariableFont_wght";
    static constexpr const char* LogoTypeGothic = "07LogoTypeGothic-Condense";
    static constexpr const char* ChineseFont = "ZCOOLQingKeHuangYou-Regular";
    /// Japanese and English on the title screen and in the menu layer.
    static constexpr const char* kSemiBoldFont = "NotoSansJP-SemiBold";
    static constexpr const char* KEY = "UserLanguage";

    enum class Lang : int { Japanese = 1, English = 2, Simplified = 3, Traditional = 4, Korean = 5 };

    /// Row numbers of the "Sentence" table.
    enum class SentenceType : int {
        Language = 0, HintMessage = 1, HintFailed = 2, ItemFull = 3, TitleBackMessage = 7, BonusStage = 9,
        Yes = 10, No = 11, RestartDescription = 12, InsertCoin = 16, ReviewDescription = 17, Easy = 18,
        Normal = 19, Hard = 20, Extreme = 21, Challenge = 22, Title = 23, Setting = 24, Restart = 25,
        Hint = 26, Line = 27, LanguageText = 29, ShowHint = 30, Boring = 31, Clear = 32, Back = 33,
        StartTutorial = 34, TutorialTap = 35, TutorialRightRoom = 36, TutorialInputBox = 37,
        TutorialItemMix = 38, TutorialItemUse = 39, Bgm = 40, Se = 41, Vibe = 42, TutorialLongPress = 43,
        TutorialSwipe = 44, TutorialMemo = 45, TutorialHint = 46, Opening = 47, Skip = 48, Game = 49,
        Retry = 50, ShareScore = 51, CanNotMovePuzzle = 52, CanNotMovePuzzleWithHint = 53, DamagePoint = 54,
        HowToMove = 55, FindItem = 56, UseMemo = 57, MiniGameAlart = 58, Turn = 64, Select = 65,
        Continue = 66, ContinueNonMov = 67, MiniGameSkip = 68, MiniGameSkipNonMov = 69, PetternTry = 70,
        PetternNot = 71, PhoneMessage = 72, PhoneMessage1 = 73, AddBattery = 74, PhoneRadio12 = 75,
        FireIsNotLit = 76, SomethingInsideGlass = 77, MissingMobileConnectionCord = 78,
        ScrewRemoverGame1 = 79, ScrewRemoverGame2 = 80, WatermelonGame1 = 81, WatermelonGame2 = 82,
        WatermelonGame3 = 83, WatermelonGame4 = 84, OneStroke1 = 85, OneStroke2 = 86, ChessGame1 = 87,
        ChessGame2 = 88, ChessGame3 = 89, SlideGame1 = 90, SlideGame2 = 91, MergePuzzle1 = 92,
        MergePuzzle2 = 93, MergePuzzle3 = 94, FillInPuzzle1 = 95, FillInPuzzle2 = 96, WaterPipeGame1 = 97,
        Giiker1 = 98, Giiker2 = 99, ArtPartsFind = 100, OtherMiniGame = 101, OtherStage = 102,
        FirstStageMessage = 103, TitleSlidePuzzle = 104, TitleWaterPipeGame = 105, TitlePanelGame = 106,
        TitleConnectionGame = 107, TitleGearPuzzle = 108, TitleMergePuzzle = 109, TitleFillInPuzzle = 110,
        TitleText1 = 111, TitleText2 = 112, TitleText3 = 113, RestartTitle = 114, CloseItem = 115,
        RotateObj = 116, Help = 117, ViewAnswerButton = 118, AnswerButtonMessage = 119,
        AnswerWithMessage = 120, Keiyaku = 121, Message1 = 122, Message2 = 123, Message3 = 124,
        Message4 = 125, Message5 = 126, Message6 = 127, Message7 = 128, Message8 = 129, Message9 = 130,
        Message10 = 131, EaselBrokenMessage = 132, EaselMessage = 133, MachineHandleMessage = 134,
        ManFudeMessage = 135, PallteMessage = 136, PipeMessage = 137, b = 138, c = 139, d = 140,
        OpeningText1 = 141, OpeningText2 = 142, OpeningText3 = 143, Tutorial = 144, Tutorial1 = 145,
        Tutorial2 = 146, Tutorial3 = 147, Tutorial4 = 148, NailsWall = 149, GramPhone = 150,
        ClearMessage = 151, EndingText1 = 152, EndingText2 = 153, EndingText3 = 154, EndingText4 = 155,
        EndingText5 = 156, EndingText6 = 157, EndingText7 = 158, EndingText8 = 159, EventStage = 160,
        AddEventStage = 161, PlayEventGame = 162, PlayEscapeGame = 163, NoticeText = 164,
        OpeningText2_1 = 165, TableMenuMessage = 166, WoodMessage = 167,
    };

    /// The stored language, or the device's when none is stored.
    static Lang Get();
    /// Stores the language under "UserLanguage" and saves.
    static void Set(Lang lang);
    /// The "Sentence" column of a language: "Japanese", "English", "Simplified",
    /// "Traditional" or "Korean"; "English" for any other value.
    static std::string KeyOf(Lang lang);
    /// The text renderer's language code ("ja", "en", "zh-Hans", "zh-Hant", "ko").
    static std::string CodeOf(Lang lang);
    /// The font key for `lang`; `semiBold` on the title screen and in the menu layer.
    static std::string FontFor(Lang lang, const std::string& fontName, bool semiBold);

    /// The column key of the current language.
    std::string GetKey() const { return KeyOf(Get()); }
    /// The sentence of that number in the current language, markup turned into text:
    /// "#" a comma, "%" a blank line, "*" a double quote, a backslash and "n" a line break.
    /// Empty (logged) when the table has no such cell.
    std::string GetSentence(SentenceType type) const;

    /// Puts the font of the current language on the Text of `textObject`, loading it in a
    /// later frame; the object is hidden until then. Calls made while one is pending
    /// remember the shown state from before the first, only the latest request's font is
    /// set, and the shown state comes back when the last pending load ends, whether it
    /// loaded or not (a failed load keeps the old font).
    void ChangeFont(GameObject* textObject, const std::string& fontName);

protected:
    void OnCreated() override;

private:
    struct PendingFont {
        Ref<GameObject> object;
        bool wasShown = true;
        int pending = 0;
        uint64_t latest = 0;
    };
    void FinishFontChange(uint64_t objectId, uint64_t request, const std::string& loadedFont);

    std::map<uint64_t, PendingFont> _pendingFonts;  ///< by the text object's instance id
    uint64_t _fontRequests = 0;
};

/// The markup of the sentence tables turned into text (see `GetSentence`).
std::string ExpandSentenceMarkup(std::string text);

}  // namespace veyra::game
