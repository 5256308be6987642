/*
 * Finds the line of a settings buffer that carries the name, reads the name from it and replaces
 * it or adds one. Loading searches for the last line containing the key and keeps its index; the
 * later calls work from that index. It can be out of date, so they check it against the buffer
 * first.
 */
#include "files/settings_document.h"

#include <utility>

namespace hueloom {

std::optional<std::size_t> lastNameLine(const GameBuffer& buffer)
{
    return buffer.lastLineContaining(kNameKey);
}

// Walks both buffers with an index each, stepping over the last name line wherever it sits: x,
// name, y equals x, y, name. Earlier lines with the key are compared like the rest.
bool sameBesideTheNameLine(const GameBuffer& a, const GameBuffer& b)
{
    const std::optional<std::size_t> nameInA = lastNameLine(a);
    const std::optional<std::size_t> nameInB = lastNameLine(b);
    for (std::size_t inA = 0, inB = 0;;) {
        if (inA == nameInA)
            ++inA;
        if (inB == nameInB)
            ++inB;
        const bool aEnds = inA >= a.lineCount();
        const bool bEnds = inB >= b.lineCount();
        if (aEnds || bEnds)
            return aEnds && bEnds;
        if (a.line(inA++) != b.line(inB++))
            return false;
    }
}

std::optional<std::string_view> encodedNameOn(std::string_view line)
{
    const std::size_t key = line.find(kNameKey);
    if (key == std::string_view::npos)
        return std::nullopt;
    return line.substr(key + kNameKey.size());
}

std::optional<std::string_view> lastEncodedName(const GameBuffer& buffer)
{
    const std::optional<std::size_t> index = lastNameLine(buffer);
    if (!index)
        return std::nullopt;
    return encodedNameOn(buffer.line(*index));
}

std::optional<std::string_view> SettingsDocument::encodedName() const
{
    if (nameLineIndex_ >= buffer_.lineCount())
        return std::nullopt;
    return encodedNameOn(buffer_.line(nameLineIndex_));
}

// Tells a key in the middle of the line from one at its start. The view is into the buffer, so
// copy it before putNameLine replaces that line.
std::optional<std::string_view> SettingsDocument::nameLineWithOtherKey() const
{
    if (nameLineIndex_ >= buffer_.lineCount())
        return std::nullopt;
    const std::string_view line = buffer_.line(nameLineIndex_);
    const std::size_t key = line.find(kNameKey);
    if (key == 0 || key == std::string_view::npos)
        return std::nullopt;
    return line;
}

// Stricter than lastNameLine: the key must begin the line.
std::optional<std::string_view> SettingsDocument::lastLineWithNameKey() const
{
    for (std::size_t i = buffer_.lineCount(); i-- > 0;) {
        if (buffer_.line(i).starts_with(kNameKey))
            return buffer_.line(i);
    }
    return std::nullopt;
}

void SettingsDocument::load(GameBuffer buffer)
{
    buffer_ = std::move(buffer);
    FindNameLine();
}

bool SettingsDocument::takeNameLineAddedUnwritten()
{
    return std::exchange(nameLineAddedUnwritten_, false);
}

// Without a match the old index stays.
void SettingsDocument::FindNameLine()
{
    nameLineAddedUnwritten_ = false;
    if (const std::optional<std::size_t> found = lastNameLine(buffer_))
        nameLineIndex_ = *found;
}

// With index 7 left from a longer file and three lines without the key, the text becomes the
// fourth line and the index 3. A buffer of one empty line is filled instead and counts as
// Replaced.
NamePlacement SettingsDocument::putNameLine(std::string_view nameLineText)
{
    if (nameLineIndex_ < buffer_.lineCount() && buffer_.line(nameLineIndex_).find(kNameKey) != std::string_view::npos) {
        buffer_.replaceLine(nameLineIndex_, nameLineText);
        return NamePlacement::Replaced;
    }
    // The index may still be that of a longer file loaded before; the search
    // moves it onto the line just written, so the next save replaces it.
    const NamePlacement placement =
        buffer_.lineCount() == 1 && buffer_.line(0).empty() ? NamePlacement::Replaced : NamePlacement::Added;
    if (placement == NamePlacement::Replaced)
        buffer_.replaceLine(0, nameLineText);
    else
        buffer_.addLastLine(nameLineText);
    // The search clears the flag, so the flag is set after it.
    FindNameLine();
    nameLineAddedUnwritten_ = placement == NamePlacement::Added;
    return placement;
}

} // namespace hueloom
