/*
 * Parsing first reads each line into a unit, then checks that every used name exists, and last
 * walks the uses depth-first to collect all that each unit may reach. Errors are appended and
 * parsing goes on, so one run can show several. Lookups afterwards are plain: a path is matched to
 * a unit by folder and file name, and a pair of units is tested against the collected sets.
 */
#include "tools/include_rules/layer_table.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace include_rules {

namespace {

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

LayerTable LayerTable::parse(const std::string& text, std::vector<TableError>* errors) {
    LayerTable table;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            errors->push_back({number, "expected '<unit>: <units it may include>'"});
            continue;
        }
        // The name is the key exactly as written, braces included, so a use must repeat it
        // character for character.
        const std::string name = trim(line.substr(0, colon));
        Unit unit;
        unit.line = number;
        const size_t brace = name.find('{');
        if (brace == std::string::npos) {
            unit.folder = name;
        } else {
            // The test for 0 comes first because it guards the read of the character before the
            // brace.
            if (brace == 0 || name[brace - 1] != '/' || name.back() != '}') {
                errors->push_back({number, "a group of files is written <folder>/{<name>,<name>}"});
                continue;
            }
            // For `shell/top/{a}` the brace is at 10 and the size is 13: the folder is the first 9
            // characters, "shell/top", and the member text is 13 - 10 - 2 = 1 character, "a".
            unit.folder = name.substr(0, brace - 1);
            std::istringstream members(name.substr(brace + 1, name.size() - brace - 2));
            for (std::string m; std::getline(members, m, ',');)
                if (!trim(m).empty()) unit.members.insert(trim(m));
            // An empty member set stands for the whole folder, so an empty group must not get
            // through as one.
            if (unit.members.empty()) {
                errors->push_back({number, "the group '" + name + "' names no file"});
                continue;
            }
        }
        std::istringstream uses(line.substr(colon + 1));
        for (std::string u; uses >> u;) unit.uses.push_back(u);
        // The first entry stays in force, and `order_` holds each name once.
        if (table.units_.count(name) != 0) {
            errors->push_back({number, "unit '" + name + "' is listed twice"});
            continue;
        }
        table.units_[name] = unit;
        table.order_.push_back(name);
    }

    for (const std::string& name : table.order_)
        for (const std::string& used : table.units_[name].uses)
            if (table.units_.count(used) == 0)
                errors->push_back({table.units_[name].line, "'" + name + "' uses '" + used + "', which is no unit"});

    // What each unit may reach, and the first cycle found.
    std::map<std::string, int> mark;  // 1 on the path, 2 done
    std::vector<std::string> path;
    bool cycle_reported = false;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        mark[name] = 1;
        path.push_back(name);
        // This reference survives the recursive calls below, since inserting into a std::map
        // leaves references to its elements valid.
        std::set<std::string>& reach = table.reach_[name];
        for (const std::string& used : table.units_[name].uses) {
            // Already reported above. Going on would make `units_[used]` create an empty unit
            // under that name.
            if (table.units_.count(used) == 0) continue;
            if (mark[used] == 1) {
                if (!cycle_reported) {
                    std::string loop;
                    // The cycle is the part of the path from `used` onward: with `a: b` and `b:
                    // a`, the visit of b finds a on the path and reports "a -> b -> a" at the line
                    // of b.
                    for (auto it = std::find(path.begin(), path.end(), used); it != path.end(); ++it)
                        loop += *it + " -> ";
                    errors->push_back({table.units_[name].line, "the table has a cycle: " + loop + used});
                    cycle_reported = true;
                }
                continue;
            }
            // Visiting first makes the set of `used` complete before it is copied. In the test
            // table, shell/top/{a} names only shell/high and so gets shell/low as well.
            if (mark[used] == 0) visit(used);
            reach.insert(used);
            reach.insert(table.reach_[used].begin(), table.reach_[used].end());
        }
        path.pop_back();
        mark[name] = 2;
    };
    for (const std::string& name : table.order_)
        if (mark[name] == 0) visit(name);
    return table;
}

std::optional<std::string> LayerTable::unit_of(const std::string& path) const {
    const std::string folder = folder_of(path);
    const std::string name = name_of(path);
    // The stem ends at the first dot, so a member `a` covers a.h, a.cpp and a.test.cpp alike.
    const std::string stem = name.substr(0, name.find('.'));
    // The folder's own unit is held back until the loop ends, because a group that names the file
    // takes precedence and may come later in the map.
    std::optional<std::string> whole;
    for (const auto& [unit_name, unit] : units_) {
        if (unit.folder != folder) continue;
        if (unit.members.empty()) {
            whole = unit_name;
        } else if (unit.members.count(name) != 0 || unit.members.count(stem) != 0) {
            return unit_name;
        }
    }
    return whole;
}

bool LayerTable::allows(const std::string& from, const std::string& to) const {
    // Needed on its own, as a unit is not in its own reach set.
    if (from == to) return true;
    const auto it = reach_.find(from);
    return it != reach_.end() && it->second.count(to) != 0;
}

}  // namespace include_rules
