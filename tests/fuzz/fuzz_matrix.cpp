// Any bytes through the system reader that orvelle solve, dropped files and Paste System use:
// a refused text leaves every byte of the model as it was and says why in a terminated
// message; a read one sets an order from 2 to 32 and only finite parts, since values beyond
// the range of numbers are refused rather than read as infinities. ASan and UBSan report what
// else it finds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "matrix/matrix_model.h"
#include "matrix/system_text.h"

namespace {

bool Finite(const Complex& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  MatrixModel before;
  std::memset(&before, 0, sizeof before);
  before.chosenOrder = 3;
  ResetForOrder(before, 3);
  MatrixModel model = before;
  char message[kSystemMessageSize];
  std::memset(message, 'x', sizeof message);
  if (!ReadSystemText(text, model, message)) {
    if (std::memchr(message, '\0', sizeof message) == nullptr || message[0] == '\0')
      __builtin_trap();
    if (std::memcmp(&model, &before, sizeof model) != 0) __builtin_trap();
    return 0;
  }
  const int n = model.chosenOrder;
  if (n < kMinOrder || n > kMaxOrder || model.coefficients.order != n ||
      model.outputs.order != n || model.solution.order != 0)
    __builtin_trap();
  for (int k = 0; k < n * n; ++k)
    if (!Finite(model.coefficients.elements[k])) __builtin_trap();
  for (int k = 0; k < n; ++k)
    if (!Finite(model.outputs.elements[k])) __builtin_trap();
  return 0;
}
