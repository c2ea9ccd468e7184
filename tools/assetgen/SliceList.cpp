/*
 * Turns the slice list into names in file order, stopping at the first bad or repeated one; names
 * appended before that stay in the caller's vector.
 */
#include "tools/assetgen/SliceList.h"

#include <cstdio>
#include <fstream>
#include <set>

bool readSliceList(std::string const& path, std::vector<std::string>& names) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read slice list %s\n", path.c_str());
        return false;
    }
    std::set<std::string> seen;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty())
            continue;
        // Without a tab, find gives npos and the whole line is the name.
        std::string name = line.substr(0, line.find('\t'));
        auto colons = name.find("::");
        // Both sides of the "::" need text: "a::" fails as 1 + 2 >= 3.
        if (colons == std::string::npos || colons == 0 || colons + 2 >= name.size() || !seen.insert(name).second) {
            std::fprintf(stderr, "assetgen: %s:%d: bad or repeated slice name '%s'\n", path.c_str(), lineNumber,
                         name.c_str());
            return false;
        }
        names.push_back(name);
    }
    return true;
}
