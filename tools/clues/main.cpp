// Draws the clue art, the control faces of the locks and a contact sheet:
//   veyra_clues <output folder> <assets folder> <clues.json>
//
// Reads the answers (<assets>/level/answers.json), the picture entries of every manifest
// (<assets>/manifest*.json, <assets>/manifest/*.json) for each key's file and size, and the
// label font from <assets>/manifest/fonts.json. Each row of clues.json (its format is at
// the top of that file) becomes one PNG (several for a "{n}" row) under the key's manifest
// file in the output folder, drawn as SVG through librsvg. A key whose file exists in the
// assets folder is real art: it is left alone, and the contact sheet shows the real file.
// The contact sheet (<output>/clues/contact-sheet.png) lists every answer-file entry with
// its answer, where its clue shows and the pictures drawn for it.
//
// Fails (exit 1, nothing half-written) on a row naming an unknown entry, key or style, a
// value out of range, or a glyph the label font lacks.

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/art/Manifest.h"
#include "tools/art/Raster.h"
#include "tools/clues/Ladder.h"

namespace fs = std::filesystem;
using nlohmann::json;
using veyra::tools::ArtFailure;
using veyra::tools::Picture;
using veyra::tools::RasterImage;
using veyra::tools::ReadJson;
using veyra::tools::ReadPictures;
using veyra::tools::Rung;
using veyra::tools::SvgDocument;

namespace {

// This is the entry's key under "font" in the fonts manifest, not a family name. LabelFont opens
// that entry's file and takes the family for the SVG text from the opened font.
constexpr const char* kLabelFont = "NotoSansJP-VariableFont_wght";

std::string Num(double v) {
    std::ostringstream s;
    s.precision(5);
    s << v;
    return s.str();
}

// The result is meant for text between tags. A single quote passes through unchanged, and the
// attributes in this program are single-quoted, so don't put the result inside one.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Decodes UTF-8 and expects well-formed input; the inner loop only guards against a sequence cut
// off at the end of the string. The lead byte gives the length and its low bits start the value.
// For the bytes E3 81 82, E3 >> 4 is 14, so n is 3 and cp goes 0x3, 0xC1, 0x3042.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

/// The label font, to check glyphs and to name its family in the SVG text.
class LabelFont {
public:
    // Needs TTF_Init to have run. Each failure is thrown as an ArtFailure, so a constructed
    // LabelFont always holds an open font.
    explicit LabelFont(const fs::path& fontsManifest) {
        json fonts = ReadJson(fontsManifest).at("font");
        if (!fonts.contains(kLabelFont))
            throw ArtFailure(std::string("no font \"") + kLabelFont + "\" in the fonts manifest");
        const json& entry = fonts[kLabelFont];
        // A "system" path wins over "file", and "face" picks the face inside a font file that
        // holds several, the first by default.
        std::string file = entry.value("system", entry.value("file", ""));
        // The size 32 is tied to Ems, which divides measured widths by 32. Change both together or
        // every layout width is scaled wrongly.
        font_ = TTF_OpenFontIndex(file.c_str(), 32, entry.value("face", 0));
        if (!font_) throw ArtFailure("can't open the label font " + file + ": " + TTF_GetError());
        const char* family = TTF_FontFaceFamilyName(font_);
        family_ = family ? family : "sans-serif";
    }
    // The font has to be closed while SDL_ttf is still running, so a LabelFont must be gone before
    // TTF_Quit. The scope of the try block in main sees to that.
    ~LabelFont() { TTF_CloseFont(font_); }
    const std::string& Family() const { return family_; }
    /// The advance width of `text` in ems.
    double Ems(const std::string& text) const {
        int w = 0, h = 0;
        // Empty text, which is what a blank mark has, counts as width 0, and so does text that
        // can't be measured. Callers that need room for a blank add their own minimum width.
        if (text.empty() || TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
        return w / 32.0;
    }
    /// Throws naming the first character of `text` the font has no glyph for.
    void Check(const std::string& text, const std::string& where) const {
        for (char32_t cp : CodePoints(text)) {
            // Spaces and line breaks need no visible glyph, so they are let through whatever the
            // font holds.
            if (cp == ' ' || cp == '\n') continue;
            if (!TTF_GlyphIsProvided32(font_, cp)) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
                throw ArtFailure(where + ": the label font has no glyph for " + code + " in \"" + text + "\"");
            }
        }
    }

private:
    TTF_Font* font_ = nullptr;
    std::string family_;
};

/// One value to draw: its glyph (empty for a blank) and its colour (may be empty).
struct Mark {
    // Holds the number from the answer, and stays 0 for a character of a text answer. The "valves"
    // and "pattern" styles draw from this number; the other styles use the glyph or the colour.
    int value = 0;
    bool letter = false;  ///< one character of a text answer
    std::string glyph;
    std::string colour;
};

// x and y are the top left corner, with y growing downwards, in the picture's own pixels.
struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

/// Writes one picture's SVG.
class Drawing {
public:
    // The font is kept by reference, so it must outlive the drawing. The width and height become
    // the SVG's size and the bounds that DrawSurface and DrawLadder lay out against.
    Drawing(const LabelFont& font, int w, int h) : font_(font), w_(w), h_(h) {}

