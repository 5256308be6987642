/*
 * Checks the numbered list of kept names together with its text form. fromText sorts lines into
 * names and unread lines, keep, keepAll, remove, restore and move change the names, and text
 * writes both kinds back. Many tests therefore compare the names and the whole text, since a line
 * that could not be read must survive a rewrite in its place. The last tests cover cutting a name
 * down to what is written, and reading plain lists of names that carry no numbers.
 */
#include "core/name_library.h"

#include "core_test_support.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

// Going through box means that a mistake in a test's own markup fails that test instead of quietly
// giving other characters.
std::vector<RichChar> chars(const std::string& markup)
{
    return test::box(markup).chars;
}

// Names appear in list order and in canonical markup, so a plain yellow name shows a {yellow} tag
// even if its line had none.
std::vector<std::string> listed(const NameLibrary& library)
{
    std::vector<std::string> lines;
    for (const KeptName& name : library.names())
        lines.push_back(std::to_string(name.number) + ' ' + toMarkup(name.chars));
    return lines;
}

using Why = UnreadLine::Why;

TEST(NameLibrary, ReadsEachKindOfLineAndKeepsWhatItCannotRead)
{
    // The text opens with a byte order mark and mixes three line ends: CR LF, LF and a lone CR.
    // The empty sixth line still counts for the line numbers reported below, but it is neither
    // listed as unread nor written back.
    const std::string text = "\xEF\xBB\xBFnext\t9\r\n"
                             "4\t{red}B{yellow}ob\r\n"
                             "{white}Hand\n"
                             "x\tBad number\r"
                             "5\t{purple}Nope\n"
                             "\n"
                             "4\tSame number\n"
                             "7\t{RED}B{yellow}ob\n"
                             "8\t{red}\n"
                             "2\tAnn\n"
                             "3\t{white}Hand\n";
    const NameLibrary library = NameLibrary::fromText(text);
    // The line written in by hand is numbered from `next`.
    EXPECT_EQ(listed(library), (std::vector<std::string>{"4 {red}B{yellow}ob", "9 {white}Hand", "2 {yellow}Ann"}));
    const std::vector<UnreadLine> expected{
        {4, "x\tBad number", Why::BadNumber, {}, 0},
        {5, "5\t{purple}Nope", Why::Markup, {MarkupError::Code::UnknownTag, "{purple}"}, 0},
        {7, "4\tSame number", Why::NumberTaken, {}, 4},
        {8, "7\t{RED}B{yellow}ob", Why::NameTaken, {}, 4},
        {9, "8\t{red}", Why::NoLetters, {}, 0},
        // The line written in by hand came first, and has its number by now.
        {11, "3\t{white}Hand", Why::NameTaken, {}, 9},
    };
    EXPECT_EQ(library.unreadLines(), expected);
    // Written back, every unread line stays where it stood, and the hand's
    // line gets its number for good.
    EXPECT_EQ(library.text(), "next\t10\n"
                              "4\t{red}B{yellow}ob\n"
                              "9\t{white}Hand\n"
                              "x\tBad number\n"
                              "5\t{purple}Nope\n"
                              "4\tSame number\n"
                              "7\t{RED}B{yellow}ob\n"
                              "8\t{red}\n"
                              "2\t{yellow}Ann\n"
                              "3\t{white}Hand\n");
    // What text writes is already in its final form, so reading and writing it once more must
    // change nothing, unread lines included.
    EXPECT_EQ(NameLibrary::fromText(library.text()).text(), library.text());
}

using Outcome = NameLibrary::Kept::Outcome;

