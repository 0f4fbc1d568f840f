#pragma once
/// Decodes the pictures of one video file, forward in time, into a `Texture`.
///
/// Pictures are decoded on the main thread only as far as the time asked for; frames that
/// are passed over are decoded but not converted. Sound is not handled here (see
/// `VideoClip::Soundtrack`).

#include <filesystem>
#include <memory>
#include <string>

namespace veyra {

class Texture;

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Opens the file's picture stream. False, with `error` set, on failure.
    bool Open(const std::filesystem::path& path, std::string& error);
    bool IsOpen() const;
    int Width() const;
    int Height() const;

    enum class Result {
        NewFrame,  ///< `target` now holds the picture shown at the time asked for
        Same,      ///< the picture shown at that time is already in `target`
        End,       ///< no picture is left after the last one shown
        Error,     ///< the stream is damaged; `error` says how
    };
    /// Brings `target` (resized to the clip) to the picture shown `seconds` into the clip.
    /// @warning Forward only: an earlier time than the last one asked gives `Same`; call
    /// `Rewind` to go back to the start.
    Result ShowFrameAt(double seconds, Texture& target, std::string& error);
    /// Goes back to the first picture. False, with `error` set, when the file can't seek.
    bool Rewind(std::string& error);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace veyra
