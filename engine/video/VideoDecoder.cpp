/*
 * Wraps the media module's C-style decoder handle in an object that owns it. Open obtains the
 * function table and the handle, and the later calls go through both; the pixels are written
 * straight into the texture's own memory.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/render/Texture.h"
#include "engine/video/MediaModule.h"

namespace veyra {

static_assert(sizeof(Rgba) == 4, "texture pixels are written as packed RGBA bytes");

struct VideoDecoder::State {
    const media::Api* api = nullptr;
    void* decoder = nullptr;
    int width = 0;
    int height = 0;
    // Also runs when Open gives up half-way, where the handle may still be null.
    ~State() {
        if (decoder) api->closePictures(decoder);
    }
};

VideoDecoder::VideoDecoder() = default;
// Defined here because the unique_ptr needs the complete State to delete it.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::filesystem::path& path, std::string& error) {
    auto s = std::make_unique<State>();
    if (!(s->api = media::Library(error))) return false;
    if (!(s->decoder = s->api->openPictures(path.c_str(), error))) return false;
    s->api->pictureSize(s->decoder, s->width, s->height);
    // Replaced last, so a failed Open leaves an earlier file open and usable.
    state_ = std::move(s);
    return true;
}

bool VideoDecoder::IsOpen() const { return state_ != nullptr; }
int VideoDecoder::Width() const { return state_ ? state_->width : 0; }
int VideoDecoder::Height() const { return state_ ? state_->height : 0; }

VideoDecoder::Result VideoDecoder::ShowFrameAt(double seconds, Texture& target, std::string& error) {
    if (!state_) return error = "no file open", Result::Error;
    // Captures nothing, because the module takes a plain function pointer; the texture travels as
    // the void pointer instead.
    auto pixels = [](void* into, int w, int h) -> uint8_t* {
        Texture& texture = *static_cast<Texture*>(into);
        if (texture.Width() != w || texture.Height() != h) texture.Resize(w, h);
        return reinterpret_cast<uint8_t*>(texture.TopDownPixels().data());
    };
    switch (state_->api->showFrameAt(state_->decoder, seconds, pixels, &target, error)) {
        // The pixels were changed behind the texture's back, so Apply is needed for a new picture
        // and skipped for the other results.
        case media::FrameResult::NewFrame: target.Apply(); return Result::NewFrame;
        case media::FrameResult::Same: return Result::Same;
        case media::FrameResult::End: return Result::End;
        case media::FrameResult::Error: break;
    }
    return Result::Error;
}

bool VideoDecoder::Rewind(std::string& error) {
    if (!state_) return error = "no file open", false;
    return state_->api->rewind(state_->decoder, error);
}

}  // namespace veyra
