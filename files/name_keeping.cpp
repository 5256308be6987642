/*
 * Looks at the name a settings file holds now, tells whether it differs from the one written last,
 * and limits how often it is written again.
 */
#include "files/name_keeping.h"

#include "files/file_access.h"
#include "files/game_file.h"
#include "files/name_setting.h"

#include <utility>

namespace hueloom {

bool otherNamePutBack(std::string_view written, std::optional<std::string_view> nameNow)
{
    return !nameNow || *nameNow != written;
}

NameLook lookAtName(const os::Path& path)
{
    NameLook look;
    FileContent content;
    look.read = readWholeFile(path, content, os::InputFile::Purpose::Look);
    if (!look.read.ok())
        return look;
    GameFile onDisk;
    onDisk.loadContent(path, std::move(content));
    look.version = onDisk.loadedVersion();
    if (const std::optional<std::string_view> name = onDisk.document().encodedName())
        look.name = std::string(*name);
    // After a failed read, version and name stay empty; after a good one, name is a copy that
    // outlives the local document.
    return look;
}

FileResult writeNameAgain(const os::Path& path, std::string_view nameLineText)
{
    return setNameInFile(path, nameLineText);
}

bool PutBackLimit::allow(Clock::time_point now)
{
    while (!recent_.empty() && now - recent_.front() >= kSpan)
        recent_.pop_front();
    // A refused try is not recorded, so it does not lengthen the wait: after put-backs at 0, 20
    // and 40 seconds, one at 50 is refused and one at 60 is allowed.
    if (int(recent_.size()) >= kMostPutBacks)
        return false;
    recent_.push_back(now);
    return true;
}

} // namespace hueloom
