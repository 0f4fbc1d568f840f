/*
 * Makes the interface components known to the component registry in one call, after setting up the
 * picture loader.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace veyra {

// A new interface component needs its own line here and its header included above. Some types
// share a header with another: Outline comes with Text.h and GridLayoutGroup with InputField.h.
// Camera belongs to the render code but is registered here as well.
void RegisterUiComponents() {
    RegisterPictureLoader();
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<GraphicRaycaster>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<ParticleEmitter>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Outline>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Slider>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<EventTrigger>();
    ComponentRegistry::Register<TapHandler>();
}

}  // namespace veyra
