#pragma once

// The player's kept names as a text of lines, newest first:
//   next<TAB>N        the number the next kept name gets
//   N<TAB>MARKUP      a kept name and its number
//   MARKUP            a name written in by hand, numbered from `next` in order
// A name's number never changes and is never given again, so scripts can
// hold on to it. A line that cannot be read stays where it stands, as it is.

#include "core/markup.h"
#include "core/rich_text.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hueloom {

// The largest number a kept name can have; once it is given, no new name is
// kept. Far from int's end, so that the next number never overflows.
inline constexpr int kLargestKeptNumber = std::numeric_limits<int>::max() / 2;

struct KeptName {
    int number = 0;
    std::vector<RichChar> chars;
    bool operator==(const KeptName&) const = default;
};

// A line of the text that holds no name, and why.
struct UnreadLine {
    enum class Why {
        Markup,        // `markup` says what is wrong with it
        BadNumber,     // its number is not a number from 1 up to the largest
        NumberTaken,   // an earlier line has its number, `other`
        NameTaken,     // an earlier line, number `other`, has the same name
        NoLetters,     // it holds no character
        NoNumberLeft,  // written in by hand, or the same name as such a line,
                       // after the largest number was given
    };
    std::size_t line = 0;  // from 1
    std::string text;      // as it stands, without its line end
    Why why = Why::Markup;
    MarkupError markup;
    int other = 0;
    bool operator==(const UnreadLine&) const = default;
};

class NameLibrary {
public:
    struct Kept {
        enum class Outcome {
            Added,         // kept on top, as `number`
            KeptAlready,   // kept already, as `number`
            NoLetters,     // an empty name is not kept
            NoNumberLeft,  // kLargestKeptNumber has been given
        };
        Outcome outcome = Outcome::NoLetters;
        int number = 0;
    };
    struct KeptAll {
        bool noNumberLeft = false;  // too few numbers are left: none was kept
        std::size_t added = 0;
        std::size_t notAdded = 0;   // kept already, or empty
    };

    // Reads a text as a file holds it: LF, CR LF or CR line ends, an optional
    // UTF-8 byte order mark.
    static NameLibrary fromText(std::string_view text);
    std::string text() const;

    // Newest first, in the player's order.
    const std::vector<KeptName>& names() const { return names_; }
    const std::vector<UnreadLine>& unreadLines() const { return unread_; }

    std::optional<std::size_t> indexOf(int number) const;
    std::optional<std::size_t> indexOf(const std::vector<RichChar>& chars) const;

    // Keeps a name on top, or tells its number where it is kept already.
    Kept keep(const std::vector<RichChar>& chars);
    // Keeps names as keep() would one by one from the last to the first, so
    // that the first stands on top; in one pass, however many there are. All
    // or none: where the numbers left do not reach, nothing changes.
    KeptAll keepAll(const std::vector<std::vector<RichChar>>& names);
    std::optional<KeptName> remove(int number);
    // Puts a removed name back at `index` with its number; false where its
    // number or the name itself has been kept again meanwhile.
    bool restore(const KeptName& name, std::size_t index);
    // Moves a name to `index` among the others; false for no such name.
    bool move(int number, std::size_t index);

private:
    std::vector<KeptName> names_;
    std::vector<UnreadLine> unread_;
    // Before which name each unread line stands, so it keeps its place.
    std::vector<std::size_t> unreadBefore_;
    int next_ = 1;

    void addUnread(UnreadLine line);
    std::size_t numbersLeft() const;
    void turnIntoUnreadLines(std::vector<std::pair<std::size_t, UnreadLine>> dropped);
};

// A kept name's number as the file and the command line write it: digits
// alone, from 1 up; none for any other word.
std::optional<int> keptNameNumber(std::string_view digits);

// The places a name takes in the game: a character each, and one more for
// each colour change, as the preview counts them.
int placeCount(const std::vector<RichChar>& chars);

// What Save writes of the preview box's content, as the game shows it.
std::vector<RichChar> writtenName(const RichText& preview);

// What `set` writes for a name typed into the empty entry box, as the game
// shows it: cut to the name limit, trimmed to the places, in game colours.
std::vector<RichChar> nameAsWritten(const std::vector<RichChar>& typed);

// Names as a plain text file shares them, one markup line each (Import,
// Export): empty lines are skipped, a line that cannot be read is reported.
struct NameLines {
    std::vector<std::vector<RichChar>> names;
    std::vector<UnreadLine> unread;
};
NameLines readNameLines(std::string_view text);
std::string nameLinesText(const std::vector<KeptName>& names);

} // namespace hueloom
