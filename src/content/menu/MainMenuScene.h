#pragma once

namespace Content {

void BuildMainMenuScene();

} // namespace Content
