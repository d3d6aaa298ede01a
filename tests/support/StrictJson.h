#pragma once

#include <string>
#include <string_view>

// Whether `text` is exactly one JSON value as RFC 8259 defines it, in well-formed UTF-8, with no
// escaped lone surrogate and no key twice in one object; otherwise `why` says what is wrong. Our
// own, and strict on purpose: the driver's answers are checked with it where no JSON library is
// at hand (the fuzz build has no Qt), and a lenient reader would let a broken answer pass.
bool IsStrictJson(std::string_view text, std::string* why = nullptr);
