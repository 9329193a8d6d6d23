// What the removal may delete: the clean-up of the maker's empty parent folders after an
// installation directory is gone, and the test that a directory is laid out as an installation
// of this suite before anything in it is deleted.
#pragma once

// Whether the path contains "tervane" or "orvelle" in any ASCII case.
bool ContainsMakerWord(const char* path);

// Removes the empty parents of a deleted installation directory that carry the maker's
// name: repeatedly cuts the path at its last backslash (stopping when there is none) and, while
// the rest contains a maker word, removes that directory with removeDirectory, stopping at
// the first failure. Returns how many directories were removed.
typedef bool (*RemoveDirectoryFunction)(const char* path, void* context);
int RemoveMakerParents(const char* directory, RemoveDirectoryFunction removeDirectory,
                       void* context);

// Whether path is absolute and ends, as a whole component pair and ignoring case and
// trailing separators, in "Tervane's Lab\Orvelle Math": the place every installation of this
// version lies below its base directory.
bool IsDefaultLayoutInstallPath(const char* path);
