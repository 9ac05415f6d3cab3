/*
 * Enciphers and deciphers bytes with the Rijndael block cipher, chaining the blocks so that each
 * depends on the one before. The tables for both directions are worked out at compile time from
 * the field arithmetic. ExpandKey turns the key into one round key for the start and one for each
 * round, and EncipherBlock and DecipherBlock walk them in opposite orders. The public functions
 * check the key pair first and return nullopt if it is invalid; the text versions add Base64 on
 * the way out, and trimming to one line on the way in.
 */
#include "wire/Cipher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "wire/Encoding.h"

namespace wire {
namespace {

constexpr size_t kRows = 4;
constexpr size_t kColumns = KeyPair::kBlockBytes / kRows;
constexpr size_t kRounds = 14;

// The state is stored column by column, as the bytes come.
using Block = std::array<uint8_t, KeyPair::kBlockBytes>;
using RoundKeys = std::array<Block, kRounds + 1>;
using Box = std::array<uint8_t, 256>;

// Multiplication in the cipher's finite field.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubling can carry out of the byte; the cast drops that bit and 0x1b makes up for it. So
        // 0x80 times 2 is 0x1b.
        a = static_cast<uint8_t>((a << 1) ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

// Powers of 3 visit every non-zero element, and powers of its inverse 0xf6 their inverses.
constexpr Box MakeSubstitutionBox() {
    // Zero has no inverse and is never reached by the loop, so its entry is set here.
    Box box{0x63};
    uint8_t value = 1;
    uint8_t inverse = 1;
    do {
        box[value] = 0x63;
        // The inverse is combined with its rotations by one to four bits. For value 1 the inverse
        // is 1, the five terms make 0x1f, and with 0x63 the entry is 0x7c.
        for (int turn = 0; turn < 5; ++turn) box[value] ^= std::rotl(inverse, turn);
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xf6);
    } while (value != 1);
    return box;
}

constexpr Box Inverted(const Box& box) {
    Box inverse{};
    for (size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<uint8_t>(i);
    return inverse;
}

// Each factor's products, looked up: worked out for every byte, they took most of a server's time.
constexpr std::array<Box, kRows> Products(const std::array<uint8_t, kRows>& factors) {
    std::array<Box, kRows> products{};
    for (size_t term = 0; term < kRows; ++term) {
        for (size_t value = 0; value < Box().size(); ++value) {
            products[term][value] = Multiply(static_cast<uint8_t>(value), factors[term]);
        }
    }
    return products;
}

struct Direction {
    Box box;
    std::array<size_t, kRows> row_shifts;
    std::array<Box, kRows> mix_products;  // by the factors of the terms
};

// The shifts 0, 1, 3 and 4 are Rijndael's for a block of eight columns, so they have to change if
// the block size does.
constexpr Direction kForward{MakeSubstitutionBox(), {0, 1, 3, 4}, Products({2, 3, 1, 1})};
// Each shift completes the forward one to a full turn, and the factors undo the forward mixing:
// 2*14 ^ 3*9 ^ 13 ^ 11 is 1 in the field.
constexpr Direction kBackward{
    Inverted(kForward.box), {0, kColumns - 1, kColumns - 3, kColumns - 4}, Products({14, 11, 13, 9})};

RoundKeys ExpandKey(std::string_view key) {
    RoundKeys keys{};
    // Treats the round keys as one run of bytes, since the schedule advances by words and pays no
    // heed to where a block ends.
    const auto byte = [&keys](size_t at) -> uint8_t& {
        return keys[at / KeyPair::kBlockBytes][at % KeyPair::kBlockBytes];
    };
    std::ranges::copy(key, keys[0].begin());
    uint8_t round_constant = 1;
    for (size_t at = KeyPair::kKeyBytes; at < keys.size() * KeyPair::kBlockBytes; at += kRows) {
        std::array<uint8_t, kRows> word{byte(at - 4), byte(at - 3), byte(at - 2), byte(at - 1)};
        // Once per key length the word is rotated, substituted and given a constant that doubles
        // in the field, so 0x80 is followed by 0x1b.
        if (at % KeyPair::kKeyBytes == 0) {
            std::ranges::rotate(word, word.begin() + 1);
            for (uint8_t& value : word) value = kForward.box[value];
            word[0] ^= round_constant;
            round_constant = Multiply(round_constant, 2);
        }
        for (size_t row = 0; row < kRows; ++row) byte(at + row) = byte(at + row - KeyPair::kKeyBytes) ^ word[row];
    }
    return keys;
}

Block Xor(Block state, const Block& other) {
    for (size_t i = 0; i < state.size(); ++i) state[i] ^= other[i];
    return state;
}

Block SubstituteAndShift(const Block& state, const Direction& direction) {
    Block next;
    for (size_t i = 0; i < next.size(); ++i) {
        // Bytes lie column by column, so a step of kRows stays in the same row: going forward,
        // position 1 takes its byte from position 5. Substitution works on single bytes, so it can
        // be done together with the shift in either direction.
        next[i] = direction.box[state[(i + kRows * direction.row_shifts[i % kRows]) % state.size()]];
    }
    return next;
}

Block MixColumns(const Block& state, const Direction& direction) {
    const auto& [first, second, third, fourth] = direction.mix_products;
    Block next;
    for (size_t at = 0; at < next.size(); at += kRows) {
        const uint8_t a = state[at], b = state[at + 1], c = state[at + 2], d = state[at + 3];
        // Every row uses the same four factors, turned by one place, so four tables serve the
        // whole column.
        next[at] = first[a] ^ second[b] ^ third[c] ^ fourth[d];
        next[at + 1] = first[b] ^ second[c] ^ third[d] ^ fourth[a];
        next[at + 2] = first[c] ^ second[d] ^ third[a] ^ fourth[b];
        next[at + 3] = first[d] ^ second[a] ^ third[b] ^ fourth[c];
    }
    return next;
}

Block EncipherBlock(Block state, const RoundKeys& keys) {
    state = Xor(state, keys[0]);
    for (size_t round = 1; round < kRounds; ++round) {
        state = Xor(MixColumns(SubstituteAndShift(state, kForward), kForward), keys[round]);
    }
    // The last round has no mixing, which is why DecipherBlock starts without it.
    return Xor(SubstituteAndShift(state, kForward), keys[kRounds]);
}

Block DecipherBlock(Block state, const RoundKeys& keys) {
    state = SubstituteAndShift(Xor(state, keys[kRounds]), kBackward);
    for (size_t round = kRounds - 1; round > 0; --round) {
        // Undoes a round from its end: the round key comes off before the mixing is reversed, as
        // it was added after it.
        state = SubstituteAndShift(MixColumns(Xor(state, keys[round]), kBackward), kBackward);
    }
    return Xor(state, keys[0]);
}

// A short last block is filled up with zeros.
Block BlockAt(std::string_view bytes, size_t at) {
    Block block{};
    std::ranges::copy(bytes.substr(at, block.size()), block.begin());
    return block;
}

}  // namespace

std::optional<std::string> EncipherBytes(std::string_view plain, const KeyPair& pair) {
    if (!pair.IsValid()) return std::nullopt;
    const RoundKeys keys = ExpandKey(pair.key);
    std::string cipher;
    Block chain = BlockAt(pair.iv, 0);
    for (size_t at = 0; at < plain.size(); at += KeyPair::kBlockBytes) {
        // Chaining starts from the iv, and each cipher block is then mixed into the next plain
        // one. Empty input gives empty output.
        chain = EncipherBlock(Xor(BlockAt(plain, at), chain), keys);
        cipher.append(chain.begin(), chain.end());
    }
    return cipher;
}

std::optional<std::string> DecipherBytes(std::string_view cipher, const KeyPair& pair) {
    // Enciphering yields whole blocks only, so any other length is refused.
    if (!pair.IsValid() || cipher.size() % KeyPair::kBlockBytes != 0) return std::nullopt;
    const RoundKeys keys = ExpandKey(pair.key);
    std::string plain;
    Block chain = BlockAt(pair.iv, 0);
    for (size_t at = 0; at < cipher.size(); at += KeyPair::kBlockBytes) {
        const Block block = BlockAt(cipher, at);
        const Block clear = Xor(DecipherBlock(block, keys), chain);
        // The zeros that filled the last block are still in the result, as the original length is
        // not recorded.
        plain.append(clear.begin(), clear.end());
        // The chain carries the cipher block, not the clear one, to match what EncipherBytes mixed
        // in.
        chain = block;
    }
    return plain;
}

std::optional<std::string> EncipherText(std::string_view text, const KeyPair& pair) {
    const auto cipher = EncipherBytes(text, pair);
    if (!cipher) return std::nullopt;
    return ToBase64(*cipher);
}

std::optional<std::string> DecipherLine(std::string_view cipher, const KeyPair& pair) {
    const auto plain = DecipherBytes(cipher, pair);
    if (!plain) return std::nullopt;
    // Without a line break the search gives npos, and the whole text is kept. Zero bytes are then
    // removed wherever they stand, the filling among them.
    std::string line = plain->substr(0, plain->find_first_of("\r\n"));
    std::erase(line, '\0');
    return line;
}

}  // namespace wire