    // Appends the markup as it stands. A caller that writes text this way has to do its own Check
    // and Escape, as the contact sheet does. Elements are painted in the order they are added, so
    // backgrounds must come first.
    void Raw(const std::string& s) { body_ << s << "\n"; }
    void Rect(Box b, const std::string& fill, double r = 0, const std::string& extra = "") {
        body_ << "<rect x='" << Num(b.x) << "' y='" << Num(b.y) << "' width='" << Num(b.w) << "' height='" << Num(b.h)
              << "' rx='" << Num(r) << "' fill='" << fill << "' " << extra << "/>\n";
    }
    void Circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "") {
        body_ << "<circle cx='" << Num(cx) << "' cy='" << Num(cy) << "' r='" << Num(r) << "' fill='" << fill << "' "
              << extra << "/>\n";
    }
    /// Text centred on (cx, cy), checked against the label font.
    void Text(const std::string& text, double cx, double cy, double size, const std::string& ink,
              const std::string& where, const std::string& weight = "bold") {
        // Checking first turns a missing glyph into an error that names the character. Otherwise
        // the renderer could quietly fall back to another font and the picture would differ from
        // the label font's metrics.
        font_.Check(text, where);
        // SVG places text by its baseline, so the baseline is set 0.36 of the size below cy to
        // make capitals and digits look centred: at size 100 and cy 200 it lies at 236. The thin
        // stroke in the same ink thickens the glyphs a little.
        body_ << "<text x='" << Num(cx) << "' y='" << Num(cy + size * 0.36) << "' font-family='" << font_.Family()
              << "' font-size='" << Num(size) << "' font-weight='" << weight << "' text-anchor='middle' fill='" << ink
              << "' stroke='" << ink << "' stroke-width='" << Num(size * 0.025) << "'>" << Escape(text) << "</text>\n";
    }
    std::string Svg() const {
        // The viewBox equals the width and height, so one drawing unit is one pixel at the
        // picture's own size, and the contact sheet can scale the same SVG down.
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w_) + "' height='" +
               std::to_string(h_) + "' viewBox='0 0 " + std::to_string(w_) + " " + std::to_string(h_) + "'>\n" +
               body_.str() + "</svg>\n";
    }
    int W() const { return w_; }
    int H() const { return h_; }
    double Ems(const std::string& text) const { return font_.Ems(text); }

private:
    const LabelFont& font_;
    int w_, h_;
    std::ostringstream body_;
};

// Halves each channel of a "#rrggbb" colour, rounding down: "#c9a43a" is 201, 164, 58 and becomes
// 100, 82, 29, which is "#64521d". A string of another length or without the "#", such as a colour
// name, gives a fixed dark grey instead of an error.
std::string Darker(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') return "#222222";
    char out[8];
    int r = std::stoi(hex.substr(1, 2), nullptr, 16), g = std::stoi(hex.substr(3, 2), nullptr, 16),
        b = std::stoi(hex.substr(5, 2), nullptr, 16);
    std::snprintf(out, sizeof out, "#%02x%02x%02x", r * 5 / 10, g * 5 / 10, b * 5 / 10);
    return out;
}

