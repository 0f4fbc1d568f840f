#pragma once
// SVG to PNG for the build-time art generators, through librsvg and cairo. Tools only: the
// game reads the PNG files and never links these libraries.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/WriteIfChanged.h"

namespace veyra::tools {

struct ArtFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A parsed SVG document; throws `ArtFailure` when librsvg refuses the text.
class SvgDocument {
public:
    SvgDocument(const std::string& text, const std::string& what) {
        GError* error = nullptr;
        handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
        if (!handle_) {
            std::string why = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            throw ArtFailure(what + ": not a valid SVG document: " + why);
        }
    }
    ~SvgDocument() {
        if (handle_) g_object_unref(handle_);
    }
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    /// Draws the document (or, with `id` "#name", that element alone, where the document
    /// puts it) into the rectangle `viewport` of `cr`.
    void Render(cairo_t* cr, double x, double y, double w, double h, const char* id = nullptr) const {
        RsvgRectangle viewport{x, y, w, h};
        GError* error = nullptr;
        gboolean ok = id ? rsvg_handle_render_layer(handle_, cr, id, &viewport, &error)
                         : rsvg_handle_render_document(handle_, cr, &viewport, &error);
        if (!ok) {
            std::string why = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            throw ArtFailure(std::string("can't draw ") + (id ? id : "the document") + ": " + why);
        }
    }
    /// The width and height the document declares, in pixels; false when it has none.
    bool Size(double& w, double& h) const { return rsvg_handle_get_intrinsic_size_in_pixels(handle_, &w, &h); }

private:
    RsvgHandle* handle_ = nullptr;
};

/// An ARGB picture to draw into.
class RasterImage {
public:
    RasterImage(int w, int h)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {}
    /// Reads a PNG file; throws when it can't.
    explicit RasterImage(const std::filesystem::path& png)
        : surface_(cairo_image_surface_create_from_png(png.string().c_str())), cr_(cairo_create(surface_)) {
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw ArtFailure("can't read " + png.string());
    }
    ~RasterImage() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    RasterImage(const RasterImage&) = delete;
    RasterImage& operator=(const RasterImage&) = delete;

    cairo_t* Context() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return cairo_image_surface_get_width(surface_); }
    int Height() const { return cairo_image_surface_get_height(surface_); }

    /// Draws this picture scaled into (x, y, w, h) of `into`.
    void DrawInto(cairo_t* into, double x, double y, double w, double h) const {
        cairo_save(into);
        cairo_translate(into, x, y);
        cairo_scale(into, w / Width(), h / Height());
        cairo_set_source_surface(into, surface_, 0, 0);
        cairo_paint(into);
        cairo_restore(into);
    }

    /// Writes the picture as PNG, only when its bytes change; throws when it can't.
    void Save(const std::filesystem::path& path) const {
        std::string bytes;
        cairo_surface_flush(surface_);
        auto append = [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        };
        if (cairo_surface_write_to_png_stream(surface_, append, &bytes) != CAIRO_STATUS_SUCCESS)
            throw ArtFailure("can't encode " + path.string());
        std::filesystem::create_directories(path.parent_path());
        if (!WriteIfChanged(path, bytes)) throw ArtFailure("can't write " + path.string());
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/// Renders an SVG text at w x h and writes it as PNG.
inline void SvgToPng(const std::string& svg, int w, int h, const std::filesystem::path& path, const std::string& what) {
    SvgDocument doc(svg, what);
    RasterImage image(w, h);
    doc.Render(image.Context(), 0, 0, w, h);
    image.Save(path);
}

}  // namespace veyra::tools