TEST(NameLibrary, NumbersStayAndAreNeverGivenAgain)
{
    // An empty library starts counting at 1.
    NameLibrary library;
    EXPECT_EQ(library.keep(chars("Ann")).number, 1);
    EXPECT_EQ(library.keep(chars("{red}Bob")).number, 2);
    // Keeping the same letters and colours again uses up no number; it reports the one the name
    // already has.
    const NameLibrary::Kept again = library.keep(chars("{red}Bob"));
    EXPECT_EQ(again.number, 2);
    EXPECT_EQ(again.outcome, Outcome::KeptAlready);
    EXPECT_EQ(library.keep({}).outcome, Outcome::NoLetters);

    ASSERT_TRUE(library.remove(2));
    // Number 2 was the highest when it was removed, and still Cy gets 3: the next number is
    // counted separately and not worked out from the names in the list.
    EXPECT_EQ(library.keep(chars("Cy")).number, 3);
    // A new name goes to the front, so the list was Cy, Ann until this call puts number 1 at index
    // 0.
    EXPECT_TRUE(library.move(1, 0));
    EXPECT_EQ(listed(library), (std::vector<std::string>{"1 {yellow}Ann", "3 {yellow}Cy"}));
    // The next number survives the file even when the highest was removed.
    NameLibrary read = NameLibrary::fromText(library.text());
    // With 3 removed only Ann is left in the list, so the 4 given below can come only from the
    // `next` line of the text.
    ASSERT_TRUE(read.remove(3));
    read = NameLibrary::fromText(read.text());
    EXPECT_EQ(read.keep(chars("Dee")).number, 4);
}

// The last number is given once; after it a new name is refused, the file
// unchanged, and a line written in by hand stays a line that holds no name.
TEST(NameLibrary, NumbersEndAtTheLargestAndNeverWrap)
{
    const std::string largest = std::to_string(kLargestKeptNumber);
    // One past the largest is accepted on the `next` line, where it records that no number is
    // left. In front of a name it is refused.
    const std::string past = std::to_string(kLargestKeptNumber + 1);
    struct Case {
        std::string text;
        std::vector<Outcome> outcomes;  // of keeping Ann, then Bob, then Cy
        std::vector<std::string> listed;
        std::vector<UnreadLine> unread;
        std::string written;
    };
    // In the first row two numbers are left: Ann gets the last but one, Bob the last, and Cy is
    // refused. In the third row the second Dee repeats a kept name, but the second Eve has nothing
    // to repeat, because the first Eve never got a number. In the last row the `next` line itself
    // is refused, so counting starts at 1 and the names are written below the two unread lines.
    const Case cases[] = {
        {"next\t" + std::to_string(kLargestKeptNumber - 1) + "\n",
         {Outcome::Added, Outcome::Added, Outcome::NoNumberLeft},
         {largest + " {yellow}Bob", std::to_string(kLargestKeptNumber - 1) + " {yellow}Ann"},
         {},
         "next\t" + past + "\n" + largest + "\t{yellow}Bob\n" + std::to_string(kLargestKeptNumber - 1) +
             "\t{yellow}Ann\n"},
        // As the file stands once the last number is given.
        {"next\t" + past + "\n" + largest + "\tAnn\n",
         {Outcome::KeptAlready, Outcome::NoNumberLeft, Outcome::NoNumberLeft},
         {largest + " {yellow}Ann"},
         {},
         "next\t" + past + "\n" + largest + "\t{yellow}Ann\n"},
        // By hand: the first line gets the last number; the next, and what
        // repeats it, stay where they stand.
        {"next\t" + largest + "\nDee\n{red}Eve\n5\tFay\nDee\n{red}Eve\n",
         {Outcome::NoNumberLeft, Outcome::NoNumberLeft, Outcome::NoNumberLeft},
         {largest + " {yellow}Dee", "5 {yellow}Fay"},
         {{3, "{red}Eve", Why::NoNumberLeft, {}, 0},
          {5, "Dee", Why::NameTaken, {}, kLargestKeptNumber},
          {6, "{red}Eve", Why::NoNumberLeft, {}, 0}},
         "next\t" + past + "\n" + largest + "\t{yellow}Dee\n{red}Eve\n5\t{yellow}Fay\nDee\n{red}Eve\n"},
        // Past it, a number is no number.
        {"next\t" + std::to_string(kLargestKeptNumber + 2) + "\n" + past + "\tAnn\n",
         {Outcome::Added, Outcome::Added, Outcome::Added},
         {"3 {yellow}Cy", "2 {yellow}Bob", "1 {yellow}Ann"},
         {{1, "next\t" + std::to_string(kLargestKeptNumber + 2), Why::BadNumber, {}, 0},
          {2, past + "\tAnn", Why::BadNumber, {}, 0}},
         "next\t4\nnext\t" + std::to_string(kLargestKeptNumber + 2) + "\n" + past +
             "\tAnn\n3\t{yellow}Cy\n2\t{yellow}Bob\n1\t{yellow}Ann\n"},
    };
    for (const Case& c : cases) {
        NameLibrary library = NameLibrary::fromText(c.text);
        EXPECT_EQ(library.unreadLines(), c.unread) << c.text;
        std::vector<Outcome> outcomes;
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            // Each name is kept in a copy read back from the library's own text, so everything
            // that matters, above all the next number, has to survive the text between two calls.
            // A refusal leaves the library as it was.
            NameLibrary reread = NameLibrary::fromText(library.text());
            outcomes.push_back(reread.keep(chars(name)).outcome);
            // Only what a name was kept for is written.
            if (outcomes.back() == Outcome::Added)
                library = reread;
        }
        EXPECT_EQ(outcomes, c.outcomes) << c.text;
        EXPECT_EQ(listed(library), c.listed) << c.text;
        EXPECT_EQ(library.text(), c.written) << c.text;
    }
}

