/*
 * Holds a numbered list of kept names, with the lines of its text that could not be read, and
 * converts it from and to that text. unread_ and unreadBefore_ run in parallel: the second tells
 * how many names stand above each unread line, so everything that inserts or removes names has to
 * adjust it. next_ is the number the next new name gets and stays above every number in the list.
 * The functions at the end work without a library, on single names or on plain lines of markup.
 */
#include "core/name_library.h"

#include "core/name_decoder.h"
#include "core/name_encoder.h"
#include "core/name_limits.h"
#include "core/preview_length_scan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace hueloom {
namespace {

constexpr std::string_view kNextKey = "next";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text's lines without their ends (LF, CR LF or CR) and without a byte
// order mark; a last line end adds no empty line.
std::vector<std::string_view> linesOf(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    // Empty lines are kept, so that an index plus one is the line's number: "a\n\nb" gives "a", ""
    // and "b". The views point into the caller's text, which has to outlive them.
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // At the last character compare sees only one character, so a final CR counts as a line
        // end of its own.
        const std::size_t after = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(after);
    }
    return lines;
}

// The whole text has to be one number from 1 to largest. An empty text, "12a", "+5" and a value
// too big for an int are refused, while "007" reads as 7.
std::optional<int> numberUpTo(std::string_view digits, int largest)
{
    int number = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (fault != std::errc() || end != digits.data() + digits.size() || number < 1 || number > largest)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<int> keptNameNumber(std::string_view digits)
{
    return numberUpTo(digits, kLargestKeptNumber);
}

namespace {

UnreadLine unread(std::size_t line, std::string_view text, UnreadLine::Why why, int other = 0)
{
    return {line, std::string(text), why, {}, other};
}

// Equal names have equal hashes, but different names may share one, so a match still needs a full
// comparison. The last step folds the high half in, which a 32-bit size_t would otherwise drop.
std::size_t hashOf(const std::vector<RichChar>& chars)
{
    std::uint64_t hash = chars.size();
    for (const RichChar& c : chars)
        hash = (hash * 1000003u) ^ (std::uint64_t(c.character) << 32 | c.colour);
    return std::size_t(hash ^ (hash >> 32));
}

// Names by what they hold, without copying them.
struct SameChars {
    // The set holds pointers only, so the vectors they point to must neither move nor change while
    // it is in use.
    std::size_t operator()(const std::vector<RichChar>* chars) const { return hashOf(*chars); }
    bool operator()(const std::vector<RichChar>* a, const std::vector<RichChar>* b) const { return *a == *b; }
};

} // namespace

// Works in steps that depend on their order: read every line, number the names written in by hand,
// tell the repeats their name's number, and last turn names left without a number into unread
// lines.
NameLibrary NameLibrary::fromText(std::string_view text)
{
    NameLibrary library;
    const std::vector<std::string_view> lines = linesOf(text);
    // Lines written in by hand get their numbers after every numbered line's:
    // each name's index, and its line's.
    std::vector<std::pair<std::size_t, std::size_t>> unnumbered;
    // The numbers and names read so far, so that a long text is read without
    // comparing each line with every earlier one.
    std::unordered_set<int> numbers;
    // Maps a hash to an index in names_. The indexes hold because the loop below only appends.
    std::unordered_multimap<std::size_t, std::size_t> namesByHash;
    // A repeat of a name written in by hand is told its number once it has one.
    std::vector<std::pair<std::size_t, std::size_t>> repeatsOf;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        // A "next" line can only raise the counter. Without a tab, the word "next" is a name like
        // any other.
        if (tab != std::string_view::npos && line.substr(0, tab) == kNextKey) {
            // One past the largest: every number has been given.
            if (const std::optional<int> next = numberUpTo(line.substr(tab + 1), kLargestKeptNumber + 1))
                library.next_ = std::max(library.next_, *next);
            else
                library.addUnread(unread(i + 1, line, UnreadLine::Why::BadNumber));
            continue;
        }
        // "7\t{red}Al" splits into the number 7 and the markup "{red}Al"; a line without a tab is
        // markup alone.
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
            // The size is taken before addUnread, when it is the index this line is about to get
            // in unread_.
            repeatsOf.emplace_back(library.unread_.size(), same->second);
            library.addUnread(unread(i + 1, line, UnreadLine::Why::NameTaken));
            continue;
        }
        // The name is stored below with the number 0, which no numbered name can have, until the
        // numbering step replaces it.
        if (!number) {
            unnumbered.emplace_back(library.names_.size(), i);
        } else {
            numbers.insert(*number);
            library.next_ = std::max(library.next_, *number + 1);
        }
        namesByHash.emplace(hash, library.names_.size());
        library.names_.push_back({number.value_or(0), std::move(parsed.chars)});
    }
    // Past the last number, a line written in by hand holds no name, and
    // stays where it stands, as do its repeats.
    const std::size_t left = library.numbersLeft();
    std::vector<std::pair<std::size_t, UnreadLine>> unnumberable;
    // Going through unnumbered in order keeps the indexes in unnumberable ascending, as
    // turnIntoUnreadLines needs.
    for (std::size_t k = 0; k < unnumbered.size(); ++k) {
        const auto [index, line] = unnumbered[k];
        if (k < left)
            library.names_[index].number = library.next_++;
        else
            unnumberable.emplace_back(index, unread(line + 1, lines[line], UnreadLine::Why::NoNumberLeft));
    }
    // A name still without a number is one of those lines.
    for (const auto& [line, name] : repeatsOf) {
        // Both indexes go stale once turnIntoUnreadLines rebuilds the lists, so this has to come
        // before it.
        if (const int number = library.names_[name].number)
            library.unread_[line].other = number;
        else
            library.unread_[line].why = UnreadLine::Why::NoNumberLeft;
    }
    if (!unnumberable.empty())
        library.turnIntoUnreadLines(std::move(unnumberable));
    return library;
}