/// Draws the surface the clue sits on; returns the box its content goes in and sets the
/// default ink. Tall pictures (whole views) show the thing on its backdrop.
Box DrawSurface(Drawing& d, const std::string& on, const json& row, std::string& ink) {
    const double W = d.W(), H = d.H();
    // A picture counts as a whole view once its height passes 1.3 times its width: 1000 by 1400 is
    // a view, 1000 by 1300 is not. Views get a backdrop and a smaller centred object, while other
    // pictures are nearly filled by it.
    const bool view = H > W * 1.3;
    const double tilt = row.value("tilt", 0.0);
    auto centred = [&](double w, double h) { return Box{(W - w) / 2, (H - h) / 2, w, h}; };
    if (on == "paper" || on == "card") {
        if (view) d.Rect({0, 0, W, H}, "#8a6240");  // the desk top
        if (view)
            for (int i = 1; i < 9; ++i) d.Rect({0, H * i / 9.0, W, 3}, "#7a5434");
        Box sheet = view ? centred(W * 0.84, W * 0.62) : Box{W * 0.05, H * 0.12, W * 0.9, H * 0.76};
        // The tilt is in degrees around the sheet's centre. Everything up to the closing tag of
        // this group turns with the sheet, including its shadow and ruling.
        d.Raw("<g transform='rotate(" + Num(tilt) + " " + Num(sheet.cx()) + " " + Num(sheet.cy()) + ")'>");
        d.Rect({sheet.x + 6, sheet.y + 8, sheet.w, sheet.h}, "#000000", 6, "opacity='0.25'");
        if (on == "paper") {
            d.Rect(sheet, "#f7f1de", 4);
            // Rules run from 18% of the sheet's height in steps of 14%, so a sheet of ordinary
            // size gets six, the last at 88%. The 4 pixel margin keeps a rule off the bottom edge.
            for (double y = sheet.y + sheet.h * 0.18; y < sheet.y + sheet.h - 4; y += sheet.h * 0.14)
                d.Rect({sheet.x + 8, y, sheet.w - 16, 2}, "#b9cce0");
            d.Rect({sheet.x + sheet.w * 0.1, sheet.y, 2, sheet.h}, "#e0a0a0");
            ink = "#1d2a6b";
        } else {
            d.Rect(sheet, "#fbfbf7", 14, "stroke='#9aa4b0' stroke-width='3'");
            d.Rect({sheet.x, sheet.y, sheet.w, sheet.h * 0.2}, "#3a6ea8", 14);
            // This square-cornered strip covers the lower part of the rounded band above it, so
            // the band is round at the top of the card and straight where it meets the body.
            d.Rect({sheet.x, sheet.y + sheet.h * 0.12, sheet.w, sheet.h * 0.08}, "#3a6ea8");
            d.Rect({sheet.x + sheet.w * 0.06, sheet.y + sheet.h * 0.3, sheet.w * 0.22, sheet.h * 0.5}, "#c8ccd2", 6);
            ink = "#202020";
        }
        // The group ends before the content box is returned, so the marks drawn into that box
        // later stay upright even on a tilted sheet.
        d.Raw("</g>");
        // The content starts at 30% of the width because the grey block drawn above ends at 28%.
        if (on == "card") return {sheet.x + sheet.w * 0.3, sheet.y + sheet.h * 0.25, sheet.w * 0.68, sheet.h * 0.6};
        return {sheet.x + sheet.w * 0.12, sheet.y + sheet.h * 0.1, sheet.w * 0.84, sheet.h * 0.8};
    }
    if (on == "screen") {
        if (view) d.Rect({0, 0, W, H}, "#cfc7b4");
        Box frame = view ? centred(W * 0.9, W * 0.68) : Box{W * 0.04, H * 0.1, W * 0.92, H * 0.74};
        d.Rect(frame, "#2b2e34", 16);
        Box glass{frame.x + frame.w * 0.05, frame.y + frame.h * 0.07, frame.w * 0.9, frame.h * 0.82};
        d.Rect(glass, "#0e2232", 6);
        d.Rect({frame.cx() - frame.w * 0.12, frame.y + frame.h, frame.w * 0.24, H * 0.05}, "#2b2e34");
        ink = "#8ff0b0";
        return {glass.x + glass.w * 0.06, glass.y + glass.h * 0.1, glass.w * 0.88, glass.h * 0.8};
    }
    if (on == "board") {
        d.Rect({0, 0, W, H}, "#7a5432", 10);
        Box slate{W * 0.05, H * 0.05, W * 0.9, H * 0.9};
        d.Rect(slate, "#2f4a3a", 4);
        ink = "#f2f2e8";
        return {slate.x + slate.w * 0.06, slate.y + slate.h * 0.1, slate.w * 0.88, slate.h * 0.8};
    }
    if (on == "water") {
        d.Rect({0, 0, W, H}, view ? "#1f3b52" : "#26506e");
        Box tank = view ? centred(W * 0.94, W * 0.9) : Box{W * 0.03, H * 0.05, W * 0.94, H * 0.9};
        // The gradient must be defined under the id that the tank's fill refers to. Each picture
        // is an SVG document of its own, so the id can't clash with another picture's.
        d.Raw(
            "<defs><linearGradient id='water' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#7cc4e8'/>"
            "<stop offset='1' stop-color='#2f78b0'/></linearGradient></defs>");
        d.Rect(tank, "url(#water)", 10, "stroke='#d8e4ec' stroke-width='6'");
        d.Rect({tank.x + 3, tank.y + tank.h * 0.86, tank.w - 6, tank.h * 0.14 - 3}, "#d8c08a", 6);
        for (int i = 0; i < 5; ++i) {  // weeds and bubbles, the same every build
            // The five weeds stand at 10, 30, 50, 70 and 90% of the tank's width. The bubbles sit
            // at 12, 17, 22, 12 and 17% of its height, so they don't form a straight line.
            double x = tank.x + tank.w * (0.1 + 0.2 * i);
            d.Raw("<path d='M" + Num(x) + " " + Num(tank.y + tank.h * 0.88) + " q" + Num(tank.w * 0.03) + " " +
                  Num(-tank.h * 0.1) + " 0 " + Num(-tank.h * 0.2) +
                  "' stroke='#3f8a4a' stroke-width='6' fill='none' stroke-linecap='round'/>");
            d.Circle(x + tank.w * 0.08, tank.y + tank.h * (0.12 + 0.05 * (i % 3)), tank.w * 0.012, "#e8f6ff",
                     "opacity='0.8'");
        }
        ink = "#10202c";
        // The content ends at 82% of the tank's height, just above the sand, which begins at 86%.
        return {tank.x + tank.w * 0.04, tank.y + tank.h * 0.2, tank.w * 0.92, tank.h * 0.62};
    }
    if (on == "tile") {
        d.Rect({W * 0.04, H * 0.04, W * 0.92, H * 0.92}, "#f4efe0", W * 0.14,
               "stroke='#6b6252' stroke-width='" + Num(W * 0.04) + "'");
        ink = "#1e1e1e";
        return {W * 0.12, H * 0.12, W * 0.76, H * 0.76};
    }
    if (on == "disc") {
        d.Circle(W / 2, H / 2, W * 0.46, "#f4efe0", "stroke='#6b6252' stroke-width='" + Num(W * 0.04) + "'");
        ink = "#1e1e1e";
        return {W * 0.16, H * 0.16, W * 0.68, H * 0.68};
    }
    if (on == "none") {
        ink = "#1e1e1e";
        return {W * 0.05, H * 0.05, W * 0.9, H * 0.9};
    }
    throw ArtFailure("unknown surface \"" + on + "\"");
}

/// Lays n cells of aspect (w/h) out in rows across `box`; returns their boxes in order.
std::vector<Box> Cells(Box box, size_t n, double aspect) {
    // Up to seven cells stay in one row; more are split over two, with the odd one in the first.
    // Nine cells give 5 columns and 2 rows, holding 5 and 4.
    size_t cols = n <= 7 ? n : (n + 1) / 2;
    size_t rows = (n + cols - 1) / cols;
    // The cell width is held back by whichever runs out first, the box's width or its height.
    // Seven square cells in a 700 by 80 box could be 100 wide, but the height limits them to 80.
    double cw = std::min(box.w / cols, box.h / rows * aspect);
    double ch = cw / aspect;
    std::vector<Box> out;
    for (size_t i = 0; i < n; ++i) {
        size_t r = i / cols, c = i % cols;
        // The last row may be short, so each row is centred by its own count: with nine cells the
        // second row starts half a cell further in than the first.
        size_t inRow = std::min(cols, n - r * cols);
        double x0 = box.cx() - cw * inRow / 2.0;
        double y0 = box.cy() - ch * rows / 2.0;
        out.push_back({x0 + cw * c, y0 + ch * r, cw, ch});
    }
    return out;
}