// Import keeps a file's names at once: as keep() one by one from the last
// line to the first would, or none where too few numbers are left.
TEST(NameLibrary, KeepAllIsKeepFromTheLastToTheFirst)
{
    // Ann and Bob stand between lines that cannot be read, so comparing the texts also shows where
    // new names land among such lines.
    const std::string text = "next\t20\nbad{\n9\tAnn\n{x}\n8\t{red}Bob\n";
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::size_t added;
        std::size_t notAdded;
    };
    // Traced from the end, the first row adds Eve as 20, the later Cy as 21 and Dee as 22. Ann and
    // Bob are there already, the empty name has no letters and the earlier Cy is by then a repeat,
    // which makes four not added.
    const Case cases[] = {
        {"new names, repeats, names kept already and an empty one",
         {"Cy", "{red}Bob", "Dee", "", "Cy", "Ann", "Eve"}, 3, 4},
        {"none new", {"Ann", "{red}Bob", ""}, 0, 3},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<RichChar>> names;
        for (const std::string& name : c.names)
            names.push_back(chars(name));
        NameLibrary oneByOne = NameLibrary::fromText(text);
        // Since keep puts each new name in front, going backwards leaves the new names in the
        // order in which they were given.
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            oneByOne.keep(*name);
        NameLibrary atOnce = NameLibrary::fromText(text);
        const NameLibrary::KeptAll kept = atOnce.keepAll(names);
        EXPECT_FALSE(kept.noNumberLeft) << c.what;
        EXPECT_EQ(kept.added, c.added) << c.what;
        EXPECT_EQ(kept.notAdded, c.notAdded) << c.what;
        EXPECT_EQ(atOnce.names(), oneByOne.names()) << c.what;
        EXPECT_EQ(atOnce.text(), oneByOne.text()) << c.what;
    }

    const std::vector<std::vector<RichChar>> three{chars("Cy"), chars("Dee"), chars("Eve")};
    // This leaves exactly two numbers to give, one too few for the three names.
    const std::string nearTheEnd = "next\t" + std::to_string(kLargestKeptNumber - 1) + "\n1\tAnn\n";
    NameLibrary tooFew = NameLibrary::fromText(nearTheEnd);
    EXPECT_TRUE(tooFew.keepAll(three).noNumberLeft);
    // The text is compared with a fresh reading and not with the input, because writing turns Ann
    // into {yellow}Ann even when nothing was added.
    EXPECT_EQ(tooFew.text(), NameLibrary::fromText(nearTheEnd).text());
    NameLibrary justEnough = NameLibrary::fromText(nearTheEnd);
    EXPECT_EQ(justEnough.keepAll({three[0], three[1]}).added, 2u);
    // Dee is kept first and takes the smaller number, then Cy takes the largest and ends up in
    // front.
    EXPECT_EQ(listed(justEnough), (std::vector<std::string>{std::to_string(kLargestKeptNumber) + " {yellow}Cy",
                                                            std::to_string(kLargestKeptNumber - 1) + " {yellow}Dee",
                                                            "1 {yellow}Ann"}));
}

