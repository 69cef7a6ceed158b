#pragma once

namespace Engine {
class Camera;
}

namespace Content {

/// The sort orders of the screen-space roots.
namespace ScreenOrder {

inline constexpr int SCREEN = 0;
inline constexpr int POPUPS = 10;
inline constexpr int TUTORIAL = 20;
inline constexpr int EFFECTS = 30;
inline constexpr int NOTICES = 40;

} // namespace ScreenOrder

/// What every scene begins with: the main camera, the input switch, and the overlay of flashes and flying icons, which
/// fades the scene in.
Engine::Camera& AddSceneBasics();
/// The balances and the crate keys, for every scene that pays or spends. Add it before what reads them.
void AddWallet();

} // namespace Content
