// Status texts: "CATEGORY\nmessage", at most 255 characters; words such as "error" or "fail"
// anywhere make a text an alert.
#pragma once

#include <cstdint>

constexpr int kStatusTextLimit = 255;

// The first position of needle in text, ignoring ASCII case; null or empty text gives null, a
// null or empty needle the start of the text.
const char* FindSubstring(const char* text, const char* needle);

// True when the text contains "error", "warning", "fail" or "::App!" in any case.
bool IsAlertStatusText(const char* text);

// A status text split for painting: category, and the message or an empty one.
struct StatusTextParts {
  char buffer[kStatusTextLimit + 1];
  const char* category;
  const char* message;  // never null; empty when there is none
};

// Splits text (cut to 255 characters): the category ends at the first line feed, or at a
// carriage return before it; the message begins at the first character after the category's
// line break.
void SplitStatusText(const char* text, StatusTextParts* parts);
