#pragma once
/// The model viewer's tap table: part names and what a tap on each does, in order; the
/// first row whose name matches runs, and only it.
///
/// A row that names a close-up class acts only when the open close-up carries a component
/// of that type name; it reaches the class through CloseUpParts.h. A class row without an
/// action of its own is answered by the class itself (`CloseUpRows::OnViewerRow`), so a
/// close-up class brings its rows' behaviour with it; the table keeps only the names and
/// their order.

#include <functional>
#include <string>
#include <vector>

namespace veyra {
class Component;
}

namespace veyra::game {

class RotateObject;

struct ViewerRow {
    /// Exact part names; when empty, `prefix` matches names that begin with it.
    std::vector<std::string> names;
    std::string prefix;
    /// The close-up class the row works on; empty for rows of any close-up.
    std::string closeUpClass;
    /// The row's action: the tapped part, the class component (null for classless rows)
    /// and the place of the matched name in `names` (0 for a prefix). Empty: inert.
    std::function<void(RotateObject& part, Component* closeUp, int index)> action;
};

/// The whole table, in order.
const std::vector<ViewerRow>& ViewerTable();
/// The first row matching `name` and the matched name's place, or null.
const ViewerRow* FindViewerRow(const std::string& name, int* index = nullptr);

}  // namespace veyra::game
