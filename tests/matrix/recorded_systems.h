// Seeded systems whose every part is a short exact decimal (a whole number or a number of
// eighths, never a zero imaginary part in complex mode), so that their text, which `orvelle
// solve` reads, is exactly the model: the systems behind the recorded solutions of orders past
// those the reference expansion can check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "matrix/matrix_model.h"

inline double ExactPart(std::mt19937& random) {
  return std::uniform_int_distribution<int>(-80, 80)(random) / 8.0;
}

inline void FillRecordedSystem(MatrixModel& model, int n, bool complexValues, uint32_t seed) {
  std::mt19937 random(seed);
  auto element = [&]() {
    const double re = ExactPart(random);
    double im = complexValues ? ExactPart(random) : 0.0;
    if (complexValues && im == 0.0) im = 0.5;
    return Complex{re, im};
  };
  model.chosenOrder = model.coefficients.order = model.outputs.order = n;
  model.solution.order = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) model.coefficients.elements[r * n + c] = element();
    model.outputs.elements[r] = element();
  }
}

// The system as `orvelle solve` reads it: the order, then each row of [A] and its [b].
inline std::string RecordedSystemText(const MatrixModel& model) {
  const int n = model.coefficients.order;
  std::string text = std::to_string(n) + "\n";
  char part[64];
  auto add = [&](const Complex& z) {
    if (z.im == 0.0) {
      std::snprintf(part, sizeof part, "%g ", z.re);
    } else {
      std::snprintf(part, sizeof part, "%g%sj%g ", z.re, z.im < 0 ? "-" : "+",
                    z.im < 0 ? -z.im : z.im);
    }
    text += part;
  };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) add(model.coefficients.elements[r * n + c]);
    add(model.outputs.elements[r]);
    text += "\n";
  }
  return text;
}
