// The shell's layer table (layers.txt): its units and which units each may
// include. One line a unit:
//
//     <unit>: <unit> <unit> ...
//
// A unit is a folder (`shell/platform/psx`: the files directly in it) or some
// files of a folder (`shell/platform/{settings_store,game_interface}`: the
// files with those stems, `{shell_reset.h}`: that one file); a file belongs to
// the group that names it, else to its folder's unit. A unit may include its
// own files, the units it names, and everything those may include. `#` starts
// a comment. The table must name every unit it uses once and have no cycle.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace include_rules {

struct TableError {
    int line;
    std::string message;
};

class LayerTable {
public:
    // Reads the table; what is wrong with it goes to `errors`.
    static LayerTable parse(const std::string& text, std::vector<TableError>* errors);

    // The unit of a file (a path from the root), if the table has one.
    std::optional<std::string> unit_of(const std::string& path) const;
    // True when `from` may include files of `to` (always for its own).
    bool allows(const std::string& from, const std::string& to) const;
    const std::vector<std::string>& units() const { return order_; }

private:
    struct Unit {
        std::string folder;
        std::set<std::string> members;  // empty: the whole folder
        std::vector<std::string> uses;
        int line = 0;
    };
    std::map<std::string, Unit> units_;
    std::vector<std::string> order_;
    std::map<std::string, std::set<std::string>> reach_;
};

}  // namespace include_rules
