#pragma once
/// The lifecycle of components, and the order of one frame.
///
/// Hooks of a component, in the order they first run:
///  1. `OnCreated` (awake) — once, when its object is first active in hierarchy. An object
///     that starts inactive is not awoken until it is switched on. A component added to an
///     active object awakes inside `AddComponent`. `Instantiate` awakes the copy before it
///     returns. For the objects of a loaded scene (or an instantiated template) every
///     `OnCreated` runs before any `OnStarted`, sorted by `ExecutionOrder()`, then file order.
///  2. `OnEnable` — right after `OnCreated`, and each time the component becomes enabled on
///     an active object. `OnDisable` mirrors it (switch-off, disable, destroy).
///  3. `OnStarted` (start) — once, at the start of the first frame in which the component is
///     enabled on an active object, before any `Update` of that frame. A component hidden at
///     creation starts in the first frame after it is shown.
///  4. `Update`, then `LateUpdate`, every frame while enabled on an active object, by
///     execution order then creation order.
///  5. `OnDestroy` — when the object is removed (only for components that awoke), after
///     `OnDisable`. `Destroy` marks at once (`IsDestroying()`): a marked component gets no
///     more `OnStarted`/`Update`; removal and the two hooks happen at the end of the frame.
///  6. `OnApplicationPause(bool)` — to every awake component on an active object.
///
/// Switching an object off in hierarchy (or destroying it) stops every routine of its
/// components; disabling a component alone does not.
///
/// One frame (`Engine::Step`):
///  1. input;
///  2. starts, then `Update` by execution order;
///  3. routines resume (`WaitSeconds`, `NextFrame`, `WaitUntil`);
///  4. tweens and delayed calls;
///  5. asset-load and scene-load completions;
///  6. `LateUpdate`;
///  7. render;
///  8. `EndOfFrame` routines resume;
///  9. deferred destroys.
///
/// `DontDestroyOnLoad` moves a root object into the persistent set, which survives scene
/// changes. `World::AddFirstSceneHook` runs once per process after the first scene's
/// objects are awake and before any of them starts.
