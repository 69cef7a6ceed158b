#pragma once

namespace Content {

struct MenuScreen;

/// The store's tab and its dots.
void AddStorePage(const MenuScreen& menu);

} // namespace Content
