#pragma once
/// The video libraries (FFmpeg) live in a module of their own, "libveyra_media.so", built
/// with the game and opened the first time a clip is read or a compressed sound decoded, so
/// that a start which shows no clip never loads them.
///
/// The module is looked for next to the running program, then in the build folder. When it
/// is missing, every use fails with an error that says so; nothing crashes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace veyra::media {

/// Bumped whenever `Api` changes; a module of another version is refused.
inline constexpr int kApiVersion = 1;

/// What a clip's container says about it.
struct ClipInfo {
    int width = 0;
    int height = 0;
    double duration = 0;   ///< seconds, the longer of picture and sound
    double frameRate = 0;  ///< frames per second of the picture stream
    bool hasAudio = false;
};

/// Where a picture decoder writes: `width` x `height` RGBA pixels, rows from the top.
using PixelsFor = uint8_t* (*)(void* target, int width, int height);

enum class FrameResult : int { NewFrame, Same, End, Error };

/// The module's functions. Paths are plain file names; "file:" is added inside.
struct Api {
    int version;
    bool (*probe)(const char* path, ClipInfo& info, std::string& error);
    /// A picture decoder for the file, or null with `error` set.
    void* (*openPictures)(const char* path, std::string& error);
    void (*closePictures)(void* decoder);
    void (*pictureSize)(void* decoder, int& width, int& height);
    FrameResult (*showFrameAt)(void* decoder, double seconds, PixelsFor pixels, void* target, std::string& error);
    bool (*rewind)(void* decoder, std::string& error);
    /// The first sound stream as interleaved 16-bit PCM at `rate` Hz with `channels`.
    bool (*decodeSound)(const char* path, int rate, int channels, std::vector<int16_t>& out, std::string& error);
};

/// The name of the module's one exported function, `const Api* VeyraMediaApi()`.
inline constexpr const char* kEntryPoint = "VeyraMediaApi";

/// The module's functions, opened on the first call. Null, with `error` set, when the
/// module can't be found or opened.
const Api* Library(std::string& error);
/// Whether the module is open in this process.
bool IsLoaded();

/// Tests: look for the module only in `folder` from the next call on (empty: the usual
/// places again). A module already open stays open but is not handed out from another
/// folder.
void SetModuleFolderForTests(const std::filesystem::path& folder);

}  // namespace veyra::media