// The fish faces right and is built from back to front: tail, body, fin, eye. The body spans 14%
// to 98% of the width, so it covers the tail's tip at 20% and the two join without a gap. The tail
// and fin take the darker shade of the same colour.
void DrawFish(Drawing& d, Box c, const std::string& colour) {
    double w = c.w * 0.86, h = c.h * 0.62, x = c.cx() - w / 2, cy = c.cy();
    std::string line = "stroke='#14202a' stroke-width='" + Num(std::max(1.5, w * 0.03)) + "' stroke-linejoin='round'";
    d.Raw("<path d='M" + Num(x + w * 0.2) + " " + Num(cy) + " L" + Num(x) + " " + Num(cy - h * 0.42) + " L" + Num(x) +
          " " + Num(cy + h * 0.42) + " Z' fill='" + Darker(colour) + "' " + line + "/>");
    d.Raw("<ellipse cx='" + Num(x + w * 0.56) + "' cy='" + Num(cy) + "' rx='" + Num(w * 0.42) + "' ry='" +
          Num(h * 0.5) + "' fill='" + colour + "' " + line + "/>");
    d.Raw("<path d='M" + Num(x + w * 0.5) + " " + Num(cy - h * 0.48) + " q" + Num(w * 0.1) + " " + Num(-h * 0.3) + " " +
          Num(w * 0.22) + " " + Num(-h * 0.02) + "' fill='" + Darker(colour) + "' " + line + "/>");
    d.Circle(x + w * 0.8, cy - h * 0.1, w * 0.06, "#ffffff", line);
    d.Circle(x + w * 0.81, cy - h * 0.1, w * 0.028, "#14202a");
}

/// Draws the marks in `box` in the row's style.
void DrawMarks(Drawing& d, const std::string& style, const json& row, const std::vector<Mark>& marks, Box box,
               const std::string& ink, const std::string& where) {
    if (style == "glyphs") {
        // Each glyph in a slot as wide as it is, as large as the box allows: one line, or
        // two when one line would leave the glyphs small (never for the letters of a word).
        bool boxes = row.value("boxes", false) ||
                     std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return m.glyph.empty(); });
        // Ems between glyphs: more between glyphs of several strokes (tallies), so that
        // each reads as one.
        const bool multi =
            std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return CodePoints(m.glyph).size() > 1; });
        const bool word = std::all_of(marks.begin(), marks.end(), [](const Mark& m) { return m.letter; });
        // The first matching case wins. A single blank mark is enough to set `boxes` for the whole
        // row, so a blank place shows up as an empty frame among framed glyphs.
        const double gap = boxes ? 0.5 : multi ? 0.9 : word ? 0.15 : 0.3;
        // The minimum of 0.55 em gives narrow glyphs and blanks a usable slot. A blank measures 0
        // and so takes 0.55 + 0.5 = 1.05 em, since a blank always brings the boxed gap with it.
        auto slot = [&](const Mark& m) { return std::max(d.Ems(m.glyph), 0.55) + gap; };
        auto widestRow = [&](size_t perRow) {
            double widest = 0;
            for (size_t first = 0; first < marks.size(); first += perRow) {
                double ems = 0;
                for (size_t i = first; i < std::min(marks.size(), first + perRow); ++i) ems += slot(marks[i]);
                widest = std::max(widest, ems);
            }
            return widest * 1.1;  // bold is wider
        };
        size_t perRow = marks.size();
        // Breaks into two lines when one line would push the size below a quarter of the box's
        // height. Six glyphs with slots of 0.85 em are 5.1 em, or 5.61 with the allowance for
        // bold. In a 200 by 200 box that gives about 36, under 50, so perRow becomes 3 and the
        // size rises to 70.
        if (!word && marks.size() > 5 && std::min(box.h * 0.7, box.w / widestRow(perRow)) < box.h * 0.25)
            perRow = (marks.size() + 1) / 2;
        const size_t rows = (marks.size() + perRow - 1) / perRow;
        const double widest = widestRow(perRow);
        const double size = std::min(box.h * 0.7 / rows, box.w / widest);
        for (size_t r = 0; r < rows; ++r) {
            const size_t first = r * perRow, last = std::min(marks.size(), first + perRow);
            double ems = 0;
            for (size_t i = first; i < last; ++i) ems += slot(marks[i]);
            // The row is centred by its real width, without the 1.1 allowance, which was needed
            // only to choose a size that fits.
            double x = box.cx() - ems * size / 2;
            const double cy = box.y + box.h * (r + 0.5) / rows;
            for (size_t i = first; i < last; ++i) {
                const double w = slot(marks[i]) * size;
                if (boxes)
                    d.Rect({x + size * 0.12, cy - size * 0.62, w - size * 0.24, size * 1.24}, "none", size * 0.12,
                           "stroke='" + ink + "' stroke-width='" + Num(std::max(2.0, size * 0.06)) + "' opacity='0.7'");
                if (!marks[i].glyph.empty()) d.Text(marks[i].glyph, x + w / 2, cy, size, ink, where);
                x += w;
            }
        }
        return;
    }
    if (style == "fish" || style == "marks") {
        auto cells = Cells(box, marks.size(), style == "fish" ? 1.5 : 1.0);
        for (size_t i = 0; i < marks.size(); ++i) {
            // MarksOf leaves the colour empty when the entry has no "colours" or the value lies
            // outside that list, so a blank value outside the list ends here as well.
            if (marks[i].colour.empty())
                throw ArtFailure(where + ": style \"" + style + "\" needs the entry's colours");
            if (style == "fish")
                DrawFish(d, cells[i], marks[i].colour);
            else
                d.Circle(cells[i].cx(), cells[i].cy(), cells[i].w * 0.4, marks[i].colour,
                         "stroke='#14202a' stroke-width='" + Num(cells[i].w * 0.04) + "'");
        }
        return;
    }
    if (style == "valves") {
        int top = row.value("top", 2);
        auto cells = Cells(box, marks.size(), 0.6);
        for (size_t i = 0; i < marks.size(); ++i) {
            Box c = cells[i];
            double tube = c.w * 0.36, base = c.y + c.h * 0.95, rise = c.h * 0.6;
            d.Rect({c.cx() - tube / 2, c.y + c.h * 0.3, tube, base - c.y - c.h * 0.3}, "#c9a43a", tube * 0.2,
                   "stroke='#6b5418' stroke-width='3'");
            // The cap rises in proportion to the value, which is clamped to 0..top instead of
            // failing. In a cell 100 high starting at y 0, with top 2, the values 0, 1 and 2 put
            // the rod's top at 83, 53 and 23. The rod and cap are painted after the tube so that
            // they stay visible over it.
            double capY = base - c.h * 0.12 - rise * std::clamp(marks[i].value, 0, top) / std::max(top, 1);
            d.Rect({c.cx() - tube * 0.12, capY, tube * 0.24, base - capY}, "#8c8c8c");
            d.Rect({c.cx() - tube * 0.7, capY - c.h * 0.08, tube * 1.4, c.h * 0.08}, "#e8e4da", 6,
                   "stroke='" + ink + "' stroke-width='3'");
        }
        return;
    }
    if (style == "text") {
        std::string text = row.value("text", std::string("{values}"));
        std::string joined;
        for (const Mark& m : marks) joined += m.glyph;
        // The 8 is the length of "{values}", and only its first occurrence is filled in. "No.
        // {values}" with the marks 4, 1, 7 becomes "No. 417". A text without the placeholder is
        // drawn as written and the marks are ignored.
        if (auto at = text.find("{values}"); at != std::string::npos) text.replace(at, 8, joined);
        std::vector<std::string> lines;
        std::stringstream s(text);
        for (std::string line; std::getline(s, line);) lines.push_back(line);
        // Starting at 1 em avoids dividing by zero for lines without width, and keeps a very short
        // text from growing wider than the box.
        double widest = 1;
        for (auto& l : lines) widest = std::max(widest, d.Ems(l));
        double size = std::min(box.h * 0.8 / lines.size(), box.w * 0.95 / widest);
        for (size_t i = 0; i < lines.size(); ++i)
            d.Text(lines[i], box.cx(), box.y + box.h * (i + 0.5) / lines.size(), size, ink, where);
        return;
    }
    if (style == "pattern") {
        // A 3 x 3 grid of dots and the stroke through them in the entry's order (dots
        // numbered 1 to 9 row by row from the top left), its first dot ringed.
        const double side = std::min(box.w, box.h) * 0.8, pitch = side / 2;
        const double x0 = box.cx() - pitch, y0 = box.cy() - pitch;
        // Dots are numbered from 1, so 1 is taken off before splitting into column and row: dot 6
        // gives 5 % 3 = 2 and 5 / 3 = 1, the right end of the middle row.
        auto at = [&](int v) { return std::pair{x0 + ((v - 1) % 3) * pitch, y0 + ((v - 1) / 3) * pitch}; };
        for (int v = 1; v <= 9; ++v) d.Circle(at(v).first, at(v).second, side * 0.05, ink, "opacity='0.35'");
        std::string path;
        for (const Mark& m : marks) {
            // A text answer fails here even if it consists of digits, because its marks keep the
            // value 0.
            if (m.value < 1 || m.value > 9) throw ArtFailure(where + ": a pattern's dots are 1 to 9");
            auto [x, y] = at(m.value);
            path += (path.empty() ? "M" : " L") + Num(x) + " " + Num(y);
        }
        d.Raw("<path d='" + path + "' stroke='" + ink + "' stroke-width='" + Num(side * 0.035) +
              "' stroke-linecap='round' stroke-linejoin='round' fill='none'/>");
        // The stroke alone doesn't tell which end comes first, so the ring marks where to start.
        if (!marks.empty()) {
            auto [x, y] = at(marks.front().value);
            d.Circle(x, y, side * 0.09, "none", "stroke='" + ink + "' stroke-width='" + Num(side * 0.025) + "'");
            d.Circle(x, y, side * 0.05, ink);
        }
        return;
    }
    throw ArtFailure(where + ": unknown style \"" + style + "\"");
}

