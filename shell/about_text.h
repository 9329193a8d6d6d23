// The About box's credits text: product and program, build date, and the maker's details
// (settings of the build). Every line begins and ends with one space.
#pragma once

#include <cstddef>

#include "shell/product.h"

// Writes the credits of programName ("Calculator" or "Matrix") into buffer; returns the
// length, cut to size - 1.
int FormatAboutText(const char* programName, char* buffer, size_t size);

// "About Orvelle Math 1.41 | Calculator".
int FormatAboutTitle(const char* programName, char* buffer, size_t size);
