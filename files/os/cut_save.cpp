#include "files/os/cut_save.h"

#include <bit>
#include <cstring>

namespace hueloom::os {
namespace {

constexpr std::string_view kMagic = "hueloom copy 1\n";
constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87u;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4fu;

std::uint64_t loadLittleEndian(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void storeLittleEndian(std::uint64_t value, char* into)
{
    for (int i = 0; i < 8; ++i)
        into[i] = char((value >> (8 * i)) & 0xff);
}

} // namespace

void Checksum::mix(std::uint64_t word)
{
    state_ = std::rotl(state_ ^ (word * kPrime1), 31) * kPrime2;
}

void Checksum::add(std::string_view bytes)
{
    length_ += bytes.size();
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    while (pendingSize_ > 0 && pendingSize_ < 8 && left > 0) {
        pending_[pendingSize_++] = *at++;
        --left;
    }
    if (pendingSize_ == 8) {
        mix(loadLittleEndian(pending_.data()));
        pendingSize_ = 0;
    }
    for (; left >= 8; at += 8, left -= 8)
        mix(loadLittleEndian(at));
    for (; left > 0; --left)
        pending_[pendingSize_++] = *at++;
}

std::uint64_t Checksum::value() const
{
    Checksum last = *this;
    std::array<unsigned char, 8> tail{};
    std::memcpy(tail.data(), pending_.data(), pendingSize_);
    last.mix(loadLittleEndian(tail.data()));
    last.mix(length_);
    std::uint64_t h = last.state_;
    h ^= h >> 33;
    h *= kPrime1;
    h ^= h >> 29;
    return h;
}

std::array<char, CopyTrailer::kSize> CopyTrailer::encode() const
{
    std::array<char, kSize> bytes{};
    std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
    bytes[kMagic.size()] = char(role);
    char* fields = bytes.data() + 16;
    storeLittleEndian(file, fields);
    storeLittleEndian(generation, fields + 8);
    storeLittleEndian(length, fields + 16);
    storeLittleEndian(checksum, fields + 24);
    Checksum own;
    own.add(std::string_view(bytes.data(), kSize - 8));
    storeLittleEndian(own.value(), bytes.data() + kSize - 8);
    return bytes;
}

std::optional<CopyTrailer> CopyTrailer::decode(std::string_view bytes)
{
    if (bytes.size() != kSize || !bytes.starts_with(kMagic))
        return std::nullopt;
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    Checksum own;
    own.add(bytes.substr(0, kSize - 8));
    if (own.value() != loadLittleEndian(raw + kSize - 8))
        return std::nullopt;
    const char role = bytes[kMagic.size()];
    if (role != char(Role::New) && role != char(Role::Old))
        return std::nullopt;
    CopyTrailer trailer;
    trailer.role = Role(role);
    trailer.file = loadLittleEndian(raw + 16);
    trailer.generation = loadLittleEndian(raw + 24);
    trailer.length = loadLittleEndian(raw + 32);
    trailer.checksum = loadLittleEndian(raw + 40);
    return trailer;
}

CopyFault faultOf(const CopyFacts& facts)
{
    if (!facts.regular)
        return CopyFault::NotRegular;
    if (facts.links != 1)
        return CopyFault::OtherNames;
    if (facts.othersMayWrite)
        return CopyFault::OthersMayWrite;
    if (!facts.trustedOwner)
        return CopyFault::ForeignOwner;
    return CopyFault::None;
}

CopyFault faultOf(const std::optional<CopyTrailer>& trailer, CopyTrailer::Role role, std::uint64_t file,
                  std::uint64_t generation, std::uint64_t length, std::uint64_t checksum)
{
    if (!trailer || trailer->role != role || trailer->file != file || trailer->generation != generation)
        return CopyFault::ForAnotherFile;
    if (trailer->length != length || trailer->checksum != checksum)
        return CopyFault::NotWhole;
    return CopyFault::None;
}

// A cut write in place may have left the file torn. The new copy was whole
// before the file was marked, so it finishes the save; failing that, the old
// one undoes it; failing both, nothing the file holds can be called whole.
// Without a cut, copies are leftovers of a save that ended or never began
// writing, and the file is whole as it is.
CutAction decideCutSave(bool cut, CopyFault newCopy, CopyFault oldCopy)
{
    if (!cut)
        return CutAction::Nothing;
    if (newCopy == CopyFault::None)
        return CutAction::TakeNew;
    if (oldCopy == CopyFault::None)
        return CutAction::TakeOld;
    return CutAction::Refuse;
}

} // namespace hueloom::os
