#pragma once

namespace veyra {

/// How a tween plays its second and later loops.
enum class LoopType {
    Restart,      ///< every loop plays from the start value to the end value
    Yoyo,         ///< odd loops play back from the end value to the start value
    Incremental,  ///< every loop continues from where the last one ended (end - start added per loop)
};

}  // namespace veyra
