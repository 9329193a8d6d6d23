// Arbitrary text through the complex reader and back through the formatter.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "complex/complex_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Complex value{0, 0};
  ParseComplex(text.c_str(), value);
  char full[kComplexTextSize];
  char brief[kComplexTextSize];
  FormatComplex(value, full);
  FormatComplexShort(value, brief);
  if (std::strlen(full) >= sizeof full || std::strlen(brief) >= sizeof brief) __builtin_trap();
  // What the formatter writes reads back to the same text.
  Complex back{0, 0};
  ParseComplex(full, back);
  char again[kComplexTextSize];
  FormatComplex(back, again);
  if (std::strchr(full, 'n') == nullptr && std::strcmp(full, again) != 0) __builtin_trap();
  return 0;
}
