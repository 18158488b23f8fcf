// libFuzzer's entry points. The first argument names the target, as in --target=layout.
#include "fuzz/targets.hpp"

namespace {

// Points into the table behind targets(), which lives as long as the program. Set once at the
// start and read for every input.
const pimbella::fuzz::Target* target = nullptr;

// Tiny, huge and negative values that still read as numbers: 1e20 is too large for a 64-bit
// integer, and 3e38 only just fits a float.
constexpr const char* kExtremes[] = {"0",    "-1",  "1e-45",      "1e-20",       "0.0001", "1000", "99999",
                                     "-1e9", "1e9", "2147483647", "-2147483648", "1e20",   "3e38", "-3e38"};

/// Swaps one number for an extreme one. Changing bytes blindly mostly breaks the syntax instead.
std::string withAnExtremeNumber(std::string text, engine::Random& random) {
    // Takes the first digit at or after a random place and widens it both ways to the whole
    // number. In x="-12.5", hitting the 2 replaces all of -12.5.
    constexpr const char* kOfANumber = "0123456789.-e";
    // The + 1 keeps the division valid for empty text. Without a digit from there on, the text
    // stays as it is.
    const std::size_t digit = text.find_first_of("0123456789", random.next() % (text.size() + 1));
    if (digit == std::string::npos) return text;
    // If the number opens the text, the search gives npos, and adding 1 wraps it to 0.
    const std::size_t start = text.find_last_not_of(kOfANumber, digit) + 1;
    return text.replace(start, text.find_first_not_of(kOfANumber, digit) - start, random.pick(kExtremes));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    for (const auto& candidate : pimbella::fuzz::targets()) {
        if (*count > 1 && (*arguments)[1] == fmt::format("--target={}", candidate.name)) target = &candidate;
    }
    if (target != nullptr) return 0;
    fmt::print(stderr, "The first argument must be --target=NAME, with the name of a folder in tests/fuzz/cases.\n");
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // Built on the first input and kept for the rest, because setting up an app for each one would
    // be slow. Its run clears up between inputs.
    static pimbella::fuzz::Harness harness;
    harness.run(*target, {bytes, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t room, unsigned seed) {
    // Seeded from libFuzzer, so the same seed repeats the same change.
    engine::Random random(seed);
    if (random.between(0, 2) == 0) return LLVMFuzzerMutate(bytes, size, room);
    // copy writes at most room bytes and returns how many, so a text that grew too long is cut.
    return withAnExtremeNumber({bytes, size}, random).copy(bytes, room);
}
