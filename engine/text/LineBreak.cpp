#include "engine/text/LineBreak.h"

#include <algorithm>

namespace veyra {

std::vector<Utf8Char> DecodeUtf8(const std::string& utf8) {
    std::vector<Utf8Char> out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        unsigned char b = s[i];
        size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t code = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len != 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            else code = (code << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (code < kMin[len] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back({0xFFFD, i, 1});
            ++i;
            continue;
        }
        out.push_back({code, i, len});
        i += len;
    }
    return out;
}

bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||    // hangul jamo
           (c >= 0x2E80 && c <= 0x2FFF) ||    // radicals
           (c >= 0x3000 && c <= 0x30FF) ||    // CJK punctuation, hiragana, katakana
           (c >= 0x3130 && c <= 0x318F) ||    // hangul compatibility jamo
           (c >= 0x31F0 && c <= 0x31FF) ||    // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||    // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||    // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF);    // ideographs, supplementary planes
}

bool IsLineStartForbidden(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．！？）」』】〉》〕〗〙〟｝］’”…‥ー・：；ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"｡､｣･.,!?)]}:;%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsLineEndForbidden(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〈《〔〖〘〝｛［‘“｢([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

/// May a line break fall just before character `i`?
bool CanBreakBefore(const std::vector<Utf8Char>& chars, size_t i) {
    if (i == 0 || i >= chars.size()) return false;
    char32_t prev = chars[i - 1].code, next = chars[i].code;
    if (IsSpace(next) || IsLineStartForbidden(next) || IsLineEndForbidden(prev)) return false;
    return IsSpace(prev) || IsCjk(prev) || IsCjk(next);
}

void WrapParagraph(const std::string& text, int width, const std::function<int(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
    const std::vector<Utf8Char> chars = DecodeUtf8(text);
    auto slice = [&](size_t from, size_t to) {  // chars [from, to), trailing spaces dropped
        while (to > from && IsSpace(chars[to - 1].code)) --to;
        if (to == from) return std::string();
        return text.substr(chars[from].offset, chars[to - 1].offset + chars[to - 1].length - chars[from].offset);
    };
    if (width <= 0 || chars.empty()) {
        lines.push_back(text);
        return;
    }
    size_t start = 0;
    while (start < chars.size()) {
        size_t breakAt = 0;  // best break found so far on this line (0: none)
        size_t end = start;
        for (; end < chars.size(); ++end) {
            if (end > start && CanBreakBefore(chars, end)) breakAt = end;
            if (IsSpace(chars[end].code)) continue;  // spaces hang past the edge
            if (measure(slice(start, end + 1)) > width) break;
        }
        if (end == chars.size()) {  // the rest fits
            lines.push_back(slice(start, end));
            break;
        }
        size_t next = breakAt;
        if (next <= start) {
            // No break on this line: cut where it is full, moving the cut back before
            // closing punctuation; when only closing punctuation follows the first
            // character, that punctuation hangs past the edge instead.
            next = end;
            while (next > start + 1 && IsLineStartForbidden(chars[next].code)) --next;
            next = std::max(next, start + 1);
            while (next < chars.size() && IsLineStartForbidden(chars[next].code)) ++next;
        }
        lines.push_back(slice(start, next));
        start = next;
        while (start < chars.size() && IsSpace(chars[start].code)) ++start;
    }
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& utf8, int width,
                                    const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    size_t from = 0;
    while (true) {
        size_t lf = utf8.find('\n', from);
        std::string paragraph = utf8.substr(from, lf == std::string::npos ? std::string::npos : lf - from);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        WrapParagraph(paragraph, width, measure, lines);
        if (lf == std::string::npos) break;
        from = lf + 1;
    }
    return lines;
}

}  // namespace veyra
