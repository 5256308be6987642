#include "files/settings_document.h"

namespace hueloom {

std::optional<std::size_t> lastNameLine(const GameBuffer& buffer)
{
    return buffer.lastLineContaining(kNameKey);
}

namespace {

std::optional<std::string_view> encodedNameOn(std::string_view line)
{
    const std::size_t key = line.find(kNameKey);
    if (key == std::string_view::npos)
        return std::nullopt;
    return line.substr(key + kNameKey.size());
}

} // namespace

std::optional<std::string_view> lastEncodedName(const GameBuffer& buffer)
{
    const std::optional<std::size_t> index = lastNameLine(buffer);
    if (!index)
        return std::nullopt;
    return encodedNameOn(buffer.line(*index));
}

std::optional<std::string_view> SettingsDocument::encodedName() const
{
    if (nameLineIndex >= buffer.lineCount())
        return std::nullopt;
    return encodedNameOn(buffer.line(nameLineIndex));
}

std::optional<std::string_view> SettingsDocument::nameLineWithOtherKey() const
{
    if (nameLineIndex >= buffer.lineCount())
        return std::nullopt;
    const std::string_view line = buffer.line(nameLineIndex);
    const std::size_t key = line.find(kNameKey);
    if (key == 0 || key == std::string_view::npos)
        return std::nullopt;
    return line;
}

void SettingsDocument::FindNameLine()
{
    nameLineAddedUnwritten = false;
    if (const std::optional<std::size_t> found = lastNameLine(buffer))
        nameLineIndex = *found;
}

NamePlacement SettingsDocument::putNameLine(std::string_view nameLineText)
{
    if (nameLineIndex < buffer.lineCount() && buffer.line(nameLineIndex).find(kNameKey) != std::string_view::npos) {
        buffer.replaceLine(nameLineIndex, nameLineText);
        return NamePlacement::Replaced;
    }
    // The index may still be that of a longer file loaded before; the search
    // moves it onto the line just written, so the next save replaces it.
    const NamePlacement placement =
        buffer.lineCount() == 1 && buffer.line(0).empty() ? NamePlacement::Replaced : NamePlacement::Added;
    if (placement == NamePlacement::Replaced)
        buffer.replaceLine(0, nameLineText);
    else
        buffer.addLastLine(nameLineText);
    FindNameLine();
    nameLineAddedUnwritten = placement == NamePlacement::Added;
    return placement;
}

} // namespace hueloom