/// The entry's field as whole numbers (the ladder's feet).
std::vector<int> NumbersOf(const json& entry, const std::string& field, const std::string& where) {
    if (!entry.contains(field) || !entry[field].is_array())
        throw ArtFailure(where + ": the entry has no list \"" + field + "\"");
    std::vector<int> out;
    for (const json& v : entry[field]) {
        // A number written with a fraction, even 2.0, is refused here instead of being cut to a
        // whole number.
        if (!v.is_number_integer()) throw ArtFailure(where + ": \"" + field + "\" must hold whole numbers");
        out.push_back(v.get<int>());
    }
    return out;
}

/// A ladder lottery on a sheet: the lock's places as empty boxes over the lines' tops, the
/// rungs built so that the values of the entry's "feet" field, read under the feet, carry up
/// to the answer; the feet themselves stay bare, and a dashed outline ("slot", picture
/// points) shows where the thing that labels them goes. Lines: "centre" and "pitch" (x),
/// "foot" (y where they end); "rungs": how many crossings to aim for.
void DrawLadder(Drawing& d, const json& row, const json& entry, const std::string& where) {
    const std::vector<int> answer = NumbersOf(entry, "answer", where);
    const std::string feetField = row.value("feet", std::string());
    const std::vector<int> feet = NumbersOf(entry, feetField, where);
    // BuildLadder would refuse lists of different length too, but this check can name the field
    // that is wrong.
    if (feet.size() != answer.size())
        throw ArtFailure(where + ": \"" + feetField + "\" and the answer differ in length");
    std::vector<Rung> rungs;
    try {
        // The answer goes over the lines and the feet's values under them, so the walk from top i
        // ends at a foot showing answer[i]. The crossing count is an aim, not a promise: without
        // repeated values there is one matching and its count is fixed.
        rungs = veyra::tools::BuildLadder(answer, feet, row.value("rungs", 8));
    } catch (const std::invalid_argument& e) {
        // BuildLadder knows nothing of the row it works for, so its error is rethrown with the
        // place in clues.json added.
        throw ArtFailure(where + ": " + e.what());
    }
    const double W = d.W(), pitch = row.value("pitch", 48.0), centre = row.value("centre", W / 2);
    const double foot = row.value("foot", d.H() * 0.45), n = static_cast<double>(answer.size());
    // Spreads the lines evenly around the centre: four lines at pitch 48 around 200 stand at 128,
    // 176, 224 and 272.
    auto lineX = [&](double i) { return centre + (i - (n - 1) / 2) * pitch; };
    const double left = lineX(0) - pitch, right = lineX(n - 1) + pitch;
    const double sheetTop = 22, boxTop = sheetTop + 20, boxH = pitch * 0.95, boxW = pitch * 0.78;
    const std::string ink = row.value("ink", std::string("#1d2a6b"));
    // The sheet, a little wider than the ladder, its foot running under the slot.
    Box sheet{std::max(4.0, left - pitch * 0.6), sheetTop, std::min(W - 8, right - left + pitch * 1.2),
              foot + 14 - sheetTop};
    d.Rect({sheet.x + 5, sheet.y + 6, sheet.w, sheet.h}, "#000000", 5, "opacity='0.25'");
    d.Rect(sheet, "#f7f1de", 4);
    // The places: empty boxes, like the lock's windows.
    for (double i = 0; i < n; ++i)
        d.Rect({lineX(i) - boxW / 2, boxTop, boxW, boxH}, "#ffffff", 5, "stroke='" + ink + "' stroke-width='4'");
    const double railTop = boxTop + boxH, rowsTop = railTop + pitch * 0.6, rowsBottom = foot - pitch * 1.2;
    std::string path;
    for (double i = 0; i < n; ++i) path += "M" + Num(lineX(i)) + " " + Num(railTop) + " V" + Num(foot) + " ";
    // BuildLadder adds rungs in row order, so the last one holds the highest row. A ladder without
    // rungs counts as one row, which keeps the spacing below from dividing by zero.
    const int rows = rungs.empty() ? 1 : rungs.back().row + 1;
    const double step = rows > 1 ? (rowsBottom - rowsTop) / (rows - 1) : 0;
    for (const Rung& r : rungs) {
        // Rungs of one row share no line: each is nudged a little up or down for the eye.
        const double nudge = ((r.left * 7 + r.row * 3) % 5 - 2) * step * 0.12;
        // The nudge is between -2 and 2 times 0.12 of a step, so rungs move by at most 0.24 of a
        // step and neighbouring rows stay at least 0.52 apart. Their order down the page therefore
        // still matches the rows, which the traced result depends on. A single row has step 0 and
        // sits in the middle.
        const double y = (rows > 1 ? rowsTop + step * r.row : (rowsTop + rowsBottom) / 2) + nudge;
        path += "M" + Num(lineX(r.left)) + " " + Num(y) + " H" + Num(lineX(r.left + 1)) + " ";
    }
    d.Raw("<path d='" + path + "' stroke='" + ink + "' stroke-width='5' stroke-linecap='round' fill='none'/>");
    if (row.contains("slot")) {
        std::string points;
        for (const json& p : row["slot"]) points += Num(p.at(0).get<double>()) + "," + Num(p.at(1).get<double>()) + " ";
        d.Raw("<polygon points='" + points +
              "' fill='#000000' fill-opacity='0.12' stroke='#f3ead0' stroke-width='4' "
              "stroke-dasharray='14 10'/>");
    }
}

