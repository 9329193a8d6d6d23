// The texts Setup's flows show: status texts of the Please-Wait window and message boxes.
#pragma once

#include "shell/product.h"

// The status texts are narrow strings, so they go through the ShowSetupStatus overload that
// converts them before they reach the window.
constexpr char kStatusPreparing[] = "Preparing installation data...";
constexpr char kStatusLooking[] = "Looking for old Orvelle Math installations...";
constexpr char kStatusInstalling[] = "Installing Orvelle Math...";
constexpr char kStatusShortcuts[] = "Creating Shortcuts...";
constexpr char kStatusLaunching[] = "Launching Orvelle Math Calculator...";
constexpr char kStatusLoading[] = "Loading...";
constexpr char kStatusRemovingShortcuts[] = "Removing Shortcuts...";
constexpr char kStatusRemovingRegistry[] = "Removing Registry Settings...";
constexpr char kStatusRemovingFiles[] = "Removing Files...";

constexpr char kAccessDeniedTitle[] = "Access Denied";
constexpr char kAccessDeniedText[] =
    "You do not have permission to write to the specified folder.\n"
    "Access was denied by the operating system";
constexpr char kNewerVersionTitle[] = "YOU HAVE A NEWER VERSION!!";
// Asks a question, so the box that shows it needs buttons that answer yes or no.
constexpr char kNewerVersionText[] =
    "You seem to have a newer version of\nOrvelle Math installed.\n\n"
    "Do you want to keep it instead?";
constexpr char kDesktopTitle[] = "Desktop Shortcut";
constexpr char kDesktopText[] = "Would you like to have shortcuts placed on your desktop?";
// The compiler joins the two literals, so ORVELLE_PRODUCT_TITLE must be a macro for a string
// literal; a constant would not compile here.
constexpr char kInstallErrorTitle[] = "Error installing " ORVELLE_PRODUCT_TITLE;

constexpr char kUninstallErrorCaption[] = "Uninstall Error";
// StartSelfErase puts the folder in place of %s through TextWithPath. Keep exactly one %s when
// changing the wording.
constexpr char kSelfEraseFailedFormat[] =
    "Setup could not start the removal of the folder\n%s\n\n"
    "The folder and its files were left in place.";
// Shown under kUninstallErrorCaption before a removal has touched anything, which is what makes
// its last sentence true.
constexpr char kNotAnInstallationFormat[] =
    "Orvelle Math is not installed in this folder:\n%s\n\nNothing has been removed.";
constexpr char kOldRemovalUnfinishedText[] =
    "The old Orvelle Math installation is still being removed.\n"
    "Please start Setup again when that has finished.";
constexpr char kInvalidBaseTitle[] = "Installation Folder";
// The doubled backslash is only C++ escaping: the user reads C:\Program Files.
constexpr char kInvalidBaseText[] =
    "Please enter the full path of a folder, with its drive,\n"
    "for example C:\\Program Files";
// Ends with an empty line, and kRemovalIncompleteAdvice begins with one, so a list of files set
// between the two stands apart from both.
constexpr char kRemovalIncompleteFormat[] =
    "Orvelle Math could not be removed completely.\n"
    "These files are in use and were left in the folder\n%s\n\n";
constexpr char kRemovalIncompleteAdvice[] =
    "\n\nClose the programs that use them, then remove Orvelle Math again\n"
    "(it is still listed in Settings, Apps).";
// Names the Retry and Cancel buttons, so the box must be opened with a style that has both.
constexpr char kFileInUseFormat[] =
    "Could not create file \"%s\".\nCheck that the file is not in use.\n\n"
    "Close the program that uses it and choose Retry, or Cancel to end the installation.";