TEST(NameLibrary, RemovedNameComesBackInItsPlaceUnlessKeptAgain)
{
    NameLibrary library = NameLibrary::fromText("bad{\n3\tA\n2\tB\n1\tC\n");
    const KeptName removed = *library.remove(2);
    // The index counts names and not lines: 1 means between A and C, although an unread line
    // stands above them all.
    EXPECT_TRUE(library.restore(removed, 1));
    EXPECT_EQ(listed(library), (std::vector<std::string>{"3 {yellow}A", "2 {yellow}B", "1 {yellow}C"}));
    EXPECT_EQ(library.text(), "next\t4\nbad{\n3\t{yellow}A\n2\t{yellow}B\n1\t{yellow}C\n");

    library.remove(2);
    library.keep(removed.chars);
    // B is in the list again under a new number, so putting the old entry back would list the same
    // name twice.
    EXPECT_FALSE(library.restore(removed, 1));
}

TEST(NameLibrary, MovesKeepUnreadLinesInPlace)
{
    NameLibrary library = NameLibrary::fromText("1\tA\n{x}\n2\tB\n3\tC\n");
    EXPECT_TRUE(library.move(3, 0));
    // The index is the place in the finished list. After the first move the order is C, A, B; this
    // one takes A to the end and gives C, B, A. The unread line stays second in the text
    // throughout.
    EXPECT_TRUE(library.move(1, 2));
    EXPECT_FALSE(library.move(9, 0));
    EXPECT_EQ(listed(library), (std::vector<std::string>{"3 {yellow}C", "2 {yellow}B", "1 {yellow}A"}));
    EXPECT_EQ(library.text(), "next\t4\n3\t{yellow}C\n{x}\n2\t{yellow}B\n1\t{yellow}A\n");
}

TEST(NameLibrary, NameAsWrittenIsWhatSetWrites)
{
    struct Case {
        const char* typed;
        const char* written;
        int places;
    };
    // A place is one letter or one colour code, and starting in yellow needs no code. Red B and
    // yellow ob make three letters and two codes, so 5. In the third row five letters with five
    // codes use 10 places; the sixth letter would need two more, which is past 11. A letter in a
    // colour the game does not have is dropped along with its tag.
    const Case cases[] = {
        {"B{yellow}ob", "{yellow}Bob", 3},
        {"{red}B{yellow}ob", "{red}B{yellow}ob", 5},
        // Past the name limit and past the places.
        {"{red}a{white}b{red}c{white}d{red}e{white}f{red}g", "{red}a{white}b{red}c{white}d{red}e", 10},
        {"{#123456}x{red}y", "{red}y", 2},
    };
    for (const Case& c : cases) {
        const std::vector<RichChar> written = nameAsWritten(chars(c.typed));
        EXPECT_EQ(toMarkup(written), c.written) << c.typed;
        EXPECT_EQ(placeCount(written), c.places) << c.typed;
    }
}

TEST(NameLines, ReadsMarkupLinesAndNamesTheRest)
{
    const NameLines read = readNameLines("\xEF\xBB\xBF{red}B{yellow}ob\r\n\r\n{KoS}Bob\nAnn");
    ASSERT_EQ(read.names.size(), 2u);
    EXPECT_EQ(toMarkup(read.names[1]), "{yellow}Ann");
    ASSERT_EQ(read.unread.size(), 1u);
    EXPECT_EQ(read.unread[0].line, 3u);
    EXPECT_EQ(read.unread[0].markup, (MarkupError{MarkupError::Code::UnknownTag, "{KoS}"}));
    // Printing the names as lines and reading them again must give the same characters and
    // colours.
    EXPECT_EQ(readNameLines(nameLinesText({{1, read.names[0]}, {2, read.names[1]}})).names, read.names);
}

} // namespace
} // namespace hueloom
