#include "core/name_library.h"

#include "core/name_decoder.h"
#include "core/name_encoder.h"
#include "core/name_limits.h"
#include "core/preview_length_scan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace hueloom {
namespace {

constexpr std::string_view kNextKey = "next";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Far from int's end, so that next + 1 never overflows.
constexpr int kLargestNumber = std::numeric_limits<int>::max() / 2;

// The text's lines without their ends (LF, CR LF or CR) and without a byte
// order mark; a last line end adds no empty line.
std::vector<std::string_view> linesOf(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const std::size_t after = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(after);
    }
    return lines;
}

} // namespace

std::optional<int> keptNameNumber(std::string_view digits)
{
    int number = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (fault != std::errc() || end != digits.data() + digits.size() || number < 1 || number > kLargestNumber)
        return std::nullopt;
    return number;
}

namespace {

UnreadLine unread(std::size_t line, std::string_view text, UnreadLine::Why why, int other = 0)
{
    return {line, std::string(text), why, {}, other};
}

std::size_t hashOf(const std::vector<RichChar>& chars)
{
    std::uint64_t hash = chars.size();
    for (const RichChar& c : chars)
        hash = (hash * 1000003u) ^ (std::uint64_t(c.character) << 32 | c.colour);
    return std::size_t(hash ^ (hash >> 32));
}

} // namespace

NameLibrary NameLibrary::fromText(std::string_view text)
{
    NameLibrary library;
    const std::vector<std::string_view> lines = linesOf(text);
    // Lines written in by hand get their numbers after every numbered line's.
    std::vector<std::size_t> unnumbered;
    // The numbers and names read so far, so that a long text is read without
    // comparing each line with every earlier one.
    std::unordered_set<int> numbers;
    std::unordered_multimap<std::size_t, std::size_t> namesByHash;
    // A repeat of a name written in by hand is told its number once it has one.
    std::vector<std::pair<std::size_t, std::size_t>> repeatsOf;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos && line.substr(0, tab) == kNextKey) {
            if (const std::optional<int> next = keptNameNumber(line.substr(tab + 1)))
                library.next_ = std::max(library.next_, *next);
            else
                library.addUnread(unread(i + 1, line, UnreadLine::Why::BadNumber));
            continue;
        }
        const std::string_view markup = tab == std::string_view::npos ? line : line.substr(tab + 1);
        std::optional<int> number;
        if (tab != std::string_view::npos && !(number = keptNameNumber(line.substr(0, tab)))) {
            library.addUnread(unread(i + 1, line, UnreadLine::Why::BadNumber));
            continue;
        }
        MarkupResult parsed = parseMarkup(markup);
        if (!parsed.ok()) {
            UnreadLine bad = unread(i + 1, line, UnreadLine::Why::Markup);
            bad.markup = parsed.error;
            library.addUnread(std::move(bad));
            continue;
        }
        if (parsed.chars.empty()) {
            library.addUnread(unread(i + 1, line, UnreadLine::Why::NoLetters));
            continue;
        }
        if (number && numbers.contains(*number)) {
            library.addUnread(unread(i + 1, line, UnreadLine::Why::NumberTaken, *number));
            continue;
        }
        const std::size_t hash = hashOf(parsed.chars);
        const auto [first, last] = namesByHash.equal_range(hash);
        const auto same = std::find_if(first, last, [&](const auto& entry) {
            return library.names_[entry.second].chars == parsed.chars;
        });
        if (same != last) {
            repeatsOf.emplace_back(library.unread_.size(), same->second);
            library.addUnread(unread(i + 1, line, UnreadLine::Why::NameTaken));
            continue;
        }
        if (!number) {
            unnumbered.push_back(library.names_.size());
        } else {
            numbers.insert(*number);
            library.next_ = std::max(library.next_, *number + 1);
        }
        namesByHash.emplace(hash, library.names_.size());
        library.names_.push_back({number.value_or(0), std::move(parsed.chars)});
    }
    for (std::size_t index : unnumbered)
        library.names_[index].number = library.next_++;
    for (const auto& [line, name] : repeatsOf)
        library.unread_[line].other = library.names_[name].number;
    return library;
}

