#pragma once

namespace Content {

struct MenuScreen;

/// The carousel of all chapters.
void AddChaptersPage(const MenuScreen& menu);

} // namespace Content
