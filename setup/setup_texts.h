// The texts Setup's flows show: status texts of the Please-Wait window and message boxes.
#pragma once

constexpr char kSetupMutexName[] = "math_mutex_setup.exe";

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
constexpr char kNewerVersionText[] =
    "You seem to have a newer version of\nOrvelle Math installed.\n\n"
    "Do you want to keep it instead?";
constexpr char kDesktopTitle[] = "Desktop Shortcut";
constexpr char kDesktopText[] = "Would you like to have shortcuts placed on your desktop?";
constexpr char kInstallErrorTitle[] = "Error installing Orvelle Math 1.41";
constexpr char kInstallErrorFormat[] =
    "Could not create file \"%s\".\nCheck that the file is not in use.";
