// Whether two paths name the same file or directory, as the file system would resolve them.
#pragma once

#include <string>

// path (UTF-8, or UTF-16) in one comparable form: full (relative parts and "." and ".."
// resolved against the current directory), long names for the parts that exist, no trailing
// separator but a drive root's. "" when it cannot be converted.
std::wstring NormalisedPath(const std::string& path);
std::wstring NormalisedPath(const std::wstring& path);

// Whether a and b normalise to the same path, ignoring case as the file system does; false when
// either is empty or cannot be normalised.
bool SamePath(const std::wstring& a, const std::wstring& b);
bool SamePath(const std::string& a, const std::string& b);

// Whether commandLine names file: file (a full path) appears in it, ignoring case, as a whole
// argument or the part of one before "::" (how the help viewer is given a page), with a quote,
// a space or the start of the line before it and a quote, a space, a colon or the end after it.
bool CommandLineNamesFile(const std::wstring& commandLine, const std::wstring& file);
