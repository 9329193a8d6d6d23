/*
 * Searches status texts for alert words and splits them into category and message. Both work on
 * plain bytes and ignore only ASCII case.
 */
#include "shell/status_text.h"

#include <cstring>

#include "shell/text_case.h"

namespace {

constexpr const char* kAlertWords[] = {"error", "warning", "fail", "::App!"};

}  // namespace

const char* FindSubstring(const char* text, const char* needle) {
  if (!text || !*text) return nullptr;
  if (!needle || !*needle) return text;
  size_t length = std::strlen(needle);
  for (const char* at = text; *at; ++at) {
    // The comparison stops at the terminator of at, so a needle longer than the rest of the text
    // reads nothing beyond it.
    if (CompareIgnoringCase(at, needle, length) == 0) return at;
  }
  return nullptr;
}

bool IsAlertStatusText(const char* text) {
  for (const char* word : kAlertWords) {
    if (FindSubstring(text, word)) return true;
  }
  return false;
}

void SplitStatusText(const char* text, StatusTextParts* parts) {
  std::strncpy(parts->buffer, text ? text : "", kStatusTextLimit);
  parts->buffer[kStatusTextLimit] = '\0';
  // Taken before the line breaks are overwritten, so the loop below can look past them.
  // "SOLVE\r\nDone" has length 11; positions 5 and 6 become terminators, and the message starts at
  // 7. Both parts point into buffer and live as long as parts.
  size_t length = std::strlen(parts->buffer);
  char* lineFeed = std::strchr(parts->buffer, '\n');
  if (lineFeed) *lineFeed = '\0';
  char* carriageReturn = std::strchr(parts->buffer, '\r');
  if (carriageReturn) *carriageReturn = '\0';
  parts->category = parts->buffer;
  parts->message = parts->buffer + length;  // the final terminator: no message
  for (size_t i = std::strlen(parts->buffer); i < length; ++i) {
    if (parts->buffer[i] != '\0') {
      parts->message = parts->buffer + i;
      break;
    }
  }
}
