// Data check: every clip constant of the sound manager has a clip in the game's built-in
// sound folders (real files in assets/, else the placeholders the build generates from
// tools/data/clips.tsv).

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioClip.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

/// The folder a constant's clip lives in: music constants begin with BGM.
std::string FolderOf(std::string_view id) { return id.starts_with("BGM") ? "BGM" : "SE"; }

TEST(SoundClipRegistry, EveryClipConstantHasAClip) {
    Engine engine;  // the game's own asset roots
    std::map<std::string, std::set<std::string>> names;
    for (const char* folder : {"SE", "BGM"})
        for (auto& [name, clip] : AudioClip::LoadFolder(std::string("Audio/") + folder)) names[folder].insert(name);

    ASSERT_EQ(SoundManager::ClipConstants().size(), 302u);
    for (const auto& c : SoundManager::ClipConstants())
        EXPECT_TRUE(names[FolderOf(c.id)].contains(c.clip))
            << c.id << ": no clip \"" << c.clip << "\" in Audio/" << FolderOf(c.id);
}

}  // namespace
}  // namespace veyra::game
