/*
 * Adds lists and grids to a screen, and the note that stands in for an empty one. Both views go on
 * a fresh column, which gives them the height of their items, and take one item prefab through
 * AddView.
 */
#include "content/ui/Lists.h"

#include "content/ui/Icons.h"
using namespace Engine;

namespace Content::Ui {

namespace {

/// More than the widest screen holds.
constexpr int MAX_COLUMNS = 12;
constexpr float NOTE_ICON_SIZE = 260.0f;

/// Shows an object while a list is empty.
class EmptyListNote final : public Component {
public:
    Ref<const ListView> List;
    Ref<SceneObject> Note;

private:
    // This runs on the note's parent, because a hidden note would get no updates and could never
    // show itself again.
    void LateUpdate() override { Note->SetActive(List->DataSourceItemCount() == 0); }
};

template <class View>
View& AddView(const Builder& block, Prefab item)
{
    auto& view = block.Add<View>();
    view.ItemPrefabs.push_back(std::move(item));
    return view;
}

} // namespace

ListView& AddList(const Builder& parent, std::string name, Prefab item, float spacing)
{
    return AddView<ListView>(parent.Column(std::move(name), spacing), std::move(item));
}

GridView& AddGrid(const Builder& parent, std::string name, Prefab item, float spacing)
{
    // The grid layout takes the place of the column's, while the column's fitted height stays.
    return AddView<GridView>(parent.Column(std::move(name)).AsGrid(MAX_COLUMNS, spacing), std::move(item));
}

Builder AddEmptyNote(const Builder& parent, const ListView& list, std::string_view text, const Wanted<Sprite>* icon)
{
    const Builder note = parent.Column("EmptyNote");
    if (icon != nullptr) {
        note.Icon(*icon, NOTE_ICON_SIZE);
    }
    note.Label(text).Width(FILL).Wrapped().Tint(Theme().MutedText);

    auto& watcher = parent.Add<EmptyListNote>();
    watcher.List = list;
    watcher.Note = note;
    // It starts hidden, and the watcher's first LateUpdate shows it if the list has no items.
    return note.Margin(Insets::All(2 * Theme().Gap)).Hidden();
}

} // namespace Content::Ui
