#pragma once

#include "content/ui/Builder.h"
#include "engine/ui/ListView.h"

namespace Content::Ui {

/// A list that is as high as its items. Inside a scroller only those in view exist.
Engine::ListView& AddList(const Builder& parent, std::string name, Engine::Prefab item, float spacing = Theme().Gap);
/// The same with as many items to a line as fit.
Engine::GridView& AddGrid(const Builder& parent, std::string name, Engine::Prefab item, float spacing = Theme().Gap);

/// A text, under an icon if one is named, that shows while `list` has no items. `parent` keeps it up to date.
Builder AddEmptyNote(const Builder& parent, const Engine::ListView& list, std::string_view text,
                     const Engine::Wanted<Engine::Sprite>* icon = nullptr);

} // namespace Content::Ui
