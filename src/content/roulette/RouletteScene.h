#pragma once

namespace Content {

void BuildRouletteScene();

} // namespace Content