/// The values an answer entry shows, as marks (see clues.json).
std::vector<Mark> MarksOf(const json& entry, const std::vector<json>& values, const json& row,
                          const std::string& where) {
    // "glyphs" wins over "letters". With neither, this is a null value, so the is_array tests
    // below fail and numbers are written as digits. The conditional yields a temporary, which
    // binding it to the const reference keeps alive until the function returns.
    const json& glyphs = entry.contains("glyphs")    ? entry["glyphs"]
                         : entry.contains("letters") ? entry["letters"]
                                                     : json();
    const json& colours = entry.contains("colours") ? entry["colours"] : json();
    const int blank = row.value("blank", -1);
    std::vector<Mark> out;
    for (const json& v : values) {
        Mark m;
        if (v.is_string()) {
            m.glyph = v.get<std::string>();
            m.letter = true;
        } else if (v.is_number_integer()) {
            m.value = v.get<int>();
            bool listed = glyphs.is_array() || colours.is_array();
            // The glyph list sets the allowed range when there is one, and the colour list does
            // otherwise. With neither list any whole number is accepted.
            size_t count = glyphs.is_array() ? glyphs.size() : colours.is_array() ? colours.size() : 0;
            // The blank value is tested before the range, so 0 or the default -1 can stand for an
            // empty place without being reported as out of range. Its glyph stays empty.
            if (m.value == blank) {
            } else if (listed && (m.value < 1 || static_cast<size_t>(m.value) > count)) {
                throw ArtFailure(where + ": value " + std::to_string(m.value) + " has no glyph or colour");
            } else if (glyphs.is_array()) {
                // Values count from 1: with the glyphs A, B, C the value 3 shows C.
                m.glyph = glyphs[m.value - 1].get<std::string>();
            } else if (!colours.is_array()) {
                m.glyph = std::to_string(m.value);
            }
            // The colours need a range test of their own, because the check above may have used
            // the length of the glyph list, which can differ.
            if (colours.is_array() && m.value >= 1 && static_cast<size_t>(m.value) <= colours.size())
                m.colour = colours[m.value - 1].get<std::string>();
        } else {
            throw ArtFailure(where + ": values must be numbers or text");
        }
        out.push_back(std::move(m));
    }
    return out;
}

