#pragma once
/// The outside addresses the game opens: the game's store page (review request), the
/// maker's developer page in the store and the maker's messaging-service account.
///
/// They are settings, not constants: the build ships placeholders, and a release (or a
/// test) assigns the real addresses before the first scene. Every one is opened through
/// `Device::OpenUrl`, which accepts plain http and https addresses only.

#include <string>

namespace veyra::game {

struct Links {
    /// The game's page in the app store; the clear scene's review request opens it.
    static inline std::string storePage = "https://store.example.com/apps/escape-game-veyra";
    /// The maker's developer page in the app store (the game-clear pop-up's button).
    static inline std::string developerPage = "https://store.example.com/developer/fernhollow";
    /// The maker's account on the messaging service (the follow pop-up's picture).
    static inline std::string messagingAccount = "https://messaging.example.com/fernhollow";
};

}  // namespace veyra::game
