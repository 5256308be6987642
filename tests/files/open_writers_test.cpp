// A save that replaces a file first lets every program that has it open for
// writing close it: what such a program writes after the rename would go
// into a file no name leads to.
#include "files/os/file_system.h"

#include "files_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace hueloom {
namespace {

struct WriterCase {
    const char* what;
    std::optional<std::chrono::milliseconds> writerCloses;  // none: no writer; max: never
    os::Writers expected;
};

void PrintTo(const WriterCase& c, std::ostream* out)
{
    *out << c.what;
}

class OpenWriters : public test::InTemporaryFolder, public testing::WithParamInterface<WriterCase> {};

TEST_P(OpenWriters, AreWaitedForAWhile)
{
    const WriterCase& c = GetParam();
    const QString path = pathOf("game.cfg");
    test::writeBytes(path, "name=old\r\n");
    os::InputFile held;
    ASSERT_TRUE(held.open(test::pathFromText(path)).ok());

    std::optional<std::ofstream> writer;
    if (c.writerCloses)
        writer.emplace(test::pathFromText(path), std::ios::binary | std::ios::app);
    std::thread closer;
    if (c.writerCloses && *c.writerCloses != std::chrono::milliseconds::max())
        closer = std::thread([&] {
            std::this_thread::sleep_for(*c.writerCloses);
            *writer << "late=1\r\n";
            writer->close();
        });
    EXPECT_EQ(held.awaitWritersGone(), c.expected);
    if (closer.joinable())
        closer.join();
}

INSTANTIATE_TEST_SUITE_P(
    Writers, OpenWriters,
    testing::Values(WriterCase{"no writer", std::nullopt, os::Writers::Gone},
                    WriterCase{"a writer that closes soon", std::chrono::milliseconds(300), os::Writers::Gone},
                    WriterCase{"a writer that keeps it open", std::chrono::milliseconds::max(), os::Writers::StillOpen}));

} // namespace
} // namespace hueloom
