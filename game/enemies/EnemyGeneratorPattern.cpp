/*
 * Turns script text into instructions in three stages: the text is cut at commas, each piece is
 * split into words, and the words fill one instruction. The intermediate words are views into the
 * caller's text, while the finished instructions hold none of it. Statements keep their order, and
 * dropped ones leave no gap in the result.
 */
#include "game/enemies/EnemyGeneratorPattern.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// Only space and tab separate words; a line break belongs to the word.
bool isWordBreak(char c) { return c == ' ' || c == '\t'; }

// Runs of separators yield no empty words, so "delay   5" gives two words and a blank statement
// gives none. The views are valid only as long as the script text.
std::vector<std::string_view> splitWords(std::string_view statement) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < statement.size()) {
        while (i < statement.size() && isWordBreak(statement[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < statement.size() && !isWordBreak(statement[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(statement.substr(start, i - start));
        }
    }
    return words;
}

Class parseClass(std::string_view word) {
    if (word == "Alien") {
        return Class::Alien;
    }
    if (word == "Brain") {
        return Class::Brain;
    }
    if (word == "Robot") {
        return Class::Robot;
    }
    return Class::Unknown;
}

// The C locale, made once: the process locale may use a decimal comma.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// Needs at least one word, since words[0] is read unchecked. Each keyword has a minimum word
// count: "spawn Alien 3" is one short and gives false, while words beyond the needed ones are
// ignored. Fields that a keyword does not use keep their defaults, and trigger stays null here.
bool parseStatement(std::vector<std::string_view> const& words, EnemyGeneratorInstruction& out) {
    const std::string_view keyword = words[0];
    if (keyword == "spawn" && words.size() >= 4) {
        out.op = EnemyGeneratorInstruction::Spawn;
        out.cls = parseClass(words[1]);
        out.count = ParseEnemyGeneratorInt(words[2]);
        out.interval = ParseEnemyGeneratorSeconds(words[3]);
        return true;
    }
    if (keyword == "delay" && words.size() >= 2) {
        out.op = EnemyGeneratorInstruction::Delay;
        out.delay = ParseEnemyGeneratorSeconds(words[1]);
        return true;
    }
    if (keyword == "limit" && words.size() >= 3) {
        out.op = EnemyGeneratorInstruction::Limit;
        out.cls = parseClass(words[1]);
        out.limit = ParseEnemyGeneratorInt(words[2]);
        return true;
    }
    if (keyword == "trigger" && words.size() >= 2) {
        out.op = EnemyGeneratorInstruction::WaitTrigger;
        out.triggerId = ParseEnemyGeneratorInt(words[1]);
        return true;
    }
    if (keyword == "run" && words.size() >= 2) {
        out.op = EnemyGeneratorInstruction::Run;
        out.runPattern = ParseEnemyGeneratorInt(words[1]);
        return true;
    }
    return false;
}

} // namespace

std::int32_t ParseEnemyGeneratorInt(std::string_view word) {
    std::int32_t value = 0;
    // from_chars takes an optional '-' and digits only, and fails on a value
    // outside 32 bits: both read as 0, as "+1" and "0x10" do.
    auto const [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    (void)end;
    // Where the number ended is not checked, so "12abc" reads as 12.
    return error == std::errc() ? value : 0;
}

float ParseEnemyGeneratorSeconds(std::string_view word) {
    // strtof_l needs a terminating zero, which a view into the middle of a script does not have,
    // hence the copy. Like the whole numbers, "2.5x" reads as 2.5.
    const std::string text(word);
    float const value = strtof_l(text.c_str(), nullptr, cLocale());
    // An endless or undefined wait would stall the generator for good.
    return std::isfinite(value) ? value : 0.0f;
}

std::vector<EnemyGeneratorInstruction> ParseEnemyGeneratorPattern(std::string_view text) {
    std::vector<EnemyGeneratorInstruction> instructions;
    std::size_t start = 0;
    // The end test sits after the parsing so that the last statement, which has no comma behind
    // it, is still read. After a trailing comma start equals text.size(), which substr accepts,
    // giving an empty piece that is dropped.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view statement =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::vector<std::string_view> words = splitWords(statement);
        // Made anew for each statement, so that no value carries over from the one before.
        EnemyGeneratorInstruction instruction;
        if (!words.empty() && parseStatement(words, instruction)) {
            instructions.push_back(instruction);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return instructions;
}