// The names at the given indexes, in ascending order, become the unread
// lines given, where they stand.
void NameLibrary::turnIntoUnreadLines(std::vector<std::pair<std::size_t, UnreadLine>> dropped)
{
    // The three lists are rebuilt in one merge. With names A, B, C and an unread line between B
    // and C, dropping B leaves A and C, with B's line and then the old one between them, both now
    // having one name above.
    std::vector<KeptName> names;
    std::vector<UnreadLine> unread;
    std::vector<std::size_t> unreadBefore;
    const auto addUnreadLine = [&](UnreadLine&& line) {
        unread.push_back(std::move(line));
        unreadBefore.push_back(names.size());
    };
    std::size_t nextDropped = 0;
    std::size_t nextUnread = 0;
    // The extra pass at names_.size() brings over the unread lines that stand below the last name.
    for (std::size_t i = 0; i <= names_.size(); ++i) {
        for (; nextUnread < unread_.size() && unreadBefore_[nextUnread] <= i; ++nextUnread)
            addUnreadLine(std::move(unread_[nextUnread]));
        if (i == names_.size())
            break;
        if (nextDropped < dropped.size() && dropped[nextDropped].first == i)
            addUnreadLine(std::move(dropped[nextDropped++].second));
        else
            names.push_back(std::move(names_[i]));
    }
    names_ = std::move(names);
    unread_ = std::move(unread);
    unreadBefore_ = std::move(unreadBefore);
}

std::size_t NameLibrary::numbersLeft() const
{
    // next_ can be one past the largest number, which means none are left; when it equals the
    // largest, one is.
    return next_ > kLargestKeptNumber ? 0 : std::size_t(kLargestKeptNumber - next_) + 1;
}

// The counter comes first, so a number stays used after its name is removed. Unread lines are
// written back as they were read, between the same names, and every line ends in LF.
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

// Records the names read so far as the line's place, so it has to be called before any later name
// is appended.
void NameLibrary::addUnread(UnreadLine line)
{
    unread_.push_back(std::move(line));
    unreadBefore_.push_back(names_.size());
}

// The index found holds only until names_ next gains, loses or moves an entry.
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

NameLibrary::Kept NameLibrary::keep(const std::vector<RichChar>& chars)
{
    using Outcome = Kept::Outcome;
    if (chars.empty())
        return {Outcome::NoLetters};
    if (const std::optional<std::size_t> index = indexOf(chars))
        return {Outcome::KeptAlready, names_[*index].number};
    if (numbersLeft() == 0)
        return {Outcome::NoNumberLeft};
    // Taken only after every refusal, so a refused name uses up no number. The new name goes to
    // the top of the list.
    const int number = next_++;
    restore({number, chars}, 0);
    return {Outcome::Added, number};
}

