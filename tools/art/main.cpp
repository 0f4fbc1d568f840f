// Turns the room art (flat SVG drawings, tools/data/art) into pictures:
//   veyra_art <output folder> <assets folder> <drawing.svg>...
//
// A drawing named KEY.svg is the picture KEY (a manifest key with a file), written under
// the key's file in the output folder. It is drawn at the picture's manifest size (its
// width and height must be that size): a view's picture is the backdrop, 640 x 1385, and
// each spot of the view is its own picture at the size its template gives the spot, so
// the template places it where it takes taps. A key whose file exists in the assets
// folder is real art and is left alone.
//
// Fails (exit 1, nothing written) on a drawing that is not a manifest key, one whose size
// is not the picture's, or SVG that librsvg refuses.

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/art/Manifest.h"
#include "tools/art/Raster.h"

namespace fs = std::filesystem;
using veyra::tools::ArtFailure;
using veyra::tools::RasterImage;
using veyra::tools::SvgDocument;

// Fontconfig keeps its font caches for the whole process (pango never frees them); under the
// sanitizer build those show as leaks of a build step, not of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: veyra_art <output folder> <assets folder> <drawing.svg>...\n";
        return 2;
    }
    try {
        const fs::path out = argv[1], assets = argv[2];
        const auto pictures = veyra::tools::ReadPictures(assets);
        struct Output {
            fs::path path;
            std::unique_ptr<RasterImage> image;
        };
        std::vector<Output> outputs;
        for (int a = 3; a < argc; ++a) {
            const fs::path file = argv[a];
            const std::string key = file.stem().string(), where = file.filename().string();
            auto pic = pictures.find(key);
            if (pic == pictures.end() || pic->second.file.empty())
                throw ArtFailure(where + ": \"" + key + "\" is not a picture with a file in the manifests");
            SvgDocument doc(veyra::tools::ReadFile(file), where);
            double w = 0, h = 0;
            if (!doc.Size(w, h) || std::lround(w) != pic->second.w || std::lround(h) != pic->second.h)
                throw ArtFailure(where + ": the drawing must be " + std::to_string(pic->second.w) + " x " +
                                 std::to_string(pic->second.h) + ", the picture's size (width and height)");
            if (fs::is_regular_file(assets / pic->second.file)) continue;
            auto image = std::make_unique<RasterImage>(pic->second.w, pic->second.h);
            doc.Render(image->Context(), 0, 0, pic->second.w, pic->second.h);
            outputs.push_back({out / pic->second.file, std::move(image)});
        }
        for (const Output& o : outputs) o.image->Save(o.path);
    } catch (const std::exception& e) {
        std::cerr << "veyra_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
