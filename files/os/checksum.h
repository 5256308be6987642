#pragma once

// Fast, not cryptographic: it tells a whole copy from a cut or damaged one.
// Who may have made a copy is checked on the copy's owner and mode instead.

#include <cstdint>
#include <memory>
#include <string_view>

namespace hueloom::os {

class Checksum {
public:
    // XXH3's 64 bits; copies made before it carry a mix of our own, which
    // is still read.
    enum class Kind { Xxh3, FirstMix };

    explicit Checksum(Kind kind = Kind::Xxh3);
    ~Checksum();
    Checksum(Checksum&&) noexcept;
    Checksum& operator=(Checksum&&) noexcept;

    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Of `bytes` at once.
std::uint64_t checksumOf(std::string_view bytes, Checksum::Kind kind = Checksum::Kind::Xxh3);

} // namespace hueloom::os
