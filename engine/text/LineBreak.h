#pragma once
/// Line breaking for mixed CJK and Latin text, independent of any font: the caller gives a
/// width and a way to measure a run of text.

#include <functional>
#include <string>
#include <vector>

namespace veyra {

/// One decoded character and where its bytes start.
struct Utf8Char {
    char32_t code;
    size_t offset;
    size_t length;
};
/// Decodes UTF-8; each malformed byte becomes U+FFFD (one byte long), so nothing is lost.
std::vector<Utf8Char> DecodeUtf8(const std::string& utf8);

/// Ideographs, kana, hangul and full-width forms: text that may break between any two
/// characters.
bool IsCjk(char32_t c);
/// Closing punctuation that may not start a line (、。」） .,!? ...).
bool IsLineStartForbidden(char32_t c);
/// Opening brackets that may not end a line (「（【 ([ ...).
bool IsLineEndForbidden(char32_t c);

/// Splits at "\n" ("\r\n" too), then, when `width` > 0, wraps each paragraph greedily so
/// every line measures at most `width`: breaks after spaces (which are dropped at the
/// break) or next to CJK characters, never before closing punctuation or after an opening
/// bracket; a word with no break that fits is cut where the line is full (at least one
/// character a line). Empty text gives no lines; a trailing "\n" gives an empty last line.
/// @warning Closing punctuation that cannot be kept off a line's start any other way
/// (one character followed by "……。" on a line three characters wide) hangs past the
/// width, so a line may then measure more than `width`.
std::vector<std::string> BreakLines(const std::string& utf8, int width,
                                    const std::function<int(const std::string&)>& measure);

}  // namespace veyra
