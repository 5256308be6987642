/*
 * Reading, setting and removing a key all rest on one scan, find, which walks the text line by
 * line and reports byte offsets and views into the caller's text. That text must therefore stay
 * alive while the result is used. The two edits copy the text first and apply those offsets to the
 * copy, which holds as each makes a single change at the place found.
 */
#include "files/ini_text.h"

#include <algorithm>
#include <cctype>

namespace hueloom {
namespace {

constexpr std::string_view kBlanks = " \t";
// Editors that save UTF-8 may put a byte order mark first; it belongs to
// no line, and an edit keeps it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t firstLineStart(std::string_view text)
{
    return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// The line break that starts at `at`: CR LF, LF, CR, or none at the end.
std::string_view lineBreakAt(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return {};
    // CR LF is tested before the single characters: taken as two breaks, it would leave its LF
    // behind when a line is removed.
    if (text.substr(at, 2) == "\r\n")
        return "\r\n";
    if (text[at] == '\n' || text[at] == '\r')
        return text.substr(at, 1);
    return {};
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For " a b " the first non-blank is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
    // remain: "a b".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b)
{
    // The bytes pass as unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// One line of the text: [start, end) without its line break.
struct Line {
    std::size_t start;
    std::size_t end;
    std::string_view text;
};

template <class Visit>
void forEachLine(std::string_view text, Visit visit)
{
    for (std::size_t start = firstLineStart(text); start < text.size();) {
        // A line ends in LF, CR LF or, as old Mac editors save, CR alone.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        // At the end of the text the break is empty, so next equals the text's size and the loop
        // ends.
        const std::size_t next = end + lineBreakAt(text, end).size();
        if (!visit(Line{start, end, text.substr(start, end - start)}))
            return;
        start = next;
    }
}

std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimmed(line);
    const std::size_t close = line.find(']');
    if (line.empty() || line[0] != '[' || close == std::string_view::npos)
        return std::nullopt;
    // Whatever follows the first ']' is ignored: "[ Video ] ; note" gives "Video", and "[]" gives
    // an empty name.
    return trimmed(line.substr(1, close - 1));
}

bool isComment(std::string_view line)
{
    line = trimmed(line);
    return !line.empty() && (line[0] == ';' || line[0] == '#');
}

// Where the key's line is, or where a new key of the section goes.
struct Found {
    std::optional<Line> keyLine;
    std::optional<std::size_t> sectionEnd;  // after the section's last non-blank line
    std::string_view lineBreak = "\n";
};

Found find(std::string_view text, std::string_view section, std::string_view key)
{
    // A text without a break gives npos here, for which lineBreakAt returns an empty view, so the
    // default LF stays.
    Found found;
    // New lines take the break of the text's first line.
    if (const std::string_view first = lineBreakAt(text, text.find_first_of("\r\n")); !first.empty())
        found.lineBreak = first;
    bool inSection = false;
    bool sectionSeen = false;
    forEachLine(text, [&](const Line& line) {
        if (const std::optional<std::string_view> name = sectionName(line.text)) {
            // The next header ends the search, so a later section of the same name is not looked
            // at.
            if (inSection)
                return false;
            inSection = !sectionSeen && sameName(*name, section);
            sectionSeen = sectionSeen || inSection;
            // The header counts as the section's end at first, so a key added to an empty section
            // lands right below it.
            if (inSection)
                found.sectionEnd = line.end;
            return true;
        }
        // Blank lines do not move sectionEnd, which puts a new key above the blank lines before
        // the next section. Comments and unknown lines do move it.
        if (!inSection || trimmed(line.text).empty())
            return true;
        found.sectionEnd = line.end;
        const std::size_t equals = line.text.find('=');
        if (isComment(line.text) || equals == std::string_view::npos || !sameName(trimmed(line.text.substr(0, equals)), key))
            return true;
        found.keyLine = line;
        return false;
    });
    return found;
}

std::string valueText(std::string_view value)
{
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    // The reader strips one pair of quotes, so a value that has its own gets a second pair around
    // it: "a" is stored as ""a"" and reads back as "a".
    if (value != trimmed(value) || quoted)
        return '"' + std::string(value) + '"';
    return std::string(value);
}

} // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key)
{
    const Found found = find(text, section, key);
    if (!found.keyLine)
        return std::nullopt;
    // Only the first '=' splits the line, so "k=a=b" holds the value "a=b".
    std::string_view value = trimmed(found.keyLine->text.substr(found.keyLine->text.find('=') + 1));
    // The size check keeps a lone quote, which is both front and back, from making size() - 2 wrap
    // around.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::optional<std::string> withIniValue(std::string_view text, std::string_view section, std::string_view key,
                                        std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    const Found found = find(text, section, key);
    const std::string entry = std::string(key) + '=' + valueText(value);
    std::string edited(text);
    // The whole line is replaced, so its indentation goes and the key takes the caller's spelling;
    // the line break lies outside the range and stays.
    if (found.keyLine)
        return edited.replace(found.keyLine->start, found.keyLine->end - found.keyLine->start, entry);
    // The break goes before the entry, which also works when the section's last line ends the text
    // without one. Adding y=2 to "[a]\nx=1\n\n[b]" inserts at offset 7 and gives
    // "[a]\nx=1\ny=2\n\n[b]".
    if (found.sectionEnd)
        return edited.insert(*found.sectionEnd, std::string(found.lineBreak) + entry);
    // An empty text, or one holding just the byte order mark, gets no break, so the new section
    // starts on its first line.
    if (edited.size() > firstLineStart(edited) && edited.back() != '\n' && edited.back() != '\r')
        edited += found.lineBreak;
    return edited + '[' + std::string(section) + ']' + std::string(found.lineBreak) + entry + std::string(found.lineBreak);
}

std::string withoutIniKey(std::string_view text, std::string_view section, std::string_view key)
{
    std::string edited(text);
    const Found found = find(text, section, key);
    if (!found.keyLine)
        return edited;
    // The line's break goes with it, so no empty line is left in its place.
    const std::size_t end = found.keyLine->end + lineBreakAt(text, found.keyLine->end).size();
    return edited.erase(found.keyLine->start, end - found.keyLine->start);
}

} // namespace hueloom