/// The entry's field as a list of values: numbers, or the characters of a text.
std::vector<json> ValuesOf(const json& entry, const std::string& field, const std::string& where) {
    if (!entry.contains(field)) throw ArtFailure(where + ": the entry has no \"" + field + "\"");
    const json& v = entry[field];
    std::vector<json> out;
    if (v.is_string()) {
        for (char32_t cp : CodePoints(v.get<std::string>())) {
            // Each character is stored as a one-byte string, so code points beyond ASCII can't be
            // kept. MarksOf recognises text answers by these strings and marks them as letters.
            if (cp >= 0x80) throw ArtFailure(where + ": text answers are ASCII letters and digits");
            out.push_back(std::string(1, static_cast<char>(cp)));
        }
    } else if (v.is_array()) {
        // The elements are taken over unchecked here; MarksOf refuses those that are neither whole
        // numbers nor text.
        out.assign(v.begin(), v.end());
    } else {
        throw ArtFailure(where + ": \"" + field + "\" is neither a list nor a text");
    }
    return out;
}

// Follows a path such as "scene/section/name" down through nested objects, one part at a time. The
// result refers into `answers`, so `answers` must outlive it.
const json& FindEntry(const json& answers, const std::string& path, const std::string& where) {
    const json* at = &answers;
    std::stringstream s(path);
    for (std::string part; std::getline(s, part, '/');) {
        if (!at->is_object() || !at->contains(part)) throw ArtFailure(where + ": no answer entry \"" + path + "\"");
        at = &(*at)[part];
    }
    if (!at->is_object()) throw ArtFailure(where + ": \"" + path + "\" is not an answer entry");
    return *at;
}

/// One picture to write: its key, the SVG, and whether a real file replaces it.
struct Drawn {
    // `answer` is the entry's path as the row spells it. DrawSheet compares it with the path it
    // builds itself, so both need the form scene/section/name.
    std::string key, answer, svg;
    fs::path real;  ///< the real file in the assets folder, if any
    Picture picture;
    // Set for pictures from a "{n}" row. The contact sheet leaves these out, since they show
    // single controls and not the clue.
    bool face = false;
};

/// What the contact sheet says about an entry's answer.
std::string AnswerText(const json& entry) {
    const json& a = entry["answer"];
    if (a.is_string()) return a.get<std::string>();
    std::string s;
    for (const json& v : a) {
        if (!s.empty()) s += " ";
        // dump writes each element as JSON, so the list [4, 1, 7] reads "4 1 7".
        s += v.dump();
    }
    return s;
}

/// The contact sheet, drawn in memory (written last, once everything else is).
std::unique_ptr<RasterImage> DrawSheet(const LabelFont& font, const json& answers, const std::vector<Drawn>& drawn) {
    struct Row {
        std::string name, answer, glyphs, place;
        const json* entry;
    };
    std::vector<Row> rows;
    // The answers are nested as scene, section and name. This JSON type keeps object keys sorted,
    // so the sheet's order doesn't depend on the order in the file.
    for (auto& [scene, sections] : answers.items())
        for (auto& [section, entries] : sections.items())
            for (auto& [name, entry] : entries.items()) {
                Row r{name, AnswerText(entry), "", "", &entry};
                std::string path = scene + "/" + section + "/" + name;
                for (const char* list : {"glyphs", "letters"})
                    if (entry.contains(list))
                        for (auto& g : entry[list]) r.glyphs += (r.glyphs.empty() ? "" : " ") + g.get<std::string>();
                // A "reads" text replaces the glyphs gathered just before; it isn't added to them.
                if (entry.contains("reads")) r.glyphs = "reads " + entry["reads"].get<std::string>();
                const json& clue = entry.value("clue", json::object());
                r.place =
                    clue.contains("view") ? "view " + clue.value("view", "") : "close-up " + clue.value("closeup", "");
                if (clue.contains("part")) r.place += " / " + clue.value("part", "");
                r.place += "  \u2192  " + clue.value("picture", std::string("?"));
                // The short name gives way to the full path, which is printed and also used below
                // to find the entry's pictures.
                r.name = path;
                rows.push_back(std::move(r));
            }
    const int rowH = 200, width = 1400, top = 70;
    Drawing sheet(font, width, top + rowH * static_cast<int>(rows.size()) + 20);
    sheet.Rect({0, 0, static_cast<double>(width), static_cast<double>(sheet.H())}, "#fafafa");
    sheet.Text("clue art: answers and what shows them", width / 2.0, 34, 30, "#202020", "sheet");
    for (size_t i = 0; i < rows.size(); ++i) {
        double y = top + rowH * static_cast<double>(i);
        if (i % 2) sheet.Rect({0, y, static_cast<double>(width), rowH}, "#eef0f3");
        auto left = [&](const std::string& text, double x, double cy, double size, const std::string& ink) {
            // This writes through Raw, since Text would centre the line, so the glyph check and
            // the escaping are repeated here. Unlike in Text, `cy` is the baseline itself.
            font.Check(text, "sheet");
            sheet.Raw("<text x='" + Num(x) + "' y='" + Num(cy) + "' font-family='" + font.Family() + "' font-size='" +
                      Num(size) + "' fill='" + ink + "'>" + Escape(text) + "</text>");
        };
        left(rows[i].name, 20, y + 40, 24, "#101010");
        left("answer: " + rows[i].answer, 20, y + 80, 24, "#a01818");
        if (!rows[i].glyphs.empty()) left("controls: " + rows[i].glyphs, 20, y + 116, 22, "#303030");
        if (rows[i].entry->contains("colours")) {
            double x = 20;
            left("colours:", x, y + 116, 22, "#303030");
            for (auto& c : (*rows[i].entry)["colours"]) {
                sheet.Circle(x + 120, y + 108, 12, c.get<std::string>(), "stroke='#202020' stroke-width='2'");
                x += 32;
            }
        }
        left("clue: " + rows[i].place, 20, y + 152, 20, "#303030");
    }
    SvgDocument doc(sheet.Svg(), "contact sheet");
    auto sheetImage = std::make_unique<RasterImage>(sheet.W(), sheet.H());
    RasterImage& image = *sheetImage;
    // The text and row stripes must be rendered before the pictures, which are painted straight
    // onto the same image and would otherwise be covered.
    doc.Render(image.Context(), 0, 0, sheet.W(), sheet.H());
    // The pictures of each entry, right of its text, at most four.
    for (size_t i = 0; i < rows.size(); ++i) {
        double x = 700, y = top + rowH * static_cast<double>(i) + 10, h = rowH - 20;
        int shown = 0;
        for (const Drawn& d : drawn) {
            if (d.answer != rows[i].name || d.face || shown == 4) continue;
            // Keeps the picture's proportions at a fixed height of 180: a 400 by 800 picture is
            // drawn 90 wide. The lower bound of 1 avoids a division by zero for a picture listed
            // with no height.
            double w = h * d.picture.w / std::max(d.picture.h, 1);
            if (!d.real.empty())
                RasterImage(d.real).DrawInto(image.Context(), x, y, w, h);
            else
                SvgDocument(d.svg, d.key).Render(image.Context(), x, y, w, h);
            x += w + 16;
            ++shown;
        }
        // A red bar marks an entry for which no picture was shown, so that gaps stand out on the
        // sheet.
        if (shown == 0) {
            cairo_t* cr = image.Context();
            cairo_set_source_rgb(cr, 0.75, 0.2, 0.2);
            cairo_rectangle(cr, x, y + h / 2 - 2, 160, 4);
            cairo_fill(cr);
        }
    }
    return sheetImage;
}

}  // namespace

