#pragma once

// The parts of a record that the level source leaves to rule: the layer of
// each object in the first level set, the keys every object carries (layer,
// position and variant name as text), the list keys that hold their default,
// and the order of keys. README.md gives each rule.

#include "tools/levelimport/SourceLevel.h"

#include <map>
#include <string>

class RecordConventions {
public:
    // Records below this index form the first level set, which keeps its
    // own conventions.
    static constexpr int FirstSetCount = 26;

    explicit RecordConventions(std::map<int, std::string> const& variantNames);

    // Completes every object of `level` in place; false with `error` set on
    // an object the rules cannot complete.
    bool apply(SourceLevel& level, std::string& error) const;

    // The shortest decimal text that reads back as `value`, never with an
    // exponent; `wholeWithPoint` adds ".0" to whole numbers.
    static std::string positionText(float value, bool wholeWithPoint);

private:
    std::map<int, std::string> const& variantNames;

    bool complete(SourceLevel const& level, SourceObject& object, std::string& error) const;
};
