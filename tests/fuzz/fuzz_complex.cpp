// Arbitrary text through the complex reader and back through the formatter, and through the
// reader of other programs' values, which reads what typing reads and only finite parts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "complex/complex_text.h"
#include "complex/written_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Complex value{0, 0};
  ParseComplex(text.c_str(), value);
  char full[kComplexTextSize];
  char brief[kComplexTextSize];
  FormatComplex(value, full);
  FormatComplexShort(value, brief);
  if (std::strlen(full) >= sizeof full || std::strlen(brief) >= sizeof brief) __builtin_trap();
  // Printed text reads back to a value that prints the same from then on. (One round may
  // still change the text: 1.00000003 prints as 'j1', which reads back as exactly j and
  // prints as 'j'.)
  Complex back{0, 0};
  ParseComplex(full, back);
  char once[kComplexTextSize];
  FormatComplex(back, once);
  ParseComplex(once, back);
  char twice[kComplexTextSize];
  FormatComplex(back, twice);
  // "inf" and "nan" hold the letters i and n, which do not read back as numbers.
  if (!std::strchr(full, 'n') && std::strcmp(once, twice) != 0) __builtin_trap();

  Complex written{0, 0};
  const WrittenOutcome outcome = ReadWrittenComplex(text.c_str(), written);
  if (outcome.reading == WrittenReading::kRead) {
    if (!std::isfinite(written.re) || !std::isfinite(written.im)) __builtin_trap();
    if (std::memcmp(&written, &value, sizeof value) != 0) __builtin_trap();
  } else {
    char reason[kComplexTextSize * 4];
    DescribeWrittenRefusal(text.c_str(), outcome, "Matrix", reason, sizeof reason);
    if (std::strlen(reason) >= sizeof reason) __builtin_trap();
  }
  return 0;
}
