/*
 * Turns the text of a linear system into a MatrixModel, and a file or stream into such text.
 * ReadSystemFile opens a path and hands it to ReadSystemStream, which gathers the bytes;
 * ReadSystemText then splits them into words, takes the first as the order and the rest as values,
 * row by row. Functions that can refuse input return false, and the system and stream readers also
 * write the reason into the caller's message buffer, which must hold kSystemMessageSize
 * characters.
 */
#include "matrix/system_text.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "complex/complex_text.h"
#include "complex/written_form.h"

namespace {

// Value texts quoted in a message are cut to this many characters.
constexpr int kQuotedChars = 40;

// A fixed set rather than isspace, so the locale has no say and bytes above 127, negative where
// char is signed, are simply not blank.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t k = 0;
  while (k < text.size()) {
    while (k < text.size() && IsBlank(text[k])) ++k;
    const size_t start = k;
    while (k < text.size() && !IsBlank(text[k])) ++k;
    // After trailing blanks k is already at the end and equals start, so no empty word is added.
    if (k > start) words.push_back(text.substr(start, k - start));
  }
  return words;
}

// Writes where value index of the rows stands: "row 2, column 3 ([b])".
void Place(int index, int n, char* place, size_t size) {
  // Index counts from 0 and each row holds n + 1 values: with n = 2, index 5 gives row 5 / 3 + 1 =
  // 2 and column 5 % 3 + 1 = 3, past n and so in [b].
  const int row = index / (n + 1) + 1;
  const int column = index % (n + 1) + 1;
  std::snprintf(place, size, "row %d, column %d%s", row, column, column > n ? " ([b])" : "");
}

void RefuseZeroCoefficient(const std::string& word, const char* place, char* message) {
  Complex typed;
  ParseComplex(word.c_str(), typed);
  char reading[kComplexTextSize];
  FormatComplex(typed, reading);
  std::snprintf(message, kSystemMessageSize,
                "the value '%.*s' in %s writes its imaginary part as a zero, which Matrix reads "
                "as %s; for a real value write the real part alone",
                kQuotedChars, word.c_str(), place, reading);
}

void RefuseForm(const std::string& word, const char* place, char* message) {
  std::snprintf(message, kSystemMessageSize,
                "the value '%.*s' in %s is not a complex number as Matrix writes one, such as "
                "3, -2.5, j4, 3-j4 or 1e-006+j2",
                kQuotedChars, word.c_str(), place);
}

// Reads one value of the rows into target, or says in message why it is refused.
bool ReadValue(const std::string& word, int index, int n, Complex& target, char* message) {
  const bool written = IsWrittenComplex(word.data(), word.data() + word.size());
  if (written && ParseComplexStrict(word.c_str(), target)) return true;
  char place[64];
  Place(index, n, place, sizeof place);
  if (written) {
    RefuseZeroCoefficient(word, place, message);
  } else {
    RefuseForm(word, place, message);
  }
  return false;
}

}  // namespace

bool ReadOrderText(const std::string& word, int& order) {
  // Two digits at most keep value below 100, so the sum below cannot overflow; a sign or a third
  // digit, even a leading zero, is refused. The caller's order is set only on success.
  if (word.empty() || word.size() > 2) return false;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < kMinOrder || value > kMaxOrder) return false;
  order = value;
  return true;
}

bool ReadSystemText(const std::string& text, MatrixModel& model, char* message) {
  if (text.size() > kSystemTextLimit) {
    std::snprintf(message, kSystemMessageSize, "the input is larger than 1 MiB");
    return false;
  }
  const std::vector<std::string> words = SplitWords(text);
  if (words.empty()) {
    std::snprintf(message, kSystemMessageSize,
                  "the input is empty; it must start with the order");
    return false;
  }
  int n = 0;
  if (!ReadOrderText(words[0], n)) {
    std::snprintf(message, kSystemMessageSize,
                  "the order must be a whole number from %d to %d, not '%.*s'", kMinOrder,
                  kMaxOrder, kQuotedChars, words[0].c_str());
    return false;
  }
  const int needed = n * (n + 1);
  // The order itself is not counted. words is not empty here, so the subtraction cannot wrap, and
  // the size limit keeps the count well within int.
  const int given = static_cast<int>(words.size() - 1);
  if (given != needed) {
    std::snprintf(message, kSystemMessageSize,
                  "order %d needs %d rows of %d values (%d in all) after the order, but the "
                  "input has %s%d",
                  n, n, n + 1, needed, given < needed ? "only " : "", given);
    return false;
  }

  // Read into a copy, so that a refused value leaves the model as it was.
  MatrixModel read = model;
  ResetForOrder(read, n);
  for (int k = 0; k < needed; ++k) {
    const int row = k / (n + 1);
    const int column = k % (n + 1);
    // Coefficients are packed n to a row, without a gap for [b]. With n = 2, k = 4 goes to
    // coefficients element 1 * 2 + 1 = 3, and k = 5, in column 2, to outputs element 1.
    Complex& target =
        column < n ? read.coefficients.elements[row * n + column] : read.outputs.elements[row];
    if (!ReadValue(words[k + 1], k, n, target, message)) return false;
  }
  model = read;
  return true;
}

bool ReadSystemStream(FILE* from, const char* name, std::string& text, char* message) {
  text.clear();
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, from)) > 0) {
    // Tested before appending, so text never grows past the limit; exactly the limit is accepted.
    // After a refusal text still holds the earlier chunks.
    if (text.size() + got > kSystemTextLimit) {
      std::snprintf(message, kSystemMessageSize, "%s is larger than 1 MiB", name);
      return false;
    }
    text.append(buffer, got);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(from)) {
    std::snprintf(message, kSystemMessageSize, "cannot read %s: %s", name, std::strerror(errno));
    return false;
  }
  return true;
}

bool ReadSystemFile(const char* path, std::string& text, char* message) {
  std::string name = std::string("'") + path + "'";
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    std::snprintf(message, kSystemMessageSize, "cannot open %s: %s", name.c_str(),
                  std::strerror(errno));
    return false;
  }
  // The result is held so that the file is closed on failure too; the message is already written
  // by then, so fclose changing errno cannot alter it.
  const bool read = ReadSystemStream(file, name.c_str(), text, message);
  std::fclose(file);
  return read;
}
