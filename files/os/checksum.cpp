/*
 * Sums bytes fed in pieces into 64 bits, by XXH3 or by an older mix that stored copies may still
 * carry. The kind chosen at construction sends each add() and value() to one of two states held
 * side by side. How the bytes are split between calls does not change the sum, and value() leaves
 * the state as it was, so adding may go on after it.
 */
#include "files/os/checksum.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace hueloom::os {
namespace {

// The mix of the copies' first trailer version: four lanes of eight bytes,
// mixed side by side.
class FirstMix {
public:
    void add(std::string_view bytes)
    {
        length_ += bytes.size();
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t left = bytes.size();
        // A stripe begun by an earlier call is filled first, to keep the lanes in step with the
        // stream: with 20 bytes pending and 50 arriving, 12 complete the stripe, 32 are mixed
        // directly and 6 wait.
        if (pendingSize_ > 0) {
            const std::size_t taken = std::min(left, kStripe - pendingSize_);
            std::memcpy(pending_.data() + pendingSize_, at, taken);
            pendingSize_ += taken;
            at += taken;
            left -= taken;
            if (pendingSize_ < kStripe)
                return;
            stripe(pending_.data());
            pendingSize_ = 0;
        }
        for (; left >= kStripe; at += kStripe, left -= kStripe)
            stripe(at);
        std::memcpy(pending_.data(), at, left);
        pendingSize_ = left;
    }

    std::uint64_t value() const
    {
        std::uint64_t h = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) +
                          std::rotl(lanes_[3], 18);
        // Zeros fill up the last word: 13 pending bytes make two words, the second ending in three
        // zeros. Mixing in the length below tells such padding from real zero bytes.
        std::array<unsigned char, kStripe> tail{};
        std::memcpy(tail.data(), pending_.data(), pendingSize_);
        for (std::size_t word = 0; word * 8 < pendingSize_; ++word)
            h = round(h, loadLittleEndian(tail.data() + 8 * word));
        h = round(h, length_);
        h ^= h >> 33;
        h *= kPrime1;
        h ^= h >> 29;
        return h;
    }

private:
    static constexpr std::size_t kStripe = 32;
    static constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87u;
    static constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4fu;

    static std::uint64_t loadLittleEndian(const unsigned char* bytes)
    {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        // Stored sums must come out the same on either byte order.
        if constexpr (std::endian::native == std::endian::big)
            value = __builtin_bswap64(value);
        return value;
    }
    static std::uint64_t round(std::uint64_t lane, std::uint64_t word)
    {
        return std::rotl(lane + word * kPrime2, 31) * kPrime1;
    }
    void stripe(const unsigned char* bytes)
    {
        for (std::size_t lane = 0; lane < lanes_.size(); ++lane)
            lanes_[lane] = round(lanes_[lane], loadLittleEndian(bytes + 8 * lane));
    }

    // Changing these seeds, or the rotations above, would make every sum already stored with this
    // mix mismatch.
    std::array<std::uint64_t, 4> lanes_{kPrime1, kPrime2, 0x165667b19e3779f9u, 0x85ebca77c2b2ae63u};
    std::uint64_t length_ = 0;
    std::array<unsigned char, kStripe> pending_{};
    std::size_t pendingSize_ = 0;
};

} // namespace

struct Checksum::State {
    Kind kind;
    XXH3_state_t xxh3;
    FirstMix mix;
};

Checksum::Checksum(Kind kind) : state_(std::make_unique<State>())
{
    state_->kind = kind;
    XXH3_64bits_reset(&state_->xxh3);
}

// Defaulted here because unique_ptr can delete State only where it is complete.
Checksum::~Checksum() = default;
// The source is left without a state: it may only be destroyed or assigned to.
Checksum::Checksum(Checksum&&) noexcept = default;
Checksum& Checksum::operator=(Checksum&&) noexcept = default;

void Checksum::add(std::string_view bytes)
{
    if (state_->kind == Kind::FirstMix)
        state_->mix.add(bytes);
    else
        XXH3_64bits_update(&state_->xxh3, bytes.data(), bytes.size());
}

std::uint64_t Checksum::value() const
{
    return state_->kind == Kind::FirstMix ? state_->mix.value() : XXH3_64bits_digest(&state_->xxh3);
}

std::uint64_t checksumOf(std::string_view bytes, Checksum::Kind kind)
{
    Checksum sum(kind);
    sum.add(bytes);
    return sum.value();
}

} // namespace hueloom::os