// Fontconfig keeps its font caches for the whole process (pango never frees them); under the
// sanitizer build those show as leaks of a build step, not of ours.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker looks this function up by name, hence the C linkage and the exact spelling.
    // In a build without the checker nothing calls it.
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: veyra_clues <output folder> <assets folder> <clues.json>\n";
        // Wrong usage exits with 2, so a calling script can tell it from a failed run, which exits
        // with 1.
        return 2;
    }
    if (TTF_Init() != 0) {
        std::cerr << "veyra_clues: " << TTF_GetError() << "\n";
        return 1;
    }
    int status = 0;
    try {
        const fs::path out = argv[1], assets = argv[2];
        // The font lives inside the try block so that its destructor runs before TTF_Quit, both at
        // the normal end and when an exception leaves the block.
        LabelFont font(assets / "manifest" / "fonts.json");
        const json answers = ReadJson(assets / "level" / "answers.json");
        const json rows = ReadJson(argv[3]);
        const auto pictures = ReadPictures(assets);
        if (!rows.is_object()) throw ArtFailure(std::string(argv[3]) + ": not a JSON object");

        // Everything is drawn (and checked) before anything is written.
        std::vector<Drawn> drawn;
        for (auto& [pattern, row] : rows.items()) {
            const std::string where = std::string(argv[3]) + ": \"" + pattern + "\"";
            const std::string answer = row.value("answer", std::string());
            const json& entry = FindEntry(answers, answer, where);
            std::vector<std::pair<std::string, std::vector<json>>> keys;
            const bool face = pattern.find("{n}") != std::string::npos;
            if (face) {
                size_t count = 0;
                for (const char* list : {"glyphs", "letters", "colours"})
                    if (entry.contains(list)) count = std::max(count, entry[list].size());
                if (count == 0) throw ArtFailure(where + ": the entry lists no glyphs, letters or colours");
                for (size_t n = 1; n <= count; ++n) {
                    std::string key = pattern;
                    key.replace(key.find("{n}"), 3, std::to_string(n));
                    keys.push_back({key, {json(static_cast<int>(n))}});
                }
            } else {
                keys.push_back({pattern, ValuesOf(entry, row.value("values", std::string("answer")), where)});
            }
            for (auto& [key, values] : keys) {
                auto pic = pictures.find(key);
                if (pic == pictures.end()) throw ArtFailure(where + ": no picture \"" + key + "\" in the manifests");
                if (pic->second.file.empty()) throw ArtFailure(where + ": picture \"" + key + "\" names no file");
                Drawing d(font, pic->second.w, pic->second.h);
                const std::string style = row.value("draw", std::string("glyphs"));
                // A ladder needs the whole entry, so a "{n}" row asking for one goes the other way
                // and is refused by DrawMarks as an unknown style.
                if (style == "ladder" && !face) {
                    DrawLadder(d, row, entry, where);
                } else {
                    std::string ink;
                    // The surface comes first because it lies under the marks, and because it
                    // supplies the default ink and the box they go in. An "ink" in the row then
                    // overrides that default.
                    Box box = DrawSurface(d, row.value("on", std::string("none")), row, ink);
                    ink = row.value("ink", ink);
                    DrawMarks(d, style, row, MarksOf(entry, values, row, where), box, ink, where);
                }
                Drawn item{key, answer, d.Svg(), {}, pic->second, face};
                if (fs::path real = assets / pic->second.file; fs::is_regular_file(real)) item.real = real;
                SvgDocument check(item.svg, key);  // parse errors fail before anything is written
                drawn.push_back(std::move(item));
            }
        }
        // Drawing the sheet also reads the real art and checks every label, so it is done before
        // the first PNG is written. Saving it waits until the pictures are out.
        auto sheet = DrawSheet(font, answers, drawn);
        for (const Drawn& d : drawn)
            if (d.real.empty()) veyra::tools::SvgToPng(d.svg, d.picture.w, d.picture.h, out / d.picture.file, d.key);
        sheet->Save(out / "clues" / "contact-sheet.png");
    } catch (const std::exception& e) {
        // Errors from the JSON library, such as a field of the wrong type, derive from
        // std::exception too, so they end here with a message instead of aborting the program.
        std::cerr << "veyra_clues: " << e.what() << "\n";
        status = 1;
    }
    TTF_Quit();
    return status;
}
