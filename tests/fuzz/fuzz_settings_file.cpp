// A settings file through load, name line placement, write and a second
// load: the bytes must come back as the game and the user expect them.
#include "core/markup.h"
#include "core/name_encoder.h"
#include "core/preview_length_scan.h"
#include "files/settings_document.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace hueloom;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

std::string written(const GameBuffer& buffer)
{
    std::string out;
    check(buffer.writeTo([&out](std::string_view piece) {
        out += piece;
        return true;
    }));
    return out;
}

// What a load and a write should make of a file: every kind of line break
// as CR LF, every other byte as it was.
std::string withCrLfBreaks(std::string_view file)
{
    std::string out;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' || file[i] == '\n') {
            if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else {
            out += file[i];
        }
    }
    return out;
}

// The preview that typing the markup into the empty entry box leaves.
RichText previewOf(std::vector<RichChar> typed)
{
    if (typed.size() > 11)
        typed.resize(11);
    RichText entry{std::move(typed), kYellow};
    if (!entry.chars.empty())
        entry.endColour = entry.chars.back().colour;
    return PreviewLengthScan(entry).preview;
}

} // namespace

// Input: one byte giving the length of a name's markup, the markup, then
// the settings file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t markupSize = std::min<std::size_t>(data[0] % 48, input.size());
    const std::string_view markup = input.substr(0, markupSize);
    const std::string_view file = input.substr(markupSize);

    SettingsDocument document;
    document.load(GameBuffer::fromBytes(std::string(file)));
    check(written(document.buffer()) == withCrLfBreaks(file));
    for (std::size_t i = 0; i < document.buffer().lineCount(); ++i)
        check(document.buffer().line(i).find_first_of("\r\n") == std::string_view::npos);

    const MarkupResult typed = parseMarkup(markup);
    if (typed.error)
        return 0;
    const GameBuffer before = document.buffer();
    const EncodedName name = NameEncoder(previewOf(typed.chars));
    const NamePlacement placement = document.putNameLine(name.nameLineText());

    // Only the name line changed, or one line was added; nothing else moved.
    const std::size_t added = placement == NamePlacement::Added ? 1 : 0;
    check(document.buffer().lineCount() == before.lineCount() + added);
    for (std::size_t i = 0, j = 0; i < document.buffer().lineCount(); ++i) {
        if (i == document.nameLineIndex()) {
            j += 1 - added;
            continue;
        }
        check(document.buffer().line(i) == before.line(j++));
    }

    // show after set: the reloaded file's name line holds exactly the name.
    const GameBuffer reloaded = GameBuffer::fromBytes(written(document.buffer()));
    const std::optional<std::string_view> encoded = lastEncodedName(reloaded);
    check(encoded && *encoded == name.bytes);
    return 0;
}
