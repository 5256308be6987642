#include "files/file_access.h"

#include "core/utf8.h"

#include <QCoreApplication>

#include <new>

namespace hueloom {
namespace {

// Room past the size the file reported, so that the read which finds the
// end needs no larger block; files that grow or report no size get one.
constexpr std::size_t kReadAhead = 64 * 1024;

QString withReason(const QString& message, const std::string& reason)
{
    return reason.empty() ? message : message + QStringLiteral(": ") + QString::fromStdString(printableText(reason));
}

} // namespace

std::optional<FileContent> readWholeFile(const os::Path& path, std::string& reason)
{
    os::InputFile file;
    if (const os::Status opened = file.open(path); !opened.ok()) {
        reason = opened.reason;
        return std::nullopt;
    }
    const std::uint64_t limit = os::physicalMemory() / 2;
    const auto tooLarge = [&reason] {
        reason = "too large";
        return std::nullopt;
    };
    if (file.identity().size > limit)
        return tooLarge();
    try {
        FileContent content{GameBuffer::Bytes(std::size_t(file.identity().size) + kReadAhead), file.identity()};
        GameBuffer::Bytes& bytes = content.bytes;
        std::size_t filled = 0;
        while (true) {
            if (filled == bytes.size()) {
                if (filled >= limit)
                    return tooLarge();
                bytes.resize(std::min<std::uint64_t>(bytes.size() * 2, limit));
            }
            os::Status status;
            const std::optional<std::size_t> got = file.read(bytes.data() + filled, bytes.size() - filled, status);
            if (!got) {
                reason = status.reason;
                return std::nullopt;
            }
            if (*got == 0)
                break;
            filled += *got;
        }
        bytes.resize(filled);
        return content;
    } catch (const std::bad_alloc&) {
        return tooLarge();
    }
}

os::Status replaceFile(const os::Path& path, const ContentWriter& content,
                       const std::optional<os::FileIdentity>& expected)
{
    os::ReplacementFile file;
    if (os::Status opened = file.open(path); !opened.ok())
        return opened;
    os::Status written;
    const bool whole = content([&](std::string_view piece) {
        written = file.write(piece);
        return written.ok();
    });
    if (!whole)
        return written.ok() ? os::Status::failed("the content could not be produced") : written;
    return file.commit(expected);
}

bool isSameFile(const std::optional<os::FileIdentity>& a, const std::optional<os::FileIdentity>& b)
{
    return a && b && a->device == b->device && a->file == b->file;
}

os::Path pathFromText(const QString& text)
{
    return os::Path(text.toStdU16String());
}

QString displayPath(const os::Path& path)
{
    return QString::fromStdString(printableText(os::pathForMessage(path)));
}

QString cannotOpenFileMessage(const os::Path& path, const std::string& reason)
{
    return withReason(QCoreApplication::translate("hueloom", "Cannot open file %1").arg(displayPath(path)), reason);
}

QString cannotCreateFileMessage(const os::Path& path, const std::string& reason)
{
    return withReason(QCoreApplication::translate("hueloom", "Cannot create file %1").arg(displayPath(path)), reason);
}

} // namespace hueloom
