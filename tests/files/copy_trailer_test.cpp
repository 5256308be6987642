// The trailer that ties a save's copy to its file, and the checksum in it:
// a save sums the bytes in the pieces it writes, a load in the blocks it
// reads, so the sum must not depend on where the bytes were split.
#include "files/os/cut_save.h"

#include <gtest/gtest.h>

#include <string>

namespace hueloom::os {
namespace {

TEST(Checksum, IsTheSameHoweverTheBytesAreSplit)
{
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += char(i * 37 + 11);
    for (const Checksum::Kind kind : {Checksum::Kind::Xxh3, Checksum::Kind::FirstMix}) {
        SCOPED_TRACE(int(kind));
        const std::uint64_t whole = checksumOf(bytes, kind);
        for (const std::size_t piece : {1u, 3u, 7u, 8u, 31u, 32u, 33u, 64u, 999u}) {
            Checksum split(kind);
            for (std::size_t at = 0; at < bytes.size(); at += piece)
                split.add(std::string_view(bytes).substr(at, piece));
            EXPECT_EQ(split.value(), whole) << "pieces of " << piece;
        }
        // One byte changed, moved, or cut off the end: another sum.
        for (const std::string& other :
             {bytes.substr(0, 999), bytes.substr(1) + bytes[0], std::string(bytes).replace(500, 1, "\x7f")})
            EXPECT_NE(checksumOf(other, kind), whole);
    }
}

// Copies on disk carry these sums: a change of either would make every
// copy a cut save left unreadable.
TEST(Checksum, StaysWhatCopiesOnDiskCarry)
{
    EXPECT_EQ(checksumOf(""), 0x2d06800538d394c2u) << "XXH3's 64 bits of nothing";
    EXPECT_EQ(checksumOf("name=Bob\r\n", Checksum::Kind::FirstMix), 0x252db6ba4063ef1eu);
}

TEST(CopyTrailer, ReadsBackOnlyWholeInEitherVersion)
{
    for (const Checksum::Kind sum : {Checksum::Kind::Xxh3, Checksum::Kind::FirstMix}) {
        SCOPED_TRACE(int(sum));
        CopyTrailer trailer;
        trailer.sum = sum;
        trailer.role = CopyTrailer::Role::Old;
        trailer.file = 123456789;
        trailer.generation = 42;
        trailer.length = 1u << 30;
        trailer.checksum = 0x0123456789abcdefu;
        const auto bytes = trailer.encode();
        const std::string text(bytes.data(), bytes.size());
        EXPECT_EQ(CopyTrailer::decode(text), trailer);
        for (const std::size_t at : {0u, 13u, 15u, 20u, 40u, 63u}) {
            std::string damaged = text;
            damaged[at] = char(damaged[at] ^ 1);
            EXPECT_FALSE(CopyTrailer::decode(damaged)) << "byte " << at;
        }
        EXPECT_FALSE(CopyTrailer::decode(text.substr(1)));
    }
}

TEST(CutSaveDecision, TakesTheNewCopyThenTheOldOneOnlyWhenCut)
{
    using Fault = CopyFault;
    struct Case {
        bool cut;
        Fault newCopy, oldCopy;
        CutAction action;
    };
    const Case cases[] = {
        {true, Fault::None, Fault::None, CutAction::TakeNew},
        {true, Fault::NotWhole, Fault::None, CutAction::TakeOld},
        {true, Fault::Missing, Fault::None, CutAction::TakeOld},
        {true, Fault::ForeignOwner, Fault::ForAnotherFile, CutAction::Refuse},
        {true, Fault::Missing, Fault::Missing, CutAction::Refuse},
        {false, Fault::None, Fault::None, CutAction::Nothing},
        {false, Fault::NotRegular, Fault::None, CutAction::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decideCutSave(c.cut, c.newCopy, c.oldCopy), c.action)
            << c.cut << ' ' << int(c.newCopy) << ' ' << int(c.oldCopy);
}

} // namespace
} // namespace hueloom::os