std::string NameLibrary::text() const
{
    std::string out = std::string(kNextKey) + '\t' + std::to_string(next_) + '\n';
    std::size_t nextUnread = 0;
    const auto unreadBefore = [&](std::size_t index) {
        for (; nextUnread < unread_.size() && unreadBefore_[nextUnread] <= index; ++nextUnread)
            out += unread_[nextUnread].text + '\n';
    };
    for (std::size_t i = 0; i < names_.size(); ++i) {
        unreadBefore(i);
        out += std::to_string(names_[i].number) + '\t' + toMarkup(names_[i].chars) + '\n';
    }
    unreadBefore(names_.size());
    return out;
}

void NameLibrary::addUnread(UnreadLine line)
{
    unread_.push_back(std::move(line));
    unreadBefore_.push_back(names_.size());
}

std::optional<std::size_t> NameLibrary::indexOf(int number) const
{
    const auto found = std::ranges::find(names_, number, &KeptName::number);
    return found == names_.end() ? std::nullopt : std::optional(std::size_t(found - names_.begin()));
}

std::optional<std::size_t> NameLibrary::indexOf(const std::vector<RichChar>& chars) const
{
    const auto found = std::ranges::find(names_, chars, &KeptName::chars);
    return found == names_.end() ? std::nullopt : std::optional(std::size_t(found - names_.begin()));
}

std::optional<NameLibrary::Kept> NameLibrary::keep(const std::vector<RichChar>& chars)
{
    if (chars.empty())
        return std::nullopt;
    if (const std::optional<std::size_t> index = indexOf(chars))
        return Kept{names_[*index].number, false};
    const int number = next_++;
    restore({number, chars}, 0);
    return Kept{number, true};
}

std::optional<KeptName> NameLibrary::remove(int number)
{
    const std::optional<std::size_t> index = indexOf(number);
    if (!index)
        return std::nullopt;
    KeptName removed = std::move(names_[*index]);
    names_.erase(names_.begin() + std::ptrdiff_t(*index));
    for (std::size_t& before : unreadBefore_)
        if (before > *index)
            --before;
    return removed;
}

bool NameLibrary::restore(const KeptName& name, std::size_t index)
{
    if (name.chars.empty() || indexOf(name.number) || indexOf(name.chars))
        return false;
    index = std::min(index, names_.size());
    names_.insert(names_.begin() + std::ptrdiff_t(index), name);
    for (std::size_t& before : unreadBefore_)
        if (before > index)
            ++before;
    next_ = std::max(next_, name.number + 1);
    return true;
}

bool NameLibrary::move(int number, std::size_t index)
{
    const std::optional<std::size_t> from = indexOf(number);
    if (!from)
        return false;
    index = std::min(index, names_.size() - 1);
    if (index < *from)
        std::rotate(names_.begin() + std::ptrdiff_t(index), names_.begin() + std::ptrdiff_t(*from),
                    names_.begin() + std::ptrdiff_t(*from) + 1);
    else
        std::rotate(names_.begin() + std::ptrdiff_t(*from), names_.begin() + std::ptrdiff_t(*from) + 1,
                    names_.begin() + std::ptrdiff_t(index) + 1);
    return true;
}

int placeCount(const std::vector<RichChar>& chars)
{
    RichText entry{chars, chars.empty() ? kYellow : chars.back().colour};
    return PreviewLengthScan(entry).placesUsed;
}

std::vector<RichChar> writtenName(const RichText& preview)
{
    return decodeEncodedName(NameEncoder(preview).bytes);
}

std::vector<RichChar> nameAsWritten(const std::vector<RichChar>& typed)
{
    RichText entry{{typed.begin(), typed.begin() + std::min<std::ptrdiff_t>(kNameLimit, std::ssize(typed))}, kYellow};
    if (!entry.chars.empty())
        entry.endColour = entry.chars.back().colour;
    return writtenName(PreviewLengthScan(entry).preview);
}

NameLines readNameLines(std::string_view text)
{
    NameLines read;
    const std::vector<std::string_view> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        MarkupResult parsed = parseMarkup(lines[i]);
        if (!parsed.ok()) {
            UnreadLine bad = unread(i + 1, lines[i], UnreadLine::Why::Markup);
            bad.markup = parsed.error;
            read.unread.push_back(std::move(bad));
        } else if (parsed.chars.empty()) {
            read.unread.push_back(unread(i + 1, lines[i], UnreadLine::Why::NoLetters));
        } else {
            read.names.push_back(std::move(parsed.chars));
        }
    }
    return read;
}

std::string nameLinesText(const std::vector<KeptName>& names)
{
    std::string out;
    for (const KeptName& name : names)
        out += toMarkup(name.chars) + '\n';
    return out;
}

} // namespace hueloom