NameLibrary::KeptAll NameLibrary::keepAll(const std::vector<std::vector<RichChar>>& names)
{
    KeptAll kept;
    // Points into both names_ and the argument, so names_ must stay untouched until the loop over
    // the new names is done.
    std::unordered_set<const std::vector<RichChar>*, SameChars, SameChars> known;
    known.reserve(names_.size() + names.size());
    for (const KeptName& name : names_)
        known.insert(&name.chars);
    // In the order keep() would give them numbers: the last name first.
    std::vector<const std::vector<RichChar>*> added;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // The insert both tests and records a name, so of equal names in the argument the last one
        // is added and the others are counted as not added.
        if (!name->empty() && known.insert(&*name).second)
            added.push_back(&*name);
        else
            ++kept.notAdded;
    }
    // All or nothing: when the numbers do not suffice, this returns before the library has
    // changed.
    if (added.size() > numbersLeft())
        return {.noNumberLeft = true};
    std::vector<KeptName> all;
    all.reserve(added.size() + names_.size());
    // Walks added backwards to restore the argument's order. With next_ at 5 and new names X, Y,
    // Z, added holds Z, Y, X, and the list starts X 7, Y 6, Z 5, as keeping Z, Y and X one by one
    // would leave it.
    for (std::size_t k = added.size(); k-- > 0;)
        all.push_back({next_ + int(k), *added[k]});
    std::move(names_.begin(), names_.end(), std::back_inserter(all));
    names_ = std::move(all);
    // Unread lines above every name stay there, as keep() leaves them.
    for (std::size_t& before : unreadBefore_)
        if (before > 0)
            before += added.size();
    next_ += int(added.size());
    kept.added = added.size();
    return kept;
}

// Leaves next_ alone, so the removed number is not given to another name.
std::optional<KeptName> NameLibrary::remove(int number)
{
    const std::optional<std::size_t> index = indexOf(number);
    if (!index)
        return std::nullopt;
    KeptName removed = std::move(names_[*index]);
    names_.erase(names_.begin() + std::ptrdiff_t(*index));
    // Only lines below the removed name lose one: with index 1, a count of 2 becomes 1 and a count
    // of 1 stays.
    for (std::size_t& before : unreadBefore_)
        if (before > *index)
            --before;
    return removed;
}

// Refuses an empty name and one whose number or characters are already in the list, and then
// changes nothing.
bool NameLibrary::restore(const KeptName& name, std::size_t index)
{
    if (name.chars.empty() || indexOf(name.number) || indexOf(name.chars))
        return false;
    index = std::min(index, names_.size());
    names_.insert(names_.begin() + std::ptrdiff_t(index), name);
    // An unread line directly at the insertion point stays above the new name; only those further
    // down are shifted.
    for (std::size_t& before : unreadBefore_)
        if (before > index)
            ++before;
    // Keeps the counter above a restored number that is higher than any given so far.
    next_ = std::max(next_, name.number + 1);
    return true;
}

bool NameLibrary::move(int number, std::size_t index)
{
    const std::optional<std::size_t> from = indexOf(number);
    if (!from)
        return false;
    // The subtraction cannot wrap, since finding the number proves the list is not empty.
    index = std::min(index, names_.size() - 1);
    // Rotating shifts the names between by one and keeps their order. In A B C D, moving D to 1
    // gives A D B C, and moving B to 3 gives A C D B. Unread lines keep their places, as the
    // number of names above them is unchanged.
    if (index < *from)
        std::rotate(names_.begin() + std::ptrdiff_t(index), names_.begin() + std::ptrdiff_t(*from),
                    names_.begin() + std::ptrdiff_t(*from) + 1);
    else
        std::rotate(names_.begin() + std::ptrdiff_t(*from), names_.begin() + std::ptrdiff_t(*from) + 1,
                    names_.begin() + std::ptrdiff_t(index) + 1);
    return true;
}

// The end colour repeats the last character's, so the end of the text brings no colour change of
// its own.
int placeCount(const std::vector<RichChar>& chars)
{
    RichText entry{chars, chars.empty() ? kYellow : chars.back().colour};
    return PreviewLengthScan(entry).placesUsed;
}

// Encoding and decoding again leaves just what the bytes can hold: characters the encoder leaves
// out are gone.
std::vector<RichChar> writtenName(const RichText& preview)
{
    return decodeEncodedName(NameEncoder(preview).bytes);
}

std::vector<RichChar> nameAsWritten(const std::vector<RichChar>& typed)
{
    // Takes at most kNameLimit characters, counted as signed values to suit the iterator
    // arithmetic; what the length scan leaves of them is then encoded.
    RichText entry{{typed.begin(), typed.begin() + std::min<std::ptrdiff_t>(kNameLimit, std::ssize(typed))}, kYellow};
    if (!entry.chars.empty())
        entry.endColour = entry.chars.back().colour;
    return writtenName(PreviewLengthScan(entry).preview);
}

// Each line is markup alone, so a tab does not set off a number here. Repeated names are all
// returned, and keepAll is what drops them.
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

// Writes the names without their numbers, one to a line, in the form readNameLines takes.
std::string nameLinesText(const std::vector<KeptName>& names)
{
    std::string out;
    for (const KeptName& name : names)
        out += toMarkup(name.chars) + '\n';
    return out;
}

} // namespace hueloom
