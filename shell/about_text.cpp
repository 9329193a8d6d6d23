/*
 * Formats the About box's credits and its title into buffers supplied by the caller, using the
 * product constants and the maker settings of the build. Both functions cut text that does not fit
 * and return the length actually stored.
 */
#include "shell/about_text.h"

#include <cstdio>

#include "shell/maker_details.h"
#include "shell/text_case.h"

namespace {

// The single-byte code of Latin-1 and Windows-1252, suited to the ANSI text calls that draw the
// credits.
constexpr char kSuperscriptTwo[] = "\xB2";

constexpr size_t kNameSize = 128;

}  // namespace

int FormatAboutText(const char* programName, char* buffer, size_t size) {
  char makerName[kNameSize];
  // Copied first because UpperAscii changes its argument in place and a string literal must not be
  // written to.
  std::snprintf(makerName, sizeof makerName, "%s", ORVELLE_MAKER_NAME);
  UpperAscii(makerName);
  // The arguments must stay in the order of the %s fields. __DATE__ is the day this source was
  // compiled, so it stays put when just other sources are rebuilt.
  int length = std::snprintf(
      buffer, size,
      " %s %s | %s \n\n"
      " Build Date: %s \n\n"
      " Created By:\n"
      " %s \n\n"
      " %s \n"
      " %s \n\n"
      " e-mail: %s \n\n"
      " %s \n\n"
      " %s%s \n\n"
      " %s \n"
      " %s \n"
      " %s \n\n"
      " %s \n\n"
      " %s \n\n"
      " %s \n\n"
      " Thank you for your support! \n",
      kProductName, kProductVersion, programName, __DATE__, makerName,
      ORVELLE_MAKER_ADDRESS_LINE1, ORVELLE_MAKER_ADDRESS_LINE2, ORVELLE_MAKER_EMAIL,
      ORVELLE_MAKER_WEB, ORVELLE_MAKER_LOGO_WORD, kSuperscriptTwo, ORVELLE_MAKER_NOTICE_1,
      ORVELLE_MAKER_NOTICE_2, ORVELLE_MAKER_NOTICE_3, ORVELLE_MAKER_NOTICE_4,
      ORVELLE_MAKER_NOTICE_5, ORVELLE_MAKER_NOTICE_6);
  if (length < 0) return 0;
  // snprintf returns the length the whole text would need: 3000 for a buffer of 2048 is reported
  // as 2047. size must be at least 1.
  return static_cast<size_t>(length) < size ? length : static_cast<int>(size) - 1;
}

int FormatAboutTitle(const char* programName, char* buffer, size_t size) {
  int length = std::snprintf(buffer, size, "About %s %s | %s", kProductName, kProductVersion,
                             programName);
  if (length < 0) return 0;
  return static_cast<size_t>(length) < size ? length : static_cast<int>(size) - 1;
}
