/*
 * Words what is wrong with a name's markup or with a line of names, translating first and filling
 * afterwards with the Wording and fill that the file messages use. When a line fails because of
 * its markup, its sentence takes in the markup's own, so both come out in the same language.
 */
#include "words/name_words.h"

#include "core/utf8.h"

#define QT_TRANSLATE_NOOP(context, text) text

namespace hueloom::words {
std::string markupErrorText(const MarkupError& error, const Wording& wording)
{
    using Code = MarkupError::Code;
    // Each sentence is offered the detail, and one without %1 leaves it out, so the cases need not
    // differ.
    const auto say = [&](const char* english) {
        return fill(wording.translate(english, -1), {printableText(error.detail)});
    };
    switch (error.code) {
    case Code::None:
        return {};
    case Code::NotUtf8:
        return say(QT_TRANSLATE_NOOP("FileMessages", "markup is not valid UTF-8"));
    case Code::ControlCharacter:
        return say(QT_TRANSLATE_NOOP("FileMessages", "control character %1 in markup"));
    case Code::UnclosedTag:
        return say(QT_TRANSLATE_NOOP("FileMessages", "unclosed '{' in markup"));
    case Code::UnknownTag:
        return say(QT_TRANSLATE_NOOP("FileMessages", "unknown tag %1"));
    }
    return {};
}

std::string unreadLineText(const UnreadLine& line, const Wording& wording)
{
    using Why = UnreadLine::Why;
    const std::string number = std::to_string(line.line);
    // %1 is the line's number and %2 the detail. Sentences without a %2 are given {}, an empty
    // string.
    const auto say = [&](const char* english, const std::string& detail) {
        return fill(wording.translate(english, -1), {number, detail});
    };
    switch (line.why) {
    case Why::Markup:
        // The inner sentence is complete before it goes in as %2, so a % sign in the detail is not
        // filled a second time.
        return say(QT_TRANSLATE_NOOP("FileMessages", "line %1: %2"), markupErrorText(line.markup, wording));
    case Why::BadNumber:
        return say(QT_TRANSLATE_NOOP("FileMessages", "line %1: its number is not a whole number from 1 up"), {});
    case Why::NumberTaken:
        return say(QT_TRANSLATE_NOOP("FileMessages", "line %1: an earlier line has its number, %2"),
                   std::to_string(line.other));
    case Why::NameTaken:
        return say(QT_TRANSLATE_NOOP("FileMessages", "line %1: the same name as number %2"),
                   std::to_string(line.other));
    case Why::NoLetters:
        return say(QT_TRANSLATE_NOOP("FileMessages", "line %1: it holds no letters"), {});
    case Why::NoNumberLeft:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "line %1: no number is left for it; every number up to %2 has been given"),
                   std::to_string(kLargestKeptNumber));
    }
    return {};
}

std::string noNumberLeftText(const Wording& wording)
{
    const char* english = QT_TRANSLATE_NOOP("FileMessages", "every number up to %1 has been given to a kept name");
    // The limit is taken from the constant, so the sentence follows when that changes.
    return fill(wording.translate(english, -1), {std::to_string(kLargestKeptNumber)});
}

} // namespace hueloom::words
