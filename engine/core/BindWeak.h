#pragma once
/// Member callbacks that cannot outlive their object.
///
///     Common::AddEventTrigger(_backButton.Get(), BindWeak(this, &CreditManager::Touch));
///     FadeIn(picture, 1.0f, BindWeak(this, &TitleManager::SetTouchBlock, false));
///
/// The callback holds a weak handle (`Ref`) to the object: once the object is destroyed,
/// calling it does nothing. Use it instead of capturing `this` in a listener that lives on
/// another object, a tween or a timer.

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace veyra {

/// Calls `method` on `object` with `bound` first and the call's own arguments after, while
/// the object lives.
template <class T, class Method, class... Bound>
auto BindWeak(T* object, Method method, Bound... bound) {
    return [ref = Ref<T>(object), method, ... bound = std::move(bound)](auto&&... args) {
        if (T* live = ref.Get()) std::invoke(method, live, bound..., std::forward<decltype(args)>(args)...);
    };
}

}  // namespace veyra
