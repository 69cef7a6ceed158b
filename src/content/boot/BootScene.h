#pragma once

namespace Content {

/// The first scene: the title, Quorby on its island, and a progress bar.
void BuildBootScene();

} // namespace Content
